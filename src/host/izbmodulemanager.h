// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBMODULEMANAGER_H
#define IZBMODULEMANAGER_H

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class IZBPrimitiveItem;

class IZBModuleManager
{
public:
    virtual ~IZBModuleManager() = default;
    // Creates the item on the current slide; *item stays null when the type
    // names no creatable item.
    virtual void createItem(QString itemType, QJsonObject request, IZBPrimitiveItem **item) = 0;
    // The module that draws the item; empty when none.
    virtual QString getModuleID(QString itemId) = 0;
    virtual QVariant executeAction(QString action, QVariantMap parameters) = 0;
    // The tool groups of a subject.
    virtual QList<QVariant> getSubjectActions(QString subject) = 0;
};

#endif
