// SPDX-License-Identifier: LGPL-2.1-or-later
#include "recordingcommandtarget.h"

// Stores each command before signalling it, and reports every one as handled.
bool RecordingCommandTarget::processCommand(QString commandId, QVariantMap params)
{
    m_calls.append({commandId, params});
    emit commandProcessed(commandId, params);
    return true;
}
