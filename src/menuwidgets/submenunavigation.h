// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SUBMENUNAVIGATION_H
#define SUBMENUNAVIGATION_H

#include <QPoint>
#include <QRectF>
#include <QVariantMap>

class QAction;
class QEvent;
class QMenu;
class QObject;

namespace PanelForge {

// How the sub-menus of a context menu open and close. They are the menu's
// QMenu descendants, shown as tool windows of their own: a click on an entry
// opens its sub-menu beside the entry's row and closes the others; while the
// pointer is in a sub-menu the menu does not close on losing activation to
// it; leaving the sub-menus for a point outside the menu closes them all and
// the menu; the menu losing activation closes everything.
//
// It keeps no state of its own: the menu makes one for each use, over
// itself, and hands it the events it filters.
class SubMenuNavigation
{
public:
    explicit SubMenuNavigation(QMenu *menu);

    // What a click on an entry leaves to the menu.
    enum class Click {
        GoOn,          // no sub-menu concerned: the entry's command follows
        OpenSubMenu,   // the entry's sub-menu is closed: the menu opens it
        SubMenuOpen,   // it is open and now the only one: a command follows
                       // unless the entry owns a sub-menu
    };

    // The sub-menu a click on `action` concerns: its own for a first-level
    // entry, the one holding it otherwise.
    static QMenu *subMenuOf(QAction *action);
    // Where a pop-up of rect's size opens beside the row of `anchor` ("x",
    // "y", "width") on the default screen.
    static QPoint topLeftOnScreen(const QRectF &rect, const QVariantMap &anchor);

    // A click on `action` that does not close the menu.
    Click click(QAction *action);
    // Shows the sub-menu of `action` beside its row and hides the others.
    void showSubMenuOf(QAction *action);
    // A sub-menu (`sender`) was entered (true) or left (false).
    void enterSubMenu(bool entered, QObject *sender);
    // The menu's own event filter: losing activation closes everything.
    bool filterActivation(QObject *obj, QEvent *event);
    // Hides every menu among the descendants, at any depth.
    void hideSubMenus();
    // As the menu hides: the sub-menu under the pointer stays, so that a
    // release there still chooses its entry.
    void hideSubMenusAwayFromPointer();

private:
    QMenu *m_menu;
};

}

#endif
