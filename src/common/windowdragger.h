#ifndef WINDOWDRAGGER_H
#define WINDOWDRAGGER_H

#include <QPoint>

class QMouseEvent;
class QWidget;

// Lets a frameless window be dragged by any point of its surface: the
// pressed point stays under the cursor until the button is released. The
// window forwards its three mouse handlers here.
class WindowDragger
{
public:
    void press(const QMouseEvent *event);
    void move(QWidget *window, const QMouseEvent *event);
    void release();

    bool isDragging() const { return m_bDragging; }

private:
    QPoint m_dragOffset;
    bool m_bDragging = false;
};

#endif
