// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampledispatcher.h"

// Records each module request with its arguments in call order and switches nothing.
void ExampleDispatcher::setDefaultModule(QString moduleId, QString itemId)
{
    m_calls.append({QStringLiteral("setDefaultModule"),
                    {{QStringLiteral("moduleId"), moduleId}, {QStringLiteral("itemId"), itemId}}});
}

QString ExampleDispatcher::switchModule(QString moduleId, QString itemId, QVariantMap params)
{
    m_calls.append({QStringLiteral("switchModule"),
                    {{QStringLiteral("moduleId"), moduleId}, {QStringLiteral("itemId"), itemId},
                     {QStringLiteral("params"), params}}});
    // The requested id is returned as if the switch had happened, whatever the id, so a caller
    // can't learn of a failure here.
    return moduleId;
}
