// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/zbremainmenu.h"

#include "menuwidgets/menuentry.h"
#include "panelforgelog.h"

#include <QMouseEvent>

// Triggers a plain entry directly on release and never passes that release to QMenu, whose own
// handling would close the menu.
ZBRemainMenu::ZBRemainMenu(QWidget *parent)
    : QMenu(parent)
{
}

ZBRemainMenu::~ZBRemainMenu() = default;

void ZBRemainMenu::mouseReleaseEvent(QMouseEvent *event)
{
    QAction *action = PanelForge::triggerableEntryAt(this, event->pos());
    if (!action) {
        QMenu::mouseReleaseEvent(event);
        return;
    }
    const bool hideMenu = action->property("bHideMenu").toBool();
    qCDebug(lcPanelForge) << "ZBRemainMenu mouseReleaseEvent:" << hideMenu << action->property("ID").toString();
    QMenu *subMenu = action->menu();
    qCDebug(lcPanelForge) << "action->menu():" << subMenu;
    if (!subMenu) {
        action->activate(QAction::Trigger);
        return;
    }
    // With the property false or unset, the release ends here: nothing is triggered and the menu
    // stays open.
    if (hideMenu)
        QMenu::mouseReleaseEvent(event);
}
