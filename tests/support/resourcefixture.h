// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef RESOURCEFIXTURE_H
#define RESOURCEFIXTURE_H

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ExampleFrame;

// Files the resource panels and capture tools read, made on the fly in a
// fresh folder: pictures, a damaged picture, flash files and an image
// folder laid out like the application's ("64_64", "other", "qml",
// "generalTool").
class ResourceFixture
{
public:
    ResourceFixture();

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    // root/images/, ending in "/" like the frame's "imageDir".
    QString imageDir() const;
    // imageDir + folder + "/" + name + ".png" after writing that picture.
    QString addImage(const QString &folder, const QString &name, const QSize &size = QSize(24, 24),
                     const QColor &color = QColor(Qt::darkCyan)) const;
    // Points the frame's "imageDir", "otherDir" and "toolsDir" at the fixture.
    void pointFrameAt(ExampleFrame *frame) const;
    // What a screen capture needs: the frame pointed at the fixture, the
    // overlay's OK and cancel pictures (30 x 30) and a "tempDir" of its
    // own, ending in "/", which is returned.
    QString prepareCapture(ExampleFrame *frame) const;

    // Each writes one file, making missing folders; false when it cannot.
    static bool writePng(const QString &path, const QSize &size, const QColor &color);
    static bool writeJpeg(const QString &path, const QSize &size, const QColor &color);
    // A picture's name over bytes that decode to nothing.
    static bool writeDamagedPicture(const QString &path);
    // A file with a flash header; nothing decodes it.
    static bool writeSwf(const QString &path);

    // Makes ":/Image/sliderimage/" (check-box, expand, collapse and scroll
    // pictures) available, as the application's own resources do.
    static void registerSliderImages();
    static QStringList sliderImageNames();

private:
    QTemporaryDir m_dir;
};

#endif
