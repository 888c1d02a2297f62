// SPDX-License-Identifier: LGPL-2.1-or-later
#include "examplepropertycommand.h"

// Cuts a command into four parts at three markers, searching for each one behind the one before,
// and writes to `out` only after all three are found.
bool ExamplePropertyCommand::parse(const QString &text, ExamplePropertyCommand *out)
{
    static const QString nameMark = QStringLiteral(";PropertyName:");
    static const QString typeMark = QStringLiteral(";PropertyType:");
    static const QString stateMark = QStringLiteral(";State:");
    const int name = text.indexOf(nameMark);
    if (name < 0)
        return false;
    const int type = text.indexOf(typeMark, name + nameMark.size());
    if (type < 0)
        return false;
    const int state = text.indexOf(stateMark, type + typeMark.size());
    if (state < 0)
        return false;
    out->id = text.left(name);
    // In "a;PropertyName:b;PropertyType:c;State:1;2" the first marker is at 1 and 14 long and the
    // second is at 16, so the name is 16 - 1 - 14 = 1 character, "b". The state is "1;2".
    out->name = text.mid(name + nameMark.size(), type - name - nameMark.size());
    out->type = text.mid(type + typeMark.size(), state - type - typeMark.size());
    out->state = text.mid(state + stateMark.size());
    return true;
}
