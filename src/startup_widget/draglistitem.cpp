// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startup_widget/draglistitem.h"

#include "common/dragstarter.h"
#include "panelforgelog.h"
#include "startup_widget/toolbarbuttons.h"
#include "startup_widget/toolbardragpayload.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>

DragListItem::DragListItem(QWidget *parent)
    : QListWidget(parent)
{
    setAcceptDrops(true);
}

void DragListItem::init(const QVariantMap &map)
{
    m_strImageDir = map.value(QStringLiteral("imageDir")).toString();
    QSize size = map.value(QStringLiteral("frameButtonSize")).toSize();
    if (size.width() > 32)
        size = QSize(int(std::lround(size.width() / 2.0)), int(std::lround(size.height() / 2.0)));
    m_dragSize = size;
}

void DragListItem::slotFind(QListWidgetItem *item)
{
    Q_UNUSED(item)
    m_ptDragAnchor = QCursor::pos() - QPoint(m_dragSize.width(), m_dragSize.height());
}

void DragListItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_ptPress = event->pos();
    QListWidget::mousePressEvent(event);
}

void DragListItem::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton)
        && (event->pos() - m_ptPress).manhattanLength() >= QApplication::startDragDistance() && currentItem())
        startRowDrag(event->globalPos());
    QListWidget::mouseMoveEvent(event);
}

void DragListItem::startRowDrag(const QPoint &globalPos)
{
    QListWidgetItem *row = currentItem();
    ToolbarDragPayload payload;
    payload.item = row->data(Qt::UserRole).toMap();
    payload.hotSpot = globalPos - m_ptDragAnchor;
    const QString id = payload.item.value(QStringLiteral("ID")).toString();
    payload.image = ToolbarDragPayload::loadImage(ToolbarButtons::iconPath(m_strImageDir, id));

    auto *drag = new QDrag(this);
    QMimeData *mimeData = payload.toMimeData(ToolbarDragPayload::listButtonFormat());
    mimeData->setText(row->text());
    drag->setMimeData(mimeData);
    drag->setPixmap(payload.image);
    drag->setHotSpot(payload.hotSpot);

    qCDebug(lcPanelForge) << "DragListItem: drag" << id;
    // The drop may clear the list (a language switch reloads it), so the
    // row is looked up again afterwards.
    const QPointer<QObject> guard(this);
    const int index = this->row(row);
    if (DragStarter::exec(drag, Qt::MoveAction) == Qt::MoveAction && guard) {
        QListWidgetItem *dragged = item(index);
        if (dragged && dragged->data(Qt::UserRole).toMap() == payload.item)
            delete dragged;
    }
}

bool DragListItem::acceptsDropFrom(const QObject *source) const
{
    return qobject_cast<const DragListItem *>(source) && source != this;
}

void DragListItem::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void DragListItem::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsDropFrom(event->source())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DragListItem::dropEvent(QDropEvent *event)
{
    if (!acceptsDropFrom(event->source()) || !event->mimeData()) {
        event->ignore();
        return;
    }
    addItem(event->mimeData()->text());
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
