// SPDX-License-Identifier: LGPL-2.1-or-later
#include "examplesubjecttools.h"

#include "recordingmodulemanager.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace {

// A tool as literals in the source: the id reaches the host unchanged, while the label is looked
// up in the translations first.
struct Tool
{
    const char *id;
    const char *label;
};

// The pop-up shows headings and labels as the host gives them: the host
// gives them in its language.
QString text(const char *source)
{
    // The lookup happens at the moment of the call and returns the source text when no installed
    // translator knows it. A new heading or label therefore needs its translation under this
    // context name.
    return QCoreApplication::translate("ExampleSubjectTools", source);
}

// Builds one group in the order of `tools`. With no translator installed, group("Functions",
// {{"ID_MATH_PLOTTER", "Plotter"}}) gives "type" = "Functions" and "data" = one map with "id" =
// "ID_MATH_PLOTTER" and "label" = "Plotter".
QVariant group(const char *type, std::initializer_list<Tool> tools)
{
    QVariantList data;
    for (const Tool &tool : tools)
        data << QVariantMap{{QStringLiteral("id"), QLatin1String(tool.id)}, {QStringLiteral("label"), text(tool.label)}};
    return QVariantMap{{QStringLiteral("type"), text(type)}, {QStringLiteral("data"), data}};
}

} // namespace

namespace ExampleSubjectTools {

// install() walks this list, so a name added here needs its own branch in actions(); without one
// an empty list is registered for it.
QStringList subjects()
{
    return {QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"), QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR"),
            QStringLiteral("IDR_SUBJECT_CHINESE_TOOLBAR")};
}

// The name must match exactly, including case; any other subject gets an empty list. The groups
// are built anew on each call, so a list fetched earlier keeps its old language.
QList<QVariant> actions(const QString &subject)
{
    if (subject == QLatin1String("IDR_SUBJECT_PHYS_TOOLBAR")) {
        return {group("Mechanics", {{"ID_PHYS_SPRING", "Spring"},
                                    {"ID_PHYS_PULLEY", "Pulley"},
                                    {"ID_PHYS_INCLINE", "Incline"},
                                    {"ID_PHYS_STOPWATCH", "Timer"}}),
                group("Electricity", {{"ID_PHYS_BATTERY", "Battery"},
                                      {"ID_PHYS_BULB", "Bulb"},
                                      {"ID_PHYS_SWITCH", "Switch"},
                                      {"ID_PHYS_RESISTOR", "Resistor"},
                                      {"ID_PHYS_AMMETER", "Ammeter"},
                                      {"ID_PHYS_VOLTMETER", "Voltmeter"},
                                      {"ID_PHYS_RHEOSTAT", "Rheostat"}}),
                group("Optics", {{"ID_PHYS_LENS", "Lens"}, {"ID_PHYS_PRISM", "Prism"}})};
    }
    if (subject == QLatin1String("IDR_SUBJECT_MATH_TOOLBAR")) {
        return {group("Geometry", {{"ID_MATH_COMPASS", "Compass"},
                                   {"ID_MATH_PROTRACTOR", "Protractor"},
                                   {"ID_MATH_AXES", "Axes"}}),
                group("Functions", {{"ID_MATH_PLOTTER", "Plotter"}})};
    }
    if (subject == QLatin1String("IDR_SUBJECT_CHINESE_TOOLBAR")) {
        return {group("Characters", {{"ID_LETTER_SHI_ZI", "Glossary"},
                                     {"ID_LETTER_PIN_YIN", "Pinyin"},
                                     {"ID_LETTER_BI_HUA", "Strokes"},
                                     {"ID_LETTER_YIN_BIAO", "Phonetics"}}),
                group("Writing", {{"ID_CHINESE_GRID", "Grid"}})};
    }
    return {};
}

// Covers only some of the tools in actions(): ID_PHYS_STOPWATCH, for one, has a label but no box,
// so install() registers no item for it. Ids must be spelled as in actions(), since they are the
// item types that createItem looks up. Each box starts at 0,0 and so gives just a size.
QList<QPair<QString, QRectF>> itemTools()
{
    return {{QStringLiteral("ID_PHYS_SPRING"), QRectF(0, 0, 60, 160)},  {QStringLiteral("ID_PHYS_PULLEY"), QRectF(0, 0, 120, 120)},
            {QStringLiteral("ID_PHYS_INCLINE"), QRectF(0, 0, 240, 120)}, {QStringLiteral("ID_PHYS_BATTERY"), QRectF(0, 0, 120, 60)},
            {QStringLiteral("ID_PHYS_BULB"), QRectF(0, 0, 80, 100)},     {QStringLiteral("ID_PHYS_LENS"), QRectF(0, 0, 60, 180)},
            {QStringLiteral("ID_MATH_COMPASS"), QRectF(0, 0, 120, 160)}, {QStringLiteral("ID_MATH_PROTRACTOR"), QRectF(0, 0, 200, 100)},
            {QStringLiteral("ID_MATH_AXES"), QRectF(0, 0, 240, 240)},    {QStringLiteral("ID_CHINESE_GRID"), QRectF(0, 0, 200, 200)}};
}

// `modules` must not be null. Both tables are keyed by name, so a second call after a language
// change replaces the old groups instead of adding to them.
void install(RecordingModuleManager *modules)
{
    for (const QString &subject : subjects())
        modules->setSubjectActions(subject, actions(subject));
    for (const auto &tool : itemTools())
        modules->answerItemType(tool.first, tool.second);
}

}
