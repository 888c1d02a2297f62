// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"
#include "settingsjournal.h"
#include "settingspage.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"

#include <QComboBox>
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
    showSettingsPage(dialog, SettingsPage::Basic);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->show();
    dialog->raise();
}

void showShortcutPage(DemoWindow &window)
{
    if (auto *dialog = window.findChild<MainMenuSetupAndQuick *>())
        showSettingsPage(dialog, SettingsPage::Shortcuts);
}

// The page proportion pop-up, as the dialog opens it when another
// proportion is chosen in its box. Its Save stores the choice; Cancel puts
// the box back.
void openSlideRatio(DemoWindow &window)
{
    openSettings(window);
    auto *box = window.findChild<MainMenuSetupAndQuick *>()->findChild<QComboBox *>(QStringLiteral("proportionBox"));
    if (!box)
        return;
    const QVariant stored = window.app()->frame()->getParameters(QStringLiteral("frameProportion"));
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toString() != stored.toString()) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

}

static const DemoRegistration settings({QStringLiteral("settings"), QStringLiteral("Settings dialog"), &openSettings,
                                        {{QStringLiteral("shortcuts"), &showShortcutPage}}});
static const DemoRegistration slideRatio({QStringLiteral("slideratio"), QStringLiteral("Page proportion pop-up"), &openSlideRatio});
