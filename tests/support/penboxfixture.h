// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PENBOXFIXTURE_H
#define PENBOXFIXTURE_H

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

class IZBFrame;

// An image folder laid out like the host's: the pen-kind and handwriting
// icons under "64_64", every other pen box picture under "qml", among them
// the built-in textures and stamps, the add and the delete button.
class PenBoxImages
{
public:
    PenBoxImages();

    bool isValid() const { return m_dir.isValid(); }
    // Ends in a separator, as the frame's "imageDir" does.
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString &folder, const QString &name) const;
    QString addPath() const { return file(QStringLiteral("qml"), QStringLiteral("add")); }

    // The first `count` built-in textures or stamps, then the add entry
    // when `withAdd` is set.
    QVariantList textures(int count = 14, bool withAdd = true) const;
    QVariantList stamps(int count = 8, bool withAdd = true) const;

    static QStringList penIds();
    // prefix01, prefix02, ... up to `count`.
    static QStringList numbered(const QString &prefix, int count);
    static QVariantMap entry(const QString &value, const QString &type);
    // A small picture of one colour; false when it cannot be written.
    static bool writePicture(const QString &path, const QColor &color, const QSize &size = QSize(20, 20));

private:
    QVariantList gallery(const QString &prefix, int count, bool withAdd) const;

    QTemporaryDir m_dir;
};

// The panel spec that the pen box view derives from the frame.
QVariantMap penBoxSpecFromFrame(IZBFrame *frame, const QString &imageDir);

#endif
