#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "tools/zbareascreenshot.h"

// A rectangle capture as the capture panel starts it; the host logs the
// saved picture's path (empty: cancelled). The overlay is kept for the
// next capture, as the panel keeps it.
static void startRectangleCapture(DemoWindow &window)
{
    auto *overlay = window.findChild<ZBAreaScreenShot *>();
    if (!overlay) {
        overlay = new ZBAreaScreenShot(&window);
        overlay->setApp(window.app());
        overlay->grabScreen();
        overlay->initButtons(0);
        QObject::connect(overlay, &ZBAreaScreenShot::sigSendEventToApp, &window, [&window](const QString &path) {
            window.log(path.isEmpty() ? QStringLiteral("screen capture cancelled")
                                      : QStringLiteral("screen capture saved: %1").arg(path));
        });
    } else {
        overlay->initButtons(0);
        overlay->grabScreen();
    }
    overlay->raise();
    overlay->show();
}

static const DemoRegistration capture({QStringLiteral("capture"), QStringLiteral("Rectangle screen capture"),
                                       &startRectangleCapture});
