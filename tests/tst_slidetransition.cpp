// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "quietmessages.h"
#include "settingdockwidget.h"
#include "settingdynamicwidget.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolBox>
#include <QtTest>

#include <memory>

// The slide transition page: its buttons, their sizes and grid, the pick
// reported and, through the dock, written to the active slide.
class TestSlideTransition : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    // QtTest runs init() and cleanup() around every test function and, for a data-driven one,
    // around every row, so no test sees frame parameters or slides changed by another.
    void init();
    void cleanup();
    void buttonsFollowTheTransitionTable();
    void sizesAndColumns_data();
    void sizesAndColumns();
    void clickChecksAndReports();
    void currentButton();
    void longNamesAreElided();
    void dockWritesThePickAndShowsTheSlidesTransition();

private:
    // The page receives a bare pointer to the object m_app owns, so it must be destroyed before
    // cleanup() resets m_app. Holding it as a local of the test function ensures that.
    std::unique_ptr<SettingDynamicWidget> makePage(const QVariantMap &map = QVariantMap());
    std::unique_ptr<ExampleApplication> m_app;
};

namespace {

// Searches the whole subtree and returns the buttons in the order they were found. The tests use
// positions in this list as positions in the transition table; buttonsFollowTheTransitionTable()
// is what pins that order down.
QList<QToolButton *> buttonsOf(QWidget *page)
{
    return page->findChildren<QToolButton *>();
}

// Returns a list and not a single identifier, so that a second checked button makes a comparison
// fail. With nothing checked the list is empty.
QStringList checkedIds(QWidget *page)
{
    QStringList ids;
    for (QToolButton *button : buttonsOf(page)) {
        if (button->isChecked())
            ids << button->property("ID").toString();
    }
    return ids;
}

QPoint gridCell(QWidget *page, QWidget *button)
{
    auto *grid = page->findChild<QGridLayout *>();
    // getItemPosition() leaves its outputs alone for an index that is not in the layout, so a
    // button outside the grid comes back as (-1, -1).
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
    // Column first, as x, then row: QPoint(2, 0) is the third button of the top row.
    return QPoint(column, row);
}

}

void TestSlideTransition::init()
{
    m_app = std::make_unique<ExampleApplication>();
    // The metrics for tests that choose none: 48-pixel icons and 14-pixel text, giving buttons of
    // 62x76 in three columns. sizesAndColumns() overwrites both before it builds its page.
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), QSize(48, 48));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), 14);
}

void TestSlideTransition::cleanup()
{
    m_app.reset();
}

// The application has to be set before init(), since the button sizes and the column count depend
// on the frame parameters reached through it. The map carries the page's own options, such as
// "width".
std::unique_ptr<SettingDynamicWidget> TestSlideTransition::makePage(const QVariantMap &map)
{
    auto page = std::make_unique<SettingDynamicWidget>();
    page->setIZBApplication(m_app.get());
    page->init(map);
    return page;
}

void TestSlideTransition::buttonsFollowTheTransitionTable()
{
    const auto page = makePage();
    const QList<QToolButton *> buttons = buttonsOf(page.get());
    // A failing QCOMPARE leaves the test function, so the fixed indexes used further down are
    // reached only when the list is long enough.
    QCOMPARE(buttons.size(), 28);
    const QStringList expected = {"ID_SLIDE_EFFECT_NO",   "ID_SLIDE_EFFECT_XWKB", "ID_SLIDE_EFFECT_HZSS", "ID_SLIDE_EFFECT_HZZK",
                                  "ID_SLIDE_EFFECT_XXJK", "ID_SLIDE_EFFECT_XZJK", "ID_SLIDE_EFFECT_XYJK", "ID_SLIDE_EFFECT_XSJK",
                                  "ID_SLIDE_EFFECT_ZXJK", "ID_SLIDE_EFFECT_ZSJK", "ID_SLIDE_EFFECT_YXJK", "ID_SLIDE_EFFECT_YSJK",
                                  "ID_SLIDE_EFFECT_XXTJ", "ID_SLIDE_EFFECT_XZTJ", "ID_SLIDE_EFFECT_XYTJ", "ID_SLIDE_EFFECT_XSTJ",
                                  "ID_SLIDE_EFFECT_XXFG", "ID_SLIDE_EFFECT_XZFG", "ID_SLIDE_EFFECT_XYFG", "ID_SLIDE_EFFECT_XSFG",
                                  "ID_SLIDE_EFFECT_ZXFG", "ID_SLIDE_EFFECT_ZSFG", "ID_SLIDE_EFFECT_YXFG", "ID_SLIDE_EFFECT_YSFG",
                                  "ID_SLIDE_EFFECT_PHDC", "ID_SLIDE_EFFECT_HZDC", "ID_SLIDE_EFFECT_QC",   "ID_SLIDE_EFFECT_HZQC"};
    QStringList ids;
    for (QToolButton *button : buttons) {
        ids << button->property("ID").toString();
        QVERIFY(button->isCheckable());
        // With an empty map the page starts without a pick; a checked button comes only from a
        // click or from setCurrentButton().
        QVERIFY(!button->isChecked());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    QCOMPARE(ids, expected);
    // 48x48 icons with 14-pixel text: 3 columns, 10 rows, HZQC alone in the last.
    QCOMPARE(gridCell(page.get(), buttons.at(2)), QPoint(2, 0));
    // Index 3 wraps to the second row, as 3 / 3 = 1 with remainder 0. The last index, 27, lands in
    // row 9 with remainder 0.
    QCOMPARE(gridCell(page.get(), buttons.at(3)), QPoint(0, 1));
    QCOMPARE(gridCell(page.get(), buttons.last()), QPoint(0, 9));
    QCOMPARE(page->findChild<QGridLayout *>()->rowCount(), 10);
}

// The 48 and 64 rows are icon plus font height wide and icon plus twice the font height high: 48 +
// 14 = 62 and 48 + 28 = 76. The 32 row is 56 wide, not 44. Without text under the icon the height
// drops to 62 as well.
void TestSlideTransition::sizesAndColumns_data()
{
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<int>("columns");

    QTest::newRow("48, font 14") << QSize(48, 48) << 14 << QVariantMap() << QSize(62, 76) << 3;
    QTest::newRow("32, font 12") << QSize(32, 32) << 12 << QVariantMap() << QSize(56, 56) << 3;
    QTest::newRow("64, font 16") << QSize(64, 64) << 16 << QVariantMap() << QSize(80, 96) << 2;
    QTest::newRow("icons only") << QSize(48, 48) << 14 << QVariantMap{{"ToolBtnStyle", 0}} << QSize(62, 62) << 3;
    // Six bare buttons would take 6 * 62 = 372 of the 400 pixels, so the expected five shows that
    // the page needs more room than the buttons' own widths.
    QTest::newRow("wide page") << QSize(48, 48) << 14 << QVariantMap{{"width", 400}} << QSize(62, 76) << 5;
    // The column count has a floor of one, even where 60 pixels cannot hold a 62-pixel button.
    QTest::newRow("page narrower than a button") << QSize(48, 48) << 14 << QVariantMap{{"width", 60}} << QSize(62, 76) << 1;
}

void TestSlideTransition::sizesAndColumns()
{
    QFETCH(QSize, iconSize);
    QFETCH(int, fontHeight);
    QFETCH(QVariantMap, map);
    QFETCH(QSize, buttonSize);
    QFETCH(int, columns);
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), iconSize);
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), fontHeight);
    const auto page = makePage(map);
    const QList<QToolButton *> buttons = buttonsOf(page.get());
    QCOMPARE(buttons.first()->size(), buttonSize);
    QCOMPARE(buttons.first()->iconSize(), iconSize);
    QCOMPARE(page->findChild<QGridLayout *>()->columnCount(), columns);
    // The button whose index equals the column count is the first that no longer fits in the top
    // row, so it has to open the second.
    QCOMPARE(gridCell(page.get(), buttons.at(columns)), QPoint(0, 1));
}

void TestSlideTransition::clickChecksAndReports()
{
    const auto page = makePage();
    // The spy must exist before the first click, as it records only what is emitted after its
    // construction.
    QSignalSpy picked(page.get(), &SettingDynamicWidget::signalClickButton);
    const QList<QToolButton *> buttons = buttonsOf(page.get());
    buttons.at(5)->click();
    buttons.at(7)->click();
    // Index 5 is XZJK and 7 is XSJK. Only the later one may remain checked, so the buttons exclude
    // each other.
    QCOMPARE(checkedIds(page.get()), QStringList{"ID_SLIDE_EFFECT_XSJK"});
    // The checked button again: reported again.
    buttons.at(7)->click();
    QCOMPARE(checkedIds(page.get()), QStringList{"ID_SLIDE_EFFECT_XSJK"});
    QCOMPARE(picked.size(), 3);
    QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("ID_SLIDE_EFFECT_XZJK"));
    QCOMPARE(picked.at(2).at(0).toString(), QStringLiteral("ID_SLIDE_EFFECT_XSJK"));
    QCOMPARE(picked.at(2).at(1).toMap(), QVariantMap());

    // Called directly, without a sending button: nothing.
    page->slotButtonClicked();
    // The slot finds the pick through its sender; a plain call has none and must not emit.
    QCOMPARE(picked.size(), 3);
}

void TestSlideTransition::currentButton()
{
    const auto page = makePage();
    page->setCurrentButton(QStringLiteral("ID_SLIDE_EFFECT_PHDC"));
    QCOMPARE(checkedIds(page.get()), QStringList{"ID_SLIDE_EFFECT_PHDC"});
    // An identifier without a button clears the previous pick instead of leaving PHDC checked.
    page->setCurrentButton(QStringLiteral("ID_SLIDE_EFFECT_UNKNOWN"));
    QCOMPARE(checkedIds(page.get()), QStringList());
}

void TestSlideTransition::longNamesAreElided()
{
    const auto page = makePage();
    // Run once more on a page that is already built: the tooltip must still hold the full name,
    // not the shortened text.
    page->retranslateUi();
    QToolButton *last = buttonsOf(page.get()).last();
    // No translation loaded: the name is the identifier, wider than the button.
    QCOMPARE(last->toolTip(), QStringLiteral("ID_SLIDE_EFFECT_HZQC"));
    QVERIFY(last->text().endsWith(QChar(0x2026)));
    // Measured in the font of its style sheet, which it draws with once shown.
    QCOMPARE(last->font().pixelSize(), 14);
    // Five pixels stay free, so on this 62-pixel button the text may be at most 57 wide.
    QVERIFY(last->fontMetrics().horizontalAdvance(last->text()) <= last->width() - 5);
}

void TestSlideTransition::dockWritesThePickAndShowsTheSlidesTransition()
{
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
    SettingDockWidget dock;
    dock.setIZBApplication(m_app.get());
    dock.init(QVariantMap());
    // The host reports OpenGL support: without it a pick only warns.
    dock.slotStateChanged(QStringLiteral("frameSupportOpgl"), QVariant(), true);
    QCOMPARE(dock.toolBox()->count(), 1);
    // The same notice twice: the second must not add the pages again, so the count is three after
    // both.
    dock.slotStateChanged(QStringLiteral("frameSubject"), QVariant(), QVariant());
    dock.slotStateChanged(QStringLiteral("frameSubject"), QVariant(), QVariant());
    QCOMPARE(dock.toolBox()->count(), 3);
    QCOMPARE(dock.toolBox()->widget(1), dock.transitionPage());

    IZBSlide *first = m_app->presentation()->getSlide(0);
    IZBSlide *second = m_app->presentation()->getSlide(1);
    dock.sltActiveSlide(nullptr, first);
    QCOMPARE(checkedIds(dock.transitionPage()), QStringList{"ID_SLIDE_EFFECT_NO"});

    // Index 12 is XXTJ. The click travels from the page through the dock to the slide last given
    // to sltActiveSlide(), here the first.
    buttonsOf(dock.transitionPage()).at(12)->click();
    QCOMPARE(first->getParameters(QStringLiteral("EffectType")).toString(), QStringLiteral("ID_SLIDE_EFFECT_XXTJ"));

    // Written to the slide behind the dock's back, so the page can show QC only by reading the
    // slide when it becomes active. The first slide's XXTJ must be unchecked by then.
    second->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_QC"));
    dock.sltActiveSlide(nullptr, second);
    QCOMPARE(checkedIds(dock.transitionPage()), QStringList{"ID_SLIDE_EFFECT_QC"});

    // Teaching mode keeps the background page alone.
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_TEACHING"));
    // The frame is switched before the notice is sent, so the stored mode and the notified one
    // agree.
    dock.slotStateChanged(QStringLiteral("frameMode"), QStringLiteral("ID_MODE_PREPARE"), QStringLiteral("ID_MODE_TEACHING"));
    QCOMPARE(dock.toolBox()->count(), 1);
    // The page leaves the tool box but is not destroyed: the dock still returns it, hidden.
    QVERIFY(dock.transitionPage()->isHidden());
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSlideTransition)
#include "tst_slidetransition.moc"
