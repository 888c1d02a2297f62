// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXPERIMENTINSERT_H
#define EXPERIMENTINSERT_H

#include <QJsonObject>
#include <QString>

#include <optional>

class IZBApplication;

namespace PanelForge {

// The folders of `filePath` below the experiment root `root`, "/"-separated
// and ending in "/" ("" for a file directly in the root); nothing for a
// path outside the root. Both are taken with "\" read as "/" and cleaned,
// so a folder named like the file or a root text found twice cannot change
// which folder the host is told.
std::optional<QString> experimentRelativePath(const QString &root, const QString &filePath);

// The media insert request of the flash file `filePath` below `root`; an
// empty object for a path outside the root.
QJsonObject experimentInsertRequest(const QString &root, const QString &filePath);

// Asks the host's module manager for a flash item made from the request;
// false, with a warning, when there is no module manager or no request.
bool insertExperiment(IZBApplication *app, const QString &root, const QString &filePath);

}

#endif
