// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBCANVASMEMO_H
#define ZBCANVASMEMO_H

#include <PanelForge/panelforge_export.h>
#include "platform/zbcanvasdispatcher.h"
#include "platform/zbpresentationmemo.h"

#include <QGraphicsView>
#include <QPointer>

class QGraphicsPathItem;
class ZBCanvas;
class ZBCanvasMemoObject;
class ZBCanvasModuleData;

// A canvas for handwritten notes. It shows the page of the memo bound to
// it, one scene pixel per screen pixel, and lets the pointer write on it
// with the smooth pen of its module data or remove whole strokes with the
// object eraser, as its dispatcher's current item says.
class PANELFORGE_EXPORT ZBCanvasMemo : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ZBCanvasMemo(QWidget *parent = nullptr);

    void initCanvas();

    // The canvas interface, owned by the view.
    ZBCanvas *canvas() const;
    ZBCanvasModuleData *moduleData() const { return m_moduleData; }
    ZBCanvasDispatcher *dispatcher() { return &m_dispatcher; }
    ZBPresentationMemo *memo() const { return m_memo; }

    // The strokes on the page, oldest first.
    QList<QGraphicsPathItem *> strokes() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class ZBCanvasMemoObject;
    void showMemo(ZBPresentationMemo *memo);

    bool erasing() const;
    void beginStroke(const QPointF &at);
    void extendStroke(const QPointF &at);
    void eraseAt(const QPointF &at);

    ZBCanvasMemoObject *m_canvas;
    ZBCanvasModuleData *m_moduleData;
    ZBCanvasDispatcher m_dispatcher;
    QPointer<ZBPresentationMemo> m_memo;
    // The stroke being drawn; dropped when the page is emptied under it.
    QGraphicsPathItem *m_stroke = nullptr;
    bool m_pointerDown = false;
};

#endif
