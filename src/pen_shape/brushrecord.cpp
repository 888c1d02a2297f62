// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/brushrecord.h"

#include <QHash>
#include <QtGlobal>

namespace {

// Converts pen settings between JSON, a value map and the texts or positions that controls show.
// One table lists each pen's members, and a member's type follows from its name alone, whichever
// pen it belongs to. settingsFrom walks a pen's list and passes each value through writeMember,
// which like readMember asks memberType for the type and leaves the conversion to one shared
// template. The functions for line style, opacity and combo boxes work on single values without
// the table.
const QString kSolidLine = QStringLiteral("line_5px");
const QString kBlinkTime = QStringLiteral("BlinkTime");

// The combo boxes that show seconds with an "s".
bool isTime(const QString &member)
{
    return member == kBlinkTime || member == QLatin1String("HWTime");
}

const QHash<QString, QStringList> &memberTable()
{
    // Built on the first call and only read afterwards, so returning a reference is enough.
    static const QHash<QString, QStringList> table{
        {QStringLiteral("ID_ITEM_STROKE_SMOOTH"), {QStringLiteral("Color"), QStringLiteral("Width"), QStringLiteral("DashStyle")}},
        {QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND"),
         {QStringLiteral("Color"), QStringLiteral("Width"), QStringLiteral("RecognitionTime")}},
        {QStringLiteral("ID_ITEM_STROKE_FLUORESCENT"), {QStringLiteral("Color"), QStringLiteral("Width"), QStringLiteral("Opacity")}},
        {QStringLiteral("ID_ITEM_STROKE_LASER"), {QStringLiteral("Color"), QStringLiteral("Width"), QStringLiteral("BlinkTime")}},
        {QStringLiteral("ID_ITEM_STROKE_BRUSH"), {QStringLiteral("Color"), QStringLiteral("Width")}},
        {QStringLiteral("ID_ITEM_STROKE_GESTURE"), {}},
        {QStringLiteral("ID_TOOL_HANDWRITINGRECO"),
         {QStringLiteral("Color"), QStringLiteral("bBold"), QStringLiteral("bUnderLine"), QStringLiteral("bItalic"),
          QStringLiteral("Align"), QStringLiteral("HWPixelSize"), QStringLiteral("HWTime"), QStringLiteral("Font"),
          QStringLiteral("Lang")}},
        {QStringLiteral("ID_ITEM_STROKE_TEXTURE"), {QStringLiteral("DrawTexture"), QStringLiteral("Width")}},
        {QStringLiteral("ID_ITEM_STROKE_PAI"), {QStringLiteral("Color"), QStringLiteral("Width"), QStringLiteral("Cap")}},
        {QStringLiteral("ID_ITEM_STROKE_STAMP"), {QStringLiteral("Stamp"), QStringLiteral("Color"), QStringLiteral("Width")}},
    };
    return table;
}

// A JSON value or a variant in the type of its member; both convert a
// value of another type to "", 0, 0.0 or false.
template<typename Result, typename Value>
Result converted(BrushRecord::MemberType type, const Value &value)
{
    // The source matters: the JSON text "12" gives 0 here, while a variant holding "12" gives 12.
    // There is no default branch, so a new member type needs its own case or it is converted as
    // text.
    switch (type) {
    case BrushRecord::MemberType::WholeNumber:
        return Result(value.toInt());
    case BrushRecord::MemberType::Opacity:
        return Result(value.toDouble());
    case BrushRecord::MemberType::Flag:
        return Result(value.toBool());
    case BrushRecord::MemberType::Text:
        break;
    }
    return Result(value.toString());
}

} // namespace

namespace BrushRecord {

QStringList penIds()
{
    // Written out because a QHash has no dependable order. A new pen id belongs both here and in
    // memberTable, which isPenId and members consult.
    return {QStringLiteral("ID_ITEM_STROKE_SMOOTH"),      QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND"),
            QStringLiteral("ID_ITEM_STROKE_FLUORESCENT"), QStringLiteral("ID_ITEM_STROKE_LASER"),
            QStringLiteral("ID_ITEM_STROKE_BRUSH"),       QStringLiteral("ID_ITEM_STROKE_GESTURE"),
            QStringLiteral("ID_TOOL_HANDWRITINGRECO"),    QStringLiteral("ID_ITEM_STROKE_TEXTURE"),
            QStringLiteral("ID_ITEM_STROKE_PAI"),         QStringLiteral("ID_ITEM_STROKE_STAMP")};
}

bool isPenId(const QString &id)
{
    // Tests the key, not the list: the gesture pen has no members and is still a pen id.
    return memberTable().contains(id);
}

QStringList members(const QString &penId)
{
    return memberTable().value(penId);
}

MemberType memberType(const QString &member)
{
    static const QStringList wholeNumbers{QStringLiteral("Width"), QStringLiteral("DashStyle"),
                                          QStringLiteral("RecognitionTime"), QStringLiteral("BlinkTime"),
                                          QStringLiteral("HWPixelSize")};
    static const QStringList flags{QStringLiteral("bBold"), QStringLiteral("bUnderLine"), QStringLiteral("bItalic")};
    if (wholeNumbers.contains(member))
        return MemberType::WholeNumber;
    if (flags.contains(member))
        return MemberType::Flag;
    if (member == QLatin1String("Opacity"))
        return MemberType::Opacity;
    // "HWTime" ends here as text although "BlinkTime", also a time, is a whole number. Unknown
    // names become text too.
    return MemberType::Text;
}

QVariant readMember(const QJsonObject &settings, const QString &member)
{
    return converted<QVariant>(memberType(member), settings.value(member));
}

QJsonValue writeMember(const QString &member, const QVariant &value)
{
    return converted<QJsonValue>(memberType(member), value);
}

QJsonObject settingsFrom(const QString &penId, const QVariantMap &values)
{
    QJsonObject settings;
    // The pen's list decides what is written: extra map entries are dropped, and listed members
    // absent from the map still appear with their type's default.
    for (const QString &member : members(penId))
        settings.insert(member, writeMember(member, values.value(member)));
    return settings;
}

int dashStyleOf(const QString &lineStyle)
{
    return lineStyle == kSolidLine ? 1 : 0;
}

QString lineStyleOf(int dashStyle)
{
    // Other numbers do not survive a round trip: 2 shows as dashed, and dashStyleOf turns that
    // into 0.
    return dashStyle == 1 ? kSolidLine : QStringLiteral("imaginary-line_5px");
}

float opacityAt(int position)
{
    // The float divisor prevents integer division, which would give 0 for every position from 1 to
    // 99.
    return position / 100.0f;
}

// Rounding undoes the single-precision error: position 35 is stored slightly below 0.35, and
// truncating would bring it back as 34.
int opacityPosition(double opacity)
{
    // Held to the slider's range first, so that no stored opacity
    // overflows on its way to a position.
    return qRound(qBound(0.0, opacity * 100, 100.0));
}

QString comboText(const QJsonObject &settings, const QString &member)
{
    // The two numeric members need QString::number, since toString on a JSON number gives an empty
    // text. A "BlinkTime" of 3 becomes "3s"; a missing one becomes "0s".
    const QJsonValue value = settings.value(member);
    QString text = member == kBlinkTime || member == QLatin1String("HWPixelSize") ? QString::number(value.toInt())
                                                                                 : value.toString();
    if (isTime(member))
        text += QLatin1Char('s');
    return text;
}

QString comboValue(const QString &member, QString text)
{
    // Limited to times because other texts, such as a font name, may contain the letter. "3s"
    // becomes "3", which writeMember stores as the number 3 for "BlinkTime" and as text for
    // "HWTime".
    if (isTime(member))
        text.remove(QLatin1Char('s'));
    return text;
}

}
