// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef HOSTCALLLOG_H
#define HOSTCALLLOG_H

#include "recordingcommandtarget.h"

#include <QObject>
#include <QVector>

class ExampleFrame;
class ExampleWindowDelegate;
class RecordingModuleManager;

// One entry of the host's call log: who was called, with what.
struct LoggedHostCall
{
    QString source; // "module", "command", "window" or "frame"
    QString name;   // call or command name; the key for a frame write
    QVariantMap params;
};

// The calls a widget makes on the host, across module manager, command
// target, window and frame writes, in the order they happened.
class HostCallLog : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void watch(RecordingModuleManager *modules, RecordingCommandTarget *commands, ExampleWindowDelegate *window,
               ExampleFrame *frame);

    QVector<LoggedHostCall> entries() const { return m_entries; }
    // "source:name" per entry, for compact comparisons.
    QStringList summary() const;
    void clear() { m_entries.clear(); }

private:
    void append(const QString &source, const QString &name, const QVariantMap &params);

    QVector<LoggedHostCall> m_entries;
};

#endif
