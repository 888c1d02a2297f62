// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBREMAINMENU_H
#define ZBREMAINMENU_H

#include <PanelForge/panelforge_export.h>

#include <QMenu>

// A menu that stays open when an ordinary entry is chosen: the receiver of
// the entry's triggered signal decides whether to hide it. An entry with a
// sub-menu closes the menu only when its "bHideMenu" property is true.
class PANELFORGE_EXPORT ZBRemainMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ZBRemainMenu(QWidget *parent = nullptr);
    ~ZBRemainMenu() override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#endif
