// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbscrollarea.h"

#include "localresourcewidget/zbscrollbar.h"
#include "localresourcewidget/zbscrolledwidget.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Lays two thin bars over one content widget and keeps bars and content in step. The scrolled
// widget fills the area through the layout, while the bars stay outside it and are sized and
// placed by hand. Positions travel both ways over signals: a scroll sets the bars, and a bar's
// value moves the content. A resize and a reported content change both end in measureBars; the
// pointer entering or leaving shows or hides the bars.
constexpr int kBarThickness = 10;

}

ZBScrollArea::ZBScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    m_pVScrollBar = new ZBScrollBar(Qt::Vertical, this);
    m_pVScrollBar->hide();
    m_pVScrollBar->setFixedWidth(kBarThickness);
    m_pHScrollBar = new ZBScrollBar(Qt::Horizontal, this);
    m_pHScrollBar->hide();
    m_pHScrollBar->setFixedHeight(kBarThickness);

    m_pScrolledWidget = new ZBScrolledWidget(this);
    m_pScrolledWidget->setObjectName(QStringLiteral("ZBScrollArea_m_pScrolledWidget"));
    m_pScrolledWidget->setStyleSheet(QStringLiteral("QWidget#ZBScrollArea_m_pScrolledWidget{border:0px solid #dbdbdb}"));
    setStyleSheet(QStringLiteral("border:0px solid gray"));
    m_pLayout->addWidget(m_pScrolledWidget);

    // A kinetic scroll moves the bars, a dragged bar moves the content; the
    // round trip ends because a bar set to its own value emits nothing.
    connect(m_pScrolledWidget, &ZBScrolledWidget::stateChanged, m_pVScrollBar, &ZBScrollBar::sltScrollerStateChange);
    connect(m_pScrolledWidget, &ZBScrolledWidget::stateChanged, m_pHScrollBar, &ZBScrollBar::sltScrollerStateChange);
    connect(m_pScrolledWidget, &ZBScrolledWidget::sigHorizontalX, m_pHScrollBar, &QScrollBar::setValue);
    connect(m_pScrolledWidget, &ZBScrolledWidget::sigVerticalY, m_pVScrollBar, &QScrollBar::setValue);
    connect(m_pVScrollBar, &QScrollBar::valueChanged, m_pScrolledWidget,
            &ZBScrolledWidget::sltVerticalSliderValueChanged);
    connect(m_pHScrollBar, &QScrollBar::valueChanged, m_pScrolledWidget,
            &ZBScrolledWidget::sltHorizontalSliderValueChanged);
}

// Hides the base class's non-virtual setWidget, so a call through a QScrollArea pointer does not
// come here. The bars are measured on the next resize or sltOnContentSizeChanged.
void ZBScrollArea::setWidget(QWidget *content)
{
    m_pScrolledWidget->setContent(content);
    m_pWidget = content;
}

void ZBScrollArea::resetScrollPosition()
{
    m_pHScrollBar->setValue(0);
    m_pVScrollBar->setValue(0);
}

void ZBScrollArea::sltOnContentSizeChanged()
{
    measureBars(Measure::OnContentChange);
}

void ZBScrollArea::measureBars(Measure when)
{
    if (!m_pWidget)
        return;
    const int w = width();
    const int h = height();
    const int contentW = m_pWidget->width();
    const int contentH = m_pWidget->height();
    const bool onResize = when == Measure::OnResize;

    m_pVScrollBar->setPageStep(h);
    // With a view 400 high and content 1000 high the bar runs from 0 to 600. For content shorter
    // than the view the maximum would be negative; Qt raises it to the minimum, 0.
    m_pVScrollBar->setRange(0, contentH - h);
    const int vHeight = h - m_pHScrollBar->height();
    if (onResize || vHeight > 0)
        m_pVScrollBar->setFixedHeight(std::max(0, vHeight));
    // A bar that has become needed is not shown here: it waits for the pointer, a press or a
    // scroll.
    m_pVScrollBar->setNeeded(h < contentH);
    if (!m_pVScrollBar->isNeeded())
        m_pVScrollBar->hide();

    m_pHScrollBar->setPageStep(w);
    m_pHScrollBar->setRange(0, contentW - w);
    const int hWidth = w - m_pVScrollBar->width();
    if (onResize || hWidth > 0)
        m_pHScrollBar->setFixedWidth(std::max(0, hWidth));
    m_pHScrollBar->setNeeded(w < contentW);
    if (!m_pHScrollBar->isNeeded())
        m_pHScrollBar->hide();

    // A bar that is absent leaves its corner to the other one. On resize the
    // bars' visibility decides, on a content change whether they are needed.
    const bool vPresent = onResize ? !m_pVScrollBar->isHidden() : m_pVScrollBar->isNeeded();
    const bool hPresent = onResize ? !m_pHScrollBar->isHidden() : m_pHScrollBar->isNeeded();
    // Undoes the corner cut: in an area 400 wide the horizontal bar got 400 - 10 = 390, and it
    // takes all 400 when no vertical bar stands beside it.
    if (!vPresent)
        m_pHScrollBar->setFixedWidth(w);
    if (!hPresent)
        m_pVScrollBar->setFixedHeight(h);

    if (onResize) {
        m_pVScrollBar->move(w - m_pVScrollBar->width(), 0);
        m_pHScrollBar->move(0, h - m_pHScrollBar->height());
        // The scrolled widget was created after the bars and so lies above them until they are
        // raised.
        m_pVScrollBar->raise();
        m_pHScrollBar->raise();
    }
}

void ZBScrollArea::enterEvent(QEvent *event)
{
    // Moving on to a child, a bar included, sends the area no leave event, so the bars stay up
    // under the pointer.
    m_pVScrollBar->setEntered(true);
    m_pHScrollBar->setEntered(true);
    QScrollArea::enterEvent(event);
}

void ZBScrollArea::leaveEvent(QEvent *event)
{
    m_pVScrollBar->setEntered(false);
    m_pHScrollBar->setEntered(false);
    QScrollArea::leaveEvent(event);
}

void ZBScrollArea::resizeEvent(QResizeEvent *event)
{
    measureBars(Measure::OnResize);
    QScrollArea::resizeEvent(event);
}
