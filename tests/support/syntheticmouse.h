// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SYNTHETICMOUSE_H
#define SYNTHETICMOUSE_H

#include <QPoint>
#include <QVector>

class QWidget;

// Mouse events sent straight to a widget, without moving the cursor, so
// that moves with or without a pressed button arrive exactly as given.
namespace SyntheticMouse {

void press(QWidget *widget, const QPoint &pos);
void move(QWidget *widget, const QPoint &pos, bool pressed = true);
void release(QWidget *widget, const QPoint &pos);
// Press at the first point, move through the others, release at the last.
void drag(QWidget *widget, const QVector<QPoint> &points);

}

#endif
