#include "pageeffect/pagepicture.h"

#include <QImage>
#include <QPainter>

namespace PanelForge {

void paintPagePicture(QPainter *painter, const QImage &image, double width, double height)
{
    if (image.isNull())
        return;
    painter->drawImage(QRect(0, 0, int(width), int(height)), image);
}

}
