#include "recordingmodulemanager.h"

#include "exampleitem.h"
#include "exampleslide.h"
#include "host/izbcanvas.h"

#include <QImageReader>

namespace {
const QString kImageBox = QStringLiteral("ID_ITEM_IMAGEBOX");
}

RecordingModuleManager::RecordingModuleManager(QObject *parent)
    : QObject(parent)
{
}

RecordingModuleManager::~RecordingModuleManager() = default;

QVector<ExampleItem *> RecordingModuleManager::createdItems() const
{
    QVector<ExampleItem *> items;
    for (const auto &item : m_items)
        items << item.get();
    return items;
}

void RecordingModuleManager::record(const QString &name, const QVariantMap &params)
{
    m_calls.append({name, params});
    emit called(name, params);
}

void RecordingModuleManager::createItem(QString itemType, QJsonObject request, IZBPrimitiveItem **item)
{
    if (item)
        *item = nullptr;
    const bool answered = m_answeredTypes.contains(itemType);
    if (answered || itemType == kImageBox) {
        QVariantMap params = request.toVariantMap();
        params.insert(QStringLiteral("Type"), itemType);
        // A picture is as large as the file says, unless the test chose a box.
        params.insert(QStringLiteral("BoundingBox"),
                      answered ? m_answeredTypes.value(itemType)
                               : QRectF(QPointF(), QImageReader(request.value(QStringLiteral("MultiMediaFile")).toString()).size()));
        m_items.push_back(std::make_unique<ExampleItem>(params));
        ExampleItem *created = m_items.back().get();
        if (itemType == kImageBox && m_canvas) {
            if (auto *slide = dynamic_cast<ExampleSlide *>(m_canvas->getActiveSlide()))
                slide->setItems(slide->getItems() << created);
        }
        if (item)
            *item = created;
    }
    record(QStringLiteral("createItem"), {{QStringLiteral("itemType"), itemType},
                                          {QStringLiteral("request"), request.toVariantMap()}});
}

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
