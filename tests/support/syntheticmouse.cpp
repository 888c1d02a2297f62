// SPDX-License-Identifier: LGPL-2.1-or-later
#include "syntheticmouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Builds mouse events by hand and delivers them to one widget through a shared helper. Delivery is
// synchronous, so the widget has handled an event when the call returns, and a drag is just such
// calls in sequence.
void send(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

namespace SyntheticMouse {

void press(QWidget *widget, const QPoint &pos)
{
    send(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

void move(QWidget *widget, const QPoint &pos, bool pressed)
{
    // No button causes a move; a held one shows only in the button state.
    send(widget, QEvent::MouseMove, pos, Qt::NoButton, pressed ? Qt::LeftButton : Qt::NoButton);
}

void release(QWidget *widget, const QPoint &pos)
{
    send(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void drag(QWidget *widget, const QVector<QPoint> &points)
{
    if (points.isEmpty())
        return;
    press(widget, points.first());
    for (int i = 1; i < points.size(); ++i)
        move(widget, points[i]);
    // Points A, B, C give press A, moves to B and C, release at C; a single point gives a click
    // without a move.
    release(widget, points.last());
}

}
