// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/animationlistrow.h"

#include "objanimation/zblistitemwidget.h"
#include "platform/treeitem.h"

#include <QListWidget>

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

QVector<AnimationListRow> AnimationListRow::ofList(const QListWidget *list, int facts)
{
    QVector<AnimationListRow> rows;
    rows.reserve(list->count());
    for (int i = 0; i < list->count(); ++i) {
        if (const auto *row = dynamic_cast<const ZBListItemWidget *>(list->item(i)))
            rows << of(row, facts);
        else
            rows << AnimationListRow();
    }
    return rows;
}
