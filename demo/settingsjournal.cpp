// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settingsjournal.h"

#include "demowindow.h"
#include "exampleapplication.h"

#include <QTimer>

// Listens to the frame's parameterWritten signal for as long as the dialog lives. Each write is
// logged with its value's type and saved at once; only the key "frameLanguage" goes further, to a
// language switch followed by retranslate.
void journalSettings(DemoWindow &window, QObject *dialog, std::function<void()> retranslate)
{
    ExampleFrame *frame = window.app()->frame();
    QObject::connect(frame, &ExampleFrame::parameterWritten, dialog,
                     [&window, frame, dialog, retranslate](const QString &key, const QVariant &value) {
                         window.log(QStringLiteral("frame setting %1 = %2 (%3)")
                                        .arg(key, value.toString(), QLatin1String(value.typeName())));
                         if (!frame->saveSettingToXML())
                             window.log(QStringLiteral("the settings file could not be written"));
                         if (key == QLatin1String("frameLanguage")) {
                             // With dialog as context, the delayed switch is dropped if the dialog
                             // is destroyed first. Everything is captured by value because the
                             // handler has returned by then.
                             QTimer::singleShot(0, dialog, [frame, retranslate, value]() {
                                 frame->switchQM(value.toString());
                                 retranslate();
                             });
                         }
                     });
}
