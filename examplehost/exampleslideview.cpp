// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleslideview.h"

#include "exampleslidebackground.h"

#include "host/izbcanvas.h"
#include "host/izbprimitiveitem.h"
#include "host/izbslide.h"

#include <QPainter>

// Paints a plain picture of the canvas's active slide: back colour, then the background picture
// stretched over the widget, then a labelled box per visible object. Slide and items are read
// afresh at each paint, so a change on the slide shows only with the next repaint.
ExampleSlideView::ExampleSlideView(QWidget *parent)
    : QWidget(parent)
{
}

void ExampleSlideView::setCanvas(IZBCanvas *canvas)
{
    m_canvas = canvas;
    update();
}

void ExampleSlideView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    IZBSlide *slide = m_canvas ? m_canvas->getActiveSlide() : nullptr;
    if (!slide) {
        painter.fillRect(rect(), Qt::darkGray);
        return;
    }
    const QColor back(slide->getParameters(QStringLiteral("BackColor")).toString());
    // A missing or unreadable "BackColor" gives an invalid colour, which is painted white.
    painter.fillRect(rect(), back.isValid() ? back : QColor(Qt::white));
    const QImage picture = ExampleSlideBackground::picture(slide->getParameters(QStringLiteral("AttachFile")).toString());
    if (!picture.isNull())
        painter.drawImage(rect(), picture);
    painter.setPen(back.lightness() > 128 ? Qt::black : Qt::white);
    for (IZBPrimitiveItem *item : slide->getItems()) {
        // An item without a "Visible" parameter counts as hidden, because an empty variant reads
        // as false.
        if (!item || !item->getParameters(QStringLiteral("Visible")).toBool())
            continue;
        const QRectF box = item->getParameters(QStringLiteral("BoundingBox")).toRectF();
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, item->getParameters(QStringLiteral("ID")).toString());
    }
}
