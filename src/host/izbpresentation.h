// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBPRESENTATION_H
#define IZBPRESENTATION_H

#include <QMetaType>
#include <QVariantMap>
#include <QVector>

class IZBSlide;

// The host's document. A widget bound to a presentation (a slide strip's
// bindPresentation, the setting dock's sltBindPresentation) keeps it until
// it is bound to another. A presentation that is also a QObject (such as a
// ZBPresentation) is watched and forgotten when it is destroyed; any other
// must outlive its binding, or be unbound first (bind null, or the strip's
// clearList).
class IZBPresentation
{
public:
    virtual ~IZBPresentation() = default;
    virtual int getSlideCount() = 0;
    // Zero-based; null outside the range.
    virtual IZBSlide *getSlide(int index) = 0;
    // Inserts after `after` (null: at the top); returns the inserted slides in order.
    // A slide strip cuts by remembering the slide and deleting it, so
    // `slides` may hold a slide deleteSlides was given before. The strip
    // hands it back as it took it, without reading it: a host that has
    // freed that slide since must recognise it as one it no longer holds
    // and skip it, not read it.
    virtual QVector<IZBSlide *> pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides) = 0;
    // The host may keep the deleted slides (in its undo history, so that a
    // cut slide can be pasted) or free them at once; a slide strip reads no
    // slide once the presentation no longer hands it out.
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
