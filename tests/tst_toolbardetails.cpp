// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/dragstarter.h"
#include "exampleapplication.h"
#include "startup_widget/ovmtoolbardetails.h"
#include "startup_widget/toolbardragpayload.h"
#include "startup_widget/zbmovebutton.h"
#include "testenvironment.h"
#include "toolbarfixture.h"

#include <QApplication>
#include <QCursor>
#include <QDataStream>
#include <QDomDocument>
#include <QDrag>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Without a translator installed, a button's label is its bare identifier, so these words are
// compared with tooltips and layout files as well as with the commands sent.
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");
const QString kCollapse = QStringLiteral("ID_MODE_TEACHING_COLLAPSE");
const QString kAnnotation = QStringLiteral("ID_SLIDE_NEW_TRANSPARENT");
const QString kPen = QStringLiteral("IDR_MAIN_TOOLBAR_PEN_BOX");
const QString kShape = QStringLiteral("IDR_MENU_SHAPE");
const QString kIndex = QStringLiteral("ID_SLIDE_INDEX");
const QString kNumber = QStringLiteral("ID_SLIDE_INDEX_NUMBER");
const QString kBrush = QStringLiteral("ID_ITEM_STROKE_BRUSH");
const QString kSelect = QStringLiteral("ID_ITEM_STROKE_SELECT");
const QString kRove = QStringLiteral("ID_SLIDE_TRANSFORMER_ROVE");
const QString kCircle = QStringLiteral("ID_ITEM_GEOMETRY_CIRCLE");

// The panel's buttons in layout order.
QList<ZBMoveButton *> layoutButtons(const OVMToolbarDetails &panel)
{
    // An empty list comes back if the panel has no layout. A laid-out widget that is no
    // ZBMoveButton gives a null entry, so the list keeps the layout's count and positions. The
    // page number button is a child of the slide-index button and does not appear.
    QList<ZBMoveButton *> buttons;
    QLayout *layout = panel.layout();
    for (int i = 0; layout && i < layout->count(); ++i)
        buttons << qobject_cast<ZBMoveButton *>(layout->itemAt(i)->widget());
    return buttons;
}

QStringList layoutIds(const OVMToolbarDetails &panel)
{
    QStringList ids;
    for (ZBMoveButton *button : layoutButtons(panel))
        ids << toolbarCommandId(button);
    return ids;
}

// Gives an item with the five keys a saved layout entry carries. The group is empty, so the button
// joins no checkable group, and the tooltip repeats the identifier.
QVariantMap itemFor(const QString &id)
{
    return {{"ID", id}, {"group", ""}, {"show", "1"}, {"showIndex", "0"}, {"tooltip", id}};
}

// The caller takes over the returned object; the tests hold it in a unique_ptr, because no QDrag
// is there to own it. The format separates a button from the list from one dragged off the
// toolbar.
QMimeData *payloadMime(const QString &format, const QVariantMap &item)
{
    ToolbarDragPayload payload;
    payload.hotSpot = QPoint(4, 4);
    payload.item = item;
    return payload.toMimeData(format);
}

// Hands a drag event straight to the panel: the application's routing of
// drag events needs a drag under way, which the offscreen platform has not.
bool deliverDragEvent(OVMToolbarDetails *panel, QDropEvent *event)
{
    // Cleared first, so that the result shows the panel's own decision and not the state the event
    // was built with.
    event->setAccepted(false);
    // QObject::event() is public while the widget classes declare it protected. The call is
    // virtual, so the cast still ends in the panel's own handler.
    static_cast<QObject *>(panel)->event(event);
    return event->isAccepted();
}

// Drops `mimeData` with the cursor at `local` inside the panel; returns
// whether the panel accepted it.
bool dropAt(OVMToolbarDetails *panel, const QMimeData *mimeData, const QPoint &local)
{
    // The real cursor and the event's position name the same point, so the panel finds the same
    // cell whichever of the two it reads.
    QCursor::setPos(panel->mapToGlobal(local));
    QDropEvent event(local, Qt::CopyAction | Qt::MoveAction, mimeData, Qt::LeftButton, Qt::NoModifier);
    return deliverDragEvent(panel, &event);
}

// `button` is the one whose state changes and `buttons` are those held afterwards: a press passes
// left and left, a release left and none, a move none and left. The event is handled before the
// call returns.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &local)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A delete-mode drag of `button`, run by `runner`.
void dragOff(ZBMoveButton *button, const DragStarter::Runner &runner)
{
    // The runner stands in for the blocking drag loop and is called from within the move event
    // below. It is shared by all drags, so it is cleared at the end, before the variables a
    // caller's lambda captured go out of scope.
    DragStarter::setRunner(runner);
    sendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    // Twice the start distance is clearly past the threshold: with a distance of 10 the pointer
    // goes from x 5 to x 25. No release follows.
    sendMouse(button, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {5 + 2 * QApplication::startDragDistance(), 5});
    DragStarter::setRunner({});
}

// A file that cannot be opened gives a null document, from which the helpers below read no items.
QDomDocument parse(const QString &path)
{
    QDomDocument doc;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

// The items of the last Mode element of that value.
QList<QDomElement> writtenItems(const QString &path, const QString &mode)
{
    // Stays a null element when no Mode has the wanted value, and the item loop then ends at once
    // with an empty list.
    QDomElement found;
    const QDomDocument doc = parse(path);
    // The search runs to the end instead of stopping at the first match, so with two Mode elements
    // of one value the later one counts.
    for (QDomElement e = doc.documentElement().firstChildElement("Mode"); !e.isNull(); e = e.nextSiblingElement("Mode")) {
        if (e.attribute("value") == mode)
            found = e;
    }
    QList<QDomElement> items;
    for (QDomElement e = found.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        items << e;
    return items;
}

// Keeps the file's order, so the result can be compared directly with layoutIds(). An item without
// an ID gives an empty string and still takes its place.
QStringList writtenIds(const QString &path, const QString &mode)
{
    QStringList ids;
    for (const QDomElement &item : writtenItems(path, mode))
        ids << item.attribute("ID");
    return ids;
}

// Raw bytes let a test prove that a file was not rewritten at all, which a comparison of parsed
// items would not show.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Tests the panel alone, without the toolbar around it: layout and size, the command a click
// sends, drops and drags that edit the user's layout file, and the slots by which the host updates
// button states. Each test builds its panel on the host fixture that init() creates, mostly
// through makePanel(), then acts on it by clicks, hand-made events or direct slot calls. Results
// are read from the layout, signal spies and the written XML. A `_data` function supplies the rows
// for the test of the same name.
class TestToolbarDetails : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and again for each data row, so no row sees
    // layout files or parameters set through another row's fixture.
    void init();
    void cleanup();

    void sizeRule_data();
    void sizeRule();
    void sideColumns_data();
    void sideColumns();
    void iconsAndLabels();

    void clickRouting_data();
    void clickRouting();
    void clickIgnoredWhileMovingOrCustomising();

    void dragAcceptance_data();
    void dragAcceptance();
    void dropPlacedByCursorCell_data();
    void dropPlacedByCursorCell();
    void dropOpeningARowGrowsThePanel();
    void dropLandsAfterTheDrawnCell_data();
    void dropLandsAfterTheDrawnCell();
    void droppedLetteredButtonFitsItsLabel();
    void malformedDropChangesNothing_data();
    void malformedDropChangesNothing();
    void dragOffDeletesLater_data();
    void dragOffDeletesLater();
    void numberButtonGoneWithItsIndexButton();

    void officeType_data();
    void officeType();
    void previousNextEnabling();
    void penAndShapeState();
    void slideIndexAndSetup();
    void retranslateAndSubject();

private:
    // The panel has no parent and belongs to the caller. As a local of the test function it is
    // destroyed before cleanup() takes the host away, which matters because it holds the
    // application pointer.
    std::unique_ptr<OVMToolbarDetails> makePanel(const QString &mode, const QString &edition = QStringLiteral("Lumora"));
    // The pointer belongs to the fixture and is valid only between init() and cleanup().
    ExampleApplication *app() { return m_host->app(); }

    // Declared before the host, so it is constructed first and destroyed last. It lasts for the
    // whole run, while the host is replaced for each row.
    TestEnvironment m_env;
    std::unique_ptr<ToolbarFixture> m_host;
};

void TestToolbarDetails::init()
{
    m_host = std::make_unique<ToolbarFixture>();
    QVERIFY(m_host->isValid());
}

void TestToolbarDetails::cleanup()
{
    // dragOff() already clears its runner; this covers a test that leaves one installed, so it
    // cannot reach the next row.
    DragStarter::setRunner({});
    m_host.reset();
}

std::unique_ptr<OVMToolbarDetails> TestToolbarDetails::makePanel(const QString &mode, const QString &edition)
{
    // The edition is set before the panel is built and the application is handed over before
    // init(), which creates the buttons from that edition's layout.
    app()->frame()->setAppName(edition);
    auto panel = std::make_unique<OVMToolbarDetails>(nullptr, mode);
    panel->setIZBApplication(app());
    panel->init();
    // A position away from the screen's origin makes local and global coordinates differ, so a
    // mix-up of the two shows in the anchor and drop tests.
    panel->move(100, 80);
    return panel;
}

// A side is the number of cells times (cell + 1), plus 6 for both margins; the last cell has its
// spacing pixel too. For 17 Lumora buttons that is nine columns and two rows: 63 * 9 + 6 = 573
// wide and 63 * 2 + 6 = 132 high.
void TestToolbarDetails::sizeRule_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("userCopy");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("size");

    // Lumora cells: 48 + 14 each way; Slatewise: 48 + 2 + (14, 28).
    QTest::newRow("Lumora teaching") << "Lumora" << kTeaching << QByteArray() << 17 << QSize(62, 62) << 9
                                     << QSize(63 * 9 + 6, 63 * 2 + 6);
    // Fewer than nine buttons narrow the panel to their number: three cells give 195 by 69, with
    // no empty columns.
    QTest::newRow("Lumora collapsed") << "Lumora" << kCollapse << QByteArray() << 3 << QSize(62, 62) << 3
                                      << QSize(63 * 3 + 6, 63 + 6);
    QTest::newRow("Lumora annotation, one row") << "Lumora" << kAnnotation << QByteArray() << 9 << QSize(62, 62) << 9
                                                << QSize(63 * 9 + 6, 63 + 6);
    // Eighteen buttons fill two rows of nine exactly, so no third row is opened: 591 by 164.
    QTest::newRow("Slatewise teaching") << "Slatewise" << kTeaching << QByteArray() << 18 << QSize(64, 78) << 9
                                        << QSize(65 * 9 + 6, 79 * 2 + 6);
    // The annotation bar does not wrap at nine. Its ten buttons stay in one row, 656 by 85.
    QTest::newRow("Slatewise annotation, one row of 10")
        << "Slatewise" << kAnnotation << QByteArray() << 10 << QSize(64, 78) << 10 << QSize(65 * 10 + 6, 79 + 6);
    // Unknown words take the first edition's look instead of no size.
    QTest::newRow("unknown edition") << "Brightboard" << kTeaching << QByteArray() << 17 << QSize(62, 62) << 9
                                     << QSize(63 * 9 + 6, 63 * 2 + 6);
    // With no buttons the size is still that of one cell, 69 by 69, so the panel does not collapse
    // to nothing.
    QTest::newRow("unknown mode: one empty cell") << "Lumora" << "ID_MODE_BOGUS" << QByteArray() << 0 << QSize(62, 62)
                                                  << 1 << QSize(63 + 6, 63 + 6);
    // The user's copy has a Mode of the right value with one item, but its root element bears the
    // other edition's name. The item is not read, and the default layout does not take its place.
    QTest::newRow("foreign root: one empty cell")
        << "Lumora" << kTeaching
        << QByteArray("<?xml version=\"1.0\"?><Slatewise><Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_TOOLS\"/>"
                      "</Mode></Slatewise>")
        << 0 << QSize(62, 62) << 1 << QSize(69, 69);
}

void TestToolbarDetails::sizeRule()
{
    QFETCH(QString, edition);
    QFETCH(QString, mode);
    QFETCH(QByteArray, userCopy);
    QFETCH(int, count);
    QFETCH(QSize, cell);
    QFETCH(int, columns);
    QFETCH(QSize, size);

    // The user's copy has to be on disk before init() reads the layout. writeLayout() returns an
    // empty path on failure.
    if (!userCopy.isEmpty())
        QVERIFY(!m_host->writeLayout(edition, userCopy).isEmpty());
    app()->frame()->setAppName(edition);
    // Built by hand instead of through makePanel(), because the spy must be connected before
    // init() to catch the size announced there.
    OVMToolbarDetails panel(nullptr, mode);
    QSignalSpy sizes(&panel, &OVMToolbarDetails::sigPanelSizeChange);
    panel.setIZBApplication(app());
    panel.init();

    QCOMPARE(panel.buttonCount(), count);
    QCOMPARE(layoutButtons(panel).size(), count);
    // Size, minimum and maximum agree, so the panel is fixed and a surrounding layout cannot
    // stretch its cells.
    QCOMPARE(panel.size(), size);
    QCOMPARE(panel.minimumSize(), size);
    QCOMPARE(panel.maximumSize(), size);
    QVERIFY(!sizes.isEmpty());
    // Interim sizes may be announced while the panel is built; only the last one has to be the
    // final size.
    QCOMPARE(sizes.last().first().toSize(), size);

    // Equal cells, one pixel apart inside a margin of 3.
    const QList<ZBMoveButton *> buttons = layoutButtons(panel);
    // Column and row are the remainder and quotient of the index. With nine columns, button 10 is
    // in column 1 of row 1: at (66, 66) for Lumora's 62 by 62 cells and at (68, 82) for
    // Slatewise's 64 by 78.
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons.at(i)->size(), cell);
        const QPoint expected(3 + (i % columns) * (cell.width() + 1), 3 + (i / columns) * (cell.height() + 1));
        QCOMPARE(buttons.at(i)->pos(), expected);
    }
}

void TestToolbarDetails::sideColumns_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("aligns");
    QTest::addColumn<QSize>("size");

    // Two columns for 17 buttons need nine rows, so the vertical size is the horizontal one with
    // its sides exchanged: 132 by 573 against 573 by 132.
    const QSize vertical17(63 * 2 + 6, 63 * 9 + 6);
    const QSize horizontal17(63 * 9 + 6, 63 * 2 + 6);
    QTest::newRow("top: 2 columns of 9") << kTeaching << QList<int>{Qt::AlignTop} << vertical17;
    QTest::newRow("bottom: 2 columns of 9") << kTeaching << QList<int>{Qt::AlignBottom} << vertical17;
    // The bar is first turned upright, so that the second call has a column limit to undo; a
    // single AlignLeft would leave the starting shape and prove little.
    QTest::newRow("left: rows of 9") << kTeaching << QList<int>{Qt::AlignTop, Qt::AlignLeft} << horizontal17;
    QTest::newRow("right: rows of 9") << kTeaching << QList<int>{Qt::AlignBottom, Qt::AlignRight} << horizontal17;
    // AlignHCenter names no side of the window, so the limit of two columns from the AlignTop call
    // stays in force.
    QTest::newRow("other value keeps the limit") << kTeaching << QList<int>{Qt::AlignTop, Qt::AlignHCenter}
                                                 << vertical17;
    // The annotation bar's single row gives way only to setSideColumns.
    QTest::newRow("annotation: one column") << kAnnotation << QList<int>{Qt::AlignTop} << QSize(69, 63 * 9 + 6);
}

void TestToolbarDetails::sideColumns()
{
    QFETCH(QString, mode);
    QFETCH(QList<int>, aligns);
    QFETCH(QSize, size);

    auto panel = makePanel(mode);
    // Connected after makePanel(), so the size signals of init() are not counted below.
    QSignalSpy sizes(panel.get(), &OVMToolbarDetails::sigPanelSizeChange);
    QSize returned;
    // Only the last return value is kept, since the expected size is the one after the whole
    // sequence.
    for (int align : aligns)
        returned = panel->setSideColumns(align);
    QCOMPARE(returned, size);
    QCOMPARE(panel->size(), size);
    // One signal for each call, also for a call that leaves the size as it was, as the
    // AlignHCenter row shows.
    QCOMPARE(sizes.size(), aligns.size());
    QCOMPARE(sizes.last().first().toSize(), size);
    // The flow follows the new width: the last button ends inside it.
    const QRect last = layoutButtons(*panel).last()->geometry();
    // In two columns the last of 17 buttons is at (3, 507) and ends inside the 132 by 573 panel.
    // Had the flow kept nine columns, it would start at x 444, far outside.
    QVERIFY(panel->rect().contains(last));
}

void TestToolbarDetails::iconsAndLabels()
{
    // The picture has to exist before the panel is made, because the buttons load their icons
    // during init().
    QVERIFY(m_host->writeIcon("ID_SLIDE_NEXT"));
    auto lumora = makePanel(kTeaching);
    ZBMoveButton *next = toolbarButton(*lumora, "ID_SLIDE_NEXT");
    QVERIFY(next);
    QCOMPARE(next->property("imageDir").toString(), m_host->imagePath("ID_SLIDE_NEXT"));
    QVERIFY(!next->icon().isNull());
    QCOMPARE(next->iconSize(), QSize(48, 48));
    QCOMPARE(next->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(next->autoRaise());

    // A missing file leaves no icon, but the icon size is set.
    ZBMoveButton *pre = toolbarButton(*lumora, "ID_SLIDE_PRE");
    // No picture was written for this identifier. The fixed icon size keeps such a button as large
    // as its neighbours.
    QVERIFY(pre->icon().isNull());
    QCOMPARE(pre->iconSize(), QSize(48, 48));

    // Groups make buttons checkable; the pen starts checked, showing the
    // smooth pen; slide setup is checkable by itself.
    ZBMoveButton *pen = toolbarButton(*lumora, kPen);
    QVERIFY(pen->isCheckable());
    QVERIFY(pen->isChecked());
    // The pen button's own identifier stays the pen box; this property holds the pen it currently
    // shows and changes with the active pen.
    QCOMPARE(pen->property("newPenName").toString(), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
    QVERIFY(toolbarButton(*lumora, kSelect)->isCheckable());
    QVERIFY(toolbarButton(*lumora, "ID_SLIDE_SETUP")->isCheckable());
    QVERIFY(!next->isCheckable());
    QVERIFY(!next->keepUpdates());

    // Slatewise letters its buttons under the icon in the frame's font.
    auto slatewise = makePanel(kTeaching, "Slatewise");
    ZBMoveButton *tools = toolbarButton(*slatewise, "ID_TOOLS");
    QCOMPARE(tools->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(tools->font().pixelSize(), 14);
    QCOMPARE(tools->toolTip(), QStringLiteral("ID_TOOLS"));

    // The annotation bar keeps painting while it is dragged.
    auto annotation = makePanel(kAnnotation, "Slatewise");
    for (ZBMoveButton *button : layoutButtons(*annotation))
        QVERIFY(button->keepUpdates());

    // The slide-index button carries its number button in its lower right.
    ZBMoveButton *number = toolbarButton(*slatewise, kNumber);
    QVERIFY(number);
    // The number button is a child of the slide-index button, so it moves and is destroyed
    // together with it.
    QCOMPARE(toolbarCommandId(number->parentWidget()), kIndex);
    // Relative to the slide-index button, not to the panel. The rectangle covers x 24 to 57 and y
    // 24 to 47, inside the 64 by 78 cell.
    QCOMPARE(number->geometry(), QRect(24, 24, 34, 24));
    QCOMPARE(number->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QVERIFY(number->isCheckable());
    // Outside the layout it takes up no cell and is not among the 18 buttons counted for this bar.
    QVERIFY(!layoutButtons(*slatewise).contains(number));
}

// A button is "top" if its upper edge is strictly above the panel's middle. In Slatewise's
// 164-pixel panel the middle is 82 and the second row starts at 3 + 79 = 82, so it counts as
// "bottom". An empty state list means that the matching slot is not called before the click.
void TestToolbarDetails::clickRouting_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("penState");
    QTest::addColumn<QStringList>("shapeState");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("position");

    const QStringList none;
    // Slatewise teaching: row 1 holds subject .. ID_SLIDE_TRANSFORMER_ZOOM,
    // row 2 (whose top is exactly the panel's middle) the rest.
    QTest::newRow("plain, first row: top") << "Slatewise" << kTeaching << "ID_TOOLS" << none << none << "ID_TOOLS"
                                           << "top";
    QTest::newRow("plain, second row at the middle: bottom")
        << "Slatewise" << kTeaching << "ID_SLIDE_NEXT" << none << none << "ID_SLIDE_NEXT" << "bottom";
    // The button shows the smooth pen from the start, but without a state from the host a click
    // still sends one command, with an empty name.
    QTest::newRow("pen before any state: empty") << "Slatewise" << kTeaching << kPen << none << none << QString()
                                                 << "top";
    // The first word is the active module and the second the last pen used. With a pen active, the
    // click opens the box to choose another.
    QTest::newRow("pen active: the pen box") << "Slatewise" << kTeaching << kPen << QStringList{kBrush, kBrush}
                                             << none << kPen << "top";
    // The select tool is active, so the click goes back to the brush by sending the brush's own
    // identifier instead of the box's.
    QTest::newRow("pen inactive: the last pen") << "Slatewise" << kTeaching << kPen << QStringList{kSelect, kBrush}
                                                << none << kBrush << "top";
    QTest::newRow("shape active: the shape box") << "Slatewise" << kTeaching << kShape << none
                                                 << QStringList{kCircle, kCircle} << kShape << "top";
    QTest::newRow("shape inactive: the last shape") << "Slatewise" << kTeaching << kShape << none
                                                    << QStringList{kPen, kCircle} << kCircle << "top";
    // The command is the slide index's, but the anchor describes the small button that was
    // clicked. Its top is 24 below the second row's, at 106, and so under the middle of 82.
    QTest::newRow("number button: the slide index") << "Slatewise" << kTeaching << kNumber << none << none << kIndex
                                                    << "bottom";
    // Lumora's panel is 132 high, with its middle at 66, and the second row starts at 3 + 63 = 66:
    // again exactly on the boundary.
    QTest::newRow("Lumora, second row at the middle") << "Lumora" << kTeaching << "ID_TOOLS" << none << none
                                                      << "ID_TOOLS" << "bottom";
    // One row is 69 high with its middle at 34, while the buttons start at 3.
    QTest::newRow("one row: every anchor top") << "Lumora" << kAnnotation << "ID_SLIDE_EXIT_TRANSPARENT" << none
                                               << none << "ID_SLIDE_EXIT_TRANSPARENT" << "top";
}

void TestToolbarDetails::clickRouting()
{
    QFETCH(QString, edition);
    QFETCH(QString, mode);
    QFETCH(QString, clicked);
    QFETCH(QStringList, penState);
    QFETCH(QStringList, shapeState);
    QFETCH(QString, sent);
    QFETCH(QString, position);

    auto panel = makePanel(mode, edition);
    if (!penState.isEmpty())
        panel->slotScanButtonState_Pen(penState.at(0), penState.at(1));
    if (!shapeState.isEmpty())
        panel->slotScanButtonState_Shape(shapeState.at(0), shapeState.at(1));
    // The spies come after the state slots, so the counts below belong to the click alone.
    QSignalSpy commands(panel.get(), &OVMToolbarDetails::signalClickButton);
    QSignalSpy refresh(panel.get(), &OVMToolbarDetails::sglClickedRefreshBtn);

    ZBMoveButton *button = toolbarButton(*panel, clicked);
    QVERIFY(button);
    // click() raises the clicked signal without a mouse press, so no long-press timer takes part.
    button->click();

    QCOMPARE(commands.size(), 1);
    // A click sends its command through signalClickButton alone; the refresh signal stays silent.
    QCOMPARE(refresh.size(), 0);
    QCOMPARE(commands.first().at(0).toString(), sent);
    const QVariantMap anchor = commands.first().at(1).toMap();
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    QCOMPARE(anchor.value("x").toInt(), corner.x());
    QCOMPARE(anchor.value("y").toInt(), corner.y());
    QCOMPARE(anchor.value("width").toInt(), button->width());
    QCOMPARE(anchor.value("height").toInt(), button->height());
    QCOMPARE(anchor.value("position").toString(), position);
    // Proves that the "bottom" rows really lie on the boundary and not somewhere below it. The
    // number button is left out because its corner is lower than its row's.
    if (position == QLatin1String("bottom") && clicked != kNumber)
        QCOMPARE(corner.y(), panel->mapToGlobal(QPoint(0, 0)).y() + panel->height() / 2);
}

void TestToolbarDetails::clickIgnoredWhileMovingOrCustomising()
{
    auto panel = makePanel(kTeaching);
    QSignalSpy commands(panel.get(), &OVMToolbarDetails::signalClickButton);
    ZBMoveButton *next = toolbarButton(*panel, "ID_SLIDE_NEXT");

    // The long press has turned into a move of the toolbar.
    next->MousePressTime();
    next->click();
    QCOMPARE(commands.size(), 0);

    // The toolbar is being customised.
    sendMouse(next, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    sendMouse(next, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 5});
    QCOMPARE(commands.size(), 1);
    // The panel passes this signal on to its buttons. From then on a click sends no command, since
    // a press may be the start of dragging the button off.
    emit panel->sglDeletebutton(true);
    QVERIFY(next->isDeleteMode());
    next->click();
    QCOMPARE(commands.size(), 1);

    // Anything but a move button is no click of the panel's.
    panel->btnClicked(false);
    QCOMPARE(commands.size(), 1);
}

void TestToolbarDetails::dragAcceptance_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    // Text is welcome while it hovers, but a drop that carries nothing else is refused, as
    // malformedDropChangesNothing() checks.
    QTest::newRow("plain text") << "text" << true;
    QTest::newRow("list button") << "Drag-ListButton" << true;
    QTest::newRow("delete button") << "Drag-DeleteButton" << true;
    QTest::newRow("foreign format") << "application/x-other" << false;
}

void TestToolbarDetails::dragAcceptance()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    auto panel = makePanel(kTeaching);
    QMimeData mimeData;
    if (kind == QLatin1String("text"))
        mimeData.setText("hello");
    else
        mimeData.setData(kind, QByteArray("x"));
    for (QEvent::Type type : {QEvent::DragEnter, QEvent::DragMove}) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &mimeData, Qt::LeftButton,
                              Qt::NoModifier);
        QDragMoveEvent move(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &mimeData, Qt::LeftButton,
                            Qt::NoModifier);
        // QDragEnterEvent derives from QDragMoveEvent, so one pointer serves both kinds. Only the
        // event of the current pass is delivered.
        QDragMoveEvent *event = type == QEvent::DragEnter ? &enter : &move;
        QCOMPARE(deliverDragEvent(panel.get(), event), accepted);
        // The source offers copy and move, and the panel has to settle on copy. A refused event's
        // action is not examined.
        if (accepted)
            QCOMPARE(event->dropAction(), Qt::CopyAction);
    }
}

void TestToolbarDetails::dropPlacedByCursorCell_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("index");

    // Lumora teaching: 17 cells of 62, one pixel apart, in rows of 9
    // inside a margin of 3.
    const QString list = QStringLiteral("Drag-ListButton");
    // The point is in the left margin, before the first cell, which is the way to insert ahead of
    // every button.
    QTest::newRow("left edge: first") << list << QPoint(0, 10) << 0;
    QTest::newRow("over the first cell: second") << list << QPoint(10, 10) << 1;
    // The pitch is 63, so the second cell covers x 66 to 127. A drop at 70 goes behind it, to
    // index 2.
    QTest::newRow("over the second pitch: third") << list << QPoint(70, 10) << 2;
    // Row 1 contributes nine buttons and the first cell one more: 9 + 1 = 10.
    QTest::newRow("second row") << list << QPoint(10, 70) << 10;
    // (500 - 3) / 63 gives column 7, so the index is 9 + 7 + 1 = 17, the end of the list.
    QTest::newRow("beyond the last button: appended") << list << QPoint(500, 70) << 17;
    // The column stops at the row's end: 600 is past the 573-pixel panel, yet the index is 9 and
    // not 10.
    QTest::newRow("far right of the first row: opens the second") << list << QPoint(600, 10) << 9;
    QTest::newRow("dragged from the toolbar itself") << QStringLiteral("Drag-DeleteButton") << QPoint(10, 10) << 1;
}

void TestToolbarDetails::dropPlacedByCursorCell()
{
    QFETCH(QString, format);
    QFETCH(QPoint, cursor);
    QFETCH(int, index);

    // The drop rewrites the user's layout file, so the test gives the panel a copy of the default
    // to read and write.
    const QString path = m_host->copyDefaultLayout("Lumora");
    QVERIFY(!path.isEmpty());
    auto panel = makePanel(kTeaching);
    emit panel->sglDeletebutton(true);
    const QStringList before = layoutIds(*panel);
    QCOMPARE(before.size(), 17);

    std::unique_ptr<QMimeData> mimeData(payloadMime(format, itemFor("ID_ITEM_INSERT")));
    QVERIFY(dropAt(panel.get(), mimeData.get(), cursor));
    // Confirms that the platform really moved the cursor; otherwise the drop would have been
    // placed by some other point.
    QCOMPARE(QCursor::pos(), panel->mapToGlobal(cursor));

    QStringList expected = before;
    expected.insert(index, "ID_ITEM_INSERT");
    QCOMPARE(layoutIds(*panel), expected);
    QCOMPARE(panel->buttonCount(), 18);
    // A button dropped while customising starts in delete mode.
    ZBMoveButton *dropped = layoutButtons(*panel).at(index);
    QVERIFY(dropped->isDeleteMode());
    QCOMPARE(dropped->size(), QSize(62, 62));

    // The user's copy holds the new order, the teaching mode written last.
    QCOMPARE(writtenIds(path, kTeaching), expected);
    const QDomDocument doc = parse(path);
    // The edited mode's element is moved to the end of the root, which is why writtenItems() looks
    // for the last match.
    QCOMPARE(doc.documentElement().lastChildElement().attribute("value"), kTeaching);
    const QDomElement item = writtenItems(path, kTeaching).at(index);
    QCOMPARE(item.attributes().count(), 5);
    QCOMPARE(item.attribute("tooltip"), QStringLiteral("ID_ITEM_INSERT"));
    // attribute() returns an empty string for a missing attribute as well as for an empty one, so
    // presence needs its own check.
    QVERIFY(item.hasAttribute("group"));
    // The other modes are untouched.
    QCOMPARE(writtenIds(path, kCollapse).size(), 3);
}

void TestToolbarDetails::dropLandsAfterTheDrawnCell_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("where");

    // Points inside the drawn buttons of the Lumora teaching bar (rows of
    // nine); the far cells and the second row are where a wrong pitch
    // shows.
    QTest::newRow("first cell, centre") << 0 << "centre";
    QTest::newRow("fifth cell, top left") << 4 << "topLeft";
    // The cell covers x 507 to 568. At the right edge (568 - 3) / 63 is still column 8, while a
    // pitch of 62 would give column 9.
    QTest::newRow("last of the first row, centre") << 8 << "centre";
    QTest::newRow("last of the first row, bottom right") << 8 << "bottomRight";
    QTest::newRow("second row, first cell, top left") << 9 << "topLeft";
    QTest::newRow("second row, centre") << 13 << "centre";
    // The bottom edge is y 127, and (127 - 3) / 63 is row 1; a pitch of 62 would already reach row
    // 2.
    QTest::newRow("second row, bottom right") << 12 << "bottomRight";
    QTest::newRow("last button, bottom right") << 16 << "bottomRight";
}

void TestToolbarDetails::dropLandsAfterTheDrawnCell()
{
    QFETCH(int, cell);
    QFETCH(QString, where);

    QVERIFY(!m_host->copyDefaultLayout("Lumora").isEmpty());
    auto panel = makePanel(kTeaching);
    emit panel->sglDeletebutton(true);
    const QList<ZBMoveButton *> before = layoutButtons(*panel);
    QCOMPARE(before.size(), 17);
    // The rectangles are copied before the drop, because the buttons behind the cursor shift by
    // one cell afterwards. The targets come from what is drawn and not from the size formula, so
    // the two are checked against each other.
    QList<QRect> drawn;
    for (ZBMoveButton *button : before)
        drawn << button->geometry();
    const QRect target = drawn.at(cell);
    const QPoint cursor = where == QLatin1String("centre") ? target.center()
        : where == QLatin1String("topLeft")                ? target.topLeft()
                                                           : target.bottomRight();

    std::unique_ptr<QMimeData> mimeData(payloadMime("Drag-ListButton", itemFor("ID_ITEM_INSERT")));
    QVERIFY(dropAt(panel.get(), mimeData.get(), cursor));

    // The new button follows the one under the cursor and takes the place
    // of the one after it.
    const QList<ZBMoveButton *> after = layoutButtons(*panel);
    // The same button object is still at its index, so the drop inserted one button and did not
    // rebuild the row.
    QCOMPARE(after.indexOf(before.at(cell)), cell);
    QCOMPARE(toolbarCommandId(after.at(cell + 1)), QStringLiteral("ID_ITEM_INSERT"));
    // With 18 buttons the bar still has two rows of nine, so the old rectangles stay valid. After
    // the last button there is no former cell to compare with.
    if (cell + 1 < drawn.size())
        QCOMPARE(after.at(cell + 1)->geometry(), drawn.at(cell + 1));
}

void TestToolbarDetails::droppedLetteredButtonFitsItsLabel()
{
    QVERIFY(!m_host->copyDefaultLayout("Slatewise").isEmpty());
    auto panel = makePanel(kTeaching, "Slatewise");
    emit panel->sglDeletebutton(true);
    // A long identifier without a translation: its label must be elided
    // to the button it sits on, in the button's own font.
    const QString id = QStringLiteral("ID_ITEM_INSERT_A_RATHER_LONG_COMMAND");
    std::unique_ptr<QMimeData> mimeData(payloadMime(QStringLiteral("Drag-ListButton"), itemFor(id)));
    QVERIFY(dropAt(panel.get(), mimeData.get(), QPoint(10, 10)));
    ZBMoveButton *dropped = layoutButtons(*panel).at(1);
    QCOMPARE(toolbarCommandId(dropped), id);
    // The text differs from the identifier, so it was shortened, while the full identifier remains
    // the command.
    QVERIFY(dropped->text() != id);
    // Measured in the button's own font: any other could give a width that fits on paper and is
    // cut off on screen. The button is 64 wide, which leaves 62 for the label.
    QVERIFY(QFontMetrics(dropped->font()).horizontalAdvance(dropped->text()) <= dropped->width() - 2);
}

void TestToolbarDetails::dropOpeningARowGrowsThePanel()
{
    // Nine buttons in one row of nine; the tenth opens a second row.
    const QString path = m_host->copyDefaultLayout("Lumora");
    // Customising is not switched on in this test; the panel takes the drop all the same.
    auto panel = makePanel(kAnnotation);
    QCOMPARE(panel->size(), QSize(573, 69));
    QSignalSpy sizes(panel.get(), &OVMToolbarDetails::sigPanelSizeChange);

    std::unique_ptr<QMimeData> mimeData(payloadMime("Drag-ListButton", itemFor("ID_ITEM_INSERT")));
    // Past the right edge the index is the row's length, 9, which equals the button count, so the
    // new button is appended.
    QVERIFY(dropAt(panel.get(), mimeData.get(), QPoint(600, 10)));
    QCOMPARE(panel->buttonCount(), 10);
    // The width stays 573, since the columns do not grow beyond nine, and the new row adds one
    // pitch: 69 + 63 = 132.
    QCOMPARE(panel->size(), QSize(573, 69 + 63));
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(sizes.last().first().toSize(), QSize(573, 132));
    QCOMPARE(layoutIds(*panel).last(), QStringLiteral("ID_ITEM_INSERT"));
    QCOMPARE(layoutButtons(*panel).last()->pos(), QPoint(3, 3 + 63));
    QCOMPARE(writtenIds(path, kAnnotation).size(), 10);
}

void TestToolbarDetails::malformedDropChangesNothing_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");

    // Writes a pixmap, a point and the item map by hand, so a row can hold an item that a regular
    // payload would not.
    const auto stream = [](const QVariantMap &item) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QPixmap() << QPoint(1, 1) << item;
        return bytes;
    };
    QTest::newRow("plain text only") << QString() << QByteArray();
    // The length is given explicitly, so exactly three bytes are stored.
    QTest::newRow("garbage") << "Drag-ListButton" << QByteArray("\x01\x02\x03", 3);
    QTest::newRow("empty payload") << "Drag-DeleteButton" << QByteArray();
    // Cut after 20 bytes, so reading runs out of data before the item map is complete.
    QTest::newRow("truncated") << "Drag-ListButton" << stream(itemFor("ID_TOOLS")).left(20);
    QTest::newRow("no ID") << "Drag-ListButton" << stream({{"group", "group0"}});
    // The identifier names the button's picture file, so one with path parts would lead to a file
    // outside the image folder.
    QTest::newRow("ID climbing out of the image folder") << "Drag-ListButton" << stream(itemFor("../../../etc/passwd"));
    QTest::newRow("ID with a separator") << "Drag-DeleteButton" << stream(itemFor("sub/ID_TOOLS"));
    QTest::newRow("ID with a space") << "Drag-ListButton" << stream(itemFor("ID TOOLS"));
    // A list has no text form, so it cannot become an attribute of the layout file. The valid ID
    // does not save the item: the drop is refused as a whole.
    QTest::newRow("value that is not text") << "Drag-ListButton"
                                            << stream({{"ID", "ID_TOOLS"}, {"show", QVariantList{1, 2}}});
}

void TestToolbarDetails::malformedDropChangesNothing()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);

    const QString path = m_host->copyDefaultLayout("Lumora");
    const QByteArray fileBefore = readBytes(path);
    auto panel = makePanel(kTeaching);
    emit panel->sglDeletebutton(true);
    const QStringList before = layoutIds(*panel);
    const QSize sizeBefore = panel->size();
    // Counts nested buttons too, so a button created and then left out of the layout would be
    // noticed.
    const int childrenBefore = panel->findChildren<ZBMoveButton *>().size();
    QSignalSpy sizes(panel.get(), &OVMToolbarDetails::sigPanelSizeChange);

    QMimeData mimeData;
    // Text is present in every row, and it names a real command. It must not be used in place of
    // an unreadable payload.
    mimeData.setText("ID_TOOLS");
    if (!format.isEmpty())
        mimeData.setData(format, bytes);
    QVERIFY(!dropAt(panel.get(), &mimeData, QPoint(10, 10)));

    QCOMPARE(layoutIds(*panel), before);
    QCOMPARE(panel->buttonCount(), before.size());
    QCOMPARE(panel->findChildren<ZBMoveButton *>().size(), childrenBefore);
    QCOMPARE(panel->size(), sizeBefore);
    QCOMPARE(sizes.size(), 0);
    // Even a rewrite with the same items could change the bytes, so equality means the file was
    // left alone.
    QCOMPARE(readBytes(path), fileBefore);
}

void TestToolbarDetails::dragOffDeletesLater_data()
{
    QTest::addColumn<bool>("dropBack");
    QTest::newRow("dropped elsewhere") << false;
    QTest::newRow("dropped back onto the panel") << true;
}

void TestToolbarDetails::dragOffDeletesLater()
{
    QFETCH(bool, dropBack);

    const QString path = m_host->copyDefaultLayout("Lumora");
    // The labels are read in Chinese, so the rewrite shows whose they are.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_zh_CN.qm")));
    QCoreApplication::installTranslator(&translator);
    auto panel = makePanel(kTeaching);
    // Removed as soon as the labels are read. If the later rewrite looked them up again, it would
    // write plain identifiers, and the check at the end would fail.
    QCoreApplication::removeTranslator(&translator);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    emit panel->sglDeletebutton(true);
    QSignalSpy sizes(panel.get(), &OVMToolbarDetails::sigPanelSizeChange);

    QStringList remaining = layoutIds(*panel);
    // Index 5 is ID_SLIDE_NEXT, as checked just below; this is the order expected once it is gone.
    remaining.removeAt(5);
    // The QPointer becomes null when the button is destroyed, which lets the test follow when that
    // happens.
    QPointer<ZBMoveButton> next = toolbarButton(*panel, "ID_SLIDE_NEXT");
    QCOMPARE(layoutButtons(*panel).indexOf(next), 5);

    bool ran = false;
    dragOff(next, [&](QDrag *drag, Qt::DropActions) {
        ran = true;
        // While the drag runs the button is out of the toolbar and of the
        // file, hidden, but alive: it is the drag's source.
        [&] {
            // These checks sit in a lambda of their own that returns nothing: QVERIFY and QCOMPARE
            // leave with a bare return, which the runner, with its drop action to return, could
            // not contain.
            QVERIFY(next);
            QVERIFY(next->isHidden());
            QCOMPARE(drag->source(), next.data());
            QCOMPARE(layoutIds(*panel), remaining);
            QCOMPARE(panel->buttonCount(), 16);
            // The file is already written without the button before the drag has ended, so a drop
            // elsewhere needs no further save.
            QCOMPARE(writtenIds(path, kTeaching), remaining);
            QVERIFY(!sizes.isEmpty());
        }();
        // Dropping back uses the drag's own data, so it also covers the way from button to payload
        // and back.
        if (!dropBack)
            return Qt::IgnoreAction;
        // Back onto the first cell: a new button of the same item.
        return dropAt(panel.get(), drag->mimeData(), QPoint(10, 10)) ? Qt::MoveAction : Qt::IgnoreAction;
    });
    // Without this, a drag that never started would skip every check in the runner unnoticed.
    QVERIFY(ran);
    // Still there after the slot and the drag: deleted only once control
    // is back in the event loop.
    QVERIFY(next);
    // Deletes what deleteLater() has queued, as the event loop would. The button must not go
    // earlier, since its own mouse handler is still on the stack during the drag.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!next);

    QStringList expected = remaining;
    // The button returns to where it was dropped, index 1 behind the first cell, and not to its
    // old index 5.
    if (dropBack)
        expected.insert(1, "ID_SLIDE_NEXT");
    QCOMPARE(layoutIds(*panel), expected);
    QCOMPARE(panel->buttonCount(), expected.size());
    QCOMPARE(writtenIds(path, kTeaching), expected);

    // The teaching mode is now the root's last child. Each item carries the
    // five keys alone: the default's "shrink" is gone, an empty group is
    // written out, and the label is the one translated when it was read.
    QCOMPARE(parse(path).documentElement().lastChildElement().attribute("value"), kTeaching);
    // These three share a group in the default layout; every other item is written with an empty
    // group.
    const QStringList grouped = {kPen, kSelect, kRove};
    const QList<QDomElement> items = writtenItems(path, kTeaching);
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement &item = items.at(i);
        const QString id = item.attribute("ID");
        QCOMPARE(item.attributes().count(), 5);
        QVERIFY(!item.hasAttribute("shrink"));
        QVERIFY(item.hasAttribute("group"));
        QCOMPARE(item.attribute("group"), grouped.contains(id) ? QStringLiteral("group0") : QString());
        QCOMPARE(item.attribute("show"), QStringLiteral("1"));
        // The translator is asked directly because it is no longer installed. In the row that
        // drops back, the label has also travelled through the drag's payload.
        QCOMPARE(item.attribute("tooltip"), translator.translate("QObject", id.toUtf8().constData()));
        // Rules out an empty proof: with no translation found, the label would be the bare
        // identifier.
        QVERIFY(item.attribute("tooltip") != id);
    }
    QCOMPARE(items.first().attribute("showIndex"), QStringLiteral("0"));
}

void TestToolbarDetails::numberButtonGoneWithItsIndexButton()
{
    m_host->copyDefaultLayout("Slatewise");
    auto panel = makePanel(kTeaching, "Slatewise");
    emit panel->sglDeletebutton(true);
    QPointer<ZBMoveButton> index = toolbarButton(*panel, kIndex);
    QPointer<ZBMoveButton> number = toolbarButton(*panel, kNumber);
    QVERIFY(index && number);
    // The number button has no delete mode of its own.
    QVERIFY(!number->isDeleteMode());

    // The runner reports that no target took the drag. The slide-index button was removed before
    // that, so the answer does not bring it back.
    dragOff(index, [](QDrag *, Qt::DropActions) { return Qt::IgnoreAction; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!index);
    // The child went with its parent, without a removal of its own.
    QVERIFY(!number);

    // None of the slots that reach the number button touches it now.
    panel->slotIndexSlideOrSetup(true, true);
    panel->slotToolButtonIndexPress();
    panel->slotToolButtonIndexRelease();
    panel->slotGetCurrentIndex(3);
    panel->retranslateUi();
    // The second argument still takes effect: a missing slide-index button does not stop the
    // update of slide setup. One of 18 buttons is gone, which leaves 17.
    QVERIFY(toolbarButton(*panel, "ID_SLIDE_SETUP")->isChecked());
    QCOMPARE(panel->buttonCount(), 17);
}

void TestToolbarDetails::officeType_data()
{
    QTest::addColumn<QString>("officeType");
    QTest::addColumn<bool>("embed");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("tools");

    QTest::newRow("ppt") << "ppt" << true << false << true;
    QTest::newRow("pptplaying") << "pptplaying" << true << true << true;
    // The one word that disables embedding and the tools button while it enables the slide
    // buttons.
    QTest::newRow("wpspptplaying") << "wpspptplaying" << false << true << false;
    QTest::newRow("word") << "word" << true << false << true;
    QTest::newRow("excel") << "excel" << true << false << true;
    QTest::newRow("visio") << "visio" << true << false << true;
    QTest::newRow("none") << "" << false << false << true;
    // Matching is case-sensitive: "PPT" is treated like no office type at all.
    QTest::newRow("other word") << "PPT" << false << false << true;
}

void TestToolbarDetails::officeType()
{
    QFETCH(QString, officeType);
    QFETCH(bool, embed);
    QFETCH(bool, playing);
    QFETCH(bool, tools);

    auto panel = makePanel(kAnnotation);
    // Set before the slots run, because they take the type from the frame and not from an
    // argument.
    app()->frame()->setParameters("OfficeType", officeType);
    // Two slots share the work, so both are called before any button is checked.
    panel->slotScanButtonState_Embed();
    panel->slotScanButtonState_Other();
    QCOMPARE(toolbarButton(*panel, "ID_DOCPROCESS_DOC_EMBED")->isEnabled(), embed);
    for (const char *id : {"ID_SLIDE_PRE", "ID_SLIDE_NEXT", "ID_SLIDE_EXIT_PLAY"})
        QCOMPARE(toolbarButton(*panel, id)->isEnabled(), playing);
    QCOMPARE(toolbarButton(*panel, "ID_TOOLS")->isEnabled(), tools);
    // Leaving the annotation bar has to stay possible under every office type in the table.
    QVERIFY(toolbarButton(*panel, "ID_SLIDE_EXIT_TRANSPARENT")->isEnabled());
}

void TestToolbarDetails::previousNextEnabling()
{
    auto panel = makePanel(kTeaching);
    ZBMoveButton *next = toolbarButton(*panel, "ID_SLIDE_NEXT");
    ZBMoveButton *pre = toolbarButton(*panel, "ID_SLIDE_PRE");

    // true disables, false enables; only the named button changes.
    panel->slotPreNextBtnEnable("ID_SLIDE_NEXT", true);
    QVERIFY(!next->isEnabled());
    QVERIFY(pre->isEnabled());
    panel->slotPreNextBtnEnable("ID_SLIDE_NEXT", false);
    QVERIFY(next->isEnabled());

    // While customising every button stays usable.
    emit panel->sglDeletebutton(true);
    // A disabled button could not be pressed and so not dragged off, so the request to disable has
    // no effect in this mode.
    panel->slotPreNextBtnEnable("ID_SLIDE_NEXT", true);
    QVERIFY(next->isEnabled());
}

void TestToolbarDetails::penAndShapeState()
{
    QVERIFY(m_host->writeIcon(kBrush));
    QVERIFY(m_host->writeIcon(kCircle));
    auto panel = makePanel(kTeaching, "Slatewise");
    ZBMoveButton *pen = toolbarButton(*panel, kPen);
    ZBMoveButton *select = toolbarButton(*panel, kSelect);
    ZBMoveButton *rove = toolbarButton(*panel, kRove);
    ZBMoveButton *shape = toolbarButton(*panel, kShape);
    // Only the brush's and the circle's pictures were written, so the smooth pen shown at first
    // has none. The icon found later must come from the change of pen.
    QVERIFY(pen->icon().isNull());

    // A pen is the active module: the pen button shows it.
    panel->slotScanButtonState_Pen(kBrush, kBrush);
    QVERIFY(pen->isChecked());
    QVERIFY(!select->isChecked());
    QVERIFY(!rove->isChecked());
    QCOMPARE(pen->property("newPenName").toString(), kBrush);
    QCOMPARE(pen->toolTip(), kBrush);
    QVERIFY(!pen->icon().isNull());
    QCOMPARE(pen->property("imageDir").toString(), m_host->imagePath(kBrush));

    // The select tool is active: it alone is checked.
    panel->slotScanButtonState_Pen(kSelect, kBrush);
    QVERIFY(!pen->isChecked());
    QVERIFY(select->isChecked());
    QVERIFY(!rove->isChecked());
    panel->slotScanButtonState_Pen(kRove, kBrush);
    QVERIFY(!select->isChecked());
    QVERIFY(rove->isChecked());

    // The shape button: checked and showing the shape while it is active;
    // its label stays.
    const QString shapeLabel = shape->toolTip();
    panel->slotScanButtonState_Shape(kCircle, kCircle);
    QVERIFY(shape->isChecked());
    QVERIFY(!shape->icon().isNull());
    QCOMPARE(shape->toolTip(), shapeLabel);
    // The pen box is the active module now, so the shape button is released while the circle stays
    // its last shape.
    panel->slotScanButtonState_Shape(kPen, kCircle);
    QVERIFY(!shape->isChecked());

    // After a language switch the pen button names the pen it shows.
    panel->slotScanButtonState_Pen(kBrush, kBrush);
    panel->retranslateUi();
    // The label follows the pen shown and not the button's own identifier, or a language switch
    // would turn it back into the pen box's name.
    QCOMPARE(pen->toolTip(), kBrush);
}

void TestToolbarDetails::slideIndexAndSetup()
{
    auto panel = makePanel(kTeaching, "Slatewise");
    ZBMoveButton *index = toolbarButton(*panel, kIndex);
    ZBMoveButton *number = toolbarButton(*panel, kNumber);
    ZBMoveButton *setup = toolbarButton(*panel, "ID_SLIDE_SETUP");

    // The first argument is for the slide index and the second for slide setup. The number button
    // follows the first, so it and its parent look like one button.
    panel->slotIndexSlideOrSetup(true, false);
    QVERIFY(index->isChecked());
    QVERIFY(number->isChecked());
    QVERIFY(!setup->isChecked());
    panel->slotIndexSlideOrSetup(false, true);
    QVERIFY(!index->isChecked());
    QVERIFY(!number->isChecked());
    QVERIFY(setup->isChecked());

    // The page number as received; a language switch shows the number
    // button's own text until the next one.
    panel->slotGetCurrentIndex(12);
    QCOMPARE(number->text(), QStringLiteral("12"));
    panel->retranslateUi();
    QCOMPARE(number->toolTip(), kNumber);
    // The value is shown without a range check, so a negative number appears as it is.
    panel->slotGetCurrentIndex(-1);
    QCOMPARE(number->text(), QStringLiteral("-1"));

    // Pressing the number marks its slide-index button.
    const QString sheet = index->styleSheet();
    // The number button covers part of its parent and takes the press itself, so the parent gets
    // its pressed look, the 3-pixel border, through a style sheet. The release brings back a
    // 1-pixel border.
    sendMouse(number, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {2, 2});
    QVERIFY(index->styleSheet().contains("3px solid #3aa501"));
    QVERIFY(index->styleSheet() != sheet);
    sendMouse(number, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {2, 2});
    QVERIFY(index->styleSheet().startsWith("QToolButton{border:1px solid #696969;"));
}

void TestToolbarDetails::retranslateAndSubject()
{
    auto panel = makePanel(kTeaching, "Slatewise");
    ZBMoveButton *subject = toolbarButton(*panel, "IDR_SUBJECT");
    // Written after the panel was made: the subject's icon is loaded when the subject is set, not
    // during init().
    QVERIFY(m_host->writeIcon("IDR_SUBJECT_PHYS_TOOLBAR"));

    app()->frame()->setParameters("frameLanguage", "en_US");
    panel->setNewSubject("IDR_SUBJECT_PHYS_TOOLBAR");
    // The subject comes first, then the button's own word, with a space between them in English.
    QCOMPARE(subject->toolTip(), QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR IDR_SUBJECT"));
    QCOMPARE(subject->property("subjectId").toString(), QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
    QVERIFY(!subject->icon().isNull());
    // The label is elided to the button.
    QVERIFY(subject->fontMetrics().horizontalAdvance(subject->text()) <= subject->width() - 2);

    // Chinese joins the two words; a language switch keeps the subject.
    app()->frame()->setParameters("frameLanguage", "zh_CN");
    // The subject is not passed again; the panel rebuilds the label from the one it holds and the
    // language now set in the frame.
    panel->retranslateUi();
    QCOMPARE(subject->toolTip(), QStringLiteral("IDR_SUBJECT_PHYS_TOOLBARIDR_SUBJECT"));

    // Every other button takes its identifier's text again.
    ZBMoveButton *tools = toolbarButton(*panel, "ID_TOOLS");
    // Emptied first, because the old tooltip equals the expected one and would hide a label that
    // was not renewed.
    tools->setToolTip(QString());
    panel->retranslateUi();
    QCOMPARE(tools->toolTip(), QStringLiteral("ID_TOOLS"));
    QCOMPARE(toolbarButton(*panel, kPen)->toolTip(), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
}

// Supplies main() with the application object the widgets need. The moc file has to be included
// below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestToolbarDetails)
#include "tst_toolbardetails.moc"
