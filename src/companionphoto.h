#ifndef COMPANIONPHOTO_H
#define COMPANIONPHOTO_H

#include "panelforge_export.h"

#include <QJsonObject>
#include <QString>

// The photos the companion camera program saves into its "Photo" folder,
// which the frame hands to the host as image items.
namespace CompanionPhoto {

// The folder the frame watches for an install folder: it ends in "/".
PANELFORGE_EXPORT QString photoFolder(const QString &installPath);

// The full path of the newest regular file in `folder`, by creation time
// in whole seconds (its change time where the file system keeps no
// creation time); of files from the same second, the last by name ignoring
// case. Sub-folders and links are no candidates. Empty when none is left.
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
