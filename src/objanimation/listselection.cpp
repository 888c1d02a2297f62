// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/listselection.h"

namespace {

// Filters a snapshot of the list's rows by their own selection flag, by a host request or by a
// list of ids. isAnimation is the gate all three share, so headers and rows without a record never
// reach a result. The positions returned hold only for the `rows` they were taken from.
bool isAnimation(const AnimationListRow &row)
{
    return !row.header && row.hasRecord;
}

}

namespace ListSelection {

Selected selectedAnimations(const QVector<AnimationListRow> &rows)
{
    Selected selected;
    for (const AnimationListRow &row : rows) {
        if (!isAnimation(row) || !row.selected || !row.valid)
            continue;
        selected.actionIndexes << row.actionIndex;
        selected.targets << row.targetId;
    }
    return selected;
}

QVector<int> requestedRows(const QVector<AnimationListRow> &rows, const QVariantMap &request)
{
    QVector<int> found;
    // A QVariantMap iterates in ascending key order, whatever order the request was filled in.
    for (auto it = request.constBegin(); it != request.constEnd(); ++it) {
        const QStringList wanted = it.value().toStringList();
        if (wanted.isEmpty())
            continue;
        for (int i = 0; i < rows.size(); ++i) {
            const AnimationListRow &row = rows.at(i);
            if (isAnimation(row) && row.targetId == it.key() && wanted.contains(row.actionIndex))
                found << i;
        }
    }
    return found;
}

QVector<int> rowsOfIndexes(const QVector<AnimationListRow> &rows, const QStringList &ids)
{
    QVector<int> found;
    if (ids.isEmpty())
        return found;
    for (int i = 0; i < rows.size(); ++i) {
        if (!isAnimation(rows.at(i)))
            continue;
        // With `ids` "3", "5", "3", the row "3" is added twice and the row "5" once.
        const int named = ids.count(rows.at(i).actionIndex);
        for (int k = 0; k < named; ++k)
            found << i;
    }
    return found;
}

}
