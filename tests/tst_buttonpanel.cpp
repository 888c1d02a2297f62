// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "testenvironment.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Builds toolbar button panels from QVariantMap specs and checks their geometry, button state,
// style sheets, click signals and texts. QtTest runs init, one test or data row, then cleanup, so
// a test can change the frame's settings without affecting the next one. Frame settings, icon
// files and translators have to be in place before makePanel is called, because the panel reads
// them while it initialises. The tests then look at the result from outside, through child
// QToolButtons, the "ID" property on them and the panel's grid layout.
const QString kDeletePixel = QStringLiteral("ID_ITEM_DELETE_PIXEL");
const QString kDeleteItem = QStringLiteral("ID_ITEM_DELETE_ITEM");
const QString kSpotlight = QStringLiteral("ID_TOOL_SPOTLIGHT");

// Makes count distinct identifiers, so ids(2) gives ID_TEST_0 and ID_TEST_1. Tests call it again
// to get the expected values, which works because the result depends on count alone.
QStringList ids(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("ID_TEST_%1").arg(i);
    return list;
}

// findChildren searches by type, so it also returns tool buttons the panel did not create itself.
// Children come back in the order they were added, and the tests rely on that when they treat
// index i as entry i of IDList.
QList<QToolButton *> buttonsOf(const ZBToolbarButtonPanel &panel)
{
    return panel.findChildren<QToolButton *>();
}

// Finds a button through its dynamic "ID" property. With duplicate identifiers the first one wins,
// and an unknown identifier gives nullptr, which callers here dereference without a check, so pass
// only identifiers that are in the spec.
QToolButton *buttonOf(const ZBToolbarButtonPanel &panel, const QString &id)
{
    for (QToolButton *button : buttonsOf(panel)) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

} // namespace

// QtTest runs the private slots as tests in declaration order, except for init, cleanup and the
// slots ending in _data. A slot such as sizing_data must keep the name of its test plus that
// suffix, or the test loses its rows.
class TestButtonPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void sizing_data();
    void sizing();
    void buttonsCarryIdIconAndCell();
    void emptyIdListBuildsNothing();
    void withoutApplication();

    void checkability_data();
    void checkability();
    void defaultSheetFollowsEdition_data();
    void defaultSheetFollowsEdition();

    void clickReportsIdAndAnchor();
    void checkableClickOnAndOffReportAlike();
    void radioButtons();
    void setButtonChecked();
    void bookCutFollowsUser();

    void textsFromKeys();
    void textsAreTranslatedAndElided();
    void textsElidedInTheSheetFont();
    void retranslateSkipsForeignButtons();

private:
    std::unique_ptr<ZBToolbarButtonPanel> makePanel(const QVariantMap &spec);
    void writeIcon(const QString &name);

    TestEnvironment m_env;
    // Declared before m_app so that the image directory still exists while the application is
    // destroyed; cleanup follows the same order.
    std::unique_ptr<QTemporaryDir> m_images;
    std::unique_ptr<ExampleApplication> m_app;
};

// Runs before each test and also before each data row, so every row of sizing starts with the same
// frame values. A failing QVERIFY here makes QtTest skip the test body.
void TestButtonPanel::init()
{
    m_images = std::make_unique<QTemporaryDir>();
    QVERIFY(m_images->isValid());
    m_app = std::make_unique<ExampleApplication>();
    // The directory is passed with a trailing slash of its own, since QTemporaryDir::path returns
    // none.
    m_app->frame()->setParameters(QStringLiteral("imageDir"), m_images->path() + QLatin1Char('/'));
    // The middle band: 48 x 48 icons and a 14-pixel font.
    m_app->frame()->setDesktopWidth(1920);
}

void TestButtonPanel::cleanup()
{
    m_app.reset();
    m_images.reset();
}

// The application has to be set before init, because init takes icon size, font height and edition
// from its frame. The panel gets a plain pointer to m_app, so it must be gone before cleanup;
// tests ensure this by holding the panel in a local variable.
std::unique_ptr<ZBToolbarButtonPanel> TestButtonPanel::makePanel(const QVariantMap &spec)
{
    auto panel = std::make_unique<ZBToolbarButtonPanel>(nullptr);
    panel->setIZBApplication(m_app.get());
    panel->init(spec);
    return panel;
}

// Writes a test icon into the 64_64 subfolder, with the file format chosen by the suffix in name.
// QVERIFY returns only from this helper, so after a failure the calling test goes on, already
// marked as failed.
void TestButtonPanel::writeIcon(const QString &name)
{
    const QString path = m_images->filePath(QStringLiteral("64_64/") + name);
    // QImage::save does not create missing folders. mkpath also succeeds when the folder is
    // already there, so a second icon can be written.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The picture is deliberately not square, 100 x 50, while the buttons are still expected to
    // report a square icon size.
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::darkRed);
    QVERIFY(image.save(path));
}

void TestButtonPanel::sizing_data()
{
    QTest::addColumn<QVariantMap>("spec");
    QTest::addColumn<QVariantMap>("frameSettings");
    QTest::addColumn<int>("desktopWidth");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<int>("columns");

    // The base spec for most rows. Icon-only buttons measure icon plus font height, 48 + 14 = 62.
    // Two columns with spacing 10 and margins 10 give a width of (62 + 10) x 2 + 20 = 164, and
    // five buttons need three rows, 72 x 3 + 20 = 236.
    const QVariantMap five{{QStringLiteral("IDList"), ids(5)}, {QStringLiteral("Column"), 2},
                           {QStringLiteral("FontHeight"), 14}};
    const QVariantMap none;
    // Takes the map by value, so the base spec stays unchanged for later rows. insert replaces an
    // existing key, which is how a row overrides Column or IDList.
    auto with = [](QVariantMap map, const QVariantMap &more) {
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            map.insert(it.key(), it.value());
        return map;
    };
    auto without = [](QVariantMap map, const QString &key) {
        map.remove(key);
        return map;
    };
    const QVariantMap four = with(five, {{QStringLiteral("IDList"), ids(4)}});
    const QVariantMap two = with(five, {{QStringLiteral("IDList"), ids(2)}});
    // Only the second identifier is a widening triangle, yet the expected width of 70 applies to
    // both buttons: one such identifier widens the whole panel by 8.
    const QVariantMap triangles
        = with(two, {{QStringLiteral("IDList"), QStringList{QStringLiteral("ID_TOOL_RULER"), QStringLiteral("ID_TOOL_4545TRIANGLE")}}});

    // (button + spacing) x columns + 2 x margins, and the same for rows.
    QTest::newRow("five in two columns") << five << none << 1920 << QSize(62, 62) << QSize(164, 236) << 2;
    QTest::newRow("column as a string") << with(five, {{QStringLiteral("Column"), QStringLiteral("3")}}) << none << 1920
                                        << QSize(62, 62) << QSize(236, 164) << 3;
    QTest::newRow("column 0: one row") << with(four, {{QStringLiteral("Column"), 0}}) << none << 1920 << QSize(62, 62)
                                       << QSize(308, 92) << 4;
    QTest::newRow("negative column: one row") << with(four, {{QStringLiteral("Column"), -2}}) << none << 1920
                                              << QSize(62, 62) << QSize(308, 92) << 4;
    // The key stays in the map with an empty value, which reads as 0 and so gives the same single
    // row as Column 0.
    QTest::newRow("no column: one row") << with(four, {{QStringLiteral("Column"), QVariant()}}) << none << 1920
                                        << QSize(62, 62) << QSize(308, 92) << 4;
    // The column count is capped at the number of identifiers: four buttons give four columns, 72
    // x 4 + 20 = 308 wide, rather than nine.
    QTest::newRow("column beyond the list") << with(four, {{QStringLiteral("Column"), 9}}) << none << 1920
                                            << QSize(62, 62) << QSize(308, 92) << 4;
    QTest::newRow("no margins or spacing") << with(five, {{QStringLiteral("margins"), 0}, {QStringLiteral("spacing"), 0}})
                                           << none << 1920 << QSize(62, 62) << QSize(124, 186) << 2;
    QTest::newRow("unknown keys change nothing")
        << with(five, {{QStringLiteral("isOther"), true}, {QStringLiteral("btnheight"), 99}}) << none << 1920
        << QSize(62, 62) << QSize(164, 236) << 2;

    // The numbers are Qt::ToolButtonStyle values. Text under the icon adds another font height in
    // both directions, 62 + 14 = 76, while text only, follow style and an unknown number keep the
    // icon-only size.
    QTest::newRow("text under icon") << with(two, {{QStringLiteral("ToolBtnStyle"), 3}}) << none << 1920
                                     << QSize(76, 76) << QSize(192, 106) << 2;
    QTest::newRow("text beside icon") << with(two, {{QStringLiteral("ToolBtnStyle"), 2}}) << none << 1920
                                      << QSize(368, 50) << QSize(776, 80) << 2;
    QTest::newRow("text only") << with(two, {{QStringLiteral("ToolBtnStyle"), 1}}) << none << 1920 << QSize(62, 62)
                               << QSize(164, 92) << 2;
    QTest::newRow("follow style") << with(two, {{QStringLiteral("ToolBtnStyle"), 4}}) << none << 1920 << QSize(62, 62)
                                  << QSize(164, 92) << 2;
    QTest::newRow("unknown style") << with(two, {{QStringLiteral("ToolBtnStyle"), 9}}) << none << 1920
                                   << QSize(62, 62) << QSize(164, 92) << 2;

    // With FontHeight removed the font height comes from the frame, which picks it by desktop
    // width, as it does the icon size. This is why the rows that follow change the button size
    // through the width alone.
    QTest::newRow("font from the frame") << without(two, QStringLiteral("FontHeight")) << none << 3840
                                         << QSize(80, 80) << QSize(200, 110) << 2;
    QTest::newRow("narrow frame") << without(two, QStringLiteral("FontHeight")) << none << 800
                                  << QSize(44, 44) << QSize(128, 74) << 2;
    // A key counts as present whatever its value: an empty one reads as 0.
    QTest::newRow("empty font height becomes 12") << with(two, {{QStringLiteral("FontHeight"), QVariant()}}) << none
                                                  << 1920 << QSize(60, 60) << QSize(160, 90) << 2;
    QTest::newRow("font height 0 becomes 12") << with(two, {{QStringLiteral("FontHeight"), 0}}) << none << 1920
                                              << QSize(60, 60) << QSize(160, 90) << 2;
    QTest::newRow("frame without icon size or font")
        << without(two, QStringLiteral("FontHeight"))
        << QVariantMap{{QStringLiteral("frameButtonSize"), QSize()}, {QStringLiteral("frameFontHeight"), 0}} << 1920
        << QSize(60, 60) << QSize(160, 90) << 2;
    // An icon size with one side 0 counts as missing as a whole: the 64 is dropped too and the 48
    // x 48 fallback gives 62 again.
    QTest::newRow("frame icon with one side 0")
        << two << QVariantMap{{QStringLiteral("frameButtonSize"), QSize(64, 0)}} << 1920 << QSize(62, 62)
        << QSize(164, 92) << 2;

    QTest::newRow("triangle widens") << triangles << none << 1920 << QSize(70, 62) << QSize(180, 92) << 2;
    // IDList holds one identifier here, so Column 2 is capped to 1 and the panel is (70 + 10) + 20
    // = 100 wide.
    QTest::newRow("3060 triangle widens")
        << with(two, {{QStringLiteral("IDList"), QStringList{QStringLiteral("ID_TOOL_3060TRIANGLE")}}}) << none << 1920
        << QSize(70, 62) << QSize(100, 92) << 1;
    QTest::newRow("triangle match is case-sensitive")
        << with(two, {{QStringLiteral("IDList"), QStringList{QStringLiteral("id_tool_4545triangle")}}}) << none << 1920
        << QSize(62, 62) << QSize(92, 92) << 1;
    // These rows fix the precedence. A fixed width replaces the widened one, 90 and not 98,
    // whereas a fixed size is applied first and then widened, 40 + 8 = 48. A fixed height
    // overrides the height of a fixed size.
    QTest::newRow("fixed width wins over triangle") << with(triangles, {{QStringLiteral("buttonFixedWidth"), 90}})
                                                    << none << 1920 << QSize(90, 62) << QSize(220, 92) << 2;
    QTest::newRow("fixed size still widened by triangle")
        << with(triangles, {{QStringLiteral("buttonFixedSize"), QSize(40, 40)}}) << none << 1920 << QSize(48, 40)
        << QSize(136, 70) << 2;
    QTest::newRow("fixed size and height")
        << with(two, {{QStringLiteral("buttonFixedSize"), QSize(40, 40)}, {QStringLiteral("buttonFixedHeight"), 30}})
        << none << 1920 << QSize(40, 30) << QSize(120, 60) << 2;
}

void TestButtonPanel::sizing()
{
    QFETCH(QVariantMap, spec);
    QFETCH(QVariantMap, frameSettings);
    QFETCH(int, desktopWidth);
    QFETCH(QSize, buttonSize);
    QFETCH(QSize, panelSize);
    QFETCH(int, columns);

    // The frame is set up completely before makePanel, with the row's own settings after the width
    // so that they have the last word.
    m_app->frame()->setDesktopWidth(desktopWidth);
    for (auto it = frameSettings.constBegin(); it != frameSettings.constEnd(); ++it)
        m_app->frame()->setParameters(it.key(), it.value());
    const auto panel = makePanel(spec);

    // The size is final when init returns: laying the grid out on show
    // changes nothing.
    QCOMPARE(panel->size(), panelSize);
    // Equal minimum and maximum sizes show that the panel is fixed, so neither a layout nor a
    // window manager can stretch it.
    QCOMPARE(panel->minimumSize(), panelSize);
    QCOMPARE(panel->maximumSize(), panelSize);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCoreApplication::processEvents();
    QCOMPARE(panel->size(), panelSize);
    const QList<QToolButton *> buttons = buttonsOf(*panel);
    // One button per IDList entry; the count is taken from the spec, so rows with a shortened list
    // need no column of their own.
    QCOMPARE(buttons.size(), spec.value(QStringLiteral("IDList")).toStringList().size());
    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    QVERIFY(grid);
    QCOMPARE(grid->columnCount(), columns);
    for (QToolButton *button : buttons) {
        QCOMPARE(button->size(), buttonSize);
        QCOMPARE(button->maximumSize(), buttonSize);
    }
}

// Checks the defaults on a first panel and the overriding keys on a second one. The two icon files
// differ in suffix so that each panel finds exactly one of them.
void TestButtonPanel::buttonsCarryIdIconAndCell()
{
    writeIcon(QStringLiteral("ID_TEST_0.png"));
    writeIcon(QStringLiteral("ID_TEST_1.bmp"));
    const QVariantMap spec{{QStringLiteral("IDList"), ids(5)}, {QStringLiteral("Column"), 2}};
    const auto panel = makePanel(spec);
    QCOMPARE(panel->styleSheet(), QStringLiteral("ZBToolbarButtonPanel{background-color: #f0f0f0;}"));

    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins(10, 10, 10, 10));
    QCOMPARE(grid->spacing(), 10);
    const QList<QToolButton *> buttons = buttonsOf(*panel);
    QCOMPARE(buttons.size(), 5);
    for (int i = 0; i < buttons.size(); ++i) {
        QToolButton *button = buttons.at(i);
        QCOMPARE(button->property("ID").toString(), ids(5).at(i));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(button->iconSize(), QSize(48, 48));
        QVERIFY(button->autoRaise());
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        const int index = grid->indexOf(button);
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Cells are filled row by row: with two columns, button 3 lands in row 1, column 1, and
        // button 4 alone in row 2.
        QCOMPARE(row, i / 2);
        QCOMPARE(column, i % 2);
        QCOMPARE(grid->itemAt(index)->alignment(), Qt::AlignCenter);
    }
    QVERIFY(!buttons.at(0)->icon().isNull());
    // The default suffix is "png": the bmp file is not looked at.
    QVERIFY(buttons.at(1)->icon().isNull());

    // With the suffix bmp the icons swap: ID_TEST_0 exists only as png and stays empty, ID_TEST_1
    // now has one. isShape changes the cell alignment from centred to left.
    const QVariantMap shapeSpec{{QStringLiteral("IDList"), ids(2)},
                                {QStringLiteral("PixmapPostfix"), QStringLiteral("bmp")},
                                {QStringLiteral("isShape"), true},
                                {QStringLiteral("BackgroundColor"), QStringLiteral("#ffffff")},
                                {QStringLiteral("ToolBtnStyle"), 3}};
    const auto shapes = makePanel(shapeSpec);
    QCOMPARE(shapes->styleSheet(), QStringLiteral("ZBToolbarButtonPanel{background-color: #ffffff;}"));
    const QList<QToolButton *> shapeButtons = buttonsOf(*shapes);
    QVERIFY(shapeButtons.at(0)->icon().isNull());
    QVERIFY(!shapeButtons.at(1)->icon().isNull());
    QCOMPARE(shapeButtons.at(1)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    auto *shapeGrid = qobject_cast<QGridLayout *>(shapes->layout());
    QCOMPARE(shapeGrid->itemAt(shapeGrid->indexOf(shapeButtons.at(0)))->alignment(), Qt::AlignLeft);
}

// Without IDList, init leaves the panel untouched even though other keys are given: no layout, no
// sheet and Qt's default maximum size. The calls at the end have no result to compare; they check
// that the methods cope with a panel that has no buttons.
void TestButtonPanel::emptyIdListBuildsNothing()
{
    const auto panel = makePanel({{QStringLiteral("Column"), 3}, {QStringLiteral("margins"), 0}});
    QVERIFY(buttonsOf(*panel).isEmpty());
    QVERIFY(!panel->layout());
    QVERIFY(panel->styleSheet().isEmpty());
    QCOMPARE(panel->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    panel->retranslateUi();
    panel->slotBtnChecked(kDeletePixel);
    panel->setButtonChecked(kDeletePixel, true);
}

void TestButtonPanel::withoutApplication()
{
    // Every frame setting reads as missing: icon and font fall back.
    ZBToolbarButtonPanel panel(nullptr);
    panel.setIZBApplication(nullptr);
    panel.init({{QStringLiteral("IDList"), ids(2)}, {QStringLiteral("Column"), 2}});
    // The fallbacks are a 48-pixel icon and a font height of 12, so a button is 60 and the panel
    // (60 + 10) x 2 + 20 = 160 wide and 70 + 20 = 90 high.
    QCOMPARE(panel.maximumSize(), QSize(160, 90));
    QCOMPARE(buttonsOf(panel).value(0)->size(), QSize(60, 60));
    QVERIFY(buttonsOf(panel).value(0)->styleSheet().contains(QLatin1String("#3aa501")));
}

void TestButtonPanel::checkability_data()
{
    QTest::addColumn<bool>("withGroup");
    QTest::addColumn<bool>("groupAsQObject");
    QTest::addColumn<bool>("withSheet");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("neither") << false << false << false << false;
    QTest::newRow("group only: in it, not checkable") << true << false << false << false;
    QTest::newRow("sheet only") << false << false << true << true;
    QTest::newRow("group and sheet") << true << false << true << true;
    QTest::newRow("group held as QObject") << true << true << true << true;
}

// A custom ButtonStyleSheet is what makes buttons checkable; a button group alone only collects
// them.
void TestButtonPanel::checkability()
{
    QFETCH(bool, withGroup);
    QFETCH(bool, groupAsQObject);
    QFETCH(bool, withSheet);
    QFETCH(bool, checkable);

    const QString sheet = QStringLiteral("QToolButton{border: 1px solid #cfcfcf;}"
                                         "QToolButton:checked{background-color:#e5e5e5}");
    // Declared before the panel, so the panel and its buttons are destroyed first and the group
    // outlives them.
    QButtonGroup group;
    QVariantMap spec{{QStringLiteral("IDList"), ids(3)}, {QStringLiteral("Column"), QStringLiteral("3")}};
    if (withGroup) {
        // A QVariant remembers the static pointer type, so QObject* and QButtonGroup* are stored
        // as different types. The panel has to accept both.
        spec.insert(QStringLiteral("btnGroup"), groupAsQObject ? QVariant::fromValue<QObject *>(&group)
                                                              : QVariant::fromValue(&group));
    }
    if (withSheet)
        spec.insert(QStringLiteral("ButtonStyleSheet"), sheet);
    const auto panel = makePanel(spec);

    QCOMPARE(group.buttons().size(), withGroup ? 3 : 0);
    for (QToolButton *button : buttonsOf(*panel)) {
        QCOMPARE(button->isCheckable(), checkable);
        if (withSheet)
            QCOMPARE(button->styleSheet(), sheet);
        else
            QVERIFY(button->styleSheet().startsWith(QLatin1String("QToolButton{border:1px red solid;")));
    }
    QToolButton *first = buttonsOf(*panel).value(0);
    // Clicking a button that is not checkable leaves it unchecked, so the expected state after the
    // click equals the checkable column.
    first->click();
    QCOMPARE(first->isChecked(), checkable);
}

void TestButtonPanel::defaultSheetFollowsEdition_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("accent");
    QTest::newRow("Lumora") << QStringLiteral("Lumora") << QStringLiteral("#da3b01");
    QTest::newRow("Slatewise") << QStringLiteral("Slatewise") << QStringLiteral("#3aa501");
    QTest::newRow("edition compared exactly") << QStringLiteral("lumora") << QStringLiteral("#3aa501");
}

// The edition name is set before makePanel because the sheet is composed during init. The whole
// string is compared, so any change to the default sheet, even a space, has to be repeated here.
// Only the accent varies by edition; FontColor and FontHeight go in as given.
void TestButtonPanel::defaultSheetFollowsEdition()
{
    QFETCH(QString, appName);
    QFETCH(QString, accent);
    m_app->frame()->setAppName(appName);
    const auto panel = makePanel({{QStringLiteral("IDList"), ids(1)},
                                  {QStringLiteral("FontColor"), QStringLiteral("#123456")},
                                  {QStringLiteral("FontHeight"), 17}});
    QCOMPARE(buttonsOf(*panel).value(0)->styleSheet(),
             QStringLiteral("QToolButton{border:1px red solid;color: #123456;font-size: 17px }"
                            "QToolButton:checked{border:3px solid %1; }"
                            "QToolButton:pressed{background-color:transparent}"
                            "QToolButton:hover{background-color:rgba(0,0,0,0)}")
                 .arg(accent));
}

// The signal carries the identifier and a map with the button's global top-left corner, its size
// and whether it sits in the upper or lower part of the panel. The panel is moved and shown first
// so that the global coordinates are settled.
void TestButtonPanel::clickReportsIdAndAnchor()
{
    const auto panel = makePanel({{QStringLiteral("IDList"), ids(4)}, {QStringLiteral("Column"), 2}});
    panel->move(50, 60);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QSignalSpy spy(panel.get(), &ZBToolbarButtonPanel::signalClickButton);

    const QList<QToolButton *> buttons = buttonsOf(*panel);
    // Four buttons in two columns: the first row lies above the panel's middle, the second below
    // it.
    const QStringList expected{QStringLiteral("top"), QStringLiteral("top"), QStringLiteral("bottom"),
                               QStringLiteral("bottom")};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->click();
        QCOMPARE(spy.count(), i + 1);
        QCOMPARE(spy.at(i).at(0).toString(), ids(4).at(i));
        const QVariantMap anchor = spy.at(i).at(1).toMap();
        const QPoint corner = buttons.at(i)->mapToGlobal(QPoint(0, 0));
        QCOMPARE(anchor.size(), 5);
        QCOMPARE(anchor.value(QStringLiteral("x")).toInt(), corner.x());
        QCOMPARE(anchor.value(QStringLiteral("y")).toInt(), corner.y());
        QCOMPARE(anchor.value(QStringLiteral("width")).toInt(), 62);
        QCOMPARE(anchor.value(QStringLiteral("height")).toInt(), 62);
        QCOMPARE(anchor.value(QStringLiteral("position")).toString(), expected.at(i));
    }
}

// The signal does not tell whether the button went on or off, so both clicks must produce equal
// arguments. A receiver that needs the state has to ask the button.
void TestButtonPanel::checkableClickOnAndOffReportAlike()
{
    const auto panel = makePanel({{QStringLiteral("IDList"), ids(3)},
                                  {QStringLiteral("ButtonStyleSheet"), QStringLiteral("QToolButton{}")}});
    QSignalSpy spy(panel.get(), &ZBToolbarButtonPanel::signalClickButton);
    QToolButton *button = buttonsOf(*panel).value(1);
    button->click();
    QVERIFY(button->isChecked());
    button->click();
    QVERIFY(!button->isChecked());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), spy.at(1));
    // A one-row panel: every top lies above the middle.
    QCOMPARE(spy.at(0).at(1).toMap().value(QStringLiteral("position")).toString(), QStringLiteral("top"));
}

// The two delete identifiers act as a radio pair driven by slotBtnChecked. No custom sheet is
// given, so the buttons start out not checkable and the slot itself has to make them so before it
// can check one.
void TestButtonPanel::radioButtons()
{
    const auto panel = makePanel({{QStringLiteral("IDList"), QStringList{kDeletePixel, kDeleteItem, kSpotlight}}});
    QToolButton *pixel = buttonOf(*panel, kDeletePixel);
    QToolButton *item = buttonOf(*panel, kDeleteItem);
    QToolButton *other = buttonOf(*panel, kSpotlight);
    QVERIFY(!pixel->isCheckable());

    panel->slotBtnChecked(kDeleteItem);
    QVERIFY(item->isCheckable() && item->isChecked());
    QVERIFY(pixel->isCheckable() && !pixel->isChecked());
    QVERIFY(!other->isCheckable() && !other->isChecked());

    panel->slotBtnChecked(kDeletePixel);
    QVERIFY(pixel->isChecked());
    QVERIFY(!item->isChecked());

    // Another identifier turns every radio button off and leaves the rest alone.
    panel->slotBtnChecked(kSpotlight);
    QVERIFY(!pixel->isChecked() && !item->isChecked());
    QVERIFY(!other->isCheckable() && !other->isChecked());
}

// With duplicate identifiers only the first button changes; the second ID_A stays off throughout.
// An unknown identifier changes nothing.
void TestButtonPanel::setButtonChecked()
{
    const QStringList list{QStringLiteral("ID_A"), QStringLiteral("ID_A"), QStringLiteral("ID_B")};
    const auto checkable = makePanel({{QStringLiteral("IDList"), list},
                                      {QStringLiteral("ButtonStyleSheet"), QStringLiteral("QToolButton{}")}});
    const QList<QToolButton *> buttons = buttonsOf(*checkable);
    checkable->setButtonChecked(QStringLiteral("ID_A"), true);
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(!buttons.at(1)->isChecked());
    checkable->setButtonChecked(QStringLiteral("ID_NONE"), true);
    QVERIFY(!buttons.at(2)->isChecked());
    checkable->setButtonChecked(QStringLiteral("ID_A"), false);
    QVERIFY(!buttons.at(0)->isChecked());

    // Without a custom sheet the buttons are not checkable, and Qt ignores setChecked on them.
    // Unlike slotBtnChecked, setButtonChecked does not make the button checkable first.
    const auto plain = makePanel({{QStringLiteral("IDList"), list}});
    plain->setButtonChecked(QStringLiteral("ID_B"), true);
    QVERIFY(!buttonOf(*plain, QStringLiteral("ID_B"))->isChecked());
}

// An empty user name disables the book cut buttons and a non-empty one enables them again. In
// contrast to setButtonChecked, every button with the identifier is affected, which is why it
// appears twice, around an unrelated one.
void TestButtonPanel::bookCutFollowsUser()
{
    const QString bookCut = QStringLiteral("ID_ITEM_BOOKCUT");
    const auto panel = makePanel({{QStringLiteral("IDList"), QStringList{bookCut, kSpotlight, bookCut}}});
    const QList<QToolButton *> buttons = buttonsOf(*panel);
    panel->setBookCutEnabled(QString());
    QVERIFY(!buttons.at(0)->isEnabled());
    QVERIFY(buttons.at(1)->isEnabled());
    QVERIFY(!buttons.at(2)->isEnabled());
    panel->setBookCutEnabled(QStringLiteral("teacher"));
    QVERIFY(buttons.at(0)->isEnabled() && buttons.at(2)->isEnabled());
}

void TestButtonPanel::textsFromKeys()
{
    const QStringList keys{QStringLiteral("KEY_0"), QStringLiteral("KEY_1"), QStringLiteral("KEY_2")};
    // At 400 pixels no text has to be shortened, so text and tool tip can be compared with the
    // same string.
    const QVariantMap wide{{QStringLiteral("IDList"), ids(3)}, {QStringLiteral("buttonFixedWidth"), 400}};

    QVariantMap full = wide;
    full.insert(QStringLiteral("textList"), keys);
    const auto withKeys = makePanel(full);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(buttonsOf(*withKeys).at(i)->toolTip(), keys.at(i));
        QCOMPARE(buttonsOf(*withKeys).at(i)->text(), keys.at(i));
    }

    // One entry short: every text comes from the identifiers.
    QVariantMap shortList = wide;
    // In Qt 5 mid returns a plain QList<QString>; the explicit QStringList makes the variant hold
    // the string list type.
    shortList.insert(QStringLiteral("textList"), QStringList(keys.mid(0, 2)));
    const auto withIds = makePanel(shortList);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(buttonsOf(*withIds).at(i)->toolTip(), ids(3).at(i));
        QCOMPARE(buttonsOf(*withIds).at(i)->text(), ids(3).at(i));
    }
}

// Texts are looked up when the panel is built and again in retranslateUi, so the translator is
// installed before makePanel. The tool tip keeps the full text while the button text is cut to
// fit.
void TestButtonPanel::textsAreTranslatedAndElided()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_en_US.qm")));
    qApp->installTranslator(&translator);

    const auto panel = makePanel({{QStringLiteral("IDList"), QStringList{kDeleteItem, kDeletePixel}},
                                  {QStringLiteral("buttonFixedWidth"), 400}});
    QToolButton *item = buttonOf(*panel, kDeleteItem);
    QCOMPARE(item->toolTip(), QStringLiteral("Objects"));
    QCOMPARE(item->text(), QStringLiteral("Objects"));

    const auto narrow = makePanel({{QStringLiteral("IDList"), QStringList{kDeleteItem}},
                                   {QStringLiteral("buttonFixedWidth"), 30}});
    QToolButton *cut = buttonOf(*narrow, kDeleteItem);
    QCOMPARE(cut->toolTip(), QStringLiteral("Objects"));
    QVERIFY(cut->text() != cut->toolTip());
    // If not even one character fits beside the ellipsis the text may be empty, so both outcomes
    // are accepted; the exact cut depends on the font.
    QVERIFY(cut->text().isEmpty() || cut->text().endsWith(QChar(0x2026)));
    // The text may use the button width less 2 pixels, 30 - 2 = 28 here.
    QVERIFY(cut->fontMetrics().horizontalAdvance(cut->text()) <= 28);

    // With the translator gone, the lookup returns its key, so retranslateUi shows the raw
    // identifier again.
    qApp->removeTranslator(&translator);
    panel->retranslateUi();
    QCOMPARE(item->toolTip(), kDeleteItem);
}

// The sheet's font is larger than the default, so measuring with the wrong font would let through
// text that is too wide. The limit is again the fixed width less 2, 200 - 2 = 198.
void TestButtonPanel::textsElidedInTheSheetFont()
{
    // The default sheet sets the font size; the text must fit the button as
    // it is drawn, in that font, not in the font the button had before.
    const auto panel = makePanel({{QStringLiteral("IDList"), QStringList{QStringLiteral("ID_A_RATHER_LONG_IDENTIFIER")}},
                                  {QStringLiteral("FontHeight"), 30},
                                  {QStringLiteral("ToolBtnStyle"), 1},
                                  {QStringLiteral("buttonFixedWidth"), 200}});
    QToolButton *button = buttonsOf(*panel).value(0);
    // Showing the panel makes Qt apply the style sheet, after which font() and fontMetrics()
    // describe the font used for drawing.
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCOMPARE(button->font().pixelSize(), 30);
    QVERIFY(button->text() != button->toolTip());
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= 198);
}

void TestButtonPanel::retranslateSkipsForeignButtons()
{
    const auto panel = makePanel({{QStringLiteral("IDList"), ids(2)}, {QStringLiteral("buttonFixedWidth"), 400}});
    // An owner put a tool button of its own into the panel.
    auto *foreign = new QToolButton(panel.get());
    foreign->setText(QStringLiteral("mine"));
    panel->retranslateUi();
    QCOMPARE(foreign->text(), QStringLiteral("mine"));
    QCOMPARE(buttonsOf(*panel).at(1)->text(), ids(2).at(1));
}

// Creates the QApplication before the test object, as widgets need one. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestButtonPanel)
#include "tst_buttonpanel.moc"
