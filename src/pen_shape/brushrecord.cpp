#include "pen_shape/brushrecord.h"

#include <QHash>

namespace {

const QHash<QString, QStringList> &memberTable()
{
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
    return {QStringLiteral("ID_ITEM_STROKE_SMOOTH"),      QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND"),
            QStringLiteral("ID_ITEM_STROKE_FLUORESCENT"), QStringLiteral("ID_ITEM_STROKE_LASER"),
            QStringLiteral("ID_ITEM_STROKE_BRUSH"),       QStringLiteral("ID_ITEM_STROKE_GESTURE"),
            QStringLiteral("ID_TOOL_HANDWRITINGRECO"),    QStringLiteral("ID_ITEM_STROKE_TEXTURE"),
            QStringLiteral("ID_ITEM_STROKE_PAI"),         QStringLiteral("ID_ITEM_STROKE_STAMP")};
}

bool isPenId(const QString &id)
{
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
    for (const QString &member : members(penId))
        settings.insert(member, writeMember(member, values.value(member)));
    return settings;
}

}
