#include "localresourcewidget/zbgridcellcontainer.h"

#include <QEvent>

ZBGridCellContainer::ZBGridCellContainer(QWidget *parent)
    : QWidget(parent)
{
}

bool ZBGridCellContainer::event(QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        setAttribute(Qt::WA_WState_Polished);
        return true;
    }
    return QWidget::event(event);
}
