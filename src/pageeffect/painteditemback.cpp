#include "pageeffect/painteditemback.h"

#include "pageeffect/pagepicture.h"
#include "settingdockwidget.h"

PaintedItemBack::PaintedItemBack(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    if (SettingDockWidget *dock = SettingDockWidget::m_setDockWidget)
        m_image = dock->pixPreSlide().toImage();
    update();
}

void PaintedItemBack::paint(QPainter *painter)
{
    PanelForge::paintPagePicture(painter, m_image, width(), height());
}
