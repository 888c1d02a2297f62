// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEAPPLICATION_H
#define EXAMPLEAPPLICATION_H

#include "examplecanvas.h"
#include "exampleframe.h"
#include "exampleslideview.h"
#include "examplepresentation.h"
#include "examplewindowdelegate.h"
#include "host/izbapplication.h"
#include "hostcalllog.h"
#include "recordingcommandtarget.h"
#include "recordingmodulemanager.h"

#include <QPointer>
#include <QWidget>

// The whole stand-in host: frame, command target, module manager, an
// in-memory presentation and a window whose canvas shows in `canvasWidget`.
class ExampleApplication : public IZBApplication
{
public:
    explicit ExampleApplication(const QString &appName = QStringLiteral("Lumora"));
    ~ExampleApplication() override;

    IZBFrame *getFrame() override;
    IZBModuleManager *getModuleManager() override;
    IZBWindow *getWindow() override;
    IZBCommandTarget *getCommandTarget() override;

    ExampleFrame *frame() { return &m_frame; }
    RecordingCommandTarget *commandTarget() { return &m_commandTarget; }
    RecordingModuleManager *moduleManager() { return &m_moduleManager; }
    ExamplePresentation *presentation() { return &m_presentation; }
    ExampleCanvas *canvas() { return &m_canvas; }
    ExampleWindowDelegate *windowDelegate() { return &m_window; }
    // Module manager, command target, window and frame writes in one order.
    HostCallLog *callLog() { return &m_callLog; }
    QWidget *canvasWidget() { return m_canvasWidget; }
    // The host window's own canvas widget replaces the built-in one.
    void setCanvasWidget(QWidget *widget);

private:
    ExampleFrame m_frame;
    RecordingCommandTarget m_commandTarget;
    RecordingModuleManager m_moduleManager;
    ExamplePresentation m_presentation;
    ExampleSlideView m_defaultCanvasWidget;
    QPointer<QWidget> m_canvasWidget;
    ExampleCanvas m_canvas;
    ExampleWindowDelegate m_window;
    HostCallLog m_callLog;
};

#endif
