// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEOBJECTCOMMANDS_H
#define EXAMPLEOBJECTCOMMANDS_H

#include <QString>
#include <QVector>

class ExamplePrimitiveItem;

// Carries out the context menu's property commands on the stand-in host's
// objects. A command is taken only when its property is one the object
// offers (or its visibility); the link pair of "ID_ZB_ITEM_LINK" only for
// objects that offer a link, with a known link kind, and a tool link only
// naming one of the dialog's tools.
namespace ExampleObjectCommands {

// Sets the command's property on every object of `selection` that takes
// it; false when the command is malformed or no object took it.
bool apply(const QString &command, const QVector<ExamplePrimitiveItem *> &selection);

}

#endif
