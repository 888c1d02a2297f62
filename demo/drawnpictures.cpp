// SPDX-License-Identifier: LGPL-2.1-or-later
#include "drawnpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor kInk("#333333");

QImage blank(int size, const QColor &fill = Qt::transparent)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QColor hue(int index, int saturation = 150, int value = 220)
{
    return QColor::fromHsv((index * 47) % 360, saturation, value);
}

// Fourteen patterns that tile: stripes, checks, dots, waves, bricks and
// hatching in a few colours.
QImage drawTexture(int index, int size)
{
    const QColor base = hue(index, 60, 250);
    const QColor mark = hue(index, 170, 190);
    QImage image = blank(size, base);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const qreal step = s / 4;
    QPen pen(mark, qMax(1.0, s / 16));
    p.setPen(pen);
    switch ((index - 1) % 7) {
    case 0: // diagonal stripes
        for (qreal x = -s; x < s; x += step)
            p.drawLine(QPointF(x, s), QPointF(x + s, 0));
        break;
    case 1: // checks
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        for (int r = 0; r < 4; ++r)
            for (int c = r % 2; c < 4; c += 2)
                p.drawRect(QRectF(c * step, r * step, step, step));
        break;
    case 2: // dots
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                p.drawEllipse(QPointF((c + 0.5) * step, (r + 0.5) * step), step / 4, step / 4);
        break;
    case 3: { // waves
        for (int r = 0; r < 4; ++r) {
            QPainterPath wave;
            const qreal y = (r + 0.5) * step;
            wave.moveTo(0, y);
            for (int x = 0; x <= size; ++x)
                wave.lineTo(x, y + step / 4 * qSin(x * 2 * M_PI / s * 2));
            p.drawPath(wave);
        }
        break;
    }
    case 4: // bricks
        for (int r = 0; r < 4; ++r) {
            p.drawLine(QPointF(0, r * step), QPointF(s, r * step));
            const qreal offset = (r % 2) * step;
            for (qreal x = offset; x < s; x += 2 * step)
                p.drawLine(QPointF(x, r * step), QPointF(x, (r + 1) * step));
        }
        break;
    case 5: // cross hatching
        for (qreal x = -s; x < s; x += step) {
            p.drawLine(QPointF(x, s), QPointF(x + s, 0));
            p.drawLine(QPointF(x, 0), QPointF(x + s, s));
        }
        break;
    default: // grid
        for (qreal x = 0; x < s; x += step) {
            p.drawLine(QPointF(x, 0), QPointF(x, s));
            p.drawLine(QPointF(0, x), QPointF(s, x));
        }
        break;
    }
    return image;
}

QPainterPath star(const QPointF &centre, qreal outer, int points)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal radius = i % 2 ? outer * 0.45 : outer;
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Eight figures: star, heart, smiley, check mark, flower, sun, cloud, arrow.
QImage drawStamp(int index, int size)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QPointF c(s / 2, s / 2);
    const QColor colour = hue(index + 3, 200, 230);
    p.setPen(QPen(colour.darker(140), qMax(1.0, s / 24)));
    p.setBrush(colour);
    switch ((index - 1) % 8) {
    case 0:
        p.drawPath(star(c, s * 0.42, 5));
        break;
    case 1: {
        QPainterPath heart;
        heart.moveTo(s / 2, s * 0.85);
        heart.cubicTo(s * 0.05, s * 0.55, s * 0.15, s * 0.1, s / 2, s * 0.3);
        heart.cubicTo(s * 0.85, s * 0.1, s * 0.95, s * 0.55, s / 2, s * 0.85);
        p.drawPath(heart);
        break;
    }
    case 2:
        p.drawEllipse(c, s * 0.4, s * 0.4);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(s * 0.37, s * 0.4), s * 0.05, s * 0.05);
        p.drawEllipse(QPointF(s * 0.63, s * 0.4), s * 0.05, s * 0.05);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, qMax(1.0, s / 20)));
        p.drawArc(QRectF(s * 0.3, s * 0.35, s * 0.4, s * 0.35), 200 * 16, 140 * 16);
        break;
    case 3:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(s * 0.18, s * 0.52), QPointF(s * 0.42, s * 0.76), QPointF(s * 0.84, s * 0.24)}));
        break;
    case 4:
        for (int i = 0; i < 6; ++i) {
            const qreal angle = i * M_PI / 3;
            p.drawEllipse(c + QPointF(s * 0.22 * qCos(angle), s * 0.22 * qSin(angle)), s * 0.16, s * 0.16);
        }
        p.setBrush(QColor("#f7c948"));
        p.drawEllipse(c, s * 0.14, s * 0.14);
        break;
    case 5:
        p.setBrush(QColor("#f7c948"));
        p.setPen(QPen(QColor("#e09b1a"), qMax(1.0, s / 16), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            const qreal angle = i * M_PI / 4;
            p.drawLine(c + QPointF(s * 0.3 * qCos(angle), s * 0.3 * qSin(angle)),
                       c + QPointF(s * 0.45 * qCos(angle), s * 0.45 * qSin(angle)));
        }
        p.drawEllipse(c, s * 0.24, s * 0.24);
        break;
    case 6: {
        QPainterPath cloud;
        cloud.addEllipse(QPointF(s * 0.35, s * 0.58), s * 0.2, s * 0.17);
        cloud.addEllipse(QPointF(s * 0.55, s * 0.45), s * 0.24, s * 0.22);
        cloud.addEllipse(QPointF(s * 0.72, s * 0.6), s * 0.17, s * 0.15);
        p.setBrush(QColor("#9ec9f0"));
        p.setPen(QPen(QColor("#4a86c5"), qMax(1.0, s / 24)));
        p.drawPath(cloud.simplified());
        break;
    }
    default:
        p.drawPolygon(QPolygonF({QPointF(s * 0.1, s * 0.4), QPointF(s * 0.55, s * 0.4), QPointF(s * 0.55, s * 0.2),
                                 QPointF(s * 0.9, s * 0.5), QPointF(s * 0.55, s * 0.8), QPointF(s * 0.55, s * 0.6),
                                 QPointF(s * 0.1, s * 0.6)}));
        break;
    }
    return image;
}

void drawArrow(QPainter &p, const QPointF &from, const QPointF &to, qreal head)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal length = qSqrt(d.x() * d.x() + d.y() * d.y());
    if (length <= 0)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    p.drawLine(to, to - u * head + n * head * 0.6);
    p.drawLine(to, to - u * head - n * head * 0.6);
}

// Six gestures, each as finger marks and the way they move: one-finger
// tap, two-finger drag, swipe left, swipe right, pinch, palm wipe.
QImage drawGesture(int index, int size)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QColor finger("#4a86c5");
    const qreal r = s * 0.08;
    p.setPen(QPen(kInk, qMax(1.0, s / 28), Qt::SolidLine, Qt::RoundCap));
    const auto touch = [&p, &finger, r](const QPointF &at) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(finger);
        p.drawEllipse(at, r, r);
        p.restore();
    };
    switch ((index - 1) % 6) {
    case 0:
        touch(QPointF(s / 2, s / 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(s / 2, s / 2), s * 0.2, s * 0.2);
        p.drawEllipse(QPointF(s / 2, s / 2), s * 0.32, s * 0.32);
        break;
    case 1:
        touch(QPointF(s * 0.38, s * 0.7));
        touch(QPointF(s * 0.62, s * 0.7));
        drawArrow(p, QPointF(s * 0.38, s * 0.55), QPointF(s * 0.38, s * 0.15), s * 0.1);
        drawArrow(p, QPointF(s * 0.62, s * 0.55), QPointF(s * 0.62, s * 0.15), s * 0.1);
        break;
    case 2:
        touch(QPointF(s * 0.78, s / 2));
        drawArrow(p, QPointF(s * 0.62, s / 2), QPointF(s * 0.12, s / 2), s * 0.1);
        break;
    case 3:
        touch(QPointF(s * 0.22, s / 2));
        drawArrow(p, QPointF(s * 0.38, s / 2), QPointF(s * 0.88, s / 2), s * 0.1);
        break;
    case 4:
        touch(QPointF(s * 0.2, s * 0.2));
        touch(QPointF(s * 0.8, s * 0.8));
        drawArrow(p, QPointF(s * 0.3, s * 0.3), QPointF(s * 0.45, s * 0.45), s * 0.08);
        drawArrow(p, QPointF(s * 0.7, s * 0.7), QPointF(s * 0.55, s * 0.55), s * 0.08);
        break;
    default:
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(finger);
        p.drawRoundedRect(QRectF(s * 0.3, s * 0.25, s * 0.4, s * 0.3), s * 0.1, s * 0.1);
        p.restore();
        p.setBrush(Qt::NoBrush);
        QPainterPath wipe;
        wipe.moveTo(s * 0.1, s * 0.8);
        wipe.cubicTo(s * 0.3, s * 0.6, s * 0.45, s * 0.95, s * 0.6, s * 0.75);
        wipe.cubicTo(s * 0.7, s * 0.62, s * 0.8, s * 0.9, s * 0.9, s * 0.72);
        p.drawPath(wipe);
        break;
    }
    return image;
}

} // namespace

QImage drawGalleryPicture(const QString &kind, int index, int size)
{
    if (kind == QLatin1String("texture"))
        return drawTexture(index, size);
    if (kind == QLatin1String("stamp"))
        return drawStamp(index, size);
    if (kind == QLatin1String("gesture"))
        return drawGesture(index, size);
    return QImage();
}
