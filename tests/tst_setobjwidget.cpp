// SPDX-License-Identifier: LGPL-2.1-or-later
// The object page driven through the stand-in host: which section it shows
// for a selection, how tall it is, and how removals reach the model.
#include "animationfixture.h"
#include "exampleobjectproperties.h"
#include "objanimation/zbnonewidget.h"
#include "objanimation/zbsetenterwidget.h"
#include "objanimation/zbsetobjwidget.h"
#include "objanimation/zbsetotherwidget.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"

#include <QSlider>
#include <QStackedLayout>
#include <QToolBox>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Names the button on the none page and also one on the multi page, so a lookup by this id has to
// say which page it means. Tests also store it as the effect of a record that carries no real
// animation.
const QString kNone = QStringLiteral("ID_OBJANIMATION_NONE");
const QString kMulti = QStringLiteral("ID_OBJANIMATION_MULTI");
// Command ids are compared as whole strings, so the empty PropertyName, PropertyType and State
// fields and their separators have to match exactly.
const QString kDelete = QStringLiteral("ID_OBJANIMATION_ITEM_DELETE;PropertyName:;PropertyType:;State:");
const QString kChanged = QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED;PropertyName:;PropertyType:;State:");
const QString kAdd = QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM;PropertyName:;PropertyType:;State:");
const QString kLineColorEffect = QStringLiteral("ID_OBJANIMATION_OTHER_ID_ZB_ITEM_LINE_COLOR");

// Order counts here: the list is compared with the buttons in the order findChildren returns them,
// so moving a button in the section breaks the comparison as surely as dropping one.
const QStringList kEntryCatalogue{"ID_OBJANIMATION_ENTER_FADE",   "ID_OBJANIMATION_ENTER_CHESSBOARD", "ID_OBJANIMATION_ENTER_FLYIN",
                                  "ID_OBJANIMATION_ENTER_ZOOM",   "ID_OBJANIMATION_ENTER_CIRCLE",     "ID_OBJANIMATION_ENTER_CLEAVE",
                                  "ID_OBJANIMATION_ENTER_BOUNCE", "ID_OBJANIMATION_ENTER_BLINDS"};
const QStringList kExitCatalogue{"ID_OBJANIMATION_OUT_FADE",   "ID_OBJANIMATION_OUT_ERASURE", "ID_OBJANIMATION_OUT_CHESSBOARD",
                                 "ID_OBJANIMATION_OUT_ZOOM",   "ID_OBJANIMATION_OUT_CIRCLE",  "ID_OBJANIMATION_OUT_CLEAVE",
                                 "ID_OBJANIMATION_OUT_BOUNCE", "ID_OBJANIMATION_OUT_BLINDS"};

// Searches the page recursively, so buttons in nested widgets are included. A tool button without
// an "ID" property adds an empty string, which makes a catalogue comparison fail instead of
// passing unnoticed.
QStringList buttonIds(QWidget *page)
{
    QStringList ids;
    for (const QToolButton *button : page->findChildren<QToolButton *>())
        ids << button->property("ID").toString();
    return ids;
}

}


// Each test puts records into a fresh host model, builds the page with makePage(), reports a
// selection and then checks the visible section, the height, the model and the recorded commands.
// Records go in before the selection because the selection names them by their index. Selections
// arrive two ways: slotCurSelectAmiantion() takes objects with their chosen animations, while
// canvasSelection() passes object ids with all their records.
class TestSetObjWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() and cleanup() around every test function and every data row, so no row
    // sees the records or the page of another.
    void init();
    void cleanup();

    void widths_data();
    void widths();
    void sectionsAndCatalogue();
    void oneCheckedButtonAcrossSections();
    void propertyItemFollowsTheProperties();
    void sectionPerSelection_data();
    void sectionPerSelection();
    void singleMatchKeepsOnlyItsRecord();
    void motionPathKeepsTheSection();
    void openingAnItemSetsItsHeight();
    void removalThroughTheNonePage();
    void removalThroughTheMultiPage();
    void noStaleItemAfterAPassWithoutMatch();
    void clickOnSeveralObjectsShowsTheMultiPage();
    void refreshDisablesThePage();
    void textsInBothLanguages_data();
    void textsInBothLanguages();

private:
    ZBSetObjWidget *makePage(const QVariantMap &map = {});
    // The key that ties everything together: selection lists, the parameters of delete and change
    // commands and the maps from getObjs_Aniamtions() all name a record by this value.
    QString index(TreeItem *item) const { return item->data("actionIndex").toString(); }
    QToolBox *toolBox() const { return m_page->findChild<QToolBox *>(); }
    // 0 means the tool box with its four sections, 1 the multi page. The cast relies on the page's
    // top layout being a QStackedLayout.
    int stackIndex() const { return static_cast<QStackedLayout *>(m_page->layout())->currentIndex(); }
    // Entry and exit are both ZBSetEnterWidget, so the type alone cannot tell them apart and the
    // object name has to.
    ZBSetEnterWidget *section(const char *name) const { return m_page->findChild<ZBSetEnterWidget *>(QLatin1String(name)); }
    ZBSetEnterWidget *entry() const { return section("ID_OBJANIMATION_UI_ENTER"); }
    ZBSetEnterWidget *exit() const { return section("ID_OBJANIMATION_UI_LEAVE"); }
    ZBSetOtherWidget *other() const { return m_page->findChild<ZBSetOtherWidget *>(); }
    ZBNoneWidget *nonePage() const { return m_page->findChild<ZBNoneWidget *>("m_pSetNoneWidget"); }
    ZBNoneWidget *multiPage() const { return m_page->findChild<ZBNoneWidget *>("m_pSetMultiWidget"); }
    // What the panel does when the host reports a canvas selection.
    void canvasSelection(const QStringList &objIds);

    // Declared before the page so that, even without cleanup(), reverse destruction order takes
    // the page down before the host.
    std::unique_ptr<AnimationHost> m_host;
    std::unique_ptr<ZBSetObjWidget> m_page;
    // Every signalClickButton of the current page as an {id, parameters} pair, oldest first. Tests
    // clear it midway when only later commands matter.
    QList<QVariantList> m_commands;
};

void TestSetObjWidget::init()
{
    m_host = std::make_unique<AnimationHost>();
    // If this fails, Qt Test skips the test function, so no test runs against a host that did not
    // load.
    QVERIFY(m_host->isValid());
    // Every object offers colour and width properties to animate.
    for (IZBPrimitiveItem *item : m_host->slide(0)->getItems())
        ExampleObjectProperties::addRectangleProperties(static_cast<ExamplePrimitiveItem *>(item));
    // One test object serves all functions, so commands from the previous test would still be
    // here.
    m_commands.clear();
}

void TestSetObjWidget::cleanup()
{
    // The page was given the host's application, so it has to go first and never outlive it.
    m_page.reset();
    m_host.reset();
}

// The application is set before init(), and the recorder is connected last, so m_commands holds
// nothing emitted while the page was being set up. Calling it again replaces the previous page.
ZBSetObjWidget *TestSetObjWidget::makePage(const QVariantMap &map)
{
    m_page = std::make_unique<ZBSetObjWidget>(nullptr);
    m_page->setIZBApplication(m_host->app());
    m_page->init(map);
    connect(m_page.get(), &ZBSetObjWidget::signalClickButton, this, [this](const QString &id, const QVariantMap &param) {
        m_commands << QVariantList{id, param};
        return true;
    });
    return m_page.get();
}

void TestSetObjWidget::canvasSelection(const QStringList &objIds)
{
    // Holds every record of the objects, chosen or not. It has to be a named variable because
    // setAnimationface() edits the map it receives; singleMatchKeepsOnlyItsRecord() checks that
    // effect.
    QVariantMap records = m_host->model()->getObjs_Aniamtions(objIds);
    m_page->setAnimationface(objIds, records);
}

void TestSetObjWidget::widths_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("buttonWidth");
    // Button widths are a third of the page width, rounded down: 260 / 3 gives 86 and 300 / 3
    // gives 100.
    QTest::newRow("default") << QVariantMap() << 260 << 86;
    // The key is present but its value is invalid. This must fall back to 260 as if the key were
    // missing, not become a width of 0.
    QTest::newRow("no value") << QVariantMap{{"width", QVariant()}} << 260 << 86;
    QTest::newRow("300") << QVariantMap{{"width", 300}} << 300 << 100;
}

void TestSetObjWidget::widths()
{
    QFETCH(QVariantMap, map);
    QFETCH(int, width);
    QFETCH(int, buttonWidth);
    makePage(map);
    QCOMPARE(m_page->width(), width);
    QCOMPARE(toolBox()->width(), width);
    QCOMPARE(other()->width(), width);
    QCOMPARE(idButton(entry(), "ID_OBJANIMATION_ENTER_FADE")->width(), buttonWidth);
    QCOMPARE(idButton(exit(), "ID_OBJANIMATION_OUT_BLINDS")->width(), buttonWidth);
    QCOMPARE(idButton(nonePage(), kNone)->width(), buttonWidth);
}

void TestSetObjWidget::sectionsAndCatalogue()
{
    makePage();
    QToolBox *box = toolBox();
    QCOMPARE(box->count(), 4);
    const QList<QWidget *> widgets{nonePage(), entry(), exit(), other()};
    // No translator is installed here, so the untranslated ids themselves are the expected
    // captions.
    const QStringList texts{"ID_OBJANIMATION_UI_NONE", "ID_OBJANIMATION_UI_ENTER", "ID_OBJANIMATION_UI_LEAVE", "ID_OBJANIMATION_UI_OTHER"};
    for (int i = 0; i < 4; ++i) {
        // Fixes the order that the other tests use as bare numbers: 0 none, 1 entry, 2 exit, 3
        // other.
        QCOMPARE(box->widget(i), widgets.at(i));
        QCOMPARE(box->itemText(i), texts.at(i));
        QVERIFY(box->itemIcon(i).isNull());
        QVERIFY(box->isItemEnabled(i));
    }
    QCOMPARE(box->currentIndex(), 0);
    auto *stack = static_cast<QStackedLayout *>(m_page->layout());
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->widget(0), box);
    QCOMPARE(stack->widget(1), multiPage());
    QCOMPARE(stack->currentIndex(), 0);

    // Exit effects erase instead of flying in; no motion path is offered.
    QCOMPARE(buttonIds(entry()), kEntryCatalogue);
    QCOMPARE(buttonIds(exit()), kExitCatalogue);
    QCOMPARE(buttonIds(nonePage()), QStringList{kNone});
    QCOMPARE(buttonIds(multiPage()), (QStringList{kNone, kMulti}));
    // Runs over the whole page, so a motion path button in any section would be caught, the
    // property section included.
    for (const QString &id : buttonIds(m_page.get()))
        QVERIFY2(!id.startsWith("ID_OBJANIMATION_PATH"), qPrintable(id));
}

void TestSetObjWidget::oneCheckedButtonAcrossSections()
{
    makePage();
    // One button from each of four separate widgets, so a button group local to one widget would
    // not be enough to pass.
    const QList<QToolButton *> buttons{idButton(nonePage(), kNone), idButton(multiPage(), kMulti),
                                       idButton(entry(), "ID_OBJANIMATION_ENTER_ZOOM"), idButton(exit(), "ID_OBJANIMATION_OUT_FADE")};
    // Every round checks one button and compares all four. With the zoom button checked, for
    // example, the none, multi and exit fade buttons must all read unchecked.
    for (QToolButton *checked : buttons) {
        checked->setChecked(true);
        for (QToolButton *button : buttons)
            QCOMPARE(button->isChecked(), button == checked);
    }
    // The multi page and the property section are not told.
    m_page->slotSetUIStatus(kMulti);
    QVERIFY(idButton(exit(), "ID_OBJANIMATION_OUT_FADE")->isChecked());
    m_page->slotSetUIStatus("ID_OBJANIMATION_ENTER_ZOOM");
    QVERIFY(idButton(entry(), "ID_OBJANIMATION_ENTER_ZOOM")->isChecked());
}

void TestSetObjWidget::propertyItemFollowsTheProperties()
{
    makePage();
    // Zero disables the property item and a positive number enables it again; the item stays in
    // the tool box, so the section indexes do not shift.
    m_page->onHideOtherItem(0);
    QVERIFY(!toolBox()->isItemEnabled(3));
    m_page->onHideOtherItem(5);
    QVERIFY(toolBox()->isItemEnabled(3));

    // An object without properties to animate: the section says so.
    m_host->slide(0)->addItem("0plain", "Rect");
    m_page->slotCurSelectAmiantion({{"0plain", QStringList()}});
    QVERIFY(!toolBox()->isItemEnabled(3));
    m_page->slotCurSelectAmiantion({{"0o1", QStringList()}});
    QVERIFY(toolBox()->isItemEnabled(3));
}

void TestSetObjWidget::sectionPerSelection_data()
{
    QTest::addColumn<QStringList>("effects");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<int>("stack");
    QTest::addColumn<int>("item");
    // A key instead of a number, because the section heights are known only once the page exists.
    // sectionPerSelection() turns it into pixels.
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("enabled");
    // `effects`: one record of "0o<n>" per entry; `chosen`: the objects
    // whose record the host reports as selected.
    QTest::newRow("nothing") << QStringList() << QStringList() << 0 << 0 << "none" << false;
    QTest::newRow("object without animations") << QStringList() << QStringList{"0o1"} << 0 << 0 << "none" << true;
    QTest::newRow("entry") << QStringList{"ID_OBJANIMATION_ENTER_ZOOM"} << QStringList{"0o1"} << 0 << 1 << "entry" << true;
    QTest::newRow("exit") << QStringList{"ID_OBJANIMATION_OUT_ERASURE"} << QStringList{"0o1"} << 0 << 2 << "exit" << true;
    QTest::newRow("property") << QStringList{kLineColorEffect} << QStringList{"0o1"} << 0 << 3 << "other" << true;
    QTest::newRow("none record") << QStringList{kNone} << QStringList{"0o1"} << 0 << 0 << "none" << true;
    // Two chosen animations bring up the multi page. The tool box behind it stays at item 0 and
    // the page keeps its earlier height.
    QTest::newRow("several, mixed") << QStringList{"ID_OBJANIMATION_ENTER_FADE", kLineColorEffect} << QStringList{"0o1", "0o2"}
                                    << 1 << 0 << "unchanged" << true;
    // Both objects have a record, but only "0o2" is in the selection. Its exit effect decides the
    // section, so item 2 opens and not the multi page.
    QTest::newRow("several, one chosen") << QStringList{"ID_OBJANIMATION_ENTER_FADE", "ID_OBJANIMATION_OUT_FADE"}
                                         << QStringList{"0o2"} << 0 << 2 << "exit" << true;
}

void TestSetObjWidget::sectionPerSelection()
{
    QFETCH(QStringList, effects);
    QFETCH(QStringList, chosen);
    QFETCH(int, stack);
    QFETCH(int, item);
    QFETCH(QString, height);
    QFETCH(bool, enabled);
    QMap<QString, TreeItem *> records;
    for (int i = 0; i < effects.size(); ++i) {
        // Entry 0 becomes "0o1", entry 1 "0o2", which are the names the `chosen` column uses.
        const QString objId = QStringLiteral("0o%1").arg(i + 1);
        records.insert(objId, m_host->insertRecord(objId, effects.at(i), "2"));
    }
    makePage();
    // An arbitrary height that differs from the fixed 320 of the none section. It shows whether
    // the selection set a height or, in the "unchanged" row, left it alone.
    m_page->setFixedHeight(111);
    QVariantMap selection;
    // A chosen object without a record still gets a key with an empty list, which is how the
    // "object without animations" row differs from "nothing".
    for (const QString &objId : chosen)
        selection.insert(objId, records.contains(objId) ? QStringList{index(records.value(objId))} : QStringList());
    m_page->slotCurSelectAmiantion(selection);

    QCOMPARE(stackIndex(), stack);
    QCOMPARE(toolBox()->currentIndex(), item);
    QCOMPARE(m_page->isEnabled(), enabled);
    // The sections that compute their own height get 120 added to getHeight(); the none section
    // has a fixed 320.
    const QMap<QString, int> heights{{"none", 320},
                                     {"entry", entry()->getHeight() + 120},
                                     {"exit", exit()->getHeight() + 120},
                                     {"other", other()->getHeight() + 120},
                                     {"unchanged", 111}};
    QCOMPARE(m_page->height(), heights.value(height));
    if (stack == 1)
        QVERIFY(idButton(multiPage(), kMulti)->isChecked());
    if (item == 0 && stack == 0)
        QVERIFY(idButton(nonePage(), kNone)->isChecked());
    if (height == "entry" || height == "exit") {
        // The section shows the record and writes into it.
        ZBSetEnterWidget *shown = height == "entry" ? entry() : exit();
        TreeItem *record = records.value(chosen.first());
        auto *slider = shown->findChild<QSlider *>();
        // The slider counts tenths: the record's duration "2" shows as 20, and moving it to 30
        // stores "3".
        QCOMPARE(slider->value(), 20);
        QVERIFY(idButton(shown, record->data("interactiveType").toString())->isChecked());
        slider->setValue(30);
        QCOMPARE(record->data("duration").toString(), QStringLiteral("3"));
        // The record already holds "3" at this point, while the command carries "2", the duration
        // from before the move.
        QCOMPARE(m_commands.last(), (QVariantList{kChanged, QVariantMap{{"change_common", QVariantMap{{index(record), QVariantMap{{"duration", "2"}}}}}}}));
    }
}

void TestSetObjWidget::singleMatchKeepsOnlyItsRecord()
{
    // Three records on one object with the chosen one in the middle, so taking the first or the
    // last would open the exit section instead.
    m_host->insertRecord("0o1", "ID_OBJANIMATION_OUT_FADE", "1");
    TreeItem *second = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_ZOOM", "4");
    m_host->insertRecord("0o1", "ID_OBJANIMATION_OUT_ZOOM", "1");
    makePage();
    m_page->slotCurSelectAmiantion({{"0o1", QStringList{index(second)}}});
    QCOMPARE(toolBox()->currentIndex(), 1);
    // The entry section saw only the second record, not the first valid one.
    QCOMPARE(entry()->findChild<QSlider *>()->value(), 40);

    QVariantMap records = m_host->model()->getObjs_Aniamtions({"0o1"});
    QCOMPARE(records.size(), 3);
    // The page still remembers the chosen index from the selection above. Of the three records
    // passed in, it removes the two others from the caller's map.
    m_page->setAnimationface({"0o1"}, records);
    QCOMPARE(records.keys(), QStringList{index(second)});
    QCOMPARE(records.value(index(second)).toMap().value("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_ENTER_ZOOM"));
}

void TestSetObjWidget::motionPathKeepsTheSection()
{
    TreeItem *path = m_host->insertRecord("0o1", "ID_OBJANIMATION_PATH_LINE");
    makePage();
    // Opened beforehand so that keeping the section can be told apart from falling back to item 0.
    toolBox()->setCurrentIndex(3);
    const int height = other()->getHeight() + 120;
    QCOMPARE(m_page->height(), height);
    m_page->slotCurSelectAmiantion({{"0o1", QStringList{index(path)}}});
    QCOMPARE(stackIndex(), 0);
    QCOMPARE(toolBox()->currentIndex(), 3);
    QCOMPARE(m_page->height(), height);
}

void TestSetObjWidget::openingAnItemSetsItsHeight()
{
    makePage();
    m_page->setFixedHeight(111);
    // QToolBox signals only a real change of index. Going from the initial 0 to 2, 3 and back to 0
    // makes each step a change.
    toolBox()->setCurrentIndex(2);
    QCOMPARE(m_page->height(), exit()->getHeight() + 120);
    // Without this, an exit section that happened to be 320 high would make the last height check
    // pass without any change.
    QVERIFY(m_page->height() != 320);
    toolBox()->setCurrentIndex(3);
    QCOMPARE(m_page->height(), other()->getHeight() + 120);
    toolBox()->setCurrentIndex(0);
    QCOMPARE(m_page->height(), 320);
}

void TestSetObjWidget::removalThroughTheNonePage()
{
    TreeItem *record = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE", "2");
    // Same effect and duration on an unselected object: removal has to go by index, not by
    // matching effect.
    TreeItem *kept = m_host->insertRecord("0o2", "ID_OBJANIMATION_ENTER_FADE", "2");
    makePage();
    m_page->slotCurSelectAmiantion({{"0o1", QStringList{index(record)}}});
    QCOMPARE(toolBox()->currentIndex(), 1);
    // The user opens the none section and presses its button.
    toolBox()->setCurrentIndex(0);
    QVERIFY(clickIdButton(nonePage(), kNone));

    QVERIFY(!m_host->model()->getOneTreeItem_ObjAnimation(index(record), true));
    QVERIFY(m_host->model()->getOneTreeItem_ObjAnimation(index(kept), true));
    // Compares the whole list, so a second command or an extra index in the delete list would also
    // fail.
    QCOMPARE(m_commands, (QList<QVariantList>{{kDelete, QVariantMap{{"ID_OBJANIMATION_ITEM_DELETE", QStringList{index(record)}}}}}));
    QCOMPARE(m_page->height(), 320);
    QCOMPARE(toolBox()->currentIndex(), 0);

    // The host reports the selection again; a move of the entry section's
    // slider finds no record to write to.
    canvasSelection({"0o1"});
    QCOMPARE(toolBox()->currentIndex(), 0);
    toolBox()->setCurrentIndex(1);
    // Drops the delete command, so whatever is in the list afterwards came from the slider.
    m_commands.clear();
    entry()->findChild<QSlider *>()->setValue(40);
    QVERIFY(m_commands.isEmpty());
    QCOMPARE(record->data("duration").toString(), QStringLiteral("2"));
}

void TestSetObjWidget::removalThroughTheMultiPage()
{
    TreeItem *entryRecord = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    // Belongs to a selected object but was not chosen itself, so it has to survive the removal.
    TreeItem *invalid = m_host->insertRecord("0o1", kNone);
    TreeItem *exitRecord = m_host->insertRecord("0o2", "ID_OBJANIMATION_OUT_FADE");
    TreeItem *unselected = m_host->insertRecord("0o3", "ID_OBJANIMATION_OUT_FADE");
    makePage();
    m_page->slotCurSelectAmiantion({{"0o1", QStringList{index(entryRecord)}}, {"0o2", QStringList{index(exitRecord)}}});
    QCOMPARE(stackIndex(), 1);
    QVERIFY(clickIdButton(multiPage(), kNone));

    // QStringList compares in order, and the command is expected to list its indexes in string
    // order, whatever order they were inserted in.
    QStringList removed{index(entryRecord), index(exitRecord)};
    removed.sort();
    QCOMPARE(m_commands, (QList<QVariantList>{{kDelete, QVariantMap{{"ID_OBJANIMATION_ITEM_DELETE", removed}}}}));
    const QStringList left = m_host->model()->getObjs_Aniamtions({"0o1", "0o2", "0o3"}).keys();
    // Four records went in and two were chosen, which leaves the unchosen one on "0o1" and the one
    // on "0o3".
    QCOMPARE(left.size(), 2);
    QVERIFY(left.contains(index(invalid)));
    QVERIFY(left.contains(index(unselected)));
    // With the animations gone the page lands in the none section.
    QCOMPARE(stackIndex(), 0);
    QCOMPARE(toolBox()->currentIndex(), 0);
    QCOMPARE(m_page->height(), 320);
}

void TestSetObjWidget::noStaleItemAfterAPassWithoutMatch()
{
    TreeItem *shown = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE", "2");
    TreeItem *other = m_host->insertRecord("0o2", "ID_OBJANIMATION_ENTER_ZOOM", "2");
    makePage();
    m_page->slotCurSelectAmiantion({{"0o1", QStringList{index(shown)}}});
    QCOMPARE(toolBox()->currentIndex(), 1);

    // The canvas selection moves to another object, whose animation was not
    // chosen: no match, so the none section, and nothing current.
    canvasSelection({"0o2"});
    QCOMPARE(toolBox()->currentIndex(), 0);
    toolBox()->setCurrentIndex(1);
    m_commands.clear();
    // Neither the record shown earlier nor the one on the newly selected object may take the
    // value: both durations stay at "2" and no command goes out.
    entry()->findChild<QSlider *>()->setValue(40);
    QVERIFY(m_commands.isEmpty());
    QCOMPARE(shown->data("duration").toString(), QStringLiteral("2"));
    QCOMPARE(other->data("duration").toString(), QStringLiteral("2"));
}

void TestSetObjWidget::clickOnSeveralObjectsShowsTheMultiPage()
{
    makePage();
    m_page->slotCurSelectAmiantion({{"0o1", QStringList()}, {"0o2", QStringList()}});
    toolBox()->setCurrentIndex(1);
    QVERIFY(clickIdButton(entry(), "ID_OBJANIMATION_ENTER_FADE"));

    // Reads the first command rather than the last, so anything sent after the addition does not
    // matter here.
    QCOMPARE(m_commands.first().at(0).toString(), kAdd);
    const QStringList added = m_commands.first().at(1).toMap().value("ID_OBJANIMATION_ITEM_ADDITEM").toStringList();
    // One new animation for each selected object, from a single click.
    QCOMPARE(added.size(), 2);
    QCOMPARE(stackIndex(), 1);
    QVERIFY(idButton(multiPage(), kMulti)->isChecked());

    // Its none button removes both new animations.
    m_commands.clear();
    QVERIFY(clickIdButton(multiPage(), kNone));
    QStringList sorted = added;
    sorted.sort();
    QCOMPARE(m_commands.first().at(1).toMap().value("ID_OBJANIMATION_ITEM_DELETE").toStringList(), sorted);
    QVERIFY(m_host->model()->getObjs_Aniamtions({"0o1", "0o2"}).isEmpty());
    QCOMPARE(stackIndex(), 0);
}

void TestSetObjWidget::refreshDisablesThePage()
{
    TreeItem *record = m_host->insertRecord("0o1", "ID_OBJANIMATION_OUT_FADE");
    makePage();
    m_page->slotCurSelectAmiantion({{"0o1", QStringList{index(record)}}});
    QCOMPARE(toolBox()->currentIndex(), 2);
    QVERIFY(m_page->isEnabled());

    // The record is still in the model; the refresh drops the selection, so the page goes from the
    // exit section back to the none section.
    m_page->refreshFromModel();
    QVERIFY(!m_page->isEnabled());
    QCOMPARE(stackIndex(), 0);
    QCOMPARE(toolBox()->currentIndex(), 0);
    QCOMPARE(m_page->height(), 320);
    // A widget also reads as disabled when one of its ancestors is, so the slider follows from the
    // disabled page.
    QVERIFY(!exit()->findChild<QSlider *>()->isEnabled());

    // A selection whose lists are empty: the none section, enabled again.
    m_page->slotCurSelectAmiantion({{"0o1", QStringList()}});
    QVERIFY(m_page->isEnabled());
    QCOMPARE(toolBox()->currentIndex(), 0);
}

void TestSetObjWidget::textsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("en_US") << "en_US" << QStringList{"None", "Entrance", "Exit", "Other"} << QStringList{"None", "Multiple"};
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"无", "进入", "退出", "其他"} << QStringList{"无", "多个"};
}

void TestSetObjWidget::textsInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, items);
    QFETCH(QStringList, buttons);
    makePage();
    QTranslator translator;
    // Needs the built .qm files in the translation directory. A failed load returns here, before
    // anything is installed.
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    m_page->retranslateUi();
    QStringList itemTexts;
    for (int i = 0; i < toolBox()->count(); ++i)
        itemTexts << toolBox()->itemText(i);
    const QStringList tips{idButton(multiPage(), kNone)->toolTip(), idButton(multiPage(), kMulti)->toolTip()};
    // QCOMPARE leaves the function at the first mismatch. The texts are therefore copied first and
    // the translator removed before any comparison.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(itemTexts, items);
    QCOMPARE(tips, buttons);
}

// Creates the application object that widgets need before running the tests. The .moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSetObjWidget)
#include "tst_setobjwidget.moc"
