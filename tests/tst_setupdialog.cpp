// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/toolbarpushbutton.h"
#include "exampleapplication.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "setupdialogfixture.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"
#include "setup_setting/toolbarmainmenusetupandquick_i.h"
#include "setup_setting/toolbarslideratio.h"
#include "testenvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using Writes = SetupWrites;
using Kind = SetupDialogKind;
using Fixture = SetupDialogFixture;

constexpr Kind kBoth[] = {Kind::Settings, Kind::Second};

// A row of a table whose first column is the dialog, named after it.
QTestData &row(Kind kind, const char *name)
{
    // The dialog column is already filled in the returned row, so a caller streams the second
    // column onwards. This works only in tables that add "dialog" as their first column.
    return QTest::addRow("%s: %s", setupDialogName(kind), name) << kind;
}

// A table of one row per dialog, with the value the column takes for it.
template <typename T>
void valuePerDialog(const char *column, const T &settings, const T &second)
{
    // With string literals the type has to be given, as in valuePerDialog<QString>, because T
    // would otherwise be deduced as a character array. Plain bool values need no type.
    QTest::addColumn<Kind>("dialog");
    QTest::addColumn<T>(column);
    QTest::newRow(setupDialogName(Kind::Settings)) << Kind::Settings << settings;
    QTest::newRow(setupDialogName(Kind::Second)) << Kind::Second << second;
}

int popups(const Fixture &f)
{
    // Counts the pop-ups that are children of the dialog, hidden ones included, so a cancelled one
    // still counts.
    return f.dialog->findChildren<ToolBarSlideRatio *>().size();
}

// An installed family the font box offers that it does not show at first.
QString otherInstalledFamily(QFontComboBox *box)
{
    // Searches from the end and returns an empty string if no entry differs from the current one;
    // the caller has to check for that.
    for (int i = box->count() - 1; i >= 0; --i) {
        if (box->itemText(i) != box->currentText())
            return box->itemText(i);
    }
    return QString();
}

QStringList markedLines(const Fixture &f, const QString &accent)
{
    // Collects the marked buttons rather than stopping at the first, so that a comparison with one
    // name also proves that no other line is marked. The accent colour differs between the
    // dialogs.
    QStringList names;
    for (const char *name : {"line_2px", "line_3px", "line_4px", "line_5px", "line_6px", "line_7px"}) {
        if (f.button(QLatin1String(name))->styleSheet().contains(QStringLiteral("background-color: %1").arg(accent)))
            names << QLatin1String(name);
    }
    return names;
}

} // namespace

// Most tests run once for each dialog, with the dialog in the first column and what differs
// between them in the others. Each test builds its own Fixture on the stack, so no dialog or
// stored setting is shared between rows.
class TestSetupDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }

    // Both dialogs.
    void loadingShowsAndWritesBack_data();
    void loadingShowsAndWritesBack();
    void eachControlWritesItsType_data();
    void eachControlWritesItsType();
    void lineChoiceMarksOneButton_data() { valuePerDialog<QString>("accent", "#3aa501", "#da3b01"); }
    void lineChoiceMarksOneButton();
    void colourPickGoesToTheRowThatOpened_data();
    void colourPickGoesToTheRowThatOpened();
    void swatchCarriesTheCheckMark_data() { dialogs(); }
    void swatchCarriesTheCheckMark();
    void toolChoiceLeavesOneKeyItem_data();
    void toolChoiceLeavesOneKeyItem();
    // The second dialog builds its minutes disabled.
    void autoSaveSwitchesTheMinutes_data() { valuePerDialog("enabledAtFirst", true, false); }
    void autoSaveSwitchesTheMinutes();
    // The settings dialog asks in a ToolBarSlideRatio, the second writes at once.
    void proportionStoredUntranslated_data() { valuePerDialog("asks", true, false); }
    void proportionStoredUntranslated();
    void fontSizeBoxTakesNumbersOnly_data();
    void fontSizeBoxTakesNumbersOnly();
    // Only the second dialog's dispatch knows "Setup_Close".
    void unknownIdentifierOnlyHidesPopups_data() { valuePerDialog("closes", false, true); }
    void unknownIdentifierOnlyHidesPopups();
    void otherStatesChangeNothing_data() { valuePerDialog<QString>("firstMinutes", "5", "1"); }
    void otherStatesChangeNothing();
    void pageButtonsSwitchPages_data();
    void pageButtonsSwitchPages();
    void closeEndsARealModalRun_data() { dialogs(); }
    void closeEndsARealModalRun();
    void slotsReachableByName_data();
    void slotsReachableByName();

    // The settings dialog only; the second one has tst_setupdialog2.
    void loadingTheHiddenCurtainSwitch_data();
    void loadingTheHiddenCurtainSwitch();
    void proportionAsksBeforeWriting();
    void retranslateElidesAndWritesNothing();
    void changeSurvivesANewFrame();

private:
    // The table for tests that expect the same from both dialogs.
    static void dialogs();
};

void TestSetupDialog::dialogs()
{
    QTest::addColumn<Kind>("dialog");
    for (Kind kind : kBoth)
        QTest::newRow(setupDialogName(kind)) << kind;
}

void TestSetupDialog::loadingShowsAndWritesBack_data()
{
    QTest::addColumn<Kind>("dialog");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("languageText");
    // The keys written back, in order.
    QTest::addColumn<QStringList>("written");
    // These three are written back in each row; what comes in front of them depends on the dialog
    // and the language.
    const QStringList rest {"frameFont", "frameAutoSaveTime", "frameSlideBackColor"};
    row(Kind::Settings, "defaults") << "zh_CN" << "ID_SYSTEM_SETUP_CHINESE" << rest;
    // Loading writes the language back only where it moves the box. The settings dialog starts on
    // Chinese, so a stored zh_CN changes nothing, while en_US does.
    row(Kind::Settings, "English stored") << "en_US" << "ID_SYSTEM_SETUP_ENGLISH" << QStringList("frameLanguage") + rest;
    // Without "LUMORA_IN_MAINLAND" English is the only entry; the
    // proportion is written back at once, with no question.
    row(Kind::Second, "defaults") << "zh_CN" << "ID_SYSTEM_SETUP_ENGLISH" << QStringList("frameProportion") + rest;
    // With a single entry the language box cannot move, so even a stored en_US is not written
    // back.
    row(Kind::Second, "English stored") << "en_US" << "ID_SYSTEM_SETUP_ENGLISH" << QStringList("frameProportion") + rest;
}

void TestSetupDialog::loadingShowsAndWritesBack()
{
    QFETCH(Kind, dialog);
    QFETCH(QString, language);
    QFETCH(QString, languageText);
    QFETCH(QStringList, written);
    Fixture f(dialog, {{QStringLiteral("frameLanguage"), language}});
    auto *fontBox = f.find<QFontComboBox>(QStringLiteral("fontBox"));
    // The stored font must differ from the one first shown. Otherwise loading would not change the
    // box, and the expected "frameFont" write would be missing.
    const QString family = otherInstalledFamily(fontBox);
    QVERIFY(!family.isEmpty());
    f.app.frame()->setParameters(QStringLiteral("frameFont"), family);
    // Sets the start of the record after the test's own setParameters(), which would otherwise be
    // counted among the dialog's writes.
    f.markWrites();
    f.dialog->stateInitialization(QStringLiteral("start"));

    QCOMPARE(f.box("languageBox")->currentText(), languageText);
    QCOMPARE(f.box("proportionBox")->currentText(), QStringLiteral("16:9"));
    QCOMPARE(fontBox->currentText(), family);
    QCOMPARE(f.box("fontSizeBox")->currentText(), QStringLiteral("28"));
    QCOMPARE(f.box("minutesBox")->currentText(), QStringLiteral("15"));
    // The minutes are shown but locked, because auto-save is off in the stored defaults.
    QVERIFY(!f.box("minutesBox")->isEnabled());
    QVERIFY(f.button(QStringLiteral("Setup_DrawPenColor"))->styleSheet().contains(QLatin1String("background-color: #333333")));
    QVERIFY(f.button(QStringLiteral("Setup_DrawWaterColor"))->styleSheet().contains(QLatin1String("background-color: #213faf")));
    // The chosen swatch carries the mark at size 12 and the others have 10; the default colour
    // #e3e3e3 is that of the first swatch.
    QCOMPARE(f.checkMarkSizes(), QVector<int>({12, 10, 10}));
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->isChecked());
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->isChecked());
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_SHOWPAGENUMBER"))->isChecked());
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_SPOTLIGHT")});
    QCOMPARE(popups(f), 0);

    // What changed the boxes comes back at once; the editable font size
    // box writes nothing.
    const QVariantMap values {{QStringLiteral("frameLanguage"), language},
                              {QStringLiteral("frameProportion"), QStringLiteral("16:9")},
                              {QStringLiteral("frameFont"), family},
                              {QStringLiteral("frameAutoSaveTime"), 15},
                              {QStringLiteral("frameSlideBackColor"), QStringLiteral("#e3e3e3")}};
    // Built by walking the keys of the row, so the expected list keeps their order. The minutes
    // are expected as a number and the rest as text.
    Writes expected;
    for (const QString &key : qAsConst(written))
        expected << qMakePair(key, values.value(key));
    compareWrites(f.writes(), expected);
}

void TestSetupDialog::eachControlWritesItsType_data()
{
    // A step in "clicks" is written in one of three ways: a plain name is a button to click,
    // "=name" goes directly to the dialog's dispatch, and "@box:text" sets a combo box, with
    // "@toolList:0" for the first tool. Each row must end in exactly one write.
    QTest::addColumn<Kind>("dialog");
    QTest::addColumn<QVariantMap>("preset");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    const QVariantMap none;
    for (Kind kind : kBoth) {
        // The stored value is the number in the button's name, as text: line_4px is the third line
        // and gives "4".
        row(kind, "third line") << none << QStringList {"Setup_DrawLineShape", "line_4px"} << "frameDrawLineShape" << QVariant("4");
        row(kind, "pen") << none << QStringList {"Setup_DrawPenColor", "#ffffff"} << "frameDrawPenColor" << QVariant("#ffffff");
        row(kind, "swatch by dispatch") << none << QStringList {"=Setup_BackgroundBtn[5]"} << "frameSlideBackColor"
                                        << QVariant("#333333");
        row(kind, "delete gesture off") << QVariantMap {{"frameOpenGesture", true}}
                                        << QStringList {"ID_SYSTEM_SETUP_OPENDELETE"} << "frameOpenGesture" << QVariant(false);
        // A settings file holds text, so "false" has to load as an unticked box. The click then
        // ticks it and stores a real boolean, not text.
        row(kind, "delete gesture from a file's text") << QVariantMap {{"frameOpenGesture", "false"}}
                                                       << QStringList {"ID_SYSTEM_SETUP_OPENDELETE"} << "frameOpenGesture"
                                                       << QVariant(true);
        // Auto-save and the page numbers are stored as the texts "1" and "0", unlike the delete
        // gesture, which is a boolean.
        row(kind, "auto-save on") << none << QStringList {"ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"} << "frameAutoSave"
                                  << QVariant("1");
        row(kind, "auto-save off") << QVariantMap {{"frameAutoSave", "1"}}
                                   << QStringList {"ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"} << "frameAutoSave" << QVariant("0");
        row(kind, "page numbers") << none << QStringList {"ID_SYSTEM_SETUP_SHOWPAGENUMBER"} << "frameShowPageNumber"
                                  << QVariant("1");
        row(kind, "tool") << none << QStringList {"@toolList:0"} << "ID_SYSTEM_SETUP_K1" << QVariant("ID_ITEM_STROKE_SMOOTH");
        row(kind, "minutes") << none << QStringList {"@minutesBox:45"} << "frameAutoSaveTime" << QVariant(45);
    }

    row(Kind::Settings, "highlighter") << none << QStringList {"Setup_DrawWaterColor", "#eb4849"} << "frameDrawPaintColor"
                                       << QVariant("#eb4849");
    // The number in a swatch's name is not its position: [4] is the second swatch and [2] the
    // third.
    row(Kind::Settings, "second swatch") << none << QStringList {"Setup_BackgroundBtn[4]"} << "frameSlideBackColor"
                                         << QVariant("#1f482a");
    row(Kind::Settings, "third swatch") << none << QStringList {"Setup_BackgroundBtn[2]"} << "frameSlideBackColor"
                                        << QVariant("#333333");
    // The curtain switch is on without a preset, so one click turns it off.
    row(Kind::Settings, "curtain switch") << none << QStringList {"ID_SYSTEM_SETUP_CURTAIN"} << "frameOpenCurtain"
                                          << QVariant("0");
    row(Kind::Settings, "curtain colour") << none << QStringList {"Setup_Curtain", "#24ccfd"} << "frameDrawCurtain"
                                          << QVariant("#24ccfd");
    row(Kind::Settings, "language") << none << QStringList {"@languageBox:ID_SYSTEM_SETUP_ENGLISH"} << "frameLanguage"
                                    << QVariant("en_US");

    // The highlighter row, the minutes and the proportion are hidden here.
    row(Kind::Second, "highlighter by dispatch") << none << QStringList {"=Setup_DrawWaterColor", "#eb4849"}
                                                 << "frameDrawPaintColor" << QVariant("#eb4849");
    // Auto-save is preset to on because the minutes box is disabled without it.
    row(Kind::Second, "hidden minutes") << QVariantMap {{"frameAutoSave", "1"}} << QStringList {"@minutesBox:3"}
                                        << "frameAutoSaveTime" << QVariant(3);
    // The text itself contains a colon; the step is split at the first one only.
    row(Kind::Second, "hidden proportion") << none << QStringList {"@proportionBox:16:10"} << "frameProportion"
                                           << QVariant("16:10");
}

void TestSetupDialog::eachControlWritesItsType()
{
    QFETCH(Kind, dialog);
    QFETCH(QVariantMap, preset);
    QFETCH(QStringList, clicks);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    Fixture f(dialog, preset);
    // Loading writes settings back too, but the writes seen after load() start out empty, so the
    // comparison at the end covers the steps alone.
    f.load();
    f.dialog->show();
    for (const QString &click : clicks) {
        if (click == QLatin1String("@toolList:0")) {
            f.find<QListWidget>(QStringLiteral("toolList"))->setCurrentRow(0);
        } else if (click.startsWith(QLatin1Char('@'))) {
            // "@minutesBox:45" gives the name "minutesBox" and the text "45"; from
            // "@proportionBox:16:10" everything after the first colon is kept, which is "16:10".
            const QString name = click.mid(1).section(QLatin1Char(':'), 0, 0);
            f.box(name.toLatin1().constData())->setCurrentText(click.section(QLatin1Char(':'), 1));
        } else if (click.startsWith(QLatin1Char('='))) {
            // A hidden button: only a direct call reaches its dispatch.
            f.dialog->comboboxShowPopup(click.mid(1), {{QStringLiteral("x"), 10}, {QStringLiteral("y"), 10}});
        } else {
            // Looked up as QAbstractButton, as the steps name check boxes as well as tool bar
            // buttons. A wrong name fails here and not by a null pointer in the next line.
            auto *button = f.find<QAbstractButton>(click);
            QVERIFY(button);
            button->click();
        }
    }
    // Steps that merely open a pop-up must write nothing: a row such as "pen" has two clicks but
    // one write.
    compareWrites(f.writes(), Writes {{key, value}});
}

void TestSetupDialog::lineChoiceMarksOneButton()
{
    QFETCH(Kind, dialog);
    QFETCH(QString, accent);
    Fixture f(dialog, {{QStringLiteral("frameDrawLineShape"), QStringLiteral("7")}});
    f.load();
    QCOMPARE(markedLines(f, accent), QStringList {QStringLiteral("line_7px")});
    f.button(QStringLiteral("Setup_DrawLineShape"))->click();
    f.button(QStringLiteral("line_4px"))->click();
    QCOMPARE(markedLines(f, accent), QStringList {QStringLiteral("line_4px")});
    // The window of a line button is the pop-up it sits in, so this checks that a choice closes
    // it.
    QVERIFY(!f.button(QStringLiteral("line_4px"))->window()->isVisible());
    // Text that is empty, out of range or no number must be taken as no line at all: nothing is
    // marked and nothing is written back. Each value gets a dialog of its own.
    for (const char *bad : {"", "9", "line"}) {
        Fixture g(dialog, {{QStringLiteral("frameDrawLineShape"), QLatin1String(bad)}});
        g.load();
        QVERIFY2(g.writes().isEmpty(), bad);
        for (const char *name : {"line_2px", "line_7px"})
            QVERIFY(!g.button(QLatin1String(name))->styleSheet().contains(accent));
    }
}

void TestSetupDialog::colourPickGoesToTheRowThatOpened_data()
{
    QTest::addColumn<Kind>("dialog");
    QTest::addColumn<QString>("accent");
    // What a pick writes before any row opened the pop-up.
    QTest::addColumn<Writes>("early");
    // "row" is the button that opens the pop-up, "key" its setting and "colour" what it shows at
    // first. The three "other" columns name the neighbouring row, which has to keep its colour and
    // setting.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("otherRow");
    QTest::addColumn<QString>("otherKey");
    QTest::addColumn<QString>("otherColour");
    const Writes nothing;
    row(Kind::Settings, "highlighter") << "#3aa501" << nothing << "Setup_DrawWaterColor" << "frameDrawPaintColor" << "#213faf"
                                       << "Setup_DrawPenColor" << "frameDrawPenColor" << "#333333";
    row(Kind::Settings, "pen") << "#3aa501" << nothing << "Setup_DrawPenColor" << "frameDrawPenColor" << "#333333"
                               << "Setup_DrawWaterColor" << "frameDrawPaintColor" << "#213faf";
    // The pop-up serves the pen until the highlighter row opens it.
    row(Kind::Second, "pen") << "#da3b01" << Writes {{QStringLiteral("frameDrawPenColor"), QStringLiteral("#333333")}}
                             << "Setup_DrawPenColor" << "frameDrawPenColor" << "#333333" << "Setup_DrawWaterColor"
                             << "frameDrawPaintColor" << "#213faf";
}

void TestSetupDialog::colourPickGoesToTheRowThatOpened()
{
    QFETCH(Kind, dialog);
    QFETCH(QString, accent);
    QFETCH(Writes, early);
    // This local variable hides the helper function of the same name within the test.
    QFETCH(QString, row);
    QFETCH(QString, key);
    QFETCH(QString, colour);
    QFETCH(QString, otherRow);
    QFETCH(QString, otherKey);
    QFETCH(QString, otherColour);
    Fixture f(dialog);
    f.load();
    f.dialog->show();
    // A colour identifier sent straight to the dispatch, before a row has opened the pop-up. The
    // settings dialog has no row to give it to and writes nothing; the second one gives it to the
    // pen.
    f.dialog->comboboxShowPopup(QStringLiteral("#333333"), {});
    compareWrites(f.writes(), early);
    // Leaves the early pick out of the comparison at the end.
    f.markWrites();

    toolbarPushButton *rowButton = f.button(row);
    rowButton->click();
    // The pop-up is reached through one of its colour buttons, whose window it is.
    QWidget *popup = f.button(QStringLiteral("#eb4849"))->window();
    QVERIFY(popup->isVisible());
    const QPoint rowCorner = rowButton->mapToGlobal(QPoint(0, 0));
    // The pop-up opens 29 pixels below the top left corner of the row's button: a corner at (100,
    // 200) on the screen puts it at (100, 229), 88 wide and 118 high.
    QCOMPARE(popup->geometry(), QRect(rowCorner.x(), rowCorner.y() + 29, 88, 118));
    // The current colour of the row has a border of 3 pixels in the accent colour. The others have
    // one of 2 pixels in their own colour, as the check after reopening shows.
    QVERIFY(f.button(colour)->styleSheet().contains(QStringLiteral("3px solid %1").arg(accent)));

    f.button(QStringLiteral("#eb4849"))->click();
    QVERIFY(!popup->isVisible());
    QVERIFY(rowButton->styleSheet().contains(QLatin1String("background-color: #eb4849")));
    QVERIFY(f.button(otherRow)->styleSheet().contains(otherColour));
    QCOMPARE(f.app.frame()->getParameters(otherKey).toString(), otherColour);

    // Opened again, the pop-up has to mark the colour just picked and release the old one. This
    // must not write, so one write is left in the end.
    rowButton->click();
    QVERIFY(f.button(QStringLiteral("#eb4849"))->styleSheet().contains(QStringLiteral("3px solid %1").arg(accent)));
    QVERIFY(f.button(colour)->styleSheet().contains(QStringLiteral("2px solid %1").arg(colour)));
    compareWrites(f.writes(), Writes {{key, QStringLiteral("#eb4849")}});
}

void TestSetupDialog::swatchCarriesTheCheckMark()
{
    QFETCH(Kind, dialog);
    Fixture f(dialog, {{QStringLiteral("frameSlideBackColor"), QStringLiteral("#abcdef")}});
    f.load();
    // A colour of no swatch changes nothing.
    QCOMPARE(f.checkMarkSizes(), QVector<int>({10, 10, 10}));
    QCOMPARE(f.writes(), Writes());
    // The size moves with the choice: [4] is the middle swatch and gives {10, 12, 10}, then [0]
    // gives {12, 10, 10}. At no time do two swatches carry the larger mark.
    f.button(QStringLiteral("Setup_BackgroundBtn[4]"))->click();
    QCOMPARE(f.checkMarkSizes(), QVector<int>({10, 12, 10}));
    f.button(QStringLiteral("Setup_BackgroundBtn[0]"))->click();
    QCOMPARE(f.checkMarkSizes(), QVector<int>({12, 10, 10}));
}

void TestSetupDialog::toolChoiceLeavesOneKeyItem_data()
{
    QTest::addColumn<Kind>("dialog");
    QTest::addColumn<int>("toolCount");
    QTest::addColumn<int>("spotlightRow");
    // A K1 value outside this dialog's tools.
    QTest::addColumn<QString>("foreign");
    // The dialogs offer different tools, so the spotlight sits in another row. "ID_TOOL_COMPASS"
    // is a tool of the settings dialog but foreign to the second one.
    row(Kind::Settings, "eleven tools") << 11 << 7 << "ID_TOOL_UNKNOWN";
    row(Kind::Second, "six tools") << 6 << 2 << "ID_TOOL_COMPASS";
}

void TestSetupDialog::toolChoiceLeavesOneKeyItem()
{
    QFETCH(Kind, dialog);
    QFETCH(int, toolCount);
    QFETCH(int, spotlightRow);
    QFETCH(QString, foreign);
    Fixture f(dialog);
    auto *tools = f.find<QListWidget>(QStringLiteral("toolList"));
    QCOMPARE(tools->count(), toolCount);
    QCOMPARE(tools->item(spotlightRow)->text(), QStringLiteral("ID_TOOL_SPOTLIGHT"));
    // The key list is filled when the dialog is built, before loading; load() below must not add
    // the tool a second time.
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_SPOTLIGHT")});
    f.load();
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_SPOTLIGHT")});
    // The first row, the last one and one between; 3 is valid in both dialogs. It comes last, so
    // the stored value checked afterwards is that of row 3.
    for (int row : {0, toolCount - 1, 3}) {
        tools->setCurrentRow(row);
        QCOMPARE(f.keyListTexts(), QStringList {tools->item(row)->text()});
    }
    QCOMPARE(f.app.frame()->getParameters(QStringLiteral("ID_SYSTEM_SETUP_K1")).toString(), tools->item(3)->text());
    // Rows outside the list change nothing.
    f.markWrites();
    // Called directly, since the list itself would not offer these rows: -1 is what Qt reports for
    // no current row, and toolCount is the first one past the end. Index 2 likewise lies past the
    // language entries.
    f.dialog->SendListcurrentRowChanged(-1);
    f.dialog->SendListcurrentRowChanged(toolCount);
    f.dialog->LanguagueBoxSelect(2);
    QCOMPARE(f.writes(), Writes());

    // A K1 value outside the tools leaves the key list empty.
    Fixture g(dialog, {{QStringLiteral("ID_SYSTEM_SETUP_K1"), foreign}});
    QCOMPARE(g.keyListTexts(), QStringList());
    g.load();
    QCOMPARE(g.keyListTexts(), QStringList());
}

void TestSetupDialog::autoSaveSwitchesTheMinutes()
{
    QFETCH(Kind, dialog);
    QFETCH(bool, enabledAtFirst);
    // The minutes box and its arrow.
    const auto minutesEnabled = [](const Fixture &f, bool on) {
        return f.box("minutesBox")->isEnabled() == on && f.button(QStringLiteral("Setup_AutoSave"))->isEnabled() == on;
    };
    {
        Fixture f(dialog);
        QVERIFY(minutesEnabled(f, enabledAtFirst));
        f.load();
        // Whatever the state after construction, loading sets it from the stored auto-save, which
        // is off here.
        QVERIFY(minutesEnabled(f, false));
        f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->click();
        QVERIFY(minutesEnabled(f, true));
    }
    // A second dialog begins with auto-save on, so that the first click switches off. Clicking
    // twice shows that the minutes follow the switch in both directions.
    Fixture f(dialog, {{QStringLiteral("frameAutoSave"), QStringLiteral("1")}});
    f.load();
    QVERIFY(minutesEnabled(f, true));
    f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->click();
    QVERIFY(minutesEnabled(f, false));
    f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->click();
    QVERIFY(minutesEnabled(f, true));
}

void TestSetupDialog::proportionStoredUntranslated()
{
    QFETCH(Kind, dialog);
    QFETCH(bool, asks);
    // The combo box gets its texts while the dialog is built, so the translator is needed only
    // around the Fixture. The box keeps the translated text after it is gone.
    MapTranslator translator({{QStringLiteral("16:10"), QStringLiteral("16 : 10 wide")}});
    QCoreApplication::installTranslator(&translator);
    Fixture f(dialog);
    QCoreApplication::removeTranslator(&translator);
    f.load();
    QComboBox *box = f.box("proportionBox");
    QCOMPARE(box->itemText(2), QStringLiteral("16 : 10 wide"));
    // Chosen by index, because the text shown is "16 : 10 wide" while "16:10" has to be stored.
    box->setCurrentIndex(2);
    auto *ratio = f.dialog->findChild<ToolBarSlideRatio *>();
    QCOMPARE(ratio != nullptr, asks);
    // In the settings dialog nothing is stored until the pop-up is answered, so the test saves
    // there. The second dialog has no pop-up and has written already.
    if (ratio)
        ratio->onSave();
    QVERIFY(!f.writes().isEmpty());
    // Saving may store more than the proportion, so only the last write is compared. The check
    // before it makes sure that there is one.
    compareWrites(f.writes().mid(f.writes().size() - 1), Writes {{QStringLiteral("frameProportion"), QStringLiteral("16:10")}});
}

void TestSetupDialog::fontSizeBoxTakesNumbersOnly_data()
{
    QTest::addColumn<Kind>("dialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Writes>("written");
    for (Kind kind : kBoth) {
        row(kind, "a word") << "large" << Writes();
        // The size is stored as a number, not as the text typed. 500 and 0 are numbers too, but
        // outside the range the dialog accepts.
        row(kind, "a number") << "36" << Writes {{QStringLiteral("frameFontSize"), 36}};
        row(kind, "out of range") << "500" << Writes();
        row(kind, "zero") << "0" << Writes();
    }
}

void TestSetupDialog::fontSizeBoxTakesNumbersOnly()
{
    QFETCH(Kind, dialog);
    QFETCH(QString, typed);
    QFETCH(Writes, written);
    Fixture f(dialog);
    f.load();
    f.dialog->show();
    QComboBox *box = f.box("fontSizeBox");
    // The box already shows a size after loading; without clearing it the typed digits would be
    // added to the old ones.
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), typed);
    // Typing alone does not choose a size in the editable box; Return does.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    compareWrites(f.writes(), written);
    // The handler itself refuses what the box would not let through.
    f.markWrites();
    // Passes the typed text to the handler itself, past any check of the line edit, and expects
    // the same result.
    f.dialog->FontSizeBoxSelect(typed);
    compareWrites(f.writes(), written);
}

void TestSetupDialog::unknownIdentifierOnlyHidesPopups()
{
    QFETCH(Kind, dialog);
    QFETCH(bool, closes);
    Fixture f(dialog);
    f.load();
    f.dialog->show();
    // Opens the colour pop-up from the pen row, which both gives the unknown identifier something
    // to hide and sets the row that later picks go to.
    f.button(QStringLiteral("Setup_DrawPenColor"))->click();
    QWidget *colors = f.button(QStringLiteral("#333333"))->window();
    QVERIFY(colors->isVisible());
    f.dialog->comboboxShowPopup(QStringLiteral("Setup_Nothing"), {{QStringLiteral("x"), 5}, {QStringLiteral("y"), 5}});
    QVERIFY(!colors->isVisible());
    QVERIFY(!f.button(QStringLiteral("line_2px"))->window()->isVisible());
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.writes(), Writes());
    // The colour key stays that of the pen row.
    f.dialog->comboboxShowPopup(QStringLiteral("#999999"), {});
    QCOMPARE(f.writes(), Writes({{QStringLiteral("frameDrawPenColor"), QStringLiteral("#999999")}}));

    f.dialog->comboboxShowPopup(QStringLiteral("Setup_Close"), {});
    // The settings dialog treats "Setup_Close" as one more unknown name and stays open; the second
    // one hides.
    QCOMPARE(f.dialog->isHidden(), closes);
}

void TestSetupDialog::otherStatesChangeNothing()
{
    QFETCH(Kind, dialog);
    QFETCH(QString, firstMinutes);
    // Both stored values differ from what the dialogs show when built, so any loading would be
    // seen in the checks below.
    Fixture f(dialog, {{QStringLiteral("frameAutoSaveTime"), QStringLiteral("45")}, {QStringLiteral("frameOpenGesture"), false}});
    f.dialog->stateInitialization(QStringLiteral("x"));
    // The state name is compared with its case: "start" loads, "Start" does not.
    f.dialog->stateInitialization(QStringLiteral("Start"));
    QCOMPARE(f.writes(), Writes());
    QCOMPARE(f.box("minutesBox")->currentText(), firstMinutes);
    // The stored value is false, so a box that is still ticked shows the state from the
    // construction.
    QVERIFY(f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->isChecked());
}

void TestSetupDialog::pageButtonsSwitchPages_data()
{
    QTest::addColumn<Kind>("dialog");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("plain");
    row(Kind::Settings, "bordered") << "border:1px solid #3aa501" << "border:1px solid #cfcfcf";
    row(Kind::Second, "filled") << "background-color: #da3b01" << "background-color: #f0e8db";
}

void TestSetupDialog::pageButtonsSwitchPages()
{
    QFETCH(Kind, dialog);
    QFETCH(QString, selected);
    QFETCH(QString, plain);
    Fixture f(dialog);
    f.dialog->show();
    // The pages are found through a widget on each: the language box on the basic page and the
    // tool list on the shortcut page.
    QWidget *basic = f.box("languageBox")->parentWidget();
    QWidget *shortcut = f.find<QListWidget>(QStringLiteral("toolList"))->parentWidget();
    QVERIFY(basic->isVisible() && !shortcut->isVisible());
    QVERIFY(f.button(QStringLiteral("Setup_Basic"))->styleSheet().contains(selected));
    f.button(QStringLiteral("Setup_Shortcut"))->click();
    QVERIFY(!basic->isVisible() && shortcut->isVisible());
    QVERIFY(f.button(QStringLiteral("Setup_Shortcut"))->styleSheet().contains(selected));
    // The button left behind must lose its mark, not just the new one gain it. The way back is
    // checked for the same reason.
    QVERIFY(f.button(QStringLiteral("Setup_Basic"))->styleSheet().contains(plain));
    f.button(QStringLiteral("Setup_Basic"))->click();
    QVERIFY(basic->isVisible() && !shortcut->isVisible());
    QVERIFY(f.button(QStringLiteral("Setup_Shortcut"))->styleSheet().contains(plain));
    QCOMPARE(f.writes(), Writes());
}

void TestSetupDialog::closeEndsARealModalRun()
{
    QFETCH(Kind, dialog);
    Fixture f(dialog);
    f.load();
    // exec() does not return until the dialog closes, so the clicks are queued beforehand and run
    // inside its event loop. The fixture captured by reference outlives that loop.
    QTimer::singleShot(0, f.dialog.get(), [&f]() {
        f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_SHOWPAGENUMBER"))->click();
        f.find<QToolButton>(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"))->click();
    });
    QCOMPARE(f.dialog->exec(), int(QDialog::Rejected));
    QVERIFY(f.dialog->isHidden());
    // The run ends as rejected, yet the setting is stored: the dialog writes with each click, and
    // closing takes nothing back.
    compareWrites(f.writes(), Writes {{QStringLiteral("frameShowPageNumber"), QStringLiteral("1")}});
}

void TestSetupDialog::slotsReachableByName_data()
{
    QTest::addColumn<Kind>("dialog");
    QTest::addColumn<QStringList>("slotNames");
    // indexOfSlot() needs normalized signatures, without spaces, const or references. The spelling
    // of the names counts as well, since callers find the slots by these strings.
    const QStringList shared {"comboboxShowPopup(QString,QVariantMap)",
                              "on_BackgroundBtn1_clicked(bool)",
                              "on_BackgroundBtn2_clicked(bool)",
                              "on_BackgroundBtn3_clicked(bool)",
                              "on_checkBox_clicked()",
                              "on_checkBox_AutoSave_clicked()",
                              "selectpixmap(QString,QString)",
                              "LanguagueBoxSelect(int)",
                              "PageBoxSelect(QString)",
                              "FontBoxSelect(QString)",
                              "FontSizeBoxSelect(QString)",
                              "AutoSaveBoxSelect(QString)",
                              "SendListcurrentRowChanged(int)",
                              "on_checkBox_ShowPageNumber_clicked()"};
    row(Kind::Settings, "with the curtain switch") << shared + QStringList("on_checkBox_curtain_clicked()");
    row(Kind::Second, "shared slots") << shared;
}

void TestSetupDialog::slotsReachableByName()
{
    QFETCH(Kind, dialog);
    QFETCH(QStringList, slotNames);
    Fixture f(dialog);
    const QMetaObject *meta = f.dialog->metaObject();
    // A missing slot gives -1, and the message then names the one that was not found.
    for (const QString &name : qAsConst(slotNames))
        QVERIFY2(meta->indexOfSlot(name.toLatin1().constData()) >= 0, qPrintable(name));

    // A host may connect and call them by name.
    QComboBox families;
    // The entries are added before the connection is made, as adding the first one already changes
    // the current text. Choosing "Sans" afterwards is then the one signal the dialog receives.
    families.addItems({QStringLiteral("Serif"), QStringLiteral("Sans")});
    // A connection by string is looked up at run time and fails with a warning instead of a
    // compiler error, so its result has to be checked.
    QVERIFY(QObject::connect(&families, SIGNAL(currentTextChanged(QString)), f.dialog.get(), SLOT(FontBoxSelect(QString))));
    families.setCurrentIndex(1);
    // The dialog lives in the same thread, so the call runs at once and its write is there for the
    // comparison.
    QVERIFY(QMetaObject::invokeMethod(f.dialog.get(), "comboboxShowPopup", Q_ARG(QString, QStringLiteral("Setup_BackgroundBtn[4]")),
                                      Q_ARG(QVariantMap, QVariantMap())));
    compareWrites(f.writes(), Writes {{QStringLiteral("frameFont"), QStringLiteral("Sans")},
                                      {QStringLiteral("frameSlideBackColor"), QStringLiteral("#1f482a")}});
}

void TestSetupDialog::loadingTheHiddenCurtainSwitch_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    // Only "0" turns the switch off; any other stored text counts as on.
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("anything else") << "yes" << true;
    QTest::newRow("missing") << "" << true;
}

void TestSetupDialog::loadingTheHiddenCurtainSwitch()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    Fixture f(Kind::Settings, {{QStringLiteral("frameOpenCurtain"), stored}});
    f.load();
    auto *box = f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_CURTAIN"));
    QCOMPARE(box->isChecked(), on);
    // The colour button is enabled along with the switch. Both are hidden in the dialog, but their
    // state still has to follow the stored value.
    QCOMPARE(f.button(QStringLiteral("Setup_Curtain"))->isEnabled(), on);
    QVERIFY(box->isHidden());
    QVERIFY(f.button(QStringLiteral("Setup_Curtain"))->isHidden());
}

void TestSetupDialog::proportionAsksBeforeWriting()
{
    Fixture f(Kind::Settings);
    f.load();
    QComboBox *box = f.box("proportionBox");
    box->setCurrentText(QStringLiteral("16:10"));
    QCOMPARE(popups(f), 1);
    ToolBarSlideRatio *first = f.dialog->findChild<ToolBarSlideRatio *>();
    QVERIFY(first->isVisible());
    // The box shows the new proportion already, but nothing is stored until the pop-up is
    // answered.
    QCOMPARE(f.writes(), Writes());

    first->findChild<QToolButton *>(QStringLiteral("ID_SYSTEM_SETUP_SLIDEUPDATE_CANCAL"))->click();
    // Cancelling puts the old text back. That is a change of the box as well and must not open
    // another question, so the count stays at 1.
    QCOMPARE(box->currentText(), QStringLiteral("16:9"));
    QCOMPARE(popups(f), 1);
    QCOMPARE(f.writes(), Writes());

    box->setCurrentText(QStringLiteral("16:10"));
    QCOMPARE(popups(f), 2);
    const auto ratios = f.dialog->findChildren<ToolBarSlideRatio *>();
    // The cancelled pop-up is still a child of the dialog, so both are found; the new one is the
    // one that is not the first.
    ToolBarSlideRatio *second = ratios.at(0) == first ? ratios.at(1) : ratios.at(0);
    // Choosing to fill is stored along with the proportion and comes before it in the writes.
    second->onFill();
    second->onSave();
    compareWrites(f.writes(), Writes {{QStringLiteral("frameChangeType"), QStringLiteral("Fill")},
                                      {QStringLiteral("frameProportion"), QStringLiteral("16:10")}});

    // The stored text now: choosing it opens nothing.
    box->setCurrentText(QStringLiteral("4:3"));
    QCOMPARE(popups(f), 3);
    box->setCurrentText(QStringLiteral("16:10"));
    QCOMPARE(popups(f), 3);
}

void TestSetupDialog::retranslateElidesAndWritesNothing()
{
    Fixture f(Kind::Settings, {{QStringLiteral("frameLanguage"), QStringLiteral("en_US")}});
    f.load();
    const QString longText = QStringLiteral("Basic settings of the whiteboard and of every presentation");
    // Stands for a loaded language file and covers three places: a button whose text is too long,
    // an entry of the language box and the tool in the key list.
    MapTranslator translator({{QStringLiteral("ID_SYSTEM_SETUP_BASIC"), longText},
                              {QStringLiteral("ID_SYSTEM_SETUP_ENGLISH"), QStringLiteral("English")},
                              {QStringLiteral("ID_TOOL_SPOTLIGHT"), QStringLiteral("Spotlight")}});
    QCoreApplication::installTranslator(&translator);
    f.dialog->retranslateUi();
    QCoreApplication::removeTranslator(&translator);

    toolbarPushButton *basic = f.button(QStringLiteral("Setup_Basic"));
    QCOMPARE(basic->toolTip(), longText);
    QVERIFY(basic->text().endsWith(QChar(0x2026)));
    // Without its last character, the ellipsis, the shown text must be the beginning of the full
    // one: "Basic set…" would leave "Basic set". The tool tip carries the whole text.
    QVERIFY(longText.startsWith(basic->text().chopped(1)));
    // Five pixels on either side, ten in all, are kept free of text.
    QVERIFY(basic->fontMetrics().horizontalAdvance(basic->text()) <= basic->width() - 10);
    QCOMPARE(f.writes(), Writes());
    QComboBox *language = f.box("languageBox");
    // Refilling must replace the entries and not add to them, and the choice has to survive it.
    // That no write came of it was checked just before.
    QCOMPARE(language->count(), 2);
    QCOMPARE(language->currentText(), QStringLiteral("English"));
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("Spotlight")});
}

void TestSetupDialog::changeSurvivesANewFrame()
{
    TestEnvironment environment;
    QVERIFY(environment.isValid());
    {
        // The scope destroys the first dialog with its frame before the second is made. What the
        // second one shows can then come only from what saveSettingToXML() stored.
        Fixture f(Kind::Settings);
        f.app.frame()->userNewSetting(QString());
        f.load();
        f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_SHOWPAGENUMBER"))->click();
        f.find<QListWidget>(QStringLiteral("toolList"))->setCurrentRow(2);
        f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->click();
        // Setting the text of an editable box only fills its line edit; the Return that follows
        // chooses the size.
        f.box("fontSizeBox")->setCurrentText(QStringLiteral("36"));
        QTest::keyClick(f.box("fontSizeBox")->lineEdit(), Qt::Key_Return);
        QVERIFY(f.app.frame()->saveSettingToXML());
    }
    Fixture g(Kind::Settings);
    g.app.frame()->userNewSetting(QString());
    ExampleFrame *frame = g.app.frame();
    // The frame is asked before the dialog loads, so that a failure tells apart settings that were
    // not stored and a dialog that does not show them.
    QCOMPARE(frame->getParameters(QStringLiteral("frameShowPageNumber")).toString(), QStringLiteral("1"));
    QCOMPARE(frame->getParameters(QStringLiteral("ID_SYSTEM_SETUP_K1")).toString(), QStringLiteral("ID_TOOL_COMPASS"));
    QCOMPARE(frame->getParameters(QStringLiteral("frameFontSize")).toInt(), 36);
    g.load();
    QVERIFY(g.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_SHOWPAGENUMBER"))->isChecked());
    QVERIFY(g.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->isChecked());
    QCOMPARE(g.box("fontSizeBox")->currentText(), QStringLiteral("36"));
    QCOMPARE(g.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_COMPASS")});
}

QTEST_MAIN(TestSetupDialog)
#include "tst_setupdialog.moc"
