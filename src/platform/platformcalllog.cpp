// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/platformcalllog.h"

namespace {
// Enough for any one flow; a long session does not grow without bound.
constexpr int kMaxCalls = 1000;
}

QVector<PlatformCallLog::Call> &PlatformCallLog::storage()
{
    static QVector<Call> calls;
    return calls;
}

void PlatformCallLog::record(const QString &name, const QVariantMap &params)
{
    QVector<Call> &calls = storage();
    if (calls.size() >= kMaxCalls)
        calls.removeFirst();
    calls.append({name, params});
}

QVector<PlatformCallLog::Call> PlatformCallLog::calls()
{
    return storage();
}

QStringList PlatformCallLog::names()
{
    QStringList names;
    for (const Call &call : storage())
        names << call.name;
    return names;
}

void PlatformCallLog::clear()
{
    storage().clear();
}
