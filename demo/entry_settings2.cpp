// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"
#include "settingsjournal.h"
#include "settingspage.h"
#include "setup_setting/toolbarmainmenusetupandquick_i.h"

namespace {

// The second settings dialog, as a host in the mainland offers it: Chinese
// among the languages. It centres itself on the desktop and can be dragged
// by its title bar.
void openSecondSettings(DemoWindow &window)
{
    auto *dialog = window.findChild<MainMenuSetupAndQuick_I *>();
    if (!dialog) {
        dialog = new MainMenuSetupAndQuick_I(&window);
        dialog->setIZBApplication(window.app());
        dialog->init({{QStringLiteral("LUMORA_IN_MAINLAND"), true}});
        journalSettings(window, dialog, [dialog]() { dialog->retranslateUi(); });
    }
    dialog->stateInitialization(QStringLiteral("start"));
    showSettingsPage(dialog, SettingsPage::Basic);
    dialog->show();
    dialog->raise();
}

void showShortcutPage(DemoWindow &window)
{
    if (auto *dialog = window.findChild<MainMenuSetupAndQuick_I *>())
        showSettingsPage(dialog, SettingsPage::Shortcuts);
}

}

static const DemoRegistration settings2({QStringLiteral("settings2"), QStringLiteral("Settings dialog (second)"),
                                         &openSecondSettings, {{QStringLiteral("shortcuts"), &showShortcutPage}}});
