// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETTINGSPAGE_H
#define SETTINGSPAGE_H

class QWidget;

enum class SettingsPage { Basic, Shortcuts };

// Shows a page of a settings dialog, as a click on its tab does: a dialog
// opens on its basic page whatever page it was left on.
void showSettingsPage(QWidget *dialog, SettingsPage page);

#endif
