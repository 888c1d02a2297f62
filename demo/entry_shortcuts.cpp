// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "exampleshortcutstore.h"
#include "zbshortcutbox.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The host's side of the shortcut box: it hands the box the current
// user's list and keeps what the box holds whenever the box goes away.
class ShortcutHost : public QObject
{
public:
    explicit ShortcutHost(DemoWindow &window)
        : QObject(&window)
        , m_window(window)
        , m_store(window.app()->frame())
        , m_box(new ZBShortcutBox(&window))
    {
        // openShortcuts() finds the host by this name and casts without a check, so no other child
        // of the window may use it.
        setObjectName(QStringLiteral("shortcutHost"));
        m_box->setIZBApplication(window.app());
        const bool chinese = window.app()->frame()->getParameters(QStringLiteral("frameLanguage")).toString() == QLatin1String("zh_CN");
        // The list is read once, when the host is made; later openings show the same box with what
        // it holds. The built-in list serves a user who has none stored.
        m_box->init({{QStringLiteral("ShortCutPath"), m_store.hasList() ? m_store.load() : firstList(chinese)}});
        m_box->resize(260, 420);
        m_box->installEventFilter(this);
    }

    void showBox()
    {
        const QRect area = m_window.geometry();
        m_box->move(area.right() - m_box->width() - 40, area.top() + 80);
        m_box->show();
        m_box->raise();
        m_box->activateWindow();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends a hide event for closing as well as for hide(), so one test covers both ways.
        // Returning false leaves the event to the box.
        if (watched == m_box && event->type() == QEvent::Hide)
            keepList();
        return false;
    }

private:
    // A user's first list: files the demo's build put beside the program,
    // the manual in the user's language.
    static QString firstList(bool chinese)
    {
        // Each path ends in a semicolon, the last one too: for /opt/demo in English this gives
        // "/opt/demo/Help_en.pdf;/opt/demo/version.ini;".
        const QString dir = QCoreApplication::applicationDirPath();
        const QString manual = chinese ? QStringLiteral("/Help_zh_CN.pdf;") : QStringLiteral("/Help_en.pdf;");
        return dir + manual + dir + QStringLiteral("/version.ini;");
    }

    // A failed save is logged with the file's path, and the box keeps its contents, so the next
    // hiding tries again.
    void keepList()
    {
        const QString list = m_box->getInfoFromBox();
        if (m_store.save(list))
            m_window.log(QStringLiteral("shortcuts kept in %1: %2").arg(m_store.filePath(), list));
        else
            m_window.log(QStringLiteral("shortcuts could not be kept in %1").arg(m_store.filePath()));
    }

    DemoWindow &m_window;
    ExampleShortcutStore m_store;
    ZBShortcutBox *m_box;
};

void openShortcuts(DemoWindow &window)
{
    // Found by name from the second opening on, so the box and its list are built once per window.
    auto *host = static_cast<ShortcutHost *>(window.findChild<QObject *>(QStringLiteral("shortcutHost")));
    if (!host)
        host = new ShortcutHost(window);
    host->showBox();
}

} // namespace

static const DemoRegistration shortcuts({QStringLiteral("shortcuts"), QStringLiteral("Shortcut box"), &openShortcuts});
