// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleflashbox.h"

#include "host/izbframe.h"
#include "recordingmodulemanager.h"

#include <QDir>
#include <QFileInfo>
#include <QRectF>

namespace ExampleFlashBox {

// Turns a request for a flash experiment into the parameters of a placeholder item. The maker set
// by install() reads the root from the frame at each request and calls placeholder(), which asks
// resolve() for the file; a failed lookup gives an empty map.
QString resolve(const QString &root, const QJsonObject &request)
{
    const QString base = QDir::cleanPath(QString(root).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString name = request.value(QStringLiteral("MultiMediaFile")).toString();
    if (base.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + request.value(QStringLiteral("relativePath")).toString()
                                         + QLatin1Char('/') + name);
    // The slash after the root matters: with root "/data/exp", the path "/data/exp2/a.swf" would
    // pass a plain prefix test. The path is cleaned first, so ".." steps are already resolved
    // here.
    if (!path.startsWith(base + QLatin1Char('/')) || !QFileInfo(path).isFile())
        return QString();
    return path;
}

QVariantMap placeholder(const QString &root, const QJsonObject &request)
{
    const QString path = resolve(root, request);
    if (path.isEmpty())
        return {};
    // For "/data/exp/spring/a.swf" the ID is "spring".
    return {{QStringLiteral("ID"), QFileInfo(path).dir().dirName()},
            {QStringLiteral("MultiMediaFile"), path},
            {QStringLiteral("BoundingBox"), QRectF(0, 0, 320, 200)},
            {QStringLiteral("Visible"), true}};
}

void install(RecordingModuleManager *modules, IZBFrame *frame)
{
    // The maker keeps the frame's pointer, so the frame must outlive its use.
    modules->setItemMaker(QStringLiteral("ID_ITEM_FLASHBOX"), [frame](const QJsonObject &request) {
        return placeholder(frame->getParameters(QStringLiteral("experiment")).toString(), request);
    });
}

}
