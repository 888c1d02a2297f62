// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/zbcustomizepanel.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Customising writes only the user's copy of the layout: start one from
// the edition's default, embedded in the library, so the changes survive
// a restart.
void ensureUserLayout(DemoWindow &window)
{
    ExampleFrame *frame = window.app()->frame();
    const QString appName = frame->getParameters(QStringLiteral("AppName")).toString();
    const QString configDir = frame->getParameters(QStringLiteral("configDir")).toString();
    const QString user = configDir + appName + QStringLiteral("_StartUp.xml");
    if (configDir.isEmpty() || QFileInfo(user).isFile())
        return;
    QFile embedded(QStringLiteral(":/startup_widget/%1_StartUp.xml").arg(appName));
    QDir().mkpath(QFileInfo(user).absolutePath());
    QSaveFile copy(user);
    copy.setDirectWriteFallback(true);
    if (!embedded.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) || copy.write(embedded.readAll()) < 0
        || !copy.commit()) {
        window.log(QStringLiteral("cannot start the user's toolbar layout %1").arg(user));
        return;
    }
    window.log(QStringLiteral("user's toolbar layout: %1").arg(user));
}

// Ends the toolbar's delete mode when the dialog goes by any way, not only
// by its Exit button: a toolbar left in delete mode would take every tap
// for a removal.
class DeleteModeGuard : public QObject
{
public:
    DeleteModeGuard(DemoWindow &window, ZBCustomizePanel *dialog)
        : QObject(dialog)
        , m_window(window)
    {
        connect(dialog, &ZBCustomizePanel::sglDeletebutton, this, [this](bool on) {
            m_on = on;
            m_window.log(QStringLiteral("customize: delete mode %1").arg(on ? QStringLiteral("on") : QStringLiteral("off")));
        });
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && m_on && m_window.mainToolbar()) {
            m_on = false;
            emit m_window.mainToolbar()->sglDeletebutton(false);
            m_window.log(QStringLiteral("customize: delete mode off (dialog hidden)"));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    DemoWindow &m_window;
    bool m_on = false;
};

// The customize dialog beside the main toolbar: rows dragged onto the
// toolbar become buttons, buttons dragged off it go, while it is open.
void openCustomize(DemoWindow &window)
{
    window.showMainToolbar();
    ensureUserLayout(window);
    auto *dialog = window.findChild<ZBCustomizePanel *>();
    if (!dialog) {
        dialog = new ZBCustomizePanel(&window);
        dialog->setIZBApplication(window.app());
        dialog->init();
        // The dialog and the toolbar meet only through the host.
        QObject::connect(dialog, &ZBCustomizePanel::sglDeletebutton, window.mainToolbar(), &OVMMainToolbar::sglDeletebutton);
        new DeleteModeGuard(window, dialog);
    }
    dialog->showbox(true);
    dialog->raise();
}

} // namespace

static const DemoRegistration customize({QStringLiteral("customize"), QStringLiteral("Customize toolbar"), &openCustomize});
