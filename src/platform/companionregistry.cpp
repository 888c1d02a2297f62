// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/companionregistry.h"

#include "panelforgelog.h"

#include <QSettings>
#include <QStringList>

namespace {

#ifdef Q_OS_WIN
QString registryInstallPath(const QString &key)
{
    return QSettings(key, QSettings::NativeFormat).value(QStringLiteral("InstallPath")).toString();
}
#endif

}

QString &CompanionRegistry::storedPath()
{
    static QString path;
    return path;
}

void CompanionRegistry::setInstallPath(const QString &path)
{
    storedPath() = path;
}

QString CompanionRegistry::installPath()
{
#ifdef Q_OS_WIN
    const QStringList vendors = QSettings(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE"), QSettings::NativeFormat).childGroups();
    QString path;
    for (const QString &vendor : vendors) {
        qCDebug(lcPanelForge) << "CompanionRegistry::installPath: key" << vendor;
        if (vendor == QLatin1String("Scholaro"))
            path = registryInstallPath(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Scholaro\\Viewcaster"));
    }
    if (path.isEmpty())
        path = registryInstallPath(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Scholaro\\Viewcaster"));
    return path;
#else
    return storedPath();
#endif
}
