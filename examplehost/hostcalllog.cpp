// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hostcalllog.h"

#include "exampleframe.h"
#include "examplewindowdelegate.h"
#include "recordingmodulemanager.h"

// Merges the signals of four host objects into one list, so calls on different objects can be
// compared in order. All four must be non-null. Each connection ends when the log or its sender is
// destroyed. Call it once per set of objects: a second call connects again and logs everything
// twice.
void HostCallLog::watch(RecordingModuleManager *modules, RecordingCommandTarget *commands,
                        ExampleWindowDelegate *window, ExampleFrame *frame)
{
    connect(modules, &RecordingModuleManager::called, this,
            [this](const QString &name, const QVariantMap &params) { append(QStringLiteral("module"), name, params); });
    connect(commands, &RecordingCommandTarget::commandProcessed, this,
            [this](const QString &id, const QVariantMap &params) { append(QStringLiteral("command"), id, params); });
    connect(window, &ExampleWindowDelegate::commandSent, this,
            [this](const QString &id, const QVariantMap &params) { append(QStringLiteral("window"), id, params); });
    // A frame write has no parameter map, so its value is wrapped in one under "value".
    connect(frame, &ExampleFrame::parameterWritten, this, [this](const QString &key, const QVariant &value) {
        append(QStringLiteral("frame"), key, {{QStringLiteral("value"), value}});
    });
}

QStringList HostCallLog::summary() const
{
    QStringList lines;
    // Parameters are left out: a createItem call on the module manager becomes
    // "module:createItem".
    for (const LoggedHostCall &call : m_entries)
        lines << call.source + QLatin1Char(':') + call.name;
    return lines;
}

void HostCallLog::append(const QString &source, const QString &name, const QVariantMap &params)
{
    m_entries.append({source, name, params});
}
