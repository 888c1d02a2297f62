#ifndef IZBPRESENTATION_H
#define IZBPRESENTATION_H

#include <QMetaType>
#include <QVariantMap>
#include <QVector>

class IZBSlide;

class IZBPresentation
{
public:
    virtual ~IZBPresentation() = default;
    virtual int getSlideCount() = 0;
    // Zero-based; null outside the range.
    virtual IZBSlide *getSlide(int index) = 0;
    // Inserts after `after` (null: at the top); returns the inserted slides in order.
    // A slide strip cuts by remembering the slide and deleting it, so
    // `slides` may hold a slide deleteSlides was given before.
    virtual QVector<IZBSlide *> pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides) = 0;
    // The deleted slide objects must stay valid (e.g. in the undo history)
    // as long as a slide strip that showed them lives or until its
    // clearList: the strip keeps pointers to them for its rows and its
    // clipboard, and pastes a cut slide later.
    virtual void deleteSlides(QVector<IZBSlide *> slides) = 0;
    // The moved slides follow target afterwards (null target: the top).
    virtual void updateSlidesZOrder(QVector<IZBSlide *> moved, IZBSlide *reference, IZBSlide *target) = 0;
    // Applies key -> QVariantList (one entry per slide) to the slides.
    virtual void updateSlides(QVector<IZBSlide *> slides, QVariantMap changes) = 0;
    // A new, empty document on the canvases in params.
    virtual void fileNew(QVariantMap params) = 0;
};

Q_DECLARE_METATYPE(IZBPresentation *)

#endif
