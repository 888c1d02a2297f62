// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/zbtoolbeltfunctions.h"

#include "platform/platformcalllog.h"

#include "panelforgelog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <utility>

namespace {

// Checks a request to open a file or start a program, then passes it to the hook if one is set,
// else to the desktop's handler or a detached process. The hook lives in a static local and so
// holds for the whole process until it is replaced.
ZBToolbeltFunctions::ExecuteHook &executeHook()
{
    static ZBToolbeltFunctions::ExecuteHook hook;
    return hook;
}

// A relative path fails here, so a bare program name is not looked up in PATH. The isFile() test
// rules out directories, which can carry the execute permission too.
bool isStartableProgram(const QString &file)
{
    const QFileInfo info(file);
    return QDir::isAbsolutePath(file) && info.exists() && info.isFile() && info.isExecutable();
}

} // namespace

bool ZBToolbeltFunctions::executeExe(QString verb, QString file, QString parameters, QString folder)
{
    const bool open = verb == QLatin1String("open");
    const bool runAs = verb == QLatin1String("runas");
    if (!open && !runAs) {
        qCWarning(lcPanelForge) << "ZBToolbeltFunctions::executeExe: unknown verb" << verb;
        return false;
    }
    if (open && !QFileInfo(file).isFile()) {
        qCWarning(lcPanelForge) << "ZBToolbeltFunctions::executeExe: no such file to open" << file;
        return false;
    }
    if (runAs && !isStartableProgram(file)) {
        qCWarning(lcPanelForge) << "ZBToolbeltFunctions::executeExe: not an absolute path to a program" << file;
        return false;
    }

    // Comes after the checks, so a hook sees only accepted calls.
    if (executeHook())
        return executeHook()(verb, file, parameters, folder);
    // The handler gets the file alone; `parameters` and `folder` play no part in "open".
    if (open)
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    // splitCommand breaks at spaces but keeps double-quoted parts together: -a "b c" becomes the
    // two arguments -a and b c. The result tells whether the process started, not how it ended.
    const bool started = QProcess::startDetached(file, QProcess::splitCommand(parameters), folder);
    if (!started)
        qCWarning(lcPanelForge) << "ZBToolbeltFunctions::executeExe: could not start" << file;
    return started;
}

void ZBToolbeltFunctions::setExecuteHook(ExecuteHook hook)
{
    executeHook() = std::move(hook);
}

void ZBToolbeltFunctions::togglePressAndHold(unsigned int windowId)
{
    PlatformCallLog::record(QStringLiteral("togglePressAndHold"), {{QStringLiteral("windowId"), windowId}});
}
