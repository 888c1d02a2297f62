// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/menuentry.h"

#include <QAction>
#include <QMenu>

namespace PanelForge {

// Looks up the action under the point, then filters it, so callers need only test the result for
// null.
QAction *triggerableEntryAt(const QMenu *menu, const QPoint &pos)
{
    QAction *action = menu->actionAt(pos);
    if (!action || action->isSeparator() || !action->isEnabled() || !action->isVisible())
        return nullptr;
    return action;
}

}
