// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEITEM_H
#define EXAMPLEITEM_H

#include "host/izbprimitiveitem.h"

#include <QVariantMap>

// An object of the host's slide: it answers the parameters it was made with.
class ExampleItem : public IZBPrimitiveItem
{
public:
    explicit ExampleItem(const QVariantMap &parameters);

    QVariant getParameters(QString key) override;
    QVector<ZBEditProperty> getEditProperties(int level) override;

    void setParameter(const QString &key, const QVariant &value) { m_params.insert(key, value); }

private:
    QVariantMap m_params;
};

#endif
