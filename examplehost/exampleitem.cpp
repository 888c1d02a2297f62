// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleitem.h"

// Answers parameters from a map kept since construction; an absent key gives an invalid QVariant,
// and no level has editable properties.
ExampleItem::ExampleItem(const QVariantMap &parameters)
    : m_params(parameters)
{
}

QVariant ExampleItem::getParameters(QString key)
{
    return m_params.value(key);
}

QVector<ZBEditProperty> ExampleItem::getEditProperties(int level)
{
    Q_UNUSED(level)
    return {};
}
