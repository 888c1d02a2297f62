// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLESLIDE_H
#define EXAMPLESLIDE_H

#include "exampleprimitiveitem.h"
#include "host/izbslide.h"
#include "platform/treemodel.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

class QPixmap;

// A slide of the in-memory presentation. It draws its own thumbnail into
// the pixmap a thumbnail strip hands it under "Thumbnail", hands that
// pixmap back, and refreshes the label given under "IconLabel". It owns its
// animation model ("ObjTreeModel") and the objects made with addItem.
class ExampleSlide : public IZBSlide
{
public:
    ExampleSlide(const QString &id, const QColor &color);

    void setParameters(QString key, QVariant value) override;
    QVariant getParameters(QString key) override;
    QVector<IZBPrimitiveItem *> getItems() override;

    void setItems(const QVector<IZBPrimitiveItem *> &items) { m_items = items; }
    QVariantMap parameters() const { return m_params; }
    // A new object of the slide, appended to getItems().
    ExamplePrimitiveItem *addItem(const QString &id, const QString &type, const QRectF &bounds = QRectF(0, 0, 100, 60));
    TreeModel *treeModel() { return m_treeModel.get(); }
    // The host replaces the slide's animation model, as when it reloads its
    // document: the old model and every record in it are destroyed.
    void replaceTreeModel();

    // Told of every parameter the slide keeps, after it kept it, as a
    // host's document tells its views; empty: nobody.
    using ParameterWatcher = std::function<void(ExampleSlide *slide, const QString &key, const QVariant &value)>;
    void setParameterWatcher(ParameterWatcher watcher) { m_watcher = std::move(watcher); }

private:
    void refreshThumbnail();
    void dropStaleThumbnail();

    QVariantMap m_params;
    QVector<IZBPrimitiveItem *> m_items;
    // Owned by whoever handed them over.
    QPixmap *m_thumbnail = nullptr;
    QPointer<QLabel> m_label;
    bool m_labelGiven = false;
    std::unique_ptr<TreeModel> m_treeModel;
    std::vector<std::unique_ptr<ExamplePrimitiveItem>> m_ownedItems;
    ParameterWatcher m_watcher;
};

#endif
