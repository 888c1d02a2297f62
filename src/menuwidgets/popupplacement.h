// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef POPUPPLACEMENT_H
#define POPUPPLACEMENT_H

#include <QPoint>
#include <QSizeF>
#include <QVariantMap>

namespace PanelForge {

// The top-left corner of a pop-up of `size` beside a row given by its
// anchor map ("x", "y": the row's global top-left corner, "width": its
// width) on a screen of `screen` size. The pop-up opens right of the row
// when it fits with a margin of 2, else left of it; it starts at the row's
// top when it fits with that margin, else it is lifted to end 2 above the
// bottom. Only the screen's size counts, not its origin; the result is
// truncated toward zero.
QPoint placeBesideRow(const QSizeF &size, const QVariantMap &anchor, const QSizeF &screen);

}

#endif
