// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "startup_widget/maintoolbargeometry.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/ovmtoolbardetails.h"
#include "startup_widget/toolbardragpayload.h"
#include "startup_widget/toolbarpositionreport.h"
#include "startup_widget/zbmovebutton.h"
#include "testenvironment.h"
#include "toolbarfixture.h"

#include <QCursor>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");
const QString kCollapse = QStringLiteral("ID_MODE_TEACHING_COLLAPSE");
const QString kAnnotation = QStringLiteral("ID_SLIDE_NEW_TRANSPARENT");
// A mode the bar does not know, for checking what is left when no mode applies.
const QString kBogus = QStringLiteral("ID_MODE_BOGUS");
const QString kFile = QStringLiteral("IDR_MAIN_MENU_FILE");
const QString kSwitch = QStringLiteral("IDR_MAIN_MENU_SWITCH");
const QString kExpand = QStringLiteral("IDR_MAIN_MENU_EXPAND");
const QString kRetract = QStringLiteral("IDR_MAIN_MENU_RETRACT");

// The bar's own menu buttons, in child order.
QStringList menuButtonIds(const OVMMainToolbar &bar)
{
    QStringList ids;
    // The panel's buttons are ZBMoveButtons too, but sit one level deeper; a recursive search
    // would mix them in with the menu buttons.
    for (ZBMoveButton *button : bar.findChildren<ZBMoveButton *>(QString(), Qt::FindDirectChildrenOnly))
        ids << toolbarCommandId(button);
    return ids;
}

OVMToolbarDetails *panelOf(const OVMMainToolbar &bar)
{
    return bar.findChild<OVMToolbarDetails *>();
}

// Gives null for a missing grid layout, an empty cell and an item without a widget alike, so
// callers can also use it to check that a cell is empty.
QWidget *gridWidget(const OVMMainToolbar &bar, int row, int column)
{
    auto *grid = qobject_cast<QGridLayout *>(bar.layout());
    QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? item->widget() : nullptr;
}

// Reads the report from the first argument of the i-th recorded signal. The index is not checked
// here, so tests compare the spy's size first.
ToolbarPositionReport reportAt(const QSignalSpy &spy, int i)
{
    return ToolbarPositionReport::fromMap(spy.at(i).first().toMap());
}

// Positions are global and are mapped to the widget anew on each call, because a dragged bar moves
// between events. sendEvent() delivers at once, so the effect can be checked on the next line.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &global)
{
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// One layout for every mode the tests build, so that every host signal
// has a button to show its effect on.
QByteArray routingLayout()
{
    QByteArray items;
    for (const char *id : {"ID_SLIDE_NEXT", "ID_TOOLS", "ID_SLIDE_INDEX", "ID_SLIDE_SETUP"})
        items += QByteArray("<item ID=\"") + id + "\" show=\"1\" showIndex=\"0\"/>";
    for (const char *id : {"IDR_MAIN_TOOLBAR_PEN_BOX", "IDR_MENU_SHAPE"})
        items += QByteArray("<item ID=\"") + id + "\" group=\"group0\" show=\"1\" showIndex=\"0\"/>";
    QByteArray modes;
    // The same items are repeated under each mode, so a signal without effect cannot be put down
    // to a button that one mode lacks.
    for (const QString &mode : {kTeaching, kCollapse, kAnnotation, kBogus})
        modes += "<Mode value=\"" + mode.toLatin1() + "\">" + items + "</Mode>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Lumora size=\"1\" Version=\"2.0\">" + modes + "</Lumora>";
}

} // namespace

// init() and cleanup() run around every test function and every data row, so an edition or
// parameter set on the host in one case does not carry over to the next. Tests get their bars from
// makeBar() and look at them from outside: geometry, buttons, and the signals recorded by spies.
class TestMainToolbar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void barPerMode_data();
    void barPerMode();
    void menuButtons();

    void hostSignalsRoutedByMode_data();
    void hostSignalsRoutedByMode();
    void commandsReachTheHost();

    void collapseGeometry_data();
    void collapseGeometry();
    void collapseAndRestoreRoundTrip_data();
    void collapseAndRestoreRoundTrip();
    void expandAndRetract();
    void panelSizeChange();

    void backgroundDrag_data();
    void backgroundDrag();
    void positionReportMap();
    void retranslateAndSubject();

private:
    std::unique_ptr<OVMMainToolbar> makeBar(const QString &mode, const QString &edition = QStringLiteral("Lumora"),
                                            QWidget *parent = nullptr);
    // Valid only between init() and cleanup(), while the fixture exists.
    ExampleApplication *app() { return m_host->app(); }

    // Declared before the fixture, so it is set up earlier and torn down later.
    TestEnvironment m_env;
    std::unique_ptr<ToolbarFixture> m_host;
};

void TestMainToolbar::init()
{
    m_host = std::make_unique<ToolbarFixture>();
    QVERIFY(m_host->isValid());
}

void TestMainToolbar::cleanup()
{
    // The bars are locals of the test functions and are gone by now, so none of them outlives the
    // application it points to.
    m_host.reset();
}

// The edition is set before the bar is built, and initWidget() comes last, once the bar has its
// application. The edition belongs to the shared frame, so a second call with another edition
// changes it for bars already made too. With a parent, the returned pointer still owns the bar and
// must go before the parent does.
std::unique_ptr<OVMMainToolbar> TestMainToolbar::makeBar(const QString &mode, const QString &edition, QWidget *parent)
{
    app()->frame()->setAppName(edition);
    auto bar = std::make_unique<OVMMainToolbar>(parent, mode);
    bar->setIZBApplication(app());
    bar->initWidget();
    return bar;
}

void TestMainToolbar::barPerMode_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("mode");
    // An invalid size stands for "no menu buttons" here, and for "do not check" in the bar column.
    QTest::addColumn<QSize>("menuButton");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("bar");
    QTest::addColumn<QStringList>("menuButtons");
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<bool>("translucent");

    // Lumora: menu buttons 48 + 14 square; panels of cells 62 + 1 in rows
    // of nine, margin 3. Slatewise: 48 + 2 + (14, 28) = 64 x 78.
    QTest::newRow("Lumora teaching") << "Lumora" << kTeaching << QSize(62, 62) << QSize(573, 132)
                                     << QSize(573 + 2 * 63, 132) << QStringList{kFile, kSwitch}
                                     << QStringList{kFile, "panel", kSwitch} << true;
    // One row of three cells: 3 * 63 + 6 = 195 wide and 63 + 6 = 69 high. The two menu buttons add
    // 2 * 63 = 126 to the width.
    QTest::newRow("Lumora collapsed mode") << "Lumora" << kCollapse << QSize(62, 62) << QSize(195, 69)
                                           << QSize(195 + 126, 69) << QStringList{kFile, kSwitch}
                                           << QStringList{kFile, "panel", kSwitch} << true;
    // Cells are 65 x 79 with the spacing: 9 * 65 + 6 = 591 wide, and two rows give 2 * 79 + 6 =
    // 164.
    QTest::newRow("Slatewise teaching") << "Slatewise" << kTeaching << QSize(64, 78) << QSize(591, 164)
                                        << QSize(591 + 2 * 65, 164) << QStringList{kFile, kSwitch}
                                        << QStringList{kFile, "panel", kSwitch} << true;
    // Here the panel has ten cells in its row, 10 * 65 + 6 = 656. Only one button counts towards
    // the width, as expand starts hidden: 656 + 1 + 10 + 64 = 731. It is also the only case with a
    // style sheet and without a translucent background.
    QTest::newRow("Slatewise annotation") << "Slatewise" << kAnnotation << QSize(64, 78) << QSize(656, 85)
                                          << QSize(656 + 1 + 10 + 64, 85) << QStringList{kExpand, kRetract}
                                          << QStringList{"panel", kExpand, kRetract} << false;
    // The annotation bar of this edition is the panel alone, nine cells in one row, so bar and
    // panel have the same size.
    QTest::newRow("Lumora annotation") << "Lumora" << kAnnotation << QSize() << QSize(573, 69) << QSize(573, 69)
                                       << QStringList() << QStringList{"panel"} << true;
    QTest::newRow("unknown edition: Lumora's look") << "Brightboard" << kTeaching << QSize(62, 62) << QSize(573, 132)
                                                    << QSize(699, 132) << QStringList{kFile, kSwitch}
                                                    << QStringList{kFile, "panel", kSwitch} << true;
    // The panel still exists, at the size of a single cell (63 + 6 = 69), but it is in no grid
    // cell. The bar's own size is left open.
    QTest::newRow("unknown mode: nothing placed") << "Lumora" << kBogus << QSize() << QSize(69, 69) << QSize()
                                                  << QStringList() << QStringList() << true;
}

void TestMainToolbar::barPerMode()
{
    QFETCH(QString, edition);
    QFETCH(QString, mode);
    QFETCH(QSize, menuButton);
    QFETCH(QSize, panel);
    QFETCH(QSize, bar);
    QFETCH(QStringList, menuButtons);
    QFETCH(QStringList, grid);
    QFETCH(bool, translucent);

    auto toolbar = makeBar(mode, edition);
    OVMToolbarDetails *details = panelOf(*toolbar);
    QVERIFY(details);
    QCOMPARE(details->mode(), mode);
    QCOMPARE(details->size(), panel);
    QVERIFY(!details->isHidden());
    // A default QSize is -1 x -1 and so not valid, which skips the size checks for the unknown
    // mode.
    if (bar.isValid()) {
        QCOMPARE(toolbar->size(), bar);
        // Minimum and maximum equal the size: the bar is fixed, and code that resizes it has to
        // move both limits along.
        QCOMPARE(toolbar->minimumSize(), bar);
        QCOMPARE(toolbar->maximumSize(), bar);
    }
    QVERIFY(toolbar->width() >= 0 && toolbar->height() >= 0);
    QCOMPARE(menuButtonIds(*toolbar), menuButtons);
    for (const QString &id : menuButtons)
        QCOMPARE(toolbarButton(*toolbar, id)->size(), menuButton);
    // The word "panel" marks the panel's cell; any other entry is the id of the button expected
    // there.
    for (int column = 0; column < grid.size(); ++column) {
        QWidget *expected = grid.at(column) == QLatin1String("panel") ? static_cast<QWidget *>(details)
                                                                       : toolbarButton(*toolbar, grid.at(column));
        QCOMPARE(gridWidget(*toolbar, 0, column), expected);
    }
    // The cell after the last expected one must be empty. For the unknown mode that is the very
    // first cell.
    QCOMPARE(gridWidget(*toolbar, 0, grid.size()), nullptr);
    QCOMPARE(toolbar->testAttribute(Qt::WA_TranslucentBackground), translucent);
    QCOMPARE(toolbar->styleSheet().isEmpty(), !translucent);
    QVERIFY(toolbar->acceptDrops());
}

void TestMainToolbar::menuButtons()
{
    // Only the file button gets an icon file, and it is written before the bar is built. The
    // switch button shows the other case, a null icon.
    QVERIFY(m_host->writeIcon(kFile));
    auto teaching = makeBar(kTeaching);
    ZBMoveButton *file = toolbarButton(*teaching, kFile);
    ZBMoveButton *toggle = toolbarButton(*teaching, kSwitch);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(file->property("XMLData").toMap(), (QVariantMap{{"ID", kFile}}));
    QVERIFY(!file->icon().isNull());
    QVERIFY(toggle->icon().isNull());
    QCOMPARE(file->iconSize(), QSize(48, 48));
    QCOMPARE(toggle->iconSize(), QSize(48, 48));
    QVERIFY(file->autoRaise());
    QVERIFY(!file->acceptDrops());
    QVERIFY(!file->keepUpdates());
    // The buttons that change the bar itself (switch, expand and retract) keep updates; the file
    // button does not.
    QVERIFY(toggle->keepUpdates());
    QCOMPARE(file->toolButtonStyle(), Qt::ToolButtonIconOnly);

    auto annotation = makeBar(kAnnotation, "Slatewise");
    ZBMoveButton *expand = toolbarButton(*annotation, kExpand);
    ZBMoveButton *retract = toolbarButton(*annotation, kRetract);
    QVERIFY(expand->isHidden());
    QVERIFY(!retract->isHidden());
    QVERIFY(expand->keepUpdates() && retract->keepUpdates());
    QCOMPARE(retract->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(retract->font().pixelSize(), 14);
    // No translator is installed in this test, so the tool tip is the bare id.
    QCOMPARE(retract->toolTip(), kRetract);
}

void TestMainToolbar::hostSignalsRoutedByMode_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("reaches");

    // Each entry lists the signals that must take effect in its mode. The loop below pairs every
    // mode with every signal, 5 * 7 = 35 rows, so a signal that gets through where it should not
    // fails as well.
    struct Mode
    {
        const char *name;
        QString edition;
        QString mode;
        QStringList routed;
    };
    const QStringList teaching = {"delete", "preNext", "module", "shape", "index", "indexOrSetup"};
    const QStringList annotation = {"delete", "module", "updateState"};
    // Both editions route annotation alike, and "delete" is the one signal that gets through even
    // in an unknown mode.
    const QList<Mode> modes = {{"teaching", "Lumora", kTeaching, teaching},
                               {"collapsed teaching", "Lumora", kCollapse, teaching},
                               {"Lumora annotation", "Lumora", kAnnotation, annotation},
                               {"Slatewise annotation", "Slatewise", kAnnotation, annotation},
                               {"unknown mode", "Lumora", kBogus, {"delete"}}};
    const QStringList hostSignals = {"delete", "preNext", "updateState", "module", "shape", "index", "indexOrSetup"};
    for (const Mode &m : modes) {
        for (const QString &signal : hostSignals)
            QTest::addRow("%s, %s", m.name, qPrintable(signal)) << m.edition << m.mode << signal
                                                                << m.routed.contains(signal);
    }
}

void TestMainToolbar::hostSignalsRoutedByMode()
{
    QFETCH(QString, edition);
    QFETCH(QString, mode);
    QFETCH(QString, signal);
    QFETCH(bool, reaches);

    // Layout and office type are set before the bar exists, so that they are in place when it
    // builds its panel.
    QVERIFY(!m_host->writeLayout(edition, routingLayout()).isEmpty());
    app()->frame()->setParameters("OfficeType", "wpspptplaying");
    auto bar = makeBar(mode, edition);
    OVMToolbarDetails *panel = panelOf(*bar);
    ZBMoveButton *next = toolbarButton(*panel, "ID_SLIDE_NEXT");
    ZBMoveButton *tools = toolbarButton(*panel, "ID_TOOLS");
    ZBMoveButton *pen = toolbarButton(*panel, "IDR_MAIN_TOOLBAR_PEN_BOX");
    ZBMoveButton *shape = toolbarButton(*panel, "IDR_MENU_SHAPE");
    // The layout names ID_SLIDE_INDEX, but the button that shows the number is found under an id
    // of its own.
    ZBMoveButton *number = toolbarButton(*panel, "ID_SLIDE_INDEX_NUMBER");
    ZBMoveButton *setup = toolbarButton(*panel, "ID_SLIDE_SETUP");
    // All six buttons must be there in every mode; otherwise a false result could just mean a
    // missing button.
    QVERIFY(next && tools && pen && shape && number && setup);
    // A known start text, so that the 7 sent below is a real change.
    number->setText("0");

    // Each branch emits one signal and leaves a check that is evaluated at the end. In modes that
    // do not route the signal it must be false, so each check looks for something that does not
    // hold beforehand.
    std::function<bool()> effect;
    if (signal == "delete") {
        emit bar->sglDeletebutton(true);
        effect = [&] { return next->isDeleteMode(); };
    } else if (signal == "preNext") {
        emit bar->slgPreNextBtnEnable("ID_SLIDE_NEXT", true);
        // The signal carries true, and the button is expected to end up disabled.
        effect = [&] { return !next->isEnabled(); };
    } else if (signal == "updateState") {
        emit bar->sigUpdateButtonState();
        effect = [&] { return !tools->isEnabled(); };
    } else if (signal == "module") {
        emit bar->signalsUpdateBtnModuleState("ID_ITEM_STROKE_SELECT", "ID_ITEM_STROKE_BRUSH");
        // The pen has to start out checked, or the modes that do not route this signal would give
        // true as well.
        effect = [&] { return !pen->isChecked(); };
    } else if (signal == "shape") {
        emit bar->signalsUpdateBtnShapeState("ID_ITEM_GEOMETRY_CIRCLE", "ID_ITEM_GEOMETRY_CIRCLE");
        effect = [&] { return shape->isChecked(); };
    } else if (signal == "index") {
        emit bar->slgGetCurrentIndex(7);
        effect = [&] { return number->text() == QLatin1String("7"); };
    } else {
        emit bar->signalIndexSlideOrSetup(false, true);
        effect = [&] { return setup->isChecked(); };
    }
    QCOMPARE(effect(), reaches);
}

void TestMainToolbar::commandsReachTheHost()
{
    auto bar = makeBar(kTeaching);
    bar->move(20, 30);
    bar->show();
    // The anchor holds global coordinates, so the window has to be on screen before positions are
    // compared.
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
    OVMToolbarDetails *panel = panelOf(*bar);
    QSignalSpy commands(bar.get(), &OVMMainToolbar::signalClickButton);

    // The file button: its own corner, "position" by the panel's middle.
    ZBMoveButton *file = toolbarButton(*bar, kFile);
    file->click();
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), kFile);
    const QVariantMap anchor = commands.at(0).at(1).toMap();
    const QPoint corner = file->mapToGlobal(QPoint(0, 0));
    QCOMPARE(anchor.value("x").toInt(), corner.x());
    QCOMPARE(anchor.value("y").toInt(), corner.y());
    QCOMPARE(anchor.value("width").toInt(), 62);
    QCOMPARE(anchor.value("height").toInt(), 62);
    // The expected side is worked out from live positions: a button whose top edge lies above the
    // panel's middle must report "top", any other "bottom".
    const int middle = panel->mapToGlobal(QPoint(0, 0)).y() + panel->height() / 2;
    QCOMPARE(anchor.value("position").toString(), corner.y() < middle ? QString("top") : QString("bottom"));

    // A command button of the panel is relayed unchanged.
    toolbarButton(*panel, "ID_SLIDE_NEXT")->click();
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands.at(1).at(0).toString(), QStringLiteral("ID_SLIDE_NEXT"));
    // The same five keys as above: x, y, width, height and position.
    QCOMPARE(commands.at(1).at(1).toMap().size(), 5);

    // The switch sends no command: it collapses the bar.
    toolbarButton(*bar, kSwitch)->click();
    QCOMPARE(commands.size(), 2);
    QVERIFY(panel->isHidden());
}

void TestMainToolbar::collapseGeometry_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QRect>("collapsed");

    // With the panel on the left alignment the bar's left edge stays at 100. The buttons are
    // centred on the panel's height, 200 + (132 - 62) / 2 = 235, and together measure 2 * 63 =
    // 126.
    const QSize panel(573, 132);
    // Menu buttons 62 x 62, spacing 1.
    QTest::newRow("left") << int(Qt::AlignLeft) << panel << QRect(100, 200, 699, 132) << QRect(100, 235, 126, 62);
    // The right edge stays instead: 100 + 699 - 126 = 673.
    QTest::newRow("right") << int(Qt::AlignRight) << panel << QRect(100, 200, 699, 132) << QRect(673, 235, 126, 62);
    // Stacked bars are centred across: (573 - 62) / 2 is 255 in whole numbers, so x is 355 and the
    // top edge stays at 200.
    QTest::newRow("top") << int(Qt::AlignTop) << panel << QRect(100, 200, 573, 258) << QRect(355, 200, 62, 126);
    // Keeps the bottom edge: 200 + 258 - 126 = 332.
    QTest::newRow("bottom") << int(Qt::AlignBottom) << panel << QRect(100, 200, 573, 258)
                            << QRect(355, 332, 62, 126);
    // Halves are truncated, and undone by the same amount.
    QTest::newRow("right, odd difference") << int(Qt::AlignRight) << QSize(574, 133) << QRect(-50, 10, 700, 133)
                                           << QRect(524, 45, 126, 62);
    // The difference is negative: (41 - 62) / 2 gives -10, as integer division rounds towards
    // zero, so the collapsed bar starts left of the panel.
    QTest::newRow("top, panel narrower than a button") << int(Qt::AlignTop) << QSize(41, 30) << QRect(0, 0, 41, 156)
                                                       << QRect(-10, 0, 62, 126);
}

void TestMainToolbar::collapseGeometry()
{
    QFETCH(int, align);
    QFETCH(QSize, panel);
    QFETCH(QRect, bar);
    QFETCH(QRect, collapsed);

    const QSize menuButton(62, 62);
    QCOMPARE(MainToolbarGeometry::barSize(align, panel, menuButton, 1), bar.size());
    QCOMPARE(MainToolbarGeometry::collapsed(align, bar, panel, menuButton, 1), collapsed);
    // Restoring must give back the exact rectangle, halves included; if it did not, a bar would
    // creep a pixel with each collapse and restore.
    QCOMPARE(MainToolbarGeometry::restored(align, collapsed, panel, menuButton, 1), bar);
}

void TestMainToolbar::collapseAndRestoreRoundTrip_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QRect>("collapsed");
    QTest::newRow("Lumora") << "Lumora" << QRect(50 + 573, 40 + 35, 126, 62);
    // Centred on the panel's height: (164 - 78) / 2 = 43. The width is two buttons with spacing, 2
    // * 65 = 130.
    QTest::newRow("Slatewise") << "Slatewise" << QRect(50 + 591, 40 + 43, 130, 78);
    QTest::newRow("unknown edition") << "Brightboard" << QRect(50 + 573, 40 + 35, 126, 62);
}

void TestMainToolbar::collapseAndRestoreRoundTrip()
{
    QFETCH(QString, edition);
    QFETCH(QRect, collapsed);

    auto bar = makeBar(kTeaching, edition);
    bar->move(50, 40);
    const QRect original = bar->geometry();
    OVMToolbarDetails *panel = panelOf(*bar);
    // The spies are attached after the move, so they count only what the clicks cause.
    QSignalSpy reports(bar.get(), &OVMMainToolbar::signalToolBarMouseMove);
    QSignalSpy commands(bar.get(), &OVMMainToolbar::signalClickButton);
    ZBMoveButton *toggle = toolbarButton(*bar, kSwitch);

    // Collapsed to the two menu buttons, the switch button keeping its
    // place: the left edge moves by the panel's width.
    toggle->click();
    // The bar is never shown in this test, so isVisible() would be false in any case; isHidden()
    // tells whether the panel itself was hidden.
    QVERIFY(panel->isHidden());
    QCOMPARE(bar->geometry(), collapsed);
    // The minimum has to shrink with the bar, or the old limit would hold it at full size.
    QCOMPARE(bar->minimumSize(), collapsed.size());
    QCOMPARE(reports.size(), 1);
    // A change of size reports (-1, -1) in place of a position; real positions come only from a
    // drag.
    QCOMPARE(reportAt(reports, 0).points, QPoint(-1, -1));
    QCOMPARE(reportAt(reports, 0).align, int(Qt::AlignRight));
    QVERIFY(!reportAt(reports, 0).hide);

    // Restored exactly; the size change reports first.
    toggle->click();
    QVERIFY(!panel->isHidden());
    QCOMPARE(bar->geometry(), original);
    // One report from collapsing and two from restoring.
    QCOMPARE(reports.size(), 3);
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(reportAt(reports, i).points, QPoint(-1, -1));
        QCOMPARE(reportAt(reports, i).align, int(Qt::AlignRight));
        QVERIFY(!reportAt(reports, i).hide);
    }
    QCOMPARE(commands.size(), 0);
}

void TestMainToolbar::expandAndRetract()
{
    auto bar = makeBar(kAnnotation, "Slatewise");
    bar->move(100, 50);
    // 656 + 1 + 10 + 64 = 731, so the bar ends at x = 831 before the first retract.
    QCOMPARE(bar->geometry(), QRect(100, 50, 731, 85));
    OVMToolbarDetails *panel = panelOf(*bar);
    ZBMoveButton *expand = toolbarButton(*bar, kExpand);
    ZBMoveButton *retract = toolbarButton(*bar, kRetract);
    QSignalSpy commands(bar.get(), &OVMMainToolbar::signalClickButton);

    // Retracted to the one button; the first retract moves the right edge
    // five pixels in, every later change keeps it.
    retract->click();
    QVERIFY(panel->isHidden());
    QVERIFY(!expand->isHidden());
    QVERIFY(retract->isHidden());
    // Width 64 + 5 + 1 = 70 from x = 756, which ends at 826, five less than before.
    QCOMPARE(bar->geometry(), QRect(100 + 656, 50, 64 + 5 + 1, 85));

    expand->click();
    QVERIFY(!panel->isHidden());
    QVERIFY(expand->isHidden());
    QVERIFY(!retract->isHidden());
    // The width is now 726 and not the initial 731: the five pixels given up by the first retract
    // do not come back, and the bar still ends at 100 + 726 = 826.
    QCOMPARE(bar->geometry(), QRect(100, 50, 656 + 1 + 5 + 64, 85));
    // QRect::right() is the last pixel inside, x + width - 1, hence the -1.
    QCOMPARE(bar->geometry().right(), 100 + 656 + 70 - 1);

    // No change after a long press that moved the bar, in delete mode, or
    // without a button as sender.
    const QRect expanded = bar->geometry();
    // Called directly to put the button into its long-pressed state without waiting; the click
    // that follows must then do nothing.
    retract->MousePressTime();
    retract->click();
    retract->slotDeletebutton(true);
    const QPoint inside = retract->mapToGlobal(QPoint(5, 5));
    sendMouse(retract, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, inside);
    // The new press has cleared the long press, so delete mode alone must be what stops the
    // release from acting.
    QVERIFY(!retract->isLongPressed());
    sendMouse(retract, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, inside);
    // A direct call has no sender(), which the slot must cope with.
    bar->slotButtonClicked();
    QCOMPARE(bar->geometry(), expanded);
    QVERIFY(!panel->isHidden());
    QCOMPARE(commands.size(), 0);
}

void TestMainToolbar::panelSizeChange()
{
    auto bar = makeBar(kCollapse);
    QSignalSpy reports(bar.get(), &OVMMainToolbar::signalToolBarMouseMove);

    // The slot adds the two menu buttons to the size it is given: 600 + 2 * 63 = 726.
    bar->slotPanelSizeChange(QSize(600, 62));
    QCOMPARE(bar->size(), QSize(726, 62));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reportAt(reports, 0).points, QPoint(-1, -1));

    // A button dropped on the panel grows it, and the bar with it.
    OVMToolbarDetails *panel = panelOf(*bar);
    ToolbarDragPayload payload;
    payload.item = {{"ID", "ID_TOOLS"}, {"group", ""}, {"show", "1"}, {"showIndex", "3"}, {"tooltip", "Tools"}};
    // A drop event only points to its data, so the unique_ptr must keep it alive until the event
    // has been handled.
    std::unique_ptr<QMimeData> mimeData(payload.toMimeData(ToolbarDragPayload::listButtonFormat()));
    // The cursor is put at the same point as the event, so that both ways of asking for the drop
    // position agree.
    QCursor::setPos(panel->mapToGlobal(QPoint(300, 10)));
    QDropEvent drop(QPoint(300, 10), Qt::CopyAction, mimeData.get(), Qt::LeftButton, Qt::NoModifier);
    // event() is public in QObject but protected in QWidget. The cast makes the call possible, and
    // being virtual it still reaches the panel's own handler.
    static_cast<QObject *>(panel)->event(&drop);
    QVERIFY(drop.isAccepted());
    // From three cells to four: 4 * 63 + 6 = 258, still in one row of 69. The bar follows with 258
    // + 126 = 384.
    QCOMPARE(panel->size(), QSize(4 * 63 + 6, 69));
    QCOMPARE(bar->size(), QSize(258 + 126, 69));
    QCOMPARE(reports.size(), 2);
}

void TestMainToolbar::backgroundDrag_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("asChild");
    QTest::addColumn<bool>("updatesWhileMoving");
    QTest::newRow("teaching: stops painting") << kTeaching << false << false;
    QTest::newRow("annotation: keeps painting") << kAnnotation << false << true;
    QTest::newRow("inside a host widget") << kTeaching << true << false;
}

void TestMainToolbar::backgroundDrag()
{
    QFETCH(QString, mode);
    QFETCH(bool, asChild);
    QFETCH(bool, updatesWhileMoving);

    // Declared before the bar, so the bar is destroyed first and the host does not delete it a
    // second time.
    QWidget host;
    host.move(200, 150);
    auto bar = makeBar(mode, "Lumora", asChild ? &host : nullptr);
    bar->move(asChild ? QPoint(10, 20) : QPoint(100, 100));
    const QPoint start = bar->pos();
    // The point gripped is (5, 5) inside the bar, kept in global coordinates because the bar will
    // move away beneath it.
    const QPoint pressAt = bar->mapToGlobal(QPoint(5, 5));
    QSignalSpy reports(bar.get(), &OVMMainToolbar::signalToolBarMouseMove);

    sendMouse(bar.get(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, pressAt);
    sendMouse(bar.get(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, pressAt + QPoint(50, 20));
    QCOMPARE(bar->pos(), start + QPoint(50, 20));
    // The gripped point must stay under the cursor during the whole drag.
    QCOMPARE(bar->mapToGlobal(QPoint(5, 5)), pressAt + QPoint(50, 20));
    QCOMPARE(bar->updatesEnabled(), updatesWhileMoving);
    QCOMPARE(bar->cursor().shape(), Qt::SizeAllCursor);
    // Offsets count from the press and not from the previous move: after +50, +20 this one leads
    // to start + (-30, 5).
    sendMouse(bar.get(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, pressAt + QPoint(-30, 5));
    QCOMPARE(bar->pos(), start + QPoint(-30, 5));
    QCOMPARE(reports.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(reportAt(reports, i).align, int(Qt::AlignRight));
        QVERIFY(!reportAt(reports, i).hide);
    }
    // The report carries the bar's pos(), which inside a host is relative to that host: starting
    // at (10, 20), the first move reports (60, 40).
    QCOMPARE(reportAt(reports, 0).points, start + QPoint(50, 20));
    QCOMPARE(reportAt(reports, 1).points, start + QPoint(-30, 5));

    sendMouse(bar.get(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, pressAt + QPoint(-30, 5));
    // Painting must be on again after the release in every mode, or the bar would stay frozen on
    // screen.
    QVERIFY(bar->updatesEnabled());
    QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor);

    // After the release, and with another button, moves do nothing.
    const QPoint resting = bar->pos();
    // This event still claims that the left button is held, so the bar has to remember that the
    // drag is over and cannot go by the event's buttons alone.
    sendMouse(bar.get(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, pressAt + QPoint(80, 80));
    sendMouse(bar.get(), QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, pressAt);
    sendMouse(bar.get(), QEvent::MouseMove, Qt::NoButton, Qt::RightButton, pressAt + QPoint(80, 80));
    QCOMPARE(bar->pos(), resting);
    QCOMPARE(reports.size(), 2);
}

void TestMainToolbar::positionReportMap()
{
    ToolbarPositionReport report;
    // An untouched report means "no position, right-aligned, shown". The alignment is a plain
    // number in the map: 2 is Qt::AlignRight, and 64 further down is Qt::AlignBottom.
    QCOMPARE(report.toMap(), (QVariantMap{{"Points", QPoint(-1, -1)}, {"Align", 2}, {"Hide", false}}));
    report.points = QPoint(3, -4);
    report.align = Qt::AlignBottom;
    report.hide = true;
    const ToolbarPositionReport back = ToolbarPositionReport::fromMap(report.toMap());
    QCOMPARE(back.points, QPoint(3, -4));
    QCOMPARE(back.align, 64);
    QVERIFY(back.hide);
    // A missing key falls back to the same default, so an empty map reads as "no position".
    QCOMPARE(ToolbarPositionReport::fromMap({}).points, QPoint(-1, -1));
}

void TestMainToolbar::retranslateAndSubject()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_zh_CN.qm")));
    auto teaching = makeBar(kTeaching, "Slatewise");
    auto annotation = makeBar(kAnnotation, "Slatewise");
    // The starting point for the checks below: without a translation the id itself is shown.
    QCOMPARE(toolbarButton(*teaching, kFile)->toolTip(), kFile);

    QCoreApplication::installTranslator(&translator);
    teaching->retranslateUi();
    annotation->retranslateUi();
    // The translator is taken out before anything is checked, so a failed check cannot leave it
    // installed. The texts were fixed by retranslateUi() and must still be the translated ones.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(toolbarButton(*teaching, kFile)->toolTip(), QString::fromUtf8("文件"));
    QCOMPARE(toolbarButton(*teaching, kSwitch)->toolTip(), QString::fromUtf8("切换"));
    QCOMPARE(toolbarButton(*annotation, kExpand)->toolTip(), QString::fromUtf8("展开"));
    QCOMPARE(toolbarButton(*annotation, kRetract)->toolTip(), QString::fromUtf8("收起"));
    // The panel's buttons first: the pen shows the smooth pen.
    QCOMPARE(toolbarButton(*teaching, "IDR_MAIN_TOOLBAR_PEN_BOX")->toolTip(), QString::fromUtf8("硬笔"));
    // One call on the bar has translated the panel's buttons too; toolbarButton() finds them
    // through the bar.
    QCOMPARE(toolbarButton(*teaching, "ID_TOOLS")->toolTip(), QString::fromUtf8("工具"));

    // A subject goes down to the panel's subject button.
    app()->frame()->setParameters("frameLanguage", "en_US");
    teaching->setNewSubject("IDR_SUBJECT_MATH");
    // The button keeps the id of the subject in a property, which can be checked without depending
    // on the text shown.
    QCOMPARE(toolbarButton(*teaching, "IDR_SUBJECT")->property("subjectId").toString(), QStringLiteral("IDR_SUBJECT_MATH"));
}

QTEST_MAIN(TestMainToolbar)
#include "tst_maintoolbar.moc"
