// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef RECORDINGMODULEMANAGER_H
#define RECORDINGMODULEMANAGER_H

#include "host/izbmodulemanager.h"
#include "recordingcommandtarget.h"

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class ExampleItem;
class IZBCanvas;

// Records item requests and module actions; answers from tables the test sets.
class RecordingModuleManager : public QObject, public IZBModuleManager
{
    Q_OBJECT
public:
    explicit RecordingModuleManager(QObject *parent = nullptr);
    ~RecordingModuleManager() override;

    void createItem(QString itemType, QJsonObject request, IZBPrimitiveItem **item) override;
    QString getModuleID(QString itemId) override;
    QVariant executeAction(QString action, QVariantMap parameters) override;
    QList<QVariant> getSubjectActions(QString subject) override;

    void setModuleID(const QString &itemId, const QString &moduleId) { m_moduleIds.insert(itemId, moduleId); }
    void setSubjectActions(const QString &subject, const QList<QVariant> &actions) { m_subjectActions.insert(subject, actions); }

    // "ID_ITEM_IMAGEBOX" items go onto the canvas's active slide.
    void setCanvas(IZBCanvas *canvas) { m_canvas = canvas; }
    // createItem answers `itemType` with an item whose "BoundingBox" is `box`.
    void answerItemType(const QString &itemType, const QRectF &box) { m_answeredTypes.insert(itemType, box); }
    // createItem answers `itemType` with an item of the parameters `maker`
    // gives for the request, put on the canvas's active slide; no item when
    // it gives none.
    using ItemMaker = std::function<QVariantMap(const QJsonObject &request)>;
    void setItemMaker(const QString &itemType, ItemMaker maker) { m_makers.insert(itemType, std::move(maker)); }
    // The items createItem made, oldest first; owned by the manager.
    QVector<ExampleItem *> createdItems() const;

    // createItem calls carry the request as a variant map in params.
    QVector<RecordedCall> calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

Q_SIGNALS:
    void called(const QString &name, const QVariantMap &params);

private:
    void record(const QString &name, const QVariantMap &params);
    void createMadeItem(const QString &itemType, const QJsonObject &request, IZBPrimitiveItem **item);
    ExampleItem *keepItem(const QVariantMap &params, bool onSlide);
    void recordCreateItem(const QString &itemType, const QJsonObject &request);

    QVector<RecordedCall> m_calls;
    QHash<QString, QString> m_moduleIds;
    QHash<QString, QList<QVariant>> m_subjectActions;
    QHash<QString, QRectF> m_answeredTypes;
    QHash<QString, ItemMaker> m_makers;
    std::vector<std::unique_ptr<ExampleItem>> m_items;
    IZBCanvas *m_canvas = nullptr;
};

#endif
