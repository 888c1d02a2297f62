// SPDX-License-Identifier: LGPL-2.1-or-later
// The object context menu's entries as the selection makes them, before any
// widget: the first level's own entries and separators, the cycling state,
// the visible choices and the command's State. No GUI runs here.
#include "exampleobjectproperties.h"
#include "exampleprimitiveitem.h"
#include "menuwidgets/cyclingrange.h"
#include "menuwidgets/menuentryplan.h"

#include <QtTest>

#include <memory>
#include <vector>

using PanelForge::CyclingRange;
using PanelForge::MenuEntryPlan;
using PanelForge::PlannedEntry;

namespace {

// These mode names decide how much of the menu is built: the first keeps the full entry list,
// while the second cuts it to a few exact identifiers and drops the More level.
const QString kPrepare = QStringLiteral("ID_MODE_PREPARE");
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");

// The property name is the ID behind "P_", so ID "A" gives "P_A", and a mix-up of the two fields
// shows in a comparison.
ZBEditProperty plainRecord(const QString &id, int state = 7)
{
    return ExampleObjectProperties::record(QStringLiteral("P_") + id, QStringLiteral("int"), id, state, id);
}

QVector<ZBEditProperty> plainRecords(const QStringList &ids)
{
    QVector<ZBEditProperty> records;
    for (const QString &id : ids)
        records << plainRecord(id);
    return records;
}

// Order and duplicates are kept, since the order of the records is what these tests compare.
QStringList idsOf(const QVector<ZBEditProperty> &records)
{
    QStringList out;
    for (const ZBEditProperty &record : records)
        out << record.ID;
    return out;
}

// The entries by "ID", "-" before one that stands behind a separator.
QStringList layoutOf(const QVector<PlannedEntry> &entries)
{
    // A separator takes an element of its own, so one entry with a separator before it gives two
    // strings.
    QStringList out;
    for (const PlannedEntry &entry : entries) {
        if (entry.separatorBefore)
            out << QStringLiteral("-");
        out << entry.record.ID;
    }
    return out;
}

// Gives the first entry whose ID matches exactly, case included, or null. The pointer leads into
// the vector passed in. Tests use it in later statements, so entries() has to hand out storage
// that lives as long as the plan.
const PlannedEntry *entryOf(const QVector<PlannedEntry> &entries, const QString &id)
{
    for (const PlannedEntry &entry : entries) {
        if (entry.record.ID == id)
            return &entry;
    }
    return nullptr;
}

}

// Each test with a _data partner runs once per row of that table. The static functions of
// MenuEntryPlan are tested on bare records and values; the plan as a whole is tested on objects
// from addItem(), which supply the types, values and levels that the static tests pass in by hand.
class TestMenuEntryPlan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstLevelRecords_data();
    void firstLevelRecords();
    void fixedRecords();
    void separators_data();
    void separators();
    void objectValuesAndLevels();
    void teachingOffersNoMore();

    void cyclingStart_data();
    void cyclingStart();
    void cyclingViews_data();
    void cyclingViews();
    void cyclingSteps();

    void visibleChoices_data();
    void visibleChoices();
    void commandState_data();
    void commandState();

private:
    ExamplePrimitiveItem *addItem(const QString &type);

    // Owns every object handed out as a raw pointer. Growing the vector moves the unique_ptrs and
    // not the objects, so earlier pointers stay good. It is not emptied between rows, so objects
    // pile up until the test class goes.
    std::vector<std::unique_ptr<ExamplePrimitiveItem>> m_items;
};

ExamplePrimitiveItem *TestMenuEntryPlan::addItem(const QString &type)
{
    // The name is built before the push, so the first object is "obj-0". The count runs on through
    // all rows and tests, which keeps names unique.
    m_items.push_back(std::make_unique<ExamplePrimitiveItem>(QStringLiteral("obj-%1").arg(m_items.size()), type));
    return m_items.back().get();
}

// In the rows that keep it, Visible ends at the index one below the number of shared records,
// delete included: one record puts it at 0, two at 1, three at 2. The types alone decide about
// Group and Ungroup.
void TestMenuEntryPlan::firstLevelRecords_data()
{
    QTest::addColumn<QStringList>("shared");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("expected");

    const QString del = "ID_ZB_ITEM_EDIT_DELETE";
    const QString group = "ID_EDIT_ITEM_GROUP";
    const QString ungroup = "ID_EDIT_ITEM_UNGROUP";
    const QString visible = "ID_EDIT_ITEM_VISIBLE";
    // Visible goes before the last shared record as counted with delete.
    QTest::newRow("delete alone") << QStringList{del} << QStringList{"Shape", "Shape"} << kPrepare
                                  << QStringList{visible, group, del};
    // Three shared records put Visible at index 2, after Group and A. Group takes index 0, where
    // delete stood before it was moved to the end.
    QTest::newRow("delete first") << QStringList{del, "A", "B"} << QStringList{"Shape", "Shape"} << kPrepare
                                  << QStringList{group, "A", visible, "B", del};
    // The ID is lower case and has a tail, so delete is found by a part of the ID, whatever its
    // case. It moves behind B, and Visible at index 2 lands just before it. One object alone gets
    // no Group.
    QTest::newRow("delete found in any case") << QStringList{"A", "id_zb_item_edit_delete_all", "B"} << QStringList{"Shape"}
                                              << kPrepare << QStringList{"A", "B", visible, "id_zb_item_edit_delete_all"};
    // A single group object can be taken apart but has nothing to be grouped with, so only Ungroup
    // appears.
    QTest::newRow("a group with delete") << QStringList{"A", del} << QStringList{"ZBGroupItem"} << kPrepare
                                         << QStringList{"A", visible, ungroup, del};
    // A mind map does not count towards a group, which leaves one groupable object here, and Group
    // needs two.
    QTest::newRow("mind maps in any case") << QStringList{"A", "B"} << QStringList{"zbmindmapitem", "Shape"} << kPrepare
                                           << QStringList{"A", visible, "B"};
    // The mind map in the selection does not block Group; it is just not counted, and three others
    // remain.
    QTest::newRow("three groupable") << QStringList{"A", "B"} << QStringList{"Shape", "ZBMindMapItem", "Text", "Shape"}
                                     << kPrepare << QStringList{"A", visible, group, "B"};
    // Teaching keeps exact identifiers only: a delete found in any case
    // is moved to the end, then dropped.
    QTest::newRow("teaching matches exactly")
        << QStringList{"ID_ZB_ITEM_EDIT_ZORDER", "id_zb_item_edit_delete", "ID_ZB_ITEM_DRAGCLONE"} << QStringList{"Shape", "Shape"}
        << kTeaching << QStringList{"ID_ZB_ITEM_EDIT_ZORDER", "ID_ZB_ITEM_DRAGCLONE"};
    // With no shared records the result stays empty. Not even the fixed entries are added, though
    // these types would otherwise give Visible, Group and Ungroup.
    QTest::newRow("nothing shared") << QStringList{} << QStringList{"Shape", "ZBGroupItem"} << kPrepare << QStringList{};
    // An empty mode is not taken for teaching, so Visible is still added. With no types there is
    // no Group either.
    QTest::newRow("no mode") << QStringList{"A"} << QStringList{} << QString() << QStringList{visible, "A"};
}

void TestMenuEntryPlan::firstLevelRecords()
{
    QFETCH(QStringList, shared);
    QFETCH(QStringList, types);
    QFETCH(QString, mode);
    QFETCH(QStringList, expected);

    QCOMPARE(idsOf(MenuEntryPlan::firstLevelRecords(plainRecords(shared), types, mode)), expected);
}

// Checks the fields of the entries that the plan makes itself, beside one shared record that must
// come through unchanged.
void TestMenuEntryPlan::fixedRecords()
{
    const QVector<ZBEditProperty> records =
        MenuEntryPlan::firstLevelRecords(plainRecords({"A"}), {"ZBGroupItem", "Shape"}, kPrepare);
    // A group object next to a shape gives both Group and Ungroup, as the group object itself
    // counts as groupable. This check also guards the loop below: it ends the test unless there
    // are exactly four records, so expected.at(i) stays in range.
    QCOMPARE(idsOf(records), (QStringList{"ID_EDIT_ITEM_VISIBLE", "ID_EDIT_ITEM_GROUP", "ID_EDIT_ITEM_UNGROUP", "A"}));

    struct Expected {
        const char *name;
        const char *type;
        int state;
        bool hideMenu;
    };
    const QVector<Expected> expected{{"Visible", "bool", 10, false}, {"Group", "int", 0, true}, {"Ungroup", "int", 0, true},
                                     {"P_A", "int", 7, false}};
    for (int i = 0; i < records.size(); ++i) {
        const ZBEditProperty &record = records.at(i);
        QCOMPARE(record.PropertyName, QString::fromLatin1(expected.at(i).name));
        QCOMPARE(record.PropertyType, QString::fromLatin1(expected.at(i).type));
        QCOMPARE(record.m_State, expected.at(i).state);
        QCOMPARE(record.bHideMenu, expected.at(i).hideMenu);
        // Only the first three records are made by the plan. The fourth is the shared "A", whose
        // text fields come from plainRecord().
        if (i < 3) {
            QCOMPARE(record.m_strTextKey, record.ID);
            // The text is the ID run through tr(), which gives the ID itself back while no
            // translation is loaded.
            QCOMPARE(record.m_strDisplayText, QObject::tr(record.ID.toUtf8().constData()));
            QVERIFY(record.m_vecRanges.isEmpty());
        }
    }

    // The More entry is a record like the others. Its state 1 is a kind with a sub-menu, so the
    // same hasSubMenu() test opens its level.
    const ZBEditProperty more = MenuEntryPlan::moreRecord();
    QCOMPARE(more.ID, QStringLiteral("ID_ZB_ITEM_EDIT_MORE"));
    QCOMPARE(more.PropertyName, QStringLiteral("m_bMenuMore"));
    QCOMPARE(more.m_State, 1);
    QVERIFY(!more.bHideMenu);
    QVERIFY(MenuEntryPlan::hasSubMenu(more));
}

// The expected lists are written as layoutOf() gives them, with "-" standing for a separator
// before the next ID.
void TestMenuEntryPlan::separators_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("common");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("expectedMore");

    const QString del = "ID_ZB_ITEM_EDIT_DELETE";
    // Ungroup follows Group directly and shares its separator, while delete gets one of its own.
    // Visible stands at index 2, as three records are shared.
    QTest::newRow("group and ungroup share one") << QStringList{"ZBGroupItem", "Shape"} << QStringList{"A", "B", del}
                                                 << QStringList{}
                                                 << QStringList{"A", "B", "ID_EDIT_ITEM_VISIBLE", "-", "ID_EDIT_ITEM_GROUP",
                                                                "ID_EDIT_ITEM_UNGROUP", "-", del}
                                                 << QStringList{};
    // The second level follows the same rule, per sub-menu.
    QTest::newRow("in the more level") << QStringList{"Shape"} << QStringList{"A"}
                                       << QStringList{"x_id_edit_item_ungroup", "M", "ID_EDIT_ITEM_UNGROUP_2", "Id_Zb_Item_Edit_Delete"}
                                       << QStringList{"ID_EDIT_ITEM_VISIBLE", "A"}
                                       << QStringList{"-", "x_id_edit_item_ungroup", "M", "ID_EDIT_ITEM_UNGROUP_2", "-",
                                                      "Id_Zb_Item_Edit_Delete"};
    // Both group records get a separator although M stands between them. In the row above, only
    // the first of two ungroup records gets one. The separator is there even at the top of the
    // sub-menu, with nothing above it.
    QTest::newRow("every group record has its own")
        << QStringList{"Shape"} << QStringList{"A"} << QStringList{"ID_EDIT_ITEM_GROUP", "M", "ID_EDIT_ITEM_GROUP_2"}
        << QStringList{"ID_EDIT_ITEM_VISIBLE", "A"} << QStringList{"-", "ID_EDIT_ITEM_GROUP", "M", "-", "ID_EDIT_ITEM_GROUP_2"};
}

// Goes through real objects, so the plan has to read the types and find the shared records itself.
void TestMenuEntryPlan::separators()
{
    QFETCH(QStringList, types);
    QFETCH(QStringList, common);
    QFETCH(QStringList, more);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, expectedMore);

    QVector<IZBPrimitiveItem *> items;
    for (const QString &type : types) {
        ExamplePrimitiveItem *item = addItem(type);
        // Each object gets the same records, or they would not be shared by the selection and
        // would not show up as entries. Level 0 feeds entries() and level 1 feeds moreEntries().
        for (const QString &id : common)
            item->addEditProperty(0, plainRecord(id), 0);
        for (const QString &id : more)
            item->addEditProperty(1, plainRecord(id), 0);
        items << item;
    }
    const MenuEntryPlan plan(items, kPrepare);
    QCOMPARE(layoutOf(plan.entries()), expected);
    QCOMPARE(layoutOf(plan.moreEntries()), expectedMore);
}

// Two rectangles with the same properties but different line colours show which object's values
// the plan reports and how the levels are kept apart.
void TestMenuEntryPlan::objectValuesAndLevels()
{
    ExamplePrimitiveItem *rect = addItem("Rectangle");
    ExamplePrimitiveItem *other = addItem("Rectangle");
    ExampleObjectProperties::addRectangleProperties(rect);
    ExampleObjectProperties::addRectangleProperties(other);
    // Only the second object is changed, so the colour found below tells which of the two was
    // read.
    other->setParameter("LineColor", QColor("#eb4849"));
    // Visible has to be set on both objects, as a choice is disabled only when all of them agree.
    rect->setParameter("Visible", true);
    other->setParameter("Visible", true);

    const MenuEntryPlan plan({rect, other}, kPrepare);
    // The first object's values only.
    const PlannedEntry *color = entryOf(plan.entries(), "ID_ZB_ITEM_LINE_COLOR");
    QVERIFY(color);
    QCOMPARE(color->current.toString(), QStringLiteral("#213faf"));
    QVERIFY(color->hasSubMenu);
    QVERIFY(color->range.isEmpty());
    // This kind opens a sub-menu and does not cycle, so the cycling range stays empty and there is
    // no index to start from.
    QCOMPARE(color->startIndex, -1);
    for (const PlannedEntry &entry : plan.entries())
        QCOMPARE(entry.level, 0);
    for (const PlannedEntry &entry : plan.moreEntries())
        QCOMPARE(entry.level, 1);
    QVERIFY(!entryOf(plan.entries(), "ID_ZB_ITEM_LINK")->hasSubMenu);

    // Both shown: showing changes nothing.
    const PlannedEntry *visible = entryOf(plan.entries(), "ID_EDIT_ITEM_VISIBLE");
    QVERIFY(visible);
    QVERIFY(!visible->showEnabled);
    QVERIFY(visible->hideEnabled);

    // Kind 1 keeps its range for its sub-menu, not for cycling.
    const PlannedEntry *lineStyle = entryOf(plan.entries(), "ID_ZB_ITEM_LINE_STYLE");
    QVERIFY(lineStyle->range.isEmpty());
    // The three choices remain on the record, where the sub-menu can take them from.
    QCOMPARE(lineStyle->record.m_vecRanges.size(), 3);
}

void TestMenuEntryPlan::teachingOffersNoMore()
{
    ExamplePrimitiveItem *rect = addItem("Rectangle");
    ExampleObjectProperties::addRectangleProperties(rect);
    // The same object in the other mode does have a second level, so the empty one below is due to
    // teaching and not to the object.
    QVERIFY(!MenuEntryPlan({rect}, kPrepare).moreEntries().isEmpty());
    const MenuEntryPlan teaching({rect}, kTeaching);
    QVERIFY(teaching.moreEntries().isEmpty());
    // Separators are set on what teaching leaves over: delete still gets its own, though Visible
    // is gone.
    QCOMPARE(layoutOf(teaching.entries()),
             (QStringList{"ID_ZB_ITEM_EDIT_ZORDER", "ID_ZB_ITEM_DRAGCLONE", "-", "ID_ZB_ITEM_EDIT_DELETE"}));

    // An empty selection is allowed and gives an empty plan, with no fixed entries.
    const MenuEntryPlan none({}, kPrepare);
    QVERIFY(none.entries().isEmpty());
    QVERIFY(none.moreEntries().isEmpty());
}

// A cycling entry shows what a click would set next, not what is in force. The start index is
// therefore one past the current value's place: value 1 is at index 0 and shows index 1, and value
// 3 at index 2 wraps to (2 + 1) % 3 = 0. The status is the value still in force.
void TestMenuEntryPlan::cyclingStart_data()
{
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("status");

    QTest::newRow("first in force shows second") << QVariant(1) << 1 << "second" << QVariant(1);
    QTest::newRow("last in force wraps") << QVariant(3) << 0 << "first" << QVariant(3);
    QTest::newRow("not in the range") << QVariant(9) << -1 << QString() << QVariant();
    QTest::newRow("no value") << QVariant() << -1 << QString() << QVariant();
}

void TestMenuEntryPlan::cyclingStart()
{
    QFETCH(QVariant, current);
    QFETCH(int, startIndex);
    QFETCH(QString, text);
    QFETCH(QVariant, status);

    ExamplePrimitiveItem *item = addItem("Shape");
    // State 0 with a list of ranges makes a cycling entry. The last argument is the object's
    // current value, which the plan must carry over as it is, even when invalid.
    item->addEditProperty(0,
                          ExampleObjectProperties::record("Cycle", "int", "ID_CYCLE", 0, "Cycle",
                                                          {{"first", 1, "R1"}, {"second", 2, "R2"}, {"third", 3, "R3"}}),
                          current);
    const MenuEntryPlan plan({item}, kPrepare);
    const PlannedEntry *cycle = entryOf(plan.entries(), "ID_CYCLE");
    QVERIFY(cycle);
    QCOMPARE(cycle->current, current);
    // Each range is folded into one string, with the icon name before the semicolon and the text
    // behind it. viewAt() splits it again.
    QCOMPARE(cycle->range.ids(), (QStringList{"R1;first", "R2;second", "R3;third"}));
    QCOMPARE(cycle->range.values(), (QVariantList{1, 2, 3}));
    QCOMPARE(cycle->startIndex, startIndex);
    // For a value outside the range the start index is -1, and viewAt() answers that with no view,
    // so callers need not check the index first.
    const auto view = cycle->range.viewAt(startIndex);
    QCOMPARE(view.has_value(), startIndex >= 0);
    if (view) {
        QCOMPARE(view->text, text);
        QCOMPARE(view->status, status);
    }
}

// The status of a view is the value one place before its index, wrapping at the start: with 10,
// 20, 30, index 0 holds 30 and index 1 holds 10.
void TestMenuEntryPlan::cyclingViews_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("status");

    const QStringList ids{"R1;one", "R2;two;and more", "R3"};
    const QVariantList values{10, 20, 30};
    QTest::newRow("first holds the last") << ids << values << 0 << true << "R1" << "one" << QVariant(30);
    QTest::newRow("text after the first separator") << ids << values << 1 << true << "R2" << "two;and more" << QVariant(10);
    // Without a semicolon the whole string serves as both icon name and text, so neither is left
    // empty.
    QTest::newRow("no separator: all is both") << ids << values << 2 << true << "R3" << "R3" << QVariant(20);
    QTest::newRow("past the end") << ids << values << 3 << false << QString() << QString() << QVariant();
    QTest::newRow("before the start") << ids << values << -1 << false << QString() << QString() << QVariant();
    // Index 0 exists in both lists, yet nothing is shown: three ids against two values cannot be
    // paired, and no partial match is tried.
    QTest::newRow("lists of other lengths") << ids << QVariantList{10, 20} << 0 << false << QString() << QString() << QVariant();
}

void TestMenuEntryPlan::cyclingViews()
{
    QFETCH(QStringList, ids);
    QFETCH(QVariantList, values);
    QFETCH(int, index);
    QFETCH(bool, shown);
    QFETCH(QString, icon);
    QFETCH(QString, text);
    QFETCH(QVariant, status);

    const auto view = CyclingRange(ids, values).viewAt(index);
    QCOMPARE(view.has_value(), shown);
    if (view) {
        QCOMPARE(view->iconName, icon);
        QCOMPARE(view->text, text);
        QCOMPARE(view->status, status);
    }
}

void TestMenuEntryPlan::cyclingSteps()
{
    const CyclingRange range({"A;a", "B;b", "C;c"}, {1, 2, 3});
    // A step adds one and wraps by the number of entries: 0 gives 1, and 2 gives 3 % 3 = 0.
    QCOMPARE(range.nextIndex(0), 1);
    QCOMPARE(range.nextIndex(2), 0);
    // Clicked before it was ever shown: the entry counts as showing the first.
    QCOMPARE(range.nextIndex(QVariant().toInt()), 1);

    QVERIFY(CyclingRange().isEmpty());
    // An empty range has no count to wrap by, so both index functions answer -1.
    QCOMPARE(CyclingRange().nextIndex(0), -1);
    QCOMPARE(CyclingRange().startIndex(1), -1);
    QVERIFY(CyclingRange::fromRanges({}).isEmpty());
    // A step counts the shown texts, a start the values.
    QCOMPARE(CyclingRange({"A;a"}, {1, 2}).nextIndex(0), 0);
    // Value 1 is at index 0 of two values, so the start is (0 + 1) % 2 = 1. The step above wraps
    // by the single text instead and gives (0 + 1) % 1 = 0.
    QCOMPARE(CyclingRange({"A;a"}, {1, 2}).startIndex(1), 1);
}

// Each list holds one value per object, invalid where the object has none. A choice is disabled
// only when every object states that very value. One object that differs or says nothing keeps it
// enabled, and so does an empty list.
void TestMenuEntryPlan::visibleChoices_data()
{
    QTest::addColumn<QVariantList>("visible");
    QTest::addColumn<bool>("showEnabled");
    QTest::addColumn<bool>("hideEnabled");

    QTest::newRow("no objects") << QVariantList{} << true << true;
    QTest::newRow("one shown") << QVariantList{true} << false << true;
    QTest::newRow("all hidden") << QVariantList{false, false, false} << true << false;
    QTest::newRow("mixed") << QVariantList{true, true, false} << true << true;
    QTest::newRow("none say") << QVariantList{QVariant(), QVariant()} << true << true;
    QTest::newRow("only the first says") << QVariantList{true, QVariant()} << true << true;
}

void TestMenuEntryPlan::visibleChoices()
{
    QFETCH(QVariantList, visible);
    QFETCH(bool, showEnabled);
    QFETCH(bool, hideEnabled);

    // The second argument is the value the choice would set: true asks about showing, false about
    // hiding.
    QCOMPARE(MenuEntryPlan::visibleChoiceEnabled(visible, true), showEnabled);
    QCOMPARE(MenuEntryPlan::visibleChoiceEnabled(visible, false), hideEnabled);
}

// A valid status wins and is written as text; only an invalid one falls back to the state number.
// QVariant(false) is valid, so it gives "false" and not "0".
void TestMenuEntryPlan::commandState_data()
{
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no status: the kind") << QVariant() << 7 << "7";
    QTest::newRow("no status, colour kind") << QVariant() << 2 << "2";
    // What the colour picker writes for its clear button.
    QTest::newRow("named transparent") << QVariant("transparent") << 2 << "transparent";
    // The alpha part is zero, but the text still passes unchanged: a clear colour is not turned
    // into "transparent".
    QTest::newRow("line width kind keeps a clear colour") << QVariant("#00eb4849") << 3 << "#00eb4849";
    QTest::newRow("a value") << QVariant(false) << 0 << "false";
}

void TestMenuEntryPlan::commandState()
{
    QFETCH(QVariant, status);
    QFETCH(int, state);
    QFETCH(QString, expected);

    QCOMPARE(MenuEntryPlan::commandState(status, state), expected);
}

// Starts a core application only, which is enough because the plan is made without widgets. The
// moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMenuEntryPlan)
#include "tst_menuentryplan.moc"
