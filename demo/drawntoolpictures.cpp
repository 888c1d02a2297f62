// SPDX-License-Identifier: LGPL-2.1-or-later
#include "drawntoolpictures.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace {

// The palette that the drawings below share. A colour used by just one or two of them is written
// in place instead.
const QColor kInk("#333333");
const QColor kBlue("#213faf");
const QColor kSky("#9ec9f0");
const QColor kRed("#eb4849");
const QColor kYellow("#fce51d");
const QColor kOrange("#fa8f27");
const QColor kSteel("#7b8794");

// QImage's constructor leaves the pixels uninitialised, so the transparent fill is needed: without
// it, whatever a drawing does not cover would show as noise.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A painter scaled so that the picture draws in a unit square.
class UnitPainter : public QPainter
{
public:
    // Coordinates run from 0 to 1 with y growing downwards, and pen widths are scaled along with
    // the shapes.
    UnitPainter(QImage *image, int size)
        : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::TextAntialiasing);
        scale(size, size);
        // The width is kept as a fraction of the picture, since the scale multiplies it back to
        // pixels. At size 48 it is 2 / 48, drawn 2 pixels wide; at size 24 the minimum applies,
        // 1.5 / 24, drawn 1.5 pixels wide. The minimum takes over below size 36.
        m_line = qMax(1.5, size / 24.0) / size;
    }

    // The outline width of the picture's size.
    qreal line(qreal factor = 1) const { return m_line * factor; }
    // Changes the pen only. The brush stays as the last call left it, so a drawing that goes from
    // a filled shape to an open one has to reset the brush itself.
    void ink(qreal factor = 1, const QColor &colour = kInk) { setPen(QPen(colour, line(factor), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

    // box and height are in unit coordinates and are turned into pixels here. Only the scale is
    // read back from the transform, so a caller's translation or rotation would be lost: call it
    // under the plain unit transform, as the drawings here do.
    void word(const QString &text, const QRectF &box, qreal height, bool bold = true, const QColor &colour = kInk)
    {
        save();
        // Fonts do not scale below a pixel: draw the text unscaled.
        const qreal size = transform().m11();
        resetTransform();
        QFont font;
        // The text height is cut to whole pixels and kept at 6 or more. A height of 0.4 gives 19
        // pixels at size 48, but at size 12 the 4 it comes to is raised to 6.
        font.setPixelSize(qMax(6, int(height * size)));
        font.setBold(bold);
        setFont(font);
        setPen(colour);
        drawText(QRectF(box.x() * size, box.y() * size, box.width() * size, box.height() * size), Qt::AlignCenter, text);
        // Brings back the unit scale together with the caller's pen and font, so drawing can go on
        // as before the text.
        restore();
    }

private:
    qreal m_line;
};

void arrowHead(UnitPainter &p, const QPointF &tip, qreal angleDegrees, qreal length)
{
    const qreal a = qDegreesToRadians(angleDegrees);
    const QPointF back(-qCos(a) * length, -qSin(a) * length);
    const QPointF side(-qSin(a) * length * 0.5, qCos(a) * length * 0.5);
    p.drawPolygon(QPolygonF({tip, tip + back + side, tip + back - side}));
}

// "No colour": a checkerboard crossed by a red diagonal, edge to edge.
void transparentSwatch(UnitPainter &p)
{
    const int cells = 4;
    const qreal cell = 1.0 / cells;
    p.fillRect(QRectF(0, 0, 1, 1), Qt::white);
    for (int r = 0; r < cells; ++r) {
        // Starting at r % 2 shifts every other row by one cell: row 0 greys columns 0 and 2, row 1
        // columns 1 and 3.
        for (int c = (r % 2); c < cells; c += 2)
            p.fillRect(QRectF(c * cell, r * cell, cell, cell), QColor("#cccccc"));
    }
    p.ink(1.5, kRed);
    p.drawLine(QPointF(0.04, 0.96), QPointF(0.96, 0.04));
}

// The brush tips of the pen box: the mark each leaves.
void brushTip(UnitPainter &p, int index)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Numbers count from 1 and repeat after 8, so 9 draws the same round tip as 1. Both 8 and 0
    // reach the default stroke, 0 because (0 - 1) % 8 is -1 in C++, which matches no case.
    switch ((index - 1) % 8) {
    case 0:
        p.drawEllipse(QPointF(0.5, 0.5), 0.3, 0.3);
        break;
    case 1:
        p.drawRect(QRectF(0.22, 0.22, 0.56, 0.56));
        break;
    case 2:
        p.drawEllipse(QPointF(0.5, 0.5), 0.38, 0.14);
        break;
    case 3:
        p.save();
        // Moving the origin to the centre first makes the bar turn about its own middle; -45
        // raises its right end. The save and restore around it keep the turn from affecting later
        // drawing.
        p.translate(0.5, 0.5);
        p.rotate(-45);
        p.drawRect(QRectF(-0.36, -0.09, 0.72, 0.18));
        p.restore();
        break;
    case 4:
        // Qt takes pie angles in sixteenths of a degree, counter-clockwise from three o'clock. The
        // rectangle reaches outside the picture on purpose of its centre, (0.5, 0.85) with radius
        // 0.75; just the wedge from 55 to 125 degrees is painted.
        p.drawPie(QRectF(-0.25, 0.1, 1.5, 1.5), 55 * 16, 70 * 16);
        p.ink(0.8, Qt::white);
        for (int i = 1; i < 5; ++i) {
            // The four white lines at 69, 83, 97 and 111 degrees split the 70 degree wedge into
            // five equal parts. They use the wedge's centre, and the sine is subtracted because y
            // grows downwards.
            const qreal a = qDegreesToRadians(55.0 + 14.0 * i);
            p.drawLine(QPointF(0.5 + 0.3 * qCos(a), 0.85 - 0.3 * qSin(a)), QPointF(0.5 + 0.72 * qCos(a), 0.85 - 0.72 * qSin(a)));
        }
        break;
    case 5: {
        QPainterPath drop;
        drop.moveTo(0.5, 0.1);
        drop.cubicTo(0.62, 0.4, 0.78, 0.55, 0.72, 0.72);
        drop.cubicTo(0.66, 0.92, 0.34, 0.92, 0.28, 0.72);
        drop.cubicTo(0.22, 0.55, 0.38, 0.4, 0.5, 0.1);
        p.drawPath(drop);
        break;
    }
    case 6: {
        struct Dot
        {
            qreal x, y, r;
        };
        const Dot dots[] = {{0.5, 0.5, 0.16}, {0.22, 0.3, 0.07}, {0.78, 0.28, 0.08}, {0.25, 0.74, 0.06},
                            {0.76, 0.72, 0.1}, {0.5, 0.16, 0.05}, {0.52, 0.86, 0.05}};
        for (const Dot &dot : dots)
            p.drawEllipse(QPointF(dot.x, dot.y), dot.r, dot.r);
        break;
    }
    default: {
        QPainterPath stroke;
        stroke.moveTo(0.16, 0.78);
        stroke.cubicTo(0.3, 0.4, 0.55, 0.2, 0.86, 0.16);
        stroke.cubicTo(0.62, 0.34, 0.42, 0.58, 0.3, 0.86);
        stroke.closeSubpath();
        p.drawPath(stroke);
        break;
    }
    }
}

void spring(UnitPainter &p)
{
    p.ink(1.2);
    p.drawLine(QPointF(0.2, 0.1), QPointF(0.8, 0.1));
    // Short slanted ticks above the bar, the usual sign for a fixed support.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(0.26 + i * 0.16, 0.1), QPointF(0.18 + i * 0.16, 0.03));
    QPolygonF coil;
    coil << QPointF(0.5, 0.1) << QPointF(0.5, 0.18);
    const int turns = 7;
    // Even points lie left at 0.34 and odd ones right at 0.66, each 0.06 lower, from y 0.22 to
    // 0.64. The points added before and after the loop bring the wire back to the middle, so that
    // it meets the support and the block.
    for (int i = 0; i <= turns; ++i)
        coil << QPointF(i % 2 ? 0.66 : 0.34, 0.22 + i * 0.06);
    coil << QPointF(0.5, 0.68) << QPointF(0.5, 0.72);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(coil);
    p.setBrush(kBlue);
    p.drawRect(QRectF(0.34, 0.72, 0.32, 0.2));
}

void pulley(UnitPainter &p)
{
    p.ink(1.2);
    p.drawLine(QPointF(0.2, 0.08), QPointF(0.8, 0.08));
    p.drawLine(QPointF(0.5, 0.08), QPointF(0.5, 0.34));
    // The ropes hang at 0.5 - 0.22 and 0.5 + 0.22, touching the wheel's sides. A change to the
    // wheel's radius has to move them too. They are drawn before the wheel, which then covers
    // their upper ends.
    p.drawLine(QPointF(0.28, 0.34), QPointF(0.28, 0.7));
    p.drawLine(QPointF(0.72, 0.34), QPointF(0.72, 0.62));
    p.setBrush(QColor("#dbdbdb"));
    p.drawEllipse(QPointF(0.5, 0.34), 0.22, 0.22);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(0.5, 0.34), 0.04, 0.04);
    p.setBrush(kOrange);
    p.drawRect(QRectF(0.16, 0.7, 0.24, 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0.72, 0.67), 0.05, 0.05);
}

void incline(UnitPainter &p)
{
    p.ink(1.2);
    p.setBrush(QColor("#dbdbdb"));
    const QPointF low(0.08, 0.86), corner(0.92, 0.86), high(0.92, 0.3);
    p.drawPolygon(QPolygonF({low, corner, high}));
    // Taking the angle from the corner points keeps the block aligned if the slope is changed.
    // Here it is atan2(-0.56, 0.84), about -34 degrees, a rise to the right.
    const qreal angle = qRadiansToDegrees(qAtan2(high.y() - low.y(), high.x() - low.x()));
    p.save();
    p.translate((low + high) / 2);
    p.rotate(angle);
    p.setBrush(kBlue);
    // The rectangle's lower edge is at y 0 in the turned coordinates, so the block rests on the
    // slope's midpoint instead of being sunk into it.
    p.drawRect(QRectF(-0.13, -0.22, 0.26, 0.22));
    p.restore();
}

void bulb(UnitPainter &p)
{
    p.ink(1.2, kOrange);
    for (int i = 0; i < 5; ++i) {
        // Five rays from -160 to -20 degrees in steps of 35. With y growing downwards, negative
        // angles lie above the centre, which leaves the side with the base free.
        const qreal a = qDegreesToRadians(-160.0 + 35.0 * i);
        p.drawLine(QPointF(0.5 + 0.34 * qCos(a), 0.38 + 0.34 * qSin(a)), QPointF(0.5 + 0.44 * qCos(a), 0.38 + 0.44 * qSin(a)));
    }
    p.ink(1.2);
    QPainterPath glass;
    glass.moveTo(0.4, 0.66);
    glass.cubicTo(0.4, 0.56, 0.26, 0.5, 0.26, 0.38);
    // The arc starts at 180 degrees, exactly where the curve before it ends. The negative sweep
    // takes it clockwise over the top; a positive one would run through the bottom of the glass.
    glass.arcTo(QRectF(0.26, 0.14, 0.48, 0.48), 180, -180);
    glass.cubicTo(0.74, 0.5, 0.6, 0.56, 0.6, 0.66);
    glass.closeSubpath();
    p.setBrush(kYellow);
    p.drawPath(glass);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(0.44, 0.64), QPointF(0.44, 0.42), QPointF(0.48, 0.36), QPointF(0.52, 0.42),
                              QPointF(0.56, 0.36), QPointF(0.56, 0.64)}));
    p.setBrush(QColor("#999999"));
    p.drawRect(QRectF(0.4, 0.66, 0.2, 0.14));
    p.drawLine(QPointF(0.4, 0.73), QPointF(0.6, 0.73));
    p.drawLine(QPointF(0.46, 0.8), QPointF(0.54, 0.8));
    p.drawLine(QPointF(0.46, 0.8), QPointF(0.5, 0.88));
    p.drawLine(QPointF(0.54, 0.8), QPointF(0.5, 0.88));
}

// Two terminals with leads, the lever open between them.
void circuitSwitch(UnitPainter &p)
{
    p.ink(1.4);
    p.drawLine(QPointF(0.04, 0.66), QPointF(0.22, 0.66));
    p.drawLine(QPointF(0.78, 0.66), QPointF(0.96, 0.66));
    p.drawLine(QPointF(0.26, 0.64), QPointF(0.7, 0.34));
    p.setBrush(Qt::white);
    // The terminals are filled after the lines, so they hide the ends of the leads and the lever's
    // lower end.
    p.drawEllipse(QPointF(0.26, 0.66), 0.05, 0.05);
    p.drawEllipse(QPointF(0.74, 0.66), 0.05, 0.05);
}

void resistor(UnitPainter &p)
{
    p.ink(1.4);
    p.drawLine(QPointF(0.04, 0.5), QPointF(0.22, 0.5));
    p.drawLine(QPointF(0.78, 0.5), QPointF(0.96, 0.5));
    p.setBrush(QColor("#e6c99a"));
    p.drawRoundedRect(QRectF(0.22, 0.36, 0.56, 0.28), 0.06, 0.06);
    const QColor bands[] = {QColor("#8b4513"), kInk, kRed, QColor("#d4af37")};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(0.3 + i * 0.11, 0.37, 0.05, 0.26), bands[i]);
}

// A meter: a dial with its letter, leads left and right.
void meter(UnitPainter &p, const QString &letter)
{
    p.ink(1.4);
    p.drawLine(QPointF(0.02, 0.5), QPointF(0.16, 0.5));
    p.drawLine(QPointF(0.84, 0.5), QPointF(0.98, 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0.5, 0.5), 0.34, 0.34);
    // The text box is the dial's bounding square, which centres the letter in the circle.
    p.word(letter, QRectF(0.16, 0.16, 0.68, 0.68), 0.4);
}

void rheostat(UnitPainter &p)
{
    p.ink(1.4);
    p.drawLine(QPointF(0.02, 0.62), QPointF(0.12, 0.62));
    p.drawLine(QPointF(0.88, 0.62), QPointF(0.98, 0.62));
    p.setBrush(QColor("#e6c99a"));
    p.drawRect(QRectF(0.12, 0.52, 0.76, 0.2));
    p.ink(0.8);
    // Eight slanted lines suggest the winding. The step of 0.084 is about a ninth of the body's
    // 0.76 width, so they spread evenly over it.
    for (int i = 1; i < 9; ++i)
        p.drawLine(QPointF(0.12 + i * 0.084, 0.52), QPointF(0.12 + i * 0.084 - 0.04, 0.72));
    p.ink(1.4);
    p.drawPolyline(QPolygonF({QPointF(0.3, 0.2), QPointF(0.62, 0.2), QPointF(0.62, 0.44)}));
    p.setBrush(kInk);
    // The tip stops at 0.5, just above the body's top edge at 0.52, and the head overlaps the end
    // of the stem at 0.44, leaving no gap.
    arrowHead(p, QPointF(0.62, 0.5), 90, 0.1);
}

// A convex lens on its axis, parallel rays meeting behind it.
void lens(UnitPainter &p)
{
    p.setPen(QPen(QColor("#999999"), p.line(0.7), Qt::DashLine));
    p.drawLine(QPointF(0.02, 0.5), QPointF(0.98, 0.5));
    p.ink(1);
    QPainterPath shape;
    shape.moveTo(0.5, 0.08);
    shape.quadTo(0.72, 0.5, 0.5, 0.92);
    shape.quadTo(0.28, 0.5, 0.5, 0.08);
    p.setBrush(QColor(158, 201, 240, 200));
    p.drawPath(shape);
    p.ink(1, kRed);
    for (const qreal y : {0.28, 0.72}) {
        p.drawLine(QPointF(0.04, y), QPointF(0.5, y));
        // Each ray ends a little beyond the axis: the one from 0.28 reaches 0.5 + 0.22 * 0.15 =
        // 0.533 at x 0.9. The two are mirror images, so they cross on the axis, near x 0.85.
        p.drawLine(QPointF(0.5, y), QPointF(0.9, 0.5 + (0.5 - y) * 0.15));
    }
}

// White light in, a spectrum out.
void prism(UnitPainter &p)
{
    // Both points lie inside the triangle. The translucent glass is drawn last, so the inner ends
    // of the rays show through it tinted.
    const QPointF entry(0.36, 0.52), exit(0.6, 0.56);
    p.ink(1.4, QColor("#999999"));
    p.drawLine(QPointF(0.02, 0.6), entry);
    const QColor spectrum[] = {kRed, kOrange, kYellow, QColor("#62de62"), QColor("#0186d5"), QColor("#7b17b5")};
    for (int i = 0; i < 6; ++i) {
        p.ink(1.2, spectrum[i]);
        p.drawLine(exit, QPointF(0.98, 0.5 + i * 0.08));
    }
    p.ink(1.2);
    p.setBrush(QColor(158, 201, 240, 160));
    p.drawPolygon(QPolygonF({QPointF(0.5, 0.14), QPointF(0.84, 0.84), QPointF(0.16, 0.84)}));
}

// Drawing compasses: the needle leg and the pencil leg from a hinge.
void compasses(UnitPainter &p)
{
    const QPointF hinge(0.5, 0.18);
    p.setPen(QPen(QColor(180, 180, 180), p.line(0.8), Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // A faint dashed arc from 20 to 160 degrees, the line being drawn. It comes first so that the
    // legs lie over it.
    p.drawArc(QRectF(0.1, 0.5, 0.8, 0.7), 20 * 16, 140 * 16);
    p.ink(3, kSteel);
    p.drawLine(hinge, QPointF(0.28, 0.86));
    p.drawLine(hinge, QPointF(0.7, 0.8));
    p.ink(1.2);
    p.drawLine(QPointF(0.28, 0.86), QPointF(0.26, 0.94));
    p.setBrush(kYellow);
    p.drawPolygon(QPolygonF({QPointF(0.66, 0.78), QPointF(0.76, 0.8), QPointF(0.73, 0.93)}));
    p.drawLine(hinge, QPointF(0.5, 0.04));
    p.setBrush(kInk);
    // Drawn last to cover the place where the legs and the handle meet.
    p.drawEllipse(hinge, 0.06, 0.06);
}

// A half disc with its degree marks and the centre notch.
void protractor(UnitPainter &p)
{
    const QPointF centre(0.5, 0.76);
    const qreal r = 0.44;
    p.ink(1);
    p.setBrush(QColor(158, 201, 240, 190));
    p.drawPie(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    p.setBrush(Qt::white);
    p.drawPie(QRectF(centre.x() - 0.1, centre.y() - 0.1, 0.2, 0.2), 0, 180 * 16);
    for (int degrees = 10; degrees < 180; degrees += 10) {
        const qreal a = qDegreesToRadians(qreal(degrees));
        // Marks at multiples of 30 degrees are 0.14 long, the others 0.07. The loop leaves out 0
        // and 180, where the flat edge lies.
        const qreal inner = degrees % 30 == 0 ? r - 0.14 : r - 0.07;
        p.drawLine(centre + QPointF(qCos(a) * inner, -qSin(a) * inner), centre + QPointF(qCos(a) * r, -qSin(a) * r));
    }
    p.ink(1, kRed);
    p.drawLine(centre, centre + QPointF(qCos(qDegreesToRadians(60.0)) * (r - 0.02), -qSin(qDegreesToRadians(60.0)) * (r - 0.02)));
}

// Draws the axes with their origin at (0.3, 0.62) and ticks on the positive halves; withCurve adds
// a sine wave through that origin.
void axes(UnitPainter &p, bool withCurve)
{
    p.ink(1.2);
    p.setBrush(kInk);
    p.drawLine(QPointF(0.06, 0.62), QPointF(0.9, 0.62));
    arrowHead(p, QPointF(0.96, 0.62), 0, 0.1);
    p.drawLine(QPointF(0.3, 0.94), QPointF(0.3, 0.1));
    arrowHead(p, QPointF(0.3, 0.04), -90, 0.1);
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(0.3 + i * 0.16, 0.6), QPointF(0.3 + i * 0.16, 0.64));
        p.drawLine(QPointF(0.28, 0.62 - i * 0.14), QPointF(0.32, 0.62 - i * 0.14));
    }
    if (!withCurve)
        return;
    QPainterPath curve;
    for (int i = 0; i <= 40; ++i) {
        const qreal x = 0.08 + i * 0.021;
        // One period is 0.64 wide, four tick steps of 0.16, so the first peak is above the first
        // tick: x 0.46 gives y 0.62 - 0.3 = 0.32. The 41 points are close enough together to look
        // like a smooth curve.
        const QPointF point(x, 0.62 - 0.3 * qSin((x - 0.3) * 2 * M_PI / 0.64));
        if (i == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    p.ink(1.6, kRed);
    // The ink brush set for the arrow heads is still active, and drawPath would fill the open
    // curve with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

void dictionary(UnitPainter &p)
{
    p.ink(1);
    p.setBrush(Qt::white);
    // The pages are drawn first, 0.06 right of and below the cover, so that just their right and
    // bottom edges stay visible.
    p.drawRect(QRectF(0.24, 0.14, 0.6, 0.76));
    p.setBrush(kBlue);
    p.drawRect(QRectF(0.18, 0.08, 0.6, 0.76));
    p.fillRect(QRectF(0.18, 0.08, 0.08, 0.76), kBlue.darker(140));
    p.word(QStringLiteral("Aa"), QRectF(0.26, 0.2, 0.52, 0.44), 0.28, true, Qt::white);
}

// Pinyin on its four writing lines.
void pinyin(UnitPainter &p)
{
    p.ink(0.7, QColor("#f0a0a0"));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(0.06, 0.26 + i * 0.16), QPointF(0.94, 0.26 + i * 0.16));
    p.word(QString::fromUtf8("pīn"), QRectF(0, 0.14, 1, 0.6), 0.4, false);
}

// The character "wood", made of the basic strokes: across, down, the two
// sweeps.
void strokes(UnitPainter &p)
{
    p.setPen(QPen(kInk, p.line(2.4), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0.16, 0.34), QPointF(0.84, 0.34));
    p.drawLine(QPointF(0.5, 0.1), QPointF(0.5, 0.92));
    QPainterPath left;
    left.moveTo(0.48, 0.38);
    left.quadTo(0.36, 0.62, 0.14, 0.78);
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(0.52, 0.38);
    right.quadTo(0.64, 0.62, 0.86, 0.76);
    p.drawPath(right);
}

// A phonetic symbol in a speech bubble.
void phonetics(UnitPainter &p)
{
    p.ink(1);
    p.setBrush(Qt::white);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0.06, 0.12, 0.88, 0.6), 0.14, 0.14);
    QPainterPath tail;
    tail.moveTo(0.3, 0.68);
    tail.lineTo(0.22, 0.9);
    tail.lineTo(0.46, 0.7);
    // Uniting the two paths gives a single outline. Drawn one after the other, they would leave a
    // line where the tail joins the bubble.
    p.drawPath(bubble.united(tail));
    p.word(QString::fromUtf8("/æ/"), QRectF(0.06, 0.12, 0.88, 0.6), 0.34);
}

// The square writing grid, halved each way by dashed lines.
void writingGrid(UnitPainter &p)
{
    p.setPen(QPen(kRed, p.line(0.8), Qt::DashLine));
    p.drawLine(QPointF(0.5, 0.1), QPointF(0.5, 0.9));
    p.drawLine(QPointF(0.1, 0.5), QPointF(0.9, 0.5));
    // The solid frame comes after the dashed lines and covers their ends.
    p.setPen(QPen(kRed, p.line(1.4)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.1, 0.1, 0.8, 0.8));
}

// The dialogs' close button: a red disc with a white cross and a white
// rim, so that it reads on white and on the editions' coloured title bars.
void closeButton(UnitPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0.5, 0.5), 0.46, 0.46);
    p.setBrush(QColor("#c8302c"));
    // The smaller radius leaves 0.06 of the white disc showing as the rim.
    p.drawEllipse(QPointF(0.5, 0.5), 0.4, 0.4);
    p.ink(2, Qt::white);
    p.drawLine(QPointF(0.35, 0.35), QPointF(0.65, 0.65));
    p.drawLine(QPointF(0.65, 0.35), QPointF(0.35, 0.65));
}

// A slide (sky, sun, hills) in the frame of the new proportion: fitted
// inside it with bars at the sides, or filling it.
QImage proportionChoice(bool fill)
{
    constexpr int width = 150;
    constexpr int height = 100;
    QImage image = blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(10, 10, width - 20, height - 20);
    p.fillRect(frame, QColor("#dbdbdb"));
    // The frame is 130 by 80 pixels. A fitted 4:3 slide is 80 * 4 / 3, about 106.7 wide, which
    // leaves a bar of about 11.7 on each side. The height is a qreal, so the division keeps its
    // fraction.
    const qreal slideWidth = fill ? frame.width() : frame.height() * 4 / 3;
    const QRectF slide(frame.center().x() - slideWidth / 2, frame.top(), slideWidth, frame.height());
    QLinearGradient sky(slide.topLeft(), slide.bottomLeft());
    sky.setColorAt(0, QColor("#6fb3ef"));
    sky.setColorAt(1, QColor("#d8ecfb"));
    p.fillRect(slide, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f7c948"));
    // The sun's place follows the slide's width but its radius is fixed in pixels, so it stays
    // round while the hills stretch with the wider slide.
    p.drawEllipse(QPointF(slide.right() - slide.width() * 0.2, slide.top() + 18), 8, 8);
    QPainterPath hills;
    hills.moveTo(slide.bottomLeft());
    hills.lineTo(slide.left(), slide.bottom() - 22);
    hills.quadTo(slide.left() + slide.width() * 0.3, slide.bottom() - 44, slide.center().x(), slide.bottom() - 24);
    hills.quadTo(slide.right() - slide.width() * 0.2, slide.bottom() - 10, slide.right(), slide.bottom() - 26);
    hills.lineTo(slide.bottomRight());
    hills.closeSubpath();
    p.setBrush(QColor("#5a9e3a"));
    p.drawPath(hills);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    return image;
}

using Drawing = std::function<void(UnitPainter &)>;

// Maps an identifier to its drawing. Functions that need a further argument are wrapped in
// lambdas, since a Drawing receives just the painter; tools that appear under two identifiers
// share one function.
const QHash<QString, Drawing> &drawings()
{
    // Built on the first call and kept from then on. Returning a reference to this one hash is
    // what lets the caller compare an iterator from one call with cend() from another.
    static const QHash<QString, Drawing> all = {
        {QStringLiteral("ID_MENUITEM_TRANS"), &transparentSwatch},
        {QStringLiteral("ID_PHYS_SPRING"), &spring},
        {QStringLiteral("ID_PHYS_PULLEY"), &pulley},
        {QStringLiteral("ID_PHYS_INCLINE"), &incline},
        {QStringLiteral("ID_PHYS_BULB"), &bulb},
        {QStringLiteral("ID_PHYS_SWITCH"), &circuitSwitch},
        {QStringLiteral("ID_PHYS_RESISTOR"), &resistor},
        {QStringLiteral("ID_PHYS_AMMETER"), [](UnitPainter &p) { meter(p, QStringLiteral("A")); }},
        {QStringLiteral("ID_PHYS_VOLTMETER"), [](UnitPainter &p) { meter(p, QStringLiteral("V")); }},
        {QStringLiteral("ID_PHYS_RHEOSTAT"), &rheostat},
        {QStringLiteral("ID_PHYS_LENS"), &lens},
        {QStringLiteral("ID_PHYS_PRISM"), &prism},
        {QStringLiteral("ID_MATH_COMPASS"), &compasses},
        {QStringLiteral("ID_TOOL_COMPASS"), &compasses},
        {QStringLiteral("ID_MATH_PROTRACTOR"), &protractor},
        {QStringLiteral("ID_TOOL_PROTRACTOR"), &protractor},
        {QStringLiteral("ID_MATH_AXES"), [](UnitPainter &p) { axes(p, false); }},
        {QStringLiteral("ID_MATH_PLOTTER"), [](UnitPainter &p) { axes(p, true); }},
        {QStringLiteral("ID_LETTER_SHI_ZI"), &dictionary},
        {QStringLiteral("ID_LETTER_PIN_YIN"), &pinyin},
        {QStringLiteral("ID_LETTER_BI_HUA"), &strokes},
        {QStringLiteral("ID_LETTER_YIN_BIAO"), &phonetics},
        {QStringLiteral("ID_CHINESE_GRID"), &writingGrid},
        {QStringLiteral("ID_SYSTEM_SETUP_CLOSE"), &closeButton},
    };
    return all;
}

} // namespace

// Returns the picture for an identifier, or a null image if there is none. The two slide
// proportion pictures are handled first and ignore size, being 150 by 100 pixels. Anything else is
// a square of the given size, drawn from the table or, for the numbered brush tips, by brushTip.
// Each call has its own painter, so no pen or brush carries over between pictures.
QImage drawToolPicture(const QString &id, int size)
{
    if (id == QLatin1String("ID_SLIDE_ADAPT") || id == QLatin1String("ID_SLIDE_FILL"))
        return proportionChoice(id == QLatin1String("ID_SLIDE_FILL"));
    const QString brushTips = QStringLiteral("ID_ZB_EDIT_STROKE_PAI");
    const auto drawing = drawings().constFind(id);
    // Leaves before an image is made, so past this point an identifier missing from the table must
    // be a brush tip.
    if (drawing == drawings().cend() && !id.startsWith(brushTips))
        return QImage();
    QImage image = blank(size, size);
    UnitPainter painter(&image, size);
    if (drawing != drawings().cend())
        (*drawing)(painter);
    else
        brushTip(painter, id.mid(brushTips.size()).toInt());
    return image;
}
