// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBDISPATCHER_H
#define IZBDISPATCHER_H

#include <QString>
#include <QVariantMap>

// The module dispatcher of one canvas.
class IZBDispatcher
{
public:
    virtual ~IZBDispatcher() = default;
    virtual void setDefaultModule(QString moduleId, QString itemId) = 0;
    virtual QString switchModule(QString moduleId, QString itemId, QVariantMap params) = 0;
};

#endif
