#include "host/hostmetatypes.h"

#include "host/izbcanvas.h"
#include "host/izbpresentation.h"
#include "host/izbprimitiveitem.h"
#include "host/izbslide.h"

namespace PanelForge {

void registerHostMetaTypes()
{
    qRegisterMetaType<IZBCanvas *>("IZBCanvas*");
    qRegisterMetaType<QVector<IZBCanvas *>>("QVector<IZBCanvas*>");
    qRegisterMetaType<IZBSlide *>("IZBSlide*");
    qRegisterMetaType<IZBPresentation *>("IZBPresentation*");
    qRegisterMetaType<IZBPrimitiveItem *>("IZBPrimitiveItem*");
    qRegisterMetaType<QPixmap *>("QPixmap*");
    qRegisterMetaType<ZBEditProperty>("ZBEditProperty");
}

}
