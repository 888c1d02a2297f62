#include "exampleslide.h"

#include "host/hostmetatypes.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

ExampleSlide::ExampleSlide(const QString &id, const QColor &color)
    : m_color(color)
{
    m_params.insert(QStringLiteral("ID"), id);
    m_params.insert(QStringLiteral("BackColor"), color.name());
}

void ExampleSlide::setParameters(QString key, QVariant value)
{
    if (key == QLatin1String("Thumbnail")) {
        if (QPixmap *pixmap = value.value<QPixmap *>())
            drawThumbnail(pixmap);
        return;
    }
    if (key == QLatin1String("IconLabel")) {
        if (auto *label = value.value<QLabel *>())
            label->update();
        return;
    }
    m_params.insert(key, value);
}

QVariant ExampleSlide::getParameters(QString key)
{
    if (key == QLatin1String("Thumbnail")) {
        QPixmap pixmap(160, 90);
        drawThumbnail(&pixmap);
        return pixmap;
    }
    return m_params.value(key);
}

QVector<IZBPrimitiveItem *> ExampleSlide::getItems()
{
    return m_items;
}

void ExampleSlide::drawThumbnail(QPixmap *pixmap) const
{
    if (pixmap->isNull())
        *pixmap = QPixmap(160, 90);
    pixmap->fill(QColor(m_params.value(QStringLiteral("BackColor")).toString()));
    QPainter painter(pixmap);
    painter.setPen(m_color.lightness() > 128 ? Qt::black : Qt::white);
    painter.drawText(pixmap->rect(), Qt::AlignCenter, m_params.value(QStringLiteral("ID")).toString());
}
