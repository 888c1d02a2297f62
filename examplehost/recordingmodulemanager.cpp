#include "recordingmodulemanager.h"

void RecordingModuleManager::record(const QString &name, const QVariantMap &params)
{
    m_calls.append({name, params});
    emit called(name, params);
}

void RecordingModuleManager::createItem(QString itemType, QJsonObject request, IZBPrimitiveItem **item)
{
    if (item)
        *item = nullptr;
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
