// SPDX-License-Identifier: LGPL-2.1-or-later
#include "quietmessages.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler g_previous = nullptr;

// The test library's handler matches and removes the messages a test
// expects without a lock of its own, and the picture decoders warn from
// their worker threads: one message at a time reaches it.
QRecursiveMutex g_handlerLock;

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    QMutexLocker lock(&g_handlerLock);
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

void quietPlatformMessages()
{
    QLoggingCategory::setFilterRules(QStringLiteral("panelforge.debug=false"));
    const QtMessageHandler previous = qInstallMessageHandler(filter);
    if (previous != filter)
        g_previous = previous;
}
