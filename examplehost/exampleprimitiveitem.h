// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEPRIMITIVEITEM_H
#define EXAMPLEPRIMITIVEITEM_H

#include "host/izbprimitiveitem.h"

#include <QMap>
#include <QRectF>
#include <QVariantMap>

// An object on a slide of the stand-in host: keyed parameters ("ID",
// "Type", "IdType", "Visible", "BoundingBox", ... and the current value of
// each editable property under its name) and editable properties per menu
// level.
class ExamplePrimitiveItem : public IZBPrimitiveItem
{
public:
    ExamplePrimitiveItem(const QString &id, const QString &type, const QRectF &bounds = QRectF(0, 0, 100, 60));

    QVariant getParameters(QString key) override;
    QVector<ZBEditProperty> getEditProperties(int level) override;

    void setParameter(const QString &key, const QVariant &value) { m_params.insert(key, value); }
    // Offers `property` at menu `level`; its current value is `value`.
    void addEditProperty(int level, const ZBEditProperty &property, const QVariant &value);

    QString id() const { return m_params.value(QStringLiteral("ID")).toString(); }
    QRectF bounds() const { return m_params.value(QStringLiteral("BoundingBox")).toRectF(); }

private:
    QVariantMap m_params;
    QMap<int, QVector<ZBEditProperty>> m_properties;
};

#endif
