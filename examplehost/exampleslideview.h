// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLESLIDEVIEW_H
#define EXAMPLESLIDEVIEW_H

#include <QWidget>

class IZBCanvas;

// The host's canvas widget: it paints the canvas's active slide (its back
// colour and a labelled box per object), so grab() shows the current slide.
class ExampleSlideView : public QWidget
{
    Q_OBJECT
public:
    explicit ExampleSlideView(QWidget *parent = nullptr);

    // Not owned; null paints an empty canvas.
    void setCanvas(IZBCanvas *canvas);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IZBCanvas *m_canvas = nullptr;
};

#endif
