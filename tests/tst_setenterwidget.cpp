// SPDX-License-Identifier: LGPL-2.1-or-later
// The entry and exit effect page driven through the stand-in host: its
// slides own the animation models the page writes into.
#include "animationfixture.h"
#include "objanimation/animationrecord.h"
#include "objanimation/zbsetenterwidget.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "testenvironment.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Three ids fill exactly one row of the three-column button panel, which the expected page height
// depends on. Fade has to stay first, because textsInBothLanguages() reads the tooltip of the
// first tool button.
const QStringList kEnter{"ID_OBJANIMATION_ENTER_FADE", "ID_OBJANIMATION_ENTER_FLYIN", "ID_OBJANIMATION_ENTER_ZOOM"};
// In this pair OUT_FADE has no effect options and OUT_BLINDS has some, so an exit page can be
// tested with its option button both hidden and shown.
const QStringList kExit{"ID_OBJANIMATION_OUT_FADE", "ID_OBJANIMATION_OUT_BLINDS"};

// The page sends these ids with the whole suffix, and the tests compare the complete string. The
// parameter map of an add command is still keyed by the bare id, without the suffix.
const QString kAdd = QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM;PropertyName:;PropertyType:;State:");
const QString kChanged = QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED;PropertyName:;PropertyType:;State:");
const QString kPreview = QStringLiteral("ID_OBJANIMATION_PLAY_PREVIEW;PropertyName:;PropertyType:;State:");

// The effect ids serve as button texts too, so without a translator a button's text is its id.
QVariantMap buttonSpec(const QStringList &ids)
{
    // Three columns of 60 pixels with no spacing or margins make the panel 180 pixels wide, the
    // page width that layoutFollowsTheButtonPanel() expects.
    return {{"IDList", ids},          {"textList", ids},        {"Column", QStringLiteral("3")},
            {"spacing", 0},           {"margins", 0},           {"buttonFixedWidth", 60},
            {"PixmapPostfix", "png"}, {"FontColor", "#333333"}, {"BackgroundColor", "#ffffff"},
            {"ToolBtnStyle", 3},
            {"ButtonStyleSheet", "QToolButton{border:none;}QToolButton:checked{border:2px solid #3aa501;}"}};
}

// Builds the expected parameters of a change command. The inner map holds the values from before
// the change, keyed by the record's action index, so a duration going from 2 to 0.5 is reported as
// "2".
QVariantMap commonChange(const QString &actionIndex, const QVariantMap &previous)
{
    return {{"change_common", QVariantMap{{actionIndex, previous}}}};
}

}

// Each test builds a page with makePage(), hands it a selection with select() as the surrounding
// object page would, and then operates its buttons, slider or menu. Results are read in two
// places: the records in the slide's model, and the signals caught by spies. The spies are created
// after the setup so that they count just the step under test.
class TestSetEnterWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void layoutFollowsTheButtonPanel();
    // QtTest calls the function with the _data suffix to fill a table and then runs the test once
    // per row, with init() and cleanup() around each run.
    void addsRecords_data();
    void addsRecords();
    void clickWithoutSelection();
    void changesTheEffectOfTheShownRecord();
    void exitEffectChangesAnEntryRecord();
    void severalObjectsReplaceTheirAnimation();
    void selectionSetsTheSlider_data();
    void selectionSetsTheSlider();
    void sliderWritesEachStep();
    void optionMenu();
    void effectWithoutOptions();
    void slideChangeUsesTheNewModel();
    void deletedRecordIsNotWritten();
    void objectPageReadsTheSelectionAgain();
    void textsInBothLanguages_data();
    void textsInBothLanguages();

private:
    ZBSetEnterWidget *makePage(const QStringList &ids, const QString &name);
    ExampleSlide *slide(int index) { return m_host->slide(index); }
    TreeModel *model(int index = 0) { return m_host->model(index); }
    // What the object page does on a selection change.
    void select(ZBSetEnterWidget *page, const QStringList &objIds, int slideIndex = 0);
    void click(ZBSetEnterWidget *page, const QString &effectId);
    TreeItem *insertRecord(const QString &objId, const QString &effectId, const QString &duration,
                           const QString &option = QString())
    {
        return m_host->insertRecord(objId, effectId, duration, option);
    }

    // Members are destroyed in reverse order, so the pages under m_objectPage go first, then the
    // host, then the environment. Keep this declaration order.
    TestEnvironment m_env;
    std::unique_ptr<AnimationHost> m_host;
    // Parent of the pages that makePage() creates; resetting it deletes them.
    std::unique_ptr<QWidget> m_objectPage;
};

// Every test function and every data row gets a new host, so records and play numbers from one run
// can't reach the next.
void TestSetEnterWidget::init()
{
    m_host = std::make_unique<AnimationHost>();
    // If this check fails, init() returns here and QtTest skips the test function, so no test runs
    // with an unusable host.
    QVERIFY(m_host->isValid());
    m_objectPage = std::make_unique<QWidget>();
}

void TestSetEnterWidget::cleanup()
{
    // The pages were given the host's application, so they are destroyed while it still exists.
    m_objectPage.reset();
    m_host.reset();
}

// The returned page belongs to m_objectPage and must not be deleted by the caller. Neither widget
// is shown, so tests ask isHidden(), which reads a child's own state, where isVisible() would be
// false throughout.
ZBSetEnterWidget *TestSetEnterWidget::makePage(const QStringList &ids, const QString &name)
{
    auto *page = new ZBSetEnterWidget(m_objectPage.get());
    page->setIZBApplication(m_host->app());
    page->init({{"Button", buttonSpec(ids)}});
    page->setObjectName(name);
    return page;
}

// Passes the page the records of the given objects and then makes the first valid one current.
// When there is no valid record, setTreeItem() isn't called at all, so a test that needs the page
// to have no current record passes nullptr itself afterwards.
void TestSetEnterWidget::select(ZBSetEnterWidget *page, const QStringList &objIds, int slideIndex)
{
    QVariantMap records = model(slideIndex)->getObjs_Aniamtions(objIds);
    page->setCurrectState(objIds, records);
    const QVariantMap current = AnimationRecord::firstValid(records);
    if (!current.isEmpty())
        page->setTreeItem(model(slideIndex)->getOneTreeItem_ObjAnimation(current));
}

// Presses the button that carries the effect id and names the id in the failure text when the page
// has no such button.
void TestSetEnterWidget::click(ZBSetEnterWidget *page, const QString &effectId)
{
    if (!clickIdButton(page, effectId))
        QFAIL(qPrintable(QStringLiteral("no button %1").arg(effectId)));
}

void TestSetEnterWidget::layoutFollowsTheButtonPanel()
{
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    // Three 60-pixel columns: the slider leaves room for the 40-pixel text.
    QCOMPARE(page->width(), 180);
    auto *slider = page->findChild<QSlider *>();
    QCOMPARE(slider->size(), QSize(130, 40));
    // The slider counts tenths of a second: 1 to 50 stands for 0.1 to 5 seconds, and the initial 5
    // is half a second.
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 50);
    QCOMPARE(slider->value(), 5);
    // One row of 48-pixel icons with two font heights of text under them.
    QCOMPARE(page->getHeight(), 76 + 40 + 150);
    auto *option = page->findChild<QPushButton *>();
    QCOMPARE(option->size(), QSize(17, 17));
    // No effect has been chosen yet, so there are no options to offer.
    QVERIFY(option->isHidden());
}

void TestSetEnterWidget::addsRecords_data()
{
    QTest::addColumn<bool>("exitPage");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QString>("option");
    // The option column is what a new record must receive without anyone opening the option menu.
    // It is empty for effects that have no options.
    QTest::newRow("entry, one object") << false << "ID_OBJANIMATION_ENTER_FLYIN" << QStringList{"0o1"}
                                       << "ID_OBJANIMATION_OPTION_FROM_BOTTOM";
    // The ids are deliberately not in sorted order: new records have to follow the order of the
    // selection, not the key order of a map.
    QTest::newRow("entry, three objects") << false << "ID_OBJANIMATION_ENTER_FADE" << QStringList{"0o3", "0o1", "0o2"} << "";
    QTest::newRow("exit, one object") << true << "ID_OBJANIMATION_OUT_FADE" << QStringList{"0o2"} << "";
    QTest::newRow("exit, two objects") << true << "ID_OBJANIMATION_OUT_BLINDS" << QStringList{"0o1", "0o2"}
                                       << "ID_OBJANIMATION_OPTION_HORIZONTAL";
}

void TestSetEnterWidget::addsRecords()
{
    QFETCH(bool, exitPage);
    QFETCH(QString, effect);
    QFETCH(QStringList, objects);
    QFETCH(QString, option);
    // An earlier click gives the slide a play number to continue from.
    insertRecord("0o3x", "ID_OBJANIMATION_ENTER_FADE", "1");

    ZBSetEnterWidget *page = makePage(exitPage ? kExit : kEnter, exitPage ? "ID_OBJANIMATION_UI_LEAVE" : "ID_OBJANIMATION_UI_ENTER");
    // None of the selected objects has a record yet, so no item becomes current and the click has
    // to add records instead of changing one.
    select(page, objects);
    // setValue() works although the slider is disabled without a record. The 15 tenths set here
    // are the duration of 1.5 expected in each new record.
    page->findChild<QSlider *>()->setValue(15);
    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    QSignalSpy touched(page, &ZBSetEnterWidget::sigCurStrID);
    click(page, effect);

    // One click gives two commands in a fixed order: the add command with the new indexes, then
    // the preview that starts from those same indexes.
    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(0).at(0).toString(), kAdd);
    const QStringList added = commands.at(0).at(1).toMap().value("ID_OBJANIMATION_ITEM_ADDITEM").toStringList();
    QCOMPARE(added.size(), objects.size());
    QCOMPARE(commands.at(1).at(0).toString(), kPreview);
    QCOMPARE(commands.at(1).at(1).toMap(), (QVariantMap{{"actionIndex_start", added}}));
    QCOMPARE(touched.count(), 1);
    // The second signal carries the effect, the new indexes and the selected objects, the last two
    // in matching order.
    QCOMPARE(touched.at(0), (QVariantList{effect, added, objects}));

    for (int i = 0; i < objects.size(); ++i) {
        TreeItem *item = model()->getOneTreeItem_ObjAnimation(added.at(i), true);
        QVERIFY(item);
        QCOMPARE(item->data("targetID").toString(), objects.at(i));
        QCOMPARE(item->data("interactiveType").toString(), effect);
        QCOMPARE(item->data("duration").toString(), QStringLiteral("1.5"));
        // Only the first record waits for a click; the others start along with it, so one click
        // plays the whole selection.
        QCOMPARE(item->data("activeMode").toString(), QString(i == 0 ? "click" : "from_previous"));
        // The earlier record holds play number 1. All new records share the next number, 2,
        // because those after the first don't wait for a click of their own.
        QCOMPARE(item->data("playnumber").toInt(), 2);
        QCOMPARE(item->data("effectoption").toString(), option);
        QCOMPARE(item->data("valid").toBool(), true);
    }
    // The option button shows exactly when the chosen effect gave the records an option.
    QCOMPARE(page->findChild<QPushButton *>()->isHidden(), option.isEmpty());
}

// With nothing selected a click inserts no record, yet both commands and the signal still go out
// with empty lists. A receiver therefore has to accept an empty index list.
void TestSetEnterWidget::clickWithoutSelection()
{
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {});
    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    QSignalSpy touched(page, &ZBSetEnterWidget::sigCurStrID);
    click(page, "ID_OBJANIMATION_ENTER_FADE");

    QVERIFY(model()->getObjs_Aniamtions({"0o1", "0o2", "0o3"}).isEmpty());
    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(0), (QVariantList{kAdd, QVariantMap{{"ID_OBJANIMATION_ITEM_ADDITEM", QStringList()}}}));
    QCOMPARE(commands.at(1), (QVariantList{kPreview, QVariantMap{{"actionIndex_start", QStringList()}}}));
    QCOMPARE(touched.at(0), (QVariantList{"ID_OBJANIMATION_ENTER_FADE", QStringList(), QStringList()}));
}

void TestSetEnterWidget::changesTheEffectOfTheShownRecord()
{
    TreeItem *record = insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE", "2");
    const QString index = record->data("actionIndex").toString();
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {"0o1"});
    // A duration of "2" seconds stands at 20 on the slider.
    QCOMPARE(page->findChild<QSlider *>()->value(), 20);

    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    QSignalSpy touched(page, &ZBSetEnterWidget::sigCurStrID);
    click(page, "ID_OBJANIMATION_ENTER_ZOOM");

    // The key is still the old index: with one object and a current record the effect is changed
    // in place, not replaced by a new record.
    QCOMPARE(model()->getObjs_Aniamtions({"0o1"}).keys(), QStringList{index});
    QCOMPARE(record->data("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_ENTER_ZOOM"));
    // The click puts the slider back to its default of 5, and that move from 20 is written to the
    // record like any other, as 0.5.
    QCOMPARE(record->data("duration").toString(), QStringLiteral("0.5"));
    QCOMPARE(record->data("effectoption").toString(), QStringLiteral("ID_OBJANIMATION_OPTION_IN"));
    QCOMPARE(commands.count(), 3);
    // The duration change goes out first, then the effect change, then the preview. Effect and
    // option travel in one change, so both return together when the previous values are restored.
    QCOMPARE(commands.at(0), (QVariantList{kChanged, commonChange(index, {{"duration", "2"}})}));
    QCOMPARE(commands.at(1), (QVariantList{kChanged, commonChange(index, {{"interactiveType", "ID_OBJANIMATION_ENTER_FADE"},
                                                                          {"effectoption", ""}})}));
    QCOMPARE(commands.at(2), (QVariantList{kPreview, QVariantMap{{"actionIndex_start", QStringList{index}}}}));
    QCOMPARE(touched.at(0), (QVariantList{"ID_OBJANIMATION_ENTER_ZOOM", QStringList{index}, QStringList{"0o1"}}));
    QVERIFY(!page->findChild<QPushButton *>()->isHidden());

    // A second click changes the same record again; the slider already
    // stands at 0.5 seconds, so no duration change goes out.
    commands.clear();
    click(page, "ID_OBJANIMATION_ENTER_FADE");
    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(0), (QVariantList{kChanged, commonChange(index, {{"interactiveType", "ID_OBJANIMATION_ENTER_ZOOM"},
                                                                          {"effectoption", "ID_OBJANIMATION_OPTION_IN"}})}));
    // Fade has no options, so the option left over from the zoom effect is cleared.
    QCOMPARE(record->data("effectoption").toString(), QString());
}

void TestSetEnterWidget::exitEffectChangesAnEntryRecord()
{
    // The option is given explicitly and differs from the one a click on zoom assigns (OPTION_IN),
    // so the check on the previous values can tell the two apart.
    TreeItem *record = insertRecord("0o1", "ID_OBJANIMATION_ENTER_ZOOM", "1", "ID_OBJANIMATION_OPTION_OUT");
    ZBSetEnterWidget *enter = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    ZBSetEnterWidget *exit = makePage(kExit, "ID_OBJANIMATION_UI_LEAVE");
    select(enter, {"0o1"});
    select(exit, {"0o1"});
    // Not one of the exit page's effects: its slider shows the default.
    QCOMPARE(exit->findChild<QSlider *>()->value(), 5);

    QSignalSpy commands(exit, &ZBSetEnterWidget::signalClickButton);
    // The exit page changes the entry record instead of adding a second one, since it is the
    // current record of the selected object on both pages.
    click(exit, "ID_OBJANIMATION_OUT_BLINDS");
    QCOMPARE(model()->getObjs_Aniamtions({"0o1"}).size(), 1);
    QCOMPARE(record->data("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_OUT_BLINDS"));
    QCOMPARE(record->data("effectoption").toString(), QStringLiteral("ID_OBJANIMATION_OPTION_HORIZONTAL"));
    // The slider did not move, so the duration stays.
    QCOMPARE(record->data("duration").toString(), QStringLiteral("1"));
    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(0).at(1).toMap(), commonChange(record->data("actionIndex").toString(),
                                                        {{"interactiveType", "ID_OBJANIMATION_ENTER_ZOOM"},
                                                         {"effectoption", "ID_OBJANIMATION_OPTION_OUT"}}));
}

// With two objects selected a click doesn't edit records in place. It adds a new record per object
// and deletes the selected objects' old ones, and both lists travel in a single change_more
// command.
void TestSetEnterWidget::severalObjectsReplaceTheirAnimation()
{
    // The index is kept as a string because this record is removed by the click, and the test
    // later looks it up again by that index.
    const QString old1 = insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE", "1")->data("actionIndex").toString();
    const QString other = insertRecord("0o3", "ID_OBJANIMATION_ENTER_FADE", "1")->data("actionIndex").toString();
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {"0o1", "0o2"});
    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    click(page, "ID_OBJANIMATION_ENTER_FLYIN");

    const QVariantMap more = commands.at(0).at(1).toMap().value("change_more").toMap();
    const QStringList added = more.value("add").toStringList();
    QCOMPARE(commands.at(0).at(0).toString(), kChanged);
    QCOMPARE(added.size(), 2);
    QCOMPARE(more.value("delete").toStringList(), QStringList{old1});
    QVERIFY(!model()->getOneTreeItem_ObjAnimation(old1, true));
    QStringList kept = model()->getObjs_Aniamtions({"0o1", "0o2"}).keys();
    // Both lists are sorted because the added indexes arrive in creation order while the map
    // yields its keys in sorted order.
    kept.sort();
    QStringList sortedAdded = added;
    sortedAdded.sort();
    QCOMPARE(kept, sortedAdded);
    QCOMPARE(commands.at(1).at(1).toMap(), (QVariantMap{{"actionIndex_start", added}}));

    // The section opened on another object's animation: the page still
    // reports that index as replaced, but only animations of the selected
    // objects go.
    page->setCurStrID({other});
    commands.clear();
    click(page, "ID_OBJANIMATION_ENTER_FADE");
    QCOMPARE(commands.at(0).at(1).toMap().value("change_more").toMap().value("delete").toStringList(), QStringList{other});
    QVERIFY(model()->getOneTreeItem_ObjAnimation(other, true));
    // Two records from the first click plus two from the second make four. The index reported as
    // replaced belongs to 0o3, so neither that record nor the first two are removed.
    QCOMPARE(model()->getObjs_Aniamtions({"0o1", "0o2"}).size(), 4);
}

void TestSetEnterWidget::selectionSetsTheSlider_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.5") << "1.5" << 15 << "1.5s";
    QTest::newRow("0.3") << "0.3" << 3 << "0.3s";
    // Whole seconds are shown without a decimal place, and 50 is the top of the slider's range.
    QTest::newRow("5") << "5" << 50 << "5s";
    // An empty duration means that no valid record is inserted. The slider must then show the
    // default and be disabled.
    QTest::newRow("no record") << "" << 5 << "0.5s";
}

void TestSetEnterWidget::selectionSetsTheSlider()
{
    QFETCH(QString, duration);
    QFETCH(int, value);
    QFETCH(QString, text);
    if (!duration.isEmpty())
        insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE", duration);
    // An invalid record counts as none.
    TreeItem *none = insertRecord("0o1", "ID_OBJANIMATION_NONE", "3");
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    auto *slider = page->findChild<QSlider *>();
    // No row expects 40, so the slider has to be moved by the selection in every row, also where
    // the result is the default.
    slider->setValue(40);
    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    select(page, {"0o1"});

    QCOMPARE(slider->value(), value);
    QCOMPARE(slider->isEnabled(), !duration.isEmpty());
    bool shown = false;
    for (const QLabel *label : page->findChildren<QLabel *>())
        shown = shown || label->text() == text;
    QVERIFY(shown);
    // Moving the slider to show a record must not write back. Otherwise merely selecting an object
    // would send change commands.
    QCOMPARE(commands.count(), 0);
    QCOMPARE(none->data("duration").toString(), QStringLiteral("3"));
}

void TestSetEnterWidget::sliderWritesEachStep()
{
    TreeItem *record = insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE", "1");
    const QString index = record->data("actionIndex").toString();
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {"0o1"});
    auto *slider = page->findChild<QSlider *>();
    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    // Each step is one tenth of a second, so five steps take the slider from 10 to 15.
    for (int step = 0; step < 5; ++step)
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);

    QCOMPARE(record->data("duration").toString(), QStringLiteral("1.5"));
    QCOMPARE(commands.count(), 5);
    // Each command carries the value from just before its own step, not from before the whole
    // movement. The last one therefore reports "1.4" while the record already holds "1.5".
    const QStringList before{"1", "1.1", "1.2", "1.3", "1.4"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(commands.at(i), (QVariantList{kChanged, commonChange(index, {{"duration", before.at(i)}})}));
}

void TestSetEnterWidget::optionMenu()
{
    TreeItem *record = insertRecord("0o1", "ID_OBJANIMATION_ENTER_FLYIN", "1", "ID_OBJANIMATION_OPTION_FROM_LEFT");
    const QString index = record->data("actionIndex").toString();
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {"0o1"});
    QVERIFY(!page->findChild<QPushButton *>()->isHidden());

    // The menu is built without being run, so its actions can be triggered directly and nothing
    // waits for input.
    QMenu *menu = page->createEffectOptionMenu("ID_OBJANIMATION_ENTER_FLYIN");
    QCOMPARE(menu->parent(), page);
    const QList<QAction *> actions = menu->actions();
    QStringList ids;
    for (const QAction *action : actions) {
        ids << action->property("ID").toString();
        QVERIFY(action->isCheckable());
        QCOMPARE(action->isChecked(), action->property("ID") == "ID_OBJANIMATION_OPTION_FROM_LEFT");
    }
    // The menu lists the options in the model's order, on which the index used below to pick
    // FROM_TOP depends.
    QCOMPARE(ids, model()->getValidEffectOptions("ID_OBJANIMATION_ENTER_FLYIN"));
    // Items twice the 14-pixel font plus 10, icons twice the font.
    QVERIFY(menu->styleSheet().contains("height: 38px;"));
    QCOMPARE(menu->style()->pixelMetric(QStyle::PM_SmallIconSize), 28);

    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    actions.at(3)->trigger();
    QCOMPARE(record->data("effectoption").toString(), QStringLiteral("ID_OBJANIMATION_OPTION_FROM_TOP"));
    // Choosing an option sends the change with the previous option and then a preview of the same
    // record.
    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(0), (QVariantList{kChanged, commonChange(index, {{"effectoption", "ID_OBJANIMATION_OPTION_FROM_LEFT"}})}));
    QCOMPARE(commands.at(1), (QVariantList{kPreview, QVariantMap{{"actionIndex_start", QStringList{index}}}}));
    // The page is the menu's parent and would otherwise keep it until the page itself goes.
    delete menu;

    // Without a current record nothing is checked and a choice is dropped.
    select(page, {"0o2"});
    // The object 0o2 has no record, so select() left the current item alone; it has to be cleared
    // here.
    page->setTreeItem(nullptr);
    menu = page->createEffectOptionMenu("ID_OBJANIMATION_ENTER_FLYIN");
    for (const QAction *action : menu->actions())
        QVERIFY(!action->isChecked());
    commands.clear();
    menu->actions().at(0)->trigger();
    QCOMPARE(commands.count(), 0);
    QCOMPARE(record->data("effectoption").toString(), QStringLiteral("ID_OBJANIMATION_OPTION_FROM_TOP"));
}

void TestSetEnterWidget::effectWithoutOptions()
{
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {"0o1"});
    click(page, "ID_OBJANIMATION_ENTER_FLYIN");
    QVERIFY(!page->findChild<QPushButton *>()->isHidden());
    // Selecting again makes the record just added the current one, so the next click changes it
    // instead of treating the object as new.
    select(page, {"0o1"});
    click(page, "ID_OBJANIMATION_ENTER_FADE");

    QVERIFY(page->findChild<QPushButton *>()->isHidden());
    QLabel *none = nullptr;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        // No translator is installed in this test, so the label's text is its id. It appears where
        // the option button was hidden.
        if (label->text() == QLatin1String("ID_OBJANIMATION_LABEL_NONE"))
            none = label;
    }
    QVERIFY(none);
    QVERIFY(!none->isHidden());
    const QVariantMap record = AnimationRecord::firstValid(model()->getObjs_Aniamtions({"0o1"}));
    QCOMPARE(record.value("effectoption").toString(), QString());
    QVERIFY(page->createEffectOptionMenu("ID_OBJANIMATION_ENTER_FADE")->actions().isEmpty());
}

void TestSetEnterWidget::slideChangeUsesTheNewModel()
{
    // The option "x" is just a marker: if the page wrote to this record, the text would no longer
    // match.
    TreeItem *first = insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE", "1", "x");
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {"0o1"});
    // The active slide changes here without the page being told, so the page still refers to a
    // record of slide 0.
    m_host->app()->canvas()->setActiveIndex(1);

    // Slider and menu before the page heard of the new slide: the record
    // of the slide left behind is not touched.
    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    page->findChild<QSlider *>()->setValue(30);
    page->toHideEffect("ID_OBJANIMATION_OPTION_IN");
    QCOMPARE(commands.count(), 0);
    QCOMPARE(first->data("duration").toString(), QStringLiteral("1"));
    QCOMPARE(first->data("effectoption").toString(), QStringLiteral("x"));

    select(page, {"1o1"}, 1);
    click(page, "ID_OBJANIMATION_ENTER_ZOOM");
    QCOMPARE(model(1)->getObjs_Aniamtions({"1o1"}).size(), 1);
    // Asking the first model for both objects shows that the new record went into the second
    // slide's model alone: the single hit is the old record of 0o1.
    QCOMPARE(model(0)->getObjs_Aniamtions({"0o1", "1o1"}).size(), 1);
    QCOMPARE(first->data("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_ENTER_FADE"));
    QCOMPARE(commands.at(0).at(0).toString(), kAdd);
}

void TestSetEnterWidget::deletedRecordIsNotWritten()
{
    TreeItem *record = insertRecord("0o1", "ID_OBJANIMATION_ENTER_FLYIN", "1", "ID_OBJANIMATION_OPTION_FROM_LEFT");
    const QString index = record->data("actionIndex").toString();
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {"0o1"});
    // The deletion doesn't free the tree item. The test keeps reading it below to show that its
    // values stay as they were.
    QVERIFY(model()->setDeleteAnimations({index}, "delete"));

    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    page->findChild<QSlider *>()->setValue(30);
    page->toHideEffect("ID_OBJANIMATION_OPTION_FROM_TOP");
    QCOMPARE(commands.count(), 0);
    QCOMPARE(record->data("duration").toString(), QStringLiteral("1"));
    QCOMPARE(record->data("effectoption").toString(), QStringLiteral("ID_OBJANIMATION_OPTION_FROM_LEFT"));

    // The object page reports the selection again: no record is current.
    select(page, {"0o1"});
    page->setTreeItem(nullptr);
    page->findChild<QSlider *>()->setValue(20);
    QCOMPARE(commands.count(), 0);

    // The next click adds a fresh record instead of changing the removed one.
    click(page, "ID_OBJANIMATION_ENTER_ZOOM");
    QCOMPARE(commands.at(0).at(0).toString(), kAdd);
    QCOMPARE(record->data("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN"));
    // The removed record no longer counts among the object's animations, so only the fresh one is
    // found.
    QCOMPARE(model()->getObjs_Aniamtions({"0o1"}).size(), 1);
}

void TestSetEnterWidget::objectPageReadsTheSelectionAgain()
{
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {"0o1", "0o2"});
    QSignalSpy commands(page, &ZBSetEnterWidget::signalClickButton);
    // Reselecting from inside the signal is what the object page does, so select() runs while the
    // page is still handling the click. The connection ends with the page, which is its sender.
    connect(page, &ZBSetEnterWidget::sigCurStrID, this,
            [this, page](const QString &, const QStringList &, const QStringList &items) { select(page, items); });
    click(page, "ID_OBJANIMATION_ENTER_ZOOM");
    // These are the add and the preview command; the nested selection adds none.
    QCOMPARE(commands.count(), 2);

    // The page now shows the first of the new records and writes into it.
    const QVariantMap shown = AnimationRecord::firstValid(model()->getObjs_Aniamtions({"0o1", "0o2"}));
    page->findChild<QSlider *>()->setValue(10);
    QCOMPARE(commands.count(), 3);
    // The slider moves from the default 5 to 10, so the command reports "0.5" and the record then
    // holds "1".
    QCOMPARE(commands.at(2).at(1).toMap(), commonChange(shown.value("actionIndex").toString(), {{"duration", "0.5"}}));
    QCOMPARE(model()->getOneTreeItem_ObjAnimation(shown)->data("duration").toString(), QStringLiteral("1"));
}

void TestSetEnterWidget::textsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("fade");
    QTest::addColumn<QString>("option");
    QTest::newRow("en_US") << "en_US" << "Duration" << "Fade In" << "From Bottom";
    QTest::newRow("zh_CN") << "zh_CN" << "持续时间" << "淡入" << "自底部";
}

void TestSetEnterWidget::textsInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, duration);
    QFETCH(QString, fade);
    QFETCH(QString, option);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    // Installed before the page is built, so that texts set during construction are already
    // translated.
    QCoreApplication::installTranslator(&translator);
    ZBSetEnterWidget *page = makePage(kEnter, "ID_OBJANIMATION_UI_ENTER");
    select(page, {"0o1"});
    click(page, "ID_OBJANIMATION_ENTER_FLYIN");

    QStringList labels;
    for (const QLabel *label : page->findChildren<QLabel *>())
        labels << label->text();
    QToolButton *first = page->findChildren<QToolButton *>().value(0);
    const QString menuText = page->createEffectOptionMenu("ID_OBJANIMATION_ENTER_FLYIN")->actions().value(0)->text();
    // The texts are copied and the translator is removed before they are compared, because a
    // failing check leaves the function at once.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(labels.contains(duration), qPrintable(labels.join(',')));
    QCOMPARE(first->toolTip(), fade);
    QCOMPARE(menuText, option);
}

// Supplies main() with an application object, which widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSetEnterWidget)
#include "tst_setenterwidget.moc"
