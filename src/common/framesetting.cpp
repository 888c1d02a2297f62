// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/framesetting.h"

#include "host/izbapplication.h"
#include "host/izbframe.h"

#include <QObject>

namespace PanelForge {

QVariant frameSetting(IZBApplication *app, const QString &key)
{
    return frameSetting(app ? app->getFrame() : nullptr, key);
}

QVariant frameSetting(IZBFrame *frame, const QString &key)
{
    return frame ? frame->getParameters(key) : QVariant();
}

QString identifierText(const QString &id)
{
    return QObject::tr(id.toUtf8().constData());
}

}
