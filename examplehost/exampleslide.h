#ifndef EXAMPLESLIDE_H
#define EXAMPLESLIDE_H

#include "host/izbslide.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QVariantMap>

class QPixmap;

// A slide of the in-memory presentation. It draws its own thumbnail into
// the pixmap a thumbnail strip hands it under "Thumbnail", hands that
// pixmap back, and refreshes the label given under "IconLabel".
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
    void refreshThumbnail();

    QVariantMap m_params;
    QVector<IZBPrimitiveItem *> m_items;
    // Owned by whoever handed them over.
    QPixmap *m_thumbnail = nullptr;
    QPointer<QLabel> m_label;
    bool m_labelGiven = false;
};

#endif
