// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSUBMENU_H
#define ZBSUBMENU_H

#include <PanelForge/panelforge_export.h>

#include <QMenu>

// A sub-menu that tells its owner when the user enters or leaves it and
// stays open when one of its entries is chosen.
class PANELFORGE_EXPORT ZBSubMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ZBSubMenu(QWidget *parent = nullptr);

Q_SIGNALS:
    void signalEnterMenu(bool bEnter);

protected:
    // Window activation, leave and window deactivation are reported and
    // consumed: the menu itself does not see them.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#endif
