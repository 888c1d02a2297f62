#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/startuptoolbarfile.h"
#include "startup_widget/zbcustomizepanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Customising writes only the user's copy of the layout: start one from
// the edition's default, so the changes survive a restart.
void ensureUserLayout(DemoWindow &window)
{
    ExampleApplication *app = window.app();
    const QString appName = app->frame()->getParameters(QStringLiteral("AppName")).toString();
    const StartupToolbarFile file = StartupToolbarFile::forApplication(app, appName);
    const QString user = file.userPath();
    if (user.isEmpty() || QFileInfo(user).isFile())
        return;
    QFile embedded(file.defaultPath());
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
        QObject::connect(dialog, &ZBCustomizePanel::sglDeletebutton, &window, [&window](bool on) {
            window.log(QStringLiteral("customize: delete mode %1").arg(on ? QStringLiteral("on") : QStringLiteral("off")));
        });
    }
    dialog->showbox(true);
    dialog->raise();
}

} // namespace

static const DemoRegistration customize({QStringLiteral("customize"), QStringLiteral("Customize toolbar"), &openCustomize});
