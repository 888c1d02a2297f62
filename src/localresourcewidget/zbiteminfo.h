// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBITEMINFO_H
#define ZBITEMINFO_H

#include <QIcon>
#include <QMetaType>
#include <QString>

// One cell of the resource grids: its caption, its picture and the file it
// stands for. Registered as "ZBItemInfo" so that it travels in a QVariant
// and through queued signals.
struct ZBItemInfo
{
    QString name;
    QIcon icon;
    QString path;
};

Q_DECLARE_METATYPE(ZBItemInfo)

#endif
