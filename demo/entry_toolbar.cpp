#include "demoregistry.h"
#include "demowindow.h"

// The main toolbar and the pen box it opens.
static const DemoRegistration toolbar({QStringLiteral("toolbar"), QStringLiteral("Main toolbar"),
                                       [](DemoWindow &window) { window.showMainToolbar(); }});
static const DemoRegistration penBox({QStringLiteral("penbox"), QStringLiteral("Pen box"),
                                      [](DemoWindow &window) { window.openPenBox(); }});
