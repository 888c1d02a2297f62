// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PROPERTYBUTTONS_H
#define PROPERTYBUTTONS_H

#include "host/zbeditproperty.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// What the property effect page offers for a selection: one button per
// colour or line-width property the selected objects share, colours
// first, and the settings maps its button panel and pickers are built
// from; and what a button's property writes into an animation record.
namespace PropertyButtons {

// "m_State" of a colour and of a line-width property.
constexpr int kColorKind = 2;
constexpr int kWidthKind = 3;

struct Lists
{
    QStringList colorIds;
    QStringList colorTexts;
    QStringList widthIds;
    QStringList widthTexts;

    int count() const { return int(colorIds.size() + widthIds.size()); }
    // One entry per button: colours, then widths.
    QStringList ids() const { return colorIds + widthIds; }
    QStringList texts() const { return colorTexts + widthTexts; }
};
// The buttons of `common`, the selection's common properties, each kind
// in their order; other properties get none.
Lists fromProperties(const QVector<ZBEditProperty> &common);

// The button panel's keys, written into the page parameters `params`:
// "IDList" `ids`, "textList" `texts`, "isOther", "Column" "3",
// "btnheight", "buttonFixedWidth" (a third of the page less its margins),
// "ToolBtnStyle" 3 and "ButtonStyleSheet".
void writePanelSpec(QVariantMap &params, const QStringList &ids, const QStringList &texts, int buttonHeight,
                    int pageWidth);
// The colour picker's: the palette in 4 columns of square buttons as high
// as a frame button, 16 when that is below 32.
QVariantMap colorPickerSpec(int frameButtonHeight, const QVariant &imageDir);
// The width picker's: the six widths "2" to "7" in one column of buttons
// as wide as a frame button and 8 less high.
QVariantMap widthPickerSpec(const QSize &frameButton, const QVariant &imageDir);

// The common property `id` names; an empty one when none does.
ZBEditProperty propertyOf(const QVector<ZBEditProperty> &common, const QString &id);
// The "other_data" of a record of `property`'s button `id`: "ID",
// "State", "PropertyName", "PropertyType" and "text".
QVariantMap otherData(const QString &id, const ZBEditProperty &property);

}

#endif
