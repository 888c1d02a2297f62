// SPDX-License-Identifier: LGPL-2.1-or-later
// Repainting the area selection overlay (idle, a chosen rectangle, a
// 5,000-point outline, and that outline growing by a point per repaint) at
// 1920 x 1080 and 3840 x 2160, against a plain widget that fills the same
// area once with the same colour.
#include "benchsupport.h"
#include "exampleapplication.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "syntheticmouse.h"
#include "tools/zbareascreenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr int kOutlinePoints = 5000;

class PlainFill : public QWidget
{
public:
    explicit PlainFill(const QSize &size)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 125));
    }
};

// `beforeRound` runs inside each timed round, before the repaint.
double timeRender(QWidget &widget, const std::function<void(int)> &beforeRound = {})
{
    QImage target(widget.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<qint64> samples;
    widget.render(&target); // warm up
    for (int round = 0; round < kRounds; ++round) {
        target.fill(Qt::transparent);
        QElapsedTimer timer;
        timer.start();
        if (beforeRound)
            beforeRound(round);
        widget.render(&target);
        samples.push_back(timer.nsecsElapsed());
    }
    return Bench::medianMs(samples);
}

void prepareRectangle(ZBAreaScreenShot &overlay, const QSize &size)
{
    overlay.initButtons(0);
    SyntheticMouse::drag(&overlay, {QPoint(size.width() / 4, size.height() / 4), QPoint(size.width() * 3 / 4, size.height() * 3 / 4)});
}

// Point i of a wavy ring drawn from the centre; past kOutlinePoints it goes
// round again.
QPoint outlinePoint(const QSize &size, int i)
{
    const QPoint centre(size.width() / 2, size.height() / 2);
    const qreal angle = 2 * M_PI * i / kOutlinePoints;
    const qreal radius = 0.4 * size.height() * (1.0 + 0.2 * qSin(40 * angle));
    return centre + QPoint(qRound(radius * qCos(angle)), qRound(radius * qSin(angle)));
}

void prepareOutline(ZBAreaScreenShot &overlay, const QSize &size)
{
    overlay.initButtons(1);
    SyntheticMouse::press(&overlay, QPoint(size.width() / 2, size.height() / 2));
    for (int i = 1; i < kOutlinePoints; ++i)
        SyntheticMouse::move(&overlay, outlinePoint(size, i));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quietPlatformMessages();
    ExampleApplication host;
    ResourceFixture files;
    files.pointFrameAt(host.frame());
    files.addImage(QStringLiteral("other"), QStringLiteral("ZIDI_SCREENSHOTTOOL_OK"), QSize(30, 30));
    files.addImage(QStringLiteral("other"), QStringLiteral("ZIDI_SCREENSHOTTOOL_CLOSE"), QSize(30, 30));

    struct State
    {
        const char *name;
        std::function<void(ZBAreaScreenShot &, const QSize &)> prepare;
        // Whether each repaint follows a mouse move that adds a point, as
        // while the user draws; reported beside the target, not against it.
        bool growing = false;
    };
    const State states[] = {{"idle", [](ZBAreaScreenShot &overlay, const QSize &) { overlay.initButtons(0); }},
                            {"rectangle", prepareRectangle},
                            {"5,000-point outline", prepareOutline},
                            {"5,000-point outline, a point added before each repaint", prepareOutline, true}};
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        PlainFill plain(size);
        const double plainMs = timeRender(plain);
        for (const State &state : states) {
            ZBAreaScreenShot overlay;
            overlay.setApp(&host);
            overlay.setDesktopGeometry(QRect(QPoint(0, 0), size));
            state.prepare(overlay, size);
            std::function<void(int)> addPoint;
            if (state.growing)
                addPoint = [&](int round) { SyntheticMouse::move(&overlay, outlinePoint(size, kOutlinePoints + round)); };
            const double overlayMs = timeRender(overlay, addPoint);
            // A repaint at 1920 x 1080 fits in a frame of a 60 Hz screen.
            Bench::Figure figure{QStringLiteral("area overlay repaint %1x%2, %3").arg(size.width()).arg(size.height()).arg(QLatin1String(state.name)),
                                 overlayMs, plainMs};
            if (!state.growing) {
                figure.ratioTarget = 3.0;
                figure.productTarget = size.width() == 1920 ? 16.0 : 0.0;
            }
            Bench::print(figure);
        }
    }
    return 0;
}
