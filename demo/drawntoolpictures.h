// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DRAWNTOOLPICTURES_H
#define DRAWNTOOLPICTURES_H

#include <QImage>
#include <QString>

// Pictures of things the icon theme has none of, drawn here: the subject
// tools (spring, pulley, lens, compasses, writing grid, ...), the set-square
// companions compass and protractor, the pen box's brush tips, the
// transparent swatch (a checkerboard crossed by a diagonal, as painting
// programs show "no colour"), the dialogs' close button, that reads on
// white and on a coloured title bar, and the page proportion pop-up's two
// choices. A null image for an identifier it does not draw.
QImage drawToolPicture(const QString &id, int size);

#endif
