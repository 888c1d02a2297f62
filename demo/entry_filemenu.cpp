// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demofilemenu.h"
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "examplesubjecttools.h"
#include "filemenu.h"
#include "startup_widget/ovmmaintoolbar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace {

// Compared in two places: with the ID in a button's XMLData to find the button to click, and with
// the id the toolbar sends to pick out that click.
const QString kFileButton = QStringLiteral("IDR_MAIN_MENU_FILE");

// The host's side of the File menu: the main toolbar's file button opens
// it, and every command it sends lands in the log. The menu is refreshed
// for the frame's mode each time it opens.
class FileMenuHost : public QObject
{
public:
    explicit FileMenuHost(DemoWindow &window)
        : QObject(&window)
        , m_window(window)
    {
        // openFileMenu finds the host by this name and casts it unchecked, so no other object
        // under the window may carry it.
        setObjectName(QStringLiteral("fileMenuHost"));
        ExampleApplication *app = window.app();
        m_menu = DemoFileMenu::create(&window, app, ExampleSubjectTools::subjects(), true);
        connect(m_menu, &ZBFileMenu::signalClickButton, this, [this](const QString &id, const QVariantMap &params) {
            m_window.logCommand(QStringLiteral("File menu"), id, params);
        });
        connect(app->frame(), &ExampleFrame::parameterWritten, this, [this](const QString &key, const QVariant &value) {
            m_window.log(QStringLiteral("frame: %1 = %2").arg(key, value.toString()));
        });

        window.showMainToolbar();
        connect(window.mainToolbar(), &OVMMainToolbar::signalClickButton, this,
                [this](const QString &id, const QVariantMap &anchor) {
                    if (id == kFileButton)
                        showMenu(anchor);
                });
    }

    // Clicks the button instead of calling showMenu, because the anchor rectangle comes only with
    // the toolbar's signal.
    void openFromFileButton()
    {
        for (QToolButton *button : m_window.mainToolbar()->findChildren<QToolButton *>()) {
            if (button->property("XMLData").toMap().value(QStringLiteral("ID")) == kFileButton) {
                button->click();
                return;
            }
        }
    }

private:
    void showMenu(const QVariantMap &anchor)
    {
        // Refreshed before sizeHint is read, so that the room is measured for the entries about to
        // show.
        m_menu->refresh(m_window.app()->frame()->getParameters(QStringLiteral("frameUser")).toString());
        // The anchor is in screen coordinates, as screenAt needs; a missing key counts as 0.
        const QPoint corner(anchor.value(QStringLiteral("x")).toInt(), anchor.value(QStringLiteral("y")).toInt());
        const QPoint below = corner + QPoint(0, anchor.value(QStringLiteral("height")).toInt());
        // Where the screen leaves no room below the button, the menu opens above it.
        const QScreen *screen = QGuiApplication::screenAt(corner);
        // With a button at y 980, 40 high, and a menu 300 high, the menu would end at 1320; if the
        // screen's bottom is 1039 it opens above, from y 980. A corner on no screen gives null and
        // the menu opens below.
        const bool above = screen && below.y() + m_menu->sizeHint().height() > screen->availableGeometry().bottom();
        DemoFileMenu::show(m_menu, above ? corner : below, above);
    }

    DemoWindow &m_window;
    ZBFileMenu *m_menu = nullptr;
};

void openFileMenu(DemoWindow &window)
{
    auto *host = static_cast<FileMenuHost *>(window.findChild<QObject *>(QStringLiteral("fileMenuHost")));
    if (!host)
        host = new FileMenuHost(window);
    // The constructor shows the toolbar only on the first run; later runs need it here.
    window.showMainToolbar();
    host->openFromFileButton();
}

} // namespace

static const DemoRegistration fileMenu({QStringLiteral("filemenu"), QStringLiteral("File menu"), &openFileMenu});
