// SPDX-License-Identifier: LGPL-2.1-or-later
#include "quietmessages.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler g_previous = nullptr;

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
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
