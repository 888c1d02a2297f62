// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"

#include "pen_shape/zbpenboxview.h"

#include <QToolButton>

namespace {

// The pen box with the brush pen chosen, which shows its brush tips.
void showBrushTips(DemoWindow &window)
{
    auto *box = window.findChild<ZBPenBoxView *>();
    if (!box)
        return;
    for (QToolButton *button : box->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == QLatin1String("ID_ITEM_STROKE_PAI") && button->isVisible()) {
            button->click();
            return;
        }
    }
}

}

// The main toolbar and the pen box it opens.
static const DemoRegistration toolbar({QStringLiteral("toolbar"), QStringLiteral("Main toolbar"),
                                       [](DemoWindow &window) { window.showMainToolbar(); }});
static const DemoRegistration penBox({QStringLiteral("penbox"), QStringLiteral("Pen box"),
                                      [](DemoWindow &window) { window.openPenBox(); },
                                      {{QStringLiteral("brushtips"), &showBrushTips}}});
