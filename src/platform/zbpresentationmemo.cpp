// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/zbpresentationmemo.h"

#include "host/izbcanvas.h"
#include "platform/platformcalllog.h"
#include "platform/zbcanvas.h"

#include <QGraphicsScene>

// Holds the memo's single page, a scene that is the memo's child and goes with it, and answers the
// slide calls with nothing. fileNew does the work: it announces the clearing, empties the page and
// then binds the canvases it was given.
ZBPresentationMemo::ZBPresentationMemo(QObject *parent)
    : ZBPresentation(parent)
    , m_page(new QGraphicsScene(this))
{
    PlatformCallLog::record(QStringLiteral("ZBPresentationMemo"));
}

int ZBPresentationMemo::getSlideCount()
{
    return 0;
}

IZBSlide *ZBPresentationMemo::getSlide(int index)
{
    Q_UNUSED(index)
    return nullptr;
}

QVector<IZBSlide *> ZBPresentationMemo::pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides)
{
    Q_UNUSED(after)
    Q_UNUSED(slides)
    return {};
}

void ZBPresentationMemo::deleteSlides(QVector<IZBSlide *> slides)
{
    Q_UNUSED(slides)
}

void ZBPresentationMemo::updateSlidesZOrder(QVector<IZBSlide *> moved, IZBSlide *reference, IZBSlide *target)
{
    Q_UNUSED(moved)
    Q_UNUSED(reference)
    Q_UNUSED(target)
}

void ZBPresentationMemo::updateSlides(QVector<IZBSlide *> slides, QVariantMap changes)
{
    Q_UNUSED(slides)
    Q_UNUSED(changes)
}

void ZBPresentationMemo::fileNew(QVariantMap params)
{
    // A missing entry, or one of another type, gives an empty list; the page is still cleared
    // then.
    const QVector<IZBCanvas *> canvases = params.value(QStringLiteral("canvases")).value<QVector<IZBCanvas *>>();
    PlatformCallLog::record(QStringLiteral("fileNew"), {{QStringLiteral("type"), params.value(QStringLiteral("type"))},
                                                        {QStringLiteral("canvases"), QVariant::fromValue(canvases)}});
    // Must go out before clear(), which deletes the items: directly connected receivers can still
    // drop their pointers to them.
    emit pageAboutToClear();
    m_page->clear();
    for (IZBCanvas *canvas : canvases) {
        // The list holds interface pointers, so a null entry or a canvas that is not a ZBCanvas
        // casts to null and is skipped.
        auto *documentCanvas = dynamic_cast<ZBCanvas *>(canvas);
        // A canvas already bound here needs no new binding, since clear() empties the scene
        // without replacing it.
        if (documentCanvas && documentCanvas->boundPresentation() != this)
            documentCanvas->bindPresentation(this);
    }
}
