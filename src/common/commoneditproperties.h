// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef COMMONEDITPROPERTIES_H
#define COMMONEDITPROPERTIES_H

#include "host/zbeditproperty.h"
#include <PanelForge/panelforge_export.h>

#include <QVector>

class IZBPrimitiveItem;

// The editable properties that all of `items` share at menu `level`, in the
// order and with the records (texts, states, ranges) of the first item.
//
// Two records describe one property when their `ID` strings are equal
// (case-sensitive); no other field takes part. The test is a total count:
// a record of the first item is taken when the number of records with its
// `ID` over all items equals the number of items. So with one item, a
// record whose `ID` it lists twice is dropped; and with two items, one
// listing an `ID` twice while the other lacks it, that record is taken
// once per occurrence in the first item's list.
//
// No items: an empty result and no host call. Otherwise every item is
// asked getEditProperties(level) once, the first item twice.
PANELFORGE_EXPORT QVector<ZBEditProperty> commonEditProperties(QVector<IZBPrimitiveItem *> items, int level);

#endif
