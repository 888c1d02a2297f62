// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/zbcanvasdispatcher.h"

#include "platform/platformcalllog.h"

// Logs each module change, then keeps it as the current module, item and parameters. A default
// module clears the parameters, so a reader such as the memo eraser falls back to its own width.
void ZBCanvasDispatcher::setDefaultModule(QString moduleId, QString itemId)
{
    PlatformCallLog::record(QStringLiteral("setDefaultModule"),
                            {{QStringLiteral("moduleId"), moduleId}, {QStringLiteral("itemId"), itemId}});
    m_moduleId = moduleId;
    m_itemId = itemId;
    m_params.clear();
}

QString ZBCanvasDispatcher::switchModule(QString moduleId, QString itemId, QVariantMap params)
{
    PlatformCallLog::record(QStringLiteral("switchModule"), {{QStringLiteral("moduleId"), moduleId},
                                                             {QStringLiteral("itemId"), itemId},
                                                             {QStringLiteral("params"), params}});
    // Saved before it is overwritten; empty when no module was set yet.
    const QString previous = m_moduleId;
    m_moduleId = moduleId;
    m_itemId = itemId;
    m_params = params;
    return previous;
}
