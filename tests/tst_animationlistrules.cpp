// SPDX-License-Identifier: LGPL-2.1-or-later
// The animation list page's rules on their own, over rows written as
// short texts: where a move takes the selection, which number each row of
// a group shows, what the play button offers, which rows a selection
// stands for or a request names, the effect menu and the row settings.
#include "objanimation/animationlistrow.h"
#include "objanimation/effectmenu.h"
#include "objanimation/listorder.h"
#include "objanimation/listplay.h"
#include "objanimation/listrowsettings.h"
#include "objanimation/listselection.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QWidget>
#include <QtTest>

namespace {

// "H:o1" a trigger header of o1; "a1 o1 2" the animation a1 of trigger o1
// at place 2 of its group, optionally followed by the mode ("click" when
// absent), "p<play number>", "invalid", "selected", "t<target>" and
// "stale" (its record is gone).
AnimationListRow rowFrom(const QString &spec)
{
    // A default-built row is also what "stale" falls back to, so any field left unset here looks
    // the same as one whose record is gone.
    AnimationListRow row;
    // A header gets only its flags and the trigger behind the two-character prefix, so "H:o1"
    // gives trigger "o1". Place, mode and target keep their defaults, and header rows never reach
    // the word parsing below.
    if (spec.startsWith(QLatin1String("H:"))) {
        row.header = true;
        row.hasRecord = true;
        row.trigger = spec.mid(2);
        return row;
    }
    const QStringList words = spec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    row.hasRecord = true;
    row.valid = true;
    // QStringList::value() returns an empty string past the end, so a spec that is too short gives
    // an empty id or place 0 instead of an assertion.
    row.actionIndex = words.value(0);
    row.trigger = words.value(1);
    row.childNumber = words.value(2).toInt();
    // The defaults are set before the loop so that later words can replace them. "a1 slide 0"
    // therefore ends as a valid click animation on target "o0".
    row.mode = QStringLiteral("click");
    row.targetId = QStringLiteral("o0");
    // The order of the tests matters: whole words are matched before the one-letter prefixes, and
    // what is left over becomes the mode. "to1" gives target "o1" and "p3" gives play number 3, so
    // a mode that starts with p or t can't be written in a spec. "stale" resets the entire row, id
    // and trigger included, and wipes what earlier words had set.
    for (const QString &word : words.mid(3)) {
        if (word == QLatin1String("invalid"))
            row.valid = false;
        else if (word == QLatin1String("selected"))
            row.selected = true;
        else if (word == QLatin1String("stale"))
            row = AnimationListRow();
        else if (word.startsWith(QLatin1Char('p')))
            row.playNumber = word.mid(1).toInt();
        else if (word.startsWith(QLatin1Char('t')))
            row.targetId = word.mid(1);
        else
            row.mode = word;
    }
    return row;
}

// The position in the list is the row number that the tests use for selections and expected
// results.
QVector<AnimationListRow> rowsFrom(const QStringList &specs)
{
    QVector<AnimationListRow> rows;
    for (const QString &spec : specs)
        rows << rowFrom(spec);
    return rows;
}

// "a2:slide:1 b1:o1:0": the change entries as "id:trigger:childnum".
QString describeChanges(const QVariantList &changes)
{
    QStringList entries;
    for (const QVariant &change : changes) {
        // Each change is a map with a single entry, from the animation's id to a map with its
        // place. QMap::first() needs a map that isn't empty, so an empty change would break the
        // test here rather than show up as a mismatch.
        const QVariantMap entry = change.toMap();
        const QVariantMap place = entry.first().toMap();
        entries << QStringLiteral("%1:%2:%3").arg(entry.firstKey(), place.value("activeItem").toString(),
                                                 place.value("childnum").toString());
    }
    return entries.join(QLatin1Char(' '));
}

// An empty target gives a null string, which QString compares as equal to the "" written in the
// table for moves that can't happen.
QString describeTarget(const QVariantMap &target)
{
    return target.isEmpty() ? QString()
                            : QStringLiteral("%1:%2").arg(target.value("activeItem").toString(),
                                                          target.value("childnum").toString());
}

// Row numbers used below: 0 and 1 are the slide's own animations, 2 is the header of o1, 3 to 5
// its animations, 6 the header of o2 and 7 its only animation.
const QStringList kGroups{"a1 slide 0", "a2 slide 1", "H:o1", "b1 o1 0", "b2 o1 1", "b3 o1 2", "H:o2", "d1 o2 0"};

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// once if there is none. A new table test needs both slots, with column names that match the names
// in QFETCH and QTEST.
class TestAnimationListRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void moves_data();
    void moves();
    void moveOrdersTheIds();
    void numbers_data();
    void numbers();
    void groupLookups();
    void triggerModes_data();
    void triggerModes();

    void playButton_data();
    void playButton();
    void playCommand();

    void selectedAnimations();
    void requestedRows();
    void rowsOfIndexes();

    void effectMenu();
    void rowSettings();
};

void TestAnimationListRules::moves_data()
{
    // "selected" holds row numbers into "rows", in the order of selection. "changes" and "target"
    // hold the texts made by describeChanges() and describeTarget().
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("possible");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("target");

    // The changes carry the place a row has now, counted from zero, while the target counts from
    // one. Here b2 sits at place 1 and goes to the front of o1, so the change reads "b2:o1:1" and
    // the target "o1:1". In the next row b1 leaves place 0 for the second place, "o1:2".
    QTest::newRow("up inside a group") << kGroups << QList<int>{4} << true << true << false << "b2:o1:1" << "o1:1";
    QTest::newRow("down inside a group") << kGroups << QList<int>{3} << false << true << true << "b1:o1:0" << "o1:2";
    // Row 3 is the first of o1, so the move crosses the header into the slide's group. Its last
    // animation has place 1, and the place behind it, counted from one, is 3.
    QTest::newRow("up past a header: behind the last above")
        << kGroups << QList<int>{3} << true << true << true << "b1:o1:0" << "slide:3";
    QTest::newRow("down past a header: first of the next")
        << kGroups << QList<int>{5} << false << true << true << "b3:o1:2" << "o2:1";
    // No row lies above the header at row 0, yet the move is possible: the slide's own group is
    // taken as empty and the target is its first place.
    QTest::newRow("up from the first group without slide animations")
        << QStringList{"H:o1", "b1 o1 0", "b2 o1 1"} << QList<int>{1, 2} << true << true << true
        << "b2:o1:0 b1:o1:0" << "slide:1";
    // An upward move starts from the first row in selection order, not from the topmost one. That
    // is row 4, with b1 above it, so the target stays in o1. Starting from row 3 would have
    // crossed the header. The changes keep the order 4, 5, 3 because the move isn't backwards.
    QTest::newRow("three selected, up inside the group")
        << kGroups << QList<int>{4, 5, 3} << true << true << false << "b2:o1:1 b3:o1:2 b1:o1:0" << "o1:1";
    // A downward move starts from the last selected row, here row 5, and the next animation lies
    // behind the header of o2. The changes run from the end of the selection to its start.
    QTest::newRow("three selected, down")
        << kGroups << QList<int>{3, 4, 5} << false << true << true << "b3:o1:2 b2:o1:1 b1:o1:0" << "o2:1";
    QTest::newRow("three selected, up past the header")
        << kGroups << QList<int>{3, 4} << true << true << true << "b2:o1:1 b1:o1:0" << "slide:3";
    // The last entry of the selection, row 4, sets the target: the row below it is b3 at place 2,
    // which gives "o1:3". The header at row 6 adds no change, and reversing the rest gives b2
    // before b1.
    QTest::newRow("a selected header is skipped in the changes")
        << kGroups << QList<int>{3, 6, 4} << false << true << true << "b2:o1:1 b1:o1:0" << "o1:3";

    // Every refused move below expects the same result: not possible, not backwards, and neither
    // changes nor a target.
    QTest::newRow("nothing selected") << kGroups << QList<int>{} << true << false << false << "" << "";
    QTest::newRow("up from the first row") << kGroups << QList<int>{0} << true << false << false << "" << "";
    QTest::newRow("down from the last row") << kGroups << QList<int>{7} << false << false << false << "" << "";
    QTest::newRow("a header moves nothing") << kGroups << QList<int>{2} << false << false << false << "" << "";
    // Crossing a header downwards needs an animation behind it. An empty group at the end of the
    // list takes nothing in.
    QTest::newRow("down past a header with nothing beyond")
        << QStringList{"a1 slide 0", "H:o1"} << QList<int>{0} << false << false << false << "" << "";
    // Only one header is crossed. Above the header of o2 comes the header of o1 instead of an
    // animation, so there is no row to place d1 behind.
    QTest::newRow("up past an empty group's header onto another header")
        << QStringList{"a1 slide 0", "H:o1", "H:o2", "d1 o2 0"} << QList<int>{3} << true << false << false << ""
        << "";
    QTest::newRow("a row whose record went") << QStringList{"a1 slide 0", "a2 slide 1 stale"} << QList<int>{1}
                                             << true << false << false << "" << "";
    QTest::newRow("onto a row whose record went") << QStringList{"a1 slide 0 stale", "a2 slide 1"} << QList<int>{1}
                                                  << true << false << false << "" << "";
}

void TestAnimationListRules::moves()
{
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, selected);
    QFETCH(bool, up);
    // The plan is worked out from the rows and the selection alone, so no model or widget is
    // needed to check it.
    const ListOrder::Move move = ListOrder::planMove(rowsFrom(rows), selected.toVector(), up);
    QTEST(move.possible, "possible");
    QTEST(move.backwards, "backwards");
    QTEST(describeChanges(move.changes), "changes");
    QTEST(describeTarget(move.target), "target");
}

void TestAnimationListRules::moveOrdersTheIds()
{
    const QStringList ids{"b1", "b2"};
    ListOrder::Move move;
    // A default Move isn't backwards and leaves the ids as they are. With the flag set they are
    // reversed, which is also the order the backwards plans in moves_data() list their changes in.
    QCOMPARE(ListOrder::inMoveOrder(ids, move), ids);
    move.backwards = true;
    QCOMPARE(ListOrder::inMoveOrder(ids, move), QStringList({"b2", "b1"}));
}

void TestAnimationListRules::numbers_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("shown"); // number, or "*" for the trigger mode's picture

    // The play number 4 isn't shown as it stands: the group's first valid row is moved to the
    // group's first number. For the slide that is 0 when the row doesn't start on a click, and 1
    // when it does, as in the next table row.
    QTest::newRow("slide's own, first not on a click") << "slide" << QStringList{"a1 slide 0 from_previous p4"} << "0";
    QTest::newRow("slide's own, first on a click") << "slide" << QStringList{"a1 slide 0 p4"} << "1";
    // The first row shows 1 although it doesn't start on a click, because a trigger's group starts
    // at 1. b3 keeps its distance to that row: play numbers 1 and 3 give 1 and 3. b2 and b4 follow
    // another animation and show the picture of their mode.
    QTest::newRow("a trigger's group") << "o1"
                                       << QStringList{"b1 o1 0 from_previous p1", "b2 o1 1 from_previous p1",
                                                      "b3 o1 2 p3", "b4 o1 3 from_previous_end p3"}
                                       << "1 * 3 *";
    // a2 is the first valid row and shows 0, the slide's first number without a click. The invalid
    // a1 above it keeps its own play number 5, and a3 shows its mode's picture.
    QTest::newRow("an invalid first record is no anchor")
        << "slide" << QStringList{"a1 slide 0 invalid p5", "a2 slide 1 from_previous p2", "a3 slide 2 from_previous p2"}
        << "5 0 *";
    // Without a valid row there is nothing to count from, so the mode alone decides what the row
    // shows.
    QTest::newRow("a group of invalid records") << "o1" << QStringList{"b1 o1 0 invalid from_previous p1"} << "*";
    QTest::newRow("no rows") << "o1" << QStringList{} << "";
}

void TestAnimationListRules::numbers()
{
    QFETCH(QString, trigger);
    QFETCH(QStringList, rows);
    QStringList shown;
    const QVector<ListOrder::Number> numbers = ListOrder::numberGroup(trigger, rowsFrom(rows));
    for (const ListOrder::Number &number : numbers)
        shown << (number.shown ? QString::number(number.number) : QStringLiteral("*"));
    QTEST(shown.join(QLatin1Char(' ')), "shown");

    // These checks use no column and simply run again for each table row. They pin the starting
    // numbers that the expected texts above rest on: only the slide's group can start at 0.
    QCOMPARE(ListOrder::firstNumber("slide", "click"), 1);
    QCOMPARE(ListOrder::firstNumber("slide", "from_previous"), 0);
    QCOMPARE(ListOrder::firstNumber("o1", "from_previous"), 1);
}

void TestAnimationListRules::groupLookups()
{
    // For the slide, a1 counts and a2 doesn't, as it starts with the previous one. For o1, b1 and
    // b3 count, while b2 lost its trigger and mode when "stale" reset the row.
    const QVector<AnimationListRow> rows =
        rowsFrom({"a1 slide 0", "a2 slide 1 from_previous", "H:o1", "b1 o1 0", "b2 o1 1 stale", "b3 o1 2 invalid"});
    QCOMPARE(ListOrder::clickCount(rows, "slide"), 1);
    // An invalid record still starts on its click; a header counts nothing.
    QCOMPARE(ListOrder::clickCount(rows, "o1"), 2);
    QCOMPARE(ListOrder::clickCount(rows, "o2"), 0);
}

void TestAnimationListRules::triggerModes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("isMode");
    QTest::addColumn<QString>("mode");
    QTest::newRow("click") << "ID_OBJANIMATION_ACTIVEMODE_CLICK" << true << "click";
    QTest::newRow("with the previous") << "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS" << true << "from_previous";
    QTest::newRow("after the previous") << "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END" << true
                                        << "from_previous_end";
    QTest::newRow("delete") << "ID_OBJANIMATION_ITEM_DELETE" << false << "";
    // Ids are compared with their case, so the lower-case spelling of a known mode is refused.
    QTest::newRow("case counts") << "id_objanimation_activemode_click" << false << "";
}

void TestAnimationListRules::triggerModes()
{
    QFETCH(QString, id);
    QTEST(ListOrder::isTriggerMode(id), "isMode");
    QFETCH(bool, isMode);
    // The mode is only asked for ids that passed the check. In the other table rows the mode
    // column is a filler and is never compared.
    if (isMode)
        QTEST(ListOrder::triggerModeOf(id), "mode");
}

void TestAnimationListRules::playButton_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("id");
    QTest::newRow("none: all") << 0 << "ID_OBJANIMATION_PLAY_ALL";
    QTest::newRow("one: from it on") << 1 << "ID_OBJANIMATION_PLAY_SINCE";
    QTest::newRow("two: the selected") << 2 << "ID_OBJANIMATION_PLAY_SELECTED";
    // From two selected rows on, the id no longer depends on the count.
    QTest::newRow("many") << 7 << "ID_OBJANIMATION_PLAY_SELECTED";
}

void TestAnimationListRules::playButton()
{
    QFETCH(int, selected);
    QTEST(ListPlay::idForSelection(selected), "id");

    // A state without an "ID" entry counts as stopped, just like the explicit 0 on the next line.
    QCOMPARE(ListPlay::idForState({}), ListPlay::stopId());
    QCOMPARE(ListPlay::idForState({{"ID", 0}}), QStringLiteral("ID_OBJANIMATION_PLAY_STOP"));
    QCOMPARE(ListPlay::idForState({{"ID", 1}}), QStringLiteral("ID_OBJANIMATION_PLAY_SELECTED"));
    QCOMPARE(ListPlay::idForState({{"ID", 2}}), QStringLiteral("ID_OBJANIMATION_PLAY_SINCE"));
    QCOMPARE(ListPlay::idForState({{"ID", 3}}), QStringLiteral("ID_OBJANIMATION_PLAY_ALL"));
    // Only 0 to 3 are known states. The values next to that range, 4 and -1, give an empty id
    // rather than the nearest known one.
    QCOMPARE(ListPlay::idForState({{"ID", 4}}), QString());
    QCOMPARE(ListPlay::idForState({{"ID", -1}}), QString());

    // The two questions differ in the stop id alone: it is a play id, but it doesn't start
    // playback.
    for (const char *id : {"ID_OBJANIMATION_PLAY_SINCE", "ID_OBJANIMATION_PLAY_SELECTED", "ID_OBJANIMATION_PLAY_ALL"})
        QVERIFY(ListPlay::startsPlayback(id) && ListPlay::isPlayId(id));
    QVERIFY(!ListPlay::startsPlayback(ListPlay::stopId()));
    QVERIFY(ListPlay::isPlayId(ListPlay::stopId()));
    QVERIFY(!ListPlay::isPlayId("ID_OBJANIMATION_ITEM_ADDITEM"));
}

void TestAnimationListRules::playCommand()
{
    QCOMPARE(ListPlay::command("ID_OBJANIMATION_PLAY_ALL"),
             QStringLiteral("ID_OBJANIMATION_PLAY_ALL;PropertyName:;PropertyType:;State:"));
    // The ids travel as one list under a single key, in the order given.
    const QVariantMap params = ListPlay::parameters({"a1", "a2"});
    QCOMPARE(params.keys(), QStringList{"actionIndex_start"});
    QCOMPARE(params.value("actionIndex_start").toStringList(), QStringList({"a1", "a2"}));
}

void TestAnimationListRules::selectedAnimations()
{
    // a1 and b2 are taken. a2 isn't selected, b1 is selected but invalid, and "stale" cleared the
    // selected flag of b3 along with its record. The two result lists run in parallel: a1 belongs
    // to o1 and b2 to o3.
    const ListSelection::Selected selected = ListSelection::selectedAnimations(
        rowsFrom({"a1 slide 0 selected to1", "a2 slide 1 to2", "H:o1", "b1 o1 0 selected invalid to1",
                  "b2 o1 1 selected to3", "b3 o1 2 selected stale"}));
    QCOMPARE(selected.actionIndexes, QStringList({"a1", "b2"}));
    QCOMPARE(selected.targets, QStringList({"o1", "o3"}));
    QVERIFY(ListSelection::selectedAnimations(rowsFrom({"H:o1", "a1 slide 0"})).actionIndexes.isEmpty());
}

void TestAnimationListRules::requestedRows()
{
    const QVector<AnimationListRow> rows = rowsFrom(
        {"a1 slide 0 to2", "a2 slide 1 to1", "H:o1", "b1 o1 0 to1", "b2 o1 1 to2", "b3 o1 2 to1 invalid"});
    // By the request's keys (o1 before o2), then in list order; an
    // animation of another object is not taken, an invalid one is.
    const QVariantMap request{{"o2", QStringList{"a1", "b1"}}, {"o1", QStringList{"b3", "a2", "b2"}}};
    // For o1 the rows a2 (1) and b3 (5) match, while b2 is dropped because its target is o2. For
    // o2 only a1 (0) matches, since b1 targets o1. The order of the ids inside a request doesn't
    // matter: b3 is named before a2 but comes after it.
    QCOMPARE(ListSelection::requestedRows(rows, request), QVector<int>({1, 5, 0}));
    QCOMPARE(ListSelection::requestedRows(rows, {{"o1", QStringList()}}), QVector<int>());
    QCOMPARE(ListSelection::requestedRows(rows, {{"o9", QStringList{"a1"}}}), QVector<int>());
}

void TestAnimationListRules::rowsOfIndexes()
{
    const QVector<AnimationListRow> rows = rowsFrom({"a1 slide 0", "H:o1", "b1 o1 0", "b2 o1 1 stale"});
    // The result follows the rows, not the request, and an id named twice gives its row twice: a1
    // is row 0 and b1 is row 2, hence 0, 2, 2.
    QCOMPARE(ListSelection::rowsOfIndexes(rows, {"b1", "a1", "b1"}), QVector<int>({0, 2, 2}));
    // A header can't be found by its trigger, and an unknown id is skipped without leaving a gap
    // or a -1.
    QCOMPARE(ListSelection::rowsOfIndexes(rows, {"o1", "zz"}), QVector<int>());
    QCOMPARE(ListSelection::rowsOfIndexes(rows, {}), QVector<int>());
}

void TestAnimationListRules::effectMenu()
{
    // The menu becomes a child of this widget, which deletes it at the end of the test.
    QWidget parent;
    QMenu *menu = EffectMenu::build(&parent, EffectMenu::listEffects(), QStringLiteral("/nowhere/"), 12);
    QCOMPARE(menu->parent(), &parent);
    QStringList entries;
    // Separators are written as "-" so that the comparison covers where they stand as well as the
    // ids and their order.
    for (QAction *action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->property("ID").toString());
    QStringList expected = EffectMenu::listEffects();
    // One separator opens the menu and another stands before the first OUT effect, so the 16
    // effects give 18 entries.
    expected.insert(expected.indexOf("ID_OBJANIMATION_OUT_FADE"), QStringLiteral("-"));
    expected.prepend(QStringLiteral("-"));
    QCOMPARE(entries, expected);
    QCOMPARE(EffectMenu::listEffects().size(), 16);
    QVERIFY(EffectMenu::listEffects().filter("ID_OBJANIMATION_PATH_").isEmpty());
    // A path effect can start a kind although the list's own menu offers none.
    QVERIFY(EffectMenu::startsKind("ID_OBJANIMATION_PATH_LINE"));
    QVERIFY(!EffectMenu::startsKind("ID_OBJANIMATION_OUT_ZOOM"));
    // Index 0 is the leading separator, so the first effect is at index 1.
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("ID_OBJANIMATION_ENTER_FADE"));
    // The size passed in is 12 and the menu's style reports 24, twice as much.
    QCOMPARE(menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu), 24);
}

void TestAnimationListRules::rowSettings()
{
    const QVariantMap display = ListRowSettings::display(QSize(48, 48), QSize(4, 2), "/pictures/", 16);
    // QVariantMap keeps its keys sorted, so the expected names have to be in alphabetical order.
    QCOMPARE(display.keys(), QStringList({"m_setFontSize", "m_setIconSize", "m_setPlusSize", "m_strPixmapPath"}));

    TreeModel model;
    // The record carries a font size of its own, 99, to clash with the 16 from the display
    // settings.
    TreeItem *record = model.insertOneObjAnimation({{"actionIndex", "a1"},
                                                    {"activeItem", "slide"},
                                                    {"valid", true},
                                                    {"m_setFontSize", 99}});
    const QVariantMap settings = ListRowSettings::forRecord(record, display, {"left", "right"});
    QCOMPARE(settings.value("actionIndex").toString(), QStringLiteral("a1"));
    // The display keys win over the record's.
    QCOMPARE(settings.value("m_setFontSize").toInt(), 16);
    QCOMPARE(settings.value("m_effectOptionList").toStringList(), QStringList({"left", "right"}));
    // A null record is allowed and leaves just the display settings.
    QCOMPARE(ListRowSettings::withDisplay(nullptr, display), display);
    QCOMPARE(ListRowSettings::forHeader("o1", 12), QVariantMap({{"activeItem", "o1"}, {"m_setFontSize", 12}}));
}

QTEST_MAIN(TestAnimationListRules)
#include "tst_animationlistrules.moc"
