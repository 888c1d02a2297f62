#include "quietmessages.h"
#include "setupdialogfixture.h"
#include "setup_setting/toolbarmainmenusetupandquick_i.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

namespace {

using Fixture = SetupDialogFixture<MainMenuSetupAndQuick_I>;

QStringList itemsOf(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QStringList markedLines(const Fixture &f, const QString &accent)
{
    QStringList names;
    for (const char *name : {"line_2px", "line_3px", "line_4px", "line_5px", "line_6px", "line_7px"}) {
        if (f.button(QLatin1String(name))->styleSheet().contains(QStringLiteral("background-color: %1").arg(accent)))
            names << QLatin1String(name);
    }
    return names;
}

} // namespace

class TestSetupDialog2 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void languagesFollowTheInitMap_data();
    void languagesFollowTheInitMap();
    void loadingShowsAndWritesBack();
    void eachControlWritesItsType_data();
    void eachControlWritesItsType();
    void lineChoiceMarksOneButton();
    void penPickLeavesTheHighlighter();
    void hiddenControlsAreBuiltAndWired();
    void fontSizeBoxTakesNumbersOnly();
    void toolChoiceLeavesOneKeyItem();
    void dispatchClosesOrHidesPopups();
    void otherStatesChangeNothing();
    void centredOnTheDesktop();
    void dragsByItsOwnArea();
    void proportionStoredUntranslated();
    void shownTextsAreTranslated_data();
    void shownTextsAreTranslated();
    void closeEndsARealModalRun();
};

void TestSetupDialog2::languagesFollowTheInitMap_data()
{
    QTest::addColumn<QVariantMap>("initMap");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("no key") << QVariantMap() << QStringList {"ID_SYSTEM_SETUP_ENGLISH"};
    QTest::newRow("false") << QVariantMap {{"LUMORA_IN_MAINLAND", false}} << QStringList {"ID_SYSTEM_SETUP_ENGLISH"};
    QTest::newRow("true") << QVariantMap {{"LUMORA_IN_MAINLAND", true}}
                          << QStringList {"ID_SYSTEM_SETUP_CHINESE", "ID_SYSTEM_SETUP_ENGLISH"};
}

void TestSetupDialog2::languagesFollowTheInitMap()
{
    QFETCH(QVariantMap, initMap);
    QFETCH(QStringList, items);
    // The frame's default language is "zh_CN".
    Fixture f({}, initMap);
    f.load();
    QComboBox *box = f.box("languageBox");
    QCOMPARE(itemsOf(box), items);
    QCOMPARE(box->currentIndex(), 0);
    for (const auto &write : f.writes())
        QVERIFY(write.first != QLatin1String("frameLanguage"));
    QCOMPARE(f.app.frame()->getParameters(QStringLiteral("frameLanguage")).toString(), QStringLiteral("zh_CN"));

    // The last entry is English in each case.
    box->setCurrentIndex(box->count() - 1);
    QCOMPARE(f.app.frame()->getParameters(QStringLiteral("frameLanguage")).toString(),
             items.size() == 1 ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
}

void TestSetupDialog2::loadingShowsAndWritesBack()
{
    Fixture f;
    auto *fontBox = f.find<QFontComboBox>(QStringLiteral("fontBox"));
    QString family;
    for (int i = fontBox->count() - 1; i >= 0 && family.isEmpty(); --i) {
        if (fontBox->itemText(i) != fontBox->currentText())
            family = fontBox->itemText(i);
    }
    f.app.frame()->setParameters(QStringLiteral("frameFont"), family);
    f.markWrites();
    f.dialog->stateInitialization(QStringLiteral("start"));

    QCOMPARE(f.box("proportionBox")->currentText(), QStringLiteral("16:9"));
    QCOMPARE(fontBox->currentText(), family);
    QCOMPARE(f.box("fontSizeBox")->currentText(), QStringLiteral("28"));
    QCOMPARE(f.box("minutesBox")->currentText(), QStringLiteral("15"));
    QVERIFY(!f.box("minutesBox")->isEnabled());
    QVERIFY(f.button(QStringLiteral("Setup_DrawPenColor"))->styleSheet().contains(QLatin1String("background-color: #333333")));
    QCOMPARE(f.checkMarkSizes(), QVector<int>({12, 10, 10}));
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->isChecked());
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_SPOTLIGHT")});

    // The proportion is written back at once, with no question; the
    // editable font size box writes nothing.
    compareWrites(f.writes(), SetupWrites {{QStringLiteral("frameProportion"), QStringLiteral("16:9")},
                                           {QStringLiteral("frameFont"), family},
                                           {QStringLiteral("frameAutoSaveTime"), 15},
                                           {QStringLiteral("frameSlideBackColor"), QStringLiteral("#e3e3e3")}});
}

void TestSetupDialog2::eachControlWritesItsType_data()
{
    QTest::addColumn<QVariantMap>("preset");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    const QVariantMap none;
    QTest::newRow("third line") << none << QStringList {"Setup_DrawLineShape", "line_4px"} << "frameDrawLineShape" << QVariant("4");
    QTest::newRow("pen") << none << QStringList {"Setup_DrawPenColor", "#eb4849"} << "frameDrawPenColor" << QVariant("#eb4849");
    QTest::newRow("highlighter by dispatch") << none << QStringList {"=Setup_DrawWaterColor", "#eb4849"}
                                             << "frameDrawPaintColor" << QVariant("#eb4849");
    QTest::newRow("hidden minutes") << QVariantMap {{"frameAutoSave", "1"}} << QStringList {"@minutesBox:3"}
                                    << "frameAutoSaveTime" << QVariant(3);
    QTest::newRow("hidden auto-save on") << none << QStringList {"ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"} << "frameAutoSave"
                                         << QVariant("1");
    QTest::newRow("hidden auto-save off") << QVariantMap {{"frameAutoSave", "1"}}
                                          << QStringList {"ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"} << "frameAutoSave"
                                          << QVariant("0");
    QTest::newRow("delete gesture off") << QVariantMap {{"frameOpenGesture", true}} << QStringList {"ID_SYSTEM_SETUP_OPENDELETE"}
                                        << "frameOpenGesture" << QVariant(false);
    QTest::newRow("hidden proportion") << none << QStringList {"@proportionBox:16:10"} << "frameProportion" << QVariant("16:10");
    QTest::newRow("hidden swatch") << none << QStringList {"=Setup_BackgroundBtn[5]"} << "frameSlideBackColor"
                                   << QVariant("#333333");
    QTest::newRow("page numbers") << none << QStringList {"ID_SYSTEM_SETUP_SHOWPAGENUMBER"} << "frameShowPageNumber"
                                  << QVariant("1");
    QTest::newRow("tool") << none << QStringList {"@toolList:0"} << "ID_SYSTEM_SETUP_K1" << QVariant("ID_ITEM_STROKE_SMOOTH");
}

void TestSetupDialog2::eachControlWritesItsType()
{
    QFETCH(QVariantMap, preset);
    QFETCH(QStringList, clicks);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    Fixture f(preset);
    f.load();
    f.dialog->show();
    for (const QString &click : clicks) {
        if (click == QLatin1String("@toolList:0")) {
            f.find<QListWidget>(QStringLiteral("toolList"))->setCurrentRow(0);
        } else if (click.startsWith(QLatin1Char('@'))) {
            const QString name = click.mid(1).section(QLatin1Char(':'), 0, 0);
            f.box(name.toLatin1().constData())->setCurrentText(click.section(QLatin1Char(':'), 1));
        } else if (click.startsWith(QLatin1Char('='))) {
            // A hidden button: only a direct call reaches its dispatch.
            f.dialog->comboboxShowPopup(click.mid(1), {{QStringLiteral("x"), 10}, {QStringLiteral("y"), 10}});
        } else {
            auto *button = f.find<QAbstractButton>(click);
            QVERIFY(button);
            button->click();
        }
    }
    compareWrites(f.writes(), SetupWrites {{key, value}});
}

void TestSetupDialog2::lineChoiceMarksOneButton()
{
    Fixture f({{QStringLiteral("frameDrawLineShape"), QStringLiteral("7")}});
    f.load();
    QCOMPARE(markedLines(f, QStringLiteral("#da3b01")), QStringList {QStringLiteral("line_7px")});
    f.button(QStringLiteral("Setup_DrawLineShape"))->click();
    f.button(QStringLiteral("line_4px"))->click();
    QCOMPARE(markedLines(f, QStringLiteral("#da3b01")), QStringList {QStringLiteral("line_4px")});
    QVERIFY(!f.button(QStringLiteral("line_4px"))->window()->isVisible());
}

void TestSetupDialog2::penPickLeavesTheHighlighter()
{
    Fixture f;
    f.load();
    f.dialog->show();
    toolbarPushButton *pen = f.button(QStringLiteral("Setup_DrawPenColor"));
    pen->click();
    QWidget *popup = f.button(QStringLiteral("#eb4849"))->window();
    const QPoint corner = pen->mapToGlobal(QPoint(0, 0));
    QCOMPARE(popup->geometry(), QRect(corner.x(), corner.y() + 29, 88, 118));
    f.button(QStringLiteral("#eb4849"))->click();
    QVERIFY(!popup->isVisible());
    QVERIFY(pen->styleSheet().contains(QLatin1String("background-color: #eb4849")));
    QCOMPARE(f.app.frame()->getParameters(QStringLiteral("frameDrawPaintColor")).toString(), QStringLiteral("#213faf"));

    pen->click();
    QVERIFY(f.button(QStringLiteral("#eb4849"))->styleSheet().contains(QLatin1String("3px solid #da3b01")));
    QVERIFY(f.button(QStringLiteral("#333333"))->styleSheet().contains(QLatin1String("2px solid #333333")));
    compareWrites(f.writes(), SetupWrites {{QStringLiteral("frameDrawPenColor"), QStringLiteral("#eb4849")}});
}

void TestSetupDialog2::hiddenControlsAreBuiltAndWired()
{
    Fixture f;
    f.load();
    f.dialog->show();
    for (const char *name : {"Setup_DrawWaterColor", "Setup_BackgroundBtn[0]", "Setup_BackgroundBtn[2]"})
        QVERIFY2(!f.button(QLatin1String(name))->isVisible(), name);
    for (const char *name : {"proportionBox", "minutesBox"})
        QVERIFY2(!f.box(name)->isVisible(), name);
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->isVisible());
    QVERIFY(f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->isVisible());
    QVERIFY(f.button(QStringLiteral("Setup_DrawPenColor"))->isVisible());
    QVERIFY(!f.dialog->findChild<QCheckBox *>(QStringLiteral("ID_SYSTEM_SETUP_CURTAIN")));
    QVERIFY(!f.dialog->findChild<toolbarPushButton *>(QStringLiteral("Setup_Curtain")));
    QCOMPARE(itemsOf(f.box("minutesBox")),
             QStringList({"1", "3", "5", "10", "15", "30", "45", "60", "90"}));

    // The minutes start disabled until auto-save is switched on.
    Fixture g;
    QVERIFY(!g.box("minutesBox")->isEnabled() && !g.button(QStringLiteral("Setup_AutoSave"))->isEnabled());
    g.load();
    g.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->click();
    QVERIFY(g.box("minutesBox")->isEnabled() && g.button(QStringLiteral("Setup_AutoSave"))->isEnabled());
    g.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->click();
    QVERIFY(!g.box("minutesBox")->isEnabled() && !g.button(QStringLiteral("Setup_AutoSave"))->isEnabled());
}

void TestSetupDialog2::fontSizeBoxTakesNumbersOnly()
{
    Fixture f;
    f.load();
    f.dialog->show();
    QComboBox *box = f.box("fontSizeBox");
    for (const char *typed : {"large", "36"}) {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), QLatin1String(typed));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
    f.dialog->FontSizeBoxSelect(QStringLiteral("large"));
    compareWrites(f.writes(), SetupWrites {{QStringLiteral("frameFontSize"), 36}});
}

void TestSetupDialog2::toolChoiceLeavesOneKeyItem()
{
    Fixture f;
    auto *tools = f.find<QListWidget>(QStringLiteral("toolList"));
    QCOMPARE(tools->count(), 6);
    QCOMPARE(tools->item(2)->text(), QStringLiteral("ID_TOOL_SPOTLIGHT"));
    f.load();
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_TOOL_SPOTLIGHT")});
    tools->setCurrentRow(0);
    QCOMPARE(f.keyListTexts(), QStringList {QStringLiteral("ID_ITEM_STROKE_SMOOTH")});
    f.markWrites();
    f.dialog->SendListcurrentRowChanged(6);
    f.dialog->SendListcurrentRowChanged(-1);
    QCOMPARE(f.writes(), SetupWrites());

    // A tool of the other dialog only: the key list stays empty.
    Fixture g({{QStringLiteral("ID_SYSTEM_SETUP_K1"), QStringLiteral("ID_TOOL_COMPASS")}});
    g.load();
    QCOMPARE(g.keyListTexts(), QStringList());
}

void TestSetupDialog2::dispatchClosesOrHidesPopups()
{
    Fixture f;
    f.load();
    f.dialog->show();
    f.button(QStringLiteral("Setup_DrawPenColor"))->click();
    QWidget *colors = f.button(QStringLiteral("#333333"))->window();
    QVERIFY(colors->isVisible());
    f.dialog->comboboxShowPopup(QStringLiteral("Setup_Nothing"), {});
    QVERIFY(!colors->isVisible());
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.writes(), SetupWrites());

    f.dialog->comboboxShowPopup(QStringLiteral("Setup_Shortcut"), {});
    QVERIFY(f.find<QListWidget>(QStringLiteral("toolList"))->isVisible());
    QVERIFY(f.button(QStringLiteral("Setup_Shortcut"))->styleSheet().contains(QLatin1String("background-color: #da3b01")));
    QVERIFY(f.button(QStringLiteral("Setup_Basic"))->styleSheet().contains(QLatin1String("background-color: #f0e8db")));

    f.dialog->comboboxShowPopup(QStringLiteral("Setup_Close"), {});
    QVERIFY(f.dialog->isHidden());
}

void TestSetupDialog2::otherStatesChangeNothing()
{
    Fixture f({{QStringLiteral("frameAutoSaveTime"), QStringLiteral("45")}, {QStringLiteral("frameOpenGesture"), false}});
    f.dialog->stateInitialization(QStringLiteral("x"));
    QCOMPARE(f.writes(), SetupWrites());
    QCOMPARE(f.box("minutesBox")->currentText(), QStringLiteral("1"));
    QVERIFY(f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->isChecked());
}

void TestSetupDialog2::centredOnTheDesktop()
{
    Fixture f;
    QCOMPARE(f.dialog->size(), QSize(420, 540));
    QCOMPARE(f.dialog->pos(), QPoint(190, 30));
    QCOMPARE(MainMenuSetupAndQuick_I::centredPosition(QSize(1921, 1080), QSize(420, 540)), QPoint(750, 270));
    // Halves round toward zero, also on a desktop smaller than the dialog.
    QCOMPARE(MainMenuSetupAndQuick_I::centredPosition(QSize(400, 500), QSize(420, 540)), QPoint(-10, -20));
    QCOMPARE(MainMenuSetupAndQuick_I::centredPosition(QSize(419, 539), QSize(420, 540)), QPoint(0, 0));
}

void TestSetupDialog2::dragsByItsOwnArea()
{
    Fixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    const QPoint start = f.dialog->pos();
    // The title label takes no press, so the press reaches the dialog.
    QWidget *title = f.find<QLabel>(QStringLiteral("titleLabel"));
    const QPoint grip = title->mapTo(f.dialog.get(), QPoint(5, 5));
    QTest::mousePress(f.dialog.get(), Qt::RightButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)), QPointF(f.dialog->mapToGlobal(grip) + QPoint(30, 20)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(f.dialog.get(), &move);
    QTest::mouseRelease(f.dialog.get(), Qt::RightButton, {}, grip + QPoint(30, 20));
    QCOMPARE(f.dialog->pos(), start + QPoint(30, 20));

    // A press that a control takes moves nothing.
    const QPoint moved = f.dialog->pos();
    toolbarPushButton *basic = f.button(QStringLiteral("Setup_Basic"));
    QTest::mousePress(basic, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent drag(QEvent::MouseMove, QPointF(20, 20), QPointF(basic->mapToGlobal(QPoint(20, 20))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(basic, &drag);
    QTest::mouseRelease(basic, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(f.dialog->pos(), moved);
}

void TestSetupDialog2::proportionStoredUntranslated()
{
    MapTranslator translator({{QStringLiteral("16:10"), QStringLiteral("16 : 10 wide")}});
    QCoreApplication::installTranslator(&translator);
    Fixture f;
    QCoreApplication::removeTranslator(&translator);
    f.load();
    QComboBox *box = f.box("proportionBox");
    QCOMPARE(box->itemText(2), QStringLiteral("16 : 10 wide"));
    box->setCurrentIndex(2);
    compareWrites(f.writes(), SetupWrites {{QStringLiteral("frameProportion"), QStringLiteral("16:10")}});
}

void TestSetupDialog2::shownTextsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("Chinese") << "zh_CN";
}

void TestSetupDialog2::shownTextsAreTranslated()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    for (const char *proportion : {"4:3", "16:9", "16:10"})
        QVERIFY(!translator.translate("MainMenuSetupAndQuick_I", proportion).isEmpty());
    Fixture f({}, {{QStringLiteral("LUMORA_IN_MAINLAND"), true}});
    f.load();
    QCoreApplication::installTranslator(&translator);
    f.dialog->retranslateUi();
    QCoreApplication::removeTranslator(&translator);

    QStringList shown {f.find<QLabel>(QStringLiteral("titleLabel"))->text(), f.button(QStringLiteral("Setup_Basic"))->text(),
                       f.button(QStringLiteral("Setup_Shortcut"))->text(),
                       f.find<QToolButton>(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"))->toolTip()};
    for (QLabel *label : f.dialog->findChildren<QLabel *>())
        shown << label->text();
    for (QCheckBox *box : f.dialog->findChildren<QCheckBox *>())
        shown << box->text();
    shown << itemsOf(f.box("languageBox")) << f.keyListTexts();
    auto *tools = f.find<QListWidget>(QStringLiteral("toolList"));
    for (int i = 0; i < tools->count(); ++i)
        shown << tools->item(i)->text();
    for (const QString &text : qAsConst(shown)) {
        QVERIFY2(!text.isEmpty(), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY2(!text.startsWith(QLatin1String("ID")), qPrintable(text));
    }
}

void TestSetupDialog2::closeEndsARealModalRun()
{
    Fixture f;
    f.load();
    QTimer::singleShot(0, f.dialog.get(), [&f]() {
        f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_SHOWPAGENUMBER"))->click();
        f.find<QToolButton>(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"))->click();
    });
    QCOMPARE(f.dialog->exec(), int(QDialog::Rejected));
    QVERIFY(f.dialog->isHidden());
    compareWrites(f.writes(), SetupWrites {{QStringLiteral("frameShowPageNumber"), QStringLiteral("1")}});
}

QTEST_MAIN(TestSetupDialog2)
#include "tst_setupdialog2.moc"
