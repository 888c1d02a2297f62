// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLECANVAS_H
#define EXAMPLECANVAS_H

#include "exampledispatcher.h"
#include "host/izbcanvas.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

class ExamplePresentation;

// The host's canvas: a widget showing the active slide of a presentation.
class ExampleCanvas : public IZBCanvas
{
public:
    ExampleCanvas(QWidget *widget, ExamplePresentation *presentation);

    QVariant getParameters(QString key) override;
    QObject *getObject() override;
    void addItem(IZBPrimitiveItem *item, QVariantMap options) override;
    IZBSlide *getActiveSlide() override;
    IZBDispatcher *getDispatcher() override;

    void setWidget(QWidget *widget) { m_widget = widget; }
    void setActiveIndex(int index)
    {
        m_activeIndex = index;
        if (m_widget)
            m_widget->update();
    }
    void setScaleRate(double rate) { m_scaleRate = rate; }
    QVector<IZBPrimitiveItem *> addedItems() const { return m_addedItems; }
    // The options of each addItem call, in the order of addedItems.
    QVector<QVariantMap> addedOptions() const { return m_addedOptions; }
    // Called after each addItem, so a host window can show the item.
    void setItemAddedHandler(std::function<void(IZBPrimitiveItem *, const QVariantMap &)> handler)
    {
        m_itemAdded = std::move(handler);
    }
    ExampleDispatcher *dispatcher() { return &m_dispatcher; }

private:
    QPointer<QWidget> m_widget;
    ExamplePresentation *m_presentation;
    ExampleDispatcher m_dispatcher;
    QVector<IZBPrimitiveItem *> m_addedItems;
    QVector<QVariantMap> m_addedOptions;
    std::function<void(IZBPrimitiveItem *, const QVariantMap &)> m_itemAdded;
    int m_activeIndex = 0;
    double m_scaleRate = 1.0;
};

#endif
