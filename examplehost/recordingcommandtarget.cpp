#include "recordingcommandtarget.h"

bool RecordingCommandTarget::processCommand(QString commandId, QVariantMap params)
{
    m_calls.append({commandId, params});
    emit commandProcessed(commandId, params);
    return true;
}
