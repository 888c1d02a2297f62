// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tools/capturedelivery.h"

#include "common/framekeys.h"
#include "common/savefile.h"
#include "host/izbapplication.h"
#include "host/izbcanvas.h"
#include "host/izbcommandtarget.h"
#include "host/izbmodulemanager.h"
#include "host/zbwindowdelegate.h"
#include "panelforgelog.h"
#include "tools/zbcapturesavedialog.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QObject>

namespace PanelForge {

namespace {

// Sends a finished screenshot to the current slide, a new slide or a file, chosen by the
// destination's identifier. deliverCapture makes the choice: saving goes to saveCaptureAs, while
// the slide destinations go through leaveAnnotationMode, newSlide where asked for, and
// insertImage. The host is reached through the pointers in CaptureDelivery; if the window, module
// manager or command target is missing, that step logs a warning and is skipped.
const QString kNextSlide = QStringLiteral("ID_TOOL_SCREENCAPTURER_NEXT_SLIDE");
const QString kSaveExternal = QStringLiteral("ID_TOOL_SCREENCAPTURER_SAVE_EXTERNAL");
const QString kNewSlide = QStringLiteral("ID_ZB_SLIDE_NEW");

// Does nothing unless the frame reports the transparent slide mode. The window is held as a plain
// QObject, and the cast gives null both for a missing window and for one of another class.
void leaveAnnotationMode(const CaptureDelivery &delivery)
{
    if (frameValue(delivery.app, FrameKeys::Mode) != QLatin1String("ID_SLIDE_NEW_TRANSPARENT"))
        return;
    auto *window = qobject_cast<ZBWindowDelegate *>(delivery.window);
    if (!window) {
        qCWarning(lcPanelForge) << "screen capture: no host window to leave screen annotation mode";
        return;
    }
    window->sendCommand(QStringLiteral("ID_SLIDE_EXIT_TRANSPARENT"), QVariantMap());
}

// The request carries the path and not the picture, so the file has to remain readable for the
// host.
void insertImage(const QString &path, const CaptureDelivery &delivery)
{
    IZBModuleManager *modules = delivery.app ? delivery.app->getModuleManager() : nullptr;
    if (!modules) {
        qCWarning(lcPanelForge) << "screen capture: no module manager for" << path;
        return;
    }
    QJsonObject request;
    request.insert(QStringLiteral("fun"), QStringLiteral("directCreate"));
    request.insert(QStringLiteral("saveType"), QStringLiteral("local"));
    request.insert(QStringLiteral("MultiMediaFile"), path);
    request.insert(QStringLiteral("relativePath"), QString());
    // Filled by createItem through the pointer; nothing here uses the result.
    IZBPrimitiveItem *item = nullptr;
    modules->createItem(QStringLiteral("ID_ITEM_IMAGEBOX"), request, &item);
}

void newSlide(const CaptureDelivery &delivery)
{
    IZBCommandTarget *target = delivery.app ? delivery.app->getCommandTarget() : nullptr;
    if (!target) {
        qCWarning(lcPanelForge) << "screen capture: no command target for a new slide";
        return;
    }
    QVariantMap params;
    // Stored as a QVector of canvas pointers, so the receiver has to take it out of the variant as
    // that same type.
    params.insert(QStringLiteral("canvases"), QVariant::fromValue(delivery.canvases));
    params.insert(QStringLiteral("mode"), kNewSlide);
    target->processCommand(kNewSlide, params);
}

} // namespace

bool hasCaptureFile(const QString &path)
{
    if (!path.isEmpty() && QFileInfo::exists(path))
        return true;
    qCDebug(lcPanelForge) << "screen capture: no picture to deliver" << path;
    return false;
}

void deliverCapture(const QString &destination, const QString &path, const CaptureDelivery &delivery)
{
    // Returns before the slide steps, so saving to a file leaves the annotation mode as it is.
    if (destination == kSaveExternal) {
        saveCaptureAs(path, delivery);
        return;
    }
    leaveAnnotationMode(delivery);
    // The insert request names no slide, so the new one has to be asked for before the picture is
    // inserted.
    if (destination == kNextSlide)
        newSlide(delivery);
    insertImage(path, delivery);
}

bool saveCaptureAs(const QString &path, const CaptureDelivery &delivery)
{
    const QString name = ZBCaptureSaveDialog::getSaveFileName(delivery.dialogParent, QObject::tr("ID_ZB_FILE_SAVE"),
                                                              delivery.savedName ? *delivery.savedName : QString(),
                                                              delivery.filter);
    // Stored before the test for an empty name, so a dialog that returns no name also clears the
    // remembered one.
    if (delivery.savedName)
        *delivery.savedName = name;
    if (name.isEmpty())
        return false;
    const QFileInfo chosen(name);
    // canonicalFilePath resolves links and is empty for a missing file. Without the exists() test
    // below, two missing files would compare as equal and count as saved.
    const QFileInfo screenshot(path);
    // Already where the user wants it; copying it onto itself could only lose it.
    if (chosen.exists() && chosen.canonicalFilePath() == screenshot.canonicalFilePath())
        return true;
    // Opened before the target is touched, so an unreadable screenshot leaves the chosen file
    // alone.
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        qCWarning(lcPanelForge) << "screen capture: cannot read the screenshot" << path << source.errorString();
        return false;
    }
    return saveFile(name, source.readAll());
}

}
