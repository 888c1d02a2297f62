// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/animationlistview.h"

AnimationListView::AnimationListView(QWidget *parent)
    : QListWidget(parent)
{
}

void AnimationListView::setRowWidget(QListWidgetItem *item, QWidget *widget)
{
    setItemWidget(item, widget);
    // In a shown list it shows at once, as in a plain view, and the next
    // layout hides it if it lies out of view; in a hidden one it waits for
    // the list to show.
    if (!isVisible())
        widget->hide();
}

void AnimationListView::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    // The rows in view show with the list, not a layout later.
    executeDelayedItemsLayout();
    placeRowWidgets();
}

void AnimationListView::updateEditorGeometries()
{
    // A pending layout runs first and comes back here.
    executeDelayedItemsLayout();
    placeRowWidgets();
}

void AnimationListView::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    placeRowWidgets();
}

void AnimationListView::placeRowWidgets()
{
    // A screen's margin above and below, so that a short scroll finds its
    // rows already shown.
    const QRect area = viewport()->rect().adjusted(0, -viewport()->height(), 0, viewport()->height());
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *entry = item(row);
        QWidget *widget = itemWidget(entry);
        if (!widget)
            continue;
        const QRect rect = visualItemRect(entry);
        if (rect.isValid() && rect.intersects(area)) {
            widget->setGeometry(rect);
            widget->show();
        } else if (!widget->isHidden() && (rect.isValid() || entry->isHidden())) {
            // A hidden item's row is hidden, as a plain view hides it; any
            // other row without a place waits for the layout still to come.
            widget->hide();
        }
    }
}
