// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LISTORDER_H
#define LISTORDER_H

#include "objanimation/animationlistrow.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// The play-order rules of the animation list: where a move of the
// selection takes it, which number each row of a trigger group shows, and
// what a trigger-mode choice names.
namespace ListOrder {

// A move of the selected animations one step up or down.
struct Move
{
    // False: the move does nothing and reports nothing.
    bool possible = false;
    // The ids go to the model, and the change entries to the host, in the
    // selection's reverse order (moving down, or up past a header).
    bool backwards = false;
    // "change_pos": one {actionIndex: {"activeItem", "childnum"}} per
    // selected animation, where it was before the move.
    QVariantList changes;
    // Where the animations go: {"activeItem": group, "childnum": from 1}.
    QVariantMap target;
};

// The move of the rows at `selected` (positions in `rows`, in the order the
// list reports its selection), needing the rows' childNumber. Within a
// group an animation takes its neighbour's place; at a group border it
// becomes the last animation of the group above (or the first of the
// slide's own when no group is above) or the first of the group below.
Move planMove(const QVector<AnimationListRow> &rows, const QVector<int> &selected, bool up);

// `ids` in the order the move hands them to the model.
QStringList inMoveOrder(const QStringList &ids, const Move &move);

// The number of a group's first animation: 0 for the slide's own when it
// does not start on a click, else 1.
int firstNumber(const QString &trigger, const QString &mode);

// What the number label of one animation row shows.
struct Number
{
    int number = 0;
    // The number, or else the picture of the row's trigger mode.
    bool shown = false;
};

// The numbers of the animation rows of `trigger`'s group, in list order,
// needing their childNumber: every "click" animation shows its play
// number, the group's first valid one its first number; one that starts
// with or after the one before shows its trigger mode's picture instead.
QVector<Number> numberGroup(const QString &trigger, const QVector<AnimationListRow> &rows);

// The animations of `trigger`'s group that start on a click.
int clickCount(const QVector<AnimationListRow> &rows, const QString &trigger);

// Whether a row-menu action id names a trigger mode, and the mode it
// names: the id without "ID_OBJANIMATION_ACTIVEMODE_", in lower case.
bool isTriggerMode(const QString &actionId);
QString triggerModeOf(const QString &actionId);

}

#endif
