// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CAPTUREDELIVERY_H
#define CAPTUREDELIVERY_H

#include <QString>
#include <QVector>

class IZBApplication;
class IZBCanvas;
class QObject;
class QWidget;

namespace PanelForge {

// Where a finished screenshot goes and what the chosen destination needs.
struct CaptureDelivery
{
    IZBApplication *app = nullptr;
    // Handed to the host with a new slide.
    QVector<IZBCanvas *> canvases;
    // The host window that leaves screen annotation mode (a ZBWindowDelegate).
    QObject *window = nullptr;
    // Save destination: the dialog's parent, the remembered last name (read
    // and replaced) and the filter, translated by the caller.
    QWidget *dialogParent = nullptr;
    QString *savedName = nullptr;
    QString filter;
};

// False, with a debug line, when the capture left no file to deliver
// (cancelled, or no picture could be taken or saved).
bool hasCaptureFile(const QString &path);

// Hands the screenshot at `path` to `destination`: the current slide (also
// for an unknown destination), a new slide, or a file the user picks. Both
// slide destinations first leave screen annotation mode when it is on.
void deliverCapture(const QString &destination, const QString &path, const CaptureDelivery &delivery);

// Copies the screenshot to a name asked of the user; the old file there
// stays until the copy is complete. False when nothing was saved.
bool saveCaptureAs(const QString &path, const CaptureDelivery &delivery);

}

#endif
