// SPDX-License-Identifier: LGPL-2.1-or-later
#include "examplecanvas.h"

#include "examplepresentation.h"

#include <QMatrix>

// Answers queries about the canvas from a guarded widget pointer, a scale rate and the
// presentation, and records the items added to it. Once the widget is destroyed, getObject() gives
// null until setWidget() supplies another.
ExampleCanvas::ExampleCanvas(QWidget *widget, ExamplePresentation *presentation)
    : m_widget(widget)
    , m_presentation(presentation)
{
}

QVariant ExampleCanvas::getParameters(QString key)
{
    if (key == QLatin1String("ScaleRate"))
        return m_scaleRate;
    // Scaling only, without an offset: at rate 1.5 the point (100, 40) maps to (150, 60).
    if (key == QLatin1String("CanvasMatrix"))
        return QMatrix(m_scaleRate, 0, 0, m_scaleRate, 0, 0);
    if (key == QLatin1String("Widget"))
        return QVariant::fromValue<QWidget *>(m_widget.data());
    return QVariant();
}

QObject *ExampleCanvas::getObject()
{
    return m_widget.data();
}

void ExampleCanvas::addItem(IZBPrimitiveItem *item, QVariantMap options)
{
    // Both lists grow together, so one index finds an item and its options; the handler runs after
    // both are updated.
    m_addedItems.append(item);
    m_addedOptions.append(options);
    if (m_itemAdded)
        m_itemAdded(item, options);
}

IZBSlide *ExampleCanvas::getActiveSlide()
{
    return m_presentation ? m_presentation->getSlide(m_activeIndex) : nullptr;
}

IZBDispatcher *ExampleCanvas::getDispatcher()
{
    return &m_dispatcher;
}
