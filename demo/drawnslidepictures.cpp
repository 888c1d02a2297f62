// SPDX-License-Identifier: LGPL-2.1-or-later
#include "drawnslidepictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const QColor kOldPage("#b9b9b9");
const QColor kNewPage("#8fcf6a");
const QColor kInk("#333333");

QImage blank(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void arrow(QPainter &p, const QPointF &from, const QPointF &to, double width, const QColor &color)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double head = width * 2.5;
    for (double side : {2.5, -2.5})
        p.drawLine(to, to - QPointF(std::cos(angle + side / 3.0) * head, std::sin(angle + side / 3.0) * head));
}

// Direction of a transition from its code: X? are straight, Z?/Y? the
// diagonals (left or right, then down or up).
QPointF direction(const QString &code)
{
    static const QHash<QString, QPointF> directions{{"XX", {0, 1}},  {"XS", {0, -1}}, {"XZ", {-1, 0}}, {"XY", {1, 0}},
                                                    {"ZX", {-1, 1}}, {"ZS", {-1, -1}}, {"YX", {1, 1}}, {"YS", {1, -1}}};
    return directions.value(code.left(2));
}

void page(QPainter &p, const QRectF &rect, const QColor &color)
{
    p.setPen(QPen(color.darker(140), 1.5));
    p.setBrush(color);
    p.drawRect(rect);
}

QImage drawTransition(const QString &id, int size)
{
    QImage image = blank(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(size * 0.1, size * 0.22, size * 0.8, size * 0.56);
    const QString code = id.mid(QStringLiteral("ID_SLIDE_EFFECT_").size());
    const QPointF dir = direction(code);
    const QPointF shift(dir.x() * frame.width() * 0.5, dir.y() * frame.height() * 0.5);
    const QPointF centre = frame.center();
    if (code == QLatin1String("NO")) {
        page(p, frame, Qt::white);
        p.setPen(QPen(QColor("#d86344"), size / 16.0));
        p.drawLine(frame.bottomLeft() + QPointF(4, -4), frame.topRight() + QPointF(-4, 4));
        return image;
    }
    if (code == QLatin1String("XWKB")) {
        page(p, frame, kOldPage);
        p.translate(centre);
        p.rotate(-20);
        page(p, QRectF(-frame.width() * 0.3, -frame.height() * 0.3, frame.width() * 0.6, frame.height() * 0.6), kNewPage);
        return image;
    }
    if (code == QLatin1String("HZSS") || code == QLatin1String("HZZK")) {
        const bool in = code == QLatin1String("HZSS");
        page(p, frame, in ? kNewPage : kOldPage);
        const QRectF inner(centre - QPointF(frame.width() * 0.28, frame.height() * 0.28), frame.size() * 0.56);
        page(p, inner, in ? kOldPage : kNewPage);
        for (const QPointF corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
            const QPointF inside = centre + (corner - centre) * 0.62;
            const QPointF outside = centre + (corner - centre) * 0.95;
            arrow(p, in ? outside : inside, in ? inside : outside, size / 32.0, kInk);
        }
        return image;
    }
    p.setClipRect(frame);
    if (code.endsWith(QLatin1String("JK"))) {
        // Uncover: the old page slides away from the new one.
        page(p, frame, kNewPage);
        page(p, frame.translated(shift), kOldPage);
    } else if (code.endsWith(QLatin1String("TJ"))) {
        // Push: the new page pushes the old one out.
        page(p, frame.translated(shift), kOldPage);
        page(p, frame.translated(shift - QPointF(dir.x() * frame.width(), dir.y() * frame.height())), kNewPage);
    } else if (code.endsWith(QLatin1String("FG"))) {
        // Cover: the new page slides over the old one.
        page(p, frame, kOldPage);
        page(p, frame.translated(shift - QPointF(dir.x() * frame.width(), dir.y() * frame.height())), kNewPage);
    } else {
        QLinearGradient gradient(frame.topLeft(), frame.topRight());
        gradient.setColorAt(0, kOldPage);
        const bool black = code.startsWith(QLatin1String("HZ"));
        const bool cut = code.endsWith(QLatin1String("QC"));
        if (black)
            gradient.setColorAt(0.5, Qt::black);
        if (cut) {
            gradient.setColorAt(black ? 0.3 : 0.5, kOldPage);
            gradient.setColorAt(black ? 0.31 : 0.51, black ? Qt::black : kNewPage);
            if (black) {
                gradient.setColorAt(0.69, Qt::black);
                gradient.setColorAt(0.7, kNewPage);
            }
        }
        gradient.setColorAt(1, kNewPage);
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(gradient);
        p.drawRect(frame);
        return image;
    }
    p.setClipping(false);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    const double length = frame.height() * 0.32;
    const QPointF unit = dir / std::hypot(dir.x(), dir.y());
    arrow(p, centre - unit * length, centre + unit * length, size / 20.0, kInk);
    return image;
}

QColor effectColour(const QString &id)
{
    if (id.contains(QLatin1String("_ENTER_")))
        return QColor("#3aa501");
    if (id.contains(QLatin1String("_OUT_")))
        return QColor("#d86344");
    return kInk;
}

void object(QPainter &p, const QRectF &rect, const QColor &color, double opacity = 1.0)
{
    p.save();
    p.setOpacity(opacity);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(rect, rect.width() * 0.15, rect.width() * 0.15);
    p.restore();
}

// The objects' motion for an effect option: from a side, along an axis,
// inwards or outwards.
void drawOption(QPainter &p, const QString &name, double s)
{
    const QPointF c(s / 2, s / 2);
    const double w = s / 14;
    static const QHash<QString, QPointF> from{{"FROM_BOTTOM", {0, 1}}, {"FROM_TOP", {0, -1}}, {"FROM_LEFT", {-1, 0}}, {"FROM_RIGHT", {1, 0}}};
    if (from.contains(name)) {
        const QPointF d = from.value(name);
        object(p, QRectF(c - d * s * 0.22 - QPointF(s * 0.13, s * 0.13), QSizeF(s * 0.26, s * 0.26)), kInk);
        arrow(p, c + d * s * 0.4, c + d * s * 0.05, w, kInk);
    } else if (name == QLatin1String("HORIZONTAL") || name == QLatin1String("VERTICAL")) {
        const QPointF axis = name == QLatin1String("HORIZONTAL") ? QPointF(1, 0) : QPointF(0, 1);
        arrow(p, c, c + axis * s * 0.38, w, kInk);
        arrow(p, c, c - axis * s * 0.38, w, kInk);
    } else {
        const bool in = name == QLatin1String("IN");
        for (const QPointF d : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)})
            arrow(p, c + d * s * (in ? 0.36 : 0.1), c + d * s * (in ? 0.1 : 0.36), w, kInk);
    }
}

QImage drawEffect(const QString &id, int size)
{
    QImage image = blank(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QColor color = effectColour(id);
    const QString name = id.section(QLatin1Char('_'), 3);
    const bool out = id.contains(QLatin1String("_OUT_"));
    const QRectF box(s * 0.25, s * 0.25, s * 0.5, s * 0.5);
    const double w = s / 14;
    if (id.contains(QLatin1String("_OPTION_"))) {
        drawOption(p, name, s);
    } else if (id.endsWith(QLatin1String("_NONE"))) {
        p.setPen(QPen(QColor("#8c8c8c"), w * 1.2));
        p.drawEllipse(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
        p.drawLine(QPointF(s * 0.29, s * 0.71), QPointF(s * 0.71, s * 0.29));
    } else if (id.endsWith(QLatin1String("_MULTI"))) {
        for (int i = 2; i >= 0; --i)
            object(p, QRectF(s * (0.18 + 0.12 * i), s * (0.18 + 0.12 * i), s * 0.4, s * 0.4), QColor("#3aa501").lighter(100 + 25 * i));
    } else if (id.endsWith(QLatin1String("FROM_PREVIOUS"))) {
        // Together with the previous one: two objects side by side, one clock line.
        object(p, QRectF(s * 0.14, s * 0.3, s * 0.3, s * 0.3), kInk, 0.45);
        object(p, QRectF(s * 0.56, s * 0.3, s * 0.3, s * 0.3), kInk);
        p.setPen(QPen(kInk, w));
        p.drawLine(QPointF(s * 0.14, s * 0.75), QPointF(s * 0.86, s * 0.75));
    } else if (id.endsWith(QLatin1String("FROM_PREVIOUS_END"))) {
        // After the previous one: one object, then the next.
        object(p, QRectF(s * 0.12, s * 0.16, s * 0.3, s * 0.3), kInk, 0.45);
        object(p, QRectF(s * 0.58, s * 0.54, s * 0.3, s * 0.3), kInk);
        arrow(p, QPointF(s * 0.3, s * 0.56), QPointF(s * 0.5, s * 0.7), w, kInk);
    } else if (name == QLatin1String("FADE")) {
        for (int i = 0; i < 3; ++i)
            object(p, QRectF(s * (0.08 + 0.3 * i), s * 0.35, s * 0.26, s * 0.26), color, out ? 1.0 - 0.35 * i : 0.3 + 0.35 * i);
    } else if (name == QLatin1String("CHESSBOARD")) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                if ((row + col) % 2 == (out ? 1 : 0))
                    p.drawRect(QRectF(box.x() + col * box.width() / 4, box.y() + row * box.height() / 4, box.width() / 4, box.height() / 4));
            }
        }
        p.setPen(QPen(color, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    } else if (name == QLatin1String("FLYIN")) {
        object(p, box.translated(s * 0.12, 0), color);
        p.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap));
        for (double y : {0.36, 0.5, 0.64})
            p.drawLine(QPointF(s * 0.08, s * y), QPointF(s * 0.28, s * y));
    } else if (name == QLatin1String("ZOOM")) {
        p.setPen(QPen(color, w / 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
        object(p, QRectF(s * 0.36, s * 0.36, s * 0.28, s * 0.28), color);
        arrow(p, QPointF(s * (out ? 0.8 : 0.66), s * (out ? 0.2 : 0.34)), QPointF(s * (out ? 0.66 : 0.8), s * (out ? 0.34 : 0.2)), w / 1.5, color);
    } else if (name == QLatin1String("CIRCLE")) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(s * 0.32, s * 0.32, s * 0.36, s * 0.36));
        p.setPen(QPen(color, w));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(s * 0.14, s * 0.14, s * 0.72, s * 0.72), 30 * 16, 290 * 16);
    } else if (name == QLatin1String("CLEAVE")) {
        object(p, QRectF(s * 0.14, s * 0.25, s * 0.3, s * 0.5), color);
        object(p, QRectF(s * 0.56, s * 0.25, s * 0.3, s * 0.5), color);
    } else if (name == QLatin1String("BOUNCE")) {
        p.setPen(QPen(color, w / 2, Qt::DotLine));
        QPainterPath path(QPointF(s * 0.1, s * 0.2));
        path.quadTo(QPointF(s * 0.3, s * 1.0), QPointF(s * 0.5, s * 0.55));
        path.quadTo(QPointF(s * 0.62, s * 0.35), QPointF(s * 0.72, s * 0.62));
        p.drawPath(path);
        p.setPen(QPen(color, w));
        p.drawLine(QPointF(s * 0.1, s * 0.86), QPointF(s * 0.9, s * 0.86));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(s * 0.64, s * 0.56, s * 0.22, s * 0.22));
    } else if (name == QLatin1String("BLINDS")) {
        for (int i = 0; i < 4; ++i)
            object(p, QRectF(s * 0.18, s * (0.18 + 0.17 * i), s * 0.64, s * (out ? 0.06 : 0.11)), color);
    } else if (name == QLatin1String("ERASURE")) {
        object(p, box, color, 0.35);
        p.save();
        p.translate(s * 0.62, s * 0.46);
        p.rotate(-40);
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-s * 0.1, -s * 0.2, s * 0.2, s * 0.4), 3, 3);
        p.restore();
    } else if (id.contains(QLatin1String("_PATH_"))) {
        QPainterPath path(QPointF(s * 0.16, s * 0.78));
        if (name == QLatin1String("LINE"))
            path.lineTo(QPointF(s * 0.8, s * 0.24));
        else if (name == QLatin1String("SWERVE"))
            path.cubicTo(QPointF(s * 0.9, s * 0.9), QPointF(s * 0.1, s * 0.1), QPointF(s * 0.84, s * 0.2));
        else
            path.cubicTo(QPointF(s * 0.3, s * 0.2), QPointF(s * 0.6, s * 0.95), QPointF(s * 0.84, s * 0.22));
        p.setPen(QPen(color, w / 1.5, Qt::DashLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#3aa501"));
        p.drawEllipse(QRectF(s * 0.1, s * 0.72, s * 0.13, s * 0.13));
        p.setBrush(QColor("#d86344"));
        p.drawEllipse(QRectF(s * 0.78, s * 0.15, s * 0.13, s * 0.13));
    } else {
        return QImage();
    }
    return image;
}

QSize pictureSize(const QString &id, int size, bool full)
{
    static const QRegularExpression suffix(QStringLiteral("_(\\d+)X(\\d+)$"));
    const QRegularExpressionMatch match = suffix.match(id);
    if (match.hasMatch())
        return QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return full ? QSize(640, 360) : QSize(size, size);
}

// Lines across `rect` every `step` pixels from `top`, in groups of
// `group` (a gap of one step between groups).
void ruledLines(QPainter &p, const QRectF &rect, double top, double step, int group, const QPen &pen)
{
    p.setPen(pen);
    int n = 0;
    for (double y = top; y < rect.bottom(); y += step, ++n) {
        if (group > 0 && n % (group + 1) == group)
            continue;
        p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }
}

// Writing squares across `rect`, with the dashed guides of their kind.
void writingSquares(QPainter &p, const QRectF &rect, double cell, bool cross, bool diagonals, double gap)
{
    for (double y = rect.top() + cell * 0.3; y + cell < rect.bottom(); y += cell + gap) {
        for (double x = rect.left() + cell * 0.3; x + cell < rect.right(); x += cell) {
            const QRectF square(x, y, cell, cell);
            p.setPen(QPen(QColor("#3aa501"), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(square);
            p.setPen(QPen(QColor("#8fcf6a"), 0.8, Qt::DashLine));
            if (cross) {
                p.drawLine(QPointF(square.center().x(), square.top()), QPointF(square.center().x(), square.bottom()));
                p.drawLine(QPointF(square.left(), square.center().y()), QPointF(square.right(), square.center().y()));
            }
            if (diagonals) {
                p.drawLine(square.topLeft(), square.bottomRight());
                p.drawLine(square.topRight(), square.bottomLeft());
            }
        }
    }
}

QImage drawBackground(const QString &kind, const QString &id, int size, bool full)
{
    const QSize pixels = pictureSize(id, size, full);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(pixels));
    // Lines and squares keep their proportions on a slide; a button
    // picture shows fewer of them.
    const double unit = std::max(4.0, r.height() / (full ? 18 : 9));
    const QString name = QString(id).remove(QRegularExpression(QStringLiteral("_\\d+X\\d+$"))).section(QLatin1Char('_'), 3);
    if (name == QLatin1String("NO")) {
        p.setPen(QPen(QColor("#d86344"), std::max(2.0, unit / 3)));
        p.drawLine(r.bottomLeft() + QPointF(unit, -unit), r.topRight() + QPointF(-unit, unit));
    } else if (kind == QLatin1String("background")) {
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        if (name == QLatin1String("ONE")) {
            p.fillRect(r, QColor("#8b5a2b"));
            p.fillRect(r.adjusted(unit, unit, -unit, -unit), QColor("#2f5d3a"));
        } else if (name == QLatin1String("THREE")) {
            gradient.setColorAt(0, QColor("#6cb8e6"));
            gradient.setColorAt(1, QColor("#e6f5ff"));
            p.fillRect(r, gradient);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor("#ffd966"));
            p.drawEllipse(QPointF(r.width() * 0.8, r.height() * 0.25), unit * 2, unit * 2);
        } else if (name == QLatin1String("FOUR")) {
            p.setPen(QPen(QColor("#bdd7ee"), 1));
            for (double x = 0; x < r.width(); x += unit)
                p.drawLine(QPointF(x, 0), QPointF(x, r.height()));
            ruledLines(p, r, 0, unit, 0, QPen(QColor("#bdd7ee"), 1));
        } else if (name == QLatin1String("FIVE")) {
            p.fillRect(r, QColor("#fff8e1"));
            ruledLines(p, r, unit * 2, unit, 0, QPen(QColor("#9cc2e6"), 1));
            p.setPen(QPen(QColor("#eb4849"), 1.5));
            p.drawLine(QPointF(unit * 3, 0), QPointF(unit * 3, r.height()));
        } else {
            gradient.setColorAt(0, QColor("#0b1d3a"));
            gradient.setColorAt(1, QColor("#1f4e7a"));
            p.fillRect(r, gradient);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            for (int i = 1; i <= 40; ++i)
                p.drawEllipse(QPointF(std::fmod(i * 0.618034, 1.0) * r.width(), std::fmod(i * 0.414214, 1.0) * r.height() * 0.7),
                              unit / 10 + 0.5, unit / 10 + 0.5);
        }
    } else if (name == QLatin1String("STAFF")) {
        ruledLines(p, r, unit * 1.5, unit / 2, 5, QPen(kInk, 1));
    } else if (name == QLatin1String("TIAN") || name == QLatin1String("MI") || name == QLatin1String("KAI")) {
        writingSquares(p, r, unit * 3, true, name == QLatin1String("MI"), unit);
    } else if (name == QLatin1String("COMPOSITION") || name == QLatin1String("WORD")) {
        writingSquares(p, r, unit * 1.6, name == QLatin1String("WORD"), false, unit / 2);
    } else if (name == QLatin1String("PINYIN") || name == QLatin1String("ENGLISH")) {
        ruledLines(p, r, unit, unit / 2, 4, QPen(name == QLatin1String("ENGLISH") ? QColor("#eb4849") : QColor("#3aa501"), 1));
    } else {
        ruledLines(p, r, unit * 2, unit, 0, QPen(QColor("#9cc2e6"), 1));
    }
    p.setPen(QPen(QColor("#a6a6a6"), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

}

QImage drawSlidePicture(const QString &kind, const QString &id, int size, bool full)
{
    if (kind == QLatin1String("transition"))
        return drawTransition(id, size);
    if (kind == QLatin1String("effect"))
        return drawEffect(id, size);
    if (kind == QLatin1String("background") || kind == QLatin1String("notebook"))
        return drawBackground(kind, id, size, full);
    return QImage();
}
