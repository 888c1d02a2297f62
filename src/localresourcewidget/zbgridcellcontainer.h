// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBGRIDCELLCONTAINER_H
#define ZBGRIDCELLCONTAINER_H

#include <QPointer>
#include <QWidget>

// The holder of one cell of the resource grid. Its look is to have none:
// the grid's sheet makes it transparent and its borders zero, and a widget
// that paints nothing looks exactly so. It therefore skips the style
// sheet's polish, which costs about as much as its cell's own; the cell
// inside still takes its rules, palette and font as usual.
//
// It centres its one cell as a box layout with the cell aligned to the
// centre would, without a layout of its own to activate per cell.
class ZBGridCellContainer : public QWidget
{
    Q_OBJECT
public:
    explicit ZBGridCellContainer(QWidget *parent = nullptr);

    // Takes `cell` in as its child and centres it.
    void setCell(QWidget *cell);
    QWidget *cell() const { return m_cell; }
    // Centres the cell again, after its size changed.
    void placeCell();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> m_cell;
};

#endif
