#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"
#include "settingsjournal.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The main menu's settings dialog over the host window. Every setting it
// writes shows in the log and goes straight into the settings file, so it
// is there at the next start; a new language is switched to at once.
void openSettings(DemoWindow &window)
{
    auto *dialog = window.findChild<MainMenuSetupAndQuick *>();
    ExampleApplication *app = window.app();
    if (!dialog) {
        dialog = new MainMenuSetupAndQuick(&window);
        dialog->setIZBApplication(app);
        dialog->init(QVariantMap());
        journalSettings(window, dialog, [dialog]() { dialog->retranslateUi(); });
    }
    dialog->stateInitialization(QStringLiteral("start"));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->show();
    dialog->raise();
}

}

static const DemoRegistration settings({QStringLiteral("settings"), QStringLiteral("Settings dialog"), &openSettings});
