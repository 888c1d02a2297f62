// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/submenunavigation.h"

#include "menuwidgets/popupplacement.h"
#include "panelforgelog.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace PanelForge {

// Keeps one menu and its sub-menus in step while the sub-menus are shown and hidden as separate
// windows. click tells the caller whether to go on, open a sub-menu or leave the open one,
// showSubMenuOf places and shows it, and filterActivation hides the whole set when the menu loses
// activation. enterSubMenu takes the menu's event filter off while a sub-menu is in use. Sub-menus
// are found as QMenu descendants of the menu, which must not be null.
SubMenuNavigation::SubMenuNavigation(QMenu *menu)
    : m_menu(menu)
{
}

// Level 0, which an action without the property also has, means a row that owns a sub-menu. At
// other levels the action is an entry inside one, so its parent is the answer, or null if that is
// no QMenu.
QMenu *SubMenuNavigation::subMenuOf(QAction *action)
{
    if (action->property("level").toInt() == 0)
        return action->menu();
    return qobject_cast<QMenu *>(action->parent());
}

// The position of rect is ignored; its size alone counts.
QPoint SubMenuNavigation::topLeftOnScreen(const QRectF &rect, const QVariantMap &anchor)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSizeF screenSize = screen ? QSizeF(screen->geometry().size()) : QSizeF();
    return placeBesideRow(rect.size(), anchor, screenSize);
}

SubMenuNavigation::Click SubMenuNavigation::click(QAction *action)
{
    auto *holder = qobject_cast<QMenu *>(action->parent());
    qCDebug(lcPanelForge) << "actionFrom->parent():" << (holder ? holder->objectName() : QString())
                          << "level:" << action->property("level").toInt();
    if (holder)
        holder->setActiveAction(action);
    if (!m_menu->isVisible())
        m_menu->show();

    QMenu *subMenu = subMenuOf(action);
    if (!subMenu) {
        hideSubMenus();
        return Click::GoOn;
    }
    qCDebug(lcPanelForge) << "pSubMenu_act->isVisible():" << subMenu->isVisible();
    // Nothing is hidden yet in this case: showSubMenuOf hides the other sub-menus when it opens
    // this one.
    if (!subMenu->isVisible())
        return Click::OpenSubMenu;
    const QList<QMenu *> menus = m_menu->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        if (menu != subMenu && menu->isVisible()) {
            qCDebug(lcPanelForge) << "Hide pSubMenu:" << menu->objectName();
            menu->hide();
        }
    }
    return Click::SubMenuOpen;
}

void SubMenuNavigation::showSubMenuOf(QAction *action)
{
    qCDebug(lcPanelForge) << "slotShowParentMenu:" << action->property("ID").toString() << action->text()
                          << "m_State:" << action->property("m_State").toInt();
    qCDebug(lcPanelForge) << "actionFrom->parent():" << action->parent() << "level:" << action->property("level").toInt();
    QMenu *subMenu = subMenuOf(action);
    if (!m_menu->isVisible())
        m_menu->show();
    qCDebug(lcPanelForge) << "not Hide all menus. pSubMenu_act:" << subMenu;
    const QList<QMenu *> menus = m_menu->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        if (menu == subMenu)
            continue;
        qCDebug(lcPanelForge) << "Hide pSubMenu:" << menu->objectName();
        menu->hide();
        menu->update();
    }
    // This check follows the loop so that an action without a sub-menu still closes the others.
    if (!subMenu)
        return;
    qCDebug(lcPanelForge) << "show pSubMenu:" << subMenu->objectName();
    const QRect row = m_menu->actionGeometry(action);
    const QPoint topLeft = m_menu->mapToGlobal(row.topLeft());
    // The hint is used because a menu not yet shown may not have its final size.
    const QSize size = subMenu->sizeHint();
    qCDebug(lcPanelForge) << "actionGeometry:" << row << topLeft << size;
    const QVariantMap anchor{{QStringLiteral("x"), topLeft.x()}, {QStringLiteral("y"), topLeft.y()}, {QStringLiteral("width"), qMax(row.width(), 0)}};
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    qCDebug(lcPanelForge) << "param:" << anchor << rect;
    // A row at the global point (100, 200) and 150 wide puts its sub-menu at (250, 200) if it fits
    // there.
    const QPoint point = topLeftOnScreen(rect, anchor);
    qCDebug(lcPanelForge) << "point_Move:" << point;
    subMenu->move(point);
    subMenu->show();
}

void SubMenuNavigation::enterSubMenu(bool entered, QObject *sender)
{
    if (entered) {
        // Activating a sub-menu deactivates the menu; that must not close it.
        m_menu->removeEventFilter(m_menu);
        return;
    }
    // Installing the same filter again does not stack it, so repeated leave calls do no harm.
    m_menu->installEventFilter(m_menu);
    if (!qobject_cast<QMenu *>(sender))
        return;
    const QRect area(m_menu->pos(), m_menu->sizeHint());
    const bool inside = area.contains(QCursor::pos());
    // A pointer back over the menu keeps everything open; anywhere else the sub-menus and the menu
    // close together.
    if (!inside)
        hideSubMenus();
    m_menu->setVisible(inside);
}

bool SubMenuNavigation::filterActivation(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
        return false;
    qCDebug(lcPanelForge) << "MenuDynamic " << obj->objectName() << event;
    if (obj == m_menu && event->type() == QEvent::WindowDeactivate) {
        hideSubMenus();
        m_menu->hide();
        return true;
    }
    return false;
}

void SubMenuNavigation::hideSubMenus()
{
    // findChildren searches recursively, so nested sub-menus are hidden too.
    const QList<QMenu *> menus = m_menu->findChildren<QMenu *>();
    for (QMenu *menu : menus)
        menu->hide();
}

void SubMenuNavigation::hideSubMenusAwayFromPointer()
{
    // A press in a sub-menu closes the menu before the release chooses the
    // sub-menu's entry, so the sub-menu under the pointer stays; any other
    // sub-menu would be left floating without its menu.
    const QPoint cursor = QCursor::pos();
    const QList<QMenu *> menus = m_menu->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        // A pop-up's geometry is in global coordinates, as is the cursor position, so the two
        // compare directly.
        if (menu->isVisible() && !menu->geometry().contains(cursor))
            menu->hide();
    }
}

}
