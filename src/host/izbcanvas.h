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
