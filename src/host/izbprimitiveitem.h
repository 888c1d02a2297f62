// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBPRIMITIVEITEM_H
#define IZBPRIMITIVEITEM_H

#include <PanelForge/host/zbeditproperty.h>

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

// One object on a slide. The host may free an object at any time; the
// library reads objects only while the call that handed them over runs
// (the active slide's getItems, the context menu's setObjItems). The
// context menu hands its selection back under "items" with its commands,
// unread: a host that frees a selected object while the menu is open skips
// an item there that it no longer holds.
class IZBPrimitiveItem
{
public:
    virtual ~IZBPrimitiveItem() = default;
    // "ID", "Type", "IdType", "BoundingBox", ...; invalid for none.
    virtual QVariant getParameters(QString key) = 0;
    // The editable properties of menu level 0 or 1.
    virtual QVector<ZBEditProperty> getEditProperties(int level) = 0;
};

Q_DECLARE_METATYPE(IZBPrimitiveItem *)

#endif
