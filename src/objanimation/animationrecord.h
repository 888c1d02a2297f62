// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ANIMATIONRECORD_H
#define ANIMATIONRECORD_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class TreeItem;
class TreeModel;

// An animation record: the keyed data of one object animation, held as a
// TreeItem of the slide's animation model. These helpers write records the
// way every page of the panel does and shape the commands that report them.
namespace AnimationRecord {

// The first keys of a record an effect button creates: "activeItem"
// "slide", "valid" (false only for "ID_OBJANIMATION_NONE"), "loopState",
// "run", "scale", "duration", "delay", "interactiveType" and "activeMode"
// "click".
QVariantMap forEffect(const QString &effectId, const QString &duration);

// A duration slider value in tenths of a second as the record stores it:
// 3 -> "0.3", 15 -> "1.5", 50 -> "5".
QString durationText(int sliderValue);

// The first of the effect's options in `model`, or "".
QString defaultEffectOption(TreeModel *model, const QString &effectId);

// Inserts one record per object of a click, in selection order: the first
// starts on a "click" and takes its play number from the model, the others
// run "from_previous" with that number. Each new item gets its default
// "effectoption". `record` keeps its keys for the next click, without
// "playnumber". Returns the new items.
QList<TreeItem *> insertForObjects(TreeModel *model, QVariantMap &record, const QStringList &objIds);

// The "actionIndex" of each item, in order.
QStringList actionIndexes(const QList<TreeItem *> &items);

// The first record, in key order, whose "valid" is true; empty when none.
QVariantMap firstValid(const QVariantMap &records);
// The "actionIndex" of every record whose "valid" is true, in key order.
QStringList validActionIndexes(const QVariantMap &records);

// `item` while `model` still holds it as a record; null for a record
// deleted since, one of another slide's model, or without a model.
TreeItem *heldRecord(TreeModel *model, TreeItem *item);

// Writes `values` into the record and returns what the changed keys held
// before, the form a "change_common" entry reports.
QVariantMap changeKeys(TreeItem *item, const QVariantMap &values);

// The record commands, each an empty-field property command.
QString addItemCommand();
QString changedCommand();

// {"ID_OBJANIMATION_ITEM_ADDITEM": added}
QVariantMap addItemParameters(const QStringList &added);
// {"change_common": {actionIndex: {key: previous value}}}
QVariantMap changeCommonParameters(const QVariantMap &previousByIndex);
// {"change_more": {"add": added, "delete": replaced}}
QVariantMap changeMoreParameters(const QStringList &added, const QStringList &replaced);

}

#endif
