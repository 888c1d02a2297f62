// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pageeffect/painteditemback.h"

#include "pageeffect/pagepicture.h"

// Fetches the picture once, at construction; later repaints rescale that copy, so a source must be
// installed before the item exists.
PaintedItemBack::PaintedItemBack(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    m_image = PanelForge::pagePicture(PanelForge::PageSide::Back);
    update();
}

void PaintedItemBack::paint(QPainter *painter)
{
    PanelForge::paintPagePicture(painter, m_image, width(), height());
}
