// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/animationrecord.h"

#include "common/propertycommand.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "platform/uniqueid.h"

namespace {

// Builds the keyed maps that describe object animations, inserts them into the model, and shapes
// the commands and parameters that report a change. New records start as a map, become tree items
// on insertion, and are then referred to by their "actionIndex". The helpers keep no state between
// calls; what carries over from one insertion to the next lies in the caller's map.
const QString kAddItem = QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM");
const QString kPlayNumber = QStringLiteral("playnumber");
const QString kActionIndex = QStringLiteral("actionIndex");
const QString kEffectOption = QStringLiteral("effectoption");

}

namespace AnimationRecord {

QVariantMap forEffect(const QString &effectId, const QString &duration)
{
    return {
        {QStringLiteral("activeItem"), QStringLiteral("slide")},
        {QStringLiteral("valid"), effectId != QLatin1String("ID_OBJANIMATION_NONE")},
        {QStringLiteral("loopState"), QStringLiteral("0")},
        {QStringLiteral("run"), 0},
        {QStringLiteral("scale"), QStringLiteral("1.0")},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("delay"), QStringLiteral("0")},
        {QStringLiteral("interactiveType"), effectId},
        {QStringLiteral("activeMode"), QStringLiteral("click")},
    };
}

QString durationText(int sliderValue)
{
    // Dividing by 10.0 keeps the tenths, which integer division would drop, and the 'g' format
    // leaves out trailing zeros.
    return QString::number(sliderValue / 10.0, 'g', 6);
}

QString defaultEffectOption(TreeModel *model, const QString &effectId)
{
    // value(0) turns an empty option list into an empty string, where at(0) would be out of range.
    return model ? model->getValidEffectOptions(effectId).value(0) : QString();
}

QList<TreeItem *> insertForObjects(TreeModel *model, QVariantMap &record, const QStringList &objIds)
{
    QList<TreeItem *> added;
    if (!model)
        return added;
    int playNumber = 0;
    for (const QString &id : objIds) {
        record.insert(QStringLiteral("targetID"), id);
        // Each object needs an index of its own, since the map is reused and would otherwise
        // repeat the previous one.
        record.insert(kActionIndex, makeUniqueId());
        if (!added.isEmpty()) {
            record.insert(kPlayNumber, playNumber);
            record.insert(QStringLiteral("activeMode"), QStringLiteral("from_previous"));
        }
        TreeItem *item = model->insertOneObjAnimation(record);
        // The number is known only once the model has inserted the first item. If that item reads
        // back 4, the second and third are inserted with 4 as well.
        if (added.isEmpty())
            playNumber = item->data(kPlayNumber).toInt();
        item->setData(kEffectOption, defaultEffectOption(model, record.value(QStringLiteral("interactiveType")).toString()));
        added << item;
    }
    // A number left in the map would be handed to the first object of the next call.
    record.remove(kPlayNumber);
    return added;
}

QStringList actionIndexes(const QList<TreeItem *> &items)
{
    QStringList ids;
    for (const TreeItem *item : items)
        ids << item->data(kActionIndex).toString();
    return ids;
}

QVariantMap firstValid(const QVariantMap &records)
{
    // QVariantMap iterates in ascending key order, so "first" depends on the keys and not on the
    // order of insertion.
    for (const QVariant &record : records) {
        const QVariantMap map = record.toMap();
        if (map.value(QStringLiteral("valid")).toBool())
            return map;
    }
    return {};
}

QStringList validActionIndexes(const QVariantMap &records)
{
    QStringList ids;
    for (const QVariant &record : records) {
        const QVariantMap map = record.toMap();
        if (map.value(QStringLiteral("valid")).toBool())
            ids << map.value(kActionIndex).toString();
    }
    return ids;
}

TreeItem *heldRecord(TreeModel *model, TreeItem *item)
{
    // The lookup goes by index but the result is compared by pointer, so another item that carries
    // the same index does not count as this one.
    if (!item || !model || model->getOneTreeItem_ObjAnimation(item->data(kActionIndex).toString(), true) != item)
        return nullptr;
    return item;
}

QVariantMap changeKeys(TreeItem *item, const QVariantMap &values)
{
    QVariantMap previous;
    if (!item)
        return previous;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // The old value has to be read before the write replaces it. It is reported only if
        // setData returns true, so a key for which it returns false is missing from the result.
        const QVariant before = item->data(it.key());
        if (item->setData(it.key(), it.value()))
            previous.insert(it.key(), before);
    }
    return previous;
}

QString addItemCommand()
{
    return PanelForge::emptyFieldPropertyCommand(kAddItem);
}

QString changedCommand()
{
    return PanelForge::emptyFieldPropertyCommand(QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED"));
}

QVariantMap addItemParameters(const QStringList &added)
{
    return {{kAddItem, added}};
}

QVariantMap changeCommonParameters(const QVariantMap &previousByIndex)
{
    return {{QStringLiteral("change_common"), previousByIndex}};
}

QVariantMap changeMoreParameters(const QStringList &added, const QStringList &replaced)
{
    return {{QStringLiteral("change_more"),
             QVariantMap{{QStringLiteral("add"), added}, {QStringLiteral("delete"), replaced}}}};
}

}
