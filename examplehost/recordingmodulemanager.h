#ifndef RECORDINGMODULEMANAGER_H
#define RECORDINGMODULEMANAGER_H

#include "host/izbmodulemanager.h"
#include "recordingcommandtarget.h"

#include <QHash>
#include <QObject>
#include <QVector>

// Records item requests and module actions; answers from tables the test sets.
class RecordingModuleManager : public QObject, public IZBModuleManager
{
    Q_OBJECT
public:
    using QObject::QObject;

    void createItem(QString itemType, QJsonObject request, IZBPrimitiveItem **item) override;
    QString getModuleID(QString itemId) override;
    QVariant executeAction(QString action, QVariantMap parameters) override;
    QList<QVariant> getSubjectActions(QString subject) override;

    void setModuleID(const QString &itemId, const QString &moduleId) { m_moduleIds.insert(itemId, moduleId); }
    void setSubjectActions(const QString &subject, const QList<QVariant> &actions) { m_subjectActions.insert(subject, actions); }

    // createItem calls carry the request as a variant map in params.
    QVector<RecordedCall> calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

Q_SIGNALS:
    void called(const QString &name, const QVariantMap &params);

private:
    void record(const QString &name, const QVariantMap &params);

    QVector<RecordedCall> m_calls;
    QHash<QString, QString> m_moduleIds;
    QHash<QString, QList<QVariant>> m_subjectActions;
};

#endif
