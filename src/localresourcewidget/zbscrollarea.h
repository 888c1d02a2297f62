// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSCROLLAREA_H
#define ZBSCROLLAREA_H

#include <QScrollArea>

class QVBoxLayout;
class ZBScrollBar;
class ZBScrolledWidget;

// A scroll area that carries one content widget, scrolls it kinetically and
// lays thin bars over it. The base class's own viewport and bars stay
// unused: the scrolled widget fills the area instead.
class ZBScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit ZBScrollArea(QWidget *parent = nullptr);

    // The scrolled widget takes `content` and owns it.
    void setWidget(QWidget *content);
    QWidget *widget() const { return m_pWidget; }
    // Moves both bars, and through them the content, to the top left.
    void resetScrollPosition();

    ZBScrollBar *verticalBar() const { return m_pVScrollBar; }
    ZBScrollBar *horizontalBar() const { return m_pHScrollBar; }
    ZBScrolledWidget *scrolledWidget() const { return m_pScrolledWidget; }

public Q_SLOTS:
    // The owner calls this after the content changed its size.
    void sltOnContentSizeChanged();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Measure { OnResize, OnContentChange };
    void measureBars(Measure when);

    QVBoxLayout *m_pLayout = nullptr;
    ZBScrollBar *m_pVScrollBar = nullptr;
    ZBScrollBar *m_pHScrollBar = nullptr;
    ZBScrolledWidget *m_pScrolledWidget = nullptr;
    QWidget *m_pWidget = nullptr;
};

#endif
