/*
 * Moves a window with the pointer: press() stores the grab offset that move() subtracts until
 * release() clears the flag.
 */
#include "common/windowdragger.h"

#include <QMouseEvent>
#include <QWidget>

void WindowDragger::press(const QMouseEvent *event)
{
    m_bDragging = true;
    m_dragOffset = event->pos();
}

void WindowDragger::move(QWidget *window, const QMouseEvent *event)
{
    if (m_bDragging)
        window->move(event->globalPos() - m_dragOffset);
}

void WindowDragger::release()
{
    m_bDragging = false;
}
