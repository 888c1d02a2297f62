// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBCANVAS_H
#define IZBCANVAS_H

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class IZBDispatcher;
class IZBPrimitiveItem;
class IZBSlide;

// A canvas of the host. Widgets keep a canvas that is also a QObject (a
// ZBCanvas) watched and drop it when it is destroyed. Any other canvas a
// widget keeps (a slide strip's bindPresentation, the capture tools'
// setCanvas and sltChangeCanvases) is never read, only handed back in a
// command's "canvases": a host that frees such a canvas hands the widget
// its successor first, or skips a canvas in "canvases" it no longer holds.
class IZBCanvas
{
public:
    virtual ~IZBCanvas() = default;
    // "ScaleRate" (number), "CanvasMatrix" (QMatrix), "Widget" (QWidget*).
    virtual QVariant getParameters(QString key) = 0;
    // The canvas widget.
    virtual QObject *getObject() = 0;
    virtual void addItem(IZBPrimitiveItem *item, QVariantMap options) = 0;
    // Null when there is none.
    virtual IZBSlide *getActiveSlide() = 0;
    virtual IZBDispatcher *getDispatcher() = 0;
};

Q_DECLARE_METATYPE(IZBCanvas *)
Q_DECLARE_METATYPE(QVector<IZBCanvas *>)

#endif
