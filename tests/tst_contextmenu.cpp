// SPDX-License-Identifier: LGPL-2.1-or-later
// The shared editable properties of a selection and the object context menu
// built from them: its entries, pickers, cycling entries, placement and
// sub-menus.
#include "exampleobjectproperties.h"
#include "exampleprimitiveitem.h"
#include "menuwidgets/colordynamicwidget.h"
#include "menuwidgets/linewidthdynamicwidget.h"
#include "menuwidgets/menudynamicwidget.h"
#include "menuwidgets/popupplacement.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "common/commoneditproperties.h"
#include "mapframe.h"
#include "quietmessages.h"

#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// An object that counts how often its properties are asked for.
class CountingItem : public ExamplePrimitiveItem
{
public:
    using ExamplePrimitiveItem::ExamplePrimitiveItem;
    // Counts the request and notes its level, then hands on to the base class, so the object still
    // answers with the properties added to it. commonProperties uses the count to pin how often a
    // selection is queried.
    QVector<ZBEditProperty> getEditProperties(int level) override
    {
        ++calls;
        lastLevel = level;
        return ExamplePrimitiveItem::getEditProperties(level);
    }
    // Counts requests for every level together and is not reset; each test builds new objects, so
    // it starts at 0 there.
    int calls = 0;
    // Holds only the latest level asked for. The start value -1 differs from the levels 0 and 1
    // used here, so an object never asked can't pass for one asked at level 0.
    int lastLevel = -1;
};

// "ID" or "ID=text" to a plain record of kind 7.
ZBEditProperty plainRecord(const QString &spec)
{
    // Splits at the first "=": "A=first" gives ID "A" and text "first", while a plain "A" is its
    // own text. Later "=" signs stay in the text, since the second section runs to the end.
    const QString id = spec.section(QLatin1Char('='), 0, 0);
    const QString text = spec.contains(QLatin1Char('=')) ? spec.section(QLatin1Char('='), 1) : id;
    return ExampleObjectProperties::record(QStringLiteral("P_") + id, QStringLiteral("int"), id, 7, text);
}

// Keeps order and duplicates, so comparing the result with a list checks position and count as
// well as content.
QStringList describe(const QVector<ZBEditProperty> &records)
{
    QStringList out;
    for (const ZBEditProperty &record : records)
        out << record.ID + QLatin1Char('=') + record.m_strDisplayText;
    return out;
}

// The menu's entries by "ID", "-" for a separator.
QStringList layoutOf(const QMenu *menu)
{
    // Looks at the menu's own actions only, so a sub-menu is listed by a separate call with that
    // menu. An action without an "ID" property shows up as an empty string.
    QStringList out;
    for (QAction *action : menu->actions())
        out << (action->isSeparator() ? QStringLiteral("-") : action->property("ID").toString());
    return out;
}

// Returns the first entry of this menu with the given ID, or null if there is none;
// firstLevelLayout relies on the null to skip the rows without a group entry. Sub-menus are not
// searched.
QAction *entry(const QMenu *menu, const QString &id)
{
    for (QAction *action : menu->actions()) {
        if (action->property("ID").toString() == id)
            return action;
    }
    return nullptr;
}

// Searches the whole object tree below the menu, so a sub-menu nested in another one counts too.
// An empty result therefore means that nothing at any depth is still open.
QList<QMenu *> visibleSubMenus(const QMenu *menu)
{
    QList<QMenu *> out;
    for (QMenu *sub : menu->findChildren<QMenu *>()) {
        if (sub->isVisible())
            out << sub;
    }
    return out;
}

// Reads the choice a picker marks as current from its checked button. With no button checked the
// result is an invalid QVariant, which converts to an invalid colour or to 0 and so fails a
// comparison with a real value.
QVariant checkedValue(const QWidget *picker, const char *property)
{
    for (QToolButton *button : picker->findChildren<QToolButton *>()) {
        if (button->isChecked())
            return button->property(property);
    }
    return QVariant();
}

}

// Builds real menus over example objects and a frame whose parameters steer them. A test adds
// objects and sets frame parameters first, then builds the menu through makeMenu and inspects its
// actions, since the dynamic properties on the actions carry most of what is checked. Objects and
// menus belong to the fixture and live until cleanup.
class TestContextMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests, whereas init and cleanup run around each test function and again
    // around each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    // A function ending in "_data" fills the table for the test of the same name, which then runs
    // once per row and fetches its columns by name.
    void commonProperties_data();
    void commonProperties();
    void commonPropertiesForwardTheLevel();

    void firstLevelLayout_data();
    void firstLevelLayout();
    void rectangleEntries();
    void textEntries();
    void mixedSelection();
    void visibleEntriesEnabled_data();
    void visibleEntriesEnabled();
    void cyclingEntry_data();
    void cyclingEntry();
    void iconSizeAndPickerWidth_data();
    void iconSizeAndPickerWidth();
    void pickerClickIsOneCommand_data();
    void pickerClickIsOneCommand();

    void placement_data();
    void placement();
    void subMenusOpenBesideTheirEntries();
    void subMenusCloseWithTheMenu();
    void leavingASubMenu();
    void modalMenuDrivenByATimer();

private:
    // The menu returned belongs to m_host; a test must not delete it or keep it past cleanup.
    MenuDynamic *makeMenu(QVector<IZBPrimitiveItem *> items);
    MenuDynamic *rectangleMenu();
    // A rectangle and a text.
    MenuDynamic *mixedMenu();
    // The object returned stays owned by m_items and is valid until cleanup.
    ExamplePrimitiveItem *addItem(const QString &type);

    // Menus are given the address of this member. It is declared before m_items and m_host, so it
    // is also destroyed after them.
    MapFrame m_frame;
    // Holds pointers rather than objects, so that growth of the vector never moves an object whose
    // address a menu already has.
    std::vector<std::unique_ptr<ExamplePrimitiveItem>> m_items;
    // Parent of the menus from makeMenu, never shown itself; deleting it deletes them.
    std::unique_ptr<QWidget> m_host;
};

void TestContextMenu::initTestCase()
{
    quietPlatformMessages();
}

void TestContextMenu::init()
{
    // Assigning a new frame drops what an earlier row set, such as another mode or an invalid
    // button size, while the address handed to menus stays the same.
    m_frame = MapFrame();
    m_frame.setParameters("imageDir", "/nonexistent/images/");
    // Equal sides make the icon size and the picker's button width both 32; iconSizeAndPickerWidth
    // uses unequal sides to tell them apart.
    m_frame.setParameters("frameButtonSize", QSize(32, 32));
    m_frame.setParameters("frameFontHeight", 14);
    m_frame.setParameters("frameMode", "ID_MODE_PREPARE");
    m_host = std::make_unique<QWidget>();
    // Parks the pointer away from the places where the tests open their menus, so that it does not
    // hover over an entry. leavingASubMenu uses the same point as its "outside".
    QCursor::setPos(790, 590);
}

void TestContextMenu::cleanup()
{
    // The menus go first, because they were given plain pointers to the objects that the next line
    // destroys.
    m_host.reset();
    m_items.clear();
}

MenuDynamic *TestContextMenu::makeMenu(QVector<IZBPrimitiveItem *> items)
{
    // Parented to the host, which is what frees the menu in the end.
    auto *menu = new MenuDynamic(m_host.get());
    // The frame is set before the menu is initialised and given its objects. A test that needs
    // another mode, button size or image folder has to set it before calling makeMenu.
    menu->setIZBFrame(&m_frame);
    menu->init({});
    menu->setObjItems(items);
    return menu;
}

MenuDynamic *TestContextMenu::rectangleMenu()
{
    ExamplePrimitiveItem *rect = addItem("Rectangle");
    ExampleObjectProperties::addRectangleProperties(rect);
    // With a single object everything it lists once is shared, so the menu shows the rectangle's
    // full set of properties.
    return makeMenu({rect});
}

MenuDynamic *TestContextMenu::mixedMenu()
{
    ExamplePrimitiveItem *rect = addItem("Rectangle");
    ExamplePrimitiveItem *text = addItem("Text");
    ExampleObjectProperties::addRectangleProperties(rect);
    ExampleObjectProperties::addTextProperties(text);
    // Each object gets its full list, and the menu is left to reduce the two to what they share.
    return makeMenu({rect, text});
}

ExamplePrimitiveItem *TestContextMenu::addItem(const QString &type)
{
    // The size is read before the new object is added, so the names run "obj-0", "obj-1" and so
    // on, and start over after cleanup has emptied the list.
    m_items.push_back(std::make_unique<ExamplePrimitiveItem>(QStringLiteral("obj-%1").arg(m_items.size()), type));
    return m_items.back().get();
}

void TestContextMenu::commonProperties_data()
{
    QTest::addColumn<QList<QStringList>>("objects");
    QTest::addColumn<QStringList>("expected");

    // An empty selection has no first object to take a list from; the result must be empty.
    QTest::newRow("none") << QList<QStringList>{} << QStringList{};
    QTest::newRow("one object keeps its order") << QList<QStringList>{{"C", "A", "B"}} << QStringList{"C=C", "A=A", "B=B"};
    // A property is kept when the number of times it is listed over all objects equals the number
    // of objects. Here "A" is listed 2 times for 1 object and drops out, while "B" is listed once
    // and stays.
    QTest::newRow("one object drops what it lists twice") << QList<QStringList>{{"A", "B", "A"}} << QStringList{"B=B"};
    QTest::newRow("same properties") << QList<QStringList>{{"A", "B"}, {"B", "A"}, {"A", "B"}} << QStringList{"A=A", "B=B"};
    // "A" is counted 2 times for 2 objects and stays; "B" and "C" are counted once each and go.
    // The order of the result follows the first object's list.
    QTest::newRow("different properties") << QList<QStringList>{{"B", "A"}, {"A", "C"}} << QStringList{"A=A"};
    QTest::newRow("first object's text wins") << QList<QStringList>{{"A=first"}, {"A=second"}} << QStringList{"A=first"};
    // "A" and "a" are separate IDs with a count of 1 each, short of the 2 objects.
    QTest::newRow("match is case-sensitive") << QList<QStringList>{{"A"}, {"a"}} << QStringList{};
    // A total count: twice in one object makes up for its absence in the other.
    QTest::newRow("count, not presence") << QList<QStringList>{{"A", "B", "A"}, {"B", "C"}} << QStringList{"A=A", "B=B", "A=A"};
    // The result is drawn from the first object's list, so an empty one leaves nothing, whatever
    // the others hold.
    QTest::newRow("first object empty") << QList<QStringList>{{}, {"A"}} << QStringList{};
    QTest::newRow("another object empty") << QList<QStringList>{{"A"}, {}} << QStringList{};
}

void TestContextMenu::commonProperties()
{
    QFETCH(QList<QStringList>, objects);
    QFETCH(QStringList, expected);

    // Keeps the objects alive for the whole test, as items holds only plain pointers to them.
    std::vector<std::unique_ptr<CountingItem>> owned;
    QVector<IZBPrimitiveItem *> items;
    for (const QStringList &specs : objects) {
        owned.push_back(std::make_unique<CountingItem>(QStringLiteral("o"), QStringLiteral("Shape")));
        for (const QString &spec : specs)
            owned.back()->addEditProperty(0, plainRecord(spec), 0);
        items << owned.back().get();
    }

    QCOMPARE(describe(commonEditProperties(items, 0)), expected);
    // Pins the cost of the query: the first object is asked exactly twice, every other one once.
    // This holds for a lone object and for objects without properties too, so a change that adds a
    // pass over the selection fails here.
    for (size_t i = 0; i < owned.size(); ++i)
        QCOMPARE(owned.at(i)->calls, i == 0 ? 2 : 1);
}

void TestContextMenu::commonPropertiesForwardTheLevel()
{
    // The second object has nothing at level 0. A query that ignored the requested level would
    // find no shared property, so "M" in the result can only come from level 1.
    CountingItem first("a", "Shape");
    CountingItem second("b", "Shape");
    first.addEditProperty(0, plainRecord("A"), 0);
    first.addEditProperty(1, plainRecord("M"), 0);
    second.addEditProperty(1, plainRecord("M"), 0);

    QCOMPARE(describe(commonEditProperties({&first, &second}, 1)), QStringList{"M=M"});
    QCOMPARE(first.lastLevel, 1);
    QCOMPARE(second.lastLevel, 1);
}

void TestContextMenu::firstLevelLayout_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("common");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("expected");

    const QString del = "ID_ZB_ITEM_EDIT_DELETE";
    const QString group = "ID_EDIT_ITEM_GROUP";
    const QString ungroup = "ID_EDIT_ITEM_UNGROUP";
    const QString visible = "ID_EDIT_ITEM_VISIBLE";
    const QString prepare = "ID_MODE_PREPARE";
    // Delete is the fourth shared property but ends up last, behind a separator of its own. The
    // group entry needs at least two objects; the visible entry does not.
    QTest::newRow("two shapes with delete")
        << QStringList{"Shape", "Shape"} << QStringList{"A", "B", "C", del, "E"} << QStringList{} << prepare
        << QStringList{"A", "B", "C", "-", group, visible, "E", "-", del};
    // Without a delete entry the last shared property keeps its place at the end: the visible
    // entry, a separator and the group entry are put in just before "E".
    QTest::newRow("two shapes without delete")
        << QStringList{"Shape", "Shape"} << QStringList{"A", "B", "C", "D", "E"} << QStringList{} << prepare
        << QStringList{"A", "B", "C", "D", visible, "-", group, "E"};
    // The type is written in lower case here and as "ZBGroupItem" in the next row; both give the
    // ungroup entry, so case does not matter. One object alone can be ungrouped but not grouped.
    QTest::newRow("a group alone") << QStringList{"zbgroupitem"} << QStringList{"A", "B"} << QStringList{} << prepare
                                   << QStringList{"A", visible, "-", ungroup, "B"};
    QTest::newRow("a group and a shape")
        << QStringList{"ZBGroupItem", "Shape"} << QStringList{"A", "B"} << QStringList{} << prepare
        << QStringList{"A", visible, "-", group, ungroup, "B"};
    // Without a group entry its separator is missing as well, and only the visible entry stands
    // before the last property.
    QTest::newRow("mind maps do not group")
        << QStringList{"ZBMindMapItem", "ZBMindMapItem"} << QStringList{"A", "B"} << QStringList{} << prepare
        << QStringList{"A", visible, "B"};
    QTest::newRow("more at the end") << QStringList{"Shape"} << QStringList{"A"} << QStringList{"M"} << prepare
                                     << QStringList{visible, "A", "ID_ZB_ITEM_EDIT_MORE"};
    // Of the shared properties only order, clone and delete survive in this mode: "A", the visible
    // and group entries and "more" are all left out, even though two shapes are selected.
    QTest::newRow("teaching keeps order, clone and delete")
        << QStringList{"Shape", "Shape"} << QStringList{"ID_ZB_ITEM_EDIT_ZORDER", "A", "ID_ZB_ITEM_DRAGCLONE", del}
        << QStringList{"M"} << "ID_MODE_TEACHING" << QStringList{"ID_ZB_ITEM_EDIT_ZORDER", "ID_ZB_ITEM_DRAGCLONE", "-", del};
    QTest::newRow("transparent slide has no visible entry")
        << QStringList{"Shape"} << QStringList{"A", "B"} << QStringList{} << "ID_SLIDE_NEW_TRANSPARENT" << QStringList{"A", "B"};
    // Nothing shared: the fixed entries have no place, and nothing crashes.
    QTest::newRow("nothing shared") << QStringList{"Shape", "ZBGroupItem"} << QStringList{} << QStringList{} << prepare
                                    << QStringList{};
    // The "more" entry depends only on shared level 1 properties, so it appears even where the
    // visible and group entries do not.
    QTest::newRow("nothing shared but more") << QStringList{"Shape", "Shape"} << QStringList{} << QStringList{"M"} << prepare
                                             << QStringList{"ID_ZB_ITEM_EDIT_MORE"};
}

void TestContextMenu::firstLevelLayout()
{
    QFETCH(QStringList, types);
    QFETCH(QStringList, common);
    QFETCH(QStringList, more);
    QFETCH(QString, mode);
    QFETCH(QStringList, expected);

    // Has to come before makeMenu, since the mode decides which entries the menu gets.
    m_frame.setParameters("frameMode", mode);
    QVector<IZBPrimitiveItem *> items;
    for (const QString &type : types) {
        ExamplePrimitiveItem *item = addItem(type);
        // Every object gets the same properties, so each ID is counted once per object and all of
        // them are shared. Level 0 feeds the menu itself, level 1 the sub-menu of "more".
        for (const QString &id : common)
            item->addEditProperty(0, plainRecord(id), 0);
        for (const QString &id : more)
            item->addEditProperty(1, plainRecord(id), 0);
        items << item;
    }
    MenuDynamic *menu = makeMenu(items);
    QCOMPARE(layoutOf(menu), expected);
    // Only some rows have a group entry; the others end with the layout check.
    if (QAction *group = entry(menu, "ID_EDIT_ITEM_GROUP")) {
        QCOMPARE(group->text(), QObject::tr("ID_EDIT_ITEM_GROUP"));
        QCOMPARE(group->property("PropertyName").toString(), QStringLiteral("Group"));
        QCOMPARE(group->property("bHideMenu").toBool(), true);
        QCOMPARE(group->property("m_State").toInt(), 0);
    }
}

void TestContextMenu::rectangleEntries()
{
    MenuDynamic *menu = rectangleMenu();

    QCOMPARE(layoutOf(menu), (QStringList{"ID_ZB_ITEM_LINE_COLOR", "ID_ZB_ITEM_LINE_WIDTH", "ID_ZB_ITEM_FILL_COLOR",
                                          "ID_ZB_ITEM_LINE_STYLE", "ID_ZB_ITEM_EDIT_ZORDER", "ID_ZB_ITEM_DRAGCLONE",
                                          "ID_ZB_ITEM_LINK", "ID_ZB_ITEM_LOCK", "ID_EDIT_ITEM_VISIBLE", "-",
                                          "ID_ZB_ITEM_EDIT_DELETE", "ID_ZB_ITEM_EDIT_MORE"}));

    QAction *color = entry(menu, "ID_ZB_ITEM_LINE_COLOR");
    QCOMPARE(color->text(), QStringLiteral("Line colour"));
    QCOMPARE(color->property("PropertyName").toString(), QStringLiteral("LineColor"));
    QCOMPARE(color->property("PropertyType").toString(), QStringLiteral("QColor"));
    QCOMPARE(color->property("m_State").toInt(), 2);
    QCOMPARE(color->property("HaveSubMenu").toString(), QStringLiteral("true"));
    QCOMPARE(color->property("level").toInt(), 0);
    QCOMPARE(color->property("bHideMenu").toBool(), false);
    QVERIFY(color->menu());
    QCOMPARE(color->menu()->objectName(), QStringLiteral("subMenu_ID_ZB_ITEM_LINE_COLOR"));
    // The mask limits the comparison to these bits: all of them must be set, while other window
    // flags are left open.
    QCOMPARE(color->menu()->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto *style = qobject_cast<QTMyIconStyle *>(color->menu()->style());
    QVERIFY(style);
    // QWidget::setStyle does not take ownership, so the style needs the sub-menu as its parent to
    // be freed along with it.
    QCOMPARE(style->parent(), color->menu());
    QCOMPARE(style->pixelMetric(QStyle::PM_SmallIconSize), 32);
    QCOMPARE(color->menu()->font().pixelSize(), 14);

    // A picker's sub-menu holds a widget action with the picker as its default widget. value(0)
    // gives null for an empty menu, which the next check reports.
    auto *colorAction = qobject_cast<QWidgetAction *>(color->menu()->actions().value(0));
    QVERIFY(colorAction);
    QCOMPARE(colorAction->property("ID").toString(), QStringLiteral("ID_ZB_ITEM_LINE_COLOR"));
    QCOMPARE(colorAction->property("PropertyName").toString(), QStringLiteral("LineColor"));
    QCOMPARE(colorAction->property("ObjStatus").toString(), QStringLiteral("#213faf"));
    QCOMPARE(colorAction->property("level").toInt(), 1);
    // The kind is set on the entry that holds the sub-menu, not on the picker's action inside it.
    QVERIFY(!colorAction->property("m_State").isValid());
    auto *colorPicker = qobject_cast<ColorDynamicWidget *>(colorAction->defaultWidget());
    QVERIFY(colorPicker);
    // The value in force must show in two places: as "ObjStatus" on the action and as the checked
    // button in the picker.
    QCOMPARE(checkedValue(colorPicker, "varColor").value<QColor>(), QColor("#213faf"));

    QAction *width = entry(menu, "ID_ZB_ITEM_LINE_WIDTH");
    auto *widthAction = qobject_cast<QWidgetAction *>(width->menu()->actions().value(0));
    QVERIFY(widthAction);
    QVERIFY(qobject_cast<LineWidthDynamicWidget *>(widthAction->defaultWidget()));
    QCOMPARE(checkedValue(widthAction->defaultWidget(), "varLineWidth").toInt(), 3);
    QCOMPARE(widthAction->property("ObjStatus").toInt(), 3);

    QAction *lineStyle = entry(menu, "ID_ZB_ITEM_LINE_STYLE");
    QCOMPARE(lineStyle->menu()->objectName(), QStringLiteral("subMenu_ID_ZB_ITEM_LINE_STYLE"));
    QStringList texts;
    QVariantList values;
    for (QAction *range : lineStyle->menu()->actions()) {
        texts << range->text();
        values << range->property("ObjStatus");
        QCOMPARE(range->property("PropertyName").toString(), QStringLiteral("LineStyle"));
        QCOMPARE(range->property("level").toInt(), 1);
        // All choices of a range exclude one another; the group is tested for null before it is
        // used.
        QVERIFY(range->actionGroup() && range->actionGroup()->isExclusive());
    }
    QCOMPARE(texts, (QStringList{"Solid", "Dashes", "Dots"}));
    QCOMPARE(values, (QVariantList{1, 2, 3}));
    // A choice of a range carries its own ID but the property name of its holder, so both the
    // choice and the property it changes can be told from the action.
    QCOMPARE(lineStyle->menu()->actions().at(1)->property("ID").toString(), QStringLiteral("ID_ZB_ITEM_LINE_DASH"));

    QAction *link = entry(menu, "ID_ZB_ITEM_LINK");
    QCOMPARE(link->property("HaveSubMenu").toString(), QStringLiteral("false"));
    QVERIFY(!link->menu());
    QCOMPARE(link->actionGroup(), entry(menu, "ID_ZB_ITEM_LOCK")->actionGroup());
    QVERIFY(link->actionGroup()->isExclusive());

    QAction *more = entry(menu, "ID_ZB_ITEM_EDIT_MORE");
    QCOMPARE(more->text(), QObject::tr("ID_ZB_ITEM_EDIT_MORE"));
    QCOMPARE(more->property("PropertyName").toString(), QStringLiteral("m_bMenuMore"));
    QCOMPARE(more->property("m_State").toInt(), 1);
    // "more" is no property of the object and has no level. Levels count from the main menu: 0 for
    // its entries, 1 for the entries inside "more", 2 for the choices below one of those.
    QVERIFY(!more->property("level").isValid());
    QCOMPARE(more->menu()->objectName(), QStringLiteral("subMenu_ID_ZB_ITEM_EDIT_MORE"));
    QCOMPARE(layoutOf(more->menu()), (QStringList{"ID_ZB_ITEM_SHADOW", "ID_ZB_ITEM_ROTATE"}));
    QAction *rotate = entry(more->menu(), "ID_ZB_ITEM_ROTATE");
    QCOMPARE(rotate->property("level").toInt(), 1);
    QCOMPARE(rotate->menu()->actions().at(0)->property("level").toInt(), 2);
}

void TestContextMenu::textEntries()
{
    ExamplePrimitiveItem *text = addItem("Text");
    ExampleObjectProperties::addTextProperties(text);
    MenuDynamic *menu = makeMenu({text});

    QCOMPARE(layoutOf(menu), (QStringList{"ID_ZB_ITEM_TEXT_COLOR", "ID_ZB_ITEM_TEXT_BOLD", "ID_ZB_ITEM_TEXT_SIZE",
                                          "ID_ZB_ITEM_EDIT_ZORDER", "ID_ZB_ITEM_DRAGCLONE", "ID_ZB_ITEM_LINK",
                                          "ID_ZB_ITEM_LOCK", "ID_EDIT_ITEM_VISIBLE", "-", "ID_ZB_ITEM_EDIT_DELETE",
                                          "ID_ZB_ITEM_EDIT_MORE"}));
    // Bold is off, so the entry offers "on" and holds "off".
    QAction *bold = entry(menu, "ID_ZB_ITEM_TEXT_BOLD");
    QCOMPARE(bold->text(), QStringLiteral("Bold on"));
    QCOMPARE(bold->property("ObjStatus"), QVariant(false));
    // The index is that of the choice on offer, not of the one in force: "off" is in force at
    // index 1, and the next one, wrapping round after 2 choices, is index 0, "on".
    QCOMPARE(bold->property("range_CurrentIndex").toInt(), 0);
    QCOMPARE(bold->property("range_listID").toStringList(),
             (QStringList{"ID_ZB_ITEM_TEXT_BOLD_ON;Bold on", "ID_ZB_ITEM_TEXT_BOLD_OFF;Bold off"}));
    QCOMPARE(bold->property("range_listValue").toList(), (QVariantList{true, false}));
    QCOMPARE(bold->property("HaveSubMenu").toString(), QStringLiteral("false"));

    // A range entry of kind 1 keeps its own text and no range properties.
    QAction *size = entry(menu, "ID_ZB_ITEM_TEXT_SIZE");
    QCOMPARE(size->text(), QStringLiteral("Font size"));
    QVERIFY(!size->property("range_listID").isValid());
    QCOMPARE(size->menu()->actions().size(), 3);

    QAction *colorAction = entry(menu, "ID_ZB_ITEM_TEXT_COLOR")->menu()->actions().value(0);
    auto *picker = qobject_cast<QWidgetAction *>(colorAction)->defaultWidget();
    QCOMPARE(checkedValue(picker, "varColor").value<QColor>(), QColor("#333333"));
}

void TestContextMenu::mixedSelection()
{
    MenuDynamic *menu = mixedMenu();

    // Line, fill and text entries are gone because only one of the two objects has each of them.
    // Two objects also bring the group entry, set between separators.
    QCOMPARE(layoutOf(menu), (QStringList{"ID_ZB_ITEM_EDIT_ZORDER", "ID_ZB_ITEM_DRAGCLONE", "ID_ZB_ITEM_LINK",
                                          "ID_ZB_ITEM_LOCK", "ID_EDIT_ITEM_VISIBLE", "-", "ID_EDIT_ITEM_GROUP", "-",
                                          "ID_ZB_ITEM_EDIT_DELETE", "ID_ZB_ITEM_EDIT_MORE"}));
    QAction *more = entry(menu, "ID_ZB_ITEM_EDIT_MORE");
    // Level 1 is reduced in the same way: the rectangle also lists a rotate entry, the text does
    // not, so only the shadow is left.
    QCOMPARE(layoutOf(more->menu()), QStringList{"ID_ZB_ITEM_SHADOW"});
    QAction *shadow = entry(more->menu(), "ID_ZB_ITEM_SHADOW");
    QCOMPARE(shadow->text(), QStringLiteral("Shadow on"));
    QCOMPARE(shadow->property("level").toInt(), 1);
    QCOMPARE(shadow->actionGroup(), more->menu()->actions().at(0)->actionGroup());
    // The sub-menu has a group of its own, so a choice made there does not affect the exclusive
    // entries of the main menu.
    QVERIFY(shadow->actionGroup() != more->actionGroup());
}

void TestContextMenu::visibleEntriesEnabled_data()
{
    QTest::addColumn<QVariantList>("visible");
    QTest::addColumn<bool>("showEnabled");
    QTest::addColumn<bool>("hideEnabled");

    // Showing is enabled when at least one object is hidden, hiding when at least one is visible.
    // That is why the mixed row has both enabled.
    QTest::newRow("both visible") << QVariantList{true, true} << false << true;
    QTest::newRow("both hidden") << QVariantList{false, false} << true << false;
    QTest::newRow("one of each") << QVariantList{true, false} << true << true;
}

void TestContextMenu::visibleEntriesEnabled()
{
    QFETCH(QVariantList, visible);
    QFETCH(bool, showEnabled);
    QFETCH(bool, hideEnabled);

    QVector<IZBPrimitiveItem *> items;
    for (const QVariant &state : visible) {
        ExamplePrimitiveItem *item = addItem("Shape");
        // The objects need one shared property, because with nothing shared the menu has no
        // visible entry at all.
        item->addEditProperty(0, plainRecord("A"), 0);
        item->setParameter("Visible", state);
        items << item;
    }
    MenuDynamic *menu = makeMenu(items);
    QAction *entryVisible = entry(menu, "ID_EDIT_ITEM_VISIBLE");
    QVERIFY(entryVisible);
    QCOMPARE(entryVisible->property("m_State").toInt(), 10);
    QCOMPARE(entryVisible->property("PropertyType").toString(), QStringLiteral("bool"));
    const QList<QAction *> choices = entryVisible->menu()->actions();
    QCOMPARE(choices.size(), 2);
    // The two choices are told apart by "strID". Their "ID" and "PropertyName" are the same for
    // both, as they set one property, and the value to set is in "ObjStatus" and "varVisible".
    QCOMPARE(choices.at(0)->property("strID").toString(), QStringLiteral("ID_ITEM_SELECT_SHOW"));
    QCOMPARE(choices.at(0)->text(), QObject::tr("ID_ITEM_SELECT_SHOW"));
    QCOMPARE(choices.at(0)->property("ObjStatus"), QVariant(true));
    QCOMPARE(choices.at(1)->property("varVisible"), QVariant(false));
    QCOMPARE(choices.at(1)->property("ID").toString(), QStringLiteral("ID_EDIT_ITEM_VISIBLE"));
    QCOMPARE(choices.at(1)->property("PropertyName").toString(), QStringLiteral("Visible"));
    QCOMPARE(choices.at(1)->property("bHideMenu").toBool(), true);
    QCOMPARE(choices.at(0)->isEnabled(), showEnabled);
    QCOMPARE(choices.at(1)->isEnabled(), hideEnabled);
}

void TestContextMenu::cyclingEntry_data()
{
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<QString>("nextText");
    QTest::addColumn<QVariant>("nextStatus");

    // The entry shows the choice a click would bring, while "ObjStatus" holds the one in force.
    // Value 2 is at index 1, so index 2, "third", is shown; after the click 3 is in force and
    // index 3 wraps to 0, "first".
    QTest::newRow("second in force shows third") << QVariant(2) << "third" << "R3" << QVariant(2) << "first" << QVariant(3);
    QTest::newRow("last in force wraps to first") << QVariant(3) << "first" << "R1" << QVariant(3) << "second" << QVariant(1);
    // Value 9 matches no choice, so the entry keeps its own text and picture and has no status.
    // The first click then puts the first choice in force, value 1, and offers the second.
    QTest::newRow("value not in the range") << QVariant(9) << "Cycle" << "ID_CYCLE" << QVariant() << "second" << QVariant(1);
}

void TestContextMenu::cyclingEntry()
{
    QFETCH(QVariant, current);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QVariant, status);
    QFETCH(QString, nextText);
    QFETCH(QVariant, nextStatus);

    // One picture per name, each of its own colour, so an icon shows which
    // file it came from.
    QTemporaryDir images;
    QVERIFY(images.isValid());
    // The pictures go into this sub-folder of the image folder, one PNG per icon name.
    QVERIFY(QDir(images.path()).mkpath("64_64"));
    const QMap<QString, QColor> pictures{{"ID_CYCLE", Qt::black}, {"R1", Qt::red}, {"R2", Qt::green}, {"R3", Qt::blue}};
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(it.value());
        QVERIFY(picture.save(images.path() + "/64_64/" + it.key() + ".png"));
    }
    // Replaces the folder set in init before the menu is made; the closing "/" is kept as in that
    // one.
    m_frame.setParameters("imageDir", images.path() + "/");

    ExamplePrimitiveItem *item = addItem("Shape");
    // Kind 0 with a range makes the entry cycle instead of opening a sub-menu. Each choice is
    // given as text, value and picture name.
    item->addEditProperty(0,
                          ExampleObjectProperties::record("Cycle", "int", "ID_CYCLE", 0, "Cycle",
                                                          {{"first", 1, "R1"}, {"second", 2, "R2"}, {"third", 3, "R3"}}),
                          current);
    MenuDynamic *menu = makeMenu({item});
    QAction *cycle = entry(menu, "ID_CYCLE");
    // Fetches the icon anew on each call and samples the middle of the 8 by 8 picture, which is
    // filled with a single colour.
    auto iconColor = [cycle]() { return cycle->icon().pixmap(8, 8).toImage().pixelColor(4, 4); };

    QCOMPARE(cycle->text(), text);
    QCOMPARE(iconColor(), pictures.value(icon));
    QCOMPARE(cycle->property("ObjStatus"), status);
    // The index exists only together with a status: a value outside the range must leave both
    // unset.
    QCOMPARE(cycle->property("range_CurrentIndex").isValid(), status.isValid());

    // A click moves on: the value shown is now in force.
    cycle->trigger();
    QCOMPARE(cycle->text(), nextText);
    QCOMPARE(cycle->property("ObjStatus"), nextStatus);
}

void TestContextMenu::iconSizeAndPickerWidth_data()
{
    QTest::addColumn<QVariant>("buttonSize");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("pickerButton");

    // The unequal sides separate the two uses: icons get 48, picker buttons 40, so the picker is 6
    // * 40 = 240 wide.
    QTest::newRow("given") << QVariant(QSize(40, 48)) << 48 << 40;
    QTest::newRow("missing") << QVariant() << 34 << 34;
    // One bad side discards the whole size: the valid 40 is not kept, both values fall back to 34,
    // and the picker becomes 6 * 34 = 204 wide.
    QTest::newRow("a side below one") << QVariant(QSize(40, 0)) << 34 << 34;
}

void TestContextMenu::iconSizeAndPickerWidth()
{
    QFETCH(QVariant, buttonSize);
    QFETCH(int, iconSize);
    QFETCH(int, pickerButton);

    m_frame.setParameters("frameButtonSize", buttonSize);
    MenuDynamic *menu = rectangleMenu();

    QCOMPARE(menu->style()->pixelMetric(QStyle::PM_SmallIconSize), iconSize);
    QCOMPARE(entry(menu, "ID_ZB_ITEM_LINE_STYLE")->menu()->style()->pixelMetric(QStyle::PM_SmallIconSize), iconSize);
    auto *action = qobject_cast<QWidgetAction *>(entry(menu, "ID_ZB_ITEM_LINE_COLOR")->menu()->actions().value(0));
    QCOMPARE(action->defaultWidget()->width(), 6 * pickerButton);
}

void TestContextMenu::pickerClickIsOneCommand_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("command");

    // The value must differ from the rectangle's own, #213faf here and 3 for the width below, as
    // the test clicks a button that is not yet checked.
    QTest::newRow("line colour") << "ID_ZB_ITEM_LINE_COLOR" << QByteArray("varColor") << QVariant(QColor("#eb4849"))
                                 << "ID_ZB_ITEM_LINE_COLOR;PropertyName:LineColor;PropertyType:QColor;State:#eb4849";
    QTest::newRow("line width") << "ID_ZB_ITEM_LINE_WIDTH" << QByteArray("varLineWidth") << QVariant(6)
                                << "ID_ZB_ITEM_LINE_WIDTH;PropertyName:LineWidth;PropertyType:int;State:6";
}

// A real press and release on another value in a picker's sub-menu: one
// change, so one undo step on the host.
void TestContextMenu::pickerClickIsOneCommand()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, command);

    MenuDynamic *menu = rectangleMenu();
    // Listens from before the menu opens, so that a command sent merely by opening the menu or its
    // sub-menu would be counted too.
    QSignalSpy commands(menu, &MenuDynamic::signalClickButton);
    menu->popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction *holder = entry(menu, id);
    holder->trigger();
    QVERIFY(holder->menu()->isVisible());
    QCOMPARE(commands.count(), 0);

    auto *action = qobject_cast<QWidgetAction *>(holder->menu()->actions().value(0));
    QToolButton *button = nullptr;
    // Finds the button by the value it stands for rather than by its position, so the picker's
    // arrangement may change without touching the test.
    for (QToolButton *candidate : action->defaultWidget()->findChildren<QToolButton *>()) {
        if (candidate->property(property.constData()) == value)
            button = candidate;
    }
    QVERIFY(button && !button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);

    // The click also changes the button's checked state; the two together must still give a single
    // command.
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), command);
    QVERIFY(button->isChecked());
}

void TestContextMenu::placement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("rowTopLeft");
    QTest::addColumn<int>("rowWidth");
    QTest::addColumn<QPoint>("expected");

    const QSize full(1920, 1080);
    const QSize small(800, 600);
    // The right side is tried first: 1700 + 200 = 1900, and 100 more would pass the screen's edge.
    // So the sub-menu goes to the left of the row, at 1700 - 100 = 1600.
    QTest::newRow("too wide on the right goes left") << full << QSize(100, 50) << QPoint(1700, 100) << 200 << QPoint(1600, 100);
    QTest::newRow("fits on the right") << full << QSize(100, 50) << QPoint(1600, 100) << 200 << QPoint(1800, 100);
    // Two pixels stay free at the edge: 1618 + 200 + 100 = 1918 is the last sum that fits in 1920.
    // One more, in the next row, turns the sub-menu to the left at 1619 - 100 = 1519.
    QTest::newRow("exactly fitting stays right") << full << QSize(100, 50) << QPoint(1618, 100) << 200 << QPoint(1818, 100);
    QTest::newRow("one over goes left") << full << QSize(100, 50) << QPoint(1619, 100) << 200 << QPoint(1519, 100);
    // Height keeps the same two pixels: 1000 + 200 is too low, so the top is lifted to 1080 - 2 -
    // 200 = 878.
    QTest::newRow("too low is lifted") << full << QSize(100, 200) << QPoint(100, 1000) << 150 << QPoint(250, 878);
    QTest::newRow("exactly fitting height stays") << full << QSize(100, 200) << QPoint(100, 878) << 150 << QPoint(250, 878);
    QTest::newRow("small screen, right and down") << small << QSize(120, 180) << QPoint(100, 100) << 200 << QPoint(300, 100);
    // Both rules at once: 600 + 150 + 120 = 870 exceeds 798, giving x = 600 - 120 = 480, and 500 +
    // 180 = 680 exceeds 598, giving y = 598 - 180 = 418.
    QTest::newRow("small screen, corner") << small << QSize(120, 180) << QPoint(600, 500) << 150 << QPoint(480, 418);
    QTest::newRow("same anchor, large screen") << full << QSize(120, 180) << QPoint(600, 500) << 150 << QPoint(750, 500);
}

void TestContextMenu::placement()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, size);
    QFETCH(QPoint, rowTopLeft);
    QFETCH(int, rowWidth);
    QFETCH(QPoint, expected);

    // The anchor describes the menu row by its top left corner and width; the sub-menu's top is
    // aligned with the row's, so no height is needed.
    const QVariantMap anchor{{"x", rowTopLeft.x()}, {"y", rowTopLeft.y()}, {"width", rowWidth}};
    const QPoint point = PanelForge::placeBesideRow(size, anchor, screen);
    QCOMPARE(point, expected);
    QVERIFY(QRect(QPoint(0, 0), screen).contains(QRect(point, size)));

    // getShowTopLeft takes no screen size, so it is compared only in rows whose screen is as large
    // as the primary one.
    if (screen == QGuiApplication::primaryScreen()->geometry().size()) {
        MenuDynamic menu;
        QCOMPARE(menu.getShowTopLeft(QRectF(QPointF(0, 0), QSizeF(size)), anchor), expected);
    }
}

void TestContextMenu::subMenusOpenBesideTheirEntries()
{
    MenuDynamic *menu = rectangleMenu();
    menu->popup(QPoint(640, 20));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    QAction *color = entry(menu, "ID_ZB_ITEM_LINE_COLOR");
    QAction *lineStyle = entry(menu, "ID_ZB_ITEM_LINE_STYLE");
    color->trigger();
    QCOMPARE(visibleSubMenus(menu), QList<QMenu *>{color->menu()});
    // The colour sub-menu is already open when the loop starts. Triggering the line style in the
    // second pass must therefore also close the first sub-menu, which the last check of the loop
    // shows.
    for (QAction *action : {color, lineStyle}) {
        if (action != color)
            action->trigger();
        QMenu *sub = action->menu();
        QVERIFY(sub->isVisible());
        QVERIFY(screen.contains(sub->geometry()));
        // actionGeometry is relative to the menu, whereas a sub-menu's geometry is in screen
        // coordinates, so the row is mapped before the two are compared.
        const QRect row(menu->mapToGlobal(menu->actionGeometry(action).topLeft()), menu->actionGeometry(action).size());
        // The menu stands near the right edge, so its sub-menus open left of it.
        QCOMPARE(sub->x() + sub->width(), row.left());
        QCOMPARE(sub->y(), row.top());
        QCOMPARE(visibleSubMenus(menu), QList<QMenu *>{sub});
    }

    // A second click on an open entry keeps it; a plain entry closes all.
    lineStyle->trigger();
    QCOMPARE(visibleSubMenus(menu), QList<QMenu *>{lineStyle->menu()});
    entry(menu, "ID_ZB_ITEM_DRAGCLONE")->trigger();
    QVERIFY(visibleSubMenus(menu).isEmpty());
    // The clone entry closes the sub-menus but not the menu, unlike the delete entry in
    // subMenusCloseWithTheMenu.
    QVERIFY(menu->isVisible());

    // Entries of "more" open from the holding sub-menu.
    QAction *more = entry(menu, "ID_ZB_ITEM_EDIT_MORE");
    more->trigger();
    QVERIFY(more->menu()->isVisible());
    QVERIFY(screen.contains(more->menu()->geometry()));
}

void TestContextMenu::subMenusCloseWithTheMenu()
{
    MenuDynamic *menu = rectangleMenu();
    // Reopens the same menu for each case. A failed check in here leaves only the lambda, so the
    // calling test still runs on, though it is recorded as failed.
    auto openOne = [menu]() {
        menu->popup(QPoint(20, 20));
        entry(menu, "ID_ZB_ITEM_LINE_STYLE")->trigger();
        QCOMPARE(visibleSubMenus(menu).size(), 1);
    };

    openOne();
    QEvent deactivate(QEvent::WindowDeactivate);
    // Sent by hand, so the case does not depend on how the platform moves activation between
    // windows. sendEvent returns after the event is handled, so the result can be checked at once.
    QCoreApplication::sendEvent(menu, &deactivate);
    QVERIFY(!menu->isVisible());
    QVERIFY(visibleSubMenus(menu).isEmpty());

    // A closing entry hides everything.
    openOne();
    entry(menu, "ID_ZB_ITEM_EDIT_DELETE")->trigger();
    QVERIFY(!menu->isVisible());
    QVERIFY(visibleSubMenus(menu).isEmpty());

    // A choice in a first-level sub-menu ends the menu too.
    openOne();
    entry(menu, "ID_ZB_ITEM_LINE_STYLE")->menu()->actions().at(1)->trigger();
    QVERIFY(!menu->isVisible());
    QVERIFY(visibleSubMenus(menu).isEmpty());

    // Hidden by the host (or by Escape) with the pointer elsewhere.
    openOne();
    menu->hide();
    QVERIFY(visibleSubMenus(menu).isEmpty());

    // While a sub-menu is active, losing activation does not close the menu.
    openOne();
    QMenu *sub = visibleSubMenus(menu).first();
    QEvent activate(QEvent::WindowActivate);
    // The order matters: the sub-menu has to be active before the menu is told it lost activation,
    // or the menu closes as in the first case.
    QCoreApplication::sendEvent(sub, &activate);
    QCoreApplication::sendEvent(menu, &deactivate);
    QVERIFY(menu->isVisible());
    QVERIFY(sub->isVisible());
}

void TestContextMenu::leavingASubMenu()
{
    MenuDynamic *menu = rectangleMenu();
    menu->popup(QPoint(20, 20));
    QAction *lineStyle = entry(menu, "ID_ZB_ITEM_LINE_STYLE");
    lineStyle->trigger();
    QMenu *sub = lineStyle->menu();
    // sendEvent does not take ownership, so these events can live on the stack and be sent more
    // than once.
    QEvent activate(QEvent::WindowActivate);
    QEvent leave(QEvent::Leave);

    // Back onto the menu: everything stays.
    QCoreApplication::sendEvent(sub, &activate);
    // The pointer is moved before the leave event is sent, because its position decides whether
    // the menu stays open.
    QCursor::setPos(menu->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(sub, &leave);
    QVERIFY(menu->isVisible());
    QVERIFY(sub->isVisible());

    // Out to the screen: the menu and its sub-menus go.
    QCoreApplication::sendEvent(sub, &activate);
    QCursor::setPos(790, 590);
    QCoreApplication::sendEvent(sub, &leave);
    QVERIFY(!menu->isVisible());
    QVERIFY(!sub->isVisible());
}

void TestContextMenu::modalMenuDrivenByATimer()
{
    // Two objects are needed here, since a rectangle alone has no group entry to end the menu
    // with.
    MenuDynamic *menu = mixedMenu();

    QAction *order = entry(menu, "ID_ZB_ITEM_EDIT_ZORDER");
    bool subMenuShown = false;
    // exec blocks until the menu closes, so the steps are queued beforehand and run inside its
    // event loop.
    QTimer::singleShot(0, menu, [&]() {
        order->trigger();
        // Noted down before the group entry is triggered, as both menus are hidden by the time
        // exec returns.
        subMenuShown = order->menu()->isVisible() && menu->isVisible();
        // The group entry closes the menu, which ends exec.
        entry(menu, "ID_EDIT_ITEM_GROUP")->trigger();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the group entry failed to close the menu, this would hide it after 5 seconds and let exec
    // return, so the test fails instead of hanging.
    connect(&watchdog, &QTimer::timeout, menu, &QMenu::hide);
    watchdog.start(5000);
    menu->exec(QPoint(100, 100));

    // A timer still running shows that the entry ended exec, not the watchdog.
    QVERIFY(watchdog.isActive());
    QVERIFY(subMenuShown);
    QVERIFY(!menu->isVisible());
    QVERIFY(visibleSubMenus(menu).isEmpty());
}

// The test class is defined in a .cpp file, so the moc output for its Q_OBJECT macro is included
// below.
QTEST_MAIN(TestContextMenu)
#include "tst_contextmenu.moc"
