// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEOBJECTPROPERTIES_H
#define EXAMPLEOBJECTPROPERTIES_H

#include "host/zbeditproperty.h"

class ExamplePrimitiveItem;

// The editable properties the stand-in host offers for its kinds of
// object, with a current value for each. Rectangles and texts share the
// z-order, drag-clone, link, lock and delete records and the "more" level's
// shadow; the rest is their own.
namespace ExampleObjectProperties {

// A record whose text key is its identifier and whose display text is
// `text` in the host's language (context "ExampleObjectProperties").
ZBEditProperty record(const QString &name, const QString &type, const QString &id, int state, const QString &text,
                      const QVector<ZBPropertyRange> &ranges = {});

// Line colour, line width, fill colour, line style, then the shared ones;
// rotation and shadow at level 1.
void addRectangleProperties(ExamplePrimitiveItem *item);
// Font colour, bold (cycling), font size, then the shared ones; alignment
// and shadow at level 1.
void addTextProperties(ExamplePrimitiveItem *item);

}

#endif
