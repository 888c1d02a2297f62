// SPDX-License-Identifier: LGPL-2.1-or-later
#include "laboratorywidget/experimentinsert.h"

#include "host/izbapplication.h"
#include "host/izbmodulemanager.h"
#include "panelforgelog.h"

#include <QDir>
#include <QFileInfo>

namespace PanelForge {

namespace {

// Turns the path of an experiment file into an insert request for the host. The file's folders
// below the root are worked out first, then packed with the file name into a JSON object, which
// insertExperiment passes to the module manager. A path outside the root travels up as an empty
// object and stops the insert before the host is called.
QString cleaned(QString path)
{
    return QDir::cleanPath(path.replace(QLatin1Char('\\'), QLatin1Char('/')));
}

}

std::optional<QString> experimentRelativePath(const QString &root, const QString &filePath)
{
    QString prefix = cleaned(root);
    // An empty root would become "/" below and match every absolute Unix path.
    if (prefix.isEmpty())
        return std::nullopt;
    // The closing slash makes the match end at a folder name: root "/lab" must not accept
    // "/lab2/a.swf".
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    const QString path = cleaned(filePath);
    if (!path.startsWith(prefix))
        return std::nullopt;
    const QString below = path.mid(prefix.size());
    const int slash = below.lastIndexOf(QLatin1Char('/'));
    // With root "/lab", "/lab/physics/a.swf" gives "physics/", while "/lab/a.swf" gives an empty
    // string that still counts as inside.
    return slash < 0 ? QString(QLatin1String("")) : below.left(slash + 1);
}

QJsonObject experimentInsertRequest(const QString &root, const QString &filePath)
{
    const std::optional<QString> relative = experimentRelativePath(root, filePath);
    if (!relative)
        return QJsonObject();
    return {{QStringLiteral("fun"), QStringLiteral("directCreate")},
            {QStringLiteral("saveType"), QStringLiteral("experiment")},
            {QStringLiteral("MultiMediaFile"), QFileInfo(filePath).fileName()},
            {QStringLiteral("relativePath"), *relative}};
}

bool insertExperiment(IZBApplication *app, const QString &root, const QString &filePath)
{
    IZBModuleManager *modules = app ? app->getModuleManager() : nullptr;
    if (!modules) {
        qCWarning(lcPanelForge) << "no module manager to insert the experiment" << filePath;
        return false;
    }
    const QJsonObject request = experimentInsertRequest(root, filePath);
    if (request.isEmpty()) {
        qCWarning(lcPanelForge) << "experiment outside the experiment folder, not inserted:" << filePath << root;
        return false;
    }
    IZBPrimitiveItem *item = nullptr;
    modules->createItem(QStringLiteral("ID_ITEM_FLASHBOX"), request, &item);
    // True means that the request was handed over; `item` is not looked at.
    return true;
}

}
