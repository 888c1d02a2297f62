// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/propertybuttons.h"

#include "menuwidgets/pickertables.h"

namespace PropertyButtons {

// Sorts the selection's common properties into colour and line-width buttons and builds the maps
// for the button panel, the two pickers and a record's extra data. A button's id is its property's
// ID, which links the steps: fromProperties collects the ids, writePanelSpec passes such a list
// on, and propertyOf finds the property again for otherData. Ids and texts are appended in pairs,
// so one index means the same button in both lists.
Lists fromProperties(const QVector<ZBEditProperty> &common)
{
    Lists lists;
    for (const ZBEditProperty &record : common) {
        if (record.m_State == kColorKind) {
            lists.colorIds << record.ID;
            lists.colorTexts << record.m_strTextKey;
        } else if (record.m_State == kWidthKind) {
            lists.widthIds << record.ID;
            lists.widthTexts << record.m_strTextKey;
        }
    }
    return lists;
}

void writePanelSpec(QVariantMap &params, const QStringList &ids, const QStringList &texts, int buttonHeight,
                    int pageWidth)
{
    params.insert(QStringLiteral("IDList"), ids);
    params.insert(QStringLiteral("textList"), texts);
    params.insert(QStringLiteral("isOther"), true);
    params.insert(QStringLiteral("Column"), QStringLiteral("3"));
    params.insert(QStringLiteral("btnheight"), buttonHeight);
    // The divisor has to match "Column" above. The division drops the remainder: a page 342 wide
    // gives 302 / 3 = 100.
    params.insert(QStringLiteral("buttonFixedWidth"), (pageWidth - 40) / 3);
    params.insert(QStringLiteral("ToolBtnStyle"), 3);
    params.insert(QStringLiteral("ButtonStyleSheet"),
                  QStringLiteral("QToolButton{border: 0px solid %1 ;}QToolButton:checked{border:3px solid #58b919}")
                      .arg(QStringLiteral("#cfcfcf")));
}

QVariantMap colorPickerSpec(int frameButtonHeight, const QVariant &imageDir)
{
    // The side jumps at the limit: a height of 31 gives 16, one of 32 gives 32.
    const int side = frameButtonHeight < 32 ? 16 : frameButtonHeight;
    QStringList palette;
    for (const char *color : penColorPalette)
        palette << QLatin1String(color);
    return {{QStringLiteral("btnWidth"), side},
            {QStringLiteral("btnheight"), side},
            {QStringLiteral("isOther"), true},
            {QStringLiteral("imageDir"), imageDir},
            {QStringLiteral("Column"), QStringLiteral("4")},
            {QStringLiteral("IDList"), palette}};
}

QVariantMap widthPickerSpec(const QSize &frameButton, const QVariant &imageDir)
{
    QStringList widths;
    // Only the length of the icon table counts here, its names are not read: position 0 gives "2",
    // position 5 gives "7".
    for (int i = 0; i < int(lineWidthIconNames.size()); ++i)
        widths << QString::number(i + 2);
    return {{QStringLiteral("IDList"), widths},
            {QStringLiteral("Column"), QStringLiteral("1")},
            {QStringLiteral("imageDir"), imageDir},
            {QStringLiteral("btnheight"), frameButton.height() - 8},
            {QStringLiteral("btnWidth"), frameButton.width()}};
}

ZBEditProperty propertyOf(const QVector<ZBEditProperty> &common, const QString &id)
{
    // The first match wins when two properties carry the same ID.
    for (const ZBEditProperty &record : common) {
        if (record.ID == id)
            return record;
    }
    return {};
}

QVariantMap otherData(const QString &id, const ZBEditProperty &property)
{
    // "ID" comes from the argument, so it is kept even for the empty property propertyOf may
    // return. The animation row reads "State" to choose its option grid and "text" as the effect's
    // name.
    return {{QStringLiteral("ID"), id},
            {QStringLiteral("State"), property.m_State},
            {QStringLiteral("PropertyName"), property.PropertyName},
            {QStringLiteral("PropertyType"), property.PropertyType},
            {QStringLiteral("text"), property.m_strTextKey}};
}

}
