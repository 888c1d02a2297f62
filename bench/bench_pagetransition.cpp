// SPDX-License-Identifier: LGPL-2.1-or-later
// The time from a page turn in teaching mode to the first drawn frame of
// the transition (software scene backend), beside showing the entered
// slide's picture in a plain label; the median of several turns of each and
// their ratio. The target is a first frame within 50 ms.
#include "benchsupport.h"
#include "exampleapplication.h"
#include "host/izbslide.h"
#include "pageeffect/slidetransitionplayback.h"
#include "pageeffect/zbeffectwidget.h"
#include "platform/zbcanvas.h"
#include "quietmessages.h"
#include "settingdockwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <vector>

namespace {

constexpr int kRounds = 9;
constexpr int kWait = 3000;
// The shortest motion, so the turns follow each other quickly; the first
// frame does not depend on the motion.
const char kEffect[] = "ID_SLIDE_EFFECT_QC";

// Times the first paint of a widget while waiting for it; told to wait for
// a rendered scene, it counts only a paint that follows one.
class PaintWatch : public QObject
{
public:
    bool rendered = true;
    qint64 paintedAt = -1;

    // Waits up to kWait for the paint and returns its time since `timer`
    // started, or -1.
    qint64 wait(const QElapsedTimer &timer, bool waitForScene)
    {
        m_timer = &timer;
        rendered = !waitForScene;
        paintedAt = -1;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        timeout.start(kWait);
        m_loop.exec();
        m_timer = nullptr;
        return paintedAt;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && rendered && m_timer && paintedAt < 0) {
            paintedAt = m_timer->nsecsElapsed();
            m_loop.quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer *m_timer = nullptr;
    QEventLoop m_loop;
};

}

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication application(argc, argv);
    quietPlatformMessages();
    QTextStream out(stdout);

    ExampleApplication app;
    QWidget *canvasWidget = app.canvasWidget();
    canvasWidget->setWindowFlags(Qt::FramelessWindowHint);
    canvasWidget->setGeometry(0, 0, 800, 450);
    canvasWidget->show();
    ZBCanvas canvas;
    canvas.setWidget(canvasWidget);
    IZBSlide *left = app.presentation()->getSlide(0);
    IZBSlide *entered = app.presentation()->getSlide(1);
    left->setParameters(QStringLiteral("BackColor"), QStringLiteral("#ff0000"));
    entered->setParameters(QStringLiteral("BackColor"), QStringLiteral("#0000ff"));
    entered->setParameters(QStringLiteral("EffectType"), QLatin1String(kEffect));

    app.frame()->setFrameMode(QStringLiteral("ID_MODE_TEACHING"));
    SettingDockWidget dock;
    dock.setIZBApplication(&app);
    dock.setZBCanvas(&canvas);
    dock.init(QVariantMap());
    dock.slotStateChanged(QStringLiteral("frameSupportOpgl"), QVariant(), true);

    QLabel label(nullptr, Qt::FramelessWindowHint);
    label.setGeometry(canvasWidget->geometry());
    label.setScaledContents(true);
    PaintWatch labelWatch;
    label.installEventFilter(&labelWatch);

    std::vector<qint64> transition;
    std::vector<qint64> plain;
    int missed = 0;
    // Round 0 warms up both sides: the scene's modules and the windows.
    for (int round = 0; round <= kRounds; ++round) {
        // The host's order for a page turn: arm, leave while shown, enter once shown.
        app.canvas()->setActiveIndex(0);
        canvasWidget->repaint();
        dock.slotToNextPage(1);
        dock.sltDeactiveSlide(app.canvas(), left);
        app.canvas()->setActiveIndex(1);
        canvasWidget->repaint();

        QElapsedTimer timer;
        timer.start();
        dock.sltActiveSlide(app.canvas(), entered);
        ZBEffectWidget *player = dock.transitionPlayback()->player();
        QQuickWidget *view = player ? player->quickWidget() : nullptr;
        if (!view) {
            out << "page transition: the transition did not start\n";
            return 1;
        }
        PaintWatch sceneWatch;
        view->installEventFilter(&sceneWatch);
        QObject::connect(view->quickWindow(), &QQuickWindow::afterRendering, view,
                         [&sceneWatch]() { sceneWatch.rendered = true; }, Qt::DirectConnection);
        const qint64 first = sceneWatch.wait(timer, true);
        if (!QTest::qWaitFor([player]() { return !player->isVisible(); }, kWait)) {
            out << "page transition: the transition did not end\n";
            return 1;
        }

        timer.restart();
        label.setPixmap(canvasWidget->grab());
        label.show();
        const qint64 second = labelWatch.wait(timer, false);
        label.hide();

        if (first < 0 || second < 0) {
            ++missed;
            continue;
        }
        if (round == 0)
            continue;
        transition.push_back(first);
        plain.push_back(second);
    }
    if (transition.empty()) {
        out << "page transition: no frame was drawn\n";
        return 1;
    }
    Bench::Figure figure{QStringLiteral("page turn to the first transition frame, %1 turns").arg(transition.size()),
                         Bench::medianMs(transition), Bench::medianMs(plain)};
    figure.productTarget = 50.0;
    Bench::print(figure);
    if (missed)
        out << QStringLiteral("page turn: %1 turns drew no frame\n").arg(missed);
    return 0;
}
