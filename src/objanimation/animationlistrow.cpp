// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/animationlistrow.h"

#include "objanimation/zblistitemwidget.h"
#include "platform/treeitem.h"

#include <QHash>
#include <QListWidget>

// Copies what the order and selection rules need out of list rows and their tree records into
// plain values. A list is first turned into a vector of rows, which is then read row by row, with
// places looked up in a table that is filled once per group. A row without a record keeps the
// defaults for everything that comes from the record.
AnimationListRow AnimationListRow::of(const ZBListItemWidget *row, int facts)
{
    AnimationListRow fact;
    fact.header = row->m_bTriggerItem;
    if (facts & WithSelection)
        fact.selected = row->isSelected();
    const TreeItem *record = row->treeItem();
    fact.hasRecord = record;
    if (!record)
        return fact;
    fact.valid = record->data(QStringLiteral("valid")).toBool();
    fact.trigger = record->data(QStringLiteral("activeItem")).toString();
    fact.mode = record->data(QStringLiteral("activeMode")).toString();
    fact.actionIndex = record->data(QStringLiteral("actionIndex")).toString();
    fact.targetId = record->data(QStringLiteral("targetID")).toString();
    fact.playNumber = record->data(QStringLiteral("playnumber")).toInt();
    if (facts & WithPosition)
        fact.childNumber = record->childNumber();
    return fact;
}

QVector<AnimationListRow> AnimationListRow::ofRows(const QVector<ZBListItemWidget *> &rows, int facts)
{
    QVector<AnimationListRow> read;
    read.reserve(rows.size());
    QHash<const TreeItem *, int> places;
    for (const ZBListItemWidget *row : rows) {
        // A null row still gives a default entry, so indexes in the result match those of the
        // input. The position is masked out here because it is filled in below.
        read << (row ? of(row, facts & ~WithPosition) : AnimationListRow());
        const TreeItem *record = row ? row->treeItem() : nullptr;
        if (!(facts & WithPosition) || !record)
            continue;
        const TreeItem *group = record->parentItem();
        // The first child stands for its whole group: once it is in the table, so are its
        // siblings. Three rows of one group cost one walk and three lookups.
        if (group && !places.contains(group->child(0))) {
            for (int i = 0; i < group->childCount(); ++i)
                places.insert(group->child(i), i);
        }
        read.last().childNumber = group ? places.value(record) : record->childNumber();
    }
    return read;
}

QVector<AnimationListRow> AnimationListRow::ofList(const QListWidget *list, int facts)
{
    QVector<ZBListItemWidget *> rows;
    rows.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        rows << dynamic_cast<ZBListItemWidget *>(list->item(i));
    return ofRows(rows, facts);
}
