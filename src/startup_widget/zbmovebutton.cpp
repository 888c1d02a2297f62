// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zbmovebutton.h"

#include "common/dragstarter.h"
#include "panelforgelog.h"
#include "startup_widget/toolbardragpayload.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace {

const QPoint NoPress(-1, -1);

} // namespace

ZBMoveButton::ZBMoveButton(QWidget *parent)
    : QToolButton(parent)
{
    setAcceptDrops(true);
    m_longPressTimer.setSingleShot(true);
    m_longPressTimer.setInterval(LongPressInterval);
    connect(&m_longPressTimer, &QTimer::timeout, this, &ZBMoveButton::MousePressTime);
}

void ZBMoveButton::slotDeletebutton(bool bflag)
{
    m_bDeleteMode = bflag;
}

void ZBMoveButton::MousePressTime()
{
    m_bLongPress = true;
    qCDebug(lcPanelForge) << "ZBMoveButton::MousePressTime" << m_ptGlobalPress;
    Q_EMIT signalBtnMousePress(m_ptGlobalPress);
}

void ZBMoveButton::mousePressEvent(QMouseEvent *event)
{
    m_bLongPress = false;
    if (m_bDeleteMode) {
        m_ptPress = event->pos();
    } else {
        m_bMoved = false;
        if (event->button() == Qt::LeftButton) {
            m_ptGlobalPress = event->globalPos();
            m_longPressTimer.start();
        }
    }
    QToolButton::mousePressEvent(event);
}

void ZBMoveButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDeleteMode)
        startDeleteDrag(event);
    else
        reportMove(event);
}

void ZBMoveButton::reportMove(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    // Before the long press the move belongs to nobody: the base class
    // does not see it either, so the button stays down.
    if (m_ptGlobalPress == NoPress || !m_bLongPress)
        return;
    if (!m_bKeepUpdates && updatesEnabled())
        setUpdatesEnabled(false);
    m_bMoved = true;
    const QPoint delta = event->globalPos() - m_ptGlobalPress;
    Q_EMIT signalBtnMouseMove(delta.x(), delta.y());
}

void ZBMoveButton::startDeleteDrag(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    if ((event->pos() - m_ptPress).manhattanLength() < QApplication::startDragDistance())
        return;

    ToolbarDragPayload payload;
    payload.image = ToolbarDragPayload::loadImage(property("imageDir").toString());
    payload.hotSpot = event->pos() - rect().topLeft();
    payload.item = property("XMLData").toMap();

    auto *drag = new QDrag(this);
    drag->setMimeData(payload.toMimeData(ToolbarDragPayload::deleteButtonFormat()));
    drag->setPixmap(payload.image);
    drag->setHotSpot(payload.hotSpot);

    qCDebug(lcPanelForge) << "ZBMoveButton::startDeleteDrag" << payload.item.value(QStringLiteral("ID"));
    // The owner removes the button from its layout here and deletes it
    // later; guard anyway against an owner that deletes it at once (the
    // drag, its child, goes with it).
    QPointer<ZBMoveButton> self(this);
    Q_EMIT sglDragButtonDelete();
    if (!self)
        return;
    const Qt::DropAction action = DragStarter::exec(drag, Qt::CopyAction | Qt::MoveAction);
    if (!self)
        return;
    if (action == Qt::MoveAction)
        close();
    QToolButton::mouseMoveEvent(event);
}

void ZBMoveButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!updatesEnabled())
        setUpdatesEnabled(true);
    if (event->button() != Qt::LeftButton) {
        QToolButton::mouseReleaseEvent(event);
        return;
    }
    // A tap released early is no long press, now or later.
    m_longPressTimer.stop();
    m_ptGlobalPress = NoPress;
    if (m_bMoved) {
        m_bMoved = false;
        Q_EMIT signalBtnMouseRealease();
        // Cleared only after the base class: the click it emits must
        // still find the flag set, so that the owner ignores it.
        QToolButton::mouseReleaseEvent(event);
        m_bLongPress = false;
    } else {
        m_bLongPress = false;
        QToolButton::mouseReleaseEvent(event);
    }
}
