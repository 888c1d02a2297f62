#ifndef EXAMPLESLIDE_H
#define EXAMPLESLIDE_H

#include "host/izbslide.h"

#include <QColor>
#include <QVariantMap>

// A slide of the in-memory presentation; it draws its own thumbnail.
class ExampleSlide : public IZBSlide
{
public:
    ExampleSlide(const QString &id, const QColor &color);

    void setParameters(QString key, QVariant value) override;
    QVariant getParameters(QString key) override;
    QVector<IZBPrimitiveItem *> getItems() override;

    void setItems(const QVector<IZBPrimitiveItem *> &items) { m_items = items; }
    QVariantMap parameters() const { return m_params; }

private:
    void drawThumbnail(QPixmap *pixmap) const;

    QVariantMap m_params;
    QColor m_color;
    QVector<IZBPrimitiveItem *> m_items;
};

#endif
