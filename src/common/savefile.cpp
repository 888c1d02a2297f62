// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/savefile.h"

#include "panelforgelog.h"

#include <QSaveFile>

namespace PanelForge {

bool saveFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // Flushed before the commit, so that a write the disk refuses is
    // seen here and not lost in the close.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    if (!written || !file.commit()) {
        qCWarning(lcPanelForge) << "cannot save" << path << ":" << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

}
