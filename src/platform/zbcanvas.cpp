// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/zbcanvas.h"

// Answers the canvas interface from a presentation and a widget that others set and own, both null
// once destroyed. The slide and dispatcher calls return null here.
ZBCanvas::ZBCanvas(QObject *parent)
    : QObject(parent)
{
}

void ZBCanvas::bindPresentation(ZBPresentation *presentation)
{
    m_presentation = presentation;
}

QVariant ZBCanvas::getParameters(QString key)
{
    // With no widget set this is a null widget pointer, not an invalid value.
    if (key == QLatin1String("Widget"))
        return QVariant::fromValue<QWidget *>(m_widget.data());
    return {};
}

QObject *ZBCanvas::getObject()
{
    return m_widget ? static_cast<QObject *>(m_widget.data()) : this;
}

void ZBCanvas::addItem(IZBPrimitiveItem *item, QVariantMap options)
{
    Q_UNUSED(item)
    Q_UNUSED(options)
}

IZBSlide *ZBCanvas::getActiveSlide()
{
    return nullptr;
}

IZBDispatcher *ZBCanvas::getDispatcher()
{
    return nullptr;
}
