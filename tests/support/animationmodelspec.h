// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ANIMATIONMODELSPEC_H
#define ANIMATIONMODELSPEC_H

#include <QString>
#include <QStringList>
#include <QVariantMap>

class TreeModel;

// Animation models written and read as short texts.

// One record per entry "actionIndex target mode [trigger] [invalid]".
QVariantMap animationRecordSpec(const QString &spec);
void fillAnimationModel(TreeModel &model, const QStringList &specs);

// "slide: a=1 b=2 | o1: c=1": the groups in order, each record with its
// play number; a record whose "activeItem" is not its group's is marked.
QString describeAnimationModel(TreeModel &model);

#endif
