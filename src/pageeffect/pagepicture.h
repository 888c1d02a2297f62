// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PAGEPICTURE_H
#define PAGEPICTURE_H

class QImage;
class QPainter;

namespace PanelForge {

// Draws the whole of `image` stretched over (0, 0, width, height), each
// truncated to a whole number; an empty image draws nothing.
void paintPagePicture(QPainter *painter, const QImage &image, double width, double height);

// The two pages of a transition: the slide being left and the slide being entered.
enum class PageSide { Back, Front };
// Hands out the picture of one page as it is at the call.
using PagePictureSource = QImage (*)(PageSide side);

// Where the scene's page items take their pictures from; the setting dock
// installs it. Null: the pages are empty.
void setPagePictureSource(PagePictureSource source);
// The picture of `side` from the installed source; empty without one.
QImage pagePicture(PageSide side);

}

#endif
