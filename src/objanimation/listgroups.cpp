// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/listgroups.h"

#include "objanimation/zblistitemwidget.h"

#include <QListWidget>

// Walks the list once, counting rows per trigger and noting header positions as list indexes, with
// rows of other types skipped but still numbered.
ListGroups ListGroups::of(const QListWidget *list)
{
    ListGroups groups;
    for (int i = 0; i < list->count(); ++i) {
        const auto *row = dynamic_cast<const ZBListItemWidget *>(list->item(i));
        if (!row)
            continue;
        // Headers are counted too, under their own "activeItem".
        ++groups.counts[row->property("activeItem").toString()];
        if (!row->m_bTriggerItem)
            continue;
        const QString name = row->getDisplayField(QStringLiteral("nameLab"));
        if (!groups.headers.contains(name))
            groups.headers.insert(name, i);
    }
    return groups;
}
