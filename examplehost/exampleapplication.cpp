// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"

// Owns the example host's objects and wires them together: the canvas takes its slides from the
// presentation, the window wraps the canvas, and one call log watches four of the objects. The
// initialisers hand over addresses of members declared earlier, so the declaration order in the
// class matters.
ExampleApplication::ExampleApplication(const QString &appName)
    : m_frame(appName)
    , m_canvasWidget(&m_defaultCanvasWidget)
    , m_canvas(&m_defaultCanvasWidget, &m_presentation)
    , m_window(&m_canvas)
{
    m_defaultCanvasWidget.resize(1280, 720);
    m_defaultCanvasWidget.setCanvas(&m_canvas);
    m_moduleManager.setCanvas(&m_canvas);
    m_callLog.watch(&m_moduleManager, &m_commandTarget, &m_window, &m_frame);
}

void ExampleApplication::setCanvasWidget(QWidget *widget)
{
    // Both pointers must change together: this one answers canvasWidget(), the canvas keeps its
    // own for "Widget" and getObject().
    m_canvasWidget = widget;
    m_canvas.setWidget(widget);
}

ExampleApplication::~ExampleApplication()
{
    // The global pointer is cleared only while it still names this object, so another application
    // registered since then stays registered.
    if (ZBFrame::m_pIApp == this)
        ZBFrame::m_pIApp = nullptr;
}

IZBFrame *ExampleApplication::getFrame()
{
    return &m_frame;
}

IZBModuleManager *ExampleApplication::getModuleManager()
{
    return &m_moduleManager;
}

IZBWindow *ExampleApplication::getWindow()
{
    return &m_window;
}

IZBCommandTarget *ExampleApplication::getCommandTarget()
{
    return &m_commandTarget;
}
