// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/initguard.h"

#include "host/izbapplication.h"
#include "panelforgelog.h"

namespace PanelForge {

bool canInit(IZBApplication *app, const char *who)
{
    if (!app) {
        qCWarning(lcPanelForge, "%s without an application interface", who);
        return false;
    }
    if (!app->getFrame()) {
        qCWarning(lcPanelForge, "%s without a frame: the application interface gave none", who);
        return false;
    }
    return true;
}

bool canInit(IZBFrame *frame, const char *who)
{
    if (!frame) {
        qCWarning(lcPanelForge, "%s without a frame", who);
        return false;
    }
    return true;
}

}
