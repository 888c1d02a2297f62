// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/propertycommand.h"

namespace PanelForge {

QString propertyCommand(const QString &id, const QString &name, const QString &type, const QString &state)
{
    return QStringLiteral("%1;PropertyName:%2;PropertyType:%3;State:%4").arg(id, name, type, state);
}

QString emptyFieldPropertyCommand(const QString &id)
{
    return propertyCommand(id, QString(), QString(), QString());
}

}
