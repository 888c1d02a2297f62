// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DRAWNSLIDEPICTURES_H
#define DRAWNSLIDEPICTURES_H

#include <QImage>
#include <QString>

// The slide setting dock's pictures, drawn here rather than taken from
// anywhere. kind is "transition" (a page turning the way the identifier
// names), "effect" (an object animation, its effect option or trigger
// mode), "background" or "notebook" (a slide background: with `full` the
// picture a slide shows, else its button picture; an identifier ending in
// "_<w>X<h>" is drawn at that size). A null image for an unknown kind.
QImage drawSlidePicture(const QString &kind, const QString &id, int size, bool full);

#endif
