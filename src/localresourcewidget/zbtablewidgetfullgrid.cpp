// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbtablewidgetfullgrid.h"

#include "common/framesetting.h"
#include "common/stylesheetpaint.h"
#include "localresourcewidget/zbcustomtoolbuttonforqml.h"
#include "localresourcewidget/zbgridcellcontainer.h"
#include "panelforgelog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr int kInitialColumns = 5;
constexpr int kWholeCaption = 13;
constexpr int kCutCaption = 10;

const char kItemInfo[] = "itemInfo";

// Object names of the containers around cells built from records and
// around widgets handed in; the table's sheet styles them by these.
const char kItemCell[] = "ZBTableWidgetFullGrid_itemCell";
const char kWidgetCell[] = "ZBTableWidgetFullGrid_widgetCell";

// The look of the cell buttons built from records.
const char kNormalLook[] = "border:0px solid #e6e6e6";
const char kPressedLook[] = "border:0px solid blue;background-color:#dfdfdf";
const char kCheckedLook[] = "border:0px solid orange;background-color:#dfdfdf";
const char kHoverLook[] = "background-color:#dfdfdf";
const char kDisabledLook[] = "border:0px solid gray;background-color:white";

// The table's own rule and, in the same sheet, the rules of every cell:
// containers transparent down to their contents, and the record buttons'
// five rules. One sheet for the grid instead of two per cell, each parsed
// and matched for its own widget. Within one sheet the cell rules outrank
// the table's by specificity, as they outranked it by nesting when each
// cell carried a copy; the record buttons' rules outrank the containers'.
// Only table views read the grid-line colour; under "*" the look of every
// cell would carry it.
QString tableSheet()
{
    const QString item = QStringLiteral("QWidget#") + QLatin1String(kItemCell);
    const QString widget = QStringLiteral("QWidget#") + QLatin1String(kWidgetCell);
    return QStringLiteral("*{border:0px solid lightgray}QTableView{gridline-color:#e6e6e6}")
        + QStringLiteral("%1,%1 QWidget,%2,%2 QWidget{background-color:rgba(0,0,0,0)}").arg(item, widget)
        + ZBCustomToolButtonForQML::lookRules(item + QStringLiteral(" > "), QLatin1String(kNormalLook),
                                              QLatin1String(kPressedLook), QLatin1String(kCheckedLook),
                                              QLatin1String(kHoverLook), QLatin1String(kDisabledLook));
}

int ceilDiv(int a, int b)
{
    return b > 0 ? (a + b - 1) / b : 0;
}

QString caption(const QString &name)
{
    return name.size() <= kWholeCaption ? name : name.left(kCutCaption) + QStringLiteral("...");
}

} // namespace

ZBTableWidgetFullGrid::ZBTableWidgetFullGrid(QWidget *parent)
    : QWidget(parent)
    , m_pButtonGroup(new QButtonGroup(this))
{
    m_pButtonGroup->setExclusive(true);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft);
    setStyleSheet(QStringLiteral("border:0px solid gray;border-bottom:1px solid gray"));

    m_pTableWidget = new QTableWidget(this);
    layout->addWidget(m_pTableWidget);
    m_pTableWidget->horizontalHeader()->hide();
    m_pTableWidget->verticalHeader()->hide();
    m_pTableWidget->setStyleSheet(tableSheet());
    m_pTableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTableWidget->setAutoScroll(false);
    m_pTableWidget->setFocusPolicy(Qt::NoFocus);
    m_pTableWidget->setShowGrid(true);
    m_pTableWidget->setColumnCount(kInitialColumns);
    for (int c = 0; c < kInitialColumns; ++c)
        m_pTableWidget->setColumnWidth(c, m_cellSize.width());
    m_pTableWidget->setIconSize(m_iconSize);
    m_pTableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTableWidget->viewport()->installEventFilter(this);
    m_pWatchedParent = parentWidget();
    if (m_pWatchedParent)
        m_pWatchedParent->installEventFilter(this);
    adjustSize();
}

ZBGridCellContainer *ZBTableWidgetFullGrid::newContainer()
{
    // Born in the table's viewport, where the table would move it anyway:
    // each move repolishes the container and its cell under the sheets.
    auto *container = new ZBGridCellContainer(m_pTableWidget->viewport());
    container->setObjectName(QLatin1String(m_bExternal ? kWidgetCell : kItemCell));
    if (m_bExternal)
        container->setFixedSize(m_cellSize);
    return container;
}

void ZBTableWidgetFullGrid::releaseCells()
{
    // A cell may be replaced from inside its own click, so the old ones go
    // with deleteLater; until then they are hidden, out of the group and
    // deaf. Their Qt parents still own them should no event loop run.
    m_batchTimer.stop();
    m_bBatchesAfterPaint = false;
    m_infos.clear();
    m_pendingIcons.clear();
    m_disabledCells.clear();
    m_nPending = 0;
    m_nNextBatch = 0;
    for (int i = m_cells.size() - 1; i >= 0; --i) {
        QWidget *cell = m_cells.takeAt(i);
        if (!cell)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(cell)) {
            m_pButtonGroup->removeButton(button);
            disconnect(button, nullptr, this, nullptr);
        }
        if (QWidget *container = cell->parentWidget()) {
            container->hide();
            container->deleteLater();
        }
    }
    m_pTableWidget->clearContents();
    // Removing the rows takes the old containers out of the table's own
    // bookkeeping; the table defers their deletion too.
    m_pTableWidget->setRowCount(0);
}

void ZBTableWidgetFullGrid::setChildrenInfo(const QList<ZBItemInfo> &infos, bool checkable)
{
    m_bExternal = false;
    releaseCells();
    m_infos = infos;
    m_bCheckable = checkable;
    m_nPending = infos.size();
    m_cells.reserve(infos.size());
    for (int i = 0; i < infos.size(); ++i)
        m_cells.append(nullptr);
    refreshTableSize();
    resetCellWidgets();
    // A grid out of view has no first screen to hurry.
    if (!isVisible()) {
        buildPendingCells();
        return;
    }
    buildRowsInView();
    if (m_nPending == 0)
        return;
    // The rest once the first screen is drawn, or after a while should the
    // window not be drawn (minimised, covered).
    constexpr int kUndrawnMs = 250;
    m_bBatchesAfterPaint = true;
    m_batchTimer.start(kUndrawnMs, this);
}

void ZBTableWidgetFullGrid::buildCell(int index)
{
    const ZBItemInfo &info = m_infos.at(index);
    ZBGridCellContainer *container = newContainer();
    auto *button = new ZBCustomToolButtonForQML(container, QLatin1String(kNormalLook), QLatin1String(kPressedLook),
                                                QLatin1String(kCheckedLook), QLatin1String(kHoverLook),
                                                QLatin1String(kDisabledLook),
                                                ZBCustomToolButtonForQML::LookSheet::Shared);
    if (!info.name.isEmpty()) {
        qCDebug(lcPanelForge) << "ZBTableWidgetFullGrid  button->setText" << info.name;
        button->setText(caption(info.name));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    button->setToolTip(PanelForge::identifierText(info.name));
    button->setFullText(info.name);
    button->setIcon(m_pendingIcons.value(index, info.icon));
    button->setIconSize(m_iconSize);
    button->setCustomProperty(QLatin1String(kItemInfo), QVariant::fromValue(info));
    button->setCheckable(m_bCheckable);
    button->setEnabled(!m_disabledCells.contains(index));
    connect(button, &QToolButton::clicked, this, &ZBTableWidgetFullGrid::lstButtonClicked);
    // The ids the group would choose itself (-2, -3, ...), without its
    // search over all earlier buttons for each new one.
    m_pButtonGroup->addButton(button, -2 - index);
    // Sized first, it needs no size hint to be centred.
    button->setFixedSize(cellWidgetSize(index));
    container->setCell(button);
    m_cells[index] = button;
    // The records go once every button is made: cleared one by one, the
    // list, shared with the caller's until then, would be copied whole
    // before the first screen.
    if (--m_nPending == 0)
        m_infos.clear();
    m_pendingIcons.remove(index);
    m_disabledCells.remove(index);
    placeCell(index);
}

void ZBTableWidgetFullGrid::buildRowsInView()
{
    const int columns = m_pTableWidget->columnCount();
    const int cellH = m_cellSize.height();
    if (m_nPending == 0 || columns <= 0 || cellH <= 0)
        return;
    // The part of the grid its parent shows, or the area's height from the
    // top, and that height again above and below it.
    QWidget *parent = parentWidget();
    const int top = parent ? -y() : 0;
    const int screen = qMax(parent ? parent->height() : 0, m_areaSize.height());
    const int firstRow = qMax(0, (top - screen) / cellH);
    const int lastRow = (top + 2 * screen) / cellH;
    const int end = qMin(m_cells.size(), (lastRow + 1) * columns);
    for (int i = firstRow * columns; i < end; ++i) {
        if (!m_cells.at(i))
            buildCell(i);
    }
}

void ZBTableWidgetFullGrid::buildBatch()
{
    // A few milliseconds' worth of buttons, in cell order, so that the
    // screen keeps answering while the rest is made.
    constexpr int kBatchMs = 4;
    QElapsedTimer timer;
    timer.start();
    while (m_nPending > 0 && m_nNextBatch < m_cells.size()) {
        if (!m_cells.at(m_nNextBatch))
            buildCell(m_nNextBatch);
        ++m_nNextBatch;
        if (timer.elapsed() >= kBatchMs)
            break;
    }
    if (m_nPending == 0)
        m_batchTimer.stop();
    else
        m_batchTimer.start(0, this);
}

void ZBTableWidgetFullGrid::buildPendingCells()
{
    for (int i = 0; m_nPending > 0 && i < m_cells.size(); ++i) {
        if (!m_cells.at(i))
            buildCell(i);
    }
    m_batchTimer.stop();
    m_bBatchesAfterPaint = false;
}

void ZBTableWidgetFullGrid::setCellIcon(int index, const QIcon &icon)
{
    if (m_bExternal || index < 0 || index >= m_cells.size())
        return;
    if (auto *button = qobject_cast<QAbstractButton *>(m_cells.at(index)))
        button->setIcon(icon);
    else
        m_pendingIcons.insert(index, icon);
}

void ZBTableWidgetFullGrid::setCellEnabled(int index, bool enabled)
{
    if (m_bExternal || index < 0 || index >= m_cells.size())
        return;
    if (QWidget *cell = m_cells.at(index))
        cell->setEnabled(enabled);
    else if (enabled)
        m_disabledCells.remove(index);
    else
        m_disabledCells.insert(index);
}

void ZBTableWidgetFullGrid::setChildrenWidget(const QList<QWidget *> &widgets)
{
    m_bExternal = true;
    releaseCells();
    for (QWidget *widget : widgets) {
        widget->setFixedSize(m_cellSize.width() - 1, m_cellSize.height() - 1);
        newContainer()->setCell(widget);
        m_cells.append(widget);
    }
    refreshTableSize();
    resetCellWidgets();
}

void ZBTableWidgetFullGrid::refreshTableSize()
{
    const int n = m_cells.size();
    const int columns = m_pTableWidget->columnCount();
    const int cellW = m_cellSize.width();
    const int cellH = m_cellSize.height();
    const int contentRows = (n == 0 || columns == 0) ? 0 : ceilDiv(n, columns);
    const int fillRows = ceilDiv(m_areaSize.height(), cellH);
    // Rows and columns are born at the cell size: setting each one's size
    // below then changes nothing and schedules no extra relayout of every
    // cell widget.
    m_pTableWidget->verticalHeader()->setDefaultSectionSize(cellH);
    m_pTableWidget->horizontalHeader()->setDefaultSectionSize(cellW);
    m_pTableWidget->setRowCount(m_bFill ? std::max(contentRows, fillRows) : contentRows);
    // Each resize of a section costs the header a search, even to the
    // size it has.
    for (int r = 0; r < m_pTableWidget->rowCount(); ++r) {
        if (m_pTableWidget->rowHeight(r) != cellH)
            m_pTableWidget->setRowHeight(r, cellH);
    }
    for (int c = 0; c < columns; ++c) {
        if (m_pTableWidget->columnWidth(c) != cellW)
            m_pTableWidget->setColumnWidth(c, cellW);
    }

    const int height = cellH * contentRows >= m_areaSize.height() ? m_pTableWidget->rowCount() * cellH
                                                                   : m_areaSize.height() - 1;
    setFixedSize(columns * cellW, height);
    adjustSize();
}

void ZBTableWidgetFullGrid::resetCellWidgets()
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (m_cells.at(i))
            placeCell(i);
    }
}

QSize ZBTableWidgetFullGrid::cellWidgetSize(int index) const
{
    // The first row and column leave a pixel more to the table's grid.
    const int columns = m_pTableWidget->columnCount();
    const bool firstColumn = columns <= 0 || index % columns == 0;
    const bool firstRow = columns <= 0 || index < columns;
    return QSize(m_cellSize.width() - (firstColumn ? 2 : 1), m_cellSize.height() - (firstRow ? 2 : 1));
}

void ZBTableWidgetFullGrid::placeCell(int index)
{
    const int columns = m_pTableWidget->columnCount();
    if (columns <= 0)
        return;
    const int r = index / columns;
    const int c = index % columns;
    if (r >= m_pTableWidget->rowCount())
        return;
    QWidget *cell = m_cells.at(index);
    cell->setFixedSize(cellWidgetSize(index));
    auto *container = qobject_cast<ZBGridCellContainer *>(cell->parentWidget());
    if (!container)
        return;
    if (m_pTableWidget->cellWidget(r, c) != container)
        m_pTableWidget->setCellWidget(r, c, container);
    container->placeCell();
}

void ZBTableWidgetFullGrid::setCellSize(const QSize &size)
{
    m_cellSize = size;
    for (int r = 0; r < m_pTableWidget->rowCount(); ++r)
        m_pTableWidget->setRowHeight(r, size.height());
    for (int c = 0; c < m_pTableWidget->columnCount(); ++c)
        m_pTableWidget->setColumnWidth(c, size.width());
    for (QWidget *cell : qAsConst(m_cells)) {
        if (!cell)
            continue;
        cell->setFixedSize(size);
        if (auto *container = qobject_cast<ZBGridCellContainer *>(cell->parentWidget())) {
            container->setFixedSize(size);
            container->placeCell();
        }
    }
    refreshTableSize();
}

void ZBTableWidgetFullGrid::setIconSize(const QSize &size)
{
    m_iconSize = size;
    m_pTableWidget->setIconSize(size);
    if (m_bExternal)
        return;
    for (QWidget *cell : qAsConst(m_cells)) {
        if (auto *button = qobject_cast<ZBCustomToolButtonForQML *>(cell))
            button->setIconSize(size);
    }
}

void ZBTableWidgetFullGrid::setColumnCount(int n)
{
    // Moving a container to another table cell would let the table delete
    // it; the cells get fresh containers and the old ones go with the rows.
    for (QWidget *cell : qAsConst(m_cells)) {
        if (QWidget *old = cell ? cell->parentWidget() : nullptr) {
            newContainer()->setCell(cell);
            old->hide();
            old->deleteLater();
        }
    }
    m_pTableWidget->setRowCount(0);
    m_pTableWidget->setColumnCount(n);
    for (int c = 0; c < n; ++c)
        m_pTableWidget->setColumnWidth(c, m_cellSize.width());
    refreshTableSize();
    resetCellWidgets();
    buildRowsInView();
}

void ZBTableWidgetFullGrid::setFill(bool on)
{
    m_bFill = on;
    refreshTableSize();
}

void ZBTableWidgetFullGrid::setAreaSize(int width, int height)
{
    m_areaSize = QSize(width, height);
    refreshTableSize();
}

void ZBTableWidgetFullGrid::setCellRules(const QString &rules)
{
    if (rules == m_strCellRules)
        return;
    m_strCellRules = rules;
    // After the grid's own rules, so that they win where they tie.
    m_pTableWidget->setStyleSheet(tableSheet() + rules);
}

QString ZBTableWidgetFullGrid::widgetCellScope()
{
    return QStringLiteral("QWidget#") + QLatin1String(kWidgetCell) + QStringLiteral(" > ");
}

void ZBTableWidgetFullGrid::setExclusive(bool on)
{
    m_pButtonGroup->setExclusive(on);
}

void ZBTableWidgetFullGrid::setShowGrid(bool on)
{
    m_pTableWidget->setShowGrid(on);
}

void ZBTableWidgetFullGrid::lstButtonClicked()
{
    QPointer<ZBCustomToolButtonForQML> button = qobject_cast<ZBCustomToolButtonForQML *>(sender());
    if (!button)
        return;
    button->setChecked(true);
    emit sigCellClicked(button->getCustomProperty(QLatin1String(kItemInfo)).value<ZBItemInfo>());
    // The pointer still rests on the button; end its hover look. A receiver
    // may have deleted the button meanwhile.
    if (button) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
    }
}

void ZBTableWidgetFullGrid::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    PanelForge::paintStyleSheet(this);
}

bool ZBTableWidgetFullGrid::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // Its parent's height is the height in view.
        if (m_pWatchedParent)
            m_pWatchedParent->removeEventFilter(this);
        m_pWatchedParent = parentWidget();
        if (m_pWatchedParent)
            m_pWatchedParent->installEventFilter(this);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        // Scrolling moves the grid within its parent.
        buildRowsInView();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool ZBTableWidgetFullGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pWatchedParent && event->type() == QEvent::Resize)
        buildRowsInView();
    else if (watched == m_pTableWidget->viewport() && event->type() == QEvent::Paint && m_bBatchesAfterPaint) {
        m_bBatchesAfterPaint = false;
        m_batchTimer.start(0, this);
    }
    return QWidget::eventFilter(watched, event);
}

void ZBTableWidgetFullGrid::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_batchTimer.timerId())
        buildBatch();
    else
        QWidget::timerEvent(event);
}
