#ifndef PAGEPICTURE_H
#define PAGEPICTURE_H

class QImage;
class QPainter;

namespace PanelForge {

// Draws the whole of `image` stretched over (0, 0, width, height), each
// truncated to a whole number; an empty image draws nothing.
void paintPagePicture(QPainter *painter, const QImage &image, double width, double height);

}

#endif
