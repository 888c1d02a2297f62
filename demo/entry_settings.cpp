#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

// The main menu's settings dialog over the host window. Every setting it
// writes shows in the log and goes straight into the settings file, so it
// is there at the next start; a new language is switched to at once.
void openSettings(DemoWindow &window)
{
    auto *dialog = window.findChild<MainMenuSetupAndQuick *>();
    ExampleApplication *app = window.app();
    if (!dialog) {
        dialog = new MainMenuSetupAndQuick(&window);
        dialog->setIZBApplication(app);
        dialog->init(QVariantMap());
        ExampleFrame *frame = app->frame();
        QObject::connect(frame, &ExampleFrame::parameterWritten, dialog,
                         [&window, frame, dialog](const QString &key, const QVariant &value) {
                             window.log(QStringLiteral("frame setting %1 = %2 (%3)")
                                            .arg(key, value.toString(), QLatin1String(value.typeName())));
                             if (!frame->saveSettingToXML())
                                 window.log(QStringLiteral("the settings file could not be written"));
                             if (key == QLatin1String("frameLanguage")) {
                                 // After the language box's own handler has returned.
                                 QTimer::singleShot(0, dialog, [frame, dialog, value]() {
                                     frame->switchQM(value.toString());
                                     dialog->retranslateUi();
                                 });
                             }
                         });
    }
    dialog->stateInitialization(QStringLiteral("start"));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->show();
    dialog->raise();
}

}

static const DemoRegistration settings({QStringLiteral("settings"), QStringLiteral("Settings dialog"), &openSettings});
