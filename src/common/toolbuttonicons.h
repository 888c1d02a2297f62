// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBUTTONICONS_H
#define TOOLBUTTONICONS_H

#include <QPixmap>
#include <QSize>
#include <QString>

// Loads the picture at `path` and scales it to cover `size` (keeping its
// aspect ratio, so one side may come out larger). A picture that does not
// load gives a null pixmap.
QPixmap setToolButtonIcons(const QString &path, const QSize &size);

#endif
