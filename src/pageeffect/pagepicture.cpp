// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pageeffect/pagepicture.h"

#include <QImage>
#include <QPainter>

namespace PanelForge {

namespace {

// Paints page pictures and fetches them through one function pointer shared by the whole process,
// so a newly installed source replaces the previous one for every later pagePicture call.
PagePictureSource s_pagePictureSource = nullptr;

}

void paintPagePicture(QPainter *painter, const QImage &image, double width, double height)
{
    if (image.isNull())
        return;
    painter->drawImage(QRect(0, 0, int(width), int(height)), image);
}

void setPagePictureSource(PagePictureSource source)
{
    s_pagePictureSource = source;
}

QImage pagePicture(PageSide side)
{
    return s_pagePictureSource ? s_pagePictureSource(side) : QImage();
}

}
