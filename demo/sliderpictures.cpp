// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sliderpictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <functional>

namespace {

// Draws small square icons in code and writes them as PNG files along with a resource file that
// lists them. drawn() supplies a transparent image and a painter, and box() or chevron() fills it
// in. writeSliderPictures() first draws the whole table in memory, then saves each picture and
// adds its entry, stopping at the first failure.
constexpr int kSide = 16;
const QColor kInk("#333333");
const QColor kQuiet("#999999");
const QColor kAccent("#3aa501");

// Each picture gets a fresh painter, so a draw function may change the pen, brush or transform
// without restoring them.
QImage drawn(const std::function<void(QPainter &)> &draw)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

void box(QPainter &p, bool ticked)
{
    // The half-pixel offset puts the one-pixel outline on whole pixels: around 1.5 it covers 1 to
    // 2, which stays sharp under antialiasing.
    const QRectF frame(1.5, 1.5, kSide - 3, kSide - 3);
    p.setPen(QPen(ticked ? kAccent : QColor("#8c8c8c"), 1));
    p.setBrush(ticked ? kAccent : QColor(Qt::white));
    p.drawRoundedRect(frame, 2, 2);
    if (!ticked)
        return;
    QPainterPath tick;
    tick.moveTo(4, 8.5);
    tick.lineTo(7, 11.5);
    tick.lineTo(12, 5);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// A chevron pointing right, down or up, in the given colour.
void chevron(QPainter &p, int quarterTurns, const QColor &color)
{
    // The origin moves to the centre first, so that the rotation turns the chevron in place.
    p.translate(kSide / 2.0, kSide / 2.0);
    // Positive angles turn clockwise on screen, as y grows downwards: the tip at (2.5, 0) goes to
    // (0, 2.5) for one turn, pointing down, and to (0, -2.5) for three, pointing up.
    p.rotate(90 * quarterTurns);
    QPainterPath path;
    path.moveTo(-2, -4.5);
    path.lineTo(2.5, 0);
    path.lineTo(-2, 4.5);
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

} // namespace

bool writeSliderPictures(const QDir &dir)
{
    const QList<QPair<QString, QImage>> pictures = {
        {QStringLiteral("checkbox_normal"), drawn([](QPainter &p) { box(p, false); })},
        {QStringLiteral("checkbox_down"), drawn([](QPainter &p) { box(p, true); })},
        // Closed groups point right, open ones down.
        {QStringLiteral("ID_CUSTOM_EXPAND"), drawn([](QPainter &p) { chevron(p, 0, kInk); })},
        {QStringLiteral("ID_CUSTOM_COLLAPSE"), drawn([](QPainter &p) { chevron(p, 1, kInk); })},
        {QStringLiteral("scroll_down_non"), drawn([](QPainter &p) { chevron(p, 1, kQuiet); })},
        {QStringLiteral("scroll_down"), drawn([](QPainter &p) { chevron(p, 1, kInk); })},
        {QStringLiteral("scroll_up_non"), drawn([](QPainter &p) { chevron(p, 3, kQuiet); })},
        {QStringLiteral("scroll_up"), drawn([](QPainter &p) { chevron(p, 3, kInk); })},
    };
    // Makes `dir` itself, with its parents; a folder that already exists is fine.
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    QFile qrc(dir.filePath(QStringLiteral("sliderimages.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/Image/sliderimage\">\n";
    for (const auto &picture : pictures) {
        // The name serves both as the file beside the resource file and, after the prefix, as the
        // resource path, such as ":/Image/sliderimage/scroll_up.png".
        const QString name = picture.first + QStringLiteral(".png");
        // An early return leaves the pictures saved so far and a resource file without its closing
        // tags.
        if (!picture.second.save(dir.filePath(name)))
            return false;
        out << "    <file>" << name << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
}
