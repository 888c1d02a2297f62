// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleslide.h"

#include "host/hostmetatypes.h"

#include <QPainter>
#include <QPixmap>

// Keeps a slide's parameters in a map and paints a thumbnail from them. "Thumbnail" and
// "IconLabel" take another path: they are pointers to objects of the caller, stay out of the map
// and are not reported to the watcher. Any other key is stored first, then a new back colour
// repaints the thumbnail, and the watcher is called last.
ExampleSlide::ExampleSlide(const QString &id, const QColor &color)
    : m_treeModel(std::make_unique<TreeModel>())
{
    m_params.insert(QStringLiteral("ID"), id);
    m_params.insert(QStringLiteral("BackColor"), color.name());
}

void ExampleSlide::setParameters(QString key, QVariant value)
{
    if (key == QLatin1String("Thumbnail")) {
        m_thumbnail = value.value<QPixmap *>();
        refreshThumbnail();
        return;
    }
    if (key == QLatin1String("IconLabel")) {
        // Has to run before the label is replaced: afterwards the new label would make a pixmap
        // that went with a destroyed label look current.
        dropStaleThumbnail();
        m_label = value.value<QLabel *>();
        // A null label counts as none given, so the thumbnail then does not depend on a label.
        m_labelGiven = !m_label.isNull();
        refreshThumbnail();
        return;
    }
    m_params.insert(key, value);
    if (key == QLatin1String("BackColor"))
        refreshThumbnail();
    if (m_watcher)
        m_watcher(this, key, value);
}

QVariant ExampleSlide::getParameters(QString key)
{
    // Gives a null pixmap pointer once the label that was given is destroyed.
    if (key == QLatin1String("Thumbnail"))
        return QVariant::fromValue(m_labelGiven && !m_label ? nullptr : m_thumbnail);
    if (key == QLatin1String("ObjTreeModel"))
        return QVariant::fromValue<QObject *>(m_treeModel.get());
    return m_params.value(key);
}

QVector<IZBPrimitiveItem *> ExampleSlide::getItems()
{
    return m_items;
}

void ExampleSlide::replaceTreeModel()
{
    // Pointers obtained earlier from treeModel() or "ObjTreeModel" are invalid after this.
    m_treeModel = std::make_unique<TreeModel>();
}

ExamplePrimitiveItem *ExampleSlide::addItem(const QString &id, const QString &type, const QRectF &bounds)
{
    m_ownedItems.push_back(std::make_unique<ExamplePrimitiveItem>(id, type, bounds));
    m_items.append(m_ownedItems.back().get());
    return m_ownedItems.back().get();
}

void ExampleSlide::dropStaleThumbnail()
{
    // The strip's pixmap lives no longer than the row label handed with it.
    if (m_labelGiven && !m_label)
        m_thumbnail = nullptr;
}

void ExampleSlide::refreshThumbnail()
{
    dropStaleThumbnail();
    if (m_thumbnail) {
        // An empty pixmap gets 160 x 90; one that already has a size keeps it.
        if (m_thumbnail->isNull())
            *m_thumbnail = QPixmap(160, 90);
        const QColor back(m_params.value(QStringLiteral("BackColor")).toString());
        m_thumbnail->fill(back);
        QPainter painter(m_thumbnail);
        // Keeps the id readable: "#ffffff" has lightness 255 and gets black text, "#213faf" has
        // (175 + 33) / 2 = 104 and gets white.
        painter.setPen(back.lightness() > 128 ? Qt::black : Qt::white);
        painter.drawText(m_thumbnail->rect(), Qt::AlignCenter, m_params.value(QStringLiteral("ID")).toString());
    }
    if (m_label)
        m_label->update();
}
