// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbgridcellcontainer.h"

#include <QEvent>

ZBGridCellContainer::ZBGridCellContainer(QWidget *parent)
    : QWidget(parent)
{
}

void ZBGridCellContainer::setCell(QWidget *cell)
{
    m_cell = cell;
    cell->setParent(this);
    placeCell();
}

void ZBGridCellContainer::placeCell()
{
    if (!m_cell || m_cell->parentWidget() != this)
        return;
    // As a layout item aligned to the centre: the cell keeps its size hint
    // within its limits, at most the container's size, and the rest of
    // the space is split evenly, the odd pixel after it.
    // A cell of fixed size, as the grid makes them, needs no size hint
    // (which would polish it before it is shown).
    const QSize minimum = m_cell->minimumSize();
    const QSize maximum = m_cell->maximumSize();
    const QSize hint = minimum == maximum ? minimum : m_cell->sizeHint().expandedTo(minimum).boundedTo(maximum);
    const QSize size = hint.boundedTo(this->size());
    m_cell->setGeometry(qMax(0, (width() - size.width()) / 2), qMax(0, (height() - size.height()) / 2),
                        size.width(), size.height());
}

bool ZBGridCellContainer::event(QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        setAttribute(Qt::WA_WState_Polished);
        return true;
    }
    return QWidget::event(event);
}

void ZBGridCellContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCell();
}
