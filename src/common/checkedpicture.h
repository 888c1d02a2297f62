// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CHECKEDPICTURE_H
#define CHECKEDPICTURE_H

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <limits>

namespace PanelForge {

// How large a picture's header may say it is before the picture is refused
// unread: at most maxSide on either side and maxPixels in all.
struct PictureLimit
{
    int maxSide = std::numeric_limits<int>::max();
    qint64 maxPixels = std::numeric_limits<qint64>::max();

    static PictureLimit side(int maxSide) { return {maxSide, qint64(maxSide) * maxSide}; }
    static PictureLimit pixels(qint64 maxPixels) { return {std::numeric_limits<int>::max(), maxPixels}; }
    bool admits(const QSize &size) const;
};

// Every picture the library reads from a file comes through here. Picture
// folders are the host's and the user's to fill, and a decoded picture costs
// four bytes a pixel whatever its file's size, so a header that names a size
// above the caller's limit is refused before anything is decoded (and logged
// once). The pixmap functions keep what they return, and what they refused,
// for as long as the file keeps its time and size: widgets ask again on every
// rebuild, never reading the file twice. They belong to the GUI thread.
class CheckedPicture
{
public:
    // Icons, check marks, logos and arrows.
    static constexpr int kIconSide = 1024;
    // Pictures that are scaled down to a button, textures and backgrounds.
    static constexpr int kPictureSide = 4096;

    // The picture at `path` at its own size; null when it is missing, does
    // not decode or is larger than `maxSide` on a side.
    static QPixmap pixmap(const QString &path, int maxSide = kIconSide);
    // The picture scaled to `size` with `mode` and smooth transformation;
    // only the scaled picture is kept. Null for an empty size.
    static QPixmap scaled(const QString &path, const QSize &size, Qt::AspectRatioMode mode,
                          int maxSide = kPictureSide);
    // An icon of pixmap(path, maxSide); a null icon for a null pixmap.
    static QIcon icon(const QString &path, int maxSide = kIconSide);
    // `url(path)` for a style sheet when pixmap(path, maxSide) accepts the
    // picture, `none` otherwise, so that the style never reads a picture
    // that was refused here.
    static QString styleUrl(const QString &path, int maxSide = kIconSide);

    // The size the picture's header names; invalid when it names none.
    // Reads no pixels; any thread.
    static QSize headerSize(const QString &path);
    // The picture decoded at readSize(its size) (its own size without
    // readSize); null when its header names no size or one that `limit`
    // refuses, or it does not decode. Kept nowhere; any thread.
    static QImage read(const QString &path, const PictureLimit &limit,
                       const std::function<QSize(const QSize &)> &readSize = {});
};

}

#endif
