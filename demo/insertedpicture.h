// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef INSERTEDPICTURE_H
#define INSERTEDPICTURE_H

#include <QPixmap>
#include <QString>

class DemoWindow;

// The picture a widget inserted, fitted into the window's canvas divided
// by `fraction`, for the host to show; null, with a line in the log, when
// it does not read.
QPixmap insertedPicture(DemoWindow &window, const QString &path, int fraction);

#endif
