// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startup_widget/maintoolbargeometry.h"

#include <Qt>

namespace MainToolbarGeometry {

namespace {

// How far the bar's corner moves when the panel goes away; restoring
// moves it back by the same amount.
QPoint collapseShift(int align, const QSize &panel, const QSize &menuButton)
{
    const int centreX = (panel.width() - menuButton.width()) / 2;
    const int centreY = (panel.height() - menuButton.height()) / 2;
    switch (align) {
    case Qt::AlignLeft:
        return QPoint(0, centreY);
    case Qt::AlignRight:
        return QPoint(panel.width(), centreY);
    case Qt::AlignTop:
        return QPoint(centreX, 0);
    case Qt::AlignBottom:
        return QPoint(centreX, panel.height());
    default:
        return QPoint();
    }
}

} // namespace

bool isVertical(int align)
{
    return align == Qt::AlignTop || align == Qt::AlignBottom;
}

QSize barSize(int align, const QSize &panel, const QSize &menuButton, int spacing)
{
    if (isVertical(align))
        return QSize(panel.width(), panel.height() + 2 * (spacing + menuButton.height()));
    return QSize(panel.width() + 2 * (spacing + menuButton.width()), panel.height());
}

QRect collapsed(int align, const QRect &bar, const QSize &panel, const QSize &menuButton, int spacing)
{
    const QSize size = isVertical(align) ? QSize(menuButton.width(), 2 * (spacing + menuButton.height()))
                                         : QSize(2 * (spacing + menuButton.width()), menuButton.height());
    return QRect(bar.topLeft() + collapseShift(align, panel, menuButton), size);
}

QRect restored(int align, const QRect &bar, const QSize &panel, const QSize &menuButton, int spacing)
{
    return QRect(bar.topLeft() - collapseShift(align, panel, menuButton), barSize(align, panel, menuButton, spacing));
}

GridCells gridCells(int align)
{
    switch (align) {
    case Qt::AlignLeft:
        return {QPoint(0, 2), QPoint(0, 1), QPoint(0, 0)};
    case Qt::AlignTop:
        return {QPoint(2, 0), QPoint(1, 0), QPoint(0, 0)};
    case Qt::AlignBottom:
        return {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0)};
    default:
        return {QPoint(0, 0), QPoint(0, 1), QPoint(0, 2)};
    }
}

QPoint pivotPoint(int align, const QPoint &bar, const QSize &panel, const QSize &menuButton, int spacing)
{
    const int mw = menuButton.width();
    const int mh = menuButton.height();
    switch (align) {
    case Qt::AlignLeft:
        return bar + QPoint(panel.width() + 2 * spacing + 3 * (mw / 2), panel.height() / 2);
    case Qt::AlignRight:
        return bar + QPoint(mw / 2, panel.height() / 2);
    case Qt::AlignTop:
        return bar + QPoint(panel.width() / 2, panel.height() + 2 * spacing + 3 * (mh / 2));
    case Qt::AlignBottom:
        return bar + QPoint(panel.width() / 2, mh / 2);
    default:
        return bar;
    }
}

QPoint turnedTopLeft(int align, const QPoint &pivot, const QSize &panel, const QSize &menuButton, int spacing)
{
    // The pivot's offset inside a bar of the new alignment.
    return pivot - pivotPoint(align, QPoint(), panel, menuButton, spacing);
}

bool isTurnRefused(int current, int align, const QRect &bar, const QSize &screen)
{
    if (align == current)
        return false;
    switch (current) {
    case Qt::AlignLeft:
        return bar.x() + bar.width() > screen.width();
    case Qt::AlignRight:
        return bar.x() < 0;
    case Qt::AlignTop:
        return bar.y() + bar.height() > screen.height();
    case Qt::AlignBottom:
        return bar.y() < 0;
    default:
        return false;
    }
}

bool pointInTriangle(const QPoint &point, const QPoint &a, const QPoint &b, const QPoint &c)
{
    const auto cross = [&point](const QPoint &from, const QPoint &to) {
        return qint64(to.x() - from.x()) * (point.y() - from.y()) - qint64(to.y() - from.y()) * (point.x() - from.x());
    };
    const qint64 d1 = cross(a, b);
    const qint64 d2 = cross(b, c);
    const qint64 d3 = cross(c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

int dockSideAt(const QPoint &point, const QRect &rect)
{
    // Single precision, truncated toward zero, as the bar has always
    // measured its bands.
    const float x = float(rect.x());
    const float y = float(rect.y());
    const float w = float(rect.width());
    const float h = float(rect.height());
    const int ix = rect.x();
    const int iy = rect.y();
    const int halfW = int(w / 2);
    const int halfH = int(h / 2);
    const int xL = int(x - w / 2);
    const int yT = int(y - h / 2);
    const int xR = int(x + w);
    const int yB = int(y + h);
    const int xOuter = int(x + 1.5f * w);
    const int yOuter = int(y + 1.5f * h);
    const int width = rect.width();
    const int height = rect.height();

    // Edges inclusive: a region of width n spans n + 1 columns.
    const auto in = [&point](int left, int top, int regionWidth, int regionHeight) {
        return point.x() >= left && point.x() <= left + regionWidth && point.y() >= top
            && point.y() <= top + regionHeight;
    };
    if (in(ix, yT, width, halfH))
        return Qt::AlignTop;
    if (in(ix, yB, width, halfH))
        return Qt::AlignBottom;
    if (in(xL, iy, halfW, height))
        return Qt::AlignLeft;
    if (in(xR, iy, halfW, height))
        return Qt::AlignRight;
    if (in(xL, yT, halfW, halfH))
        return pointInTriangle(point, {xL, yT}, {xL, iy}, {ix, iy}) ? Qt::AlignLeft : Qt::AlignTop;
    if (in(xL, yB, halfW, halfH))
        return pointInTriangle(point, {xL, yB}, {ix, yB}, {xL, yOuter}) ? Qt::AlignLeft : Qt::AlignBottom;
    if (in(xR, yT, halfW, halfH))
        return pointInTriangle(point, {xR, yT}, {xOuter, yT}, {xR, iy}) ? Qt::AlignTop : Qt::AlignRight;
    if (in(xR, yB, halfW, halfH))
        return pointInTriangle(point, {xR, yB}, {xR, yOuter}, {xOuter, yOuter}) ? Qt::AlignBottom : Qt::AlignRight;
    return 0;
}

QRect candidateRect(const QPoint &switchTopLeft, const QSize &menuButton, int k)
{
    const QPoint corner(switchTopLeft.x() - k * menuButton.width(), switchTopLeft.y() - k * menuButton.height());
    return QRect(corner, QSize((k + 1) * menuButton.width(), (k + 1) * menuButton.height()));
}

int turnSideAt(const QPoint &pointer, const QPoint &switchTopLeft, const QSize &menuButton)
{
    for (int k = 0; k <= 9; ++k) {
        if (const int side = dockSideAt(pointer, candidateRect(switchTopLeft, menuButton, k)))
            return side;
    }
    return 0;
}

}
