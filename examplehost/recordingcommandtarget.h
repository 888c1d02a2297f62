// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef RECORDINGCOMMANDTARGET_H
#define RECORDINGCOMMANDTARGET_H

#include "host/izbcommandtarget.h"

#include <QObject>
#include <QVector>

// Pairs a call's name with its parameters; the command target below, the window delegate and the
// module manager all keep their calls in this form.
struct RecordedCall
{
    QString name;
    QVariantMap params;
};

// Keeps every command in the order it arrived.
class RecordingCommandTarget : public QObject, public IZBCommandTarget
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool processCommand(QString commandId, QVariantMap params) override;

    // A copy, so a list taken earlier survives clear().
    QVector<RecordedCall> calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

Q_SIGNALS:
    void commandProcessed(const QString &commandId, const QVariantMap &params);

private:
    QVector<RecordedCall> m_calls;
};

#endif
