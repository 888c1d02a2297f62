// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLESLIDEBACKGROUND_H
#define EXAMPLESLIDEBACKGROUND_H

#include <QImage>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class IZBSlide;

// How the host reads the background keys of a slide change request, and
// the background pictures it shows.
//
// "BackColor" carries one colour per slide or one for all of them;
// "AttachFile" names one picture for all slides of the request. An "AttachFile" list that holds a no-picture marker (an empty
// entry, or the image folder's "other/.png") clears the picture; otherwise
// its first entry is the picture file.
class ExampleSlideBackground
{
public:
    static bool isNoPicture(const QString &file);
    // The picture file an "AttachFile" list names; empty for none.
    static QString pictureFile(const QVariantList &attachFile);
    // Applies the background keys of `changes` to `slides` and takes them
    // out of `changes`, leaving the other keys to the caller.
    static void apply(const QVector<IZBSlide *> &slides, QVariantMap &changes);
    // The picture at `file`, read only as an image and only when its size
    // is reasonable; null otherwise. Kept between repaints.
    static QImage picture(const QString &file);

private:
    ExampleSlideBackground() = delete;
};

#endif
