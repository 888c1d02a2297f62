// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/zbcanvasmemo.h"

#include "platform/platformcalllog.h"
#include "platform/zbcanvasmemoobject.h"
#include "platform/zbcanvasmoduledata.h"
#include "platform/zbpresentationmemo.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLineF>
#include <QMouseEvent>
#include <QPainterPath>

namespace {
const QString kEraserItem = QStringLiteral("ID_ITEM_DELETE_ITEM");
const QString kSmoothPenItem = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
constexpr int kDefaultEraserWidth = 20;
// The stroker draws nothing for a line of no length; one this short draws
// as the pen's round cap, a dot of the pen's width.
constexpr qreal kDotLength = 0.001;

// A stroke that is still the dot of its pen-down point.
bool isDot(const QPainterPath &path)
{
    return path.elementCount() == 2 && QLineF(path.elementAt(0), path.elementAt(1)).length() <= kDotLength;
}

// The ink of `stroke` in its own coordinates: the area its pen covers, not
// the area its path encloses.
QPainterPath inkOf(const QGraphicsPathItem *stroke)
{
    return QPainterPathStroker(stroke->pen()).createStroke(stroke->path());
}
}

ZBCanvasMemo::ZBCanvasMemo(QWidget *parent)
    : QGraphicsView(parent)
    , m_canvas(new ZBCanvasMemoObject(this))
    , m_moduleData(new ZBCanvasModuleData(this))
{
    PlatformCallLog::record(QStringLiteral("ZBCanvasMemo"));
}

void ZBCanvasMemo::initCanvas()
{
    PlatformCallLog::record(QStringLiteral("initCanvas"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(Qt::white);
    setSceneRect(QRectF(QPointF(0, 0), viewport()->size()));
}

ZBCanvas *ZBCanvasMemo::canvas() const
{
    return m_canvas;
}

QList<QGraphicsPathItem *> ZBCanvasMemo::strokes() const
{
    QList<QGraphicsPathItem *> result;
    if (!scene())
        return result;
    const QList<QGraphicsItem *> items = scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (auto *stroke = qgraphicsitem_cast<QGraphicsPathItem *>(item))
            result << stroke;
    }
    return result;
}

void ZBCanvasMemo::showMemo(ZBPresentationMemo *memo)
{
    if (m_memo)
        disconnect(m_memo, nullptr, this, nullptr);
    m_stroke = nullptr;
    m_memo = memo;
    setScene(memo ? memo->page() : nullptr);
    if (memo)
        connect(memo, &ZBPresentationMemo::pageAboutToClear, this, [this]() { m_stroke = nullptr; });
}

bool ZBCanvasMemo::erasing() const
{
    return m_dispatcher.itemId() == kEraserItem;
}

void ZBCanvasMemo::beginStroke(const QPointF &at)
{
    QPainterPath path(at);
    path.lineTo(at + QPointF(kDotLength, 0));
    // Not addPath: the item drops a path it finds empty, and the stroke's
    // first line would then start at the scene's origin.
    m_stroke = new QGraphicsPathItem;
    m_stroke->setPen(m_moduleData->pen());
    m_stroke->setPath(path);
    scene()->addItem(m_stroke);
}

void ZBCanvasMemo::extendStroke(const QPointF &at)
{
    QPainterPath path = m_stroke->path();
    if (!isDot(path))
        path.lineTo(at);
    else if (QPointF(path.elementAt(0)) != at)
        path.setElementPositionAt(1, at.x(), at.y());
    m_stroke->setPath(path);
}

void ZBCanvasMemo::eraseAt(const QPointF &at)
{
    const int width = m_dispatcher.parameters().value(QStringLiteral("width"), kDefaultEraserWidth).toInt();
    const qreal radius = qMax(1, width) / 2.0;
    QPainterPath eraser;
    eraser.addEllipse(at, radius, radius);
    for (QGraphicsPathItem *stroke : strokes()) {
        if (!inkOf(stroke).intersects(stroke->mapFromScene(eraser)))
            continue;
        if (stroke == m_stroke)
            m_stroke = nullptr;
        delete stroke;
    }
}

void ZBCanvasMemo::mousePressEvent(QMouseEvent *event)
{
    // The canvas keeps its presses, so they never drag the window around it.
    event->accept();
    if (event->button() != Qt::LeftButton || !scene())
        return;
    m_pointerDown = true;
    const QPointF at = mapToScene(event->pos());
    if (erasing())
        eraseAt(at);
    else if (m_dispatcher.itemId() == kSmoothPenItem)
        beginStroke(at);
}

void ZBCanvasMemo::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_pointerDown || !scene())
        return;
    const QPointF at = mapToScene(event->pos());
    if (erasing())
        eraseAt(at);
    else if (m_stroke)
        extendStroke(at);
}

void ZBCanvasMemo::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (m_pointerDown && m_stroke)
        extendStroke(mapToScene(event->pos()));
    m_pointerDown = false;
    m_stroke = nullptr;
}

void ZBCanvasMemo::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    setSceneRect(QRectF(QPointF(0, 0), viewport()->size()));
}
