// SPDX-License-Identifier: LGPL-2.1-or-later
// The slide setting dock over the stand-in host: its pages per frame mode,
// the state changes it relays, the commands of the animation page reaching
// the host through it, and what it hands on to the animation page.
#include "animationfixture.h"
#include "exampleobjectproperties.h"
#include "exampleslidesettinghost.h"
#include "objanimation/zbobjanimationwidget.h"
#include "objanimation/zbsetlistwidget.h"
#include "objanimation/zbsetobjwidget.h"
#include "pageeffect/slidetransitionplayback.h"
#include "pageeffect/zbeffectwidget.h"
#include "platform/treeitem.h"
#include "platform/zbcanvas.h"
#include "quietmessages.h"
#include "settingdockwidget.h"
#include "settingdynamicwidget.h"

#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QToolBox>
#include <QToolButton>
#include <QFile>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime's own count; its header is not installed with the
// compiler here.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// A mode change takes two calls in these tests: setFrameMode() changes what the frame itself
// reports, and slotStateChanged() with the same id tells the dock about it. Tests that leave one
// out do so on purpose.
const QString kPrepare = QStringLiteral("ID_MODE_PREPARE");
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");
const QString kFadeTransition = QStringLiteral("ID_SLIDE_EFFECT_QC");
const QString kLineColorEffect = QStringLiteral("ID_OBJANIMATION_OTHER_ID_ZB_ITEM_LINE_COLOR");

// What the process holds: its resident size, or under AddressSanitizer
// (whose quarantine keeps freed blocks resident) the sanitizer's own count.
qint64 memoryInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    // -1 stands for a size that could not be read, here and for a line with fewer than two fields.
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field of statm counts resident pages, not bytes, so it is multiplied by the page
    // size: 1200 pages of 4096 bytes give 4915200.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : -1;
#endif
}

// The texts come in tab order, so one comparison checks which pages are in the tool box, how many
// there are and how they are arranged. Without a translator they are the untranslated ids.
QStringList tabTexts(QToolBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

}

// init() builds only the host and leaves the dock to each test, because some tests first put
// records into the host and others need several docks or none in m_dock. The dock hears of changes
// through its slots, which the tests mostly call by hand in place of a host.
class TestSettingDock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pagesFollowTheFrameMode();
    void stateChangesRelayed_data();
    void stateChangesRelayed();
    void openGLSupportFromTheHost();
    void looksFromTheInitMap_data();
    void looksFromTheInitMap();
    void commandsReachTheHost_data();
    void commandsReachTheHost();
    void selectionReachesBothPages();
    void moduleSwitchAndEffectSelection();
    void playStateAndEndReachTheList();
    void backFromTeachingTheListShowsTheActiveSlide();
    void everyPageChangeStopsAnimations();
    void staticNamesTheLastLiveDock();
    void pagesGoWithTheDock();
    void docksLeaveNothingBehind();
    void textsInBothLanguages_data();
    void textsInBothLanguages();

private:
    // The dock belongs to m_dock; the returned pointer is borrowed and ends with cleanup(), or
    // earlier if a test resets m_dock.
    SettingDockWidget *makeDock(const QVariantMap &map = {});
    void prepare();
    // Follows m_dock without a check, so it may be called only after makeDock(). The same holds
    // for sections().
    ZBObjAnimationWidget *panel() const { return m_dock->animationPage(); }
    // The sections are addressed by number: 0 holds "none", 1 the entry effects, 2 the exit
    // effects and 3 the property effects, as the table of commandsReachTheHost() uses them.
    QToolBox *sections() const { return panel()->objectPage()->findChild<QToolBox *>(); }
    // The index as text is what slotEffectsSelected() takes for a record and what
    // selectedEffects() of the list gives back, so both sides of a comparison go through here.
    static QString index(TreeItem *item) { return item->data("actionIndex").toString(); }

    // Declared before m_dock, so that it is destroyed after it: the dock is handed the
    // application, canvas and presentation of this host.
    std::unique_ptr<AnimationHost> m_host;
    std::unique_ptr<SettingDockWidget> m_dock;
    // The commands as the host receives them from the dock.
    QStringList m_commands;
};

void TestSettingDock::initTestCase()
{
    quietPlatformMessages();
}

void TestSettingDock::init()
{
    m_host = std::make_unique<AnimationHost>();
    QVERIFY(m_host->isValid());
    // The cast is not checked at run time; it holds only as long as the items of the host's slide
    // really are ExamplePrimitiveItem objects.
    for (IZBPrimitiveItem *item : m_host->slide(0)->getItems())
        ExampleObjectProperties::addRectangleProperties(static_cast<ExamplePrimitiveItem *>(item));
    m_host->app()->frame()->setFrameMode(kPrepare);
    // Qt Test runs all functions and data rows on one object, so commands of an earlier row would
    // still be here, and commandsReachTheHost() looks at the first one.
    m_commands.clear();
}

void TestSettingDock::cleanup()
{
    // The dock goes before the host whose objects it was given. Deletions it left to the event
    // loop are carried out in between, while the host still exists; no event loop would do that at
    // this point.
    m_dock.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_host.reset();
}

SettingDockWidget *TestSettingDock::makeDock(const QVariantMap &map)
{
    m_dock = std::make_unique<SettingDockWidget>();
    // The application is set before init(), and the presentation is bound last. Tests rely on the
    // dock being bound here, as pagesFollowTheFrameMode() names no active slide itself.
    m_dock->setIZBApplication(m_host->app());
    m_dock->init(map);
    m_dock->sltBindPresentation(m_host->app()->canvas(), m_host->app()->presentation());
    // Connected after the set-up above, so m_commands holds only what the dock sends from here on.
    // Of each command just the id is kept; the map that comes with it is dropped.
    connect(m_dock.get(), &SettingDockWidget::signalClickButton, this, [this](const QString &id, const QVariantMap &) {
        m_commands << id;
        return true;
    });
    return m_dock.get();
}

// The host's first notification in preparation mode and the active slide.
void TestSettingDock::prepare()
{
    // init() has already put the frame into preparation mode; this call only lets the dock know,
    // with an empty old value because there was no earlier mode. It brings the transition and
    // animation pages into the tool box before the slide is set.
    m_dock->slotStateChanged(QStringLiteral("frameMode"), QString(), kPrepare);
    m_dock->sltActiveSlide(m_host->app()->canvas(), m_host->slide(0));
}

// Walks one dock from no notification through preparation and teaching and back, checking after
// each step which pages the tool box holds and that the pages taken out stay hidden.
void TestSettingDock::pagesFollowTheFrameMode()
{
    SettingDockWidget *dock = makeDock();
    QToolBox *box = dock->toolBox();
    // The frame is in preparation mode already, yet the tool box has one page: the others come
    // with the first relayed notification, not with the binding.
    QCOMPARE(tabTexts(box), QStringList{"ID_SLIDE_BACKGROUND"});

    // Sent twice, as the second notification must not add the pages again. It carries no mode, and
    // the pages come all the same.
    dock->slotStateChanged(QStringLiteral("frameSubject"), QVariant(), QVariant());
    dock->slotStateChanged(QStringLiteral("frameSubject"), QVariant(), QVariant());
    const QStringList all{"ID_SLIDE_BACKGROUND", "ID_SLIDE_DYNAMIC", "ID_OBJ_ANIMATION"};
    QCOMPARE(tabTexts(box), all);
    QCOMPARE(box->widget(1), dock->transitionPage());
    QCOMPARE(box->widget(2), panel());

    // Teaching mode keeps the background page alone and starts on the active slide.
    box->setCurrentIndex(2);
    // The frame is switched before the dock is told, so that both the frame and the notification
    // name the same mode when the slot runs.
    m_host->app()->frame()->setFrameMode(kTeaching);
    dock->slotStateChanged(QStringLiteral("frameMode"), kPrepare, kTeaching);
    QCOMPARE(tabTexts(box), QStringList{"ID_SLIDE_BACKGROUND"});
    QVERIFY(panel()->isHidden());
    QVERIFY(dock->transitionPage()->isHidden());
    // This test does not call sltActiveSlide(), so the dock has to find the slide on its own when
    // teaching begins. It also leaves a mark on that slide, checked by the next line.
    QCOMPARE(dock->currentSlide(), m_host->slide(0));
    QCOMPARE(m_host->slide(0)->getParameters("SetStatus_beforePlayAnimations").toInt(), 1);

    // A selection in teaching mode does not bring the page back over the tool box.
    QSignalSpy selected(dock, &SettingDockWidget::sigCurSelectedItems);
    QStringList ids{"0o1"};
    dock->setCurrectIndex(2, ids);
    // The request names page 2, which is not in the tool box now. The page must stay hidden, while
    // the selection is still announced once.
    QVERIFY(panel()->isHidden());
    QCOMPARE(selected.count(), 1);

    m_host->app()->frame()->setFrameMode(kPrepare);
    // Coming back must restore the same page objects in the same order, not new ones; the pointer
    // comparison below checks that for the animation page.
    dock->slotStateChanged(QStringLiteral("frameMode"), kTeaching, kPrepare);
    QCOMPARE(tabTexts(box), all);
    QCOMPARE(box->widget(2), panel());
}

void TestSettingDock::stateChangesRelayed_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("relayed");
    QTest::newRow("frameClose") << "frameClose" << false;
    // The two withheld keys are matched differently. "frameClose" is found anywhere in the key, as
    // in "beforeframeCloseAfter", but with its exact case; "frameSupportOpgl" must be the whole
    // key, so "frameSupportOpgl2" is relayed like any other.
    QTest::newRow("frameClose inside a key") << "beforeframeCloseAfter" << false;
    QTest::newRow("frameclose, other case") << "frameclose" << true;
    QTest::newRow("frameSupportOpgl") << "frameSupportOpgl" << false;
    QTest::newRow("frameSupportOpgl with more") << "frameSupportOpgl2" << true;
    QTest::newRow("frameSubject") << "frameSubject" << true;
}

void TestSettingDock::stateChangesRelayed()
{
    QFETCH(QString, key);
    QFETCH(bool, relayed);
    SettingDockWidget *dock = makeDock();
    QSignalSpy spy(dock, &SettingDockWidget::signalStateChanged_Setting);
    // A fresh dock gets a single notification in preparation mode, so a relayed key shows up twice
    // over: one signal with the three arguments unchanged, and three pages where there was one.
    dock->slotStateChanged(key, QStringLiteral("before"), QStringLiteral("now"));
    QCOMPARE(spy.count(), relayed ? 1 : 0);
    if (relayed)
        QCOMPARE(spy.first(), (QVariantList{key, QVariant(QStringLiteral("before")), QVariant(QStringLiteral("now"))}));
    // A notification that is not relayed changes no pages either.
    QCOMPARE(dock->toolBox()->count(), relayed ? 3 : 1);
}

void TestSettingDock::openGLSupportFromTheHost()
{
    SettingDockWidget *dock = makeDock();
    // Off until the host has said so.
    QVERIFY(!dock->isOpenGLSupported());
    // Here the frame's signal is connected to the slot, so the key and value are those the frame
    // sends and not ones written into the test.
    connect(m_host->app()->frame(), &ZBFrame::sigStateChanged, dock, &SettingDockWidget::slotStateChanged);
    QSignalSpy relayed(dock, &SettingDockWidget::signalStateChanged_Setting);
    m_host->app()->frame()->reportOpenGLSupport();
    QVERIFY(dock->isOpenGLSupported());
    // Only the exact key counts, and neither is relayed nor changes the pages.
    dock->slotStateChanged(QStringLiteral("frameSupportOpgl2"), true, false);
    // The longer key came with false as its new value. Had it been taken for the support key,
    // support would be off now.
    QVERIFY(dock->isOpenGLSupported());
    m_host->app()->frame()->reportOpenGLSupport(false);
    QVERIFY(!dock->isOpenGLSupported());
    // Three notifications have arrived: two reports of the frame, which are held back, and the
    // longer key, which is passed on.
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first().first().toString(), QStringLiteral("frameSupportOpgl2"));
}

void TestSettingDock::looksFromTheInitMap_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("defaults") << QVariantMap() << 260
                              << "QToolBox::tab{background-color: #ffffff; font-size: 16px;}QToolBoxButton{min-height:40px;}"
                                 "QToolBox{background-color: #f0f0f0;}";
    // The presence of "IsLumora" decides the tab colour, not its value: with false it is #b9b9b9,
    // without the key #ffffff. The width and background come straight from the map, where the
    // defaults are 260 and #f0f0f0.
    QTest::newRow("IsLumora false still counts")
        << QVariantMap{{"IsLumora", false}, {"width", 300}, {"BackgroundColor", "#123456"}} << 300
        << "QToolBox::tab{background-color: #b9b9b9; font-size: 16px;}QToolBoxButton{min-height:40px;}"
           "QToolBox{background-color: #123456;}";
}

void TestSettingDock::looksFromTheInitMap()
{
    QFETCH(QVariantMap, map);
    QFETCH(int, width);
    QFETCH(QString, sheet);
    SettingDockWidget *dock = makeDock(map);
    // The pages lay out for the width; the tool box holds them beside a
    // 26-pixel scroll bar, the dock that inside its margins.
    QCOMPARE(panel()->objectPage()->width(), width);
    QCOMPARE(dock->toolBox()->width(), width + 26);
    // For the default width of 260 the tool box is 286 wide and the dock 288, the last two pixels
    // being the margins of one pixel on the left and right.
    QCOMPARE(dock->width(), width + 28);
    QCOMPARE(dock->toolBox()->styleSheet(), sheet);
    QCOMPARE(dock->layout()->contentsMargins(), QMargins(1, 1, 1, 1));
}

void TestSettingDock::commandsReachTheHost_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    // The record starts with one effect and the button is another of the same section, so that the
    // click is a real change and has something to report.
    QTest::newRow("entry") << "ID_OBJANIMATION_ENTER_ZOOM" << 1 << "ID_OBJANIMATION_ENTER_FADE"
                           << "ID_OBJANIMATION_ITEM_CHANGED";
    QTest::newRow("exit") << "ID_OBJANIMATION_OUT_ERASURE" << 2 << "ID_OBJANIMATION_OUT_FADE"
                          << "ID_OBJANIMATION_ITEM_CHANGED";
    QTest::newRow("property") << kLineColorEffect << 3 << "ID_ZB_ITEM_LINE_WIDTH" << "ID_OBJANIMATION_ITEM_CHANGED";
    // Choosing "none" for an object that has an effect removes the record, so the command is a
    // delete and not a change.
    QTest::newRow("none") << "ID_OBJANIMATION_ENTER_FADE" << 0 << "ID_OBJANIMATION_NONE" << "ID_OBJANIMATION_ITEM_DELETE";
    // -1: the list page's play button.
    QTest::newRow("list") << "ID_OBJANIMATION_ENTER_FADE" << -1 << "" << "ID_OBJANIMATION_PLAY_SINCE";
}

void TestSettingDock::commandsReachTheHost()
{
    QFETCH(QString, effect);
    QFETCH(int, section);
    QFETCH(QString, button);
    QFETCH(QString, command);
    // The record is in the model before the dock is made and told the slide, so the list page has
    // its row from the start.
    TreeItem *record = m_host->insertRecord("0o1", effect);
    makeDock();
    prepare();
    if (section < 0)
        panel()->listTab()->click();
    // The map leads from an object's id to the indexes of its chosen effects. With nothing
    // selected the object page is disabled and its buttons would not react.
    m_dock->slotEffectsSelected({{"0o1", QStringList{index(record)}}});
    if (section >= 0) {
        // Selecting the effect opens the section it belongs to, but the "none" row has an entry
        // effect and needs section 0, so the section is set explicitly.
        sections()->setCurrentIndex(section);
        QVERIFY(clickIdButton(panel()->objectPage(), button));
    } else {
        QVERIFY(clickIdButton(panel()->m_pSetList, command));
    }
    // A change may be followed by its preview.
    QVERIFY(!m_commands.isEmpty());
    // A command may carry more text after a semicolon; only the part in front is compared.
    QCOMPARE(m_commands.first().section(QLatin1Char(';'), 0, 0), command);
}

// Covers the two ways a selection comes in: slotEffectsSelected() names effects and marks them on
// both pages, while setCurrectIndex() names canvas objects and leaves the animation page to find
// their records.
void TestSettingDock::selectionReachesBothPages()
{
    TreeItem *fade = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    TreeItem *out = m_host->insertRecord("0o2", "ID_OBJANIMATION_OUT_FADE");
    makeDock();
    prepare();
    QVERIFY(!panel()->objectPage()->isEnabled());

    // The effect selection: the object page's section and the list's rows.
    m_dock->slotEffectsSelected({{"0o1", QStringList{index(fade)}}});
    QVERIFY(panel()->objectPage()->isEnabled());
    QCOMPARE(sections()->currentIndex(), 1);
    QCOMPARE(panel()->m_pSetList->selectedEffects(), QStringList{index(fade)});

    // The canvas selection: the animation page becomes current and looks up
    // the objects' records; the chosen animation is not among 0o2's.
    QSignalSpy selected(m_dock.get(), &SettingDockWidget::sigCurSelectedItems);
    QStringList ids{"0o2"};
    m_dock->setCurrectIndex(2, ids);
    QCOMPARE(m_dock->toolBox()->currentIndex(), 2);
    QCOMPARE(selected.count(), 1);
    // The effect chosen above belongs to 0o1. With 0o2 alone selected it is not found, so the
    // section falls back to 0; with both objects selected, below, it is found again and section 1
    // opens.
    QCOMPARE(sections()->currentIndex(), 0);
    ids = QStringList{"0o1", "0o2"};
    m_dock->setCurrectIndex(2, ids);
    QCOMPARE(sections()->currentIndex(), 1);

    m_dock->slotEffectsSelected({{"0o1", QStringList{index(fade)}}, {"0o2", QStringList{index(out)}}});
    QCOMPARE(panel()->m_pSetList->selectedEffects().size(), 2);
}

void TestSettingDock::moduleSwitchAndEffectSelection()
{
    TreeItem *fade = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    makeDock();
    prepare();
    m_dock->slotEffectsSelected({{"0o1", QStringList{index(fade)}}});

    // A module switch clears the list's selection; outside preparation it disables the page.
    m_dock->sltSwitchModule(QStringLiteral("pen"), QStringLiteral("ID_PEN"));
    QVERIFY(panel()->isEnabled());
    QVERIFY(panel()->m_pSetList->selectedEffects().isEmpty());
    m_host->app()->frame()->setFrameMode(kTeaching);
    // The same call as before, and the dock got no slotStateChanged() for the new mode. The
    // different outcome therefore rests on the mode the frame reports at this moment.
    m_dock->sltSwitchModule(QStringLiteral("pen"), QStringLiteral("ID_PEN"));
    QVERIFY(!panel()->isEnabled());

    // The next selection from the canvas enables it again.
    m_dock->slotEffectsSelected({{"0o1", QStringList{index(fade)}}});
    QVERIFY(panel()->isEnabled());
    QCOMPARE(panel()->m_pSetList->selectedEffects(), QStringList{index(fade)});
}

void TestSettingDock::playStateAndEndReachTheList()
{
    m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    makeDock();
    prepare();
    // One button serves for playing and stopping. Its "ID" property names the command it stands
    // for at the time, which is why the same pointer is checked after each step.
    QToolButton *play = idButton(panel()->m_pSetList, QStringLiteral("ID_OBJANIMATION_PLAY_ALL"));
    QVERIFY(play);
    m_dock->slot_setAnimations_State({{"ID", 0}});
    QCOMPARE(play->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_PLAY_STOP"));
    m_dock->slot_animations_finished();
    QCOMPARE(play->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_PLAY_ALL"));

    // The host changed the model behind the list: the dock has it rebuilt.
    m_host->insertRecord("0o2", "ID_OBJANIMATION_ENTER_FADE");
    // The list does not follow the model by itself: the new record is in the host, but the row
    // appears only after slotUpdateWindow().
    QCOMPARE(panel()->m_pSetList->listWidget()->count(), 1);
    m_dock->slotUpdateWindow();
    QCOMPARE(panel()->m_pSetList->listWidget()->count(), 2);
}

void TestSettingDock::backFromTeachingTheListShowsTheActiveSlide()
{
    m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    makeDock();
    ExampleCanvas *canvas = m_host->app()->canvas();
    // The only record is on the first slide, so the list of the second one is empty.
    canvas->setActiveIndex(1);
    m_dock->slotStateChanged(QStringLiteral("frameMode"), QString(), kPrepare);
    m_dock->sltActiveSlide(canvas, m_host->slide(1));
    QCOMPARE(panel()->m_pSetList->listWidget()->count(), 0);

    // Teaching turns back to the first slide; preparation shows its animation.
    m_host->app()->frame()->setFrameMode(kTeaching);
    m_dock->slotStateChanged(QStringLiteral("frameMode"), kPrepare, kTeaching);
    canvas->setActiveIndex(0);
    m_dock->sltActiveSlide(canvas, m_host->slide(0));
    m_host->app()->frame()->setFrameMode(kPrepare);
    // The spy starts after the teaching part, so it counts only what the return to preparation
    // causes. No sltActiveSlide() follows that return: the dock must remember the slide set while
    // teaching and fill the list from it.
    QSignalSpy shows(m_dock.get(), &SettingDockWidget::sigShowEffectWindow);
    m_dock->slotStateChanged(QStringLiteral("frameMode"), kTeaching, kPrepare);
    QCOMPARE(panel()->m_pSetList->listWidget()->count(), 1);
    QCOMPARE(shows.count(), 1);
    // Further notifications in preparation leave the page as it is.
    m_dock->slotStateChanged(QStringLiteral("frameSubject"), QVariant(), QVariant());
    QCOMPARE(shows.count(), 1);
}

void TestSettingDock::everyPageChangeStopsAnimations()
{
    makeDock();
    prepare();
    // Both spies are made after prepare(), so nothing the set-up sends is counted.
    QSignalSpy stops(m_dock.get(), &SettingDockWidget::signal_SetStatus_NoAnimationsRun);
    QSignalSpy shows(m_dock.get(), &SettingDockWidget::sigShowEffectWindow);
    m_dock->toolBox()->setCurrentIndex(2);
    QCOMPARE(stops.count(), 1);
    // Setting the page that is already current is no change, so the count stays.
    m_dock->toolBox()->setCurrentIndex(2);
    QCOMPARE(stops.count(), 1);
    m_dock->toolBox()->setCurrentIndex(1);
    QCOMPARE(stops.count(), 2);
    // The animation page's own signals come through the dock as well.
    panel()->listTab()->click();
    QCOMPARE(stops.count(), 3);
    // One show in total: turning the tool box pages stops animations but asks for no effect
    // window; the click on the list tab does both.
    QCOMPARE(shows.count(), 1);
    QCOMPARE(shows.first().first().toBool(), true);
}

void TestSettingDock::staticNamesTheLastLiveDock()
{
    // These docks get no application and no init(), so the static pointer has to be kept by
    // construction and destruction alone. The test needs no other dock alive, which holds because
    // cleanup() drops m_dock after each test.
    auto first = std::make_unique<SettingDockWidget>();
    QCOMPARE(SettingDockWidget::m_setDockWidget, first.get());
    auto second = std::make_unique<SettingDockWidget>();
    QCOMPARE(SettingDockWidget::m_setDockWidget, second.get());
    // An older dock going leaves the newest named.
    first.reset();
    QCOMPARE(SettingDockWidget::m_setDockWidget, second.get());
    auto third = std::make_unique<SettingDockWidget>();
    second.reset();
    QCOMPARE(SettingDockWidget::m_setDockWidget, third.get());
    third.reset();
    QCOMPARE(SettingDockWidget::m_setDockWidget, static_cast<SettingDockWidget *>(nullptr));
}

void TestSettingDock::pagesGoWithTheDock()
{
    // Never in preparation mode: the two pages stayed out of the tool box.
    SettingDockWidget *dock = makeDock();
    // A QPointer turns null when its object is destroyed. Pages outside the tool box are not
    // deleted along with it, so the dock has to take care of them itself.
    const QPointer<QWidget> transition = dock->transitionPage();
    const QPointer<QWidget> animation = dock->animationPage();
    QVERIFY(transition->isHidden());
    QVERIFY(animation->isHidden());
    m_dock.reset();
    QVERIFY(!transition);
    QVERIFY(!animation);
}

void TestSettingDock::docksLeaveNothingBehind()
{
    // As a host makes its dock, beside its canvas in its window; every dock
    // plays a transition: a pick in preparation mode, the entering one when
    // teaching mode begins.
    QWidget window;
    auto *view = new QWidget(&window);
    view->resize(160, 120);
    auto *canvas = new ZBCanvas(&window);
    canvas->setWidget(view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The effect is stored on the slide so that the entering transition of the teaching rounds has
    // something to play.
    m_host->slide(0)->setParameters(QStringLiteral("EffectType"), kFadeTransition);
    const QVariantMap map = ExampleSlideSettingHost::initMap(m_host->app());
    const auto round = [&](int i) {
        // Odd rounds teach and even ones prepare, so round 1 begins with teaching.
        const bool teaching = i % 2;
        m_host->app()->frame()->setFrameMode(teaching ? kTeaching : kPrepare);
        auto *dock = new SettingDockWidget;
        dock->setParent(&window);
        {
            // The inner scope ends the helper host before the dock it was given is deleted.
            ExampleSlideSettingHost host(m_host->app(), dock);
            host.setUp(canvas, map);
            if (!teaching)
                host.dockButton(kFadeTransition)->click();
        }
        QCoreApplication::processEvents();
        // The player is asked for through the dock, so this has to be read before the delete.
        // Deleting the dock also takes it off the window's list of children, so the window does
        // not delete it again.
        const bool played = dock->transitionPlayback()->player();
        delete dock;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return played;
    };
    // The first rounds fill caches that stay for good, so measuring starts at round 20. Over the
    // 180 rounds that remain, 2 MiB allow about 11650 bytes a round.
    qint64 atRound20 = 0;
    for (int i = 1; i <= 200; ++i) {
        QVERIFY2(round(i), qPrintable(QStringLiteral("round %1 played no transition").arg(i)));
        QVERIFY2(view->findChildren<QWidget *>().isEmpty(), qPrintable(QStringLiteral("round %1 left a player").arg(i)));
        if (i == 20)
            atRound20 = memoryInUse();
    }
    const qint64 growth = memoryInUse() - atRound20;
    QVERIFY2(growth < 2 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes from round 20 to 200").arg(growth)));
}

void TestSettingDock::textsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("panelTabs");
    QTest::newRow("en_US") << "en_US" << QStringList{"Background", "Transition", "Animation"} << QStringList{"Object", "List"};
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"背景", "切换效果", "动画"} << QStringList{"对象", "列表"};
}

void TestSettingDock::textsInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, panelTabs);
    makeDock();
    prepare();
    // The dock was made without a translator and still shows ids; retranslateUi() has to replace
    // all of them in the existing widgets.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    m_dock->retranslateUi();
    QCOMPARE(tabTexts(m_dock->toolBox()), tabs);
    QCOMPARE((QStringList{panel()->objectTab()->text(), panel()->listTab()->text()}), panelTabs);
    // Later tests compare ids again. If a check above fails, the function returns early, and the
    // translator's own destructor takes it out of the application.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestSettingDock)
#include "tst_settingdock.moc"
