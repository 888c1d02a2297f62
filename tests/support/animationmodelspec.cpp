// SPDX-License-Identifier: LGPL-2.1-or-later
#include "animationmodelspec.h"

#include "platform/treeitem.h"
#include "platform/treemodel.h"

// Turns short texts into record maps, feeds them to the model in list order and reads the
// resulting groups back as one line. Writer and reader meet only in the model: a record gets
// "activeItem" from its fourth word, and the reader compares that key with the group's.
QVariantMap animationRecordSpec(const QString &spec)
{
    // Words need single spaces: split() keeps empty parts, so a doubled space shifts every later
    // word. A missing word becomes an empty string.
    const QStringList f = spec.split(QLatin1Char(' '));
    QVariantMap map{{QStringLiteral("actionIndex"), f.value(0)},
                    {QStringLiteral("targetID"), f.value(1)},
                    {QStringLiteral("activeMode"), f.value(2)},
                    {QStringLiteral("interactiveType"), QStringLiteral("ID_OBJANIMATION_ENTER_FADE")},
                    {QStringLiteral("valid"), !f.contains(QStringLiteral("invalid"))}};
    // "a t m invalid" sets no "activeItem", while "a t m o1 invalid" sets it to o1; both are
    // stored as not valid.
    if (f.size() > 3 && f.at(3) != QLatin1String("invalid"))
        map.insert(QStringLiteral("activeItem"), f.at(3));
    return map;
}

void fillAnimationModel(TreeModel &model, const QStringList &specs)
{
    for (const QString &spec : specs)
        model.insertOneObjAnimation(animationRecordSpec(spec));
}

QString describeAnimationModel(TreeModel &model)
{
    QStringList groups;
    // The groups are the children of the first top-level row, so that row has to exist.
    TreeItem *container = model.getItem(model.index(0, 0));
    for (int g = 0; g < container->childCount(); ++g) {
        TreeItem *group = container->child(g);
        QString text = group->data(QStringLiteral("activeItem")).toString() + QLatin1Char(':');
        for (int r = 0; r < group->childCount(); ++r) {
            TreeItem *item = group->child(r);
            if (item->data(QStringLiteral("activeItem")) != group->data(QStringLiteral("activeItem")))
                text += QStringLiteral(" (wrong group)");
            text += QStringLiteral(" %1=%2").arg(item->data(QStringLiteral("actionIndex")).toString(),
                                                 item->data(QStringLiteral("playnumber")).toString());
        }
        groups << text;
    }
    return groups.join(QStringLiteral(" | "));
}
