// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/zbsubmenu.h"

#include "menuwidgets/menuentry.h"

#include <QEvent>
#include <QMouseEvent>

// Watches its own events to turn activation, leaving and deactivation into one signal, and
// triggers entries without QMenu's closing release handling.
ZBSubMenu::ZBSubMenu(QWidget *parent)
    : QMenu(parent)
{
    // Filtering itself lets the menu see each event before QMenu does.
    installEventFilter(this);
}

bool ZBSubMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this)
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        emit signalEnterMenu(true);
        return true;
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        // Losing pointer and activation in turn emits false twice.
        emit signalEnterMenu(false);
        return true;
    default:
        return false;
    }
}

void ZBSubMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (QAction *action = PanelForge::triggerableEntryAt(this, event->pos())) {
        action->activate(QAction::Trigger);
        return;
    }
    QMenu::mouseReleaseEvent(event);
}
