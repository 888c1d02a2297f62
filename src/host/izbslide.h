#ifndef IZBSLIDE_H
#define IZBSLIDE_H

#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QVector>

class IZBPrimitiveItem;

class IZBSlide
{
public:
    virtual ~IZBSlide() = default;
    // A slide strip hands each slide "Thumbnail" (QPixmap*) to draw its
    // picture into and "IconLabel" (QLabel*) to refresh afterwards. Both
    // stay the strip's: the pixmap is valid until the strip is destroyed,
    // the label until its row goes (the strip's clearList or destruction).
    virtual void setParameters(QString key, QVariant value) = 0;
    virtual QVariant getParameters(QString key) = 0;
    // The slide's objects in the host's order.
    virtual QVector<IZBPrimitiveItem *> getItems() = 0;
};

Q_DECLARE_METATYPE(IZBSlide *)
// The type of "Thumbnail", for value<QPixmap *>().
Q_DECLARE_METATYPE(QPixmap *)

#endif
