// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef MAINTOOLBARGEOMETRY_H
#define MAINTOOLBARGEOMETRY_H

#include <QPoint>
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

// Turning: the bar re-lays itself around its file button, which keeps its
// centre (the pivot).

// Grid cells (row, column) of the file button, the panel and the switch
// button for an alignment; an unknown one gets Right's horizontal layout.
struct GridCells
{
    QPoint file;
    QPoint panel;
    QPoint switchButton;
};
GridCells gridCells(int align);

// The file button's global centre for a bar whose corner is at `bar`.
// An unknown alignment gives `bar` itself.
QPoint pivotPoint(int align, const QPoint &bar, const QSize &panel, const QSize &menuButton, int spacing);

// The corner that puts the file button's centre at `pivot` once the bar
// is aligned `align` around a panel of size `panel`.
QPoint turnedTopLeft(int align, const QPoint &pivot, const QSize &panel, const QSize &menuButton, int spacing);

// True while the end of the bar that holds the file button lies beyond a
// screen of size `screen`: the right or bottom edge past it for Left or
// Top, the left or top edge negative for Right or Bottom. A turn to the
// current alignment is never refused.
bool isTurnRefused(int current, int align, const QRect &bar, const QSize &screen);

// Whether `point` lies inside the triangle a, b, c or on one of its edges.
bool pointInTriangle(const QPoint &point, const QPoint &a, const QPoint &b, const QPoint &c);

// The side of `rect` whose band or corner half holds `point`:
// Qt::AlignTop, AlignBottom, AlignLeft, AlignRight, or 0 inside the rect
// or further out. Bands and corner squares are half the rect deep; edges
// count as inside; a corner square is split along its diagonal through
// the rect's corner, a point on it going to Left in the left corners and
// to Top or Bottom in the right ones.
int dockSideAt(const QPoint &point, const QRect &rect);

// The k-th rectangle a switch drag is tested against: the switch button
// at `switchTopLeft` grown by k buttons to the left and k above.
QRect candidateRect(const QPoint &switchTopLeft, const QSize &menuButton, int k);

// The side a switch drag to `pointer` turns the bar to: the first
// non-zero dockSideAt over candidateRect k = 0 ... 9; 0 when none.
int turnSideAt(const QPoint &pointer, const QPoint &switchTopLeft, const QSize &menuButton);

}

#endif
