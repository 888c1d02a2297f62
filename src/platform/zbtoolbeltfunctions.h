// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBTOOLBELTFUNCTIONS_H
#define ZBTOOLBELTFUNCTIONS_H

#include <PanelForge/panelforge_export.h>

#include <QString>

#include <functional>

// The desktop services of the toolbelt library that the panels call on a
// default-constructed object. Every service is a static function with a
// test hook of its own, set and cleared by the test that needs it.
class PANELFORGE_EXPORT ZBToolbeltFunctions
{
public:
    // --- Starting files and programs ---

    // "open" hands an existing file to the desktop's handler; "runas"
    // starts a program, given as an absolute path to an existing executable
    // file, with `parameters` split into an argument list (never through a
    // shell) in `folder`. Rights cannot be raised here, so "runas" starts
    // the program as the current user. Other verbs and refused calls give
    // false.
    static bool executeExe(QString verb, QString file, QString parameters, QString folder);

    // Receives the four arguments of an accepted call instead of starting
    // anything; its result is executeExe's. An empty function clears it.
    using ExecuteHook = std::function<bool(const QString &verb, const QString &file, const QString &parameters,
                                           const QString &folder)>;
    static void setExecuteHook(ExecuteHook hook);

    // --- Touch gestures ---

    // Switches the platform's press-and-hold gesture (a long touch acting
    // as a right click) for one native window. This system has no such
    // gesture, so only the call is noted.
    static void togglePressAndHold(unsigned int windowId);
};

#endif
