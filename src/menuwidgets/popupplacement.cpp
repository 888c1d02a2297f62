// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/popupplacement.h"

namespace PanelForge {

// Decides each axis on its own, so a pop-up can move left and be lifted at once; an anchor key
// that is absent counts as 0.
QPoint placeBesideRow(const QSizeF &size, const QVariantMap &anchor, const QSizeF &screen)
{
    constexpr double margin = 2.0;
    const int ax = anchor.value(QStringLiteral("x")).toInt();
    const int ay = anchor.value(QStringLiteral("y")).toInt();
    const int aw = anchor.value(QStringLiteral("width")).toInt();

    // With ax 900, aw 100, width 200 and screen width 1100, 1202 exceeds 1100, so x is 700.
    const double x = ax + aw + size.width() + margin <= screen.width() ? double(ax + aw) : ax - size.width();
    const double y = ay + size.height() + margin <= screen.height() ? double(ay) : screen.height() - margin - size.height();
    return QPoint(int(x), int(y));
}

}
