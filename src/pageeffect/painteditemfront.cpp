#include "pageeffect/painteditemfront.h"

#include "pageeffect/pagepicture.h"
#include "settingdockwidget.h"

PaintedItemFront::PaintedItemFront(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    if (SettingDockWidget *dock = SettingDockWidget::m_setDockWidget)
        m_image = dock->pixSlide().toImage();
    update();
}

void PaintedItemFront::paint(QPainter *painter)
{
    PanelForge::paintPagePicture(painter, m_image, width(), height());
}
