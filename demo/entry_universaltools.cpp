// SPDX-License-Identifier: LGPL-2.1-or-later
#include "canvasplaceholder.h"
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "zbuniversaltoolnailpanel.h"

namespace {

// The universal tools panel over the canvas; the tool it sends lands in
// the log, and the host starts it on the canvas, where it shows as a
// placeholder.
void openUniversalTools(DemoWindow &window)
{
    auto *panel = window.findChild<ZBUniversalToolNailPanel *>();
    if (!panel) {
        panel = new ZBUniversalToolNailPanel(&window);
        panel->setIZBApplication(window.app());
        const QString imageDir = window.app()->frame()->getParameters(QStringLiteral("imageDir")).toString();
        panel->init({{QStringLiteral("btnCloseIcon"), imageDir + QStringLiteral("other/ID_SYSTEM_SETUP_CLOSE.png")}});
        QObject::connect(panel, &ZBUniversalToolNailPanel::signalClickButton, &window,
                         [&window](const QString &id, const QVariantMap &params) {
                             window.logCommand(QStringLiteral("universal tools"), id, params);
                             static int started = 0;
                             const int offset = 24 * (started++ % 8);
                             DemoHost::showCanvasPlaceholder(window, QObject::tr(id.toUtf8().constData()),
                                                             QRect(420 + offset, 120 + offset, 180, 60));
                         });
    }
    panel->move(window.centralWidget()->mapToGlobal(QPoint(40, 60)));
    panel->show();
    panel->raise();
    panel->activateWindow();
}

} // namespace

static const DemoRegistration universalTools({QStringLiteral("universaltools"), QStringLiteral("Universal tools panel"),
                                              &openUniversalTools});
