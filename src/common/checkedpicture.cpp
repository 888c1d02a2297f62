// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/checkedpicture.h"

#include "panelforgelog.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

namespace PanelForge {

namespace {

// Kilobytes of pixmaps kept; a refusal costs one. A picture larger than
// this is returned but not kept.
constexpr int kCacheKilobytes = 48 * 1024;

// The one cache behind pixmap, scaled, icon and styleUrl, built on first use. It has no lock, so
// those functions must stay on one thread.
QCache<QString, QPixmap> &cache()
{
    static QCache<QString, QPixmap> pictures(kCacheKilobytes);
    static const bool cleared = [] {
        // Pixmaps go with the application, not with the program's statics.
        qAddPostRoutine([] { pictures.clear(); });
        return true;
    }();
    Q_UNUSED(cleared)
    return pictures;
}

// A replaced file is a new entry: its time and size are part of the key.
QString cacheKey(const QString &path, int maxSide, const QSize &size, Qt::AspectRatioMode mode)
{
    const QFileInfo info(path);
    // For pixmap("a.png") the key ends in "|1024|-1x-1|0": the default side, the invalid QSize and
    // the ignored aspect mode. Each limit and each scaled size therefore has its own entry.
    return QStringLiteral("%1|%2|%3|%4|%5x%6|%7")
        .arg(path)
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size())
        .arg(maxSide)
        .arg(size.width())
        .arg(size.height())
        .arg(int(mode));
}

QPixmap cached(const QString &path, int maxSide, const QSize &size, Qt::AspectRatioMode mode)
{
    if (path.isEmpty())
        return QPixmap();
    const QString key = cacheKey(path, maxSide, size, mode);
    // A refused picture is found here as a null pixmap and is neither read nor logged again. A
    // null pointer means that the key is new or was evicted.
    if (const QPixmap *found = cache().object(key))
        return *found;
    QImage image = CheckedPicture::read(path, PictureLimit::side(maxSide));
    // pixmap passes an invalid size, which keeps the picture at its own size.
    if (size.isValid() && !image.isNull())
        image = image.scaled(size, mode, Qt::SmoothTransformation);
    const QPixmap pixmap = QPixmap::fromImage(image, Qt::ThresholdDither | Qt::AvoidDither);
    // The cost is in kilobytes and at least 1: a 94x94 image at four bytes a pixel has 35344 bytes
    // and costs 34. The cache owns the copy and deletes it at once if it costs more than the whole
    // cache holds, so the local pixmap is what gets returned.
    cache().insert(key, new QPixmap(pixmap), qMax(1, int(image.sizeInBytes() / 1024)));
    return pixmap;
}

} // namespace

bool PictureLimit::admits(const QSize &size) const
{
    // The product is taken in 64 bits because two int sides can overflow an int.
    return size.isValid() && size.width() <= maxSide && size.height() <= maxSide
        && qint64(size.width()) * size.height() <= maxPixels;
}

QPixmap CheckedPicture::pixmap(const QString &path, int maxSide)
{
    return cached(path, maxSide, QSize(), Qt::IgnoreAspectRatio);
}

QPixmap CheckedPicture::scaled(const QString &path, const QSize &size, Qt::AspectRatioMode mode, int maxSide)
{
    // An invalid size must stop here, since cached would take it as a request for the unscaled
    // picture.
    if (size.isEmpty())
        return QPixmap();
    return cached(path, maxSide, size, mode);
}

QIcon CheckedPicture::icon(const QString &path, int maxSide)
{
    const QPixmap picture = pixmap(path, maxSide);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QString CheckedPicture::styleUrl(const QString &path, int maxSide)
{
    return pixmap(path, maxSide).isNull() ? QStringLiteral("none") : QStringLiteral("url(%1)").arg(path);
}

QSize CheckedPicture::headerSize(const QString &path)
{
    if (path.isEmpty())
        return QSize();
    QImageReader reader(path);
    const QSize size = reader.size();
    return reader.canRead() ? size : QSize();
}

QImage CheckedPicture::read(const QString &path, const PictureLimit &limit,
                            const std::function<QSize(const QSize &)> &readSize)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    const QSize stored = reader.size();
    // Without a size in the header the limit cannot be checked, so such a picture is refused even
    // if it might decode.
    if (!stored.isValid() || stored.isEmpty())
        return QImage();
    if (!limit.admits(stored)) {
        qCWarning(lcPanelForge) << "picture too large, not read:" << path << stored;
        return QImage();
    }
    if (readSize) {
        const QSize size = readSize(stored);
        if (size.isEmpty())
            return QImage();
        reader.setScaledSize(size);
    }
    return reader.read();
}

}
