// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DEMOPOINTER_H
#define DEMOPOINTER_H

#include <QPoint>

class QWidget;

// The pointer as a teacher moves it, for the states that show a widget at
// work: events sent straight to the widget, positions in its coordinates.
namespace DemoPointer {

void click(QWidget *widget, const QPoint &pos);
// Presses at `from`, moves to `to` in a few steps and releases there.
void drag(QWidget *widget, const QPoint &from, const QPoint &to);

}

#endif
