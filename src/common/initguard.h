// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef INITGUARD_H
#define INITGUARD_H

class IZBApplication;
class IZBFrame;

namespace PanelForge {

// The first check of a widget's init: the widget is built from the frame's
// settings, so without the application interface and its frame (or without
// the frame it is handed directly) it builds nothing, and one warning says
// so. `who` names the call, as in "ZBShortcutBox::init".
bool canInit(IZBApplication *app, const char *who);
bool canInit(IZBFrame *frame, const char *who);

}

#endif
