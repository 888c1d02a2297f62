#ifndef IZBPRIMITIVEITEM_H
#define IZBPRIMITIVEITEM_H

#include <PanelForge/host/zbeditproperty.h>

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

// One object on a slide.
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
