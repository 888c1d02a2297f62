// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbscrollbar.h"

// Decides when an overlay bar is visible. Three flags carry the state: needed, set by the owning
// area, pressed and entered. Showing goes through showIfNeeded, so an unneeded bar stays hidden,
// while a leaving pointer, a release outside the area or a scroller coming to rest hides the bar.
ZBScrollBar::ZBScrollBar(QWidget *parent)
    : ZBScrollBar(Qt::Vertical, parent)
{
}

ZBScrollBar::ZBScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    applyOverlayLook();
}

void ZBScrollBar::applyOverlayLook()
{
    // A transparent groove and a grey handle without arrow buttons, so the
    // bar reads as an indicator over the content.
    const bool vertical = orientation() == Qt::Vertical;
    const QString thickness = vertical ? QStringLiteral("width") : QStringLiteral("height");
    const QString length = vertical ? QStringLiteral("min-height") : QStringLiteral("min-width");
    // For a vertical bar this gives width: 9px and min-height: 0px. The orientation is read once,
    // at construction, so a later setOrientation would keep the old sheet.
    setStyleSheet(QStringLiteral("QScrollBar{background: #0032CC99; border: none; %1: 9px;}"
                                 "QScrollBar:hover{border-radius: 4px;}"
                                 "QScrollBar::handle{background: #B5B5B5; border: 1px solid #B5B5B5;"
                                 " border-radius: 4px; %2: 0px;}"
                                 "QScrollBar::add-line, QScrollBar::sub-line{width: 0px; height: 0px;}"
                                 "QScrollBar::up-arrow, QScrollBar::down-arrow,"
                                 " QScrollBar::left-arrow, QScrollBar::right-arrow{width: 0px; height: 0px;}"
                                 "QScrollBar::add-page, QScrollBar::sub-page{background: none;}")
                      .arg(thickness, length));
}

void ZBScrollBar::showIfNeeded()
{
    if (m_bNeeded)
        show();
}

void ZBScrollBar::setEntered(bool entered)
{
    m_bEntered = entered;
    if (entered)
        showIfNeeded();
    else
        hide();
}

void ZBScrollBar::sltScrollerStateChange(QScroller::State state)
{
    // A scroll that ends with the pointer inside leaves the bar up. In the other scroller states a
    // needed bar shows even if no pointer ever entered.
    if (state == QScroller::Inactive && !m_bPressed && !m_bEntered)
        hide();
    else
        showIfNeeded();
}

void ZBScrollBar::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = true;
    showIfNeeded();
    QScrollBar::mousePressEvent(event);
}

void ZBScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    // With the pointer still inside, the bar stays until setEntered(false).
    if (!m_bEntered)
        hide();
    QScrollBar::mouseReleaseEvent(event);
}
