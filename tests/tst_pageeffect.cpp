// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "host/izbslide.h"
#include "pageeffect/painteditemback.h"
#include "pageeffect/slidetransitionplayback.h"
#include "pageeffect/zbeffectwidget.h"
#include "platform/zbcanvas.h"
#include "quietmessages.h"
#include "settingdockwidget.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QStyle>
#include <QtQml>
#include <QtTest>

#include <memory>

// The page transition player and its scene, and the setting dock playing
// transitions on page turns, at the start of teaching mode and as previews.
class TestPageEffect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    // Runs before any dock registers the page types, so the scene cannot load.
    void sceneThatFailsToLoadEndsAtOnce();
    void init();
    void cleanup();
    void motionEndsInItsEndStateWithinItsTime_data();
    void motionEndsInItsEndStateWithinItsTime();
    void identifierWithoutMotionEndsAtOnce();
    void secondInitReplacesTheRunningScene();
    void withoutFinishFlagTheEndOnlyHides();
    void pagesAreStretchedOverTheScene();
    void crossFadeShowsBothPagesMidway();
    void playerRectangle();

    void teachingPageTurnPlaysThenReleasesAnimations();
    void pageTurnWithoutTransition_data();
    void pageTurnWithoutTransition();
    void pageTurnWithoutPictureOfTheLeftSlide();
    void activationsThatChangeNothing();
    void teachingModeStartPlaysTheSlidesTransition();
    void previewShowsAndReportsNoEnd();
    void pickWithoutOpenGLWarnsAndStoresNothing();
    void playerClosedDuringMotion();
    void canvasWithoutWidgetPlaysNothing();
    void playbackReportsToItsOwnerBySignals();

private:
    std::unique_ptr<SettingDockWidget> makeDock(const QString &mode);
    // Turns from slide 0 to slide 1 as the host does in teaching mode.
    void turnPage(SettingDockWidget &dock, int toNextPage);
    // Slide 0 is the one left and slide 1 the one entered in the page-turn tests.
    IZBSlide *slide(int index) { return m_app->presentation()->getSlide(index); }

    // cleanup() takes these three down in an order of its own, because they point to each other.
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<ZBCanvas> m_zbCanvas;
    std::unique_ptr<QWidget> m_canvasWindow;
};

namespace {

// The scene is 400 wide and 300 high; the end positions in the motion table are multiples of
// these.
const QRect kRect(100, 50, 400, 300);

// What the scene's items hold when the motion has ended.
struct SceneState
{
    // The defaults are the resting state: in place, full size, opaque and not turned. A playback
    // that never ended also holds them, so its "ended" flag has to be checked first.
    double backX = 0, backY = 0, backScale = 1, backOpacity = 1, backZ = 0, backAngle = 0;
    double frontX = 0, frontY = 0, frontScale = 1, frontOpacity = 1, frontAngle = 0;
};

// Looks the item up by its objectName. The scene must have loaded, since rootObject() is null
// otherwise.
QQuickItem *sceneItem(QQuickWidget *view, const char *name)
{
    return view->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
}

SceneState readScene(QQuickWidget *view)
{
    QQuickItem *back = sceneItem(view, "back");
    QQuickItem *front = sceneItem(view, "front");
    // The angles belong to separate objects and not to the page items, so they are looked up as
    // plain QObjects and read through the "angle" property.
    auto *rotation = view->rootObject()->findChild<QObject *>(QStringLiteral("rotation"));
    auto *rotationFront = view->rootObject()->findChild<QObject *>(QStringLiteral("rotationfront"));
    SceneState s;
    s.backX = back->x();
    s.backY = back->y();
    s.backScale = back->scale();
    s.backOpacity = back->opacity();
    s.backZ = back->z();
    s.backAngle = rotation->property("angle").toDouble();
    s.frontX = front->x();
    s.frontY = front->y();
    s.frontScale = front->scale();
    s.frontOpacity = front->opacity();
    s.frontAngle = rotationFront->property("angle").toDouble();
    return s;
}

// The tolerance is absolute, because several expected values are 0 and a relative comparison would
// fail there.
bool near(double a, double b)
{
    return qAbs(a - b) < 0.01;
}

// Plays `id` on `player` and reports the scene's state at its end and the time it took.
struct Playback
{
    bool ended = false;
    SceneState state;
    qint64 elapsed = 0;
};

// Needs an event loop, which qWaitFor() runs. The timeout and the measured time are in
// milliseconds.
Playback play(ZBEffectWidget &player, const QString &id, int timeout)
{
    Playback result;
    // Without this flag the player ends silently and the wait below would run into its timeout.
    player.setSendFinish(true);
    player.initWindows(id, kRect);
    // The player discards its view at the end of a motion, so the pointer has to notice the
    // deletion.
    QPointer<QQuickWidget> view = player.quickWidget();
    QElapsedTimer timer;
    // The state is read inside the signal handler because the scene is gone afterwards. The
    // connection is made before showing, so an end that comes during screenSizeToShow() is caught
    // as well.
    auto connection = QObject::connect(&player, &ZBEffectWidget::signalEffectWidgetFinish, [&]() {
        result.elapsed = timer.elapsed();
        result.ended = true;
        if (view)
            result.state = readScene(view);
    });
    timer.start();
    player.screenSizeToShow();
    result.ended = QTest::qWaitFor([&result]() { return result.ended; }, timeout);
    // The lambda refers to local variables, so it must not stay connected to a player that
    // outlives this call.
    QObject::disconnect(connection);
    return result;
}

QColor centreColour(const QPixmap &picture)
{
    return picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
}

}

// A scene that cannot load must still report its end, or the code waiting for the transition would
// wait forever.
void TestPageEffect::sceneThatFailsToLoadEndsAtOnce()
{
    // qmlTypeId() gives -1 for an unknown type. Registration lasts for the whole process, so once
    // it has been done this failure cannot be produced.
    if (qmlTypeId("PaintedItemBack", 1, 0, "PaintedItemBack") >= 0)
        QSKIP("the page types are registered already");
    QWidget parent;
    auto *player = new ZBEffectWidget(&parent);
    QSignalSpy finished(player, &ZBEffectWidget::signalEffectWidgetFinish);
    player->setSendFinish(true);
    // Announced before the call that triggers them. Qt Test also fails the test if an announced
    // message does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("PaintedItemBack\" version 1.0 is not installed")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("transition scene did not load")));
    player->initWindows(QStringLiteral("ID_SLIDE_EFFECT_PHDC"), kRect);
    // The end is reported from within initWindows(), before anything is shown.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!player->quickWidget());
    // Showing the player after the failed load must neither make it visible nor report a second
    // end.
    player->screenSizeToShow();
    QVERIFY(!player->isVisible());
    QCOMPARE(finished.count(), 1);
}

// Builds a canvas of 320 x 180 in its own window, with slides of two plain colours, so that a
// picture's centre pixel tells which slide it shows.
void TestPageEffect::init()
{
    // Skipped for the one test that needs the types to be missing. init() runs ahead of that test
    // too, so calling this unconditionally would register them too early.
    if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("sceneThatFailsToLoadEndsAtOnce"))
        ZBEffectWidget::registerSceneTypes();
    m_app = std::make_unique<ExampleApplication>();
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), QSize(48, 48));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), 14);
    // Frameless, so its inside starts where the window is placed.
    m_canvasWindow = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    m_canvasWindow->setGeometry(0, 0, 320, 180);
    m_app->canvasWidget()->setParent(m_canvasWindow.get());
    m_app->canvasWidget()->setGeometry(0, 0, 320, 180);
    m_canvasWindow->show();
    m_zbCanvas = std::make_unique<ZBCanvas>();
    m_zbCanvas->setWidget(m_app->canvasWidget());
    // Red for slide 0 and blue for slide 1; the colour checks below rely on this.
    slide(0)->setParameters(QStringLiteral("BackColor"), QStringLiteral("#ff0000"));
    slide(1)->setParameters(QStringLiteral("BackColor"), QStringLiteral("#0000ff"));
}

// The ZBCanvas goes first, as it was given the canvas widget. That widget is then taken out of the
// window, because a QWidget deletes its children and would otherwise delete it with the window
// while m_app is still in use.
void TestPageEffect::cleanup()
{
    m_zbCanvas.reset();
    if (m_app->canvasWidget())
        m_app->canvasWidget()->setParent(nullptr);
    m_canvasWindow.reset();
    m_app.reset();
}

// Each row gives an effect, its length in milliseconds and where both pages must be when it ends.
void TestPageEffect::motionEndsInItsEndStateWithinItsTime_data()
{
    // Scene 400 x 300: W = 400, H = 300.
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("total");
    QTest::addColumn<QVector<double>>("back");  // x, y, scale, opacity, z, tilt
    QTest::addColumn<QVector<double>>("front"); // x, y, scale, opacity, turn
    // For motions that leave the back page as it started; the order is x, y, scale, opacity, z and
    // tilt.
    const QVector<double> still = {0, 0, 1, 1, 0, 0};
    const QVector<double> frontStill = {0, 0, 1, 1, 0};
    auto row = [](const char *id, int total, QVector<double> back, QVector<double> front) {
        QTest::newRow(id) << QString::fromLatin1(id) << total << back << front;
    };
    // Even the effect that moves nothing runs for its time when the player is asked for it. It is
    // the dock that leaves it out.
    row("ID_SLIDE_EFFECT_NO", 500, still, frontStill);
    row("ID_SLIDE_EFFECT_XWKB", 800, still, frontStill);
    // The back page grows to twice its size while fading out. Its z of 1 is part of the expected
    // state too.
    row("ID_SLIDE_EFFECT_HZZK", 600, {0, 0, 2, 0, 1, 0}, frontStill);
    row("ID_SLIDE_EFFECT_HZSS", 800, {0, 0, 0.2, 0, 1, 0}, frontStill);
    row("ID_SLIDE_EFFECT_PHDC", 1000, {0, 0, 1, 0, 1, 0}, frontStill);
    row("ID_SLIDE_EFFECT_HZDC", 1000, {0, 0, 1, 0, 0, 0}, frontStill);
    row("ID_SLIDE_EFFECT_QC", 200, {0, 0, 1, 0, 1, 0}, frontStill);
    row("ID_SLIDE_EFFECT_HZQC", 800, still, frontStill);
    // The back page moves down by the full height of 300 and so leaves the scene, tilted by 8 at
    // the end. The next three rows do the same towards the other sides.
    row("ID_SLIDE_EFFECT_XXJK", 1200, {0, 300, 1, 1, 1, 8}, frontStill);
    row("ID_SLIDE_EFFECT_XSJK", 1200, {0, -300, 1, 1, 1, 8}, frontStill);
    row("ID_SLIDE_EFFECT_XZJK", 1200, {-400, 0, 1, 1, 1, 8}, frontStill);
    row("ID_SLIDE_EFFECT_XYJK", 1200, {400, 0, 1, 1, 1, 8}, frontStill);
    row("ID_SLIDE_EFFECT_ZXJK", 1200, {-400, 300, 1, 1, 1, 8}, frontStill);
    // Here y ends at -400, which is the width, while the row above uses the height of 300. The row
    // below also uses the width on both axes and ends with a tilt of 5.
    row("ID_SLIDE_EFFECT_ZSJK", 1200, {-400, -400, 1, 1, 1, 8}, frontStill);
    row("ID_SLIDE_EFFECT_YXJK", 1200, {400, 400, 1, 1, 1, 5}, frontStill);
    row("ID_SLIDE_EFFECT_YSJK", 1200, {400, -300, 1, 1, 1, 5}, frontStill);
    // These four end as far out as the straight moves above, but without tilt and with z at 0.
    row("ID_SLIDE_EFFECT_XXTJ", 1000, {0, 300, 1, 1, 0, 0}, frontStill);
    row("ID_SLIDE_EFFECT_XSTJ", 1000, {0, -300, 1, 1, 0, 0}, frontStill);
    row("ID_SLIDE_EFFECT_XYTJ", 1000, {400, 0, 1, 1, 0, 0}, frontStill);
    row("ID_SLIDE_EFFECT_XZTJ", 1000, {-400, 0, 1, 1, 0, 0}, frontStill);
    // These eight end with both pages in their resting state, so the rows check the running time
    // and that nothing is left displaced.
    for (const char *id : {"ID_SLIDE_EFFECT_XXFG", "ID_SLIDE_EFFECT_XSFG", "ID_SLIDE_EFFECT_XZFG", "ID_SLIDE_EFFECT_XYFG",
                           "ID_SLIDE_EFFECT_ZXFG", "ID_SLIDE_EFFECT_ZSFG", "ID_SLIDE_EFFECT_YXFG", "ID_SLIDE_EFFECT_YSFG"})
        row(id, 1000, still, frontStill);
}

void TestPageEffect::motionEndsInItsEndStateWithinItsTime()
{
    QFETCH(QString, id);
    QFETCH(int, total);
    QFETCH(QVector<double>, back);
    QFETCH(QVector<double>, front);
    QWidget parent;
    auto *player = new ZBEffectWidget(&parent);
    // Waits longer than the upper bound below, so a motion that ends somewhat late fails there
    // with its measured time and not as a bare timeout.
    const Playback result = play(*player, id, total + 3000);
    QVERIFY(result.ended);
    // Allows 40 ms early for timer accuracy and 2 s late for a busy machine: the 200 ms effect may
    // take from 160 to 2200 ms.
    QVERIFY2(result.elapsed >= total - 40, qPrintable(QString::number(result.elapsed)));
    QVERIFY2(result.elapsed <= total + 2000, qPrintable(QString::number(result.elapsed)));
    const SceneState &s = result.state;
    const QVector<double> gotBack = {s.backX, s.backY, s.backScale, s.backOpacity, s.backZ, s.backAngle};
    const QVector<double> gotFront = {s.frontX, s.frontY, s.frontScale, s.frontOpacity, s.frontAngle};
    // The message gives the index into the row's vector, so "back 3" is the back page's opacity.
    for (int i = 0; i < back.size(); ++i)
        QVERIFY2(near(gotBack.at(i), back.at(i)), qPrintable(QStringLiteral("back %1: %2").arg(i).arg(gotBack.at(i))));
    for (int i = 0; i < front.size(); ++i)
        QVERIFY2(near(gotFront.at(i), front.at(i)), qPrintable(QStringLiteral("front %1: %2").arg(i).arg(gotFront.at(i))));
    QVERIFY(!player->isVisible());
    // The player frees its scene at the end of a motion, so a new one needs initWindows() first.
    QVERIFY(!player->quickWidget());
}

// The scene itself loads, so this differs from the failed load above: with no motion to run, the
// end comes during screenSizeToShow() and needs no waiting.
void TestPageEffect::identifierWithoutMotionEndsAtOnce()
{
    QWidget parent;
    auto *player = new ZBEffectWidget(&parent);
    QSignalSpy finished(player, &ZBEffectWidget::signalEffectWidgetFinish);
    player->setSendFinish(true);
    player->initWindows(QStringLiteral("ID_SLIDE_EFFECT_UNKNOWN"), kRect);
    QVERIFY(player->quickWidget());
    QCOMPARE(player->quickWidget()->status(), QQuickWidget::Ready);
    player->screenSizeToShow();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!player->isVisible());
    QVERIFY(!player->quickWidget());
}

// A motion of 1200 ms is replaced after 100 ms by one of 200 ms. Only the second may report an
// end.
void TestPageEffect::secondInitReplacesTheRunningScene()
{
    QWidget parent;
    auto *player = new ZBEffectWidget(&parent);
    QSignalSpy finished(player, &ZBEffectWidget::signalEffectWidgetFinish);
    player->setSendFinish(true);
    player->initWindows(QStringLiteral("ID_SLIDE_EFFECT_XXJK"), kRect);
    QPointer<QQuickWidget> first = player->quickWidget();
    player->screenSizeToShow();
    QTest::qWait(100);
    player->initWindows(QStringLiteral("ID_SLIDE_EFFECT_QC"), kRect);
    // Checked before the event loop runs again, so initWindows() has to delete the old scene at
    // once and not later.
    QVERIFY(!first);
    player->screenSizeToShow();
    QVERIFY(finished.wait(2000));
    // Together with the time already passed this goes beyond the 1200 ms of the first motion, so a
    // stray end from it would have been counted.
    QTest::qWait(1300);
    QCOMPARE(finished.count(), 1);
}

// Without the flag the player still hides and frees its scene, but nobody is told.
void TestPageEffect::withoutFinishFlagTheEndOnlyHides()
{
    QWidget parent;
    auto *player = new ZBEffectWidget(&parent);
    QSignalSpy finished(player, &ZBEffectWidget::signalEffectWidgetFinish);
    player->setSendFinish(false);
    player->initWindows(QStringLiteral("ID_SLIDE_EFFECT_QC"), kRect);
    player->screenSizeToShow();
    QVERIFY(player->isVisible());
    // The player takes the rectangle given to initWindows() as its geometry.
    QCOMPARE(player->geometry(), kRect);
    QTRY_VERIFY_WITH_TIMEOUT(!player->isVisible(), 2000);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!player->quickWidget());
}

void TestPageEffect::pagesAreStretchedOverTheScene()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_PREPARE"));
    // A pick in preparation mode starts a preview, which is used here to get the slide's picture
    // taken.
    QVERIFY(dock->sltClickEffect(QStringLiteral("ID_SLIDE_EFFECT_PHDC"), QVariantMap()));
    QCOMPARE(dock->pixPreSlide().size(), QSize(320, 180));

    QWidget parent;
    ZBEffectWidget player(&parent);
    // Odd sizes that are no whole multiple of 320 x 180, so a rounding gap at the right or bottom
    // edge would show.
    player.initWindows(QStringLiteral("ID_SLIDE_EFFECT_PHDC"), QRect(0, 0, 1919, 1079));
    QCOMPARE(player.getMyWidth(), 1919);
    QCOMPARE(player.getMyHeight(), 1079);
    QCOMPARE(player.getMyID(), QStringLiteral("ID_SLIDE_EFFECT_PHDC"));
    QQuickItem *back = sceneItem(player.quickWidget(), "back");
    QCOMPARE(QSizeF(back->width(), back->height()), QSizeF(1919, 1079));

    // The item's own drawing fills its whole size with the 320 x 180 picture.
    QImage canvas(1919, 1079, QImage::Format_ARGB32);
    // A pixel the item does not paint stays transparent and fails the colour comparison.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // Calls the drawing directly, with no need to render the scene. The cast relies on the scene's
    // "back" item being a PaintedItemBack.
    static_cast<PaintedItemBack *>(back)->paint(&painter);
    painter.end();
    const QColor red = centreColour(dock->pixPreSlide());
    // The first and last pixel, one near the upper right corner and one near the middle; (1918,
    // 1078) is the last pixel of 1919 x 1079.
    for (const QPoint &p : {QPoint(0, 0), QPoint(1918, 1078), QPoint(1900, 20), QPoint(960, 540)})
        QCOMPARE(canvas.pixelColor(p), red);
}

// The end states alone cannot show a blend, so this looks at the picture in the middle of the
// motion.
void TestPageEffect::crossFadeShowsBothPagesMidway()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_TEACHING"));
    slide(1)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_PHDC"));
    turnPage(*dock, 1);
    ZBEffectWidget *playing = dock->transitionPlayback()->player();
    QVERIFY(playing && playing->quickWidget());
    // Half of the effect's 1000 ms. The limits below are wide because the moment of the grab is
    // not exact.
    QTest::qWait(500);
    const QImage frame = playing->quickWidget()->grabFramebuffer();
    const QColor mid = frame.pixelColor(frame.width() / 2, frame.height() / 2);
    // Red fading out over blue fading in: both show, neither alone.
    QVERIFY2(mid.red() > 40 && mid.red() < 215, qPrintable(mid.name()));
    QVERIFY2(mid.blue() > 40 && mid.blue() < 215, qPrintable(mid.name()));
}

void TestPageEffect::playerRectangle()
{
    // A canvas filling a window at the screen origin loses its first column and row.
    QCOMPARE(SlideTransitionPlayback::playerRect(m_app->canvasWidget(), false), QRect(QPoint(1, 1), QPoint(319, 179)));
    const int title = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // With true as the second argument the rectangle reaches further down by the style's title bar
    // height; the other edges stay.
    QCOMPARE(SlideTransitionPlayback::playerRect(m_app->canvasWidget(), true), QRect(QPoint(1, 1), QPoint(319, 179 + title)));
    // A canvas further in its window is covered where it shows on the screen.
    m_canvasWindow->setGeometry(200, 100, 320, 180);
    m_app->canvasWidget()->setGeometry(20, 10, 300, 170);
    // 200 + 20 and 100 + 10. Retried because the window system may move the window only after a
    // delay.
    QTRY_COMPARE(m_app->canvasWidget()->mapToGlobal(QPoint(0, 0)), QPoint(220, 110));
    // The corner is one pixel inside (220, 110), and the far corner is 220 + 300 - 1 = 519 and 110
    // + 170 - 1 = 279.
    QCOMPARE(SlideTransitionPlayback::playerRect(m_app->canvasWidget(), false), QRect(QPoint(221, 111), QPoint(519, 279)));
}

// Slide 0 is activated while the frame is in preparation mode, so nothing plays during the setup.
// The wanted mode is set last and without telling the dock through slotStateChanged(), so the
// transition that starts teaching does not run either.
std::unique_ptr<SettingDockWidget> TestPageEffect::makeDock(const QString &mode)
{
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
    auto dock = std::make_unique<SettingDockWidget>();
    dock->setIZBApplication(m_app.get());
    dock->setZBCanvas(m_zbCanvas.get());
    dock->init(QVariantMap());
    // The arguments are the state's name, its old value and its new one. This is what lets the
    // dock play transitions; without it a pick ends in the warning.
    dock->slotStateChanged(QStringLiteral("frameSupportOpgl"), QVariant(), true);
    dock->slotStateChanged(QStringLiteral("frameSubject"), QVariant(), QVariant());
    dock->sltActiveSlide(m_app->canvas(), slide(0));
    if (mode != QLatin1String("ID_MODE_PREPARE"))
        m_app->frame()->setFrameMode(mode);
    return dock;
}

// The order matters: the turn is announced, slide 0 is deactivated while it still shows so that
// its picture can be taken, and slide 1 is activated once it is on the canvas.
void TestPageEffect::turnPage(SettingDockWidget &dock, int toNextPage)
{
    // With 0 the dock is not told of a page turn, and a value set earlier stays in force.
    if (toNextPage)
        dock.slotToNextPage(toNextPage);
    dock.sltDeactiveSlide(m_app->canvas(), slide(0));
    m_app->canvas()->setActiveIndex(1);
    // repaint() draws at once, unlike update(), so the canvas already shows slide 1 when its
    // picture is taken.
    m_app->canvasWidget()->repaint();
    dock.sltActiveSlide(m_app->canvas(), slide(1));
}


void TestPageEffect::teachingPageTurnPlaysThenReleasesAnimations()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_TEACHING"));
    slide(1)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_PHDC"));
    turnPage(*dock, 1);
    ZBEffectWidget *player = dock->transitionPlayback()->player();
    QVERIFY(player && player->isVisible());
    QCOMPARE(player->parentWidget(), m_app->canvasWidget());
    QCOMPARE(player->getMyID(), QStringLiteral("ID_SLIDE_EFFECT_PHDC"));
    // Back page: the slide left (red); front page: the slide entered (blue).
    QCOMPARE(centreColour(dock->pixPreSlide()), QColor(Qt::red));
    QCOMPARE(centreColour(dock->pixSlide()), QColor(Qt::blue));
    // The value of the page turn is handed to the slide before the transition, but its animations
    // are released only when the transition ends.
    QCOMPARE(slide(1)->getParameters(QStringLiteral("SetStatus_beforePlayAnimations")).toInt(), 1);
    QVERIFY(!slide(1)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).isValid());
    // The turn is used up when the slide is activated, so a later activation does not play again.
    QCOMPARE(dock->transitionPlayback()->toNextPage(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(!player->isVisible(), 3000);
    // Both pictures are dropped after a page turn, whereas a preview keeps them.
    QVERIFY(dock->pixPreSlide().isNull());
    QVERIFY(dock->pixSlide().isNull());
    QCOMPARE(slide(1)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).toInt(), 1);
    QCOMPARE(dock->currentSlide(), slide(1));
}

// The "follow" column holds an invalid QVariant where the slide must not get the parameter at all,
// and 1 where its animations are released.
void TestPageEffect::pageTurnWithoutTransition_data()
{
    QTest::addColumn<int>("toNextPage");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<bool>("openGL");
    QTest::addColumn<QVariant>("follow");
    QTest::addColumn<int>("beforePlay");
    // Not a page turn: nothing plays and the animations are not released.
    QTest::newRow("no page turn") << 0 << "ID_SLIDE_EFFECT_PHDC" << true << QVariant() << 0;
    // Skipped transitions still release the animations at once.
    QTest::newRow("no transition") << 1 << "ID_SLIDE_EFFECT_NO" << true << QVariant(1) << 1;
    // A turn value of 2 arrives at the slide as 2, so the number itself is passed on and not just
    // a yes or no.
    QTest::newRow("empty transition") << 2 << "" << true << QVariant(1) << 2;
    QTest::newRow("without OpenGL") << 1 << "ID_SLIDE_EFFECT_PHDC" << false << QVariant(1) << 1;
}

void TestPageEffect::pageTurnWithoutTransition()
{
    QFETCH(int, toNextPage);
    QFETCH(QString, effect);
    QFETCH(bool, openGL);
    QFETCH(QVariant, follow);
    QFETCH(int, beforePlay);
    auto dock = makeDock(QStringLiteral("ID_MODE_TEACHING"));
    // Replaces the value set by makeDock(), so one row can run without OpenGL.
    dock->slotStateChanged(QStringLiteral("frameSupportOpgl"), QVariant(), openGL);
    slide(1)->setParameters(QStringLiteral("EffectType"), effect);
    turnPage(*dock, toNextPage);
    // In all four rows not even a player is made.
    QVERIFY(!dock->transitionPlayback()->player());
    QCOMPARE(slide(1)->getParameters(QStringLiteral("SetStatus_beforePlayAnimations")).toInt(), beforePlay);
    QCOMPARE(slide(1)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")), follow);
}

// Done without sltDeactiveSlide(), so no picture of the left slide exists. The turn is used up,
// but unlike a skipped transition it does not release the animations.
void TestPageEffect::pageTurnWithoutPictureOfTheLeftSlide()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_TEACHING"));
    slide(1)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_PHDC"));
    dock->slotToNextPage(1);
    m_app->canvas()->setActiveIndex(1);
    dock->sltActiveSlide(m_app->canvas(), slide(1));
    QVERIFY(!dock->transitionPlayback()->player());
    QCOMPARE(dock->transitionPlayback()->toNextPage(), 0);
    QVERIFY(!slide(1)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).isValid());

    // In preparation mode the page-turn value stays armed, and no picture is kept.
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
    dock->slotToNextPage(3);
    // Passing 0 keeps the 3 set just before, so the check shows that a whole change of slides in
    // preparation mode does not use it up.
    turnPage(*dock, 0);
    QCOMPARE(dock->transitionPlayback()->toNextPage(), 3);
    QVERIFY(dock->pixPreSlide().isNull());
    QVERIFY(!dock->transitionPlayback()->player());
}

void TestPageEffect::activationsThatChangeNothing()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_PREPARE"));
    QCOMPARE(dock->currentSlide(), slide(0));
    // No slide: nothing is read or changed.
    dock->sltActiveSlide(m_app->canvas(), nullptr);
    QCOMPARE(dock->currentSlide(), slide(0));

    slide(1)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_QC"));
    // In this mode an activation is ignored altogether: the current slide, the announced turn and
    // the new slide's parameters all stay as they were.
    m_app->frame()->setFrameMode(QStringLiteral("ID_SLIDE_NEW_TRANSPARENT"));
    dock->slotToNextPage(1);
    dock->sltActiveSlide(m_app->canvas(), slide(1));
    QCOMPARE(dock->currentSlide(), slide(0));
    QCOMPARE(dock->transitionPlayback()->toNextPage(), 1);
    QVERIFY(!slide(1)->getParameters(QStringLiteral("SetStatus_beforePlayAnimations")).isValid());
    QVERIFY(!dock->transitionPlayback()->player());
}

// Starting to teach has no slide to leave, so the current slide serves as both pages.
void TestPageEffect::teachingModeStartPlaysTheSlidesTransition()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_PREPARE"));
    slide(0)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_QC"));
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_TEACHING"));
    // The frame's mode is changed first and the dock is told afterwards, so that it finds the new
    // mode when it reacts.
    dock->slotStateChanged(QStringLiteral("frameMode"), QStringLiteral("ID_MODE_PREPARE"), QStringLiteral("ID_MODE_TEACHING"));
    QCOMPARE(slide(0)->getParameters(QStringLiteral("SetStatus_beforePlayAnimations")).toInt(), 1);
    ZBEffectWidget *player = dock->transitionPlayback()->player();
    QVERIFY(player && player->isVisible());
    // The transition runs from the slide onto itself.
    QCOMPARE(dock->pixPreSlide().toImage(), dock->pixSlide().toImage());
    QTRY_VERIFY_WITH_TIMEOUT(!player->isVisible(), 2000);
    QCOMPARE(slide(0)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).toInt(), 1);

    // Any other state change in teaching mode plays nothing.
    slide(0)->setParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION"), QVariant());
    dock->slotStateChanged(QStringLiteral("frameSubject"), QVariant(), QVariant());
    QVERIFY(!player->isVisible());
    QVERIFY(!slide(0)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).isValid());
}

void TestPageEffect::previewShowsAndReportsNoEnd()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_PREPARE"));
    // Taken before the pick. Comparing all parameters afterwards shows that a preview adds the
    // effect and nothing else, neither the status before playing nor the release of the
    // animations.
    const QVariantMap before = static_cast<ExampleSlide *>(slide(0))->parameters();
    QVERIFY(dock->sltClickEffect(QStringLiteral("ID_SLIDE_EFFECT_QC"), QVariantMap()));
    ZBEffectWidget *player = dock->transitionPlayback()->player();
    QVERIFY(player && player->isVisible());
    const int title = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The preview covers the canvas and in addition the height of a title bar at the bottom,
    // unlike a page turn.
    QCOMPARE(player->geometry(), QRect(QPoint(1, 1), QPoint(319, 179 + title)));
    QTRY_VERIFY_WITH_TIMEOUT(!player->isVisible(), 2000);
    QVERIFY(!dock->pixPreSlide().isNull());
    QVERIFY(!dock->pixSlide().isNull());
    QVariantMap expected = before;
    expected.insert(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_QC"));
    QCOMPARE(static_cast<ExampleSlide *>(slide(0))->parameters(), expected);

    // The no-transition pick is stored without a preview.
    QVERIFY(dock->sltClickEffect(QStringLiteral("ID_SLIDE_EFFECT_NO"), QVariantMap()));
    QVERIFY(!player->isVisible());
    QCOMPARE(slide(0)->getParameters(QStringLiteral("EffectType")).toString(), QStringLiteral("ID_SLIDE_EFFECT_NO"));
}

void TestPageEffect::pickWithoutOpenGLWarnsAndStoresNothing()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_PREPARE"));
    dock->slotStateChanged(QStringLiteral("frameSupportOpgl"), QVariant(), false);
    QStringList texts;
    // Stands in for running the message box, which would otherwise block the test until someone
    // closes it. Each call notes the text and, as 1 or 0, whether Cancel is the sole button and
    // whether the icon is the warning one.
    dock->transitionPlayback()->setWarningRunner([&texts](QMessageBox &box) {
        const bool cancelOnly = box.standardButtons() == QMessageBox::StandardButtons(QMessageBox::Cancel);
        texts << QStringLiteral("%1 %2 %3").arg(box.text()).arg(cancelOnly).arg(box.icon() == QMessageBox::Warning);
        return int(QMessageBox::Cancel);
    });
    // Picked twice to show that the warning comes each time and is not held back after the first.
    QVERIFY(!dock->sltClickEffect(QStringLiteral("ID_SLIDE_EFFECT_QC"), QVariantMap()));
    QVERIFY(!dock->sltClickEffect(QStringLiteral("ID_SLIDE_EFFECT_PHDC"), QVariantMap()));
    QCOMPARE(texts, QStringList({QStringLiteral("ID_MATH_3D_OpenglVersion 1 1"), QStringLiteral("ID_MATH_3D_OpenglVersion 1 1")}));
    QVERIFY(!slide(0)->getParameters(QStringLiteral("EffectType")).isValid());
    QVERIFY(!dock->transitionPlayback()->player());
}

// Closing the player in mid-motion deletes it. No end is reported then, so the slide's animations
// are not released.
void TestPageEffect::playerClosedDuringMotion()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_TEACHING"));
    slide(1)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_PHDC"));
    turnPage(*dock, 1);
    QPointer<ZBEffectWidget> player = dock->transitionPlayback()->player();
    QVERIFY(player);
    QTest::qWait(200);
    player->close();
    // Retried, because the deletion may need the event loop to run.
    QTRY_VERIFY(!player);
    QVERIFY(!dock->transitionPlayback()->player());
    // With the 200 ms before, this passes the 1000 ms at which the motion would have ended.
    QTest::qWait(1000);
    QVERIFY(!slide(1)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).isValid());

    // The next page turn makes a new player.
    m_app->canvas()->setActiveIndex(0);
    slide(1)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_QC"));
    turnPage(*dock, 1);
    QVERIFY(dock->transitionPlayback()->player());
    // The parameter was still unset, so the new player's end must have written it.
    QTRY_COMPARE_WITH_TIMEOUT(slide(1)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).toInt(), 1, 2000);
}

// Takes the widget away at three points: before the left slide is pictured, between the two
// pictures, and at the start of teaching and on a pick.
void TestPageEffect::canvasWithoutWidgetPlaysNothing()
{
    auto dock = makeDock(QStringLiteral("ID_MODE_TEACHING"));
    slide(0)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_QC"));
    slide(1)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_QC"));

    // The left slide shows nowhere: no picture, so the turn plays nothing.
    m_app->canvas()->setWidget(nullptr);
    turnPage(*dock, 1);
    QVERIFY(dock->pixPreSlide().isNull());
    QVERIFY(!dock->transitionPlayback()->player());
    QVERIFY(!slide(1)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).isValid());

    // The left slide's picture is held, but the entered slide shows nowhere.
    m_app->canvas()->setWidget(m_app->canvasWidget());
    m_app->canvas()->setActiveIndex(0);
    // The steps of turnPage() are written out because the widget has to vanish between
    // deactivating slide 0 and activating slide 1.
    dock->slotToNextPage(1);
    dock->sltDeactiveSlide(m_app->canvas(), slide(0));
    QVERIFY(!dock->pixPreSlide().isNull());
    m_app->canvas()->setWidget(nullptr);
    m_app->canvas()->setActiveIndex(1);
    dock->sltActiveSlide(m_app->canvas(), slide(1));
    QVERIFY(dock->pixSlide().isNull());
    QVERIFY(!dock->transitionPlayback()->player());

    // Teaching begins and a pick is made while the dock's canvas shows nowhere.
    m_zbCanvas->setWidget(nullptr);
    m_app->canvas()->setActiveIndex(0);
    dock->slotStateChanged(QStringLiteral("frameMode"), QStringLiteral("ID_MODE_PREPARE"), QStringLiteral("ID_MODE_TEACHING"));
    QVERIFY(!dock->transitionPlayback()->player());
    QVERIFY(!slide(0)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).isValid());
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
    // The pick is stored and accepted even though no picture can be taken; just the preview is
    // left out.
    QVERIFY(dock->sltClickEffect(QStringLiteral("ID_SLIDE_EFFECT_PHDC"), QVariantMap()));
    QCOMPARE(slide(0)->getParameters(QStringLiteral("EffectType")).toString(), QStringLiteral("ID_SLIDE_EFFECT_PHDC"));
    QVERIFY(dock->pixSlide().isNull());
    QVERIFY(!dock->transitionPlayback()->player());
}

// Uses the playback without a dock, which shows how the work is divided: the playback reports the
// end, and its owner decides when to call finish().
void TestPageEffect::playbackReportsToItsOwnerBySignals()
{
    QWidget owner;
    auto *playback = new SlideTransitionPlayback(&owner);
    playback->setApplication(m_app.get());
    playback->setCanvas(m_zbCanvas.get());
    QSignalSpy ended(playback, &SlideTransitionPlayback::transitionEnded);
    QSignalSpy warning(playback, &SlideTransitionPlayback::openGLWarningNeeded);
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_TEACHING"));
    slide(0)->setParameters(QStringLiteral("EffectType"), QStringLiteral("ID_SLIDE_EFFECT_QC"));

    // Without OpenGL a pick asks for the warning and teaching skips its transition.
    QVERIFY(!playback->pickEffect(QStringLiteral("ID_SLIDE_EFFECT_PHDC")));
    QCOMPARE(warning.count(), 1);
    // The slide is returned even when its transition is skipped, and the end is signalled before
    // beginTeaching() returns.
    QCOMPARE(playback->beginTeaching(), slide(0));
    QCOMPARE(ended.count(), 1);
    // The slide's animations wait for the owner to finish.
    QVERIFY(!slide(0)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).isValid());

    // The player's end reaches the owner the same way.
    playback->setOpenGL(true);
    playback->beginTeaching();
    QVERIFY(playback->player() && playback->player()->isVisible());
    QVERIFY(ended.wait(2000));
    QCOMPARE(ended.count(), 2);
    // Only the pick asked for the warning; starting to teach without OpenGL skips the transition
    // silently.
    QCOMPARE(warning.count(), 1);
    // Releases the animations of the slide; after the end signal alone they would stay held back.
    playback->finish();
    QCOMPARE(slide(0)->getParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION")).toInt(), 1);
}

QTEST_MAIN(TestPageEffect)
#include "tst_pageeffect.moc"
