// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSCROLLBAR_H
#define ZBSCROLLBAR_H

#include <QScrollBar>
#include <QScroller>

// A thin scroll bar laid over the content of a ZBScrollArea. It shows only
// while its direction needs scrolling and the pointer is inside the area,
// the bar is pressed or a kinetic scroll is running.
class ZBScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ZBScrollBar(QWidget *parent = nullptr);
    ZBScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    bool isNeeded() const { return m_bNeeded; }
    void setNeeded(bool needed) { m_bNeeded = needed; }
    bool isPressed() const { return m_bPressed; }
    bool isEntered() const { return m_bEntered; }
    // The pointer entered (true) or left (false) the owning area.
    void setEntered(bool entered);

public Q_SLOTS:
    void sltScrollerStateChange(QScroller::State state);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyOverlayLook();
    void showIfNeeded();

    bool m_bNeeded = false;
    bool m_bPressed = false;
    bool m_bEntered = false;
};

#endif
