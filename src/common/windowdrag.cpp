// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/windowdrag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

WindowDrag::WindowDrag(QWidget *window)
    : QObject(window)
    , m_pWindow(window)
{
    window->installEventFilter(this);
}

// The filter only observes: every path returns false, so the window still handles its own mouse
// events.
bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pWindow)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_bDragging = true;
        // Kept in window coordinates, so the cursor's global position minus it is the new corner:
        // pressed at (30, 10) with the cursor now at (530, 210), the window goes to (500, 200).
        m_dragOffset = static_cast<QMouseEvent *>(event)->pos();
        break;
    case QEvent::MouseButtonRelease:
        m_bDragging = false;
        break;
    case QEvent::MouseMove:
        if (m_bDragging)
            m_pWindow->move(static_cast<QMouseEvent *>(event)->globalPos() - m_dragOffset);
        break;
    default:
        break;
    }
    return false;
}
