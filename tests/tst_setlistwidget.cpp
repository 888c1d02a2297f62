// SPDX-License-Identifier: LGPL-2.1-or-later
// The animation list page driven through the stand-in host: the list it
// builds from the slide's model, the selection in both directions, moves,
// trigger and mode changes, deletion, adding and changing from the effect
// menu, and the play buttons.
#include "animationmodelspec.h"
#include "common/menurunner.h"
#include "exampleapplication.h"
#include "objanimation/zblistitemwidget.h"
#include "objanimation/zbsetlistwidget.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "quietmessages.h"
#include "testenvironment.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QWidgetAction>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The list page sends these ids bare, while its play commands carry the suffix seen in
// kPlaySelected. kAdd and kChanged also name buttons in the page's bar, and kDelete an entry in a
// row's menu.
const QString kChanged = QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED");
const QString kAdd = QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM");
const QString kDelete = QStringLiteral("ID_OBJANIMATION_ITEM_DELETE");
const QString kPlaySelected = QStringLiteral("ID_OBJANIMATION_PLAY_SELECTED;PropertyName:;PropertyType:;State:");

// One command as the page sent it. The lambda in makePage() appends these in the order of sending.
struct Command
{
    QString id;
    QVariantMap params;
    // The model as the host could read it while handling the command.
    QString modelThen;
};

// "a b c": the list's change_pos entries as "id:trigger:childnum".
QString describeChangePos(const QVariantMap &params)
{
    QStringList entries;
    // A command without change_pos gives an empty list here and thus an empty string, not an
    // error.
    const QVariantList changes = params.value(QStringLiteral("change_pos")).toList();
    for (const QVariant &change : changes) {
        // Each list element is a map with a single entry, from the action index to the position
        // the record had before the move. "b:slide:1" means that b was the second row of the slide
        // group, as childnum counts from 0.
        const QVariantMap entry = change.toMap();
        const QVariantMap position = entry.first().toMap();
        entries << QStringLiteral("%1:%2:%3")
                       .arg(entry.firstKey(), position.value("activeItem").toString(),
                            position.value("childnum").toString());
    }
    return entries.join(QLatin1Char(' '));
}

// Finds a button by its ID property. The play button changes that property with its state, so it
// has to be looked up by the id it carries at that moment; nullptr means that no button has the id
// now.
QToolButton *barButton(ZBSetListWidget *page, const QString &id)
{
    const QList<QToolButton *> buttons = page->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        // Rows contain tool buttons with IDs as well. A button whose parent is a row is skipped,
        // so that only the page's own buttons match.
        if (button->property("ID").toString() == id && !qobject_cast<ZBListItemWidget *>(button->parentWidget()))
            return button;
    }
    return nullptr;
}

// Searches the menu's own entries and doesn't descend into sub-menus.
QAction *actionWithId(QMenu *menu, const QString &id)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->property("ID").toString() == id)
            return action;
    }
    return nullptr;
}

// Runs the effect menu by choosing `id` in it.
void chooseInMenus(const QString &id)
{
    // The runner replaces the interactive run of a menu, so a test doesn't block waiting for
    // input. It captures the id by value because it is called after this function has returned,
    // and it stays installed until cleanup() removes it.
    MenuRunner::setRunner([id](QMenu *menu, const QPoint &) {
        // A menu without the id is treated as closed without a choice: nothing is triggered and
        // nullptr is returned.
        QAction *action = actionWithId(menu, id);
        if (action)
            action->trigger();
        return action;
    });
}

// The duration slider inside one of a menu's sub-menus.
QSlider *sliderOf(QMenu *menu)
{
    // Looks exactly one level down. Entries without a sub-menu, and inner actions that hold no
    // widget, are passed over, and the first slider found is returned.
    for (QAction *action : menu->actions()) {
        if (!action->menu())
            continue;
        for (QAction *inner : action->menu()->actions()) {
            auto *widgetAction = qobject_cast<QWidgetAction *>(inner);
            if (QSlider *slider = widgetAction && widgetAction->defaultWidget()
                                      ? widgetAction->defaultWidget()->findChild<QSlider *>()
                                      : nullptr)
                return slider;
        }
    }
    return nullptr;
}

} // namespace

// Tests describe records in a short text form, build the page over them with makePage(), and
// compare three things as strings: the model, the visible list and the commands sent. Menus are
// answered by a MenuRunner function instead of a user. m_page and m_commands are shared by the
// helpers, so describeList(), row() and select() may be used only after makePage().
class TestSetListWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pageGeometry();
    void listHeight_data();
    void listHeight();
    void listByTriggerGroup_data();
    void listByTriggerGroup();
    void rebuildWritesTheDefaultOption();
    void selectionFromTheCanvas();
    void unmatchedRequestKeepsTheNextUserSelection();
    void slideSelectionSurvivesTheRebuild();
    void selectionToTheCanvas();
    void rowPressesSelectAndPlay();
    void moves_data();
    void moves();
    void rowActions_data();
    void rowActions();
    void effectMenu();
    void addFromTheEffectMenu();
    void addWithoutTargets();
    void changeFromTheEffectMenu();
    void playButtonFollowsTheSelection();
    void playAndStop();
    void animationState_data();
    void animationState();
    void hostRebuildsInsideARowCommand();
    void strayClickInARowMenu();
    void textsInBothLanguages_data();
    void textsInBothLanguages();

private:
    // Adds the given records to whatever the model already holds, so a test can insert special
    // records first.
    ZBSetListWidget *makePage(const QStringList &specs, const QVariantMap &init = {});
    ExampleSlide *slide() const { return static_cast<ExampleSlide *>(m_app->presentation()->getSlide(0)); }
    TreeModel *model() const { return slide()->treeModel(); }
    // "a=1 | [o9] b=1 c=*": the rows in list order, "*" for a trigger-mode
    // picture; hidden rows are marked "~".
    QString describeList() const;
    ZBListItemWidget *row(const QString &actionIndex) const;
    void select(const QStringList &actionIndexes);
    // Objects passed to deleteLater() are normally deleted when control returns to the event loop,
    // which doesn't happen inside a test function. Sending these events explicitly deletes them
    // now.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestEnvironment m_env;
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<QWidget> m_panel;
    // Owned by m_panel. It is set by makePage() and must not be used once cleanup() has reset the
    // panel.
    ZBSetListWidget *m_page = nullptr;
    QList<Command> m_commands;
};

// Runs once, before the first init(), for setup that holds for the whole process and isn't
// repeated per test.
void TestSetListWidget::initTestCase()
{
    quietPlatformMessages();
    qRegisterMetaType<QAction *>();
}

void TestSetListWidget::init()
{
    m_app = std::make_unique<ExampleApplication>();
    m_app->frame()->setDesktopWidth(1920);
    // The preparation mode is one of the two modes for which listHeightFor() gives a height above
    // 0 in the table below.
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
    // There is no o5, which unmatchedRequestKeepsTheNextUserSelection() relies on to ask for an
    // object that doesn't exist.
    for (const char *id : {"o1", "o2", "o3", "o4", "o8", "o9"})
        slide()->addItem(QLatin1String(id), QStringLiteral("Rect"))->setParameter("EffecttiveName", QStringLiteral("Rect_%1").arg(id));
    m_panel = std::make_unique<QWidget>();
    // The test object lives through all tests, so commands recorded by the previous one have to be
    // dropped.
    m_commands.clear();
}

void TestSetListWidget::cleanup()
{
    // The runner is shared by all tests, and some runners refer to local variables of the test
    // that set them. It is removed so that no later menu calls it after those variables are gone.
    MenuRunner::setRunner({});
    m_panel.reset();
    // Deferred deletions are carried out after the page is gone but before the application is
    // destroyed, so those objects still find the application in place.
    flushDeletes();
    m_app.reset();
}

ZBSetListWidget *TestSetListWidget::makePage(const QStringList &specs, const QVariantMap &init)
{
    // The model is filled before the page is connected, so setting up the records leaves no trace
    // in m_commands.
    fillAnimationModel(*model(), specs);
    m_page = new ZBSetListWidget(m_panel.get());
    m_page->setIZBApplication(m_app.get());
    m_page->init(init);
    // Connected before the first list is built, so that a command sent while building would be
    // recorded. listByTriggerGroup() checks that there is none.
    connect(m_page, &ZBSetListWidget::signalClickButton, this, [this](const QString &id, const QVariantMap &params) {
        // The model is described at the moment of sending, which lets moves() prove that the
        // command leaves before the model changes.
        m_commands << Command{id, params, describeAnimationModel(*model())};
        return true;
    });
    m_page->updatesAniamtions();
    return m_page;
}

// Turns the list into text, one group after another. With the rows a, header o9, b and c, the
// header closes the group "a=1" and opens a new one, giving "a=1 | [o9] b=1 c=*".
QString TestSetListWidget::describeList() const
{
    QStringList groups;
    QStringList current;
    QListWidget *list = m_page->listWidget();
    for (int i = 0; i < list->count(); ++i) {
        // A row is both a widget and a list item, so the item can be cast straight to the row
        // type.
        auto *r = dynamic_cast<ZBListItemWidget *>(list->item(i));
        // The base class is named because a row inherits isHidden() from its widget side too, and
        // the list's own hiding is what matters here.
        const QString hidden = r->QListWidgetItem::isHidden() ? QStringLiteral("~") : QString();
        if (r->m_bTriggerItem) {
            // A header at the very top has no group before it, so nothing is stored and the text
            // doesn't start with a separator.
            if (!current.isEmpty() || !groups.isEmpty())
                groups << current.join(QLatin1Char(' '));
            current = QStringList{hidden + QStringLiteral("[%1]").arg(r->getDisplayField("nameLab"))};
            continue;
        }
        const QList<QLabel *> labels = r->findChildren<QLabel *>();
        QString shown;
        for (QLabel *label : labels) {
            // The number label shows either a number or a picture. A picture or an empty text is
            // written as "*".
            if (label->property("ID").toString() == QLatin1String("serial_number"))
                shown = label->pixmap(Qt::ReturnByValue).isNull() && !label->text().isEmpty() ? label->text() : QStringLiteral("*");
        }
        current << hidden + r->treeItem()->data("actionIndex").toString() + QLatin1Char('=') + shown;
    }
    // The last group has no header after it to close it, so it is stored here.
    groups << current.join(QLatin1Char(' '));
    return groups.join(QStringLiteral(" | "));
}

// Finds a row by action index, and returns nullptr if the list has none. Callers use the result
// directly, so the index must be in the list. After a rebuild the row should be looked up again.
ZBListItemWidget *TestSetListWidget::row(const QString &actionIndex) const
{
    QListWidget *list = m_page->listWidget();
    for (int i = 0; i < list->count(); ++i) {
        auto *r = dynamic_cast<ZBListItemWidget *>(list->item(i));
        // Headers are ruled out before the record is read, because they stand for a trigger object
        // and not for an animation.
        if (!r->m_bTriggerItem && r->treeItem()->data("actionIndex").toString() == actionIndex)
            return r;
    }
    return nullptr;
}

// As the user does with Ctrl held: each row joins the selection.
void TestSetListWidget::select(const QStringList &actionIndexes)
{
    // Starts from an empty selection and then adds the rows one at a time. Each row is a change of
    // its own, so selecting two rows produces two reports.
    m_page->listWidget()->clearSelection();
    for (const QString &id : actionIndexes)
        row(id)->setSelected(true);
}

void TestSetListWidget::pageGeometry()
{
    makePage({});
    QCOMPARE(m_page->width(), 260);
    // The search is limited to direct children because lists and labels are frames as well and
    // could be found deeper down.
    auto *frame = m_page->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(frame);
    QCOMPARE(frame->size(), QSize(260, 85));
    QCOMPARE(m_page->listWidget()->width(), 260);
    QCOMPARE(m_page->listWidget()->selectionMode(), QAbstractItemView::ExtendedSelection);

    auto *wide = new ZBSetListWidget(m_panel.get());
    wide->setIZBApplication(m_app.get());
    wide->init({{"width", 300}});
    QCOMPARE(wide->width(), 300);
    // This page has had no updatesAniamtions() call, so its play button still carries the
    // PLAY_SINCE id. Once a list is built with nothing selected, the id is PLAY_ALL.
    QCOMPARE(barButton(wide, "ID_OBJANIMATION_PLAY_SINCE")->size(), QSize(90, 30));
    QCOMPARE(barButton(wide, "ID_OBJANIMATION_ITEM_MOVEUP")->size(), QSize(40, 30));
    QVERIFY(barButton(wide, "ID_OBJANIMATION_ITEM_MOVEUP")->text().isEmpty());
}

void TestSetListWidget::listHeight_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("height");
    // Buttons 48 + 4 high, a 30-pixel title bar.
    QTest::newRow("preparation: work area") << "ID_MODE_PREPARE" << 1040 << 1080 << 1040 - (52 + 290 + 30);
    // In teaching mode the full height counts and no title bar is taken off: 1080 - 342 = 738. In
    // preparation mode it is 1040 - 372 = 668.
    QTest::newRow("teaching: whole screen") << "ID_MODE_TEACHING" << 1040 << 1080 << 1080 - (52 + 290);
    // This mode is neither preparation nor teaching, and the result is 0 whatever the screen size.
    QTest::newRow("other mode") << "ID_SLIDE_NEW_TRANSPARENT" << 1040 << 1080 << 0;
    // 300 - 372 would be -72; the height must be cut off at 0 and not become negative.
    QTest::newRow("screen too small") << "ID_MODE_PREPARE" << 300 << 320 << 0;
}

void TestSetListWidget::listHeight()
{
    QFETCH(QString, mode);
    QFETCH(int, available);
    QFETCH(int, full);
    QFETCH(int, height);
    // The calculation is a static function of plain numbers, so it can be checked without a page
    // or a real screen.
    QCOMPARE(ZBSetListWidget::listHeightFor(mode, available, full, 52, 30), height);
}

void TestSetListWidget::listByTriggerGroup_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("list");
    // A spec names the action index, the target object, the trigger mode and optionally the
    // trigger object; without the last the record belongs to the slide. A first row that doesn't
    // wait for a click gets 0, the first click after it 1, and rows that start with the previous
    // one show a picture.
    QTest::newRow("slide only, first not on click")
        << QStringList{"a o1 from_previous", "b o2 click", "c o3 from_previous"} << "a=0 b=1 c=*";
    // The row that follows the previous one takes no number, so the next click is 2, not 3.
    QTest::newRow("slide only, first on click")
        << QStringList{"a o1 click", "b o2 from_previous_end", "c o3 click"} << "a=1 b=* c=2";
    // Numbering starts again at 1 in each group, and the groups appear in the order of their first
    // record.
    QTest::newRow("trigger groups") << QStringList{"a o1 click", "b o2 click o9", "c o3 from_previous o9", "d o4 click o8"}
                                    << "a=1 | [o9] b=1 c=* | [o8] d=1";
    // Unlike in the slide group, the first row of a trigger group is numbered 1 even when its own
    // mode isn't click, because the click on the trigger object starts it. The next click is then
    // 2.
    QTest::newRow("trigger group first not on click")
        << QStringList{"b o2 from_previous o9", "c o3 click o9"} << "[o9] b=1 c=2";
    // Invalid records get no row, and a group made up of invalid records gets no header either.
    QTest::newRow("invalid records") << QStringList{"a o1 click", "x o2 click slide invalid", "b o2 click o9 invalid"}
                                     << "a=1";
}

void TestSetListWidget::listByTriggerGroup()
{
    QFETCH(QStringList, records);
    QFETCH(QString, list);
    makePage(records);
    QCOMPARE(describeList(), list);
    // Building the list is reading only as far as the host is concerned: no command may go out.
    QVERIFY(m_commands.isEmpty());
}

// An effect that has options but a record with an empty option gets the first valid option written
// into the model during the rebuild. The row keeps the empty value it read before that, alongside
// the list of valid options.
void TestSetListWidget::rebuildWritesTheDefaultOption()
{
    QVariantMap flyIn = animationRecordSpec("a o1 click");
    flyIn.insert("interactiveType", "ID_OBJANIMATION_ENTER_FLYIN");
    flyIn.insert("effectoption", "");
    model()->insertOneObjAnimation(flyIn);
    makePage({});
    const QStringList options = model()->getValidEffectOptions("ID_OBJANIMATION_ENTER_FLYIN");
    QCOMPARE(model()->getOneTreeItem_ObjAnimation("a", true)->data("effectoption").toString(), options.first());
    // The row was built from the record as it was.
    QCOMPARE(row("a")->m_rowMap.value("effectoption").toString(), QString());
    QCOMPARE(row("a")->m_rowMap.value("m_effectOptionList").toStringList(), options);
}

void TestSetListWidget::selectionFromTheCanvas()
{
    makePage({"a o1 click", "b o2 click", "c o1 click o9", "d o3 click"});
    QSignalSpy reports(m_page, &ZBSetListWidget::signalEffcectWindowItemsSelect);
    // The request maps each selected object to its action indexes. It also holds an index that
    // isn't in the list (zz) and an object without animations (o4).
    m_page->slotItemsSelect({{"o1", QStringList{"a", "c"}}, {"o2", QStringList{"b", "zz"}}, {"o4", QStringList()}});
    // The result follows the rows from top to bottom, and zz is dropped because no row matches it.
    QCOMPARE(m_page->selectedEffects(), (QStringList{"a", "b", "c"}));
    // The targets are all requested objects, including o4: having no animation yet doesn't stop an
    // effect from being added to it.
    QCOMPARE(m_page->addTargets(), (QStringList{"o1", "o2", "o4"}));
    QVERIFY(row("a")->isSelected() && row("b")->isSelected() && row("c")->isSelected());
    QVERIFY(!row("d")->isSelected());
    // The current row is b, though c is selected further down. In the request's key order b comes
    // last, after a and c of o1.
    QCOMPARE(m_page->listWidget()->currentItem(), static_cast<QListWidgetItem *>(row("b")));
    // A selection that came from the canvas must not be reported back to it, or the two sides
    // would keep answering each other.
    QCOMPARE(reports.count(), 0);
    // With three rows selected the play button carries the PLAY_SELECTED id.
    QCOMPARE(barButton(m_page, "ID_OBJANIMATION_PLAY_SELECTED") != nullptr, true);
}

// A request that matches no row changes no selection. Whatever holds back the report during such a
// request must be lifted again, or the user's next click on a row would go unreported.
void TestSetListWidget::unmatchedRequestKeepsTheNextUserSelection()
{
    makePage({"a o1 click", "b o2 click"});
    m_page->slotItemsSelect({{"o5", QStringList{"zz"}}});
    QVERIFY(m_page->listWidget()->selectedItems().isEmpty());
    QSignalSpy reports(m_page, &ZBSetListWidget::signalEffcectWindowItemsSelect);
    row("b")->setSelected(true);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().first().toStringList(), QStringList{"b"});
}

void TestSetListWidget::slideSelectionSurvivesTheRebuild()
{
    // The slide stores the selection by object. It is set before the page exists, so it must be
    // picked up by the first build and again by the rebuild.
    slide()->setParameters("selectedAnimations", QVariantMap{{"o2", QStringList{"b"}}});
    makePage({"a o1 click", "b o2 click"});
    QSignalSpy reports(m_page, &ZBSetListWidget::signalEffcectWindowItemsSelect);
    m_page->updatesAniamtions();
    QCOMPARE(m_page->selectedEffects(), QStringList{"b"});
    QVERIFY(row("b")->isSelected());
    QCOMPARE(reports.count(), 0);
}

void TestSetListWidget::selectionToTheCanvas()
{
    makePage({"a o1 click", "b o2 click o9", "c o3 click o9"});
    QSignalSpy reports(m_page, &ZBSetListWidget::signalEffcectWindowItemsSelect);
    QSignalSpy stops(m_page, &ZBSetListWidget::signal_SetStatus_NoAnimationsRun);
    select({"a", "c"});
    // One report per selected row, the second with both indexes. Each selection change also
    // announces that no animation is running.
    QCOMPARE(reports.count(), 2);
    QCOMPARE(reports.last().first().toStringList(), (QStringList{"a", "c"}));
    QCOMPARE(stops.count(), 2);
    // When the user selects rows, the targets are the objects of their records, here o1 for a and
    // o3 for c.
    QCOMPARE(m_page->addTargets(), (QStringList{"o1", "o3"}));

    // A header can never be selected.
    QListWidgetItem *header = m_page->listWidget()->item(1);
    QVERIFY(!(header->flags() & Qt::ItemIsSelectable));

    m_page->listWidget()->clearSelection();
    QCOMPARE(reports.last().first().toStringList(), QStringList());
    QVERIFY(m_page->addTargets().isEmpty());

    // A right click with the list emptied behind the page's back.
    select({"b"});
    {
        // With its signals blocked the list can't tell the page about the change, so the page
        // still believes that b is selected.
        const QSignalBlocker blocker(m_page->listWidget());
        m_page->listWidget()->clearSelection();
    }
    const int before = reports.count();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
    QCoreApplication::sendEvent(m_page, &event);
    // The right click makes the page compare its idea with the list again and send one report with
    // the empty selection.
    QCOMPARE(reports.count(), before + 1);
    QCOMPARE(reports.last().first().toStringList(), QStringList());
}

// Pressing the play button in a row that isn't selected first makes that row the sole selection
// and then asks to play its record, once.
void TestSetListWidget::rowPressesSelectAndPlay()
{
    makePage({"a o1 click", "b o2 click"});
    select({"a"});
    QSignalSpy plays(m_page, &ZBSetListWidget::signalEffcectItemsStart);
    QToolButton *play = nullptr;
    for (QToolButton *button : row("b")->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == QLatin1String("start_animation"))
            play = button;
    }
    QVERIFY(play);
    play->click();
    QCOMPARE(m_page->selectedEffects(), QStringList{"b"});
    QVERIFY(row("b")->isSelected() && !row("a")->isSelected());
    QCOMPARE(plays.count(), 1);
    QCOMPARE(plays.first().first().toMap().value("actionIndex").toString(), QStringLiteral("b"));
}

void TestSetListWidget::moves_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("changePos");
    QTest::addColumn<QString>("modelAfter");

    // Two starting lists are shared by the rows below: one with a single group and one with a
    // header between b and c.
    const QStringList slide{"a o1 click", "b o2 click", "c o3 click", "d o4 click"};
    const QStringList groups{"a o1 click", "b o2 click", "c o3 click o9", "d o4 click o9"};
    QTest::newRow("up inside a group") << slide << QStringList{"b"} << true << "b:slide:1" << "slide: b=1 a=2 c=3 d=4";
    QTest::newRow("down inside a group") << slide << QStringList{"b"} << false << "b:slide:1" << "slide: a=1 c=2 b=3 d=4";
    // One command covers all moved rows. The positions in it are those from before the move, so b,
    // c and d report 1, 2 and 3 although they end at 0, 1 and 2.
    QTest::newRow("three up, in selection order")
        << slide << QStringList{"b", "c", "d"} << true << "b:slide:1 c:slide:2 d:slide:3" << "slide: b=1 c=2 d=3 a=4";
    // Moving down has to start with the lowest row. From a b c d, moving c, b and a in turn gives
    // d a b c; starting with a, the step of b would swap the two back.
    QTest::newRow("three down, reversed")
        << slide << QStringList{"a", "b", "c"} << false << "c:slide:2 b:slide:1 a:slide:0" << "slide: d=1 a=2 b=3 c=4";
    // The last row of a group doesn't pass another animation but the header, so it changes its
    // trigger object and becomes the first row of o9.
    QTest::newRow("down past a header") << groups << QStringList{"b"} << false << "b:slide:1"
                                        << "slide: a=1 | o9: b=1 c=2 d=3";
    // In the other direction c becomes the last row of the slide group, and d, left as the first
    // of o9, is numbered 1.
    QTest::newRow("up past a header") << groups << QStringList{"c"} << true << "c:o9:0" << "slide: a=1 b=2 c=3 | o9: d=1";
    // The slide group counts as lying above the first header even when it has no rows, so c can
    // still move up into it.
    QTest::newRow("up into an empty slide group")
        << QStringList{"c o3 click o9", "d o4 click o9"} << QStringList{"c"} << true << "c:o9:0" << "slide: c=1 | o9: d=1";
    // At either end of the list there is nowhere to go. An empty changePos column stands for no
    // command at all.
    QTest::newRow("first row up") << slide << QStringList{"a"} << true << "" << "slide: a=1 b=2 c=3 d=4";
    QTest::newRow("last row down") << groups << QStringList{"d"} << false << "" << "slide: a=1 b=2 | o9: c=1 d=2";
    QTest::newRow("nothing selected") << slide << QStringList() << true << "" << "slide: a=1 b=2 c=3 d=4";
}

void TestSetListWidget::moves()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, selected);
    QFETCH(bool, up);
    QFETCH(QString, changePos);
    QFETCH(QString, modelAfter);
    makePage(records);
    const QString before = describeAnimationModel(*model());
    select(selected);
    barButton(m_page, up ? "ID_OBJANIMATION_ITEM_MOVEUP" : "ID_OBJANIMATION_ITEM_MOVEDOWN")->click();
    // Objects waiting for deferred deletion are removed before the checks look at the list and the
    // model.
    flushDeletes();

    QCOMPARE(describeAnimationModel(*model()), modelAfter);
    if (changePos.isEmpty()) {
        QVERIFY(m_commands.isEmpty());
        return;
    }
    // However many rows move, the host gets a single command, so a move can be undone as one step.
    QCOMPARE(m_commands.size(), 1);
    QCOMPARE(m_commands.first().id, kChanged);
    QCOMPARE(describeChangePos(m_commands.first().params), changePos);
    // The command leaves before the model changes.
    QCOMPARE(m_commands.first().modelThen, before);
    // The moved animations are selected again, in list order.
    QStringList reselected = m_page->selectedEffects();
    // Sorted so that the comparison doesn't depend on the order after the move; the lists in the
    // table are already in alphabetical order.
    std::sort(reselected.begin(), reselected.end());
    QCOMPARE(reselected, selected);
}

void TestSetListWidget::rowActions_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("actionIndex");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("modelAfter");
    QTest::addColumn<QString>("listAfter");

    const QStringList groups{"a o1 click", "b o2 click", "c o3 click o9"};
    // The row leaves its group and joins the end of the other one: c keeps 1 and a gets 2. The
    // command names the old place, a:slide:0.
    QTest::newRow("trigger: into a shown group")
        << groups << "a" << "ID_OBJANIMATION_ITEM_TRIGGER" << "o9" << QStringList{"CHANGED change_pos a:slide:0"}
        << "slide: b=1 | o9: c=1 a=2" << "b=1 | [o9] c=1 a=2";
    // There are no records for o8 yet, so a new group with its own header appears after the
    // existing ones.
    QTest::newRow("trigger: a new group at the end")
        << groups << "a" << "ID_OBJANIMATION_ITEM_TRIGGER" << "o8" << QStringList{"CHANGED change_pos a:slide:0"}
        << "slide: b=1 | o9: c=1 | o8: a=1" << "b=1 | [o9] c=1 | [o8] a=1";
    QTest::newRow("trigger: the last of a group to the slide")
        << groups << "c" << "ID_OBJANIMATION_ITEM_TRIGGER" << "slide" << QStringList{"CHANGED change_pos c:o9:0"}
        << "slide: a=1 b=2 c=3" << "c=1 a=1 b=2";
    // Choosing the trigger that is already set must change nothing and send nothing.
    QTest::newRow("trigger: the same one") << groups << "c" << "ID_OBJANIMATION_ITEM_TRIGGER" << "o9" << QStringList()
                                           << "slide: a=1 b=2 | o9: c=1" << "a=1 b=2 | [o9] c=1";
    // The command holds the mode from before the change. As b now starts together with a, it
    // shares play number 1 and loses its number in the list.
    QTest::newRow("mode: with the previous")
        << groups << "b" << "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS" << "" << QStringList{"CHANGED change_mode b:click"}
        << "slide: a=1 b=1 | o9: c=1" << "a=1 b=* | [o9] c=1";
    // The first row of the slide no longer waits for a click, so it gets 0 and the first click
    // belongs to b as 1.
    QTest::newRow("mode: after the previous, first of the slide")
        << groups << "a" << "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END" << ""
        << QStringList{"CHANGED change_mode a:click"} << "slide: a=0 b=1 | o9: c=1" << "a=0 b=1 | [o9] c=1";
    // A group whose last row is deleted disappears together with its header.
    QTest::newRow("delete: the last of a group")
        << groups << "c" << "ID_OBJANIMATION_ITEM_DELETE" << "" << QStringList{"DELETE c"} << "slide: a=1 b=2"
        << "a=1 b=2";
    // The rows below move up in the numbering, so b is now 1.
    QTest::newRow("delete: inside the slide group")
        << groups << "a" << "ID_OBJANIMATION_ITEM_DELETE" << "" << QStringList{"DELETE a"} << "slide: b=1 | o9: c=1"
        << "b=1 | [o9] c=1";
    // An id this slot doesn't act on leaves the model and list alone and sends no command.
    QTest::newRow("another entry") << groups << "a" << "ID_OBJANIMATION_ITEM_DURATION" << "" << QStringList()
                                   << "slide: a=1 b=2 | o9: c=1" << "a=1 b=2 | [o9] c=1";
}

void TestSetListWidget::rowActions()
{
    QFETCH(QStringList, records);
    QFETCH(QString, actionIndex);
    QFETCH(QString, action);
    QFETCH(QString, argument);
    QFETCH(QStringList, commands);
    QFETCH(QString, modelAfter);
    QFETCH(QString, listAfter);
    makePage(records);
    ZBListItemWidget *target = row(actionIndex);
    QSignalSpy reports(m_page, &ZBSetListWidget::signalEffcectWindowItemsSelect);
    // The entry stands in for the menu action. The page reads its ID and, for a trigger change,
    // the object in activeItem; the other rows leave that empty.
    QAction entry;
    entry.setProperty("ID", action);
    entry.setProperty("activeItem", argument);
    // As the row's menu hands a choice on.
    target->slotActionTriggerd(&entry);
    flushDeletes();

    // Commands are reduced to short text for the comparison. The common id prefix is cut off, so a
    // deletion of c reads "DELETE c", and a change is told apart by the key it carries.
    QStringList sent;
    for (const Command &command : qAsConst(m_commands)) {
        if (command.id == kChanged && command.params.contains("change_pos"))
            sent << "CHANGED change_pos " + describeChangePos(command.params);
        else if (command.id == kChanged)
            sent << "CHANGED change_mode " + command.params.value("change_mode").toMap().firstKey() + ':'
                        + command.params.value("change_mode").toMap().first().toString();
        else
            sent << command.id.mid(QStringLiteral("ID_OBJANIMATION_ITEM_").size()) + ' '
                        + command.params.value(command.id).toStringList().join(' ');
    }
    QCOMPARE(sent, commands);
    QCOMPARE(describeAnimationModel(*model()), modelAfter);
    QCOMPARE(describeList(), listAfter);
    // The row the menu belongs to is reported as the selection first.
    if (!commands.isEmpty()) {
        // The selection has to be reported before the row's action takes effect, so the first
        // report counts here and later ones from the rebuild don't matter.
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.first().first().toStringList(), QStringList{actionIndex});
    }
}

void TestSetListWidget::effectMenu()
{
    makePage({"a o1 click"});
    // The object is selected without any of its animations. A target is needed, because the add
    // button is disabled without one.
    m_page->slotItemsSelect({{"o1", QStringList()}});
    // Returning nullptr means that the menu closed without a choice, so the test can look at its
    // entries without adding anything.
    MenuRunner::setRunner([](QMenu *, const QPoint &) { return nullptr; });
    barButton(m_page, kAdd)->click();
    // A guarded pointer turns null when the menu is deleted, which is how the end of the test
    // notices that the old menu is gone.
    QPointer<QMenu> first = m_page->effectMenu();
    QVERIFY(first);
    QStringList entries;
    // The first 16 characters are the common prefix "ID_OBJANIMATION_", dropped to keep the
    // expected text short. Separators are written as "-".
    for (QAction *action : first->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->property("ID").toString().mid(16));
    QCOMPARE(entries.join(' '), QStringLiteral("- ENTER_FADE ENTER_CHESSBOARD ENTER_FLYIN ENTER_ZOOM ENTER_CIRCLE "
                                               "ENTER_CLEAVE ENTER_BOUNCE ENTER_BLINDS - OUT_FADE OUT_ERASURE "
                                               "OUT_CHESSBOARD OUT_ZOOM OUT_CIRCLE OUT_CLEAVE OUT_BOUNCE OUT_BLINDS"));
    QCOMPARE(first->parent(), m_page);

    // Opening the menu again builds a new one and gives up the old one through a deferred
    // deletion, so the events have to be flushed before the check.
    barButton(m_page, kAdd)->click();
    flushDeletes();
    QVERIFY(!first);
    QVERIFY(m_page->effectMenu());
}

void TestSetListWidget::addFromTheEffectMenu()
{
    makePage({"a o4 click", "b o4 click o9"});
    // Three objects without animations are selected, so there are no rows to select but three
    // targets to add to.
    m_page->slotItemsSelect({{"o1", QStringList()}, {"o2", QStringList()}, {"o3", QStringList()}});
    QVERIFY(barButton(m_page, kAdd)->isEnabled());
    chooseInMenus("ID_OBJANIMATION_ENTER_FLYIN");
    barButton(m_page, kAdd)->click();

    QCOMPARE(m_commands.size(), 2);
    QCOMPARE(m_commands.at(0).id, kAdd);
    const QStringList added = m_commands.at(0).params.value(kAdd).toStringList();
    QCOMPARE(added.size(), 3);
    QCOMPARE(m_commands.at(1).id, kPlaySelected);
    QCOMPARE(m_commands.at(1).params.value("actionIndex_start").toStringList(), added);
    // The new records become the selection, which also shows that they were added in the order of
    // the targets.
    QCOMPARE(m_page->selectedEffects(), added);

    const QString option = model()->getValidEffectOptions("ID_OBJANIMATION_ENTER_FLYIN").first();
    // The first new record waits for a click and the others start with it, so all three share play
    // number 2 after a's 1.
    const QStringList modes{"click", "from_previous", "from_previous"};
    for (int i = 0; i < 3; ++i) {
        TreeItem *record = model()->getOneTreeItem_ObjAnimation(added.at(i), true);
        QCOMPARE(record->data("targetID").toString(), QStringLiteral("o%1").arg(i + 1));
        QCOMPARE(record->data("activeMode").toString(), modes.at(i));
        QCOMPARE(record->data("playnumber").toInt(), 2);
        QCOMPARE(record->data("effectoption").toString(), option);
        QCOMPARE(record->data("duration").toString(), QStringLiteral("0.5"));
        // The new rows follow the slide group's last row.
        QCOMPARE(m_page->listWidget()->row(row(added.at(i))), i + 1);
        QVERIFY(row(added.at(i))->isSelected());
    }
}

void TestSetListWidget::addWithoutTargets()
{
    makePage({"a o1 click"});
    QVERIFY(!barButton(m_page, kAdd)->isEnabled());
    chooseInMenus("ID_OBJANIMATION_ENTER_FADE");
    // The disabled button can't open the menu, so the adding function is called directly. Without
    // targets it must send no command and leave the model as it is.
    m_page->addAnimationItem("ID_OBJANIMATION_ENTER_FADE", "slide");
    QVERIFY(m_commands.isEmpty());
    QCOMPARE(describeAnimationModel(*model()), QStringLiteral("slide: a=1"));
}

void TestSetListWidget::changeFromTheEffectMenu()
{
    QVariantMap flyIn = animationRecordSpec("b o2 click");
    flyIn.insert("interactiveType", "ID_OBJANIMATION_ENTER_FLYIN");
    flyIn.insert("effectoption", "ID_OBJANIMATION_OPTION_FROM_LEFT");
    // Inserted before makePage() adds the others, so b is the first row. The effects are therefore
    // reported as b, a although the test selects a first.
    model()->insertOneObjAnimation(flyIn);
    makePage({"a o1 click", "c o3 click"});
    select({"a", "b"});
    chooseInMenus("ID_OBJANIMATION_OUT_BLINDS");
    barButton(m_page, kChanged)->click();

    QCOMPARE(m_commands.size(), 2);
    QCOMPARE(m_commands.at(0).id, kChanged);
    // The map holds the effect and option each record had before. The record a had no option at
    // all, so an invalid value is expected for it and not an empty string.
    const QVariantMap expected{
        {"b", QVariantMap{{"interactiveType", "ID_OBJANIMATION_ENTER_FLYIN"}, {"effectoption", "ID_OBJANIMATION_OPTION_FROM_LEFT"}}},
        {"a", QVariantMap{{"interactiveType", "ID_OBJANIMATION_ENTER_FADE"}, {"effectoption", QVariant()}}}};
    QCOMPARE(m_commands.at(0).params.value("change_common").toMap(), expected);
    QCOMPARE(m_commands.at(1).id, kPlaySelected);
    QCOMPARE(m_commands.at(1).params.value("actionIndex_start").toStringList(), (QStringList{"b", "a"}));
    const QStringList options = model()->getValidEffectOptions("ID_OBJANIMATION_OUT_BLINDS");
    for (const char *id : {"a", "b"}) {
        TreeItem *record = model()->getOneTreeItem_ObjAnimation(QLatin1String(id), true);
        QCOMPARE(record->data("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_OUT_BLINDS"));
        QCOMPARE(record->data("effectoption").toString(), options.first());
        // The list of valid options kept in the row has to change with the effect, or the row
        // would go on offering options of the old one.
        QCOMPARE(row(QLatin1String(id))->m_rowMap.value("m_effectOptionList").toStringList(), options);
    }
    QCOMPARE(row("c")->treeItem()->data("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_ENTER_FADE"));
}

void TestSetListWidget::playButtonFollowsTheSelection()
{
    makePage({"a o1 click", "b o2 click"});
    // The button is looked up once and then followed through the pointer, because its ID property
    // changes with the selection: one row gives SINCE, several give SELECTED, none gives ALL.
    QToolButton *play = barButton(m_page, "ID_OBJANIMATION_PLAY_ALL");
    QVERIFY(play);
    QVERIFY(!barButton(m_page, kChanged)->isEnabled());
    select({"a"});
    QCOMPARE(play->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_PLAY_SINCE"));
    QCOMPARE(play->text(), QStringLiteral("ID_OBJANIMATION_PLAY_SINCE"));
    QVERIFY(barButton(m_page, kChanged)->isEnabled());
    select({"a", "b"});
    QCOMPARE(play->text(), QStringLiteral("ID_OBJANIMATION_PLAY_SELECTED"));
    m_page->listWidget()->clearSelection();
    QCOMPARE(play->text(), QStringLiteral("ID_OBJANIMATION_PLAY_ALL"));
    QVERIFY(!barButton(m_page, "ID_OBJANIMATION_ITEM_MOVEUP")->isEnabled());
    // Moving needs a selection, but playing everything doesn't, so the play button stays enabled
    // as long as the list has rows.
    QVERIFY(play->isEnabled());

    // The model is emptied behind the page's back; the button follows at the next rebuild.
    model()->setDeleteAnimations({"a", "b"}, "delete");
    m_page->updatesAniamtions();
    QVERIFY(!play->isEnabled());
}

void TestSetListWidget::playAndStop()
{
    makePage({"a o1 click", "b o2 click"});
    select({"b"});
    QToolButton *play = barButton(m_page, "ID_OBJANIMATION_PLAY_SINCE");
    play->click();
    // The same button now stops the playback, so a second click sends the stop command and brings
    // back the id that fits the selection.
    QCOMPARE(play->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_PLAY_STOP"));
    QCOMPARE(m_commands.last().id, QStringLiteral("ID_OBJANIMATION_PLAY_SINCE;PropertyName:;PropertyType:;State:"));
    QCOMPARE(m_commands.last().params.value("actionIndex_start").toStringList(), QStringList{"b"});
    play->click();
    QCOMPARE(m_commands.last().id, QStringLiteral("ID_OBJANIMATION_PLAY_STOP;PropertyName:;PropertyType:;State:"));
    QCOMPARE(play->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_PLAY_SINCE"));

    play->click();
    // When the animations run out by themselves, the host calls this slot and the button returns
    // to the same state as after a stop, without a click.
    m_page->slot_Animations_finished();
    QCOMPARE(play->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_PLAY_SINCE"));
}

void TestSetListWidget::animationState_data()
{
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("button");
    QTest::newRow("0 stop") << QVariantMap{{"ID", 0}} << "ID_OBJANIMATION_PLAY_STOP";
    QTest::newRow("1 selected") << QVariantMap{{"ID", 1}} << "ID_OBJANIMATION_PLAY_SELECTED";
    QTest::newRow("2 since") << QVariantMap{{"ID", 2}} << "ID_OBJANIMATION_PLAY_SINCE";
    QTest::newRow("3 all") << QVariantMap{{"ID", 3}} << "ID_OBJANIMATION_PLAY_ALL";
    // Values outside 0 to 3 are ignored. The button keeps PLAY_ALL, the id it has with nothing
    // selected.
    QTest::newRow("4 changes nothing") << QVariantMap{{"ID", 4}} << "ID_OBJANIMATION_PLAY_ALL";
    // A missing value converts to 0, which is the number for stop.
    QTest::newRow("missing reads as stop") << QVariantMap() << "ID_OBJANIMATION_PLAY_STOP";
}

void TestSetListWidget::animationState()
{
    QFETCH(QVariantMap, params);
    QFETCH(QString, button);
    makePage({"a o1 click"});
    QToolButton *play = barButton(m_page, "ID_OBJANIMATION_PLAY_ALL");
    m_page->slot_setAnimations_State(params);
    QCOMPARE(play->property("ID").toString(), button);
    QCOMPARE(play->toolTip(), button);
}

// The host rebuilds the list whenever a command arrives, also while the row
// that sent it is still handling its own slot.
void TestSetListWidget::hostRebuildsInsideARowCommand()
{
    makePage({"a o1 click", "b o2 click", "c o3 click o9"});
    // Connected after the recording in makePage(), so each command is recorded first and then
    // rebuilds the list while the sending row is still in its slot. The row must survive until
    // that slot returns.
    connect(m_page, &ZBSetListWidget::signalClickButton, m_page, &ZBSetListWidget::updatesAniamtions);

    QAction trigger;
    trigger.setProperty("ID", "ID_OBJANIMATION_ITEM_TRIGGER");
    trigger.setProperty("activeItem", "o8");
    row("a")->slotActionTriggerd(&trigger);
    QCOMPARE(describeAnimationModel(*model()), QStringLiteral("slide: b=1 | o9: c=1 | o8: a=1"));

    QAction mode;
    mode.setProperty("ID", "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS");
    row("b")->slotActionTriggerd(&mode);
    // The record b is now alone in the slide group and doesn't wait for a click, so its play
    // number is 0.
    QCOMPARE(describeAnimationModel(*model()), QStringLiteral("slide: b=0 | o9: c=1 | o8: a=1"));

    // The duration slider of a row's menu reports every step.
    MenuRunner::setRunner([](QMenu *menu, const QPoint &) {
        if (QSlider *slider = sliderOf(menu))
            slider->setValue(15);
        return nullptr;
    });
    for (QToolButton *button : row("c")->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == QLatin1String("tool_animation"))
            button->click();
    }
    QCOMPARE(model()->getOneTreeItem_ObjAnimation("c", true)->data("duration").toString(), QStringLiteral("1.5"));

    QAction remove;
    remove.setProperty("ID", kDelete);
    row("c")->slotActionTriggerd(&remove);
    flushDeletes();
    // Deleting c empties the group o9, so its header goes as well and only b and a remain.
    QCOMPARE(describeAnimationModel(*model()), QStringLiteral("slide: b=0 | o8: a=1"));
    QCOMPARE(describeList(), QStringLiteral("b=0 | [o8] a=1"));
}

// A click on the duration sub-menu's value label chooses nothing: the page
// sends nothing, reports no selection, and the row's menu stays open.
void TestSetListWidget::strayClickInARowMenu()
{
    makePage({"a o1 click", "b o2 click"});
    QSignalSpy reports(m_page, &ZBSetListWidget::signalEffcectWindowItemsSelect);
    QSignalSpy idle(m_page, &ZBSetListWidget::signal_SetStatus_NoAnimationsRun);
    // The counters start at -1, so the test can tell a runner that was never called, or that gave
    // up early, from one that counted 0.
    int reportsBefore = -1;
    int idleBefore = -1;
    int reportsAfter = -1;
    int idleAfter = -1;
    bool stayedOpen = false;
    MenuRunner::setRunner([&](QMenu *menu, const QPoint &) {
        // Counted inside the runner, because pressing the row's button may itself select the row
        // and send reports before the menu opens.
        reportsBefore = reports.count();
        idleBefore = idle.count();
        // popup() returns at once, so the runner can go on to click in the open menu, which a
        // blocking call wouldn't allow.
        menu->popup(QPoint(10, 10));
        QAction *holder = actionWithId(menu, QStringLiteral("ID_OBJANIMATION_ITEM_DURATION"));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(holder).center());
        // The sub-menu opens with some delay after the click. If it doesn't appear in time,
        // reportsAfter stays at -1 and the comparison at the end fails.
        if (!QTest::qWaitFor([holder] { return holder->menu()->isVisible(); }))
            return static_cast<QAction *>(nullptr);
        auto *widgetAction = qobject_cast<QWidgetAction *>(holder->menu()->actions().first());
        QTest::mouseClick(widgetAction->defaultWidget()->findChild<QLabel *>(), Qt::LeftButton);
        reportsAfter = reports.count();
        idleAfter = idle.count();
        // Read before the menu is hidden below; afterwards it would be false in any case.
        stayedOpen = menu->isVisible() && holder->menu()->isVisible();
        menu->hide();
        return static_cast<QAction *>(nullptr);
    });
    const QString listBefore = describeList();
    for (QToolButton *button : row("b")->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == QLatin1String("tool_animation"))
            button->click();
    }
    flushDeletes();

    // Shows that the runner was called at all; otherwise the two comparisons that follow would
    // compare -1 with -1 and pass.
    QVERIFY(reportsBefore >= 0);
    QCOMPARE(reportsAfter, reportsBefore);
    QCOMPARE(idleAfter, idleBefore);
    QVERIFY(m_commands.isEmpty());
    QVERIFY(stayedOpen);
    QCOMPARE(describeList(), listBefore);
}

void TestSetListWidget::textsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("all");
    QTest::newRow("English") << "en_US" << "Add effect" << "Play all";
    QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("添加效果") << QString::fromUtf8("全部播放");
}

void TestSetListWidget::textsInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, add);
    QFETCH(QString, all);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    // The translator has to be in place before makePage(), because the tooltips are set while the
    // page is being built.
    QCoreApplication::installTranslator(&translator);
    makePage({"a o1 click"});
    QCOMPARE(barButton(m_page, kAdd)->toolTip(), add);
    QCOMPARE(barButton(m_page, "ID_OBJANIMATION_PLAY_ALL")->toolTip(), all);
    // If a check above fails, the function returns before this line, and the translator's
    // destructor takes it out of the application instead.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestSetListWidget)
#include "tst_setlistwidget.moc"
