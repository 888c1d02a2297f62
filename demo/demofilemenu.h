// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DEMOFILEMENU_H
#define DEMOFILEMENU_H

#include <QPoint>
#include <QStringList>

class ExampleApplication;
class ZBFileMenu;
class QWidget;

// How the demo's host makes and shows its File menu.
namespace DemoFileMenu {

// A File menu over `subjects`, with the file and print sub-menus when
// `full`, built for `app`.
ZBFileMenu *create(QWidget *parent, ExampleApplication *app, const QStringList &subjects, bool full);

// Shows the menu as a window of its own, so that it gets the activation
// its hide-on-deactivation rule expects, with its top-left or (`above`)
// bottom-left corner at `pos`.
void show(ZBFileMenu *menu, const QPoint &pos, bool above);

}

#endif
