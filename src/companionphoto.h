// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef COMPANIONPHOTO_H
#define COMPANIONPHOTO_H

#include <PanelForge/panelforge_export.h>

#include <QJsonObject>
#include <QString>
#include <QVector>

// The photos the companion camera program saves into its "Photo" folder,
// which the frame hands to the host as image items.
namespace CompanionPhoto {

// The folder the frame watches for an install folder: it ends in "/".
PANELFORGE_EXPORT QString photoFolder(const QString &installPath);

// A file of the photo folder and its creation time in whole seconds since
// 1970.
struct Candidate
{
    QString name;
    qint64 seconds = 0;
};

// The name of the newest candidate; of candidates from the same second, the
// last by name ignoring case. Times before 1970-01-01 00:00:01 never win.
// Empty when no candidate is left.
PANELFORGE_EXPORT QString chooseNewest(QVector<Candidate> candidates);

// The full path of the newest regular file in `folder` by chooseNewest,
// from each file's creation time (its change time where the file system
// keeps no creation time). Sub-folders and links are no candidates. Empty
// when none is left.
PANELFORGE_EXPORT QString newestPhoto(const QString &folder);

// The host's request that puts `file` on the current slide.
PANELFORGE_EXPORT QJsonObject insertRequest(const QString &file);

// The camera program may still be writing when the folder changes: the
// frame waits this long, in milliseconds, before it sends the photo. 1000
// by default; a test may shorten it.
PANELFORGE_EXPORT int settleTime();
PANELFORGE_EXPORT void setSettleTime(int milliseconds);

// Keeps the event loop running until `milliseconds` have passed.
PANELFORGE_EXPORT void waitProcessingEvents(int milliseconds);

}

#endif
