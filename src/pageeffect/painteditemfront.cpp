// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pageeffect/painteditemfront.h"

#include "pageeffect/pagepicture.h"

// Takes its picture a single time, in the constructor; a source installed afterwards does not
// change what paint draws.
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
