// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DRAWNPICTURES_H
#define DRAWNPICTURES_H

#include <QImage>
#include <QString>

// The pen box's gallery pictures, drawn here rather than taken from
// anywhere: textures (tileable patterns), stamps (simple figures) and
// gestures (finger marks with their motion). kind is "texture", "stamp" or
// "gesture"; index counts from 1. A null image for an unknown kind.
QImage drawGalleryPicture(const QString &kind, int index, int size);

#endif
