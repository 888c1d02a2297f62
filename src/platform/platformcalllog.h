// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PLATFORMCALLLOG_H
#define PLATFORMCALLLOG_H

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// The sibling-library layer on this system notes every call made into it,
// in order, so the calling widgets can be checked against the sequence they
// promise. Only the most recent calls are kept.
class PlatformCallLog
{
public:
    struct Call
    {
        QString name;
        QVariantMap params;
    };

    static void record(const QString &name, const QVariantMap &params = {});
    static QVector<Call> calls();
    static QStringList names();
    static void clear();

private:
    static QVector<Call> &storage();
};

#endif
