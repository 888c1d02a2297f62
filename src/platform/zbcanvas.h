// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBCANVAS_H
#define ZBCANVAS_H

#include <PanelForge/host/izbcanvas.h>
#include <PanelForge/panelforge_export.h>
#include <PanelForge/platform/zbpresentation.h>

#include <QObject>
#include <QPointer>
#include <QWidget>

// The canvas class of the document library: an object carrying the canvas
// interface. Widgets that are handed the class rather than the interface
// (the slide setting dock, the memo window) reach the canvas through it.
// The base answers what it holds; a concrete canvas overrides the rest.
class PANELFORGE_EXPORT ZBCanvas : public QObject, public IZBCanvas
{
    Q_OBJECT
public:
    explicit ZBCanvas(QObject *parent = nullptr);

    // The presentation the canvas shows; not owned, and null once destroyed.
    virtual void bindPresentation(ZBPresentation *presentation);
    ZBPresentation *boundPresentation() const { return m_presentation; }

    // The widget that shows the canvas ("Widget"); not owned.
    void setWidget(QWidget *widget) { m_widget = widget; }
    QWidget *widget() const { return m_widget; }

    // "Widget" gives the widget; other keys give an invalid value.
    QVariant getParameters(QString key) override;
    // The widget when there is one, else the canvas object itself.
    QObject *getObject() override;
    void addItem(IZBPrimitiveItem *item, QVariantMap options) override;
    IZBSlide *getActiveSlide() override;
    IZBDispatcher *getDispatcher() override;

private:
    QPointer<ZBPresentation> m_presentation;
    QPointer<QWidget> m_widget;
};

#endif
