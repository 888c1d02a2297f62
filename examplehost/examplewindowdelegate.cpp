// SPDX-License-Identifier: LGPL-2.1-or-later
#include "examplewindowdelegate.h"

// Serves one canvas, both as the current one and as index 0, and stores each window command before
// announcing it, so a slot on commandSent already finds it in calls().
ExampleWindowDelegate::ExampleWindowDelegate(IZBCanvas *canvas, QObject *parent)
    : ZBWindowDelegate(parent)
    , m_canvas(canvas)
{
}

QVariantMap ExampleWindowDelegate::getCommandParameters()
{
    return {{QStringLiteral("window"), QStringLiteral("main")}};
}

IZBCanvas *ExampleWindowDelegate::getCanvas()
{
    return m_canvas;
}

IZBCanvas *ExampleWindowDelegate::getCanvas(int index)
{
    return index == 0 ? m_canvas : nullptr;
}

void ExampleWindowDelegate::sendCommand(QString command, QVariantMap parameters)
{
    m_calls.append({command, parameters});
    emit commandSent(command, parameters);
}
