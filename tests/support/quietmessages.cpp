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
    // The button panels' transparent hover is written "rgb(0,0,0,0)", as
    // hosts' own sheets are; Qt reads the alpha all the same and says so.
    if (message.endsWith(QLatin1String("alpha given: 'rgb 0,0,0,0'")))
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
