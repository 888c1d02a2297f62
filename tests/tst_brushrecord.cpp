// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "penboxfixture.h"
#include "pen_shape/brushrecord.h"
#include "pen_shape/paintwidget.h"
#include "pen_shape/zbpenboxpanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Checks how pen settings travel as JSON between a host and the pen box panel. The first tests
// call the BrushRecord functions directly: which members a pen has, how each is typed when read
// and written, and how line styles, opacities and combo box texts convert. The others drive a real
// ZBPenBoxPanel through setPanelJson or its own controls, then count and inspect the records that
// signalSetCurrentBrush sends, as caught in m_spy. init builds a new panel for each test and each
// data row, so every count starts from the same control positions.
const QString kSmooth = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
const QString kFluorescent = QStringLiteral("ID_ITEM_STROKE_FLUORESCENT");
const QString kGesture = QStringLiteral("ID_ITEM_STROKE_GESTURE");
const QString kHandwriting = QStringLiteral("ID_TOOL_HANDWRITINGRECO");
const QString kStamp = QStringLiteral("ID_ITEM_STROKE_STAMP");
// Takes the place of a font name in writtenRecord_data, where no panel exists yet to ask for one.
// writtenRecord swaps it for the result of fontInList.
const QString kFontPlaceholder = QStringLiteral("<a font of the list>");

// Text that does not parse, or whose top level is not an object, gives an empty object without a
// message. A slip in one of the JSON literals therefore shows up as missing members in the test
// that uses it.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// An object without an "ID" property gives an empty string, so searches by id simply pass over it.
QString idOf(const QObject *object)
{
    return object->property("ID").toString();
}

// The JSON type a member must have: "string", "whole", "number" or "bool".
QString jsonKind(const QJsonValue &value)
{
    if (value.isString())
        return QStringLiteral("string");
    if (value.isBool())
        return QStringLiteral("bool");
    // A number counts as "whole" when the cast to qint64 loses nothing: 5 and 1.0 are both
    // "whole", 0.45 is "number". A row that expects "number" must therefore use a fractional
    // value, as the highlighter's opacity does.
    if (value.isDouble())
        return value.toDouble() == qint64(value.toDouble()) ? QStringLiteral("whole") : QStringLiteral("number");
    return QStringLiteral("other");
}

// The spy keeps one argument list per signal, and the record is the first argument. The index must
// lie below spy.size().
QJsonObject recordAt(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<QJsonObject>();
}

// With nothing sent this gives an empty object instead of reading out of range. Tests that only
// check for the absence of a member must first verify that the spy is not empty, or they would
// pass on that empty object.
QJsonObject lastRecord(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QJsonObject() : recordAt(spy, spy.size() - 1);
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills the table whose rows are
// fed to the slot of the same name without the ending, so the two names of a pair have to be
// changed together.
class TestBrushRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void members_data();
    void members();
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void lineStyles_data();
    void lineStyles();
    void opacityPositions_data();
    void opacityPositions();
    void everyOpacityPositionSurvives();
    void comboTexts_data();
    void comboTexts();
    void comboValues_data();
    void comboValues();

    void writtenRecord_data();
    void writtenRecord();
    void framesPerPen_data();
    void framesPerPen();
    void readingSetsControls();

    void smoothRecordSendsThreeCompleteRecords();
    void emptySettingsObject();
    void dashStyleOtherThanOne();
    void opacityRoundTrip();
    void gestureSendsOnce();
    void foreignMembersDisappear();
    void unknownColour();
    void stampWidthInAccentColour();
    void recordWithoutCurrentPen();
    void unknownCurrentPen();

    void oneValueOneRecord_data();
    void oneValueOneRecord();
    void recordsPerPenSwitch_data();
    void recordsPerPenSwitch();
    void opacitySliderAndLabel();
    void colourTintsPreviews();
    void handwritingNeedsDevice();
    void dropButtonOpensList();

private:
    // The pointer helpers return null when the frame or the control is not found. numberLabel and
    // previewColor return plain text and need a frame that exists.
    QToolButton *button(const QString &frameId, const QString &id);
    QSlider *slider(const QString &frameId);
    QComboBox *combo(const QString &frameId, const QString &id);
    QString numberLabel(const QString &frameId);
    QString previewColor(const QString &frameId);
    QString fontInList();

    // The order of declaration matters: members are destroyed in reverse, so the spy goes before
    // the panel it watches, and the pictures go last. cleanup resets them in that same order.
    std::unique_ptr<PenBoxImages> m_images;
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<ZBPenBoxPanel> m_panel;
    std::unique_ptr<QSignalSpy> m_spy;
};

// QtTest calls this before every test and before every data row, but only after the matching _data
// slot has run. Data rows therefore can't use m_images or m_panel and carry placeholders or bare
// picture names instead.
void TestBrushRecord::init()
{
    m_images = std::make_unique<PenBoxImages>();
    QVERIFY(m_images->isValid());
    m_app = std::make_unique<ExampleApplication>(QStringLiteral("Slatewise"));
    m_app->frame()->setDesktopWidth(1920);
    QVariantMap spec = penBoxSpecFromFrame(m_app->getFrame(), m_images->path());
    spec.insert(QStringLiteral("TextureList"), m_images->textures());
    spec.insert(QStringLiteral("StampList"), m_images->stamps());
    // zh_CN stands first and is the language box's starting entry. The rows that choose en_US
    // count on that being a change.
    spec.insert(QStringLiteral("LanguageList"), QStringList{QStringLiteral("zh_CN"), QStringLiteral("en_US")});
    // The panel has no parent widget, so the unique_ptr is its only owner.
    m_panel = std::make_unique<ZBPenBoxPanel>(nullptr);
    m_panel->initSetUpPanel(spec);
    // The device link is switched on here so that the handwriting button can be clicked. With the
    // link off the button is disabled and click() would do nothing.
    m_panel->updatePenboxParams({{QStringLiteral("DeviceLink"), true},
                                 {QStringLiteral("TextureList"), m_images->textures()},
                                 {QStringLiteral("StampList"), m_images->stamps()}});
    // The spy is attached last, so signals sent while the panel is set up are not counted. Moving
    // this line up could shift the exact record counts in the tests below.
    m_spy = std::make_unique<QSignalSpy>(m_panel.get(), &ZBPenBoxPanel::signalSetCurrentBrush);
}

void TestBrushRecord::cleanup()
{
    m_spy.reset();
    m_panel.reset();
    m_app.reset();
    m_images.reset();
}

// Searches all descendants of the frame and returns the first button with this id. Swatches carry
// their colour as id, gallery buttons the path of their picture, and pen buttons the pen id.
QToolButton *TestBrushRecord::button(const QString &frameId, const QString &id)
{
    QFrame *frame = m_panel->findFrameById(frameId);
    if (!frame)
        return nullptr;
    for (QToolButton *candidate : frame->findChildren<QToolButton *>()) {
        // The type is checked first because toString() also converts numbers: a button whose "ID"
        // is the integer 3 would otherwise match the text "3".
        if (candidate->property("ID").userType() == QMetaType::QString && idOf(candidate) == id)
            return candidate;
    }
    return nullptr;
}

// Takes the first slider below the frame, so the result is only clear for frames that hold a
// single one.
QSlider *TestBrushRecord::slider(const QString &frameId)
{
    QFrame *frame = m_panel->findFrameById(frameId);
    return frame ? frame->findChild<QSlider *>() : nullptr;
}

// In the tests the id of a combo box is the name of the record member it edits, such as "HWTime"
// or "BlinkTime".
QComboBox *TestBrushRecord::combo(const QString &frameId, const QString &id)
{
    QFrame *frame = m_panel->findFrameById(frameId);
    if (!frame)
        return nullptr;
    for (QComboBox *candidate : frame->findChildren<QComboBox *>()) {
        if (idOf(candidate) == id)
            return candidate;
    }
    return nullptr;
}

// The frame is used without a null check, so frameId must name an existing frame. A frame without
// such a label gives an empty string.
QString TestBrushRecord::numberLabel(const QString &frameId)
{
    for (QLabel *label : m_panel->findFrameById(frameId)->findChildren<QLabel *>()) {
        // The spelling of this id has to match the one the panel sets on its label, so it can't be
        // changed on this side alone.
        if (idOf(label) == QLatin1String("m_lableNumber"))
            return label->text();
    }
    return QString();
}

// Reads the colour from the parameters of the frame's preview widget, not from pixels. The frame
// must exist and contain a paintWidget.
QString TestBrushRecord::previewColor(const QString &frameId)
{
    const QVariantMap params = m_panel->findFrameById(frameId)->findChild<paintWidget *>()->getParams();
    return params.value(QStringLiteral("m_setColor")).toString();
}

// The installed fonts differ between machines, so no name can be written into the tests. The last
// entry is taken, and an empty string is returned when the list is missing or empty.
QString TestBrushRecord::fontInList()
{
    QComboBox *fonts = combo(QStringLiteral("m_HandFrame_Combox"), QStringLiteral("Font"));
    return fonts && fonts->count() > 0 ? fonts->itemText(fonts->count() - 1) : QString();
}

// The order of the names counts here, because members() compares the lists unsorted. For the
// stamp, "Stamp" has to come before "Color" and "Width".
void TestBrushRecord::members_data()
{
    QTest::addColumn<QString>("penId");
    QTest::addColumn<QStringList>("members");

    QTest::newRow("smooth") << kSmooth << QStringList{"Color", "Width", "DashStyle"};
    QTest::newRow("freehand") << "ID_ITEM_GEOMETRY_FREEHAND" << QStringList{"Color", "Width", "RecognitionTime"};
    QTest::newRow("highlighter") << kFluorescent << QStringList{"Color", "Width", "Opacity"};
    QTest::newRow("laser") << "ID_ITEM_STROKE_LASER" << QStringList{"Color", "Width", "BlinkTime"};
    QTest::newRow("brush") << "ID_ITEM_STROKE_BRUSH" << QStringList{"Color", "Width"};
    // The gesture pen has no members and yet is a pen. The last row also has an empty list but is
    // not a pen, so an empty list alone does not tell the two apart; isPenId does.
    QTest::newRow("gesture") << kGesture << QStringList();
    QTest::newRow("handwriting") << kHandwriting
                                 << QStringList{"Color", "bBold", "bUnderLine", "bItalic", "Align", "HWPixelSize",
                                                "HWTime", "Font", "Lang"};
    QTest::newRow("texture") << "ID_ITEM_STROKE_TEXTURE" << QStringList{"DrawTexture", "Width"};
    QTest::newRow("brush tip") << "ID_ITEM_STROKE_PAI" << QStringList{"Color", "Width", "Cap"};
    QTest::newRow("stamp") << kStamp << QStringList{"Stamp", "Color", "Width"};
    QTest::newRow("no pen id") << "ID_ITEM_STROKE_NONE" << QStringList();
}

void TestBrushRecord::members()
{
    QFETCH(QString, penId);
    QFETCH(QStringList, members);

    QCOMPARE(BrushRecord::members(penId), members);
    QCOMPARE(BrushRecord::isPenId(penId), penId != QLatin1String("ID_ITEM_STROKE_NONE"));
    // This does not depend on the row. It ties the pen list of BrushRecord to the one the picture
    // fixture uses, so a pen added to one side only fails here.
    QCOMPARE(BrushRecord::penIds(), PenBoxImages::penIds());
}

// A value of the wrong JSON type is not converted but replaced by the empty value of the member's
// type: "2" as a blink time reads as 0, and 1 as a flag reads as false.
void TestBrushRecord::reading_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("json");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("text") << "Color" << QJsonValue("#213faf") << QVariant(QStringLiteral("#213faf"));
    QTest::newRow("text from a number") << "Color" << QJsonValue(3) << QVariant(QString());
    QTest::newRow("text missing") << "Lang" << QJsonValue(QJsonValue::Undefined) << QVariant(QString());
    QTest::newRow("whole") << "Width" << QJsonValue(5) << QVariant(5);
    QTest::newRow("whole from text") << "BlinkTime" << QJsonValue("2") << QVariant(0);
    // A fraction is not rounded either. 12.5 is no whole number, so the result is 0 and not 12 or
    // 13.
    QTest::newRow("whole with a fraction") << "HWPixelSize" << QJsonValue(12.5) << QVariant(0);
    QTest::newRow("whole missing") << "RecognitionTime" << QJsonValue(QJsonValue::Undefined) << QVariant(0);
    QTest::newRow("opacity") << "Opacity" << QJsonValue(0.28999999165534973) << QVariant(0.28999999165534973);
    QTest::newRow("opacity from text") << "Opacity" << QJsonValue("0.5") << QVariant(0.0);
    QTest::newRow("flag") << "bBold" << QJsonValue(true) << QVariant(true);
    QTest::newRow("flag from a number") << "bItalic" << QJsonValue(1) << QVariant(false);
}

void TestBrushRecord::reading()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, json);
    QFETCH(QVariant, expected);

    QJsonObject settings;
    // An undefined value in the row means that the settings lack the member, so nothing is
    // inserted and readMember has to supply the default.
    if (!json.isUndefined())
        settings.insert(member, json);
    const QVariant value = BrushRecord::readMember(settings, member);
    // Comparing the variants alone is not enough: QVariant converts between number types, so an
    // int 0 equals a double 0.0. The type check catches an opacity that is returned as an int.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

// Writing is more lenient than reading: the text "2" becomes the number 2 here, while readMember
// turns it into 0. Control values arrive as text, since comboValue makes "2" out of "2s", and the
// record needs a number.
void TestBrushRecord::writing_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QJsonValue>("expected");

    QTest::newRow("text") << "Cap" << QVariant(QStringLiteral("ID_ZB_EDIT_STROKE_PAI02")) << QJsonValue("ID_ZB_EDIT_STROKE_PAI02");
    QTest::newRow("text missing") << "Font" << QVariant() << QJsonValue("");
    QTest::newRow("whole from text") << "BlinkTime" << QVariant(QStringLiteral("2")) << QJsonValue(2);
    QTest::newRow("whole from int") << "Width" << QVariant(7) << QJsonValue(7);
    QTest::newRow("whole from a word") << "HWPixelSize" << QVariant(QStringLiteral("big")) << QJsonValue(0);
    QTest::newRow("whole missing") << "DashStyle" << QVariant() << QJsonValue(0);
    // 30 / 100.0f is a float, and widening it to double gives 0.30000001192092896 instead of 0.3.
    // The record carries this widened value, so computing the opacity in double would fail here.
    QTest::newRow("opacity in single precision") << "Opacity" << QVariant(30 / 100.0f) << QJsonValue(0.30000001192092896);
    QTest::newRow("opacity missing") << "Opacity" << QVariant() << QJsonValue(0.0);
    QTest::newRow("flag") << "bUnderLine" << QVariant(true) << QJsonValue(true);
    QTest::newRow("flag missing") << "bBold" << QVariant() << QJsonValue(false);
}

void TestBrushRecord::writing()
{
    QFETCH(QString, member);
    QFETCH(QVariant, value);
    QFETCH(QJsonValue, expected);

    const QJsonValue written = BrushRecord::writeMember(member, value);
    // The types are compared first, so that a number written as text fails with the two types in
    // the message.
    QCOMPARE(written.type(), expected.type());
    QCOMPARE(written, expected);
}

// The two conversions are not inverses for every number. Only 1 means solid; 2 goes to the dashed
// style and comes back as 0, so such a value is normalised once it has passed through the panel.
void TestBrushRecord::lineStyles_data()
{
    QTest::addColumn<int>("dashStyle");
    QTest::addColumn<QString>("lineStyle");
    QTest::addColumn<int>("written");

    QTest::newRow("solid") << 1 << "line_5px" << 1;
    QTest::newRow("dashed") << 0 << "imaginary-line_5px" << 0;
    QTest::newRow("any other value") << 2 << "imaginary-line_5px" << 0;
    QTest::newRow("negative") << -1 << "imaginary-line_5px" << 0;
}

void TestBrushRecord::lineStyles()
{
    QFETCH(int, dashStyle);
    QFETCH(QString, lineStyle);
    QFETCH(int, written);

    QCOMPARE(BrushRecord::lineStyleOf(dashStyle), lineStyle);
    QCOMPARE(BrushRecord::dashStyleOf(lineStyle), written);
}

// The result is rounded, not cut off: 0.28999999165534973 times 100 is just below 29, and
// truncation would give 28.
void TestBrushRecord::opacityPositions_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("position");

    QTest::newRow("written 30") << 0.30000001192092896 << 30;
    QTest::newRow("written 29") << 0.28999999165534973 << 29;
    QTest::newRow("half way rounds up") << 0.455 << 46;
    QTest::newRow("none") << 0.0 << 0;
    QTest::newRow("above the range") << 1.5 << 100;
    // Times 100 this is 1e14, which does not fit into a 32-bit int. The limit has to be applied
    // before the conversion to int, or the result would not be 100.
    QTest::newRow("far above the range") << 1e12 << 100;
    // The lowest position is 0 here, although the panel's slider ends at 1. opacityRoundTrip shows
    // the difference with a negative opacity.
    QTest::newRow("below the range") << -0.2 << 0;
}

void TestBrushRecord::opacityPositions()
{
    QFETCH(double, opacity);
    QFETCH(int, position);

    QCOMPARE(BrushRecord::opacityPosition(opacity), position);
}

// Takes each position through opacityAt, writeMember and opacityPosition and expects the same
// position back. For 29 that is 29, then 0.28999999165534973, then 29 again. The loop starts at 1,
// the slider's lowest position.
void TestBrushRecord::everyOpacityPositionSurvives()
{
    for (int position = 1; position <= 100; ++position) {
        const float opacity = BrushRecord::opacityAt(position);
        QCOMPARE(opacity, position / 100.0f);
        const QJsonValue written = BrushRecord::writeMember(QStringLiteral("Opacity"), opacity);
        QCOMPARE(BrushRecord::opacityPosition(written.toDouble()), position);
    }
}

// The text is built from the value as readMember sees it, so its rules on types show through. A
// blink time must be a number, and "2" therefore gives "0s", whereas HWTime is kept as text and
// "1.5" gives "1.5s".
void TestBrushRecord::comboTexts_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("json");
    QTest::addColumn<QString>("text");

    QTest::newRow("blink time") << "BlinkTime" << QJsonValue(2) << "2s";
    QTest::newRow("blink time as text") << "BlinkTime" << QJsonValue("2") << "0s";
    QTest::newRow("text size") << "HWPixelSize" << QJsonValue(12) << "12";
    QTest::newRow("text size with a fraction") << "HWPixelSize" << QJsonValue(12.5) << "0";
    QTest::newRow("recognition time") << "HWTime" << QJsonValue("1.5") << "1.5s";
    // The suffix is added even to an empty value, which leaves a lone "s".
    QTest::newRow("recognition time missing") << "HWTime" << QJsonValue(QJsonValue::Undefined) << "s";
    QTest::newRow("font") << "Font" << QJsonValue("DejaVu Sans") << "DejaVu Sans";
    QTest::newRow("language missing") << "Lang" << QJsonValue(QJsonValue::Undefined) << "";
}

void TestBrushRecord::comboTexts()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, json);
    QFETCH(QString, text);

    QJsonObject settings;
    if (!json.isUndefined())
        settings.insert(member, json);
    QCOMPARE(BrushRecord::comboText(settings, member), text);
}

// The reverse of comboTexts: from the text shown in a box back to the value, still as text.
// Turning "2" into the number 2 is left to writeMember.
void TestBrushRecord::comboValues_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");

    QTest::newRow("blink time") << "BlinkTime" << "2s" << "2";
    QTest::newRow("recognition time") << "HWTime" << "1.2s" << "1.2";
    // All letters s are removed, not just the last one: "s1.s5s" loses three and leaves "1.5".
    QTest::newRow("every s goes") << "HWTime" << "s1.s5s" << "1.5";
    // Only the times lose their "s": a font keeps its name.
    QTest::newRow("font") << "Font" << "DejaVu Sans" << "DejaVu Sans";
    QTest::newRow("text size") << "HWPixelSize" << "12" << "12";
}

void TestBrushRecord::comboValues()
{
    QFETCH(QString, member);
    QFETCH(QString, text);
    QFETCH(QString, value);

    QCOMPARE(BrushRecord::comboValue(member, text), value);
}

// Each row gives complete settings with values the controls can show, because writtenRecord
// expects them back unaltered. An off-range width or an unlisted combo box entry would not be a
// fair input here.
void TestBrushRecord::writtenRecord_data()
{
    QTest::addColumn<QString>("penId");
    QTest::addColumn<QJsonObject>("settings");
    // Member name to JSON kind: the type the record must carry.
    QTest::addColumn<QVariantMap>("kinds");

    // %1 is filled in by writtenRecord with the folder of the pictures, which is not known while
    // the rows are being made.
    const QString texture = QStringLiteral("%1qml/ID_ZB_EDIT_STROKE_TEXTURE03.png");
    const QString stamp = QStringLiteral("%1qml/ID_ZB_EDIT_STROKE_STAMP02.png");
    QTest::newRow("smooth") << kSmooth << json(R"({"Color": "#eb4849", "Width": 5, "DashStyle": 1})")
                            << QVariantMap{{"Color", "string"}, {"Width", "whole"}, {"DashStyle", "whole"}};
    QTest::newRow("freehand") << "ID_ITEM_GEOMETRY_FREEHAND"
                              << json(R"({"Color": "#213faf", "Width": 7, "RecognitionTime": 3})")
                              << QVariantMap{{"Color", "string"}, {"Width", "whole"}, {"RecognitionTime", "whole"}};
    QTest::newRow("highlighter") << kFluorescent
                                 << json(R"({"Color": "#fce51d", "Width": 9, "Opacity": 0.44999998807907104})")
                                 << QVariantMap{{"Color", "string"}, {"Width", "whole"}, {"Opacity", "number"}};
    QTest::newRow("laser") << "ID_ITEM_STROKE_LASER" << json(R"({"Color": "#62de62", "Width": 4, "BlinkTime": 3})")
                           << QVariantMap{{"Color", "string"}, {"Width", "whole"}, {"BlinkTime", "whole"}};
    QTest::newRow("brush") << "ID_ITEM_STROKE_BRUSH" << json(R"({"Color": "#7b17b5", "Width": 30})")
                           << QVariantMap{{"Color", "string"}, {"Width", "whole"}};
    QTest::newRow("gesture") << kGesture << QJsonObject() << QVariantMap();
    QTest::newRow("handwriting")
        << kHandwriting
        << json(R"({"Color": "#0186d5", "bBold": true, "bUnderLine": false, "bItalic": true,
                    "Align": "ID_ITEM_TEXT_PARA_CENTER", "HWPixelSize": 12, "HWTime": "1.5", "Font": "<a font of the list>",
                    "Lang": "en_US"})")
        << QVariantMap{{"Color", "string"},  {"bBold", "bool"},        {"bUnderLine", "bool"},
                       {"bItalic", "bool"},  {"Align", "string"},      {"HWPixelSize", "whole"},
                       {"HWTime", "string"}, {"Font", "string"},       {"Lang", "string"}};
    QTest::newRow("texture") << "ID_ITEM_STROKE_TEXTURE"
                             << QJsonObject{{"DrawTexture", texture}, {"Width", 20}}
                             << QVariantMap{{"DrawTexture", "string"}, {"Width", "whole"}};
    QTest::newRow("brush tip") << "ID_ITEM_STROKE_PAI"
                               << json(R"({"Color": "#999999", "Width": 12, "Cap": "ID_ZB_EDIT_STROKE_PAI03"})")
                               << QVariantMap{{"Color", "string"}, {"Width", "whole"}, {"Cap", "string"}};
    QTest::newRow("stamp") << kStamp << QJsonObject{{"Stamp", stamp}, {"Color", "#fa8f27"}, {"Width", 10}}
                           << QVariantMap{{"Stamp", "string"}, {"Color", "string"}, {"Width", "whole"}};
}

// Sends settings in and expects the same settings out. The values must survive the way from JSON
// through the controls and back, with the same members, types and numbers.
void TestBrushRecord::writtenRecord()
{
    QFETCH(QString, penId);
    QFETCH(QJsonObject, settings);
    QFETCH(QVariantMap, kinds);

    // Image paths name the fixture's folder, the font one of the list.
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        // toString() gives an empty string for numbers and flags, so only text members can match
        // one of the two placeholders. Assigning to it.value() changes the settings object in
        // place.
        if (it.value().toString() == kFontPlaceholder)
            it.value() = fontInList();
        else if (it.value().toString().contains(QLatin1String("%1")))
            it.value() = it.value().toString().arg(m_images->path());
    }
    // The object holds things no pen defines, such as the array "Extra", to show that the settings
    // of a pen that is not current are neither filtered nor completed.
    const QJsonObject other = json(R"({"Color": "#ffffff", "Width": 1, "DashStyle": 0, "Extra": [1, 2]})");
    // The second pen must differ from the one under test, or both would use the same key in the
    // object below.
    const QString otherPen = penId == kSmooth ? kFluorescent : kSmooth;
    m_panel->setPanelJson(QJsonObject{{"CurBrush", penId}, {penId, settings}, {otherPen, other}});

    // The records arrive during setPanelJson itself, so the test can look at the spy at once
    // without running an event loop.
    QVERIFY(!m_spy->isEmpty());
    const QJsonObject record = lastRecord(*m_spy);
    QCOMPARE(record.value("CurBrush").toString(), penId);
    const QJsonObject written = record.value(penId).toObject();
    // Both key lists come out sorted, from QJsonObject and from QVariantMap, so they can be
    // compared directly whatever the order in the row.
    QCOMPARE(QStringList(written.keys()), QStringList(kinds.keys()));
    for (auto it = kinds.constBegin(); it != kinds.constEnd(); ++it)
        QVERIFY2(jsonKind(written.value(it.key())) == it.value().toString(), qPrintable(it.key()));
    QCOMPARE(written, settings);
    // The other pens' objects pass through unchanged.
    QCOMPARE(record.value(otherPen).toObject(), other);
    // Not only the last record counts: a host may act on any of them, so each one must already
    // hold the full set of members.
    for (int i = 0; i < m_spy->size(); ++i)
        QCOMPARE(QStringList(recordAt(*m_spy, i).value(penId).toObject().keys()), QStringList(kinds.keys()));
}

// Frames do not follow from the members one to one. The stamp has a "Color" but shows no colour
// frame, the freehand pen has a "RecognitionTime" without a frame of its own, and the texture uses
// its own width frame instead of the shared one.
void TestBrushRecord::framesPerPen_data()
{
    QTest::addColumn<QString>("penId");
    QTest::addColumn<QStringList>("shown");

    const QString color = QStringLiteral("m_ColorFrame");
    const QString width = QStringLiteral("m_PenWidthFrame");
    QTest::newRow("smooth") << kSmooth << QStringList{color, width, "m_SmoothFrame"};
    QTest::newRow("freehand") << "ID_ITEM_GEOMETRY_FREEHAND" << QStringList{color, width};
    QTest::newRow("highlighter") << kFluorescent << QStringList{color, width, "m_FluorescentFrame"};
    QTest::newRow("laser") << "ID_ITEM_STROKE_LASER" << QStringList{color, width, "m_LaserFrame"};
    QTest::newRow("brush") << "ID_ITEM_STROKE_BRUSH" << QStringList{color, width};
    QTest::newRow("gesture") << kGesture << QStringList{"m_GestureFrame"};
    QTest::newRow("handwriting") << kHandwriting << QStringList{color, "m_HandFrame_Button", "m_HandFrame_Combox"};
    QTest::newRow("texture") << "ID_ITEM_STROKE_TEXTURE" << QStringList{"m_TextureFrame", "m_TextureWidthFrame"};
    QTest::newRow("brush tip") << "ID_ITEM_STROKE_PAI" << QStringList{color, width, "m_PalFrame"};
    QTest::newRow("stamp") << kStamp << QStringList{"m_StampFrame", width};
}

void TestBrushRecord::framesPerPen()
{
    QFETCH(QString, penId);
    QFETCH(QStringList, shown);

    const QStringList penFrames{"m_ColorFrame",       "m_SmoothFrame",      "m_FluorescentFrame", "m_LaserFrame",
                                "m_PalFrame",         "m_HandFrame_Button", "m_HandFrame_Combox", "m_GestureFrame",
                                "m_TextureFrame",     "m_TextureWidthFrame", "m_StampFrame",      "m_PenWidthFrame"};
    // Start from another pen, so that every frame has to change.
    m_panel->setPanelJson(QJsonObject{{"CurBrush", kGesture}});
    m_panel->setPanelJson(QJsonObject{{"CurBrush", penId}});
    for (const QString &frame : penFrames)
        QVERIFY2(m_panel->findFrameById(frame)->isHidden() != shown.contains(frame), qPrintable(frame));
    QVERIFY(!m_panel->findFrameById(QStringLiteral("m_BtnFrame"))->isHidden());
    QVERIFY(button(QStringLiteral("m_BtnFrame"), penId)->isChecked());
    QCOMPARE(m_panel->findFrameById(QStringLiteral("m_TitleFrame"))->findChild<QLabel *>()->text(), penId);
}

// Loads four pens one after another into the same panel and checks the controls after each. Later
// steps also show that the choices of an earlier pen are replaced.
void TestBrushRecord::readingSetsControls()
{
    const QString font = fontInList();
    m_panel->setPanelJson(QJsonObject{
        {"CurBrush", kHandwriting},
        {kHandwriting, QJsonObject{{"Color", "#f251d5"}, {"bBold", true}, {"bUnderLine", false}, {"bItalic", true},
                                   {"Align", "ID_ITEM_TEXT_PARA_RIGHT"}, {"HWPixelSize", 14}, {"HWTime", "1.8"},
                                   {"Font", font}, {"Lang", "en_US"}}}});
    QVERIFY(button("m_ColorFrame", "#f251d5")->isChecked());
    QVERIFY(button("m_HandFrame_Button", "ID_ITEM_TEXT_CHAR_BOLD")->isChecked());
    QVERIFY(!button("m_HandFrame_Button", "ID_ITEM_TEXT_CHAR_UNDERLINE")->isChecked());
    QVERIFY(button("m_HandFrame_Button", "ID_ITEM_TEXT_CHAR_ITALIC")->isChecked());
    QVERIFY(!button("m_HandFrame_Button", "ID_ITEM_TEXT_PARA_LEFT")->isChecked());
    QVERIFY(button("m_HandFrame_Button", "ID_ITEM_TEXT_PARA_RIGHT")->isChecked());
    QCOMPARE(combo("m_HandFrame_Combox", "HWPixelSize")->currentText(), QStringLiteral("14"));
    // The record holds "1.8" and the box shows "1.8s"; comboText adds the unit for the time
    // members only.
    QCOMPARE(combo("m_HandFrame_Combox", "HWTime")->currentText(), QStringLiteral("1.8s"));
    QCOMPARE(combo("m_HandFrame_Combox", "Lang")->currentText(), QStringLiteral("en_US"));
    QCOMPARE(combo("m_HandFrame_Combox", "Font")->currentText(), font);

    m_panel->setPanelJson(QJsonObject{{"CurBrush", "ID_ITEM_STROKE_LASER"},
                                      {"ID_ITEM_STROKE_LASER", QJsonObject{{"Color", "#24ccfd"}, {"Width", 22}, {"BlinkTime", 4}}}});
    QCOMPARE(combo("m_LaserFrame", "BlinkTime")->currentText(), QStringLiteral("4s"));
    QCOMPARE(slider("m_PenWidthFrame")->value(), 22);
    QCOMPARE(numberLabel("m_PenWidthFrame"), QStringLiteral("22"));
    // The swatch of the handwriting pen must be released when the laser's colour is chosen, as at
    // most one swatch may be checked.
    QVERIFY(!button("m_ColorFrame", "#f251d5")->isChecked());
    QVERIFY(button("m_ColorFrame", "#24ccfd")->isChecked());

    const QString texture = m_images->file("qml", "ID_ZB_EDIT_STROKE_TEXTURE05");
    m_panel->setPanelJson(QJsonObject{{"CurBrush", "ID_ITEM_STROKE_TEXTURE"},
                                      {"ID_ITEM_STROKE_TEXTURE", QJsonObject{{"DrawTexture", texture}, {"Width", 3}}}});
    QVERIFY(button("m_TextureFrame", texture)->isChecked());
    QCOMPARE(slider("m_TextureWidthFrame")->value(), 3);
    const QVariantMap preview = m_panel->findFrameById("m_TextureWidthFrame")->findChild<paintWidget *>()->getParams();
    // The width preview of the texture pen is drawn with the chosen picture, so it has to receive
    // the path from the record.
    QCOMPARE(preview.value("m_setDirPath").toString(), texture);

    // Only "Cap" is given here. The missing colour and width take their defaults and must not keep
    // the tip from being chosen and sent.
    m_panel->setPanelJson(QJsonObject{{"CurBrush", "ID_ITEM_STROKE_PAI"},
                                      {"ID_ITEM_STROKE_PAI", QJsonObject{{"Cap", "ID_ZB_EDIT_STROKE_PAI07"}}}});
    QVERIFY(button("m_PalFrame", "ID_ZB_EDIT_STROKE_PAI07")->isChecked());
    QCOMPARE(lastRecord(*m_spy).value("ID_ITEM_STROKE_PAI").toObject().value("Cap").toString(),
             QStringLiteral("ID_ZB_EDIT_STROKE_PAI07"));
}

// The swatch, the slider and the line button each send one record, which makes three. Even the
// first one holds all the new values, so the settings must be taken in before the controls are
// moved; otherwise it would mix old and new ones.
void TestBrushRecord::smoothRecordSendsThreeCompleteRecords()
{
    // The count of three depends on this start value: had the slider been at 5 already, it would
    // not move and one record fewer would be sent.
    QCOMPARE(slider("m_PenWidthFrame")->value(), 15);
    m_panel->setPanelJson(json(R"({"CurBrush": "ID_ITEM_STROKE_SMOOTH",
                                   "ID_ITEM_STROKE_SMOOTH": {"Color": "#eb4849", "Width": 5, "DashStyle": 1}})"));
    QCOMPARE(m_spy->size(), 3);
    const QJsonObject expected = json(R"({"Color": "#eb4849", "DashStyle": 1, "Width": 5})");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(recordAt(*m_spy, i).value(kSmooth).toObject(), expected);
    QVERIFY(button("m_ColorFrame", "#eb4849")->isChecked());
    QCOMPARE(slider("m_PenWidthFrame")->value(), 5);
    QVERIFY(button("m_SmoothFrame", "line_5px")->isChecked());
    QVERIFY(!button("m_SmoothFrame", "imaginary-line_5px")->isChecked());
}

// A missing width is read as 0, and the slider raises it to 1. Moving it from 15 to 1 sends the
// first record and choosing the dashed line the second, so both contain Width 1 and not 0.
void TestBrushRecord::emptySettingsObject()
{
    m_panel->setPanelJson(json(R"({"CurBrush": "ID_ITEM_STROKE_SMOOTH", "ID_ITEM_STROKE_SMOOTH": {}})"));
    // No swatch matches ""; the width goes to its minimum and the dashed line is chosen.
    QCOMPARE(m_spy->size(), 2);
    QCOMPARE(recordAt(*m_spy, 0).value(kSmooth).toObject(), json(R"({"Color": "", "Width": 1, "DashStyle": 0})"));
    QCOMPARE(lastRecord(*m_spy).value(kSmooth).toObject(), json(R"({"Color": "", "Width": 1, "DashStyle": 0})"));
    QCOMPARE(slider("m_PenWidthFrame")->value(), 1);
    QVERIFY(button("m_SmoothFrame", "imaginary-line_5px")->isChecked());
    for (QToolButton *swatch : m_panel->findFrameById("m_ColorFrame")->findChildren<QToolButton *>())
        QVERIFY(!swatch->isChecked());
}

// The record that goes out is built from the chosen line, so the 2 of the host comes back as 0.
void TestBrushRecord::dashStyleOtherThanOne()
{
    m_panel->setPanelJson(json(R"({"CurBrush": "ID_ITEM_STROKE_SMOOTH",
                                   "ID_ITEM_STROKE_SMOOTH": {"Color": "#333333", "Width": 15, "DashStyle": 2}})"));
    QVERIFY(button("m_SmoothFrame", "imaginary-line_5px")->isChecked());
    QCOMPARE(lastRecord(*m_spy).value(kSmooth).toObject().value("DashStyle").toInt(), 0);
}

// Does for the whole panel what everyOpacityPositionSurvives does for the conversions alone: the
// slider writes a record, and this record must set the slider to the same position again.
void TestBrushRecord::opacityRoundTrip()
{
    m_panel->setPanelJson(QJsonObject{{"CurBrush", kFluorescent}});
    QSlider *opacity = slider("m_FluorescentFrame");
    for (int position = 1; position <= 100; ++position) {
        // Away from the position first, so that setting it is a change.
        opacity->setValue(position == 1 ? 2 : 1);
        opacity->setValue(position);
        const QJsonObject record = lastRecord(*m_spy);
        const double written = record.value(kFluorescent).toObject().value("Opacity").toDouble();
        // QCOMPARE allows doubles a relative difference of about 1e-12. The float value of 0.29 is
        // off by about 3e-8, so an opacity computed in double precision would be noticed.
        QCOMPARE(written, double(position / 100.0f));
        if (position == 29)
            QCOMPARE(written, 0.28999999165534973);

        // The slider is moved away before the record is loaded, to 51 when the position itself is
        // 50. Without this step it would already stand at the expected value and the check would
        // prove nothing. The record is a copy, so this move does not alter it.
        opacity->setValue(position == 50 ? 51 : 50);
        m_panel->setPanelJson(record);
        QCOMPARE(opacity->value(), position);
    }

    // An opacity beyond any position stops at the slider's end.
    m_panel->setPanelJson(json(R"({"CurBrush": "ID_ITEM_STROKE_FLUORESCENT", "ID_ITEM_STROKE_FLUORESCENT": {"Opacity": 1e300}})"));
    QCOMPARE(opacity->value(), 100);
    m_panel->setPanelJson(json(R"({"CurBrush": "ID_ITEM_STROKE_FLUORESCENT", "ID_ITEM_STROKE_FLUORESCENT": {"Opacity": -3}})"));
    // opacityPosition gives 0 for a negative opacity, but the slider starts at 1 and stops there.
    QCOMPARE(opacity->value(), 1);
}

// The gesture pen has no control that the loaded settings could move, so its single record comes
// from the reader itself. Its object is empty because the pen has no members, and the colour
// passed in is dropped.
void TestBrushRecord::gestureSendsOnce()
{
    m_panel->setPanelJson(json(R"({"CurBrush": "ID_ITEM_STROKE_GESTURE",
                                   "ID_ITEM_STROKE_GESTURE": {"Color": "#333333"}})"));
    QCOMPARE(m_spy->size(), 1);
    QCOMPARE(lastRecord(*m_spy), json(R"({"CurBrush": "ID_ITEM_STROKE_GESTURE", "ID_ITEM_STROKE_GESTURE": {}})"));

    // A gesture button stores and sends nothing.
    button("m_GestureFrame", "ID_PENBOX_GESTURE03")->click();
    QCOMPARE(m_spy->size(), 1);
    QVERIFY(!button("m_GestureFrame", "ID_PENBOX_GESTURE03")->isChecked());
}

// The current pen's object is rebuilt from its own list of members, which removes "Opacity" from
// the smooth pen. Everything outside this object, be it another pen or a key of the host, is
// passed on as it came.
void TestBrushRecord::foreignMembersDisappear()
{
    m_panel->setPanelJson(json(R"({"CurBrush": "ID_ITEM_STROKE_SMOOTH",
                                   "ID_ITEM_STROKE_SMOOTH": {"Color": "#333333", "Width": 15, "DashStyle": 1, "Opacity": 0.5},
                                   "ID_ITEM_STROKE_BRUSH": {"Anything": "kept"},
                                   "HostKey": 42})"));
    // This check is needed first: lastRecord would return an empty object if nothing was sent, and
    // the test for the missing "Opacity" would then pass without reason.
    QVERIFY(!m_spy->isEmpty());
    const QJsonObject record = lastRecord(*m_spy);
    QVERIFY(!record.value(kSmooth).toObject().contains("Opacity"));
    QCOMPARE(record.value("ID_ITEM_STROKE_BRUSH").toObject(), json(R"({"Anything": "kept"})"));
    QCOMPARE(record.value("HostKey").toInt(), 42);
}

// A colour without a swatch is no error. No button is checked, but the record still carries the
// host's value and does not fall back to some other colour.
void TestBrushRecord::unknownColour()
{
    m_panel->setPanelJson(json(R"({"CurBrush": "ID_ITEM_STROKE_SMOOTH",
                                   "ID_ITEM_STROKE_SMOOTH": {"Color": "#123456", "Width": 15, "DashStyle": 1}})"));
    for (QToolButton *swatch : m_panel->findFrameById("m_ColorFrame")->findChildren<QToolButton *>())
        QVERIFY(!swatch->isChecked());
    // The swatch and the unmoved slider send nothing; the line style does.
    QCOMPARE(m_spy->size(), 1);
    QCOMPARE(lastRecord(*m_spy).value(kSmooth).toObject().value("Color").toString(), QStringLiteral("#123456"));
}

void TestBrushRecord::stampWidthInAccentColour()
{
    const QString stamp = m_images->file("qml", "ID_ZB_EDIT_STROKE_STAMP04");
    m_panel->setPanelJson(QJsonObject{{"CurBrush", kStamp},
                                      {kStamp, QJsonObject{{"Stamp", stamp}, {"Color", "#213faf"}, {"Width", 8}}}});
    // For stamps the width preview has a colour of its own and ignores the pen's "Color". The
    // checks below show that the pen's colour is still written back unchanged.
    QCOMPARE(previewColor("m_PenWidthFrame"), QStringLiteral("#3aa501"));
    QVERIFY(button("m_StampFrame", stamp)->isChecked());
    const QJsonObject written = lastRecord(*m_spy).value(kStamp).toObject();
    QCOMPARE(written.value("Color").toString(), QStringLiteral("#213faf"));
    QCOMPARE(written.value("Stamp").toString(), stamp);
    QCOMPARE(written.value("Width").toInt(), 8);
}

// Without "CurBrush" nothing is chosen and nothing is sent. The controls still work, though, and
// moving one sends a record that belongs to no pen.
void TestBrushRecord::recordWithoutCurrentPen()
{
    m_panel->setPanelJson(json(R"({"ID_ITEM_STROKE_SMOOTH": {"Color": "#333333"}})"));
    QCOMPARE(m_spy->size(), 0);
    for (QToolButton *pen : m_panel->findFrameById("m_BtnFrame")->findChildren<QToolButton *>())
        QVERIFY(!pen->isChecked());

    slider("m_PenWidthFrame")->setValue(9);
    QCOMPARE(m_spy->size(), 1);
    const QJsonObject record = lastRecord(*m_spy);
    QVERIFY(record.contains("CurBrush"));
    // The key is present with a JSON null. An absent key would give an undefined value, for which
    // isNull() is false.
    QVERIFY(record.value("CurBrush").isNull());
    QCOMPARE(record.value(QString()).toObject(), QJsonObject());
    // The width of 9 must not end up in the smooth pen's object, and that object is not completed
    // with default members either, since the pen is not current.
    QCOMPARE(record.value(kSmooth).toObject(), json(R"({"Color": "#333333"})"));
}

void TestBrushRecord::unknownCurrentPen()
{
    m_panel->setPanelJson(QJsonObject{{"CurBrush", kSmooth}});
    // Choosing the smooth pen has sent records of its own. They are dropped so that the count
    // below covers the second call only.
    m_spy->clear();
    m_panel->setPanelJson(QJsonObject{{"CurBrush", "ID_ITEM_STROKE_NONE"}});
    QCOMPARE(m_spy->size(), 0);
    for (QToolButton *pen : m_panel->findFrameById("m_BtnFrame")->findChildren<QToolButton *>())
        QVERIFY(!pen->isChecked());
    // The frames of the last pen stay.
    QVERIFY(!m_panel->findFrameById("m_SmoothFrame")->isHidden());
}

// Each row works one control as a user would and gives the number of records this sends, along
// with the member it changes. Rows with 0 records leave the last two columns empty, as the test
// does not read them.
void TestBrushRecord::oneValueOneRecord_data()
{
    QTest::addColumn<QString>("penId");
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QString>("controlId"); // a button, a combo box text, or a slider position
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");

    QTest::newRow("swatch") << kFluorescent << "m_ColorFrame" << "#213faf" << 1 << "Color" << QJsonValue("#213faf");
    // Clicking a swatch sends a record even if it is already chosen. A slider differs: set to the
    // position it has, as in the row for the unchanged width, it sends none.
    QTest::newRow("chosen swatch again") << kSmooth << "m_ColorFrame" << "#333333" << 1 << "Color" << QJsonValue("#333333");
    QTest::newRow("pen width") << kSmooth << "m_PenWidthFrame" << "22" << 1 << "Width" << QJsonValue(22);
    QTest::newRow("pen width unchanged") << kSmooth << "m_PenWidthFrame" << "15" << 0 << "" << QJsonValue();
    QTest::newRow("opacity 45") << kFluorescent << "m_FluorescentFrame" << "45" << 1 << "Opacity"
                                << QJsonValue(0.44999998807907104);
    QTest::newRow("dashed line") << kSmooth << "m_SmoothFrame" << "imaginary-line_5px" << 1 << "DashStyle" << QJsonValue(0);
    QTest::newRow("brush tip") << "ID_ITEM_STROKE_PAI" << "m_PalFrame" << "ID_ZB_EDIT_STROKE_PAI05" << 1 << "Cap"
                               << QJsonValue("ID_ZB_EDIT_STROKE_PAI05");
    QTest::newRow("blink time 2s") << "ID_ITEM_STROKE_LASER" << "m_LaserFrame" << "2s" << 1 << "BlinkTime" << QJsonValue(2);
    // HWTime stays text in the record, "1.8", while the blink time above becomes the number 2,
    // although both boxes show a time with an "s".
    QTest::newRow("handwriting time") << kHandwriting << "m_HandFrame_Combox" << "1.8s" << 1 << "HWTime" << QJsonValue("1.8");
    QTest::newRow("handwriting size") << kHandwriting << "m_HandFrame_Combox" << "72" << 1 << "HWPixelSize" << QJsonValue(72);
    QTest::newRow("language") << kHandwriting << "m_HandFrame_Combox" << "en_US" << 1 << "Lang" << QJsonValue("en_US");
    // One click on bold sends three records, and the count is part of the expected behaviour.
    // recordsPerPenSwitch_data shows that setting the same button from a record adds none.
    QTest::newRow("bold: three records") << kHandwriting << "m_HandFrame_Button" << "ID_ITEM_TEXT_CHAR_BOLD" << 3 << "bBold"
                                         << QJsonValue(true);
    QTest::newRow("alignment") << kHandwriting << "m_HandFrame_Button" << "ID_ITEM_TEXT_PARA_CENTER" << 1 << "Align"
                               << QJsonValue("ID_ITEM_TEXT_PARA_CENTER");
    QTest::newRow("gesture") << kGesture << "m_GestureFrame" << "ID_PENBOX_GESTURE01" << 0 << "" << QJsonValue();
    QTest::newRow("texture") << "ID_ITEM_STROKE_TEXTURE" << "m_TextureFrame" << "ID_ZB_EDIT_STROKE_TEXTURE09" << 1
                             << "DrawTexture" << QJsonValue("ID_ZB_EDIT_STROKE_TEXTURE09");
    QTest::newRow("stamp") << kStamp << "m_StampFrame" << "ID_ZB_EDIT_STROKE_STAMP06" << 1 << "Stamp"
                           << QJsonValue("ID_ZB_EDIT_STROKE_STAMP06");
}

// Starts every row from the same smooth pen settings, changes to the row's pen by its button,
// works the control and then checks the count, the completeness of every record and the one
// changed value.
void TestBrushRecord::oneValueOneRecord()
{
    QFETCH(QString, penId);
    QFETCH(QString, frameId);
    QFETCH(QString, controlId);
    QFETCH(int, records);
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);

    // Gallery entries name pictures of the fixture's folder.
    if (frameId == QLatin1String("m_TextureFrame") || frameId == QLatin1String("m_StampFrame")) {
        controlId = m_images->file("qml", controlId);
        value = controlId;
    }
    m_panel->setPanelJson(json(R"({"CurBrush": "ID_ITEM_STROKE_SMOOTH",
                                   "ID_ITEM_STROKE_SMOOTH": {"Color": "#333333", "Width": 15, "DashStyle": 1}})"));
    // The pen is changed by a click and not by setPanelJson, so this also covers the way a user
    // takes.
    if (penId != kSmooth)
        button("m_BtnFrame", penId)->click();
    QVERIFY(button("m_BtnFrame", penId)->isChecked());
    // Choosing the pen may have sent records already; only those of the control itself are to be
    // counted.
    m_spy->clear();

    // The pointer is null for frames without a slider to move, and control then passes to the next
    // branches. A new row for another slider frame needs its name added to this condition.
    if (QSlider *moved = frameId.endsWith(QLatin1String("WidthFrame")) || frameId == QLatin1String("m_FluorescentFrame")
                             ? slider(frameId)
                             : nullptr) {
        moved->setValue(controlId.toInt());
    } else if (frameId == QLatin1String("m_LaserFrame") || frameId == QLatin1String("m_HandFrame_Combox")) {
        QComboBox *chosen = nullptr;
        for (QComboBox *candidate : m_panel->findFrameById(frameId)->findChildren<QComboBox *>()) {
            // The box is found by the text it offers, as the rows do not name it. Font boxes are
            // skipped because their entries depend on the machine. If several boxes offered the
            // text the last one would be taken, so a row needs a text that only one of them has.
            if (candidate->findText(controlId) >= 0 && !qobject_cast<QFontComboBox *>(candidate))
                chosen = candidate;
        }
        QVERIFY(chosen);
        // QComboBox reports a change only when the index differs from the current one, so the rows
        // name entries that are not chosen at the start.
        chosen->setCurrentIndex(chosen->findText(controlId));
    } else {
        QToolButton *clicked = button(frameId, controlId);
        QVERIFY(clicked);
        clicked->click();
        // Buttons that can't stay pressed are left out of this check; calling isChecked() on them
        // would give false.
        if (clicked->isCheckable())
            QVERIFY(clicked->isChecked());
    }

    QCOMPARE(m_spy->size(), records);
    QStringList members = BrushRecord::members(penId);
    // keys() returns the names sorted, while members() uses its own order: "Color", "Width",
    // "DashStyle" has to become "Color", "DashStyle", "Width" before the comparison.
    members.sort();
    for (int i = 0; i < m_spy->size(); ++i) {
        const QJsonObject record = recordAt(*m_spy, i);
        QCOMPARE(record.value("CurBrush").toString(), penId);
        QCOMPARE(QStringList(record.value(penId).toObject().keys()), members);
    }
    if (records > 0) {
        const QJsonValue written = lastRecord(*m_spy).value(penId).toObject().value(member);
        // Checks the kind before the value, so that the text "2" is not taken for the number 2.
        QCOMPARE(written.type(), value.type());
        QCOMPARE(written, value);
    }
}

// The two labels differ in their unit: the opacity slider at 45 shows the fraction "0.45", and the
// width slider shows its position as it is.
void TestBrushRecord::opacitySliderAndLabel()
{
    m_panel->setPanelJson(QJsonObject{{"CurBrush", kFluorescent}});
    slider("m_FluorescentFrame")->setValue(45);
    QCOMPARE(numberLabel("m_FluorescentFrame"), QStringLiteral("0.45"));
    slider("m_PenWidthFrame")->setValue(30);
    QCOMPARE(numberLabel("m_PenWidthFrame"), QStringLiteral("30"));
}

// The highlighter's colour goes to both previews, because this pen uses both frames. For other
// pens only the width preview follows, and the opacity preview keeps the colour it got last.
void TestBrushRecord::colourTintsPreviews()
{
    m_panel->setPanelJson(QJsonObject{{"CurBrush", kFluorescent}});
    button("m_ColorFrame", "#213faf")->click();
    QCOMPARE(previewColor("m_PenWidthFrame"), QStringLiteral("#213faf"));
    QCOMPARE(previewColor("m_FluorescentFrame"), QStringLiteral("#213faf"));

    // Other pens leave the opacity preview alone.
    m_panel->setPanelJson(QJsonObject{{"CurBrush", kSmooth}});
    button("m_ColorFrame", "#eb4849")->click();
    QCOMPARE(previewColor("m_PenWidthFrame"), QStringLiteral("#eb4849"));
    QCOMPARE(previewColor("m_FluorescentFrame"), QStringLiteral("#213faf"));
}

// The device link only decides whether the button can be clicked. A record from the host can still
// choose the pen while the button is disabled, and its frames are then shown as usual.
void TestBrushRecord::handwritingNeedsDevice()
{
    QToolButton *handwriting = button("m_BtnFrame", kHandwriting);
    m_panel->updatePenboxParams({{"DeviceLink", false}});
    QVERIFY(!handwriting->isEnabled());
    // The host's record still chooses it.
    m_panel->setPanelJson(QJsonObject{{"CurBrush", kHandwriting}});
    QVERIFY(handwriting->isChecked());
    QVERIFY(!handwriting->isEnabled());
    QVERIFY(!m_panel->findFrameById("m_HandFrame_Combox")->isHidden());

    m_panel->updatePenboxParams({{"DeviceLink", true}});
    QVERIFY(handwriting->isEnabled());
}

// Works the extra button inside the combo box. The panel and the laser frame are both shown first,
// because the frame belongs to a pen that is not chosen here and a list can't open from a hidden
// box.
void TestBrushRecord::dropButtonOpensList()
{
    m_panel->show();
    QComboBox *blink = combo("m_LaserFrame", "BlinkTime");
    m_panel->findFrameById("m_LaserFrame")->show();
    auto *drop = blink->findChild<QPushButton *>();
    QVERIFY(drop);
    drop->click();
    // Opening the list may need some turns of the event loop, so the condition is polled until it
    // holds or the time limit of QTRY_VERIFY runs out.
    QTRY_VERIFY(blink->view()->isVisible());
    // The list is a window of its own and is closed before cleanup destroys the panel.
    blink->hidePopup();
}

void TestBrushRecord::recordsPerPenSwitch_data()
{
    // The freshly built panel: no button chosen, the width sliders at 15,
    // the opacity at 30, every combo box on its first item ("1s", the
    // smallest font size, "zh_CN", "1.2s"). Each control the reader sets
    // sends one record when it takes a value it did not have; a value that
    // no control has sends none.
    QTest::addColumn<QString>("penId");
    QTest::addColumn<QString>("settings"); // "<texture02>" and "<stamp02>" name fixture pictures
    QTest::addColumn<int>("records");

    QTest::newRow("smooth: swatch, width, line") << kSmooth << R"({"Color": "#eb4849", "Width": 5, "DashStyle": 1})" << 3;
    // The width equals the slider's start value of 15, so only the swatch and the line button
    // send.
    QTest::newRow("smooth at the slider's width") << kSmooth << R"({"Color": "#eb4849", "Width": 15, "DashStyle": 0})" << 2;
    QTest::newRow("smooth, empty settings: width 1, dashed") << kSmooth << "{}" << 2;
    QTest::newRow("freehand: swatch, width") << "ID_ITEM_GEOMETRY_FREEHAND" << R"({"Color": "#213faf", "Width": 8})" << 2;
    QTest::newRow("highlighter: swatch, width, opacity") << kFluorescent
                                                         << R"({"Color": "#fce51d", "Width": 20, "Opacity": 0.5})" << 3;
    // 0.3 is position 30, where the slider already stands. It does not move, and the count falls
    // from 3 to 2.
    QTest::newRow("highlighter at the start opacity") << kFluorescent
                                                      << R"({"Color": "#fce51d", "Width": 20, "Opacity": 0.3})" << 2;
    QTest::newRow("laser: swatch, width, blink time") << "ID_ITEM_STROKE_LASER"
                                                      << R"({"Color": "#eb4849", "Width": 6, "BlinkTime": 3})" << 3;
    QTest::newRow("laser at the first blink time") << "ID_ITEM_STROKE_LASER"
                                                   << R"({"Color": "#eb4849", "Width": 6, "BlinkTime": 1})" << 2;
    QTest::newRow("brush: swatch, width") << "ID_ITEM_STROKE_BRUSH" << R"({"Color": "#0186d5", "Width": 10})" << 2;
    QTest::newRow("gesture: the reader's own record") << kGesture << "{}" << 1;
    // Four of the given members send. Bold and the alignment are set without a record of their
    // own, and the font matches no entry. Underline and italic are left out of the settings, yet
    // the records must contain them.
    QTest::newRow("handwriting: swatch, size, time, language")
        << kHandwriting
        << R"({"Color": "#333333", "bBold": true, "Align": "ID_ITEM_TEXT_PARA_CENTER", "HWPixelSize": 14,
               "HWTime": "1.8", "Font": "", "Lang": "en_US"})"
        << 4;
    QTest::newRow("texture: picture, width") << "ID_ITEM_STROKE_TEXTURE" << R"({"DrawTexture": "<texture02>", "Width": 12})"
                                             << 2;
    // No button has this path, so the picture sends nothing and the single record comes from the
    // slider.
    QTest::newRow("texture the gallery lacks: width only") << "ID_ITEM_STROKE_TEXTURE"
                                                           << R"({"DrawTexture": "/nowhere.png", "Width": 12})" << 1;
    QTest::newRow("brush tip: swatch, width, tip") << "ID_ITEM_STROKE_PAI"
                                                   << R"({"Color": "#333333", "Width": 9, "Cap": "ID_ZB_EDIT_STROKE_PAI03"})"
                                                   << 3;
    // The stamp's colour has no swatch to set, which leaves the picture and the width, unlike the
    // brush tip above with three.
    QTest::newRow("stamp: picture, width") << kStamp << R"({"Stamp": "<stamp02>", "Color": "#333333", "Width": 11})" << 2;
}

void TestBrushRecord::recordsPerPenSwitch()
{
    QFETCH(QString, penId);
    QFETCH(QString, settings);
    QFETCH(int, records);

    // The paths are put into the text before it is parsed, since the rows hold the settings as
    // JSON source.
    settings.replace(QStringLiteral("<texture02>"), m_images->file("qml", "ID_ZB_EDIT_STROKE_TEXTURE02"));
    settings.replace(QStringLiteral("<stamp02>"), m_images->file("qml", "ID_ZB_EDIT_STROKE_STAMP02"));
    const QJsonObject penObject = QJsonDocument::fromJson(settings.toUtf8()).object();
    // Broken JSON gives an empty object, which would look like a valid row with empty settings.
    // This check lets only a literal "{}" be empty.
    QVERIFY(settings == QLatin1String("{}") || !penObject.isEmpty());
    m_panel->setPanelJson(QJsonObject{{"CurBrush", penId}, {penId, penObject}});

    QCOMPARE(m_spy->size(), records);
    // Every record is whole: the current pen's object has all its members
    // from the first one on.
    QStringList members = BrushRecord::members(penId);
    members.sort();
    for (int i = 0; i < m_spy->size(); ++i) {
        QCOMPARE(recordAt(*m_spy, i).value("CurBrush").toString(), penId);
        QCOMPARE(QStringList(recordAt(*m_spy, i).value(penId).toObject().keys()), members);
    }
}

// Provides main() and the application object that widgets need. The include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header, so its generated
// code has to be compiled here.
QTEST_MAIN(TestBrushRecord)
#include "tst_brushrecord.moc"
