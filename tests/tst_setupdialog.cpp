#include "common/toolbarpushbutton.h"
#include "exampleapplication.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "setupdialogfixture.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"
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

struct DialogFixture : SetupDialogFixture<MainMenuSetupAndQuick>
{
    using SetupDialogFixture::SetupDialogFixture;
    int popups() const { return dialog->findChildren<ToolBarSlideRatio *>().size(); }
};

// An installed family the font box offers that it does not show at first.
QString otherInstalledFamily(QFontComboBox *box)
{
    for (int i = box->count() - 1; i >= 0; --i) {
        if (box->itemText(i) != box->currentText())
            return box->itemText(i);
    }
    return QString();
}

} // namespace

class TestSetupDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void loadingShowsAndWritesBack_data();
    void loadingShowsAndWritesBack();
    void loadingTheHiddenCurtainSwitch_data();
    void loadingTheHiddenCurtainSwitch();
    void eachControlWritesItsType_data();
    void eachControlWritesItsType();
    void lineChoiceMarksOneButton();
    void colourPickGoesToTheRowThatOpened();
    void swatchCarriesTheCheckMark();
    void toolChoiceLeavesOneKeyItem();
    void autoSaveSwitchesTheMinutes();
    void proportionAsksBeforeWriting();
    void proportionStoredUntranslated();
    void fontSizeBoxTakesNumbersOnly_data();
    void fontSizeBoxTakesNumbersOnly();
    void unknownIdentifierOnlyHidesPopups();
    void otherStatesChangeNothing();
    void pageButtonsSwitchPages();
    void retranslateElidesAndWritesNothing();
    void closeEndsARealModalRun();
    void changeSurvivesANewFrame();
};

void TestSetupDialog::loadingShowsAndWritesBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("languageText");
    QTest::newRow("defaults") << "zh_CN" << "ID_SYSTEM_SETUP_CHINESE";
    QTest::newRow("English stored") << "en_US" << "ID_SYSTEM_SETUP_ENGLISH";
}

void TestSetupDialog::loadingShowsAndWritesBack()
{
    QFETCH(QString, language);
    QFETCH(QString, languageText);
    DialogFixture f({{QStringLiteral("frameLanguage"), language}});
    auto *fontBox = f.find<QFontComboBox>(QStringLiteral("fontBox"));
    const QString family = otherInstalledFamily(fontBox);
    QVERIFY(!family.isEmpty());
    f.app.frame()->setParameters(QStringLiteral("frameFont"), family);
    f.markWrites();
    f.dialog->stateInitialization(QStringLiteral("start"));

    QCOMPARE(f.box("languageBox")->currentText(), languageText);
    QCOMPARE(f.box("proportionBox")->currentText(), QStringLiteral("16:9"));
    QCOMPARE(fontBox->currentText(), family);
    QCOMPARE(f.box("fontSizeBox")->currentText(), QStringLiteral("28"));
    QCOMPARE(f.box("minutesBox")->currentText(), QStringLiteral("15"));
    QVERIFY(f.button(QStringLiteral("Setup_DrawPenColor"))->styleSheet().contains(QLatin1String("background-color: #333333")));
    QVERIFY(f.button(QStringLiteral("Setup_DrawWaterColor"))->styleSheet().contains(QLatin1String("background-color: #213faf")));
    QCOMPARE(f.checkMarkSizes(), QVector<int>({12, 10, 10}));
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->isChecked());
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->isChecked());
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_SHOWPAGENUMBER"))->isChecked());
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_SPOTLIGHT")});
    QCOMPARE(f.popups(), 0);

    // What changed the boxes comes back at once; the editable font size
    // box and the proportion box write nothing.
    Writes expected;
    if (language != QLatin1String("zh_CN"))
        expected << qMakePair(QStringLiteral("frameLanguage"), QVariant(language));
    expected << qMakePair(QStringLiteral("frameFont"), QVariant(family))
             << qMakePair(QStringLiteral("frameAutoSaveTime"), QVariant(15))
             << qMakePair(QStringLiteral("frameSlideBackColor"), QVariant(QStringLiteral("#e3e3e3")));
    compareWrites(f.writes(), expected);
}

void TestSetupDialog::loadingTheHiddenCurtainSwitch_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("anything else") << "yes" << true;
    QTest::newRow("missing") << "" << true;
}

void TestSetupDialog::loadingTheHiddenCurtainSwitch()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    DialogFixture f({{QStringLiteral("frameOpenCurtain"), stored}});
    f.load();
    auto *box = f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_CURTAIN"));
    QCOMPARE(box->isChecked(), on);
    QCOMPARE(f.button(QStringLiteral("Setup_Curtain"))->isEnabled(), on);
    QVERIFY(box->isHidden());
    QVERIFY(f.button(QStringLiteral("Setup_Curtain"))->isHidden());
}

void TestSetupDialog::eachControlWritesItsType_data()
{
    QTest::addColumn<QVariantMap>("preset");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    const QVariantMap none;
    QTest::newRow("third line") << none << QStringList {"Setup_DrawLineShape", "line_4px"} << "frameDrawLineShape" << QVariant("4");
    QTest::newRow("highlighter") << none << QStringList {"Setup_DrawWaterColor", "#eb4849"} << "frameDrawPaintColor"
                                 << QVariant("#eb4849");
    QTest::newRow("pen") << none << QStringList {"Setup_DrawPenColor", "#ffffff"} << "frameDrawPenColor" << QVariant("#ffffff");
    QTest::newRow("second swatch") << none << QStringList {"Setup_BackgroundBtn[4]"} << "frameSlideBackColor"
                                   << QVariant("#1f482a");
    QTest::newRow("third swatch") << none << QStringList {"Setup_BackgroundBtn[2]"} << "frameSlideBackColor"
                                  << QVariant("#333333");
    QTest::newRow("delete gesture off") << QVariantMap {{"frameOpenGesture", true}} << QStringList {"ID_SYSTEM_SETUP_OPENDELETE"}
                                        << "frameOpenGesture" << QVariant(false);
    QTest::newRow("delete gesture from a file's text") << QVariantMap {{"frameOpenGesture", "false"}}
                                                       << QStringList {"ID_SYSTEM_SETUP_OPENDELETE"} << "frameOpenGesture"
                                                       << QVariant(true);
    QTest::newRow("auto-save on") << none << QStringList {"ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"} << "frameAutoSave" << QVariant("1");
    QTest::newRow("auto-save off") << QVariantMap {{"frameAutoSave", "1"}} << QStringList {"ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"}
                                   << "frameAutoSave" << QVariant("0");
    QTest::newRow("page numbers") << none << QStringList {"ID_SYSTEM_SETUP_SHOWPAGENUMBER"} << "frameShowPageNumber"
                                  << QVariant("1");
    QTest::newRow("curtain switch") << none << QStringList {"ID_SYSTEM_SETUP_CURTAIN"} << "frameOpenCurtain" << QVariant("0");
    QTest::newRow("curtain colour") << none << QStringList {"Setup_Curtain", "#24ccfd"} << "frameDrawCurtain"
                                    << QVariant("#24ccfd");
    QTest::newRow("tool") << none << QStringList {"@toolList:0"} << "ID_SYSTEM_SETUP_K1" << QVariant("ID_ITEM_STROKE_SMOOTH");
    QTest::newRow("minutes") << none << QStringList {"@minutesBox:45"} << "frameAutoSaveTime" << QVariant(45);
    QTest::newRow("language") << none << QStringList {"@languageBox:ID_SYSTEM_SETUP_ENGLISH"} << "frameLanguage"
                              << QVariant("en_US");
}

void TestSetupDialog::eachControlWritesItsType()
{
    QFETCH(QVariantMap, preset);
    QFETCH(QStringList, clicks);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    DialogFixture f(preset);
    f.load();
    f.dialog->show();
    for (const QString &click : clicks) {
        if (click == QLatin1String("@toolList:0")) {
            f.find<QListWidget>(QStringLiteral("toolList"))->setCurrentRow(0);
        } else if (click.startsWith(QLatin1Char('@'))) {
            const QString name = click.mid(1).section(QLatin1Char(':'), 0, 0);
            f.box(name.toLatin1().constData())->setCurrentText(click.section(QLatin1Char(':'), 1));
        } else {
            auto *button = f.find<QAbstractButton>(click);
            QVERIFY(button);
            button->click();
        }
    }
    compareWrites(f.writes(), Writes {{key, value}});
}

void TestSetupDialog::lineChoiceMarksOneButton()
{
    DialogFixture f({{QStringLiteral("frameDrawLineShape"), QStringLiteral("7")}});
    f.load();
    const auto marked = [&f]() {
        QStringList names;
        for (const char *name : {"line_2px", "line_3px", "line_4px", "line_5px", "line_6px", "line_7px"}) {
            if (f.button(QLatin1String(name))->styleSheet().contains(QLatin1String("background-color: #3aa501")))
                names << QLatin1String(name);
        }
        return names;
    };
    QCOMPARE(marked(), QStringList {QStringLiteral("line_7px")});
    f.button(QStringLiteral("Setup_DrawLineShape"))->click();
    f.button(QStringLiteral("line_4px"))->click();
    QCOMPARE(marked(), QStringList {QStringLiteral("line_4px")});
    for (const char *bad : {"", "9", "line"}) {
        DialogFixture g({{QStringLiteral("frameDrawLineShape"), QLatin1String(bad)}});
        g.load();
        QVERIFY2(g.writes().isEmpty(), bad);
        for (const char *name : {"line_2px", "line_7px"})
            QVERIFY(!g.button(QLatin1String(name))->styleSheet().contains(QLatin1String("#3aa501")));
    }
}

void TestSetupDialog::colourPickGoesToTheRowThatOpened()
{
    DialogFixture f;
    f.load();
    f.dialog->show();
    // Before a row opened the pop-up a pick only marks the buttons.
    f.dialog->comboboxShowPopup(QStringLiteral("#eb4849"), {});
    QCOMPARE(f.writes(), Writes());

    toolbarPushButton *row = f.button(QStringLiteral("Setup_DrawWaterColor"));
    row->click();
    QWidget *popup = f.button(QStringLiteral("#eb4849"))->window();
    QVERIFY(popup->isVisible());
    const QPoint rowCorner = row->mapToGlobal(QPoint(0, 0));
    QCOMPARE(popup->geometry(), QRect(rowCorner.x(), rowCorner.y() + 29, 88, 118));
    QVERIFY(f.button(QStringLiteral("#213faf"))->styleSheet().contains(QLatin1String("3px solid #3aa501")));

    f.button(QStringLiteral("#eb4849"))->click();
    QVERIFY(!popup->isVisible());
    QVERIFY(row->styleSheet().contains(QLatin1String("background-color: #eb4849")));
    QVERIFY(f.button(QStringLiteral("Setup_DrawPenColor"))->styleSheet().contains(QLatin1String("#333333")));

    row->click();
    QVERIFY(f.button(QStringLiteral("#eb4849"))->styleSheet().contains(QLatin1String("3px solid #3aa501")));
    QVERIFY(f.button(QStringLiteral("#213faf"))->styleSheet().contains(QLatin1String("2px solid #213faf")));
    compareWrites(f.writes(), Writes {{QStringLiteral("frameDrawPaintColor"), QStringLiteral("#eb4849")}});
}

void TestSetupDialog::swatchCarriesTheCheckMark()
{
    DialogFixture f({{QStringLiteral("frameSlideBackColor"), QStringLiteral("#abcdef")}});
    f.load();
    // A colour of no swatch changes nothing.
    QCOMPARE(f.checkMarkSizes(), QVector<int>({10, 10, 10}));
    QCOMPARE(f.writes(), Writes());
    f.button(QStringLiteral("Setup_BackgroundBtn[4]"))->click();
    QCOMPARE(f.checkMarkSizes(), QVector<int>({10, 12, 10}));
    f.button(QStringLiteral("Setup_BackgroundBtn[0]"))->click();
    QCOMPARE(f.checkMarkSizes(), QVector<int>({12, 10, 10}));
}

void TestSetupDialog::toolChoiceLeavesOneKeyItem()
{
    DialogFixture f;
    QCOMPARE(f.find<QListWidget>(QStringLiteral("toolList"))->count(), 11);
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_SPOTLIGHT")});
    f.load();
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_SPOTLIGHT")});
    for (int row : {0, 10, 3}) {
        f.find<QListWidget>(QStringLiteral("toolList"))->setCurrentRow(row);
        QCOMPARE(f.keyListTexts().size(), 1);
    }
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_RULER")});
    // Rows outside the list change nothing.
    f.markWrites();
    f.dialog->SendListcurrentRowChanged(-1);
    f.dialog->SendListcurrentRowChanged(11);
    f.dialog->LanguagueBoxSelect(2);
    QCOMPARE(f.writes(), Writes());

    // A K1 value outside the tools leaves the key list empty.
    DialogFixture g({{QStringLiteral("ID_SYSTEM_SETUP_K1"), QStringLiteral("ID_TOOL_UNKNOWN")}});
    QCOMPARE(g.keyListTexts(), QStringList());
}

void TestSetupDialog::autoSaveSwitchesTheMinutes()
{
    DialogFixture f({{QStringLiteral("frameAutoSave"), QStringLiteral("1")}});
    f.load();
    auto *minutes = f.box("minutesBox");
    toolbarPushButton *arrow = f.button(QStringLiteral("Setup_AutoSave"));
    QVERIFY(minutes->isEnabled() && arrow->isEnabled());
    f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->click();
    QVERIFY(!minutes->isEnabled() && !arrow->isEnabled());
    f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->click();
    QVERIFY(minutes->isEnabled() && arrow->isEnabled());
}

void TestSetupDialog::proportionAsksBeforeWriting()
{
    DialogFixture f;
    f.load();
    QComboBox *box = f.box("proportionBox");
    box->setCurrentText(QStringLiteral("16:10"));
    QCOMPARE(f.popups(), 1);
    ToolBarSlideRatio *first = f.dialog->findChild<ToolBarSlideRatio *>();
    QVERIFY(first->isVisible());
    QCOMPARE(f.writes(), Writes());

    first->findChild<QToolButton *>(QStringLiteral("ID_SYSTEM_SETUP_SLIDEUPDATE_CANCAL"))->click();
    QCOMPARE(box->currentText(), QStringLiteral("16:9"));
    QCOMPARE(f.popups(), 1);
    QCOMPARE(f.writes(), Writes());

    box->setCurrentText(QStringLiteral("16:10"));
    QCOMPARE(f.popups(), 2);
    const auto popups = f.dialog->findChildren<ToolBarSlideRatio *>();
    ToolBarSlideRatio *second = popups.at(0) == first ? popups.at(1) : popups.at(0);
    second->onFill();
    second->onSave();
    compareWrites(f.writes(), Writes {{QStringLiteral("frameChangeType"), QStringLiteral("Fill")},
                                      {QStringLiteral("frameProportion"), QStringLiteral("16:10")}});

    // The stored text now: choosing it opens nothing.
    box->setCurrentText(QStringLiteral("4:3"));
    QCOMPARE(f.popups(), 3);
    box->setCurrentText(QStringLiteral("16:10"));
    QCOMPARE(f.popups(), 3);
}

void TestSetupDialog::proportionStoredUntranslated()
{
    MapTranslator translator({{QStringLiteral("16:10"), QStringLiteral("16 : 10 wide")}});
    QCoreApplication::installTranslator(&translator);
    DialogFixture f;
    QCoreApplication::removeTranslator(&translator);
    f.load();
    QComboBox *box = f.box("proportionBox");
    QCOMPARE(box->itemText(2), QStringLiteral("16 : 10 wide"));
    box->setCurrentIndex(2);
    ToolBarSlideRatio *ratio = f.dialog->findChild<ToolBarSlideRatio *>();
    QVERIFY(ratio);
    ratio->onSave();
    QCOMPARE(f.app.frame()->getParameters(QStringLiteral("frameProportion")).toString(), QStringLiteral("16:10"));
}

void TestSetupDialog::fontSizeBoxTakesNumbersOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Writes>("written");
    QTest::newRow("a word") << "large" << Writes();
    QTest::newRow("a number") << "36" << Writes {{QStringLiteral("frameFontSize"), 36}};
    QTest::newRow("out of range") << "500" << Writes();
    QTest::newRow("zero") << "0" << Writes();
}

void TestSetupDialog::fontSizeBoxTakesNumbersOnly()
{
    QFETCH(QString, typed);
    QFETCH(Writes, written);
    DialogFixture f;
    f.load();
    f.dialog->show();
    QComboBox *box = f.box("fontSizeBox");
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), typed);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    compareWrites(f.writes(), written);
    // The handler itself refuses what the box would not let through.
    f.markWrites();
    f.dialog->FontSizeBoxSelect(typed);
    compareWrites(f.writes(), written);
}

void TestSetupDialog::unknownIdentifierOnlyHidesPopups()
{
    DialogFixture f;
    f.load();
    f.dialog->show();
    f.button(QStringLiteral("Setup_DrawPenColor"))->click();
    QWidget *colors = f.button(QStringLiteral("#333333"))->window();
    QVERIFY(colors->isVisible());
    f.dialog->comboboxShowPopup(QStringLiteral("Setup_Nothing"), {{QStringLiteral("x"), 5}, {QStringLiteral("y"), 5}});
    QVERIFY(!colors->isVisible());
    QVERIFY(!f.button(QStringLiteral("line_2px"))->window()->isVisible());
    QCOMPARE(f.writes(), Writes());
    // The colour key stays that of the pen row.
    f.dialog->comboboxShowPopup(QStringLiteral("#999999"), {});
    QCOMPARE(f.writes(), Writes({{QStringLiteral("frameDrawPenColor"), QStringLiteral("#999999")}}));
}

void TestSetupDialog::otherStatesChangeNothing()
{
    DialogFixture f({{QStringLiteral("frameAutoSaveTime"), QStringLiteral("45")},
                     {QStringLiteral("frameOpenGesture"), false}});
    f.dialog->stateInitialization(QStringLiteral("x"));
    f.dialog->stateInitialization(QStringLiteral("Start"));
    QCOMPARE(f.writes(), Writes());
    QCOMPARE(f.box("minutesBox")->currentText(), QStringLiteral("5"));
    QVERIFY(f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->isChecked());
}

void TestSetupDialog::pageButtonsSwitchPages()
{
    DialogFixture f;
    f.dialog->show();
    QWidget *basic = f.box("languageBox")->parentWidget();
    QWidget *shortcut = f.find<QListWidget>(QStringLiteral("toolList"))->parentWidget();
    QVERIFY(basic->isVisible() && !shortcut->isVisible());
    f.button(QStringLiteral("Setup_Shortcut"))->click();
    QVERIFY(!basic->isVisible() && shortcut->isVisible());
    QVERIFY(f.button(QStringLiteral("Setup_Shortcut"))->styleSheet().contains(QLatin1String("#3aa501")));
    QVERIFY(f.button(QStringLiteral("Setup_Basic"))->styleSheet().contains(QLatin1String("#cfcfcf")));
    f.button(QStringLiteral("Setup_Basic"))->click();
    QVERIFY(basic->isVisible() && !shortcut->isVisible());
    QCOMPARE(f.writes(), Writes());
}

void TestSetupDialog::retranslateElidesAndWritesNothing()
{
    DialogFixture f({{QStringLiteral("frameLanguage"), QStringLiteral("en_US")}});
    f.load();
    const QString longText = QStringLiteral("Basic settings of the whiteboard and of every presentation");
    MapTranslator translator({{QStringLiteral("ID_SYSTEM_SETUP_BASIC"), longText},
                              {QStringLiteral("ID_SYSTEM_SETUP_ENGLISH"), QStringLiteral("English")},
                              {QStringLiteral("ID_TOOL_SPOTLIGHT"), QStringLiteral("Spotlight")}});
    QCoreApplication::installTranslator(&translator);
    f.dialog->retranslateUi();
    QCoreApplication::removeTranslator(&translator);

    toolbarPushButton *basic = f.button(QStringLiteral("Setup_Basic"));
    QCOMPARE(basic->toolTip(), longText);
    QVERIFY(basic->text().endsWith(QChar(0x2026)));
    QVERIFY(longText.startsWith(basic->text().chopped(1)));
    QVERIFY(basic->fontMetrics().horizontalAdvance(basic->text()) <= basic->width() - 10);
    QCOMPARE(f.writes(), Writes());
    QComboBox *language = f.box("languageBox");
    QCOMPARE(language->count(), 2);
    QCOMPARE(language->currentText(), QStringLiteral("English"));
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("Spotlight")});
}

void TestSetupDialog::closeEndsARealModalRun()
{
    DialogFixture f;
    f.load();
    QTimer::singleShot(0, f.dialog.get(), [&f]() {
        f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_SHOWPAGENUMBER"))->click();
        f.find<QToolButton>(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"))->click();
    });
    QCOMPARE(f.dialog->exec(), int(QDialog::Rejected));
    QVERIFY(f.dialog->isHidden());
    compareWrites(f.writes(), Writes {{QStringLiteral("frameShowPageNumber"), QStringLiteral("1")}});
}

void TestSetupDialog::changeSurvivesANewFrame()
{
    TestEnvironment environment;
    QVERIFY(environment.isValid());
    {
        DialogFixture f;
        f.app.frame()->userNewSetting(QString());
        f.load();
        f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_SHOWPAGENUMBER"))->click();
        f.find<QListWidget>(QStringLiteral("toolList"))->setCurrentRow(2);
        f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->click();
        f.box("fontSizeBox")->setCurrentText(QStringLiteral("36"));
        QTest::keyClick(f.box("fontSizeBox")->lineEdit(), Qt::Key_Return);
        QVERIFY(f.app.frame()->saveSettingToXML());
    }
    DialogFixture g;
    g.app.frame()->userNewSetting(QString());
    ExampleFrame *frame = g.app.frame();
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
