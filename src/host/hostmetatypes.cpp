// SPDX-License-Identifier: LGPL-2.1-or-later
#include "host/hostmetatypes.h"

#include "host/izbcanvas.h"
#include "host/izbpresentation.h"
#include "host/izbprimitiveitem.h"
#include "host/izbslide.h"

#include <QLabel>

namespace PanelForge {

// Registers the host's pointer, list and property types with Qt under fixed names. Qt copies the
// arguments of a queued signal by looking their type names up, so this has to run before the first
// such signal is sent; otherwise Qt drops the call with a warning. The order of the registrations
// does not matter.
void registerHostMetaTypes()
{
    qRegisterMetaType<IZBCanvas *>("IZBCanvas*");
    qRegisterMetaType<QVector<IZBCanvas *>>("QVector<IZBCanvas*>");
    qRegisterMetaType<IZBSlide *>("IZBSlide*");
    qRegisterMetaType<QVector<IZBSlide *>>("QVector<IZBSlide*>");
    qRegisterMetaType<IZBPresentation *>("IZBPresentation*");
    qRegisterMetaType<IZBPrimitiveItem *>("IZBPrimitiveItem*");
    // The context menu's receivers look the selection up by this spelling.
    qRegisterMetaType<QVector<IZBPrimitiveItem *>>("QVector< IZBPrimitiveItem* >");
    qRegisterMetaType<QLabel *>("QLabel*");
    qRegisterMetaType<QPixmap *>("QPixmap*");
    qRegisterMetaType<ZBEditProperty>("ZBEditProperty");
    qRegisterMetaType<ZBPropertyRange>("ZBPropertyRange");
}

}
