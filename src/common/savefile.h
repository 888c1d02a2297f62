// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SAVEFILE_H
#define SAVEFILE_H

#include <QByteArray>
#include <QString>

namespace PanelForge {

// Replaces the file at path by bytes. The bytes go to a temporary file
// beside it that is renamed over it, so a failed save keeps the old file;
// where no temporary file can be made there (a folder the user may not
// write to, holding a file they may), the file is written in place.
// A failure is logged as a warning and returns false.
bool saveFile(const QString &path, const QByteArray &bytes);

}

#endif
