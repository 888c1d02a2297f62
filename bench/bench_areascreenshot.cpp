// Repainting the area selection overlay (idle, a chosen rectangle, a
// 5,000-point outline) at 1920 x 1080 and 3840 x 2160, against a plain
// widget that fills the same area once with the same colour.
#include "exampleapplication.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "syntheticmouse.h"
#include "tools/zbareascreenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QtMath>

#include <algorithm>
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

double medianMs(std::vector<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return double(samples[samples.size() / 2]) / 1e6;
}

double timeRender(QWidget &widget)
{
    QImage target(widget.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<qint64> samples;
    widget.render(&target); // warm up
    for (int round = 0; round < kRounds; ++round) {
        target.fill(Qt::transparent);
        QElapsedTimer timer;
        timer.start();
        widget.render(&target);
        samples.push_back(timer.nsecsElapsed());
    }
    return medianMs(samples);
}

void prepareRectangle(ZBAreaScreenShot &overlay, const QSize &size)
{
    overlay.initButtons(0);
    SyntheticMouse::drag(&overlay, {QPoint(size.width() / 4, size.height() / 4), QPoint(size.width() * 3 / 4, size.height() * 3 / 4)});
}

void prepareOutline(ZBAreaScreenShot &overlay, const QSize &size)
{
    overlay.initButtons(1);
    const QPoint centre(size.width() / 2, size.height() / 2);
    SyntheticMouse::press(&overlay, centre);
    for (int i = 1; i < kOutlinePoints; ++i) {
        const qreal angle = 2 * M_PI * i / kOutlinePoints;
        const qreal radius = 0.4 * size.height() * (1.0 + 0.2 * qSin(40 * angle));
        SyntheticMouse::move(&overlay, centre + QPoint(qRound(radius * qCos(angle)), qRound(radius * qSin(angle))));
    }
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
    QTextStream out(stdout);

    struct State
    {
        const char *name;
        std::function<void(ZBAreaScreenShot &, const QSize &)> prepare;
    };
    const State states[] = {{"idle", [](ZBAreaScreenShot &overlay, const QSize &) { overlay.initButtons(0); }},
                            {"rectangle", prepareRectangle},
                            {"5,000-point outline", prepareOutline}};
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        PlainFill plain(size);
        const double plainMs = timeRender(plain);
        for (const State &state : states) {
            ZBAreaScreenShot overlay;
            overlay.setApp(&host);
            overlay.setDesktopGeometry(QRect(QPoint(0, 0), size));
            state.prepare(overlay, size);
            const double overlayMs = timeRender(overlay);
            out << QStringLiteral("area overlay %1x%2, %3: %4 ms; plain fill: %5 ms; ratio %6 (target <= 3%7)\n")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(QLatin1String(state.name))
                       .arg(overlayMs, 0, 'f', 2)
                       .arg(plainMs, 0, 'f', 2)
                       .arg(overlayMs / plainMs, 0, 'f', 2)
                       .arg(size.width() == 1920 ? QStringLiteral(", < 16 ms") : QString());
        }
    }
    return 0;
}
