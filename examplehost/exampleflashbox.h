// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEFLASHBOX_H
#define EXAMPLEFLASHBOX_H

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class IZBFrame;
class RecordingModuleManager;

// The host's flash items. Nothing here plays flash: an experiment becomes
// a placeholder item named after its folder, once its file is found below
// the frame's "experiment" folder.
namespace ExampleFlashBox {

// The flash file the request names: root + "relativePath" +
// "MultiMediaFile", cleaned; empty when it leaves the root or is missing.
QString resolve(const QString &root, const QJsonObject &request);
// The placeholder's parameters ("ID" the experiment's name, "MultiMediaFile"
// the resolved file, "BoundingBox", "Visible"); empty when unresolved.
QVariantMap placeholder(const QString &root, const QJsonObject &request);
// Makes the module manager answer "ID_ITEM_FLASHBOX" with placeholders,
// resolved against the frame's "experiment" at each request.
void install(RecordingModuleManager *modules, IZBFrame *frame);

}

#endif
