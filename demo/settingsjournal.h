// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETTINGSJOURNAL_H
#define SETTINGSJOURNAL_H

#include <functional>

class DemoWindow;
class QObject;

// What the host does with a settings dialog's writes: each shows in the log
// and goes straight into the settings file, so it is there at the next
// start; a new language is switched to at once, and retranslate then runs
// (after the dialog's own handler has returned). Ends with dialog.
void journalSettings(DemoWindow &window, QObject *dialog, std::function<void()> retranslate);

#endif
