// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/commoneditproperties.h"

#include "host/izbprimitiveitem.h"

#include <QMultiHash>

// Counts each ID over the property lists of all items, then picks from the first item's list the
// records whose count equals the number of items.
QVector<ZBEditProperty> commonEditProperties(QVector<IZBPrimitiveItem *> items, int level)
{
    QVector<ZBEditProperty> common;
    if (items.isEmpty())
        return common;

    QMultiHash<QString, ZBEditProperty> byId;
    for (IZBPrimitiveItem *item : qAsConst(items)) {
        const QVector<ZBEditProperty> properties = item->getEditProperties(level);
        for (const ZBEditProperty &property : properties)
            byId.insert(property.ID, property);
    }

    const QVector<ZBEditProperty> first = items.first()->getEditProperties(level);
    for (const ZBEditProperty &property : first) {
        // With three items, an ID listed once by each counts 3 and is kept; an ID that one of them
        // lacks counts 2 and is dropped.
        if (byId.count(property.ID) == items.size())
            common.append(property);
    }
    return common;
}
