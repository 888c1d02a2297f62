// SPDX-License-Identifier: LGPL-2.1-or-later
#include "flowlayout.h"

#include <QApplication>
#include <QWidget>

namespace {

// The gap an item's own style puts between two push buttons; never
// negative, so that items cannot overlap.
int itemStyleSpacing(QLayoutItem *item, Qt::Orientation orientation)
{
    // Nested layouts and spacers have no widget and take the application's style.
    const QWidget *widget = item->widget();
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return qMax(0, style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation));
}

} // namespace

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_nHorizontalSpacing(hSpacing)
    , m_nVerticalSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, not the widgets in them: deleting a widget's item leaves the
    // widget to its parent.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_listItems.append(item);
    invalidate();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // QLayout's callers raise the index until they get null, so an index past the end must give
    // null; value does that without an assertion.
    return m_listItems.value(index, nullptr);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_listItems.size())
        return nullptr;
    QLayoutItem *item = m_listItems.takeAt(index);
    invalidate();
    // The item now belongs to the caller.
    return item;
}

int FlowLayout::count() const
{
    return m_listItems.size();
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // The largest minimum among the items is enough, as each can stand on a line of its own. The
    // height needed for several lines comes from heightForWidth.
    QSize size;
    for (const QLayoutItem *item : m_listItems)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The zero height does no harm, because doLayout breaks lines by width only.
    return doLayout(QRect(0, 0, width, 0), true);
}

int FlowLayout::horizontalSpacing() const
{
    return m_nHorizontalSpacing >= 0 ? m_nHorizontalSpacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_nVerticalSpacing >= 0 ? m_nVerticalSpacing : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject *owner = parent();
    // The -1 reaches doLayout, which then asks each item's own style for the gap.
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    // A layout's parent is either a widget or another layout, so the cast holds.
    return static_cast<QLayout *>(owner)->spacing();
}

// Walks the items once, with x and y as the next top left corner. setGeometry and heightForWidth
// share this walk, so the height promised matches the lines placed; testOnly leaves the items
// where they are.
int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    const QRect effective = rect.marginsRemoved(contentsMargins());
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem *item : m_listItems) {
        int spaceX = horizontalSpacing();
        if (spaceX < 0)
            spaceX = itemStyleSpacing(item, Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY < 0)
            spaceY = itemStyleSpacing(item, Qt::Vertical);

        const QSize hint = item->sizeHint();
        // nextX includes the gap after the item, which the test below takes off again, as the last
        // item in a line needs none.
        int nextX = x + hint.width() + spaceX;
        // An item never wraps onto a new line while its own line is empty,
        // so an item wider than the rectangle stands alone and overflows.
        if (nextX - spaceX > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            // Zero marks the new line as empty, which keeps its first item from wrapping again.
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // y is still the top of the last line, so that line's height is added here. With no margins,
    // gaps of 10 and three 90x30 items in a width of 200, two fit (190), the third starts at y =
    // 40 and the result is 70.
    return y + lineHeight - rect.y() + contentsMargins().bottom();
}
