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

}
