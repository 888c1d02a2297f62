// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef POPUPANCHOR_H
#define POPUPANCHOR_H

#include <QVariantMap>

class QWidget;

// The parameter map of a button command that tells its handler where the
// clicked button sits on the screen, so a pop-up can open beside it.
// Readers take a missing entry as 0.
namespace PopupAnchor {

// "x", "y" (global top-left corner of the button), "width", "height" and
// "position": "top" when the button's top lies above the vertical middle of
// `reference`, otherwise "bottom". A null reference stands for the button.
QVariantMap fullForm(const QWidget *button, const QWidget *reference);

// "x", "y" (global top-left corner of the button) and "position" "bottom".
QVariantMap shortForm(const QWidget *button);

}

#endif
