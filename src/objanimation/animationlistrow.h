// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ANIMATIONLISTROW_H
#define ANIMATIONLISTROW_H

#include <QString>
#include <QVector>

class QListWidget;
class ZBListItemWidget;

// What the list page's order and selection rules read of one row of its
// list, taken as the list stands, so that the rules are plain functions.
struct AnimationListRow
{
    // A trigger header, not an animation.
    bool header = false;
    // The row still has its record (the record's model may have gone).
    bool hasRecord = false;
    bool selected = false;
    // The record's "valid", "activeItem", "activeMode", "actionIndex",
    // "targetID" and "playnumber".
    bool valid = false;
    QString trigger;
    QString mode;
    QString actionIndex;
    QString targetId;
    int playNumber = 0;
    // The record's place among its group's records, from 0.
    int childNumber = 0;

    // The record's place and the row's selection are read only when asked
    // for.
    enum Fact { Plain = 0, WithPosition = 1, WithSelection = 2 };
    static AnimationListRow of(const ZBListItemWidget *row, int facts);
    // Each of `rows` in order; the places are worked out once for each
    // group, not by a walk of the group for every row.
    static QVector<AnimationListRow> ofRows(const QVector<ZBListItemWidget *> &rows, int facts);
    // Every row of `list`, in list order.
    static QVector<AnimationListRow> ofList(const QListWidget *list, int facts);
};

#endif
