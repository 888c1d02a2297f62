// SPDX-License-Identifier: LGPL-2.1-or-later
#include "resourcefixture.h"

#include "exampleframe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// Writes pictures and raw byte files, and points a frame's folder settings at a temporary tree.
// The static writers take a full path and go through two helpers that make the parent folder
// first, so they need no fixture object. The member functions add the folder layout on top, and
// preparing a capture builds on both the frame setup and the picture writer.
bool writeImage(const QString &path, const QSize &size, const QColor &color, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    // The explicit format overrides the suffix: a JPEG written to a path ending in ".png" still
    // holds JPEG data.
    return image.save(path, format);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // write() returns the number of bytes taken or -1, so a partial write counts as failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Outside any namespace, as the resource initialiser requires.
static void initTestResources()
{
    // Inside a namespace the macro would declare a function of that namespace, and the link would
    // fail.
    Q_INIT_RESOURCE(testresources);
}

ResourceFixture::ResourceFixture()
{
    // The folders exist from the start, even when a test adds no picture to them.
    for (const char *folder : {"64_64", "other", "qml", "generalTool"})
        QDir().mkpath(imageDir() + QLatin1String(folder));
}

QString ResourceFixture::imageDir() const
{
    return m_dir.path() + QStringLiteral("/images/");
}

QString ResourceFixture::addImage(const QString &folder, const QString &name, const QSize &size, const QColor &color) const
{
    const QString path = imageDir() + folder + QLatin1Char('/') + name + QStringLiteral(".png");
    // An empty string reports that the picture could not be saved.
    return writePng(path, size, color) ? path : QString();
}

void ResourceFixture::pointFrameAt(ExampleFrame *frame) const
{
    frame->setParameters(QStringLiteral("imageDir"), imageDir());
    frame->setParameters(QStringLiteral("otherDir"), imageDir() + QStringLiteral("other/"));
    frame->setParameters(QStringLiteral("toolsDir"), imageDir() + QStringLiteral("generalTool/"));
}

QString ResourceFixture::prepareCapture(ExampleFrame *frame) const
{
    pointFrameAt(frame);
    addImage(QStringLiteral("other"), QStringLiteral("ZIDI_SCREENSHOTTOOL_OK"), QSize(30, 30));
    addImage(QStringLiteral("other"), QStringLiteral("ZIDI_SCREENSHOTTOOL_CLOSE"), QSize(30, 30));
    const QString tempDir = root() + QStringLiteral("/temp/");
    // The folder is made before its path is stored in the frame, so a reader of "tempDir" finds it
    // in place.
    QDir().mkpath(tempDir);
    frame->setParameters(QStringLiteral("tempDir"), tempDir);
    return tempDir;
}

bool ResourceFixture::writePng(const QString &path, const QSize &size, const QColor &color)
{
    return writeImage(path, size, color, "PNG");
}

bool ResourceFixture::writeJpeg(const QString &path, const QSize &size, const QColor &color)
{
    return writeImage(path, size, color, "JPEG");
}

bool ResourceFixture::writeDamagedPicture(const QString &path)
{
    // Not even a picture signature: no decoder takes it (and none prints).
    return writeBytes(path, QByteArray("damaged picture data ").repeated(4));
}

bool ResourceFixture::writeSwf(const QString &path)
{
    // 32 bytes in all: the three letters, one more byte, then 28 zeros. The explicit length 4 sets
    // how many bytes are taken from the literal.
    return writeBytes(path, QByteArray("FWS\x0a", 4) + QByteArray(28, '\0'));
}

void ResourceFixture::registerSliderImages()
{
    initTestResources();
}

QStringList ResourceFixture::sliderImageNames()
{
    return {QStringLiteral("checkbox_normal"), QStringLiteral("checkbox_down"), QStringLiteral("ID_CUSTOM_EXPAND"),
            QStringLiteral("ID_CUSTOM_COLLAPSE"), QStringLiteral("scroll_up"), QStringLiteral("scroll_up_non"),
            QStringLiteral("scroll_down"), QStringLiteral("scroll_down_non")};
}
