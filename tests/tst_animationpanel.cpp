// SPDX-License-Identifier: LGPL-2.1-or-later
// The object animation panel over the stand-in host: its two tabs, what a
// tab click emits, and how the dock's calls reach the object page and the
// list page.
#include "animationfixture.h"
#include "objanimation/zbobjanimationwidget.h"
#include "objanimation/zbsetlistwidget.h"
#include "objanimation/zbsetobjwidget.h"
#include "platform/treeitem.h"

#include <QListWidget>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The tests compare style sheets as plain text, so spacing counts too, including the double space
// before font-weight in the unselected one.
const QString kSelectedSheet = QStringLiteral(
    "QToolButton{border :0px;border-bottom:2px solid #3aa501; background: transparent; font-weight: bold; "
    "font-size:16px;color: #3aa501;}");
const QString kUnselectedSheet = QStringLiteral(
    "QToolButton{border :0px;border-bottom:1px solid #b3b3b3; background: transparent;  font-weight: bold; "
    "font-size:16px;color: #333333;}");

}

// Each test gets a new host from init() and builds its panel with makePanel(), after inserting the
// records the panel should find. What the panel emits is collected in m_signals, so a test can
// check the order of signals as well as their presence.
class TestAnimationPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tabWidths_data();
    void tabWidths();
    void tabClicks();
    void beforeToShow();
    void selectionReachesBothPages();
    void onlyAFrameModeChangeResizesTheList();
    void playStateReachesTheListPage();

private:
    // The panel stays owned by m_panel, and the returned pointer is valid until cleanup() or the
    // next call.
    ZBObjAnimationWidget *makePanel(const QVariantMap &map = {});
    // Every signal of the panel, in order, as "name(argument)".
    QStringList m_signals;
    // The host is declared before the panel so that it also outlives it when the members are
    // destroyed in reverse order.
    std::unique_ptr<AnimationHost> m_host;
    std::unique_ptr<ZBObjAnimationWidget> m_panel;
};

void TestAnimationPanel::init()
{
    m_host = std::make_unique<AnimationHost>();
    QVERIFY(m_host->isValid());
    // The frame mode is set before any panel exists, so the panel is laid out for the prepare mode
    // from the start.
    m_host->app()->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
    m_signals.clear();
}

void TestAnimationPanel::cleanup()
{
    // The order matters: the panel holds the host's application and has to go first. Objects it
    // left to deleteLater() are then deleted while the host still exists, and the host goes last.
    m_panel.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_host.reset();
}

ZBObjAnimationWidget *TestAnimationPanel::makePanel(const QVariantMap &map)
{
    m_panel = std::make_unique<ZBObjAnimationWidget>();
    // The application is handed over before init(), so it is already there while the panel sets
    // itself up.
    m_panel->setIZBApplication(m_host->app());
    m_panel->init(map);
    ZBObjAnimationWidget *panel = m_panel.get();
    // The connections are made after init(), so whatever the panel emits while it is set up isn't
    // recorded.
    connect(panel, &ZBObjAnimationWidget::signal_SetStatus_NoAnimationsRun, this, [this]() { m_signals << "NoAnimationsRun"; });
    // QString::arg() writes the bool as a number, which is why the tests expect
    // "ShowEffectWindow(1)" and not "true".
    connect(panel, &ZBObjAnimationWidget::sigShowEffectWindow, this,
            [this](bool visible) { m_signals << QStringLiteral("ShowEffectWindow(%1)").arg(visible); });
    connect(panel, &ZBObjAnimationWidget::signalClickButton, this, [this](const QString &id, const QVariantMap &) {
        m_signals << QStringLiteral("ClickButton(%1)").arg(id);
        // This signal has a return value, and the lambda's true is what the emitting code gets
        // back.
        return true;
    });
    return panel;
}

void TestAnimationPanel::tabWidths_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("tabWidth");
    // A tab is one pixel narrower than half the panel, rounded down: 300 gives 150 - 1 = 149, and
    // 261 gives 130 - 1 = 129.
    QTest::newRow("default width") << QVariantMap() << 129;
    QTest::newRow("odd width") << QVariantMap{{"width", 261}} << 129;
    QTest::newRow("300") << QVariantMap{{"width", 300}} << 149;
}

void TestAnimationPanel::tabWidths()
{
    QFETCH(QVariantMap, map);
    QFETCH(int, tabWidth);
    ZBObjAnimationWidget *panel = makePanel(map);
    QCOMPARE(panel->objectTab()->width(), tabWidth);
    QCOMPARE(panel->listTab()->width(), tabWidth);
    QCOMPARE(panel->objectTab()->height(), 30);
    QCOMPARE(panel->objectTab()->text(), QStringLiteral("ID_OBJANIMATION_UI_OBJECT"));
    QCOMPARE(panel->listTab()->text(), QStringLiteral("ID_OBJANIMATION_UI_LIST"));
}

void TestAnimationPanel::tabClicks()
{
    m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    ZBObjAnimationWidget *panel = makePanel();
    QCOMPARE(panel->currentPage(), 0);
    QCOMPARE(panel->objectTab()->styleSheet(), kSelectedSheet);
    QCOMPARE(panel->listTab()->styleSheet(), kUnselectedSheet);

    panel->listTab()->click();
    // The order is part of the check: running animations are stopped before the effect window is
    // asked for.
    QCOMPARE(m_signals, (QStringList{"NoAnimationsRun", "ShowEffectWindow(1)"}));
    QCOMPARE(panel->currentPage(), 1);
    QCOMPARE(panel->objectTab()->styleSheet(), kUnselectedSheet);
    QCOMPARE(panel->listTab()->styleSheet(), kSelectedSheet);
    // The list was rebuilt from the slide on the switch.
    QCOMPARE(panel->m_pSetList->listWidget()->count(), 1);

    // A second click on the shown list only stops what plays.
    m_signals.clear();
    panel->listTab()->click();
    QCOMPARE(m_signals, QStringList{"NoAnimationsRun"});

    panel->objectTab()->click();
    QCOMPARE(panel->currentPage(), 0);
    // The object tab does it all again while its page shows.
    panel->objectTab()->click();
    // The signals add up since the last clear: one from the second click on the list tab, then a
    // pair from each of the two clicks on the object tab.
    QCOMPARE(m_signals, (QStringList{"NoAnimationsRun", "NoAnimationsRun", "ShowEffectWindow(1)", "NoAnimationsRun",
                                     "ShowEffectWindow(1)"}));
    QCOMPARE(panel->objectTab()->styleSheet(), kSelectedSheet);
    QCOMPARE(panel->listTab()->styleSheet(), kUnselectedSheet);
}

void TestAnimationPanel::beforeToShow()
{
    m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    ZBObjAnimationWidget *panel = makePanel();

    // No active slide: nothing happens.
    m_host->app()->canvas()->setActiveIndex(99);
    panel->beforeToShow();
    QVERIFY(m_signals.isEmpty());
    QCOMPARE(panel->m_pSetList->listWidget()->count(), 0);

    m_host->app()->canvas()->setActiveIndex(0);
    // The object page is enabled first, as otherwise the check that beforeToShow() disables it
    // would prove nothing.
    panel->objectPage()->slotCurSelectAmiantion({{"0o1", QStringList()}});
    QVERIFY(panel->objectPage()->isEnabled());
    panel->beforeToShow();
    // Unlike a click on a tab, beforeToShow() stops no running animations.
    QCOMPARE(m_signals, QStringList{"ShowEffectWindow(1)"});
    QCOMPARE(panel->m_pSetList->listWidget()->count(), 1);
    // The object page waits for the next effect selection; the page shown stays.
    QVERIFY(!panel->objectPage()->isEnabled());
    QCOMPARE(panel->currentPage(), 0);
}

void TestAnimationPanel::selectionReachesBothPages()
{
    TreeItem *fade = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    // The second object has a record of its own, so an empty section for it further down can't
    // come from a lack of records.
    TreeItem *exit = m_host->insertRecord("0o2", "ID_OBJANIMATION_OUT_FADE");
    ZBObjAnimationWidget *panel = makePanel();
    panel->beforeToShow();
    auto *sections = panel->objectPage()->findChild<QToolBox *>();

    // The effect selection: the object page's section and the list's rows.
    const QString index = fade->data("actionIndex").toString();
    // The selection maps an object's id to the action indexes chosen on it. Section 1 is the one
    // for the entering fade, and section 0 the one for no effect.
    panel->slotEffectsSelected({{"0o1", QStringList{index}}});
    QCOMPARE(sections->currentIndex(), 1);
    QCOMPARE(panel->m_pSetList->selectedEffects(), QStringList{index});

    // The canvas selection: the object page looks up the objects' records,
    // and shows the chosen animation only where the objects hold it.
    panel->OnCurSelectAmiantion({"0o2"});
    QCOMPARE(sections->currentIndex(), 0);
    panel->OnCurSelectAmiantion({"0o1", "0o2"});
    QCOMPARE(sections->currentIndex(), 1);
    QVERIFY(exit);

    // A slide without records of the objects: the none section.
    m_host->app()->canvas()->setActiveIndex(1);
    panel->OnCurSelectAmiantion({"1o1"});
    QCOMPARE(sections->currentIndex(), 0);
}

void TestAnimationPanel::onlyAFrameModeChangeResizesTheList()
{
    ZBObjAnimationWidget *panel = makePanel();
    QListWidget *list = panel->m_pSetList->listWidget();
    // The height in prepare mode is the reference for the two checks below, and it must not be 0
    // or the last one would pass by itself.
    const int prepared = list->height();
    QVERIFY(prepared > 0);
    // Over the desktop the list has no room.
    m_host->app()->frame()->setFrameMode(QStringLiteral("ID_SLIDE_NEW_TRANSPARENT"));
    // The mode has already changed in the frame, but the property reported is another one, so the
    // list must keep its height. Only the "frameMode" report that follows makes it shrink to 0.
    panel->slotStateChanged(QStringLiteral("frameSubject"), QVariant(), QVariant());
    QCOMPARE(list->height(), prepared);
    panel->slotStateChanged(QStringLiteral("frameMode"), QStringLiteral("ID_MODE_PREPARE"),
                            QStringLiteral("ID_SLIDE_NEW_TRANSPARENT"));
    QCOMPARE(list->height(), 0);
}

void TestAnimationPanel::playStateReachesTheListPage()
{
    m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    ZBObjAnimationWidget *panel = makePanel();
    panel->beforeToShow();
    // The button is looked up by the id it has while nothing is selected. The pointer is kept
    // because the play state replaces that id, and a second lookup by it would fail.
    QToolButton *play = idButton(panel->m_pSetList, QStringLiteral("ID_OBJANIMATION_PLAY_ALL"));
    QVERIFY(play);
    // State 1 stands for playing the selected animations, so the button takes over that id
    // although no row is selected.
    panel->slot_setAnimations_State({{"ID", 1}});
    QCOMPARE(play->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_PLAY_SELECTED"));
}

QTEST_MAIN(TestAnimationPanel)
#include "tst_animationpanel.moc"
