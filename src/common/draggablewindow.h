#ifndef DRAGGABLEWINDOW_H
#define DRAGGABLEWINDOW_H

#include <QMouseEvent>
#include <QPoint>

// A frameless window of type Base that can be dragged by any point of its
// surface: the pressed point stays under the cursor until the button is
// released. Presses that children ignore arrive here too, so a drag can
// start on a label.
template<class Base>
class DraggableWindow : public Base
{
public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_bDragging = true;
        m_dragOffset = event->pos();
        Base::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_bDragging = false;
        Base::mouseReleaseEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_bDragging)
            this->move(event->globalPos() - m_dragOffset);
        Base::mouseMoveEvent(event);
    }

private:
    QPoint m_dragOffset;
    bool m_bDragging = false;
};

#endif
