// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleslidebackground.h"

#include "host/izbslide.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

namespace {
// Applies the background keys of a change request to slides and loads the pictures they name.
// apply consumes its keys, so the caller can treat the rest of the map as ordinary parameters.
// Pictures pass a size check before decoding and then stay in a small cache shared by all callers.
const int kMaxSide = 8192;
}

bool ExampleSlideBackground::isNoPicture(const QString &file)
{
    return file.isEmpty() || QFileInfo(file).fileName() == QLatin1String(".png");
}

QString ExampleSlideBackground::pictureFile(const QVariantList &attachFile)
{
    for (const QVariant &entry : attachFile) {
        // One marker anywhere clears the picture, even behind a valid first entry.
        if (isNoPicture(entry.toString()))
            return QString();
    }
    // An empty list also ends up as an empty name.
    return attachFile.value(0).toString();
}

void ExampleSlideBackground::apply(const QVector<IZBSlide *> &slides, QVariantMap &changes)
{
    const QString backColor = QStringLiteral("BackColor");
    const QString attachFile = QStringLiteral("AttachFile");
    if (changes.contains(backColor)) {
        const QVariantList colors = changes.take(backColor).toList();
        // One colour per slide, or one for all of them.
        const bool perSlide = colors.size() == slides.size();
        // Three colours for three slides are given out one by one; with two colours for three
        // slides, all three get the first. An empty list changes nothing.
        for (int i = 0; i < slides.size() && !colors.isEmpty(); ++i)
            slides[i]->setParameters(backColor, colors.at(perSlide ? i : 0));
    }
    if (changes.contains(attachFile)) {
        const QString file = pictureFile(changes.take(attachFile).toList());
        for (IZBSlide *slide : slides)
            slide->setParameters(attachFile, file);
    }
}

QImage ExampleSlideBackground::picture(const QString &file)
{
    if (isNoPicture(file))
        return QImage();
    const QFileInfo info(file);
    // Time and size are part of the key, so a file that was changed on disk is read again.
    const QString key = QStringLiteral("%1:%2:%3").arg(file).arg(info.lastModified().toMSecsSinceEpoch()).arg(info.size());
    static QCache<QString, QImage> cache(8);
    if (QImage *cached = cache.object(key))
        return *cached;
    QImageReader reader(file);
    const QSize size = reader.size();
    // The size is known before the pixels are decoded, so too large a picture costs no memory for
    // them. A side of exactly 8192 still passes, and a picture whose reader reports no size is
    // refused.
    if (!reader.canRead() || !size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide)
        return QImage();
    const QImage image = reader.read();
    if (image.isNull())
        return QImage();
    // The cache owns the new QImage and deletes it when it makes room; the caller gets its own
    // implicitly shared copy.
    cache.insert(key, new QImage(image));
    return image;
}
