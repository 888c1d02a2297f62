// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/listrowsettings.h"

#include "objanimation/zblistitemwidget.h"
#include "platform/treeitem.h"

namespace {

// Builds the maps that animation rows and headers are set up from. An animation row's map is
// layered: the record's data first, the display keys over it, the effect's options last, so a
// later layer replaces an equal key of an earlier one. The record is only read.
const QString kOptionList = QStringLiteral("m_effectOptionList");

}

namespace ListRowSettings {

QVariantMap display(const QSize &iconSize, const QSize &plusSize, const QString &imageDir, int fontHeight)
{
    return {{QStringLiteral("m_setIconSize"), iconSize},
            {QStringLiteral("m_setPlusSize"), plusSize},
            {QStringLiteral("m_strPixmapPath"), imageDir},
            {QStringLiteral("m_setFontSize"), fontHeight}};
}

QVariantMap withDisplay(const TreeItem *record, const QVariantMap &display)
{
    QVariantMap data = record ? record->getAllData() : QVariantMap();
    for (auto it = display.constBegin(); it != display.constEnd(); ++it)
        data.insert(it.key(), it.value());
    return data;
}

QVariantMap forRecord(const TreeItem *record, const QVariantMap &display, const QStringList &options)
{
    QVariantMap settings = withDisplay(record, display);
    settings.insert(kOptionList, options);
    return settings;
}

QVariantMap forHeader(const QString &trigger, int fontHeight)
{
    return {{QStringLiteral("activeItem"), trigger}, {QStringLiteral("m_setFontSize"), fontHeight}};
}

QVariantMap replacement(const ZBListItemWidget *row)
{
    QVariantMap settings = row->getItemData();
    // getItemData builds its map afresh from the record and the display values, so the options are
    // fetched from the map the row was initialised with.
    settings.insert(kOptionList, row->m_rowMap.value(kOptionList));
    return settings;
}

}
