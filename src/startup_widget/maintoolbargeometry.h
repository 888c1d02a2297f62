#ifndef MAINTOOLBARGEOMETRY_H
#define MAINTOOLBARGEOMETRY_H

#include <QRect>
#include <QSize>

// The main toolbar's size and position rules around its command panel,
// for each alignment (the side of the file button on which the switch
// button sits: Qt::AlignLeft, AlignRight, AlignTop, AlignBottom). A
// horizontal bar puts a menu button beside each end of the panel, a
// vertical one above and below it.
namespace MainToolbarGeometry {

bool isVertical(int align);

// The bar's size around a panel of size `panel`.
QSize barSize(int align, const QSize &panel, const QSize &menuButton, int spacing);

// The bar collapsed to its two menu buttons, the switch button staying
// where it is.
QRect collapsed(int align, const QRect &bar, const QSize &panel, const QSize &menuButton, int spacing);

// The bar restored around its panel: exactly undoes collapsed().
QRect restored(int align, const QRect &bar, const QSize &panel, const QSize &menuButton, int spacing);

}

#endif
