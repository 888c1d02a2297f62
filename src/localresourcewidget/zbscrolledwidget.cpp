// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbscrolledwidget.h"

#include "common/stylesheetpaint.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScrollPrepareEvent>

#include <algorithm>

// Turns drag gestures into scrolling of the content and reports the position. QScroller first asks
// with ScrollPrepare for the view size, the range and the current position, then sends Scroll
// events, which move the inner area's bars. Those bars hold the real position: the slots set them
// from outside, and their changes go out as sigVerticalY and sigHorizontalX.
ZBScrolledWidget::ZBScrolledWidget(QWidget *parent)
    : QWidget(parent)
{
    // A classroom board is driven by fingers; on a desktop the mouse drags.
    const bool touch = QCoreApplication::arguments().contains(QStringLiteral("--touch"));
    QScroller::grabGesture(this, touch ? QScroller::TouchGesture : QScroller::LeftMouseButtonGesture);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new QScrollArea(this);
    // The policy only hides the bars; their ranges and values still work and carry the position.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pLayout->addWidget(m_pScrollArea);

    connect(QScroller::scroller(this), &QScroller::stateChanged, this, &ZBScrolledWidget::stateChanged);
    connect(m_pScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &ZBScrolledWidget::sigVerticalY);
    connect(m_pScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ZBScrolledWidget::sigHorizontalX);
}

// QScrollArea::setWidget deletes the content set before, so pointers to the old one must not be
// used afterwards.
void ZBScrolledWidget::setContent(QWidget *content)
{
    m_pContent = content;
    m_pScrollArea->setWidget(content);
}

void ZBScrolledWidget::sltVerticalSliderValueChanged(int y)
{
    // The bar clamps y to its range and emits nothing when the position is unchanged.
    m_pScrollArea->verticalScrollBar()->setSliderPosition(y);
}

void ZBScrolledWidget::sltHorizontalSliderValueChanged(int x)
{
    m_pScrollArea->horizontalScrollBar()->setSliderPosition(x);
}

bool ZBScrolledWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ScrollPrepare: {
        auto *prepare = static_cast<QScrollPrepareEvent *>(event);
        if (!m_pContent) {
            // Ignoring the event keeps the scroller from starting; returning true only says that
            // it was handled.
            prepare->ignore();
            return true;
        }
        // The range is where the content's top-left corner may go: its size
        // less the view, so that a drag stops at the last page instead of
        // running on past it.
        prepare->setViewportSize(size());
        prepare->setContentPosRange(QRectF(0, 0, std::max(0, m_pContent->width() - width()),
                                           std::max(0, m_pContent->height() - height())));
        // The content's pos() turns negative as it scrolls: at y = -150 the scroller gets 150.
        prepare->setContentPos(-m_pContent->pos());
        prepare->accept();
        return true;
    }
    case QEvent::Scroll: {
        const QPointF pos = static_cast<QScrollEvent *>(event)->contentPos();
        const int y = int(pos.y());
        const int x = int(pos.x());
        m_pScrollArea->verticalScrollBar()->setSliderPosition(y);
        m_pScrollArea->horizontalScrollBar()->setSliderPosition(x);
        // A changed position has already gone out through the inner bar's valueChanged; the repeat
        // finds the overlay bar at that value.
        emit sigVerticalY(y);
        emit sigHorizontalX(x);
        update();
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

// A QWidget subclass does not paint its style sheet's background and border by itself.
void ZBScrolledWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    PanelForge::paintStyleSheet(this);
}
