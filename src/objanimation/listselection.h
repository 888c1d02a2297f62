// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LISTSELECTION_H
#define LISTSELECTION_H

#include "objanimation/animationlistrow.h"

#include <QStringList>
#include <QVariantMap>
#include <QVector>

// The selection rules of the animation list, kept in step with the canvas
// both ways: what a selection in the list stands for, and which rows a
// selection from the host names.
namespace ListSelection {

// The selected animations, in list order, and the objects they animate:
// selected animation rows with a valid record.
struct Selected
{
    QStringList actionIndexes;
    QStringList targets;
};
Selected selectedAnimations(const QVector<AnimationListRow> &rows);

// The positions of the rows a selection request {object id: list of
// "actionIndex"} names, in the order they are selected: by the request's
// keys, then in list order.
QVector<int> requestedRows(const QVector<AnimationListRow> &rows, const QVariantMap &request);

// The positions of the animation rows whose "actionIndex" is among `ids`,
// in list order; a row named twice comes twice.
QVector<int> rowsOfIndexes(const QVector<AnimationListRow> &rows, const QStringList &ids);

}

#endif
