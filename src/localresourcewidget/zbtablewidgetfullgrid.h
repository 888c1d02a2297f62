#ifndef ZBTABLEWIDGETFULLGRID_H
#define ZBTABLEWIDGETFULLGRID_H

#include "localresourcewidget/zbiteminfo.h"

#include <QList>
#include <QSize>
#include <QWidget>

class QButtonGroup;
class QTableWidget;

// A table of equal cells, each a transparent container around one widget.
// The cells are either buttons built from ZBItemInfo records, whose clicks
// the grid reports, or widgets handed in ready-made.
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

    // Row count and the grid's own size from the cells, columns and area.
    void refreshTableSize();
    // Puts each cell's container into its table cell and sizes the cell.
    void resetCellWidgets();

    QTableWidget *table() const { return m_pTableWidget; }
    QList<QWidget *> cells() const { return m_cells; }
    QButtonGroup *buttonGroup() const { return m_pButtonGroup; }

Q_SIGNALS:
    void sigCellClicked(ZBItemInfo info);

public Q_SLOTS:
    void lstButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *newContainer();
    static void wrapInContainer(QWidget *cell, QWidget *container);
    void releaseCells();

    QTableWidget *m_pTableWidget = nullptr;
    QList<QWidget *> m_cells;
    QSize m_cellSize{64, 64};
    QSize m_iconSize{32, 32};
    bool m_bFill = true;
    QSize m_areaSize{8, 8};
    bool m_bExternal = false;
    QButtonGroup *m_pButtonGroup = nullptr;
};

#endif
