// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBPRESENTATIONMEMO_H
#define ZBPRESENTATIONMEMO_H

#include <PanelForge/panelforge_export.h>
#include "platform/zbpresentation.h"

class QGraphicsScene;

// A memo: one page of freehand strokes, without slides. The page is a
// graphics scene that the memo canvases bound to the memo show.
class PANELFORGE_EXPORT ZBPresentationMemo : public ZBPresentation
{
    Q_OBJECT
public:
    explicit ZBPresentationMemo(QObject *parent = nullptr);

    QGraphicsScene *page() const { return m_page; }

    // A memo has no slides: these answer none and change nothing.
    int getSlideCount() override;
    IZBSlide *getSlide(int index) override;
    QVector<IZBSlide *> pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides) override;
    void deleteSlides(QVector<IZBSlide *> slides) override;
    void updateSlidesZOrder(QVector<IZBSlide *> moved, IZBSlide *reference, IZBSlide *target) override;
    void updateSlides(QVector<IZBSlide *> slides, QVariantMap changes) override;
    // Empties the page and shows it on the canvases in "canvases"
    // (QVector<IZBCanvas *>) that are not showing it yet; "type" names the
    // kind of document.
    void fileNew(QVariantMap params) override;

Q_SIGNALS:
    // Sent before the page's strokes are removed.
    void pageAboutToClear();

private:
    QGraphicsScene *m_page;
};

#endif
