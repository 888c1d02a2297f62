// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleprimitiveitem.h"

// Holds one object as a map of keyed parameters and a list of editable properties per level. The
// constructor stores the type under two keys, and getParameters answers an unknown key with an
// invalid QVariant.
ExamplePrimitiveItem::ExamplePrimitiveItem(const QString &id, const QString &type, const QRectF &bounds)
    : m_params{{QStringLiteral("ID"), id},
               {QStringLiteral("Type"), type},
               {QStringLiteral("IdType"), type},
               {QStringLiteral("Visible"), true},
               {QStringLiteral("BoundingBox"), bounds}}
{
}

QVariant ExamplePrimitiveItem::getParameters(QString key)
{
    return m_params.value(key);
}

QVector<ZBEditProperty> ExamplePrimitiveItem::getEditProperties(int level)
{
    return m_properties.value(level);
}

void ExamplePrimitiveItem::addEditProperty(int level, const ZBEditProperty &property, const QVariant &value)
{
    m_properties[level].append(property);
    // Values are kept by name alone, so a property offered at two levels has one value, the one
    // added last.
    m_params.insert(property.PropertyName, value);
}
