#include "pageeffect/painteditemfront.h"

#include "pageeffect/pagepicture.h"

PaintedItemFront::PaintedItemFront(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    m_image = PanelForge::pagePicture(PanelForge::PageSide::Front);
    update();
}

void PaintedItemFront::paint(QPainter *painter)
{
    PanelForge::paintPagePicture(painter, m_image, width(), height());
}
