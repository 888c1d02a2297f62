// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/listorder.h"

#include <algorithm>

namespace {

// Plans moves and numbering for the animation list from plain row values, without touching widgets
// or the model. A move plan holds the previous places of the selected rows, the target place and
// the order in which to take them. The numbering works on one group at a time, while the last
// functions deal with trigger modes and their ids.
const QString kSlide = QStringLiteral("slide");
const QString kClick = QStringLiteral("click");
const QString kModePrefix = QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_");

template<typename T>
T reversed(T list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

QVariantMap place(const QVariant &trigger, int childNumber)
{
    return {{QStringLiteral("activeItem"), trigger}, {QStringLiteral("childnum"), childNumber}};
}

}

namespace ListOrder {

Move planMove(const QVector<AnimationListRow> &rows, const QVector<int> &selected, bool up)
{
    Move move;
    if (selected.isEmpty())
        return move;
    // The selection must be in ascending order, as its first row leads a move up and its last a
    // move down.
    const int movingRow = up ? selected.first() : selected.last();
    if (movingRow < 0 || movingRow >= rows.size())
        return move;
    const AnimationListRow &moving = rows.at(movingRow);
    if (moving.header || !moving.hasRecord)
        return move;
    const int step = up ? -1 : 1;
    int neighbourRow = movingRow + step;
    if (neighbourRow < 0 || neighbourRow >= rows.size())
        return move;
    bool crossing = false;
    bool toSlide = false;
    if (rows.at(neighbourRow).header) {
        crossing = true;
        neighbourRow += step;
        if (neighbourRow >= rows.size())
            return move;
        // Only a move up past a header in row 0 gets here; there is no neighbour then, and the
        // target is fixed.
        toSlide = neighbourRow < 0;
    }
    const AnimationListRow *neighbour = toSlide ? nullptr : &rows.at(neighbourRow);
    if (neighbour && (neighbour->header || !neighbour->hasRecord))
        return move;

    move.possible = true;
    // Rows 2 and 3 moving down are taken as 3, 2; moving up within their group they stay 2, 3.
    move.backwards = !up || crossing;
    for (const int index : move.backwards ? reversed(selected) : selected) {
        // An index out of range gives a default row, which has no record and is skipped below.
        const AnimationListRow &row = rows.value(index);
        if (row.header || !row.hasRecord)
            continue;
        move.changes << QVariantMap{{row.actionIndex, place(row.trigger, toSlide ? 0 : row.childNumber)}};
    }
    // The first of a group moving up goes behind the last of the group above.
    const int behind = up && moving.childNumber == 0 ? 2 : 1;
    // Moving up past a neighbour at place 2 gives 3; going up from place 0 behind a last record at
    // place 4 gives 6.
    move.target = toSlide ? place(kSlide, 1) : place(neighbour->trigger, neighbour->childNumber + behind);
    return move;
}

QStringList inMoveOrder(const QStringList &ids, const Move &move)
{
    return move.backwards ? reversed(ids) : ids;
}

int firstNumber(const QString &trigger, const QString &mode)
{
    return trigger == kSlide && mode != kClick ? 0 : 1;
}

QVector<Number> numberGroup(const QString &trigger, const QVector<AnimationListRow> &rows)
{
    QVector<Number> numbers;
    numbers.reserve(rows.size());
    // Place of the first valid row; -1 means none yet, which works because places start at 0. The
    // rows must have been read with their positions.
    int anchor = -1;
    for (const AnimationListRow &row : rows) {
        Number number{row.playNumber, false};
        if (anchor < 0 && row.valid) {
            number.number = firstNumber(trigger, row.mode);
            anchor = row.childNumber;
        }
        // In the "slide" group, an invalid "from_previous" row, a valid one and a "click" row come
        // out as hidden, shown with 0, and shown with its stored number.
        number.shown = row.childNumber <= anchor || row.mode == kClick;
        numbers << number;
    }
    return numbers;
}

int clickCount(const QVector<AnimationListRow> &rows, const QString &trigger)
{
    return int(std::count_if(rows.begin(), rows.end(), [&](const AnimationListRow &row) {
        return !row.header && row.hasRecord && row.trigger == trigger && row.mode == kClick;
    }));
}

bool isTriggerMode(const QString &actionId)
{
    return actionId.contains(kModePrefix);
}

QString triggerModeOf(const QString &actionId)
{
    // The copy is needed because remove works in place. "ID_OBJANIMATION_ACTIVEMODE_CLICK" becomes
    // "click".
    return QString(actionId).remove(kModePrefix).toLower();
}

}
