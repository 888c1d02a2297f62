// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PROPERTYCOMMAND_H
#define PROPERTYCOMMAND_H

#include <QString>

namespace PanelForge {

// The compound command the host parses:
// "<id>;PropertyName:<name>;PropertyType:<type>;State:<state>".
QString propertyCommand(const QString &id, const QString &name, const QString &type, const QString &state);

// The same with the three fields empty, the form of the animation commands.
QString emptyFieldPropertyCommand(const QString &id);

}

#endif
