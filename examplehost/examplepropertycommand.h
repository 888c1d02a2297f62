// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEPROPERTYCOMMAND_H
#define EXAMPLEPROPERTYCOMMAND_H

#include <QString>

// A property command as the host reads it: the identifier up to the first
// ";PropertyName:", the name up to the next ";PropertyType:", the type up
// to the next ";State:", and the rest, whatever it holds, as the value.
struct ExamplePropertyCommand
{
    QString id;
    QString name;
    QString type;
    QString state;

    // False when `text` lacks one of the three markers.
    static bool parse(const QString &text, ExamplePropertyCommand *out);
};

#endif
