// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef MENUDEACTIVATEHIDE_H
#define MENUDEACTIVATEHIDE_H

#include <QMenu>

// A menu that closes and deletes itself when its window loses activation.
// Its owner must not keep a plain pointer to it past that point.
class MenuDeactivateHide : public QMenu
{
    Q_OBJECT
public:
    explicit MenuDeactivateHide(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
