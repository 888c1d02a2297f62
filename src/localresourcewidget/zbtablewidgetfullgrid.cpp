#include "localresourcewidget/zbtablewidgetfullgrid.h"

#include "common/framesetting.h"
#include "common/stylesheetpaint.h"
#include "localresourcewidget/zbcustomtoolbuttonforqml.h"
#include "localresourcewidget/zbgridcellcontainer.h"
#include "panelforgelog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>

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
    adjustSize();
}

QWidget *ZBTableWidgetFullGrid::newContainer()
{
    // Born in the table's viewport, where the table would move it anyway:
    // each move repolishes the container and its cell under the sheets.
    auto *container = new ZBGridCellContainer(m_pTableWidget->viewport());
    container->setObjectName(QLatin1String(m_bExternal ? kWidgetCell : kItemCell));
    if (m_bExternal)
        container->setFixedSize(m_cellSize);
    return container;
}

void ZBTableWidgetFullGrid::wrapInContainer(QWidget *cell, QWidget *container)
{
    // Filled before it is installed, the layout posts no relayout request
    // of its own (each one costs a search of the whole event queue); the
    // container lays it out when it is shown.
    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cell, 1, Qt::AlignCenter);
    container->setLayout(layout);
}

void ZBTableWidgetFullGrid::releaseCells()
{
    // A cell may be replaced from inside its own click, so the old ones go
    // with deleteLater; until then they are hidden, out of the group and
    // deaf. Their Qt parents still own them should no event loop run.
    for (int i = m_cells.size() - 1; i >= 0; --i) {
        QWidget *cell = m_cells.takeAt(i);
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

    const QString normal = QLatin1String(kNormalLook);
    const QString pressed = QLatin1String(kPressedLook);
    const QString checked = QLatin1String(kCheckedLook);
    const QString hover = QLatin1String(kHoverLook);
    const QString disabled = QLatin1String(kDisabledLook);
    for (const ZBItemInfo &info : infos) {
        QWidget *container = newContainer();
        auto *button = new ZBCustomToolButtonForQML(container, normal, pressed, checked, hover, disabled,
                                                    ZBCustomToolButtonForQML::LookSheet::Shared);
        wrapInContainer(button, container);
        if (!info.name.isEmpty()) {
            qCDebug(lcPanelForge) << "ZBTableWidgetFullGrid  button->setText" << info.name;
            button->setText(caption(info.name));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        button->setToolTip(PanelForge::identifierText(info.name));
        button->setFullText(info.name);
        button->setIcon(info.icon);
        button->setIconSize(m_iconSize);
        button->setCustomProperty(QLatin1String(kItemInfo), QVariant::fromValue(info));
        button->setFixedSize(m_cellSize.width() - 1, m_cellSize.height() - 1);
        button->setCheckable(checkable);
        connect(button, &QToolButton::clicked, this, &ZBTableWidgetFullGrid::lstButtonClicked);
        // The ids the group would choose itself (-2, -3, ...), without its
        // search over all earlier buttons for each new one.
        m_pButtonGroup->addButton(button, -2 - m_cells.size());
        m_cells.append(button);
    }
    refreshTableSize();
    resetCellWidgets();
}

void ZBTableWidgetFullGrid::setChildrenWidget(const QList<QWidget *> &widgets)
{
    m_bExternal = true;
    releaseCells();
    for (QWidget *widget : widgets) {
        wrapInContainer(widget, newContainer());
        widget->setFixedSize(m_cellSize.width() - 1, m_cellSize.height() - 1);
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
    for (int r = 0; r < m_pTableWidget->rowCount(); ++r)
        m_pTableWidget->setRowHeight(r, cellH);
    for (int c = 0; c < columns; ++c)
        m_pTableWidget->setColumnWidth(c, cellW);

    const int height = cellH * contentRows >= m_areaSize.height() ? m_pTableWidget->rowCount() * cellH
                                                                   : m_areaSize.height() - 1;
    setFixedSize(columns * cellW, height);
    adjustSize();
}

void ZBTableWidgetFullGrid::resetCellWidgets()
{
    const int n = m_cells.size();
    const int columns = m_pTableWidget->columnCount();
    const int cellW = m_cellSize.width();
    const int cellH = m_cellSize.height();
    for (int r = 0; r < m_pTableWidget->rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const int i = r * columns + c;
            if (i >= n)
                return;
            QWidget *cell = m_cells.at(i);
            cell->setFixedSize(c == 0 ? cellW - 2 : cellW - 1, r == 0 ? cellH - 2 : cellH - 1);
            QWidget *container = cell->parentWidget();
            if (m_pTableWidget->cellWidget(r, c) != container)
                m_pTableWidget->setCellWidget(r, c, container);
        }
    }
}

void ZBTableWidgetFullGrid::setCellSize(const QSize &size)
{
    m_cellSize = size;
    for (int r = 0; r < m_pTableWidget->rowCount(); ++r)
        m_pTableWidget->setRowHeight(r, size.height());
    for (int c = 0; c < m_pTableWidget->columnCount(); ++c)
        m_pTableWidget->setColumnWidth(c, size.width());
    for (QWidget *cell : qAsConst(m_cells)) {
        cell->setFixedSize(size);
        if (QWidget *container = cell->parentWidget())
            container->setFixedSize(size);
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
        if (QWidget *old = cell->parentWidget()) {
            wrapInContainer(cell, newContainer());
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
