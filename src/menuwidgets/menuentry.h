// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef MENUENTRY_H
#define MENUENTRY_H

class QAction;
class QMenu;
class QPoint;

namespace PanelForge {

// The entry under `pos` (menu coordinates) that a release may trigger
// directly: null over a separator, a disabled or an invisible entry, or
// outside every entry, because a direct trigger skips the menu's own checks.
QAction *triggerableEntryAt(const QMenu *menu, const QPoint &pos);

}

#endif
