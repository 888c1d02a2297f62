// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "quietmessages.h"
#include "startup_widget/maintoolbargeometry.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/ovmtoolbardetails.h"
#include "startup_widget/toolbarpositionreport.h"
#include "startup_widget/zbmovebutton.h"
#include "testenvironment.h"
#include "toolbarfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Has to equal the Mode value in the layout below, or the bar would not find its four commands.
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");
const QString kFile = QStringLiteral("IDR_MAIN_MENU_FILE");
const QString kSwitch = QStringLiteral("IDR_MAIN_MENU_SWITCH");

// A teaching bar of four command buttons: one row of four, or one column.
const QByteArray kLayout = R"(<?xml version="1.0" encoding="utf-8"?>
<Lumora>
    <Mode value="ID_MODE_TEACHING">
        <item ID="ID_SLIDE_PRE" group="" show="1" showIndex="0"/>
        <item ID="ID_SLIDE_NEXT" group="" show="1" showIndex="1"/>
        <item ID="ID_ITEM_STROKE_SELECT" group="" show="1" showIndex="2"/>
        <item ID="ID_SLIDE_TRANSFORMER_ROVE" group="" show="1" showIndex="3"/>
    </Mode>
</Lumora>
)";

// Halves the size instead of using rect().center(): for 62 this gives 31, where center() gives 30.
// The offsets in the tests below count on 31.
QPoint globalCentre(const QWidget *widget)
{
    return widget->mapToGlobal(QPoint(widget->width() / 2, widget->height() / 2));
}

// Unpacks the map that each recorded signal carries as its first argument, in the order of
// emission.
QList<ToolbarPositionReport> reports(const QSignalSpy &spy)
{
    QList<ToolbarPositionReport> list;
    for (const QList<QVariant> &args : spy)
        list << ToolbarPositionReport::fromMap(args.at(0).toMap());
    return list;
}

} // namespace

// Tests how the main toolbar moves and turns. The first group calls the geometry functions
// directly with numbers. The second builds a real bar and emits the buttons' own press, move and
// release signals in place of mouse input, so no long-press timing is involved. In a turn the file
// button is the pivot and the alignment names the side on which the switch button lies.
class TestToolbarTurn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void dockSideAt_data();
    void dockSideAt();
    void pointInTriangleEdges();
    void turnSideAt_data();
    void turnSideAt();
    void turnRefusedBeyondScreen_data();
    void turnRefusedBeyondScreen();

    void longPressMovesTheBar();
    void switchDragTurnsAroundTheFileButton_data();
    void switchDragTurnsAroundTheFileButton();
    void oneTurnPerLongPress();
    void refusedTurnKeepsTheDragAlive();
    void noTurnWhileCollapsed();

private:
    void makeBar();
    // A long press of the switch button, the pointer at its centre.
    QPoint pressSwitch();

    TestEnvironment m_env;
    std::unique_ptr<ToolbarFixture> m_host;
    // Declared after the host because it holds the host's application; cleanup() likewise resets
    // the bar first.
    std::unique_ptr<OVMMainToolbar> m_bar;
    // Both buttons belong to the bar. The pointers are set by makeBar() and are valid until
    // cleanup() destroys it.
    ZBMoveButton *m_file = nullptr;
    ZBMoveButton *m_switch = nullptr;
};

void TestToolbarTurn::init()
{
    m_host = std::make_unique<ToolbarFixture>();
    QVERIFY(m_host->isValid());
    // An empty result means the layout was not written. The bar reads it when it is built, so it
    // has to be in place by then.
    QVERIFY(!m_host->writeLayout("Lumora", kLayout).isEmpty());
}

void TestToolbarTurn::cleanup()
{
    m_bar.reset();
    m_host.reset();
}

// Called by the tests that need a window, not by init(), so the geometry rows run without one.
void TestToolbarTurn::makeBar()
{
    m_bar = std::make_unique<OVMMainToolbar>(nullptr, kTeaching);
    // Set before show(), because changing the flags of a visible window hides it.
    m_bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_bar->setIZBApplication(m_host->app());
    m_bar->initWidget();
    // Leaves room on the left and above, so that a turn is not refused at the edge of the screen.
    m_bar->move(200, 300);
    m_bar->show();
    m_file = toolbarButton(*m_bar, kFile);
    m_switch = toolbarButton(*m_bar, kSwitch);
    QVERIFY(m_file && m_switch);
    // The middle desktop band: 48 + 14 square menu buttons.
    QCOMPARE(m_switch->size(), QSize(62, 62));
}

QPoint TestToolbarTurn::pressSwitch()
{
    const QPoint press = globalCentre(m_switch);
    // Qt signals are public, so the test can emit them on the button's behalf.
    emit m_switch->signalBtnMousePress(press);
    // The caller needs this point because the move signals carry the distance from the press.
    return press;
}

void TestToolbarTurn::dockSideAt_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("side");

    // A 62-square at (100, 100): bands and corner squares 31 deep.
    const QRect r(100, 100, 62, 62);
    // Sides are Qt alignment flags stored as int, and 0 means no side.
    QTest::newRow("top band") << r << QPoint(131, 80) << int(Qt::AlignTop);
    // The band is 62 / 2 = 31 deep: 100 - 31 = 69 still belongs to it, 68 does not.
    QTest::newRow("top band, outer edge") << r << QPoint(131, 69) << int(Qt::AlignTop);
    QTest::newRow("beyond the top band") << r << QPoint(131, 68) << 0;
    // Row 100 lies in both the rectangle and the band, and the band wins. Points farther inside
    // give 0.
    QTest::newRow("top edge of the rect is the band's") << r << QPoint(131, 100) << int(Qt::AlignTop);
    QTest::newRow("bottom band") << r << QPoint(131, 170) << int(Qt::AlignBottom);
    QTest::newRow("left band") << r << QPoint(80, 131) << int(Qt::AlignLeft);
    QTest::newRow("right band") << r << QPoint(180, 131) << int(Qt::AlignRight);
    QTest::newRow("inside the rect") << r << QPoint(131, 131) << 0;
    QTest::newRow("far away") << r << QPoint(300, 300) << 0;
    // A diagonal from the outer corner to the rectangle's corner cuts each corner square in two. A
    // point on it belongs to both halves, so the order of the tests decides: Left wins at both
    // left corners, Top at the top right and Bottom at the bottom right.
    QTest::newRow("top-left, on the diagonal") << r << QPoint(80, 80) << int(Qt::AlignLeft);
    QTest::newRow("top-left, upper half") << r << QPoint(90, 75) << int(Qt::AlignTop);
    QTest::newRow("top-left, lower half") << r << QPoint(75, 90) << int(Qt::AlignLeft);
    QTest::newRow("bottom-left, near the left band") << r << QPoint(75, 170) << int(Qt::AlignLeft);
    // On the diagonal, as 85 + 177 equals 100 + 162. The row above has the smaller sum of 245 and
    // falls to the left, the row below has 280 and falls to the bottom.
    QTest::newRow("bottom-left, on the diagonal") << r << QPoint(85, 177) << int(Qt::AlignLeft);
    QTest::newRow("bottom-left, outer half") << r << QPoint(95, 185) << int(Qt::AlignBottom);
    QTest::newRow("top-right, near the top band") << r << QPoint(170, 75) << int(Qt::AlignTop);
    QTest::newRow("top-right, on the diagonal") << r << QPoint(177, 85) << int(Qt::AlignTop);
    QTest::newRow("top-right, outer half") << r << QPoint(190, 95) << int(Qt::AlignRight);
    QTest::newRow("bottom-right, on the diagonal") << r << QPoint(180, 180) << int(Qt::AlignBottom);
    QTest::newRow("bottom-right, right half") << r << QPoint(185, 165) << int(Qt::AlignRight);
    // Halves of odd sizes truncate toward zero: the top band of a
    // 63-square at the origin starts at -31, not -32.
    const QRect odd(0, 0, 63, 63);
    QTest::newRow("odd size, band edge") << odd << QPoint(10, -31) << int(Qt::AlignTop);
    QTest::newRow("odd size, beyond") << odd << QPoint(10, -32) << 0;
}

void TestToolbarTurn::dockSideAt()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, point);
    QFETCH(int, side);
    QCOMPARE(MainToolbarGeometry::dockSideAt(point, rect), side);
}

void TestToolbarTurn::pointInTriangleEdges()
{
    const QPoint a(0, 0), b(10, 0), c(0, 10);
    // Corners and edges count as inside, which is why points on a diagonal match two triangles.
    QVERIFY(MainToolbarGeometry::pointInTriangle(a, a, b, c));
    // On the slanted edge, where x + y = 10. The point (6, 5) below adds up to 11 and is outside.
    QVERIFY(MainToolbarGeometry::pointInTriangle(QPoint(5, 5), a, b, c));
    // The corners are given in reverse order: the result must not depend on the direction in which
    // they are listed.
    QVERIFY(MainToolbarGeometry::pointInTriangle(QPoint(2, 2), c, b, a));
    QVERIFY(!MainToolbarGeometry::pointInTriangle(QPoint(6, 5), a, b, c));
    QVERIFY(!MainToolbarGeometry::pointInTriangle(QPoint(-1, 5), a, b, c));
}

void TestToolbarTurn::turnSideAt_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("side");
    // The switch button at (300, 300), 62 square.
    QTest::newRow("20 above") << QPoint(331, 280) << int(Qt::AlignTop);
    QTest::newRow("20 below") << QPoint(331, 382) << int(Qt::AlignBottom);
    QTest::newRow("20 right") << QPoint(382, 331) << int(Qt::AlignRight);
    // Inside R(1) and every larger rectangle, in no band of R(0).
    QTest::newRow("40 left: nothing") << QPoint(260, 331) << 0;
    // One rectangle farther out, the pointer meets a band again. The gap between the two rows
    // shows that the distance does not simply grow into a turn.
    QTest::newRow("70 left: left band of R(1)") << QPoint(230, 331) << int(Qt::AlignLeft);
    QTest::newRow("on the button") << QPoint(320, 320) << 0;
}

void TestToolbarTurn::turnSideAt()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, side);
    QCOMPARE(MainToolbarGeometry::turnSideAt(pointer, QPoint(300, 300), QSize(62, 62)), side);
}

void TestToolbarTurn::turnRefusedBeyondScreen_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("target");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<bool>("refused");
    // The edge that has to be on the screen is the one at the file button's end, since the turn
    // pivots there: the left edge for Right, the right edge for Left, the bottom for Top and the
    // top for Bottom.
    QTest::newRow("right, on screen") << int(Qt::AlignRight) << int(Qt::AlignTop) << QRect(0, 0, 300, 60) << false;
    QTest::newRow("right, left edge negative") << int(Qt::AlignRight) << int(Qt::AlignTop) << QRect(-1, 0, 300, 60) << true;
    // Keeping the alignment is not a turn, so even a bar that is partly off the screen is not
    // refused.
    QTest::newRow("same alignment never") << int(Qt::AlignRight) << int(Qt::AlignRight) << QRect(-1, 0, 300, 60) << false;
    // The edge may touch the border: 500 + 300 = 800 is allowed on a screen 800 wide, 501 + 300 =
    // 801 is not.
    QTest::newRow("left, right edge at the screen") << int(Qt::AlignLeft) << int(Qt::AlignTop) << QRect(500, 0, 300, 60) << false;
    QTest::newRow("left, right edge beyond") << int(Qt::AlignLeft) << int(Qt::AlignTop) << QRect(501, 0, 300, 60) << true;
    // The opposite edge may stick out, as the file button is not there.
    QTest::newRow("left, left edge negative is fine") << int(Qt::AlignLeft) << int(Qt::AlignTop) << QRect(-50, 0, 300, 60) << false;
    QTest::newRow("top, bottom beyond") << int(Qt::AlignTop) << int(Qt::AlignLeft) << QRect(0, 301, 60, 300) << true;
    QTest::newRow("bottom, top negative") << int(Qt::AlignBottom) << int(Qt::AlignLeft) << QRect(0, -1, 60, 300) << true;
    QTest::newRow("bottom, bottom beyond is fine") << int(Qt::AlignBottom) << int(Qt::AlignLeft) << QRect(0, 400, 60, 300) << false;
}

void TestToolbarTurn::turnRefusedBeyondScreen()
{
    QFETCH(int, current);
    QFETCH(int, target);
    QFETCH(QRect, bar);
    QFETCH(bool, refused);
    QCOMPARE(MainToolbarGeometry::isTurnRefused(current, target, bar, QSize(800, 600)), refused);
}

void TestToolbarTurn::longPressMovesTheBar()
{
    makeBar();
    QSignalSpy spy(m_bar.get(), &OVMMainToolbar::signalToolBarMouseMove);
    // A command button reaches the bar through the panel's relay.
    ZBMoveButton *command = toolbarButton(*m_bar, "ID_SLIDE_NEXT");
    const QPoint start = m_bar->pos();
    emit command->signalBtnMousePress(globalCentre(command));
    emit command->signalBtnMouseMove(30, -10);
    QCOMPARE(m_bar->pos(), start + QPoint(30, -10));
    QCOMPARE(m_bar->cursor().shape(), Qt::SizeAllCursor);
    // Distances count from the press and do not add up: after (30, -10) and (45, -12) the bar
    // stands at (45, -12) from its start, not at (75, -22).
    emit command->signalBtnMouseMove(45, -12);
    QCOMPARE(m_bar->pos(), start + QPoint(45, -12));

    const QList<ToolbarPositionReport> sent = reports(spy);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).points, start + QPoint(30, -10));
    QCOMPARE(sent.at(1).points, start + QPoint(45, -12));
    // Right is the alignment a new bar starts with.
    QCOMPARE(sent.at(1).align, int(Qt::AlignRight));
    QVERIFY(!sent.at(1).hide);

    emit command->signalBtnMouseRealease();
    QCOMPARE(m_bar->cursor().shape(), Qt::ArrowCursor);
    // The file button, a menu button of the bar itself, moves it too.
    emit m_file->signalBtnMousePress(globalCentre(m_file));
    // Measured from the place the first drag left: 45 - 5 = 40 and -12 + 5 = -7.
    emit m_file->signalBtnMouseMove(-5, 5);
    QCOMPARE(m_bar->pos(), start + QPoint(40, -7));
}

void TestToolbarTurn::switchDragTurnsAroundTheFileButton_data()
{
    QTest::addColumn<QPoint>("pointerFromSwitch");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("vertical");

    // Offsets from the switch button's top-left corner.
    QTest::newRow("20 above: Top") << QPoint(31, -20) << int(Qt::AlignTop) << true;
    QTest::newRow("20 below: Bottom") << QPoint(31, 82) << int(Qt::AlignBottom) << true;
    QTest::newRow("70 left: Left") << QPoint(-70, 31) << int(Qt::AlignLeft) << false;
}

void TestToolbarTurn::switchDragTurnsAroundTheFileButton()
{
    QFETCH(QPoint, pointerFromSwitch);
    QFETCH(int, align);
    QFETCH(bool, vertical);

    makeBar();
    auto *panel = m_bar->findChild<OVMToolbarDetails *>();
    // Taken before the turn, as the pivot has to be at the same place on the screen afterwards.
    const QPoint fileCentre = globalCentre(m_file);
    QSignalSpy spy(m_bar.get(), &OVMMainToolbar::signalToolBarMouseMove);

    const QPoint press = pressSwitch();
    // Converts the wanted pointer position to a distance from the press: (31, -20) seen from the
    // centre (31, 31) is (0, -51).
    const QPoint travel = m_switch->mapToGlobal(pointerFromSwitch) - press;
    emit m_switch->signalBtnMouseMove(travel.x(), travel.y());

    QCOMPARE(m_bar->alignment(), align);
    QVERIFY(m_bar->isVisible());
    QCOMPARE(globalCentre(m_file), fileCentre);

    // Switch, panel and file button in the order the alignment names.
    const QPoint sw = globalCentre(m_switch);
    const QPoint mid = globalCentre(panel);
    if (vertical) {
        QCOMPARE(sw.x(), fileCentre.x());
        QCOMPARE(mid.x(), fileCentre.x());
        // One comparison serves both rows: for Top the switch lies above the panel and the file
        // button at the bottom, for Bottom both relations are reversed.
        QCOMPARE(sw.y() < mid.y(), align == Qt::AlignTop);
        QCOMPARE(mid.y() < fileCentre.y(), align == Qt::AlignTop);
        // The panel is now a single column, 69 wide.
        QCOMPARE(panel->width(), 62 + 1 + 2 * 3);
    } else {
        QCOMPARE(sw.y(), fileCentre.y());
        QVERIFY(sw.x() < mid.x() && mid.x() < fileCentre.x());
    }
    QCOMPARE(m_bar->size(), MainToolbarGeometry::barSize(align, panel->size(), QSize(62, 62), 1));

    // The size change, just before hiding, after showing again.
    const QList<ToolbarPositionReport> sent = reports(spy);
    QCOMPARE(sent.size(), 3);
    for (const ToolbarPositionReport &report : sent) {
        // A turn reports (-1, -1) instead of a position, unlike a plain move, which reports where
        // the bar is.
        QCOMPARE(report.points, QPoint(-1, -1));
        QCOMPARE(report.align, align);
    }
    QCOMPARE(QList<bool>({sent.at(0).hide, sent.at(1).hide, sent.at(2).hide}), QList<bool>({false, true, false}));
}

void TestToolbarTurn::oneTurnPerLongPress()
{
    makeBar();
    const QPoint barPos = m_bar->pos();
    QSignalSpy spy(m_bar.get(), &OVMMainToolbar::signalToolBarMouseMove);
    QPoint press = pressSwitch();

    // Over the switch itself: the bar neither moves nor reports.
    emit m_switch->signalBtnMouseMove(5, 5);
    QCOMPARE(m_bar->pos(), barPos);
    QCOMPARE(spy.count(), 0);

    QPoint travel = m_switch->mapToGlobal(QPoint(31, -20)) - press;
    emit m_switch->signalBtnMouseMove(travel.x(), travel.y());
    QCOMPARE(m_bar->alignment(), int(Qt::AlignTop));
    QCOMPARE(spy.count(), 3);

    // The same press, now to the switch's right: nothing more.
    travel = m_switch->mapToGlobal(QPoint(82, 31)) - press;
    emit m_switch->signalBtnMouseMove(travel.x(), travel.y());
    QCOMPARE(m_bar->alignment(), int(Qt::AlignTop));
    QCOMPARE(spy.count(), 3);

    // A new long press turns again, the file button still in place.
    emit m_switch->signalBtnMouseRealease();
    const QPoint fileCentre = globalCentre(m_file);
    press = pressSwitch();
    travel = m_switch->mapToGlobal(QPoint(82, 31)) - press;
    emit m_switch->signalBtnMouseMove(travel.x(), travel.y());
    QCOMPARE(m_bar->alignment(), int(Qt::AlignRight));
    QCOMPARE(globalCentre(m_file), fileCentre);
}

void TestToolbarTurn::refusedTurnKeepsTheDragAlive()
{
    makeBar();
    // Aligned Right, the bar must not have a negative left edge, so at -10 a turn is refused.
    m_bar->move(-10, 300);
    QSignalSpy spy(m_bar.get(), &OVMMainToolbar::signalToolBarMouseMove);
    const QPoint press = pressSwitch();
    const QPoint travel = m_switch->mapToGlobal(QPoint(31, -20)) - press;
    emit m_switch->signalBtnMouseMove(travel.x(), travel.y());
    QCOMPARE(m_bar->alignment(), int(Qt::AlignRight));
    // A refused turn is silent: the host gets no report, not even of a hidden bar.
    QCOMPARE(spy.count(), 0);

    // Back on the screen, a later move of the same press turns it.
    m_bar->move(0, 300);
    // The bar went 10 to the right and the pointer 10 to the left, so the pointer is now at 31 -
    // 20 = 11 from the button's left edge and still 20 above it. That is the top band again.
    emit m_switch->signalBtnMouseMove(travel.x() - 10, travel.y());
    QCOMPARE(m_bar->alignment(), int(Qt::AlignTop));
}

void TestToolbarTurn::noTurnWhileCollapsed()
{
    makeBar();
    // Collapses the bar, which hides the panel with the commands.
    m_bar->slotClickedRefreshBtn();
    QVERIFY(m_bar->findChild<OVMToolbarDetails *>()->isHidden());
    const QPoint press = pressSwitch();
    // The same pointer position turns an open bar to Top, so the collapsed state alone accounts
    // for the difference.
    const QPoint travel = m_switch->mapToGlobal(QPoint(31, -20)) - press;
    emit m_switch->signalBtnMouseMove(travel.x(), travel.y());
    QCOMPARE(m_bar->alignment(), int(Qt::AlignRight));
}

QTEST_MAIN(TestToolbarTurn)
#include "tst_toolbarturn.moc"
