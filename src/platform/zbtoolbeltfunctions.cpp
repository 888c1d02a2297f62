#include "platform/zbtoolbeltfunctions.h"

#include "platform/platformcalllog.h"

void ZBToolbeltFunctions::togglePressAndHold(unsigned int windowId)
{
    PlatformCallLog::record(QStringLiteral("togglePressAndHold"), {{QStringLiteral("windowId"), windowId}});
}
