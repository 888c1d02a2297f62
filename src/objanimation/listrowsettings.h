// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LISTROWSETTINGS_H
#define LISTROWSETTINGS_H

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class TreeItem;
class ZBListItemWidget;

// The settings maps the animation list builds its rows from, and the ones
// a row hands back for its replacement.
namespace ListRowSettings {

// The keys every animation row reads besides its record: "m_setIconSize",
// "m_setPlusSize", "m_strPixmapPath" and "m_setFontSize".
QVariantMap display(const QSize &iconSize, const QSize &plusSize, const QString &imageDir, int fontHeight);
// The record's data (none without a record) with `display` over it.
QVariantMap withDisplay(const TreeItem *record, const QVariantMap &display);
// An animation row's: withDisplay, and the effect's options as
// "m_effectOptionList".
QVariantMap forRecord(const TreeItem *record, const QVariantMap &display, const QStringList &options);
// A trigger header's: {"activeItem": trigger, "m_setFontSize"}.
QVariantMap forHeader(const QString &trigger, int fontHeight);
// A replacement for `row`: the data it hands over and the options its
// menu offers.
QVariantMap replacement(const ZBListItemWidget *row);

}

#endif
