#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "zbuniversaltoolnailpanel.h"

namespace {

// The universal tools panel over the canvas; the tool it sends lands in
// the log.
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
