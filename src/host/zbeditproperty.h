// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBEDITPROPERTY_H
#define ZBEDITPROPERTY_H

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

// One value offered for an editable property.
struct ZBPropertyRange
{
    QString m_strText;
    QVariant m_varValue;
    QString m_strRangeID;
};

// One editable property of a canvas object.
struct ZBEditProperty
{
    QString PropertyName;
    QString PropertyType;
    QString m_strTextKey;
    QString m_strDisplayText;
    QString ID;
    qint32 m_State = 0;
    bool bHideMenu = false;
    QVector<ZBPropertyRange> m_vecRanges;
};

Q_DECLARE_METATYPE(ZBPropertyRange)
Q_DECLARE_METATYPE(ZBEditProperty)

#endif
