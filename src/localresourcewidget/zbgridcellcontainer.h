#ifndef ZBGRIDCELLCONTAINER_H
#define ZBGRIDCELLCONTAINER_H

#include <QWidget>

// The holder of one cell of the resource grid. Its look is to have none:
// the grid's sheet makes it transparent and its borders zero, and a widget
// that paints nothing looks exactly so. It therefore skips the style
// sheet's polish, which costs about as much as its cell's own; the cell
// inside still takes its rules, palette and font as usual.
class ZBGridCellContainer : public QWidget
{
    Q_OBJECT
public:
    explicit ZBGridCellContainer(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

#endif
