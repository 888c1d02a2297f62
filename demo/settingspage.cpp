// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settingspage.h"

#include <QPushButton>

// Finds the page's tab button by object name and clicks it; a dialog without that button stays as
// it is.
void showSettingsPage(QWidget *dialog, SettingsPage page)
{
    const QString tab = page == SettingsPage::Basic ? QStringLiteral("Setup_Basic") : QStringLiteral("Setup_Shortcut");
    if (auto *button = dialog->findChild<QPushButton *>(tab))
        button->click();
}
