// SPDX-License-Identifier: LGPL-2.1-or-later
#include "iconlable.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

// Paints a thumbnail straight from a pixmap owned elsewhere, which must stay alive while it is
// set, and frames it in a colour looked up in the map at each paint.
IconLable::IconLable(const QVariantMap &map, QWidget *parent)
    : QLabel(parent)
    , m_map(map)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(200);
    setAcceptDrops(true);
}

void IconLable::setSelected(bool selected)
{
    m_bSelected = selected;
    repaint();
}

void IconLable::paintEvent(QPaintEvent *event)
{
    if (!m_pPixmap)
        return;
    QPainter painter(this);
    const QRect area = event->rect();
    // Label and pixmap share their origin, so only the exposed part is copied.
    painter.drawPixmap(area.topLeft(), *m_pPixmap, area);
    const QVariant color = m_map.value(m_bSelected ? QStringLiteral("PenColorSelected") : QStringLiteral("PenColorUnselected"));
    painter.setPen(QPen(color.value<QColor>(), 2, Qt::SolidLine));
    painter.drawRect(0, 0, width(), height());
}
