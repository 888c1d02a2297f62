// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef COMPANIONREGISTRY_H
#define COMPANIONREGISTRY_H

#include <PanelForge/panelforge_export.h>

#include <QString>

// Where the companion camera program was installed, as its setup recorded
// it in the machine's registry. Systems without a registry have no such
// record: there the host (or a test) names the folder itself.
class PANELFORGE_EXPORT CompanionRegistry
{
public:
    // Windows: "InstallPath" of HKEY_LOCAL_MACHINE\SOFTWARE\Scholaro\Viewcaster,
    // else of its Wow6432Node twin; empty when neither has one. Elsewhere:
    // the folder given to setInstallPath, empty until then.
    static QString installPath();

    // The stand-in for the registry value where there is no registry; read
    // by the frame when it is constructed. Ignored on Windows.
    static void setInstallPath(const QString &path);

private:
    static QString &storedPath();
};

#endif
