// SPDX-License-Identifier: LGPL-2.1-or-later
#include "quietmessages.h"
#include "setupdialogfixture.h"
#include "setup_setting/toolbarmainmenusetupandquick_i.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

// What only the second settings dialog has; what both dialogs share is
// tested over both in tst_setupdialog.
namespace {

using Fixture = SetupDialogFixture;
using Writes = SetupWrites;

// Returns the texts in index order, so comparing the whole list checks the count and the order of
// the entries as well as their wording.
QStringList itemsOf(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// Qt Test runs each slot whose name has a _data partner once per row of that partner, and the
// others once. Every test builds its own Fixture, so no dialog or frame state passes from one to
// the next.
class TestSetupDialog2 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void languagesFollowTheInitMap_data();
    void languagesFollowTheInitMap();
    void hiddenControlsAreBuiltAndWired();
    void centredOnTheDesktop();
    void dragsByItsOwnArea();
    void shownTextsAreTranslated_data();
    void shownTextsAreTranslated();
};

void TestSetupDialog2::languagesFollowTheInitMap_data()
{
    QTest::addColumn<QVariantMap>("initMap");
    QTest::addColumn<QStringList>("items");
    // A missing key has to give the same list as an explicit false: English alone.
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
    Fixture f(SetupDialogKind::Second, {}, initMap);
    f.load();
    QComboBox *box = f.box("languageBox");
    QCOMPARE(itemsOf(box), items);
    // Index 0 is Chinese when there are two entries, but English when there is one, although the
    // frame still says "zh_CN".
    QCOMPARE(box->currentIndex(), 0);
    // Filling the box and choosing its entry during load must not write the language back. With
    // the English-only list, such a write would replace the stored "zh_CN" although the user chose
    // nothing.
    for (const auto &write : f.writes())
        QVERIFY(write.first != QLatin1String("frameLanguage"));
    QCOMPARE(f.app.frame()->getParameters(QStringLiteral("frameLanguage")).toString(), QStringLiteral("zh_CN"));

    // The last entry is English in each case.
    box->setCurrentIndex(box->count() - 1);
    // With one entry, count() - 1 is 0, which is already current, so no index change is signalled
    // and "zh_CN" stays. With two entries the index goes from 0 to 1 and "en_US" is stored.
    QCOMPARE(f.app.frame()->getParameters(QStringLiteral("frameLanguage")).toString(),
             items.size() == 1 ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
}

void TestSetupDialog2::hiddenControlsAreBuiltAndWired()
{
    Fixture f(SetupDialogKind::Second);
    f.load();
    // Child widgets report isVisible() as false until their window is shown. Without this call the
    // negative checks below would pass for every control; the two positive ones guard against
    // that.
    f.dialog->show();
    for (const char *name : {"Setup_DrawWaterColor", "Setup_BackgroundBtn[0]", "Setup_BackgroundBtn[2]"})
        QVERIFY2(!f.button(QLatin1String(name))->isVisible(), name);
    for (const char *name : {"proportionBox", "minutesBox"})
        QVERIFY2(!f.box(name)->isVisible(), name);
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED"))->isVisible());
    QVERIFY(f.find<QCheckBox>(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"))->isVisible());
    QVERIFY(f.button(QStringLiteral("Setup_DrawPenColor"))->isVisible());
    // The curtain controls must not exist at all, unlike the hidden ones above, so this asks
    // findChild directly and expects null.
    QVERIFY(!f.dialog->findChild<QCheckBox *>(QStringLiteral("ID_SYSTEM_SETUP_CURTAIN")));
    QVERIFY(!f.dialog->findChild<toolbarPushButton *>(QStringLiteral("Setup_Curtain")));
    QCOMPARE(itemsOf(f.box("minutesBox")), QStringList({"1", "3", "5", "10", "15", "30", "45", "60", "90"}));
    // The curtain's identifier is unknown here: it only hides the pop-ups.
    f.button(QStringLiteral("Setup_DrawPenColor"))->click();
    f.dialog->comboboxShowPopup(QStringLiteral("Setup_Curtain"), {{QStringLiteral("x"), 5}, {QStringLiteral("y"), 5}});
    // window() climbs from the colour button to the top-level widget holding it, so this checks
    // the pop-up and not just the button.
    QVERIFY(!f.button(QStringLiteral("#333333"))->window()->isVisible());
    f.dialog->comboboxShowPopup(QStringLiteral("#24ccfd"), {});
    // The colour still goes to the pen, whose button was clicked before the curtain call, so
    // hiding the pop-ups does not lose the pending target. It must also be the only write.
    compareWrites(f.writes(), Writes {{QStringLiteral("frameDrawPenColor"), QStringLiteral("#24ccfd")}});
}

void TestSetupDialog2::centredOnTheDesktop()
{
    Fixture f(SetupDialogKind::Second);
    QCOMPARE(f.dialog->size(), QSize(420, 540));
    // These numbers fit a desktop of 800 by 600: (800 - 420) / 2 = 190 and (600 - 540) / 2 = 30. A
    // test platform with another screen size would give another position.
    QCOMPARE(f.dialog->pos(), QPoint(190, 30));
    // The odd width leaves a half: (1921 - 420) / 2 = 750.5, which becomes 750.
    QCOMPARE(MainMenuSetupAndQuick_I::centredPosition(QSize(1921, 1080), QSize(420, 540)), QPoint(750, 270));
    // Halves round toward zero, also on a desktop smaller than the dialog.
    QCOMPARE(MainMenuSetupAndQuick_I::centredPosition(QSize(400, 500), QSize(420, 540)), QPoint(-10, -20));
    // Both differences are -1, and -1 / 2 is 0 in C++ integer division. Rounding down, as a right
    // shift typically does, would give -1.
    QCOMPARE(MainMenuSetupAndQuick_I::centredPosition(QSize(419, 539), QSize(420, 540)), QPoint(0, 0));
}

void TestSetupDialog2::dragsByItsOwnArea()
{
    Fixture f(SetupDialogKind::Second);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    const QPoint start = f.dialog->pos();
    // The title label takes no press, so the press reaches the dialog.
    QWidget *title = f.find<QLabel>(QStringLiteral("titleLabel"));
    // The grip is converted to dialog coordinates because the mouse events below are sent to the
    // dialog itself.
    const QPoint grip = title->mapTo(f.dialog.get(), QPoint(5, 5));
    QTest::mousePress(f.dialog.get(), Qt::RightButton, {}, grip);
    // A move has no button of its own, so the held right button is passed in the buttons argument.
    // The global point is taken while the dialog is still at its start, which makes the travel
    // exactly (30, 20).
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)), QPointF(f.dialog->mapToGlobal(grip) + QPoint(30, 20)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(f.dialog.get(), &move);
    QTest::mouseRelease(f.dialog.get(), Qt::RightButton, {}, grip + QPoint(30, 20));
    QCOMPARE(f.dialog->pos(), start + QPoint(30, 20));

    // A press that a control takes moves nothing.
    const QPoint moved = f.dialog->pos();
    toolbarPushButton *basic = f.button(QStringLiteral("Setup_Basic"));
    QTest::mousePress(basic, Qt::LeftButton, {}, QPoint(5, 5));
    // The pointer travels 15 pixels each way from the press at (5, 5). Qt passes mouse events that
    // a widget ignores on to its parent, so the dialog would see this drag if the button did not
    // take it.
    QMouseEvent drag(QEvent::MouseMove, QPointF(20, 20), QPointF(basic->mapToGlobal(QPoint(20, 20))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(basic, &drag);
    QTest::mouseRelease(basic, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(f.dialog->pos(), moved);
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
    // The proportions are looked up directly because their untranslated text has no "ID" prefix,
    // so the last loop could not tell a missing entry. translate() returns an empty string for
    // one.
    for (const char *proportion : {"4:3", "16:9", "16:10"})
        QVERIFY(!translator.translate("MainMenuSetupAndQuick_I", proportion).isEmpty());
    // With the key set to true the box holds both language names, so both translations are
    // checked.
    Fixture f(SetupDialogKind::Second, {}, {{QStringLiteral("LUMORA_IN_MAINLAND"), true}});
    f.load();
    QCoreApplication::installTranslator(&translator);
    // The dialog was built and loaded without the translator, so this call has to replace the
    // texts already set. They are plain strings in the widgets and can be read after the
    // translator is removed.
    f.dialog->retranslateUi();
    QCoreApplication::removeTranslator(&translator);

    QStringList shown {f.find<QLabel>(QStringLiteral("titleLabel"))->text(), f.button(QStringLiteral("Setup_Basic"))->text(),
                       f.button(QStringLiteral("Setup_Shortcut"))->text(),
                       f.find<QToolButton>(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"))->toolTip()};
    // The search is recursive and covers hidden children too. Each label and check box found must
    // therefore have a text; one left empty fails the test. The title appears twice in the list,
    // which does no harm.
    for (QLabel *label : f.dialog->findChildren<QLabel *>())
        shown << label->text();
    for (QCheckBox *box : f.dialog->findChildren<QCheckBox *>())
        shown << box->text();
    shown << itemsOf(f.box("languageBox")) << f.keyListTexts();
    auto *tools = f.find<QListWidget>(QStringLiteral("toolList"));
    for (int i = 0; i < tools->count(); ++i)
        shown << tools->item(i)->text();
    for (const QString &text : qAsConst(shown)) {
        // An empty text cannot identify itself, so the failure message prints the whole list,
        // where its neighbours show the place.
        QVERIFY2(!text.isEmpty(), qPrintable(shown.join(QLatin1Char('|'))));
        // tr() returns the source text when no translation is found, so a missed entry shows up as
        // its identifier, such as "ID_SYSTEM_SETUP_ENGLISH". A real translation beginning with
        // "ID" would fail here as well.
        QVERIFY2(!text.startsWith(QLatin1String("ID")), qPrintable(text));
    }
}

// The tests create widgets, so the generated main has to set up a QApplication. The moc include
// after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSetupDialog2)
#include "tst_setupdialog2.moc"
