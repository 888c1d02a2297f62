// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef WINDOWDRAG_H
#define WINDOWDRAG_H

#include <QObject>
#include <QPoint>

class QWidget;

// Lets a frameless window be dragged by any point of its surface: the
// pressed point stays under the cursor until the button is released.
// Presses that the window's children ignore reach the window too, so a
// drag can start on a label. A child of the window it moves, watching it.
class WindowDrag : public QObject
{
    Q_OBJECT
public:
    explicit WindowDrag(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_pWindow;
    QPoint m_dragOffset;
    bool m_bDragging = false;
};

#endif
