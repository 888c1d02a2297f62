// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef MENUCLICKGUARD_H
#define MENUCLICKGUARD_H

#include <QObject>

class QWidget;

// Keeps the clicks on a widget carried in a menu from reaching the menu.
// A menu triggers the entry under a release its widget lets through, so a
// release after a choice made on the press would choose a second time, and
// a click beside the widget's controls would count as a choice. The guard
// takes every press, release and double click that reaches the widget
// itself (those its children ignored and those on its free area) while the
// widget's window is a menu; elsewhere they pass on as usual, so a window
// around an embedded widget can still be dragged by it.
class MenuClickGuard : public QObject
{
    Q_OBJECT
public:
    // Guards `widget`, which owns the guard.
    explicit MenuClickGuard(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
