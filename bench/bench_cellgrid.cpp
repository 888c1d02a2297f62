// SPDX-License-Identifier: LGPL-2.1-or-later
// Building and replacing 1,000 and 5,000 cells of the resource grid from
// item records, against a plain QGridLayout of QToolButtons with the same
// icons and one style sheet on their parent; then one kinetic scroll step
// over 5,000 cells against moving a plain scroll area's bar. Both windows
// show the same visible area, and both grids place their buttons at the
// same pitch, so each side paints the same few cells.
#include "benchsupport.h"
#include "localresourcewidget/zbiteminfo.h"
#include "localresourcewidget/zbscrollarea.h"
#include "localresourcewidget/zbscrolledwidget.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kColumns = 5;
const QSize kCell(120, 110);
const QSize kIcon(110, 100);
// The window is 600 x 600: five columns of 120 pixels across, and 600 / 110 gives five full rows
// and part of a sixth, so about 30 cells are in view however many the grid holds.
const QSize kWindow(kColumns * kCell.width(), 600);

const QString kPlainSheet = QStringLiteral(
    "QToolButton{border:0px solid #e6e6e6}"
    "QToolButton:pressed{border:0px solid blue;background-color:#dfdfdf}"
    "QToolButton:checked{border:0px solid orange;background-color:#dfdfdf}"
    "QToolButton:hover:!pressed:!checked{background-color:#dfdfdf}"
    "QToolButton:disabled{border:0px solid gray;background-color:white}");

// Pixmaps need a running QApplication, so this must not be called from a namespace-scope
// initialiser.
QList<QIcon> icons()
{
    QList<QIcon> list;
    for (Qt::GlobalColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow}) {
        QPixmap pixmap(kIcon);
        pixmap.fill(colour);
        list << QIcon(pixmap);
    }
    return list;
}

QList<ZBItemInfo> infos(int count, const QString &prefix)
{
    // Made on the first call, which main reaches after it has created the application. Later calls
    // share the same four icons, so picture creation stays out of the figures; cell 6 takes icon 6
    // % 4 = 2, the blue one.
    static const QList<QIcon> pictures = icons();
    QList<ZBItemInfo> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list << ZBItemInfo{QStringLiteral("%1_%2").arg(prefix).arg(i), pictures.at(i % pictures.size()),
                           QStringLiteral("/pictures/%1_%2.png").arg(prefix).arg(i)};
    return list;
}

// Times the work together with what it leaves queued: layout requests, paints and deleteLater()
// calls.
qint64 timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // processEvents() alone does not carry out deferred deletions here, so they are sent
    // explicitly. Without this, cells dropped through deleteLater() would pile up and their cost
    // would be missing from the sample.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

struct OurGrid
{
    QWidget window;
    // A child of window, which deletes it. window must stay declared first, because members are
    // initialised in declaration order.
    ZBTableWidgetFullGrid *grid = new ZBTableWidgetFullGrid(&window);

    OurGrid()
    {
        window.resize(kWindow);
        grid->setFill(false);
        grid->setAreaSize(kWindow.width(), kWindow.height());
        grid->setColumnCount(kColumns);
        grid->setCellSize(kCell);
        grid->setIconSize(kIcon);
    }
    void fill(const QList<ZBItemInfo> &list)
    {
        grid->setChildrenInfo(list, false);
        grid->setExclusive(true);
    }
};

// The baseline. The style sheet sits once on the parent and reaches the buttons by inheritance.
struct PlainGrid
{
    QWidget window;
    QWidget *grid = new QWidget(&window);
    QGridLayout *layout = new QGridLayout(grid);
    QList<QToolButton *> buttons;

    PlainGrid()
    {
        window.resize(kWindow);
        grid->setStyleSheet(kPlainSheet);
        // One pixel between buttons, as the table's grid lines leave.
        layout->setSpacing(1);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    void fill(const QList<ZBItemInfo> &list)
    {
        // Hidden while it changes: a button shown into a visible grid makes
        // Qt lay out the whole grid again, once per button.
        grid->hide();
        // Deletes the buttons at once, and each one leaves the layout as it goes. The list must be
        // cleared with them, or the next fill would delete the same pointers again.
        qDeleteAll(buttons);
        buttons.clear();
        for (int i = 0; i < list.size(); ++i) {
            auto *button = new QToolButton(grid);
            button->setText(list[i].name);
            button->setToolTip(QObject::tr(list[i].name.toUtf8().constData()));
            button->setIcon(list[i].icon);
            button->setIconSize(kIcon);
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            // One pixel less than the cell each way: 119 + 1 of spacing gives the 120 pitch
            // across, 109 + 1 the 110 down.
            button->setFixedSize(kCell.width() - 1, kCell.height() - 1);
            // Fills row by row: item 7 goes to row 7 / 5 = 1, column 7 % 5 = 2.
            layout->addWidget(button, i / kColumns, i % kColumns);
            buttons << button;
        }
        // Needed even before the window is first shown, since an explicitly hidden child stays
        // hidden when its parent appears.
        grid->show();
    }
};

struct Result
{
    double ours;
    double plain;
};

// Times the fill and the first showing of an empty grid. Construction happens before the timer
// starts and destruction after the result is taken, so neither counts.
template<typename Grid>
qint64 build(const QList<ZBItemInfo> &list)
{
    Grid grid;
    return timed([&] {
        grid.fill(list);
        grid.window.show();
    });
}

template<typename Grid>
qint64 replace(const QList<ZBItemInfo> &first, const QList<ZBItemInfo> &second)
{
    Grid grid;
    grid.fill(first);
    grid.window.show();
    // Finishes the first fill's layout and painting before timing, so that only the swap to the
    // second list is measured.
    QCoreApplication::processEvents();
    return timed([&] { grid.fill(second); });
}

Result buildRound(int count)
{
    const QList<ZBItemInfo> list = infos(count, QStringLiteral("picture"));
    build<OurGrid>(list); // warm up caches on both sides
    build<PlainGrid>(list);
    std::vector<qint64> ours;
    std::vector<qint64> plain;
    // The two sides alternate within a round, so a slow spell of the machine falls on both rather
    // than on one.
    for (int round = 0; round < Bench::rounds(kRounds); ++round) {
        ours.push_back(build<OurGrid>(list));
        plain.push_back(build<PlainGrid>(list));
    }
    return {Bench::medianMs(ours), Bench::medianMs(plain)};
}

Result replaceRound(int count)
{
    const QList<ZBItemInfo> first = infos(count, QStringLiteral("picture"));
    // The other prefix makes each name and path differ from the first list, while the icon at each
    // index stays the same.
    const QList<ZBItemInfo> second = infos(count, QStringLiteral("photo"));
    std::vector<qint64> ours;
    std::vector<qint64> plain;
    for (int round = 0; round < Bench::rounds(kRounds); ++round) {
        ours.push_back(replace<OurGrid>(first, second));
        plain.push_back(replace<PlainGrid>(first, second));
    }
    return {Bench::medianMs(ours), Bench::medianMs(plain)};
}

Result scrollRound(int count)
{
    const QList<ZBItemInfo> list = infos(count, QStringLiteral("picture"));

    QWidget ourWindow;
    auto *area = new ZBScrollArea(&ourWindow);
    auto *grid = new ZBTableWidgetFullGrid;
    grid->setFill(false);
    grid->setColumnCount(kColumns);
    grid->setCellSize(kCell);
    grid->setIconSize(kIcon);
    grid->setAreaSize(kColumns * kCell.width(), 600);
    area->setWidget(grid);
    grid->setChildrenInfo(list, false);
    area->resize(kColumns * kCell.width() + 10, 600);
    ourWindow.resize(area->size());
    ourWindow.show();
    area->sltOnContentSizeChanged();
    QScroller *scroller = QScroller::scroller(area->scrolledWidget());

    QWidget plainWindow;
    auto *plainArea = new QScrollArea(&plainWindow);
    PlainGrid *plainGrid = new PlainGrid;
    plainGrid->fill(list);
    // QScrollArea does not resize its widget by default, so the grid needs its full height here:
    // 5,000 cells make 1,000 rows, 1,000 x 109 + 999 = 109,999 pixels.
    plainGrid->grid->adjustSize();
    // Reparents the grid into the scroll area, which owns it from here on.
    plainArea->setWidget(plainGrid->grid);
    plainArea->resize(area->size());
    plainWindow.resize(area->size());
    plainWindow.show();
    QCoreApplication::processEvents();

    std::vector<qint64> ours;
    std::vector<qint64> plain;
    for (int round = 0; round < Bench::rounds(kRounds) * 4; ++round) {
        // Each step of 997 pixels is longer than the 600-pixel view, so no cell stays visible from
        // one step to the next. Twenty steps end at 19,940, well short of the end of 5,000 cells;
        // a much smaller count would clamp the plain bar and leave it nothing to move.
        const int y = (round + 1) * 997;
        // A duration of 0 asks for a jump instead of an animation spread over time.
        ours.push_back(timed([&] { scroller->scrollTo(QPointF(0, y), 0); }));
        plain.push_back(timed([&] { plainArea->verticalScrollBar()->setValue(y); }));
    }
    // Frees only the struct and its own, now empty, window; the grid and its buttons go with
    // plainWindow at the end of the function.
    delete plainGrid;
    return {Bench::medianMs(ours), Bench::medianMs(plain)};
}

void report(const QString &what, const Result &result, double target)
{
    Bench::print({what, result.ours, result.plain, target});
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Set before the measurements, so that writing debug messages is not timed as grid work.
    QLoggingCategory::setFilterRules(QStringLiteral("panelforge.debug=false"));
    const std::vector<int> counts = Bench::quick() ? std::vector<int>{1000} : std::vector<int>{1000, 5000};
    for (int count : counts) {
        report(QStringLiteral("cell grid, build %1 cells").arg(count), buildRound(count), 2.0);
        report(QStringLiteral("cell grid, replace %1 cells").arg(count), replaceRound(count), 2.0);
    }
    report(QStringLiteral("cell grid, kinetic scroll step over 5000 cells"), scrollRound(5000), 0.0);
    return 0;
}
