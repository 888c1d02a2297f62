// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBTABLEWIDGETFULLGRID_H
#define ZBTABLEWIDGETFULLGRID_H

#include "localresourcewidget/zbiteminfo.h"

#include <QBasicTimer>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QSize>
#include <QWidget>

class QButtonGroup;
class QTableWidget;
class ZBGridCellContainer;

// A table of equal cells, each a transparent container around one widget.
// The cells are either buttons built from ZBItemInfo records, whose clicks
// the grid reports, or widgets handed in ready-made.
//
// Buttons built from records are made as they are needed: those of the
// rows in view and a view's height around them at once, the rest in small
// batches once the table has been painted, and the rows that scroll into
// view before their batch at once as they do. The rows, the scroll range
// and every cell's place are there from the start.
class ZBTableWidgetFullGrid : public QWidget
{
    Q_OBJECT
public:
    explicit ZBTableWidgetFullGrid(QWidget *parent = nullptr);

    // Replaces all cells by buttons built from `infos`.
    void setChildrenInfo(const QList<ZBItemInfo> &infos, bool checkable);
    // Replaces all cells by `widgets`; the grid owns them from then on.
    void setChildrenWidget(const QList<QWidget *> &widgets);

    void setCellSize(const QSize &size);
    void setIconSize(const QSize &size);
    void setColumnCount(int n);
    void setFill(bool on);
    void setAreaSize(int width, int height);
    void setExclusive(bool on);
    void setShowGrid(bool on);
    // Style rules for the handed-in cells, each selector behind
    // widgetCellScope(): one sheet for all of them, where each would
    // otherwise carry and parse its own. Within the grid they rank above
    // its own rules, as a cell's own sheet would.
    void setCellRules(const QString &rules);
    static QString widgetCellScope();

    // Row count and the grid's own size from the cells, columns and area.
    void refreshTableSize();
    // Puts each cell's container into its table cell and sizes the cell.
    void resetCellWidgets();

    QTableWidget *table() const { return m_pTableWidget; }
    // The cell widgets in cell order; null for a button not made yet.
    QList<QWidget *> cells() const { return m_cells; }
    QButtonGroup *buttonGroup() const { return m_pButtonGroup; }

    // The icon, and whether the cell takes clicks, of the button built from
    // record `index`, now or once it is made.
    void setCellIcon(int index, const QIcon &icon);
    void setCellEnabled(int index, bool enabled);
    // Buttons of records still to be made.
    int pendingCellCount() const { return m_nPending; }
    // Makes them all now.
    void buildPendingCells();

Q_SIGNALS:
    void sigCellClicked(ZBItemInfo info);

public Q_SLOTS:
    void lstButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    ZBGridCellContainer *newContainer();
    void releaseCells();
    // The button of record `index`, in its container, in its table cell.
    void buildCell(int index);
    void buildRowsInView();
    void buildBatch();
    void placeCell(int index);
    QSize cellWidgetSize(int index) const;

    QTableWidget *m_pTableWidget = nullptr;
    QList<QWidget *> m_cells;
    QSize m_cellSize{64, 64};
    QSize m_iconSize{32, 32};
    bool m_bFill = true;
    QSize m_areaSize{8, 8};
    bool m_bExternal = false;
    QButtonGroup *m_pButtonGroup = nullptr;

    // The records of the cells, kept until every button is made.
    QList<ZBItemInfo> m_infos;
    // What setCellIcon and setCellEnabled gave cells still to be made; the
    // records stay as they came, as a cell made at once keeps its own.
    QHash<int, QIcon> m_pendingIcons;
    QSet<int> m_disabledCells;
    bool m_bCheckable = false;
    int m_nPending = 0;
    // Every cell before it has its button.
    int m_nNextBatch = 0;
    bool m_bBatchesAfterPaint = false;
    QBasicTimer m_batchTimer;
    QWidget *m_pWatchedParent = nullptr;
    QString m_strCellRules;
};

#endif
