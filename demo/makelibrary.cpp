// SPDX-License-Identifier: LGPL-2.1-or-later
// Draws the demo's picture library, the folder the image library opens:
// landscapes as photographs (JPEG) and the stamp figures as drawings
// (PNG), in folders of their own.
#include "drawnpictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

// Sky, sun and two rows of hills, tinted by `hue`.
QImage drawLandscape(int hue)
{
    const int w = 400;
    const int h = 260;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h * 0.7);
    // fromHsv() takes hues from 0 to 359, hence the wrap: hue 333 gives (333 + 200) % 360 = 173.
    sky.setColorAt(0, QColor::fromHsv((hue + 200) % 360, 120, 235));
    sky.setColorAt(1, QColor::fromHsv((hue + 180) % 360, 40, 250));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(45, 160, 255));
    // The sun's centre stays between 0.2 and 0.79 of the width: hue 37 puts it at 400 * 0.57 =
    // 228.
    p.drawEllipse(QPointF(w * (0.2 + (hue % 60) / 100.0), h * 0.28), 26, 26);
    for (int row = 0; row < 2; ++row) {
        QPainterPath hills;
        // The near row starts lower, at 202.8 against 161.2, and is painted second so that it
        // covers the foot of the far one.
        const qreal base = h * (0.62 + 0.16 * row);
        hills.moveTo(0, h);
        hills.lineTo(0, base);
        for (int i = 0; i < 4; ++i) {
            const qreal x0 = w * i / 4.0;
            // The lift cycles through 0.12, 0.17 and 0.22 of the height. For hue 37, row 0, the
            // four hills get 0.17, 0.22, 0.12 and 0.17.
            const qreal lift = h * (0.12 + 0.05 * ((i + row + hue / 30) % 3));
            // Each hill ends on the base line where the next one begins, so the outline has no
            // gaps.
            hills.cubicTo(x0 + w * 0.08, base - lift, x0 + w * 0.17, base - lift, x0 + w / 4.0, base);
        }
        hills.lineTo(w, h);
        hills.closeSubpath();
        p.setBrush(QColor::fromHsv((hue + 90 + 20 * row) % 360, 120 + 40 * row, 170 - 40 * row));
        p.drawPath(hills);
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's name counts as the first argument, so two means exactly one folder. Wrong
    // usage exits with 2, a failed write with 1.
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: panelforge-makelibrary OUTDIR\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("Landscapes")) || !out.mkpath(QStringLiteral("Shapes")))
        return 1;
    for (int i = 1; i <= 9; ++i) {
        const QString path = out.filePath(QStringLiteral("Landscapes/landscape-%1.jpg").arg(i));
        // The hues run from 37 to 333, below a full turn, so no two landscapes share one.
        if (!drawLandscape(i * 37).save(path, "JPEG", 90))
            return 1;
    }
    for (int i = 1; i <= 8; ++i) {
        const QString path = out.filePath(QStringLiteral("Shapes/shape-%1.png").arg(i));
        if (!drawGalleryPicture(QStringLiteral("stamp"), i, 200).save(path))
            return 1;
    }
    return 0;
}
