// SPDX-License-Identifier: LGPL-2.1-or-later
// Draws the demo's image folder: one picture per command identifier from
// the icon theme or drawn by us. A row that names no picture stops the
// drawing with its name; a theme icon the build machine lacks gets a badge
// in its place, with a warning. With --sliders OUTDIR it draws the
// application's check-box, expand and scroll pictures with their resource
// file instead.
#include "drawnpictures.h"
#include "drawnslidepictures.h"
#include "drawntoolpictures.h"
#include "sliderpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

const char *const kThemeRoots[] = {"/usr/share/icons/breeze", "/usr/share/icons/breeze-dark"};
const char *const kContexts[] = {"actions", "apps", "places", "status", "devices", "mimetypes", "categories", "emblems"};

QString findIcon(const QString &name)
{
    for (const char *root : kThemeRoots) {
        for (const char *context : kContexts) {
            for (const char *size : {"32", "48", "64", "22", "16"}) {
                const QString path = QStringLiteral("%1/%2/%3/%4.svg").arg(QLatin1String(root), QLatin1String(context),
                                                                            QLatin1String(size), name);
                if (QFileInfo::exists(path))
                    return path;
            }
        }
    }
    return QString();
}

// Stands in for a theme icon the build machine lacks (no Breeze icon
// theme installed): a tinted badge with the identifier's last word.
QImage drawStandIn(const QString &id, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const uint hash = qHash(id);
    p.setBrush(QColor::fromHsv(int(hash % 360), 120, 200));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(size * 0.08, size * 0.08, size * 0.84, size * 0.84), size * 0.18, size * 0.18);
    QString word = id.section(QLatin1Char('_'), -1);
    if (word.isEmpty())
        word = id;
    QFont font;
    font.setPixelSize(qMax(6, size / 3));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, word.left(3).toUpper());
    return image;
}

// The line-style pictures show the line itself, solid or dashed, as wide
// as the pixels the name gives ("line_5px").
QImage drawLine(const QString &id, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    static const QRegularExpression pixels(QStringLiteral("_(\\d+)px$"));
    QPen pen(QColor("#333333"), qMax(1, pixels.match(id).captured(1).toInt()));
    if (id.startsWith(QLatin1String("imaginary")))
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawLine(QPointF(size * 0.1, size / 2.0), QPointF(size * 0.9, size / 2.0));
    return image;
}

// The memo's pen buttons show their colour; its background is plain paper.
QImage drawMemoPicture(const QString &id, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    if (id == QLatin1String("ID_NOTE_DRAG")) {
        image.fill(QColor("#fdf3c4"));
        return image;
    }
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(QLatin1Char('#') + id.section(QLatin1Char('_'), -1)));
    p.drawEllipse(QRectF(size * 0.2, size * 0.2, size * 0.6, size * 0.6));
    return image;
}

QImage renderIcon(const QString &path, int size)
{
    QSvgRenderer renderer(path);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p, QRectF(size * 0.1, size * 0.1, size * 0.8, size * 0.8));
    return image;
}

// The icon over a white rim of its own shape, so that it shows on a
// button of any colour, dark or light.
QImage withHalo(const QImage &icon)
{
    QImage rim = icon;
    {
        QPainter p(&rim);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(rim.rect(), Qt::white);
    }
    QImage image(icon.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int r = qMax(1, icon.width() / 24);
    for (int dx = -r; dx <= r; ++dx) {
        for (int dy = -r; dy <= r; ++dy)
            p.drawImage(dx, dy, rim);
    }
    p.drawImage(0, 0, icon);
    return image;
}

// `full`: the picture is one a slide shows as its background.
QImage render(const QString &id, const QString &iconName, int size, bool full)
{
    if (id == QLatin1String("ID_NOTE_DRAG") || id.startsWith(QLatin1String("ID_SMOOTHPEN_")))
        return drawMemoPicture(id, size);
    if (id.startsWith(QLatin1String("line_")) || id.startsWith(QLatin1String("imaginary-line_")))
        return drawLine(id, size);
    const QImage slidePicture = iconName.startsWith(QLatin1Char('@')) ? drawSlidePicture(iconName.mid(1), id, size, full) : QImage();
    if (!slidePicture.isNull())
        return slidePicture;
    if (iconName == QLatin1String("@drawn"))
        return drawToolPicture(id, size);
    if (iconName.startsWith(QLatin1Char('@'))) {
        static const QRegularExpression number(QStringLiteral("(\\d+)$"));
        return drawGalleryPicture(iconName.mid(1), number.match(id).captured(1).toInt(), size);
    }
    if (iconName.isEmpty())
        return QImage();
    const bool halo = iconName.startsWith(QLatin1String("halo:"));
    const QString path = findIcon(halo ? iconName.mid(5) : iconName);
    if (path.isEmpty()) {
        // Once per row, not once per folder.
        static QSet<QString> warned;
        if (!warned.contains(id)) {
            warned.insert(id);
            QTextStream(stderr) << "no theme icon " << iconName << " for " << id << ": a badge stands in\n";
        }
        return drawStandIn(id, size);
    }
    const QImage icon = renderIcon(path, size);
    return halo ? withHalo(icon) : icon;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: panelforge-makeicons TABLE OUTDIR | --sliders OUTDIR\n";
        return 2;
    }
    if (args.at(1) == QLatin1String("--sliders"))
        return writeSliderPictures(QDir(args.at(2))) ? 0 : 1;
    QFile table(args.at(1));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(stderr) << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    const QDir out(args.at(2));
    // The galleries show their pictures from "qml" at up to 38 pixels; the
    // general tools (screen capture) read theirs from "generalTool".
    const QList<QPair<QString, int>> folders = {{QStringLiteral("64_64"), 64}, {QStringLiteral("other"), 32},
                                                {QStringLiteral("qml"), 64}, {QStringLiteral("generalTool"), 64}};
    for (const auto &folder : folders)
        out.mkpath(folder.first);

    QTextStream in(&table);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString id = fields.value(0);
        const QString icon = fields.value(1);
        for (const auto &folder : folders) {
            const QImage image = render(id, icon, folder.second, folder.first == QLatin1String("other"));
            if (image.isNull()) {
                QTextStream(stderr) << "no picture for " << id << (icon.isEmpty() ? QString() : QStringLiteral(" (") + icon + QLatin1Char(')'))
                                    << "\n";
                return 1;
            }
            if (!image.save(out.filePath(folder.first + QLatin1Char('/') + id + QStringLiteral(".png"))))
                return 1;
        }
    }
    QFile licence(out.filePath(QStringLiteral("LICENSE")));
    if (!licence.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream(&licence) << "The pictures in this folder were made by panelforge-makeicons from " << args.at(1) << ".\n"
                          << "Those it draws itself (the texture, stamp and gesture galleries, the slide setting\n"
                          << "pictures, the tool pictures, the line styles and any badge standing in for a missing theme\n"
                          << "icon) are dedicated to the public domain under CC0 1.0:\n"
                          << "https://creativecommons.org/publicdomain/zero/1.0/\n"
                          << "Those rendered from the Breeze icon theme keep that theme's licence, LGPL-3.0-or-later.\n";
    return 0;
}
