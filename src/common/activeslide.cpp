// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/activeslide.h"

#include "host/izbapplication.h"
#include "host/izbcanvas.h"
#include "host/izbslide.h"
#include "host/izbwindow.h"
#include "platform/treemodel.h"

namespace PanelForge {

// Walks from the host application to the active slide and on to its tree model, giving null at the
// first missing link. Nothing is kept between calls.
IZBSlide *activeSlide(IZBApplication *app)
{
    IZBWindow *window = app ? app->getWindow() : nullptr;
    IZBCanvas *canvas = window ? window->getCanvas(0) : nullptr;
    return canvas ? canvas->getActiveSlide() : nullptr;
}

TreeModel *slideTreeModel(IZBSlide *slide)
{
    if (!slide)
        return nullptr;
    // An empty variant yields a null object, and an object of another type fails the cast; both
    // end as null.
    return qobject_cast<TreeModel *>(slide->getParameters(QStringLiteral("ObjTreeModel")).value<QObject *>());
}

TreeModel *activeTreeModel(IZBApplication *app)
{
    return slideTreeModel(activeSlide(app));
}

}
