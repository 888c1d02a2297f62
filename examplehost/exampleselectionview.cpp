// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleselectionview.h"

#include "examplecontextmenuhost.h"
#include "exampleprimitiveitem.h"
#include "exampleslidesettinghost.h"

#include <QMouseEvent>
#include <QPainter>

// Turns mouse input on the canvas into calls on the slide host and the menu host, and draws frames
// around the selected objects. The view keeps no selection of its own: it asks the slide host at
// each press and repaint, and the host's two signals trigger the repaint.
ExampleSelectionView::ExampleSelectionView(ExampleSlideSettingHost *slideHost, ExampleContextMenuHost *menuHost, QWidget *parent)
    : ExampleSlideView(parent)
    , m_slideHost(slideHost)
    , m_menuHost(menuHost)
{
    connect(slideHost, &ExampleSlideSettingHost::selectionChanged, this, QOverload<>::of(&QWidget::update));
    connect(slideHost, &ExampleSlideSettingHost::slideChanged, this, QOverload<>::of(&QWidget::update));
}

void ExampleSelectionView::mousePressEvent(QMouseEvent *event)
{
    const bool adding = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (event->button() == Qt::LeftButton) {
        m_slideHost->clickAt(event->localPos(), adding);
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    ExamplePrimitiveItem *hit = m_slideHost->objectAt(event->localPos());
    if (!hit)
        return;
    // An object that is already selected keeps the whole selection, so the menu serves all of it.
    // The selection has to be settled before selectedObjects is read below.
    if (!m_slideHost->selection().contains(hit->id()))
        m_slideHost->select({hit->id()});
    m_menuHost->openMenu(this, m_slideHost->selectedObjects(), hit->bounds().toRect());
}

void ExampleSelectionView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (ExamplePrimitiveItem *hit = m_slideHost->objectAt(event->localPos()))
        m_menuHost->followLink(hit, this);
}

void ExampleSelectionView::paintEvent(QPaintEvent *event)
{
    // The slide is painted first, so the frames lie on top of it.
    ExampleSlideView::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x3a, 0xa5, 0x01), 3));
    // The frame is set 2 outside the object: bounds of (40, 60, 180, 110) give a rectangle of (38,
    // 58, 184, 114).
    for (ExamplePrimitiveItem *object : m_slideHost->selectedObjects())
        painter.drawRect(object->bounds().adjusted(-2, -2, 2, 2));
}
