// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBCOMMANDTARGET_H
#define IZBCOMMANDTARGET_H

#include <QString>
#include <QVariantMap>

// Runs a command at once, before processCommand returns.
class IZBCommandTarget
{
public:
    virtual ~IZBCommandTarget() = default;
    virtual bool processCommand(QString commandId, QVariantMap params) = 0;
};

#endif
