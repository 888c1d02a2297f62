// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleobjectproperties.h"

#include "exampleprimitiveitem.h"

#include <QCoreApplication>

namespace ExampleObjectProperties {

namespace {

// The host's texts in the language it runs in.
QString shown(const QString &text)
{
    // The source text itself is the lookup key, and translate() returns it unchanged when no
    // translation is found. The result is stored in the record, so a later change of language does
    // not reach records already built.
    return QCoreApplication::translate("ExampleObjectProperties", text.toUtf8().constData());
}

// Pairs a translated label with the value it stands for. The id is the last argument of the braces
// because they follow the field order of ZBPropertyRange, not the order of the parameters here.
ZBPropertyRange range(const QString &id, const QString &text, const QVariant &value)
{
    return ZBPropertyRange{shown(text), value, id};
}

// Both kinds call this in the middle of their own additions, so the shared level 0 records follow
// the kind's own ones, while the shadow comes ahead of the kind's own level 1 record.
void addSharedProperties(ExamplePrimitiveItem *item)
{
    // The first argument is the level and the last is the starting value. Here 0 equals the value
    // of the "Bring to front" range.
    item->addEditProperty(0,
                          record(QStringLiteral("ZOrder"), QStringLiteral("int"), QStringLiteral("ID_ZB_ITEM_EDIT_ZORDER"), 1,
                                 QStringLiteral("Order"),
                                 {range(QStringLiteral("ID_ZB_ITEM_ZORDER_TOP"), QStringLiteral("Bring to front"), 0),
                                  range(QStringLiteral("ID_ZB_ITEM_ZORDER_BOTTOM"), QStringLiteral("Send to back"), 1)}),
                          0);
    // The ranges carry real bool values, the same type typedValue() produces for a "bool" command,
    // so the starting false equals the value of the "off" range.
    item->addEditProperty(0,
                          record(QStringLiteral("DragClone"), QStringLiteral("bool"), QStringLiteral("ID_ZB_ITEM_DRAGCLONE"), 0,
                                 QStringLiteral("Drag clone"),
                                 {range(QStringLiteral("ID_ZB_ITEM_DRAGCLONE_ON"), QStringLiteral("Drag clone on"), true),
                                  range(QStringLiteral("ID_ZB_ITEM_DRAGCLONE_OFF"), QStringLiteral("Drag clone off"), false)}),
                          false);
    // The record is named "Interactive", but the link is stored under "InteractiveType" and
    // "InteractiveValue". applyLink() therefore finds this record by its id, which must stay equal
    // to kLink there.
    item->addEditProperty(0, record(QStringLiteral("Interactive"), QStringLiteral("QString"), QStringLiteral("ID_ZB_ITEM_LINK"), 7,
                                    QStringLiteral("Link")),
                          QString());
    item->addEditProperty(0, record(QStringLiteral("Lock"), QStringLiteral("bool"), QStringLiteral("ID_ZB_ITEM_LOCK"), 5,
                                    QStringLiteral("Lock")),
                          false);
    // Built in a variable first because record() has no parameter for bHideMenu, which must be set
    // before the record is added.
    ZBEditProperty remove = record(QStringLiteral("Delete"), QStringLiteral("int"), QStringLiteral("ID_ZB_ITEM_EDIT_DELETE"), 5,
                                   QStringLiteral("Delete"));
    remove.bHideMenu = true;
    // Deleting has no current value, so an invalid QVariant is passed.
    item->addEditProperty(0, remove, QVariant());
    // The only shared record at level 1; offers() finds it because it searches that level as well.
    item->addEditProperty(1,
                          record(QStringLiteral("Shadow"), QStringLiteral("bool"), QStringLiteral("ID_ZB_ITEM_SHADOW"), 0,
                                 QStringLiteral("Shadow"),
                                 {range(QStringLiteral("ID_ZB_ITEM_SHADOW_ON"), QStringLiteral("Shadow on"), true),
                                  range(QStringLiteral("ID_ZB_ITEM_SHADOW_OFF"), QStringLiteral("Shadow off"), false)}),
                          false);
}

}

// The id serves both as ID and as the text key, and the text is translated here, so callers pass
// the untranslated source text. In the records below and above, state 0 goes with on/off pairs, 1
// with lists of int ranges and 2 with colours. Leaving out the ranges gives an empty list, as for
// the colours and the line width.
ZBEditProperty record(const QString &name, const QString &type, const QString &id, int state, const QString &text,
                      const QVector<ZBPropertyRange> &ranges)
{
    ZBEditProperty property;
    property.PropertyName = name;
    property.PropertyType = type;
    property.m_strTextKey = id;
    property.m_strDisplayText = shown(text);
    property.ID = id;
    property.m_State = state;
    property.m_vecRanges = ranges;
    return property;
}

void addRectangleProperties(ExamplePrimitiveItem *item)
{
    // The starting colour is a "#rrggbb" string although the type says QColor. A command leaves a
    // string here as well, since typedValue() converts only "bool" and "int".
    item->addEditProperty(0, record(QStringLiteral("LineColor"), QStringLiteral("QColor"), QStringLiteral("ID_ZB_ITEM_LINE_COLOR"), 2,
                                    QStringLiteral("Line colour")),
                          QStringLiteral("#213faf"));
    // No ranges are given, so the record itself lists no widths to choose from; the value is a
    // plain int that starts at 3.
    item->addEditProperty(0, record(QStringLiteral("LineWidth"), QStringLiteral("int"), QStringLiteral("ID_ZB_ITEM_LINE_WIDTH"), 3,
                                    QStringLiteral("Line width")),
                          3);
    item->addEditProperty(0, record(QStringLiteral("FillColor"), QStringLiteral("QColor"), QStringLiteral("ID_ZB_ITEM_FILL_COLOR"), 2,
                                    QStringLiteral("Fill colour")),
                          QStringLiteral("#fce51d"));
    // The values count from 1, not 0, so the starting 1 means "Solid" and a stored 2 means
    // "Dashes".
    item->addEditProperty(0,
                          record(QStringLiteral("LineStyle"), QStringLiteral("int"), QStringLiteral("ID_ZB_ITEM_LINE_STYLE"), 1,
                                 QStringLiteral("Line style"),
                                 {range(QStringLiteral("ID_ZB_ITEM_LINE_SOLID"), QStringLiteral("Solid"), 1),
                                  range(QStringLiteral("ID_ZB_ITEM_LINE_DASH"), QStringLiteral("Dashes"), 2),
                                  range(QStringLiteral("ID_ZB_ITEM_LINE_DOT"), QStringLiteral("Dots"), 3)}),
                          1);
    addSharedProperties(item);
    // The ranges hold the angles themselves, 90 and 180. The starting 0 belongs to neither of
    // them.
    item->addEditProperty(1,
                          record(QStringLiteral("Rotation"), QStringLiteral("int"), QStringLiteral("ID_ZB_ITEM_ROTATE"), 1,
                                 QStringLiteral("Rotate"),
                                 {range(QStringLiteral("ID_ZB_ITEM_ROTATE_90"), QStringLiteral("90°"), 90),
                                  range(QStringLiteral("ID_ZB_ITEM_ROTATE_180"), QStringLiteral("180°"), 180)}),
                          0);
}

// Follows the same pattern as the rectangle: own level 0 records, then the shared ones, then one
// more record at level 1.
void addTextProperties(ExamplePrimitiveItem *item)
{
    item->addEditProperty(0, record(QStringLiteral("FontColor"), QStringLiteral("QColor"), QStringLiteral("ID_ZB_ITEM_TEXT_COLOR"), 2,
                                    QStringLiteral("Text colour")),
                          QStringLiteral("#333333"));
    item->addEditProperty(0,
                          record(QStringLiteral("Bold"), QStringLiteral("bool"), QStringLiteral("ID_ZB_ITEM_TEXT_BOLD"), 0,
                                 QStringLiteral("Bold"),
                                 {range(QStringLiteral("ID_ZB_ITEM_TEXT_BOLD_ON"), QStringLiteral("Bold on"), true),
                                  range(QStringLiteral("ID_ZB_ITEM_TEXT_BOLD_OFF"), QStringLiteral("Bold off"), false)}),
                          false);
    // The range values are the sizes themselves, not positions in the list, so the starting 24
    // matches the second entry.
    item->addEditProperty(0,
                          record(QStringLiteral("FontSize"), QStringLiteral("int"), QStringLiteral("ID_ZB_ITEM_TEXT_SIZE"), 1,
                                 QStringLiteral("Font size"),
                                 {range(QStringLiteral("ID_ZB_ITEM_TEXT_SIZE_16"), QStringLiteral("16 px"), 16),
                                  range(QStringLiteral("ID_ZB_ITEM_TEXT_SIZE_24"), QStringLiteral("24 px"), 24),
                                  range(QStringLiteral("ID_ZB_ITEM_TEXT_SIZE_32"), QStringLiteral("32 px"), 32)}),
                          24);
    addSharedProperties(item);
    // The values are not consecutive: left is 1 and centre is 4. Code that reads the property has
    // to compare with these values and not with a list index.
    item->addEditProperty(1,
                          record(QStringLiteral("Alignment"), QStringLiteral("int"), QStringLiteral("ID_ZB_ITEM_TEXT_ALIGN"), 1,
                                 QStringLiteral("Align"),
                                 {range(QStringLiteral("ID_ZB_ITEM_TEXT_ALIGN_LEFT"), QStringLiteral("Left"), 1),
                                  range(QStringLiteral("ID_ZB_ITEM_TEXT_ALIGN_CENTRE"), QStringLiteral("Centre"), 4)}),
                          1);
}

}
