// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbcustomtoolbuttonforqml.h"
#include "localresourcewidget/zbiteminfo.h"
#include "localresourcewidget/zbscrollarea.h"
#include "localresourcewidget/zbscrollbar.h"
#include "localresourcewidget/zbscrolledwidget.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <vector>

namespace {

// 486 is three of these widths, so three columns exactly fill the 486 x 446 area the tests use,
// while 446 lies between three rows (384) and four (512).
const QSize kCell(162, 128);

// Gives an icon with a real pixmap, so that the checks for a non-null icon have something to find.
// A QPixmap needs the application object, so this must not run before main has built it.
QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Names and paths carry the index: infos(2, "next") gives next0 and next1 with the paths
// /pictures/next0.png and /pictures/next1.png. The tests use these numbers to tell which record
// reached which cell. A count of 0 gives an empty list.
QList<ZBItemInfo> infos(int count, const QString &prefix = QStringLiteral("cell"))
{
    QList<ZBItemInfo> list;
    for (int i = 0; i < count; ++i)
        list << ZBItemInfo{QStringLiteral("%1%2").arg(prefix).arg(i), colourIcon(Qt::red),
                           QStringLiteral("/pictures/%1%2.png").arg(prefix).arg(i)};
    return list;
}

// Gives null both for an index out of range, since value() then returns a null pointer, and for a
// handed-in widget of another class. Callers that dereference the result at once rely on the cell
// being a record button.
ZBCustomToolButtonForQML *buttonAt(const ZBTableWidgetFullGrid &grid, int index)
{
    return qobject_cast<ZBCustomToolButtonForQML *>(grid.cells().value(index));
}

// A DeferredDelete event posted by deleteLater() is not handled by a plain processEvents(), so
// tests that expect widgets to be gone have to send it explicitly. The null receiver means the
// events of all objects in this thread.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers only in the context the grid must use for its tool tips.
class QObjectContextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(source, "ID_LAB_MAGNET") == 0)
            return QStringLiteral("Magnet laboratory");
        // A null string means that there is no translation here, and the lookup falls back to the
        // source text. A grid asking in a context other than QObject would thus show the raw
        // identifier and fail the test.
        return QString();
    }
    // A translator with no file loaded counts as empty, and installTranslator() reports failure
    // for an empty one. This one answers from code, so it has to say that it has content.
    bool isEmpty() const override { return false; }
};

// Records the events a widget receives, in order, beside the grid's signal.
class EventLog : public QObject
{
public:
    QStringList entries;

protected:
    // A filter sees the event before the watched widget does, and entries keeps the order in which
    // things happen.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Leave)
            entries << QStringLiteral("leave");
        // Returning false lets the event go on to the widget, so logging does not change the
        // behaviour under test.
        return false;
    }
};

void sendMouseAt(QWidget *widget, QEvent::Type type, const QPoint &pos)
{
    // The button that caused the event and the buttons held during it differ by type: a press has
    // left in both, a move has no causing button but left held, and a release has left as the
    // cause with nothing held any more. A move without the held button would not count as a drag.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, which is why the event can live on the stack and
    // callers can check the outcome straight away.
    QCoreApplication::sendEvent(widget, &event);
}

void sendMouse(QWidget *widget, QEvent::Type type)
{
    sendMouseAt(widget, type, QPoint(widget->width() / 2, widget->height() / 2));
}

// Imitates the pointer entering or leaving without moving a real cursor. The event is a bare
// QEvent that carries no position, so just its type has meaning for the receiver.
void sendToArea(ZBScrollArea *area, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(area, &event);
}

// A 300 x 300 area inside a plain window (a top-level area would have the
// offscreen platform warn about its layout's size hints).
struct ScrollFixture
{
    // Members are built in declaration order, so window has to stay above area, which takes it as
    // parent. The window then deletes the area when the fixture ends.
    QWidget window;
    ZBScrollArea *area = new ZBScrollArea(&window);
    QWidget *content = new QWidget;

    explicit ScrollFixture(const QSize &contentSize)
    {
        // The content gets its size before it is handed over, and the area its own before the
        // measurement is asked for, so that the bars are worked out from the final sizes of both.
        content->resize(contentSize);
        area->setWidget(content);
        area->resize(300, 300);
        window.resize(300, 300);
        window.show();
        // Asks for the measurement explicitly once everything is shown. The event round after it
        // lets pending layout and resize events finish, so that tests start from a settled state.
        area->sltOnContentSizeChanged();
        QCoreApplication::processEvents();
    }
    QScrollBar *innerVertical() const { return area->scrolledWidget()->innerArea()->verticalScrollBar(); }
    QScrollBar *innerHorizontal() const { return area->scrolledWidget()->innerArea()->horizontalScrollBar(); }
    // QScroller keeps one scroller per target object, so this returns the same one on each call.
    // The target is the scrolled widget, not the inner area or the content.
    QScroller *scroller() const { return QScroller::scroller(area->scrolledWidget()); }
};

// A window holding a grid of two checkable cells, built from records or
// handed in, below an outer sheet such as the panels give.
struct LookFixture
{
    // Declared before the grid, which takes it as parent and is deleted with it.
    QWidget window;
    ZBTableWidgetFullGrid *grid = new ZBTableWidgetFullGrid(&window);
    bool external;

    LookFixture(const QString &outerSheet, bool handedIn)
        : external(handedIn)
    {
        window.setStyleSheet(outerSheet);
        // With filling off, two cells in two columns give a single row, and the pictures hold no
        // empty rows.
        grid->setFill(false);
        grid->setColumnCount(2);
        grid->setCellSize(QSize(60, 50));
        grid->setIconSize(QSize(24, 24));
        // Two columns of 60 make the width of 120, and 100 is two rows of 50.
        grid->setAreaSize(120, 100);
        if (external) {
            QList<QWidget *> widgets;
            for (int i = 0; i < 2; ++i) {
                // Like the laboratory's cells: the record buttons' class and
                // object name, with a look of their own.
                auto *button = new ZBCustomToolButtonForQML(nullptr, QStringLiteral("border:1px solid red"),
                                                            QString(), QString(),
                                                            QStringLiteral("background-color:#00ff00"), QString());
                button->setText(QStringLiteral("w%1").arg(i));
                button->setCheckable(true);
                widgets << button;
            }
            grid->setChildrenWidget(widgets);
        } else {
            grid->setChildrenInfo(infos(2), true);
        }
        window.resize(grid->size());
        window.show();
    }

    // The cells styled the long way: the table's rule alone on the table,
    // each cell moved into a plain container of its own, and each container
    // and each record button carrying its own sheet.
    void useSheetPerCell()
    {
        // Rebuilds the styling in place, so that the same grid can be photographed with one sheet
        // per widget and compared with the grid's own shared sheet.
        QTableWidget *table = grid->table();
        table->setStyleSheet(QStringLiteral("border:0px solid lightgray;gridline-color:#e6e6e6"));
        const QList<QWidget *> cells = grid->cells();
        for (int i = 0; i < cells.size(); ++i) {
            QWidget *cell = cells.at(i);
            auto *container = new QWidget;
            container->setStyleSheet(QStringLiteral("QWidget{background-color:rgba(0,0,0,0)}"));
            // The size has to be read while the cell still sits in the grid's own container,
            // because addWidget() below gives the cell a new parent.
            if (external)
                container->setFixedSize(cell->parentWidget()->size());
            auto *layout = new QHBoxLayout(container);
            layout->setSpacing(0);
            layout->setContentsMargins(0, 0, 0, 0);
            // This moves the cell out of the old container. It must come before setCellWidget(),
            // which deletes the container it replaces together with whatever is still inside.
            layout->addWidget(cell, 1, Qt::AlignCenter);
            // Handed-in buttons already carry a sheet from their constructor and keep it. Record
            // buttons depend on the table's sheet, which was replaced above, so they need the full
            // set of rules themselves.
            if (!external)
                cell->setStyleSheet(ZBCustomToolButtonForQML::lookRules(
                    QString(), QStringLiteral("border:0px solid #e6e6e6"),
                    QStringLiteral("border:0px solid blue;background-color:#dfdfdf"),
                    QStringLiteral("border:0px solid orange;background-color:#dfdfdf"),
                    QStringLiteral("background-color:#dfdfdf"),
                    QStringLiteral("border:0px solid gray;background-color:white")));
            // The grid's own container goes with the table's replacement.
            table->setCellWidget(i / 2, i % 2, container);
        }
        // Clears away the replaced containers before a picture is taken, so that none of them can
        // still be drawn under the new ones.
        runDeferredDeletes();
    }

    // Puts the first cell into the named state and photographs the whole window; the second cell
    // stays normal. States are not undone, so on one fixture the normal picture has to come first.
    // Any name not listed, such as "normal", changes nothing.
    QImage picture(const QString &state)
    {
        auto *button = qobject_cast<QAbstractButton *>(grid->cells().first());
        // Styles read the hover state from this attribute, so setting it gives the hover look
        // without a real pointer.
        if (state == QLatin1String("hover"))
            button->setAttribute(Qt::WA_UnderMouse, true);
        else if (state == QLatin1String("pressed"))
            button->setDown(true);
        else if (state == QLatin1String("checked"))
            button->setChecked(true);
        else if (state == QLatin1String("disabled"))
            button->setEnabled(false);
        // Handles pending style and layout events first, so that the picture shows the new state.
        QCoreApplication::processEvents();
        return window.grab().toImage();
    }
};

} // namespace

// QtTest runs the private slots as tests, in the order declared. A slot ending in _data is not a
// test itself; it fills the table of rows for the slot of the same name without the ending, so the
// two names must be changed together.
class TestCellGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refreshTableSize_data();
    void refreshTableSize();
    void cellsSitInRowOrder();
    void columnChangeKeepsCells();

    void caption_data();
    void caption();

    void clickReportsInfo();
    void exclusiveCheckedCell();
    void leaveFollowsSignalBeforeReturn();
    void missingInfoGivesEmptyInfo();
    void foreignSenderIgnored();
    void receiverReplacesCells();
    void receiverDeletesButton();

    void replacedCellsAreGone();
    void iconSizeLeavesExternalWidgets();

    void customProperties();
    void cellLookMatchesSheetPerCell_data();
    void cellLookMatchesSheetPerCell();

    void barMeasurement_data();
    void barMeasurement();
    void kineticScrollMovesBars();
    void overlayBarMovesContent();
    void withoutContentNoKineticScroll();
    void gestureFollowsTouchSwitch();
    void dragScrollsContent();

    void barVisibility_data();
    void barVisibility();
};

// The expected height is the larger of 445, one less than the area, and the height of the rows
// that hold cells. Seven cells take 3 rows, or 384, and stay at 445 even when filled up to 4 rows;
// ten cells take 4 rows, or 512, and outgrow the area.
void TestCellGrid::refreshTableSize_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("size");

    // Area 486 x 446, cells 162 x 128 throughout.
    QTest::newRow("empty, fill") << 0 << 3 << true << 4 << QSize(486, 445);
    QTest::newRow("empty, no fill") << 0 << 3 << false << 0 << QSize(486, 445);
    QTest::newRow("7 in 3 columns") << 7 << 3 << false << 3 << QSize(486, 445);
    QTest::newRow("7 in 3 columns, fill") << 7 << 3 << true << 4 << QSize(486, 445);
    QTest::newRow("taller than the area") << 10 << 3 << true << 4 << QSize(486, 512);
    // Without columns no cell can be placed, so both the rows and the width drop to 0 although
    // five records were given. A division by the column count would show up here.
    QTest::newRow("no columns") << 5 << 0 << false << 0 << QSize(0, 445);
}

void TestCellGrid::refreshTableSize()
{
    QFETCH(int, cells);
    QFETCH(int, columns);
    QFETCH(bool, fill);
    QFETCH(int, rows);
    QFETCH(QSize, size);

    ZBTableWidgetFullGrid grid;
    grid.setFill(fill);
    grid.setCellSize(kCell);
    grid.setColumnCount(columns);
    grid.setAreaSize(486, 446);
    grid.setChildrenInfo(infos(cells), false);

    QCOMPARE(grid.table()->rowCount(), rows);
    QCOMPARE(grid.size(), size);
    // Rows added by filling have to be as high as those with cells, so all the expected rows are
    // checked.
    for (int r = 0; r < rows; ++r)
        QCOMPARE(grid.table()->rowHeight(r), 128);
    for (int c = 0; c < columns; ++c)
        QCOMPARE(grid.table()->columnWidth(c), 162);
}

void TestCellGrid::cellsSitInRowOrder()
{
    ZBTableWidgetFullGrid grid;
    grid.setCellSize(kCell);
    grid.setColumnCount(3);
    grid.setAreaSize(486, 446);
    grid.setChildrenInfo(infos(7), false);

    // Seven cells need 3 rows; the fourth comes from filling, which this test leaves at its
    // default.
    QCOMPARE(grid.table()->rowCount(), 4);
    // With 3 columns, index 6 belongs in row 6 / 3 = 2 and column 6 % 3 = 0. The table holds a
    // container there, and the cell is its child.
    QCOMPARE(grid.table()->cellWidget(2, 0), grid.cells().at(6)->parentWidget());
    // A button is smaller than its 162 x 128 cell by 2 in the first column or first row and by 1
    // elsewhere. Index 6 (row 2, column 0) is thus 160 x 127, index 0 is 160 x 126, and index 4
    // (row 1, column 1) is 161 x 127.
    QCOMPARE(grid.cells().at(6)->size(), QSize(160, 127));
    QCOMPARE(grid.cells().at(0)->size(), QSize(160, 126));
    QCOMPARE(grid.cells().at(4)->size(), QSize(161, 127));
    // A place after the last record stays without any widget, even in a row that is partly used.
    QVERIFY(!grid.table()->cellWidget(2, 1));
}

void TestCellGrid::columnChangeKeepsCells()
{
    // The table deletes a cell widget that another takes the place of; a
    // new column count must not cost the grid its cells.
    ZBTableWidgetFullGrid grid;
    grid.setFill(false);
    grid.setChildrenInfo(infos(6), false);
    // Going from 3 columns to 2 moves index 2 from row 0, column 2 to row 1, column 0, where index
    // 3 was. Such overlaps are the case in which a cell could be lost.
    grid.setColumnCount(3);
    grid.setColumnCount(2);
    // A cell lost in the move might only be marked for deletion, so pending deletions are carried
    // out before counting.
    runDeferredDeletes();

    QCOMPARE(grid.cells().size(), 6);
    QCOMPARE(grid.table()->rowCount(), 3);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(grid.table()->cellWidget(i / 2, i % 2), grid.cells().at(i)->parentWidget());
}

// A name of up to 13 characters stays whole. At 14 the text becomes the first 10 characters and
// three dots, which is 13 again, while the tool tip keeps the full name.
void TestCellGrid::caption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("style");

    QTest::newRow("13 characters") << QStringLiteral("thirteen_char") << QStringLiteral("thirteen_char")
                                   << QStringLiteral("thirteen_char") << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("14 characters") << QStringLiteral("fourteen_chars") << QStringLiteral("fourteen_c...")
                                   << QStringLiteral("fourteen_chars") << int(Qt::ToolButtonTextUnderIcon);
    // Just the tool tip is translated; the text keeps the identifier, which at 13 characters is
    // not shortened either.
    QTest::newRow("translated") << QStringLiteral("ID_LAB_MAGNET") << QStringLiteral("ID_LAB_MAGNET")
                                << QStringLiteral("Magnet laboratory") << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("no caption") << QString() << QString() << QString() << int(Qt::ToolButtonIconOnly);
}

void TestCellGrid::caption()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(int, style);

    QObjectContextTranslator translator;
    qApp->installTranslator(&translator);
    // The log line is written while the cells are being built, so both the logging rule and the
    // expected message must be in place before setChildrenInfo().
    QLoggingCategory::setFilterRules(QStringLiteral("panelforge.debug=true"));
    if (!name.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("ZBTableWidgetFullGrid  button->setText \"%1\"").arg(name)));
    ZBTableWidgetFullGrid grid;
    grid.setIconSize(QSize(20, 24));
    grid.setChildrenInfo({ZBItemInfo{name, colourIcon(Qt::blue), QStringLiteral("/p.png")}}, false);
    // Logging and translator are put back before the first check, because a failing check returns
    // from the function at once and would leave them active for later tests.
    QLoggingCategory::setFilterRules(QStringLiteral("panelforge.debug=false"));
    qApp->removeTranslator(&translator);

    ZBCustomToolButtonForQML *button = buttonAt(grid, 0);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->fullText(), name);
    QCOMPARE(int(button->toolButtonStyle()), style);
    QCOMPARE(button->iconSize(), QSize(20, 24));
    QVERIFY(!button->icon().isNull());
}

// A second click on the same cell has to report again, and each report carries the whole record of
// the clicked cell, icon included.
void TestCellGrid::clickReportsInfo()
{
    ZBTableWidgetFullGrid grid;
    QSignalSpy spy(&grid, &ZBTableWidgetFullGrid::sigCellClicked);
    grid.setChildrenInfo(infos(3), false);

    buttonAt(grid, 1)->click();
    buttonAt(grid, 1)->click();
    QCOMPARE(spy.size(), 2);
    for (const QList<QVariant> &args : qAsConst(spy)) {
        const auto info = args.at(0).value<ZBItemInfo>();
        QCOMPARE(info.name, QStringLiteral("cell1"));
        QCOMPARE(info.path, QStringLiteral("/pictures/cell1.png"));
        QVERIFY(!info.icon.isNull());
    }
    // The cells were built as not checkable, so clicking must leave no checked state behind.
    QVERIFY(!buttonAt(grid, 1)->isChecked());
}

void TestCellGrid::exclusiveCheckedCell()
{
    ZBTableWidgetFullGrid grid;
    grid.setChildrenInfo(infos(3), true);
    grid.setExclusive(true);
    QCOMPARE(grid.buttonGroup()->parent(), &grid);

    buttonAt(grid, 0)->click();
    buttonAt(grid, 2)->click();
    // In an exclusive group a click on the checked button does not uncheck it, so after the second
    // click cell 2 is still the checked one.
    buttonAt(grid, 2)->click();
    QVERIFY(!buttonAt(grid, 0)->isChecked());
    QVERIFY(!buttonAt(grid, 1)->isChecked());
    QVERIFY(buttonAt(grid, 2)->isChecked());
}

void TestCellGrid::leaveFollowsSignalBeforeReturn()
{
    ZBTableWidgetFullGrid grid;
    grid.setChildrenInfo(infos(1), false);
    EventLog log;
    buttonAt(grid, 0)->installEventFilter(&log);
    connect(&grid, &ZBTableWidgetFullGrid::sigCellClicked, &log, [&log] { log.entries << QStringLiteral("signal"); });

    // click() returns only after its handlers have run, and no events are processed afterwards.
    // Both entries can therefore be there only if the Leave is sent directly during the click,
    // after the signal; a posted one would be missing.
    buttonAt(grid, 0)->click();
    QCOMPARE(log.entries, (QStringList{QStringLiteral("signal"), QStringLiteral("leave")}));
}

void TestCellGrid::missingInfoGivesEmptyInfo()
{
    ZBTableWidgetFullGrid grid;
    QSignalSpy spy(&grid, &ZBTableWidgetFullGrid::sigCellClicked);
    grid.setChildrenInfo(infos(1), false);
    // The button carries its record in this property. Overwriting it with an invalid value gives a
    // cell without a record, for which the signal must still be sent, with a default-made record.
    buttonAt(grid, 0)->setCustomProperty(QStringLiteral("itemInfo"), QVariant());

    buttonAt(grid, 0)->click();
    QCOMPARE(spy.size(), 1);
    const auto info = spy.at(0).at(0).value<ZBItemInfo>();
    QVERIFY(info.name.isEmpty());
    QVERIFY(info.path.isEmpty());
    QVERIFY(info.icon.isNull());
}

void TestCellGrid::foreignSenderIgnored()
{
    ZBTableWidgetFullGrid grid;
    QSignalSpy spy(&grid, &ZBTableWidgetFullGrid::sigCellClicked);
    QPushButton other;
    // The slot is public, so any button can be connected to it. A sender of another class than the
    // grid's buttons must not produce a cell signal.
    connect(&other, &QPushButton::clicked, &grid, &ZBTableWidgetFullGrid::lstButtonClicked);
    other.click();
    QCOMPARE(spy.size(), 0);
}

// The receiver replaces all cells while the clicked button is still inside its own click(). The
// old button therefore has to outlive the call and be deleted later, or control would return into
// a destroyed object.
void TestCellGrid::receiverReplacesCells()
{
    ZBTableWidgetFullGrid grid;
    grid.setChildrenInfo(infos(4), true);
    QPointer<QWidget> clicked = buttonAt(grid, 2);
    QPointer<QWidget> container = clicked->parentWidget();
    connect(&grid, &ZBTableWidgetFullGrid::sigCellClicked, &grid,
            [&grid] { grid.setChildrenInfo(infos(2, QStringLiteral("next")), true); });

    buttonAt(grid, 2)->click();
    QVERIFY(clicked); // still alive until the event loop deletes it
    // The old cell must already be out of sight while it waits for deletion, whether it is hidden
    // itself or through its container.
    QVERIFY(clicked->isHidden() || !clicked->isVisibleTo(&grid));
    runDeferredDeletes();
    QVERIFY(!clicked);
    QVERIFY(!container);
    QCOMPARE(grid.cells().size(), 2);
    // Two and not six: the old buttons have to leave the group as well, or they would still take
    // part in its exclusive choice.
    QCOMPARE(grid.buttonGroup()->buttons().size(), 2);
    QCOMPARE(buttonAt(grid, 0)->fullText(), QStringLiteral("next0"));
}

void TestCellGrid::receiverDeletesButton()
{
    // A receiver that frees the button at once must not get a Leave sent to
    // freed memory.
    ZBTableWidgetFullGrid grid;
    grid.setChildrenInfo(infos(1), false);
    QPointer<ZBCustomToolButtonForQML> button = buttonAt(grid, 0);
    // The lambda holds its own QPointer, which turns null when the button dies, so running it
    // again would delete nothing.
    connect(&grid, &ZBTableWidgetFullGrid::sigCellClicked, &grid, [button] { delete button.data(); });

    button->click();
    QVERIFY(!button);
}

// Covers ownership in both directions: record cells vanish when widgets are handed in, and
// handed-in widgets belong to the grid from then on and are deleted when an empty list replaces
// them.
void TestCellGrid::replacedCellsAreGone()
{
    ZBTableWidgetFullGrid grid;
    grid.setChildrenInfo(infos(3), false);
    // Guarded pointers to each cell and its container, six in all. They become null on deletion,
    // where plain pointers would dangle and could not be tested.
    QList<QPointer<QWidget>> old;
    for (QWidget *cell : grid.cells())
        old << cell << cell->parentWidget();

    QList<QWidget *> external{new QPushButton, new QPushButton};
    QPointer<QWidget> firstExternal = external.first();
    grid.setChildrenWidget(external);
    runDeferredDeletes();
    for (const QPointer<QWidget> &widget : qAsConst(old))
        QVERIFY(!widget);
    // Handed-in widgets are not put in the button group, even when they are buttons, as these two
    // are.
    QVERIFY(grid.buttonGroup()->buttons().isEmpty());
    QCOMPARE(grid.cells(), external);
    // No cell size was set here, so this is the container size that the grid's defaults give.
    QCOMPARE(external.first()->parentWidget()->size(), QSize(64, 64));

    grid.setChildrenWidget({});
    runDeferredDeletes();
    QVERIFY(!firstExternal);
    QVERIFY(grid.cells().isEmpty());
}

// The grid's icon size applies to the table and to the buttons it builds itself; a widget handed
// in keeps the size its owner chose.
void TestCellGrid::iconSizeLeavesExternalWidgets()
{
    ZBTableWidgetFullGrid grid;
    auto *external = new QToolButton;
    external->setIconSize(QSize(16, 16));
    grid.setChildrenWidget({external});
    grid.setIconSize(QSize(90, 90));
    QCOMPARE(external->iconSize(), QSize(16, 16));
    QCOMPARE(grid.table()->iconSize(), QSize(90, 90));

    grid.setChildrenInfo(infos(1), false);
    grid.setIconSize(QSize(90, 90));
    QCOMPARE(buttonAt(grid, 0)->iconSize(), QSize(90, 90));
}

// Reading a name that was never set gives an invalid value, and setting a name twice keeps the
// later one.
void TestCellGrid::customProperties()
{
    ZBCustomToolButtonForQML button(nullptr, QStringLiteral("color:red"), QString(), QString(), QString(), QString());
    QVERIFY(!button.getCustomProperty(QStringLiteral("fileName")).isValid());
    button.setCustomProperty(QStringLiteral("fileName"), QStringLiteral("a"));
    button.setCustomProperty(QStringLiteral("fileName"), QStringLiteral("b"));
    QCOMPARE(button.getCustomProperty(QStringLiteral("fileName")).toString(), QStringLiteral("b"));
    QCOMPARE(button.objectName(), QStringLiteral("ZBCustomToolButtonForQML"));
    // The constructor wraps the bare rule in a selector made of class and object name. The object
    // name is therefore part of the styling, and changing it would cut the button off from its own
    // sheet.
    QVERIFY(button.styleSheet().contains(QStringLiteral("QToolButton#ZBCustomToolButtonForQML{color:red}")));
    QVERIFY(button.autoRaise());
}

// Three outer sheets, two kinds of cells and five states give 30 rows. The outer sheets matter
// because rules from a parent widget reach the cells too, and could win or lose differently under
// the two ways of styling.
void TestCellGrid::cellLookMatchesSheetPerCell_data()
{
    QTest::addColumn<QString>("outerSheet");
    QTest::addColumn<bool>("external");
    QTest::addColumn<QString>("state");
    const QList<QPair<const char *, QString>> outers{
        {"no outer sheet", QString()},
        {"outer backgrounds", QStringLiteral("QWidget{background-color:#ffffff}QToolButton{background-color:#ff00ff}")},
        {"outer text", QStringLiteral("QWidget{color:#0000ff;font-size:15px}")}};
    for (const auto &outer : outers) {
        for (bool external : {false, true}) {
            for (const char *state : {"normal", "hover", "pressed", "checked", "disabled"}) {
                QTest::addRow("%s, %s, %s", outer.first, external ? "handed-in" : "records", state)
                    << outer.second << external << QString::fromLatin1(state);
            }
        }
    }
}

// The grid styles its cells from one sheet on the table, and its
// containers take no part in styling; every state of a cell must look as
// with a plain container and a sheet on each container and button.
void TestCellGrid::cellLookMatchesSheetPerCell()
{
    QFETCH(QString, outerSheet);
    QFETCH(bool, external);
    QFETCH(QString, state);

    LookFixture shared(outerSheet, external);
    // Taken before the state is set, since picture() does not undo a state.
    const QImage normal = shared.picture(QStringLiteral("normal"));
    const QImage ours = shared.picture(state);
    // A fresh fixture, so that the state set on the first one cannot carry over.
    LookFixture perCell(outerSheet, external);
    perCell.useSheetPerCell();
    QCOMPARE(ours, perCell.picture(state));
    // Guards against two pictures that match merely because the state had no visible effect: each
    // state other than normal has to change the picture. Handed-in buttons are left out, as their
    // sheets fill just two of the five rules and need not differ in every state.
    if (!external)
        QCOMPARE(ours != normal, state != QLatin1String("normal"));
}

// The maximum is content minus view: 2000 - 300 = 1700 and 400 - 300 = 100. A bar gives up 10 of
// its length only when the other one is needed, so for "tall only" the vertical bar keeps 300
// while the horizontal one has 290.
void TestCellGrid::barMeasurement_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<bool>("vNeeded");
    QTest::addColumn<int>("vMaximum");
    QTest::addColumn<int>("vHeight");
    QTest::addColumn<bool>("hNeeded");
    QTest::addColumn<int>("hMaximum");
    QTest::addColumn<int>("hWidth");

    // Area 300 x 300; the bars are 10 thick.
    QTest::newRow("tall and wide") << QSize(400, 2000) << true << 1700 << 290 << true << 100 << 290;
    QTest::newRow("tall only") << QSize(300, 2000) << true << 1700 << 300 << false << 0 << 290;
    QTest::newRow("smaller") << QSize(200, 200) << false << 0 << 300 << false << 0 << 300;
}

void TestCellGrid::barMeasurement()
{
    QFETCH(QSize, content);
    QFETCH(bool, vNeeded);
    QFETCH(int, vMaximum);
    QFETCH(int, vHeight);
    QFETCH(bool, hNeeded);
    QFETCH(int, hMaximum);
    QFETCH(int, hWidth);

    ScrollFixture fixture(content);
    ZBScrollBar *v = fixture.area->verticalBar();
    ZBScrollBar *h = fixture.area->horizontalBar();
    QCOMPARE(v->isNeeded(), vNeeded);
    QCOMPARE(v->maximum(), vMaximum);
    // The bars lie over the content and take no room from it, so a page is the full 300 and not
    // 290.
    QCOMPARE(v->pageStep(), 300);
    QCOMPARE(v->height(), vHeight);
    QCOMPARE(h->isNeeded(), hNeeded);
    QCOMPARE(h->maximum(), hMaximum);
    QCOMPARE(h->width(), hWidth);
    QCOMPARE(v->width(), 10);
    QCOMPARE(h->height(), 10);
    // Being needed does not make a bar visible; at rest both stay hidden.
    QVERIFY(v->isHidden() && h->isHidden());

    // One pixel more is enough, while resizing to the same size would send no resize event. The
    // bars move to the far edges: 300 - 10 = 290 across and 301 - 10 = 291 down.
    fixture.area->resize(300, 301); // a resize also places the bars
    QCOMPARE(v->pos(), QPoint(290, 0));
    QCOMPARE(h->pos(), QPoint(0, 291));
}

void TestCellGrid::kineticScrollMovesBars()
{
    ScrollFixture fixture(QSize(400, 2000));
    // A scroll time of 0 jumps to the target without an animation, so one round of events is
    // enough. The position then has to agree in three places: the inner bar, the overlay bar and
    // the content, which moves by the negative value.
    fixture.scroller()->scrollTo(QPointF(0, 500), 0);
    QCoreApplication::processEvents();
    QCOMPARE(fixture.innerVertical()->value(), 500);
    QCOMPARE(fixture.area->verticalBar()->value(), 500);
    QCOMPARE(fixture.content->pos(), QPoint(0, -500));

    // The scroll range ends at the last page, not one view past it.
    fixture.scroller()->scrollTo(QPointF(0, 5000), 0);
    QCoreApplication::processEvents();
    QCOMPARE(fixture.scroller()->finalPosition(), QPointF(0, 1700));
    QCOMPARE(fixture.area->verticalBar()->value(), 1700);
}

// The opposite direction to the kinetic scroll: the overlay bars drive the inner ones. No events
// are processed in between, so the change has to arrive within setValue() itself.
void TestCellGrid::overlayBarMovesContent()
{
    ScrollFixture fixture(QSize(400, 2000));
    fixture.area->verticalBar()->setValue(700);
    fixture.area->horizontalBar()->setValue(60);
    QCOMPARE(fixture.innerVertical()->value(), 700);
    QCOMPARE(fixture.innerHorizontal()->value(), 60);
    QCOMPARE(fixture.content->pos(), QPoint(-60, -700));

    fixture.area->resetScrollPosition();
    QCOMPARE(fixture.content->pos(), QPoint(0, 0));
}

void TestCellGrid::withoutContentNoKineticScroll()
{
    QWidget window;
    auto *area = new ZBScrollArea(&window);
    area->resize(300, 300);
    window.show();
    QScroller *scroller = QScroller::scroller(area->scrolledWidget());
    // The spy can record a signal argument only if its type is registered, so this has to come
    // before the spy.
    qRegisterMetaType<QScroller::State>();
    QSignalSpy spy(area->scrolledWidget(), &ZBScrolledWidget::stateChanged);
    scroller->scrollTo(QPointF(0, 500), 0);
    QCoreApplication::processEvents();
    // A scroller starts only if its target accepts the prepare event. Staying inactive without any
    // state change shows that an area with no content refuses it.
    QCOMPARE(scroller->state(), QScroller::Inactive);
    QVERIFY(spy.isEmpty());
    // Measuring without content must work too, and finds no need for a bar.
    area->sltOnContentSizeChanged();
    QVERIFY(!area->verticalBar()->isNeeded());
}

void TestCellGrid::gestureFollowsTouchSwitch()
{
    // The ctest run with "--touch" checks the finger gesture, the plain run
    // the mouse gesture; a touch gesture is the one that takes touch events.
    const bool touch = QCoreApplication::arguments().contains(QStringLiteral("--touch"));
    ZBScrolledWidget widget;
    QVERIFY(QScroller::hasScroller(&widget));
    // The zero value is what grabbedGesture() returns when no gesture has been grabbed.
    QVERIFY(QScroller::grabbedGesture(&widget) != Qt::GestureType(0));
    QCOMPARE(widget.testAttribute(Qt::WA_AcceptTouchEvents), touch);
}

void TestCellGrid::dragScrollsContent()
{
    // A finger drag under "--touch", a left-button drag otherwise.
    const bool touch = QCoreApplication::arguments().contains(QStringLiteral("--touch"));
    ScrollFixture fixture(QSize(400, 2000));
    QWidget *target = fixture.area->scrolledWidget();
    // Ten moves of 15 take the pointer from y 250 to 100, a path of 150 upwards that stays inside
    // the 300 high area. Dragging up scrolls down, so the bar's value has to grow.
    QPoint pos(150, 250);
    if (touch) {
        QTouchDevice *device = QTest::createTouchDevice();
        // The temporary sequence object sends its event when it is destroyed at the end of the
        // statement, so each step is delivered separately.
        QTest::touchEvent(target, device).press(0, pos, target);
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(10);
            pos.ry() -= 15;
            QTest::touchEvent(target, device).move(0, pos, target);
        }
        QTest::touchEvent(target, device).release(0, pos, target);
    } else {
        sendMouseAt(target, QEvent::MouseButtonPress, pos);
        for (int i = 0; i < 10; ++i) {
            // The pauses give the scroller time between the moves. It works out speed from elapsed
            // time, and moves sent all at once would not look like a drag.
            QTest::qWait(10);
            pos.ry() -= 15;
            sendMouseAt(target, QEvent::MouseMove, pos);
        }
        sendMouseAt(target, QEvent::MouseButtonRelease, pos);
    }
    // Scrolling may go on after the release, so the value is polled. The limit is well below the
    // 150 dragged, because the first part of the path goes into recognising the gesture.
    QTRY_VERIFY(fixture.area->verticalBar()->value() > 50);
    QCOMPARE(fixture.innerVertical()->value(), fixture.area->verticalBar()->value());
}

// A bar shows while it is needed and at least one of three things holds: the pointer is over the
// area, the bar is pressed, or scrolling is going on. Ending one does not hide it while another
// holds, so "enter, press, release" stays shown, whereas "scrolling, inactive" ends hidden.
void TestCellGrid::barVisibility_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("shown");

    // 200 x 200 fits the 300 x 300 area both ways and 400 x 2000 exceeds it both ways, so both
    // bars share one expected result.
    const QSize small(200, 200);
    const QSize large(400, 2000);
    QTest::newRow("small, enter") << small << QStringList{"enter"} << false;
    QTest::newRow("small, press") << small << QStringList{"press"} << false;
    QTest::newRow("small, scrolling") << small << QStringList{"scrolling"} << false;
    QTest::newRow("large, at rest") << large << QStringList{} << false;
    QTest::newRow("large, enter") << large << QStringList{"enter"} << true;
    QTest::newRow("large, enter, leave") << large << QStringList{"enter", "leave"} << false;
    QTest::newRow("large, press") << large << QStringList{"press"} << true;
    QTest::newRow("large, press, release") << large << QStringList{"press", "release"} << false;
    QTest::newRow("large, enter, press, release") << large << QStringList{"enter", "press", "release"} << true;
    QTest::newRow("large, press, inactive") << large << QStringList{"press", "inactive"} << true;
    QTest::newRow("large, enter, inactive") << large << QStringList{"enter", "inactive"} << true;
    QTest::newRow("large, scrolling") << large << QStringList{"scrolling"} << true;
    QTest::newRow("large, scrolling, inactive") << large << QStringList{"scrolling", "inactive"} << false;
}

void TestCellGrid::barVisibility()
{
    QFETCH(QSize, content);
    QFETCH(QStringList, steps);
    QFETCH(bool, shown);

    ScrollFixture fixture(content);
    ZBScrolledWidget *scrolled = fixture.area->scrolledWidget();
    const QList<ZBScrollBar *> bars{fixture.area->verticalBar(), fixture.area->horizontalBar()};
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("enter"))
            sendToArea(fixture.area, QEvent::Enter);
        else if (step == QLatin1String("leave"))
            sendToArea(fixture.area, QEvent::Leave);
        else if (step == QLatin1String("scrolling"))
            emit scrolled->stateChanged(QScroller::Scrolling);
        else if (step == QLatin1String("inactive"))
            emit scrolled->stateChanged(QScroller::Inactive);
        else
            for (ZBScrollBar *bar : bars)
                sendMouse(bar, step == QLatin1String("press") ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
    }
    // No waiting before the check: showing and hiding have to take effect during the events
    // themselves.
    for (ZBScrollBar *bar : bars)
        QCOMPARE(!bar->isHidden(), shown);
}

int main(int argc, char **argv)
{
    // "--touch" is the application's switch; the test runner would reject it.
    QApplication app(argc, argv);
    // A fixed 96 dpi keeps font sizes, and the sizes and pictures that depend on them, independent
    // of the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Captions log a line per cell; only the test that expects it listens.
    QLoggingCategory::setFilterRules(QStringLiteral("panelforge.debug=false"));
    std::vector<char *> testArgs;
    // Runs after QApplication has removed the options it knows from argc and argv. The switch is
    // dropped from this copy alone, so the tests still find it through
    // QCoreApplication::arguments(). The program name in argv[0] is kept, as qExec() expects it
    // first.
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "--touch") != 0)
            testArgs.push_back(argv[i]);
    }
    TestCellGrid test;
    // The result is 0 when all tests pass and otherwise tells of failures, so it can serve
    // directly as the exit code for ctest.
    return QTest::qExec(&test, int(testArgs.size()), testArgs.data());
}

#include "tst_cellgrid.moc"
