// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBSLIDE_H
#define IZBSLIDE_H

#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QVector>

class IZBPrimitiveItem;

// One slide of the host's document. The host may free a slide whenever it
// likes: one it deleted (with no undo history to keep it), or all of them
// when it replaces its document. The library does not depend on a slide
// living: it keeps a slide's "ID" as a value, and it reads a slide only
// while the host still hands it out (as one of the bound presentation's
// slides or as the main canvas's active slide) or, when the slide is also
// a QObject, while it exists. A slide it kept may go back to the host
// unread (a cut slide to IZBPresentation::pasteSlides).
class IZBSlide
{
public:
    virtual ~IZBSlide() = default;
    // A slide strip hands each slide "Thumbnail" (QPixmap*) to draw its
    // picture into and "IconLabel" (QLabel*) to refresh afterwards. Both
    // stay the strip's: the pixmap is valid until the strip is destroyed,
    // the label until its row goes (the strip's clearList or destruction).
    // Asked for "Thumbnail" later, the slide hands back the pixmap it was
    // given (or none); a strip shows no pixmap it did not make.
    virtual void setParameters(QString key, QVariant value) = 0;
    virtual QVariant getParameters(QString key) = 0;
    // The slide's objects in the host's order.
    virtual QVector<IZBPrimitiveItem *> getItems() = 0;
};

Q_DECLARE_METATYPE(IZBSlide *)
// The type of "Thumbnail", for value<QPixmap *>().
Q_DECLARE_METATYPE(QPixmap *)

#endif
