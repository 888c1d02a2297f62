// SPDX-License-Identifier: LGPL-2.1-or-later
#include "recordingmodulemanager.h"

#include "exampleitem.h"
#include "exampleslide.h"
#include "host/izbcanvas.h"

#include <QImageReader>

namespace {
// The one type createItem answers without an entry in either table.
const QString kImageBox = QStringLiteral("ID_ITEM_IMAGEBOX");
}

RecordingModuleManager::RecordingModuleManager(QObject *parent)
    : QObject(parent)
{
}

// Defined here because destroying the owned items needs the full ExampleItem type, which the
// header only declares.
RecordingModuleManager::~RecordingModuleManager() = default;

QVector<ExampleItem *> RecordingModuleManager::createdItems() const
{
    QVector<ExampleItem *> items;
    for (const auto &item : m_items)
        items << item.get();
    return items;
}

// Stored first, so a slot on called() finds the call in calls().
void RecordingModuleManager::record(const QString &name, const QVariantMap &params)
{
    m_calls.append({name, params});
    emit called(name, params);
}

// A maker wins over a box from answerItemType, and that wins over the picture's own size; any
// other type gets no item. Every request is recorded, and only after the item exists, so a slot on
// called() finds it in createdItems().
void RecordingModuleManager::createItem(QString itemType, QJsonObject request, IZBPrimitiveItem **item)
{
    // Cleared up front, so each path that makes no item leaves the caller with null.
    if (item)
        *item = nullptr;
    if (m_makers.contains(itemType)) {
        createMadeItem(itemType, request, item);
        return;
    }
    const bool answered = m_answeredTypes.contains(itemType);
    if (answered || itemType == kImageBox) {
        QVariantMap params = request.toVariantMap();
        params.insert(QStringLiteral("Type"), itemType);
        // A picture is as large as the file says, unless the test chose a box.
        params.insert(QStringLiteral("BoundingBox"),
                      answered ? m_answeredTypes.value(itemType)
                               : QRectF(QPointF(), QImageReader(request.value(QStringLiteral("MultiMediaFile")).toString()).size()));
        // The type alone decides the placing: an image box goes onto the slide even when its box
        // came from the table, while other types from the table are just kept.
        ExampleItem *created = keepItem(params, itemType == kImageBox);
        if (item)
            *item = created;
    }
    recordCreateItem(itemType, request);
}

// The vector owns the items through pointers, so those handed out stay valid as it grows, until
// the manager is destroyed; clear() drops calls, not items.
ExampleItem *RecordingModuleManager::keepItem(const QVariantMap &params, bool onSlide)
{
    m_items.push_back(std::make_unique<ExampleItem>(params));
    ExampleItem *created = m_items.back().get();
    if (onSlide && m_canvas) {
        // With no active slide, or one of another class, the item is kept but not placed.
        if (auto *slide = dynamic_cast<ExampleSlide *>(m_canvas->getActiveSlide()))
            slide->setItems(slide->getItems() << created);
    }
    return created;
}

void RecordingModuleManager::recordCreateItem(const QString &itemType, const QJsonObject &request)
{
    record(QStringLiteral("createItem"), {{QStringLiteral("itemType"), itemType},
                                          {QStringLiteral("request"), request.toVariantMap()}});
}

void RecordingModuleManager::createMadeItem(const QString &itemType, const QJsonObject &request, IZBPrimitiveItem **item)
{
    QVariantMap params = m_makers.value(itemType)(request);
    // An empty map means the maker declines: the request is still recorded. Otherwise "Type" is
    // set last and replaces one the maker gave.
    if (!params.isEmpty()) {
        params.insert(QStringLiteral("Type"), itemType);
        ExampleItem *created = keepItem(params, true);
        if (item)
            *item = created;
    }
    recordCreateItem(itemType, request);
}

// An unknown id is recorded too and gives an empty string.
QString RecordingModuleManager::getModuleID(QString itemId)
{
    record(QStringLiteral("getModuleID"), {{QStringLiteral("itemId"), itemId}});
    return m_moduleIds.value(itemId);
}

QVariant RecordingModuleManager::executeAction(QString action, QVariantMap parameters)
{
    record(QStringLiteral("executeAction"), {{QStringLiteral("action"), action},
                                             {QStringLiteral("parameters"), parameters}});
    return QVariant();
}

QList<QVariant> RecordingModuleManager::getSubjectActions(QString subject)
{
    record(QStringLiteral("getSubjectActions"), {{QStringLiteral("subject"), subject}});
    return m_subjectActions.value(subject);
}
