#include "examplesubjecttools.h"

#include "recordingmodulemanager.h"

#include <QVariantMap>

namespace {

using Tool = QPair<QString, QString>; // id, label

QVariant group(const QString &type, const QList<Tool> &tools)
{
    QVariantList data;
    for (const Tool &tool : tools)
        data << QVariantMap{{QStringLiteral("id"), tool.first}, {QStringLiteral("label"), tool.second}};
    return QVariantMap{{QStringLiteral("type"), type}, {QStringLiteral("data"), data}};
}

} // namespace

namespace ExampleSubjectTools {

QStringList subjects()
{
    return {QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"), QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR"),
            QStringLiteral("IDR_SUBJECT_CHINESE_TOOLBAR")};
}

QList<QVariant> actions(const QString &subject)
{
    if (subject == QLatin1String("IDR_SUBJECT_PHYS_TOOLBAR")) {
        return {group(QStringLiteral("Mechanics"), {{QStringLiteral("ID_PHYS_SPRING"), QStringLiteral("Spring")},
                                                    {QStringLiteral("ID_PHYS_PULLEY"), QStringLiteral("Pulley")},
                                                    {QStringLiteral("ID_PHYS_INCLINE"), QStringLiteral("Inclined plane")},
                                                    {QStringLiteral("ID_PHYS_STOPWATCH"), QStringLiteral("Stopwatch")}}),
                group(QStringLiteral("Electricity"), {{QStringLiteral("ID_PHYS_BATTERY"), QStringLiteral("Battery")},
                                                      {QStringLiteral("ID_PHYS_BULB"), QStringLiteral("Bulb")},
                                                      {QStringLiteral("ID_PHYS_SWITCH"), QStringLiteral("Switch")},
                                                      {QStringLiteral("ID_PHYS_RESISTOR"), QStringLiteral("Resistor")},
                                                      {QStringLiteral("ID_PHYS_AMMETER"), QStringLiteral("Ammeter")},
                                                      {QStringLiteral("ID_PHYS_VOLTMETER"), QStringLiteral("Voltmeter")},
                                                      {QStringLiteral("ID_PHYS_RHEOSTAT"), QStringLiteral("Sliding rheostat")}}),
                group(QStringLiteral("Optics"), {{QStringLiteral("ID_PHYS_LENS"), QStringLiteral("Convex lens")},
                                                 {QStringLiteral("ID_PHYS_PRISM"), QStringLiteral("Prism")}})};
    }
    if (subject == QLatin1String("IDR_SUBJECT_MATH_TOOLBAR")) {
        return {group(QStringLiteral("Geometry"), {{QStringLiteral("ID_MATH_COMPASS"), QStringLiteral("Compasses")},
                                                   {QStringLiteral("ID_MATH_PROTRACTOR"), QStringLiteral("Protractor")},
                                                   {QStringLiteral("ID_MATH_AXES"), QStringLiteral("Coordinate axes")}}),
                group(QStringLiteral("Functions"), {{QStringLiteral("ID_MATH_PLOTTER"), QStringLiteral("Function plotter")}})};
    }
    if (subject == QLatin1String("IDR_SUBJECT_CHINESE_TOOLBAR")) {
        return {group(QStringLiteral("Characters"), {{QStringLiteral("ID_LETTER_SHI_ZI"), QStringLiteral("Dictionary")},
                                                     {QStringLiteral("ID_LETTER_PIN_YIN"), QStringLiteral("Pinyin")},
                                                     {QStringLiteral("ID_LETTER_BI_HUA"), QStringLiteral("Strokes")},
                                                     {QStringLiteral("ID_LETTER_YIN_BIAO"), QStringLiteral("Phonetics")}}),
                group(QStringLiteral("Writing"), {{QStringLiteral("ID_CHINESE_GRID"), QStringLiteral("Writing grid")}})};
    }
    return {};
}

QList<QPair<QString, QRectF>> itemTools()
{
    return {{QStringLiteral("ID_PHYS_SPRING"), QRectF(0, 0, 60, 160)},  {QStringLiteral("ID_PHYS_PULLEY"), QRectF(0, 0, 120, 120)},
            {QStringLiteral("ID_PHYS_INCLINE"), QRectF(0, 0, 240, 120)}, {QStringLiteral("ID_PHYS_BATTERY"), QRectF(0, 0, 120, 60)},
            {QStringLiteral("ID_PHYS_BULB"), QRectF(0, 0, 80, 100)},     {QStringLiteral("ID_PHYS_LENS"), QRectF(0, 0, 60, 180)},
            {QStringLiteral("ID_MATH_COMPASS"), QRectF(0, 0, 120, 160)}, {QStringLiteral("ID_MATH_PROTRACTOR"), QRectF(0, 0, 200, 100)},
            {QStringLiteral("ID_MATH_AXES"), QRectF(0, 0, 240, 240)},    {QStringLiteral("ID_CHINESE_GRID"), QRectF(0, 0, 200, 200)}};
}

void install(RecordingModuleManager *modules)
{
    for (const QString &subject : subjects())
        modules->setSubjectActions(subject, actions(subject));
    for (const auto &tool : itemTools())
        modules->answerItemType(tool.first, tool.second);
}

}
