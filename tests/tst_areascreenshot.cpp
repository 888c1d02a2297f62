// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "platform/zbscreengrabber.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "syntheticmouse.h"
#include "tools/zbareascreenshot.h"

#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

#include <memory>

namespace {

// A picture whose every pixel tells where it came from, and from which grab.
QImage pattern(const QSize &size, int grab)
{
    // Red and green hold x and y modulo 256, and blue holds the grab number and the 256-pixel
    // tile. For example, pixel (300, 520) of grab 1 is red 44, green 8 and blue 60 + 16 + 8 = 84;
    // in grab 2 its blue is 144. A crop taken from the wrong place or the wrong grab therefore
    // fails an exact comparison.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (grab * 60 + x / 256 * 16 + y / 256 * 4) % 256);
    }
    return image;
}

// QImage comparison is strict about formats, and a picture loaded from a file may come back in
// another one. Converting both sides leaves just the colours to compare.
QImage toRgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The free-form picture painted from scratch, layer by layer: a faint veil
// over everything, the dashed outline, and the outside dimmed through it.
// The overlay dashes the closing edge on its own (`closingEdgeApart`); the
// plain way strokes the outline as one closed polygon.
QImage outlinePicture(const QImage &background, const QPolygon &outline, bool closingEdgeApart)
{
    QImage picture = background;
    const QRect all = picture.rect();
    QPainter painter(&picture);
    painter.fillRect(all, QColor(255, 255, 255, 5));
    painter.setPen(QPen(QColor(0x3a, 0xa5, 0x01), 1, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    if (!closingEdgeApart) {
        painter.drawPolygon(outline);
    } else {
        // A polyline stays open, so the closing edge is a separate line whose dash pattern starts
        // afresh. When the last point equals the first there is no edge left to draw.
        painter.drawPolyline(outline);
        if (outline.last() != outline.first())
            painter.drawLine(outline.last(), outline.first());
    }
    QPainterPath outside;
    // Odd-even filling together with the outer rectangle does the dimming. Outside the outline a
    // point is enclosed once and is dimmed; inside it twice and stays clear; where the outline
    // encloses it twice the count is three and it is dimmed again.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addPolygon(outline);
    outside.closeSubpath();
    // The dimmed area's outer edge runs through the corner pixels' origins.
    outside.addPolygon(QPolygonF({QPointF(0, 0), QPointF(all.right(), 0), QPointF(all.right(), all.bottom()),
                                  QPointF(0, all.bottom())}));
    painter.fillPath(outside, QColor(0, 0, 0, 125));
    return picture;
}

// The pixels on an outline or right beside it.
QImage outlineTrack(const QSize &size, const QPolygon &outline)
{
    QImage track(size, QImage::Format_ARGB32_Premultiplied);
    track.fill(Qt::transparent);
    QPainter painter(&track);
    painter.setPen(QPen(Qt::black, 1));
    // Nine copies shifted by up to one pixel each way cover the line and its neighbours. Without
    // antialiasing the drawn pixels are fully opaque, which is the mark pictureDifference() looks
    // for.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            painter.drawPolygon(outline.translated(dx, dy));
    }
    return track;
}

// Where two pictures differ in some channel by more than `tolerance`, away
// from the opaque pixels of `ignored`: the first such pixel and how many
// there are, or an empty text.
QString pictureDifference(const QImage &actual, const QImage &expected, const QRect &area, int tolerance,
                          const QImage &ignored = QImage())
{
    // Both pictures are brought to one 32-bit format, so that scan lines can be read as QRgb and
    // the channels, alpha included, compare directly.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    QString first;
    // The area must lie within both pictures, as the scan lines are read without a bounds check.
    // An area of zero height has its bottom above its top, so the loop does not run and the result
    // is an empty text.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineE = reinterpret_cast<const QRgb *>(e.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pa = lineA[x];
            const QRgb pe = lineE[x];
            if (qAbs(qRed(pa) - qRed(pe)) <= tolerance && qAbs(qGreen(pa) - qGreen(pe)) <= tolerance
                && qAbs(qBlue(pa) - qBlue(pe)) <= tolerance && qAbs(qAlpha(pa) - qAlpha(pe)) <= tolerance)
                continue;
            // The mask is consulted for differing pixels alone. A null mask means that nothing is
            // ignored.
            if (!ignored.isNull() && qAlpha(ignored.pixel(x, y)) == 255)
                continue;
            if (count++ == 0)
                first = QStringLiteral("(%1, %2): %3 instead of %4").arg(x).arg(y).arg(pa, 8, 16).arg(pe, 8, 16);
        }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ, first at %2").arg(count).arg(first);
}

// A closed wavy ring of `count` points around the centre of `size`.
QVector<QPoint> wavyRing(const QSize &size, int count)
{
    // For 800 x 600 the radius swings between 192 and 288 around the centre, so the ring stays on
    // the screen. The first point is not repeated at the end, which leaves a closing edge for the
    // painter to add.
    QVector<QPoint> ring;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    for (int i = 0; i < count; ++i) {
        const qreal angle = 2 * M_PI * i / count;
        const qreal radius = 0.4 * size.height() * (1.0 + 0.2 * qSin(24 * angle));
        ring << (centre + QPointF(radius * qCos(angle), radius * qSin(angle))).toPoint();
    }
    return ring;
}

} // namespace

class TestAreaScreenShot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, unlike init(), which runs before every test and data row.
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void fileNameOfAGivenTime();
    void buttonPlacement_data();
    void buttonPlacement();
    void rectangleExample();
    void handleDragChangesTheSavedArea_data();
    void handleDragChangesTheSavedArea();
    void pressOffTheHandlesChangesNothing();
    void cancelSavesNothing();
    void selfCrossingOutline();
    void outlinePictureWhileDrawing_data();
    void outlinePictureWhileDrawing();
    void keys_data();
    void keys();
    void missingButtonPictures();
    void failuresReportNoPath_data();
    void failuresReportNoPath();
    void ratioTwoIsCutWhereSelected();
    void reusedForALaterCapture();

private:
    // Constructor, setApp, grabScreen, initButtons, raise, show: the relay's order.
    void start(int mode);
    QStringList screenshots() const;
    // The buttons are looked up by object name on each call, so the helpers follow whichever
    // overlay start() created last.
    QPushButton *ok() const { return m_overlay->findChild<QPushButton *>(QStringLiteral("okBtn")); }
    QPushButton *cancel() const { return m_overlay->findChild<QPushButton *>(QStringLiteral("cancelBtn")); }
    // An empty text means either that nothing was reported or that the report carried no path, so
    // tests that care check the spy's count as well.
    QString savedPath(const QSignalSpy &spy) const { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }

    std::unique_ptr<ResourceFixture> m_files;
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<ZBAreaScreenShot> m_overlay;
    // The grab override reads this member each time it is called, so assigning a new picture
    // affects later grabs and not the one already taken.
    QImage m_grab;
    QString m_tempDir;
};

void TestAreaScreenShot::init()
{
    m_files = std::make_unique<ResourceFixture>();
    m_app = std::make_unique<ExampleApplication>();
    m_tempDir = m_files->prepareCapture(m_app->frame());
    m_grab = pattern(QSize(800, 600), 1);
    // The lambda captures this, so cleanup() has to remove the override again before the fixture
    // is torn down.
    ZBScreenGrabber::setGrabOverride([this]() { return QPixmap::fromImage(m_grab); });
}

void TestAreaScreenShot::cleanup()
{
    // The override is shared by everything that grabs the screen, so it is cleared before the
    // objects behind it go. The overlay is destroyed before the application it was given by
    // pointer, and the files go last.
    ZBScreenGrabber::setGrabOverride({});
    m_overlay.reset();
    m_app.reset();
    m_files.reset();
}

// A fresh overlay replaces the previous one, which is destroyed along with its signal connections;
// a test that calls this twice needs a new spy. The grab precedes show(), since an overlay already
// on screen would be part of a real grab.
void TestAreaScreenShot::start(int mode)
{
    m_overlay = std::make_unique<ZBAreaScreenShot>();
    m_overlay->setApp(m_app.get());
    m_overlay->grabScreen();
    m_overlay->initButtons(mode);
    m_overlay->raise();
    m_overlay->show();
}

QStringList TestAreaScreenShot::screenshots() const
{
    return QDir(m_tempDir).entryList({QStringLiteral("ScreenShot_*.png")}, QDir::Files);
}

void TestAreaScreenShot::fileNameOfAGivenTime()
{
    // The folder is joined with a slash even if it ends in one, hence the double slash in the
    // expected name. The early date shows that every field is padded with zeros, milliseconds to
    // three digits.
    const QDateTime time(QDate(2026, 5, 19), QTime(14, 30, 25, 123));
    QCOMPARE(ZBAreaScreenShot::screenshotFileName(QStringLiteral("/data/temp/"), time),
             QStringLiteral("/data/temp//ScreenShot_20260519_143025123.png"));
    const QDateTime early(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
    QCOMPARE(ZBAreaScreenShot::screenshotFileName(QStringLiteral("t"), early),
             QStringLiteral("t/ScreenShot_20260102_030405006.png"));
}

// On 1920 x 1080 the limits are 1920 - 85 = 1835 and 1080 - 50 = 1030. Short of them the button
// sits 85 left of and 10 below the point, so (1834, 1029) gives (1749, 1039). At or past them it
// stays at the limit, and a point on the top edge keeps y at 0, without the 10 pixels.
void TestAreaScreenShot::buttonPlacement_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("ok");
    QTest::newRow("at both far thresholds") << QPoint(1835, 1030) << QPoint(1835, 1030);
    QTest::newRow("just short of them") << QPoint(1834, 1029) << QPoint(1749, 1039);
    QTest::newRow("left and top edges") << QPoint(85, 0) << QPoint(0, 0);
    QTest::newRow("just right of the left threshold") << QPoint(86, 1) << QPoint(1, 11);
    QTest::newRow("beyond the bottom right") << QPoint(1919, 1079) << QPoint(1835, 1030);
}

void TestAreaScreenShot::buttonPlacement()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, ok);
    QCOMPARE(ZBAreaScreenShot::okButtonPosition(point, QSize(1920, 1080)), ok);

    // The overlay places its buttons by the same rule on a desktop of that size.
    start(0);
    // The overlay itself is as large as the 800 x 600 grab, so the desktop is set separately to
    // make it use the same limits as the static call.
    m_overlay->setDesktopGeometry(QRect(0, 0, 1920, 1080));
    SyntheticMouse::move(m_overlay.get(), point, false);
    // The fetched value ok hides the method of the same name, which is why the method is called
    // through this.
    QCOMPARE(this->ok()->pos(), ok);
    QCOMPARE(cancel()->pos(), ok + QPoint(40, 0));
}

void TestAreaScreenShot::rectangleExample()
{
    start(0);
    QVERIFY(m_overlay->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(m_overlay->size(), QSize(800, 600));
    // Before any selection the whole screen is dimmed with black at alpha 125.
    QCOMPARE(m_overlay->grab().toImage().pixelColor(400, 300), QColor(0, 0, 0, 125));
    QVERIFY(!ok()->isVisible());

    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    SyntheticMouse::drag(m_overlay.get(), {QPoint(100, 100), QPoint(300, 200)});
    // The end point (300, 200) gives 300 - 85 = 215 and 200 + 10 = 210; the cancel button follows
    // 40 pixels to the right.
    QCOMPARE(ok()->pos(), QPoint(215, 210));
    QCOMPARE(cancel()->pos(), QPoint(255, 210));
    QVERIFY(ok()->isVisible());
    QVERIFY(cancel()->isVisible());
    // Releasing the mouse ends the drag but not the capture. In rectangle mode nothing is reported
    // until a button or key decides.
    QCOMPARE(spy.count(), 0);

    const QImage shown = m_overlay->grab().toImage();
    QVERIFY2(shown.pixelColor(200, 150).alpha() < 10, "the selection is not dimmed");
    QVERIFY(shown.pixelColor(50, 50).alpha() >= 125);
    QCOMPARE(shown.pixelColor(301, 201), QColor(Qt::white)); // the end corner's handle

    // The screen changes after the grab: the saved picture is the first one.
    const QImage first = m_grab;
    // If the overlay grabbed again on saving it would get this second picture, whose blue channel
    // differs everywhere, and the comparison with the first would fail.
    m_grab = pattern(QSize(800, 600), 2);
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    const QString path = savedPath(spy);
    QVERIFY(path.startsWith(m_tempDir + QStringLiteral("/ScreenShot_")));
    QVERIFY(path.endsWith(QStringLiteral(".png")));
    const QImage saved(path);
    // Both end points belong to the selection, so 100 to 300 is 201 pixels wide and 100 to 200 is
    // 101 high.
    QCOMPARE(saved.size(), QSize(201, 101));
    QCOMPARE(toRgb(saved), first.copy(100, 100, 201, 101));
    QCOMPARE(toRgb(m_overlay->getImage()), toRgb(saved));
    QVERIFY(!m_overlay->isVisible());
    QVERIFY(!ok()->isVisible());
}

// The handles of the end side sit one pixel past the selection, at x = 301 and y = 201. The
// expected rectangles are built from two corner points, both inclusive, so they can be cut from
// the grab directly.
void TestAreaScreenShot::handleDragChangesTheSavedArea_data()
{
    QTest::addColumn<QPoint>("handle");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("start corner") << QPoint(100, 100) << QPoint(50, 60) << QRect(QPoint(50, 60), QPoint(300, 200));
    QTest::newRow("end-x, start-y corner") << QPoint(301, 100) << QPoint(350, 80) << QRect(QPoint(100, 80), QPoint(350, 200));
    QTest::newRow("start-x, end-y corner") << QPoint(100, 201) << QPoint(120, 250) << QRect(QPoint(120, 100), QPoint(300, 250));
    // A press 5 pixels off the handle's centre still takes hold of it, and the corner then lands
    // on the release point itself, without keeping that offset.
    QTest::newRow("end corner, handle's edge") << QPoint(306, 206) << QPoint(400, 300) << QRect(QPoint(100, 100), QPoint(400, 300));
    // Dragging the end corner beyond the start swaps their roles: the old start (100, 100) becomes
    // the bottom right of a normalised rectangle.
    QTest::newRow("end corner past the start") << QPoint(301, 201) << QPoint(40, 30) << QRect(QPoint(40, 30), QPoint(100, 100));
}

void TestAreaScreenShot::handleDragChangesTheSavedArea()
{
    QFETCH(QPoint, handle);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);
    start(0);
    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    SyntheticMouse::drag(m_overlay.get(), {QPoint(100, 100), QPoint(300, 200)});
    m_overlay->grab(); // the handles are where they were last painted

    SyntheticMouse::press(m_overlay.get(), handle);
    // The buttons are hidden while a corner is being dragged and come back on release.
    QVERIFY(!ok()->isVisible());
    SyntheticMouse::move(m_overlay.get(), to);
    SyntheticMouse::release(m_overlay.get(), to);
    QVERIFY(ok()->isVisible());

    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(toRgb(QImage(savedPath(spy))), m_grab.copy(expected));
}

void TestAreaScreenShot::pressOffTheHandlesChangesNothing()
{
    start(0);
    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    SyntheticMouse::drag(m_overlay.get(), {QPoint(100, 100), QPoint(300, 200)});
    m_overlay->grab();

    // Once a selection exists, a press away from its handles neither starts a new one nor moves
    // the old one, so the buttons and the saved size stay as they were.
    SyntheticMouse::drag(m_overlay.get(), {QPoint(500, 400), QPoint(600, 500), QPoint(650, 550)});
    QCOMPARE(spy.count(), 0);
    QVERIFY(ok()->isVisible());
    QCOMPARE(ok()->pos(), QPoint(215, 210));

    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(QImage(savedPath(spy)).size(), QSize(201, 101));
}

void TestAreaScreenShot::cancelSavesNothing()
{
    start(0);
    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    SyntheticMouse::drag(m_overlay.get(), {QPoint(100, 100), QPoint(300, 200)});
    QTest::mouseClick(cancel(), Qt::LeftButton);
    // Cancelling still reports, exactly once and with an empty path, so a listener learns that the
    // capture is over.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(savedPath(spy), QString());
    QVERIFY(screenshots().isEmpty());
    QVERIFY(!m_overlay->isVisible());
    QVERIFY(!cancel()->isVisible());
}

void TestAreaScreenShot::selfCrossingOutline()
{
    start(1);
    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    // A five-pointed star drawn in one stroke: its centre is enclosed twice.
    QVector<QPoint> star;
    // Steps of 144 degrees skip one corner of a regular pentagon each time, which makes the edges
    // cross. The first point is the top one, at (400, 100).
    for (int k = 0; k < 5; ++k) {
        const qreal angle = qDegreesToRadians(-90.0 + k * 144.0);
        star << QPoint(qRound(400 + 200 * qCos(angle)), qRound(300 + 200 * qSin(angle)));
    }
    SyntheticMouse::drag(m_overlay.get(), star);
    QVERIFY(!ok()->isVisible()); // never shown in free-form mode
    // In free-form mode the release itself completes the capture, with no button to press.
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_overlay->isVisible());

    const QRect bounds = QPolygon(star).boundingRect();
    const QImage saved(savedPath(spy));
    QCOMPARE(saved.size(), bounds.size());
    // The saved picture begins at the outline's bounding rectangle, so overlay coordinates are
    // shifted by its corner before a pixel is read.
    const auto at = [&](int x, int y) { return saved.pixelColor(x - bounds.x(), y - bounds.y()); };
    // By the odd-even rule a point enclosed twice counts as outside, so the star's centre is
    // transparent although it lies within the outline.
    QCOMPARE(at(400, 300).alpha(), 0);             // enclosed twice
    QCOMPARE(at(bounds.left(), bounds.top()).alpha(), 0); // outside
    QCOMPARE(at(400, 130), QColor(m_grab.pixel(400, 130))); // inside the top point
    QCOMPARE(at(260, 245), QColor(m_grab.pixel(260, 245))); // inside the left point
}

void TestAreaScreenShot::outlinePictureWhileDrawing_data()
{
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<bool>("onPicture");
    QTest::addColumn<QRect>("exposed");

    const QSize screen(800, 600);
    QVector<QPoint> star;
    // The loop runs to 5 inclusive, so the sixth point repeats the first and all five edges can be
    // interpolated between neighbouring points.
    for (int k = 0; k <= 5; ++k) {
        const qreal angle = qDegreesToRadians(-90.0 + k * 144.0);
        star << QPoint(qRound(400 + 250 * qCos(angle)), qRound(300 + 250 * qSin(angle)));
    }
    // A star drawn slowly: many short moves along each of its crossing edges.
    QVector<QPoint> slowStar;
    // Five edges of 40 points give 200 moves. Step 40 is left out because it is the next edge's
    // start, so the outline stops just short of its first point and a closing edge remains.
    for (int k = 0; k + 1 < star.size(); ++k) {
        for (int step = 0; step < 40; ++step)
            slowStar << star[k] + (star[k + 1] - star[k]) * step / 40;
    }
    const QRect all(QPoint(0, 0), screen);
    QTest::newRow("long ring") << wavyRing(screen, 3000) << false << all;
    QTest::newRow("long ring over a picture") << wavyRing(screen, 3000) << true << all;
    QTest::newRow("self-crossing") << slowStar << false << all;
    QTest::newRow("part exposed") << slowStar << true << QRect(150, 40, 333, 211);
    // The outline returns exactly to its first point, where the closing edge vanishes for a
    // moment, and then retraces its beginning, where overlapping edges change what counts as
    // inside.
    QTest::newRow("back over the start") << slowStar + QVector<QPoint>{star.first()} + slowStar.mid(1, 60) << false << all;
    QTest::newRow("edges along the border") << QVector<QPoint>{{0, 0}, {799, 0}, {799, 599}, {0, 599}, {0, 300}, {400, 300}}
                                            << false << all;
}

// Painting while the outline grows shows what painting the finished outline
// from scratch shows, whatever was painted before.
void TestAreaScreenShot::outlinePictureWhileDrawing()
{
    QFETCH(QVector<QPoint>, points);
    QFETCH(bool, onPicture);
    QFETCH(QRect, exposed);
    start(1);
    // The outlines in the data are laid out for this size; on another one the comparisons would
    // mean nothing.
    QCOMPARE(m_overlay->size(), QSize(800, 600));
    QImage background(m_overlay->size(), QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::transparent);
    if (onPicture)
        background = pattern(m_overlay->size(), 2).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QImage shown;
    SyntheticMouse::press(m_overlay.get(), points.first());
    for (int i = 1; i < points.size(); ++i) {
        SyntheticMouse::move(m_overlay.get(), points[i]);
        // Painting now and then, rather than after each move, leaves differing numbers of new
        // points between two paints. The halfway point and each return to the start are included
        // in any case.
        if (i % 97 == 1 || i == points.size() / 2 || points[i] == points.first()) {
            // Each check starts from a fresh background, because render() blends the translucent
            // overlay over what is already there.
            shown = background;
            m_overlay->render(&shown);
            const QPolygon sofar(points.mid(0, i + 1));
            const QString difference = pictureDifference(shown, outlinePicture(background, sofar, true), shown.rect(), 1);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1 points: %2").arg(i + 1).arg(difference)));
        }
    }
    shown = background;
    // The target offset equals the region's corner, so the exposed part lands at its own
    // coordinates and can be compared without shifting. The mouse is never released, so the
    // overlay is still in its drawing state.
    m_overlay->render(&shown, exposed.topLeft(), QRegion(exposed));

    // Mixing the layers in another order may round a channel differently.
    const QPolygon outline(points);
    // The first comparison has no mask: dashes must match too, since the expected picture draws
    // the closing edge the way the overlay does.
    QString difference = pictureDifference(shown, outlinePicture(background, outline, true), exposed, 1);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Beside one closed dashed polygon only the dashes may fall elsewhere.
    difference = pictureDifference(shown, outlinePicture(background, outline, false), exposed, 1,
                                   outlineTrack(shown.size(), outline));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Rows above the exposed part must be untouched, with no tolerance. This checks 40 rows for
    // the partly exposed case; where everything is exposed the height is zero and nothing is
    // compared.
    QCOMPARE(pictureDifference(shown, background, QRect(0, 0, 800, exposed.top()), 0), QString());
}

// Escape ends the capture whether or not something is selected, while Enter without a selection is
// ignored and the overlay stays open.
void TestAreaScreenShot::keys_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("reports");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Escape with a selection") << true << int(Qt::Key_Escape) << 1 << false;
    QTest::newRow("Escape before any selection") << false << int(Qt::Key_Escape) << 1 << false;
    QTest::newRow("Enter with a selection") << true << int(Qt::Key_Return) << 1 << true;
    QTest::newRow("keypad Enter with a selection") << true << int(Qt::Key_Enter) << 1 << true;
    QTest::newRow("Enter before any selection") << false << int(Qt::Key_Return) << 0 << false;
}

void TestAreaScreenShot::keys()
{
    QFETCH(bool, select);
    QFETCH(int, key);
    QFETCH(int, reports);
    QFETCH(bool, saved);
    start(0);
    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    if (select)
        SyntheticMouse::drag(m_overlay.get(), {QPoint(10, 20), QPoint(29, 59)});
    QTest::keyClick(m_overlay.get(), Qt::Key(key));
    QCOMPARE(spy.count(), reports);
    // The overlay disappears exactly when it has reported, so zero reports means that it must
    // still be visible.
    QCOMPARE(m_overlay->isVisible(), reports == 0);
    if (reports)
        QCOMPARE(savedPath(spy).isEmpty(), !saved);
    // The drag from (10, 20) to (29, 59) includes both ends, which gives 20 x 40 pixels.
    if (saved)
        QCOMPARE(QImage(savedPath(spy)).size(), QSize(20, 40));
}

void TestAreaScreenShot::missingButtonPictures()
{
    // The folder goes after init() has filled it but before start(), because the button pictures
    // are looked for when the buttons are set up.
    QDir(m_files->imageDir() + QStringLiteral("other")).removeRecursively();
    // The expectations are registered before start(), and QtTest fails the test if an expected
    // message never arrives, so both warnings are required and not merely tolerated.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no button picture.*OK")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no button picture.*CLOSE")));
    start(0);
    QCOMPARE(ok()->text(), QString(QChar(0x2713)));
    QCOMPARE(cancel()->text(), QString(QChar(0x2715)));
    // The cancel button starts 40 pixels to the right of this one, so a wider text button would
    // overlap it.
    QVERIFY(ok()->width() > 0 && ok()->width() <= 40);
    QCOMPARE(cancel()->size(), ok()->size());

    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    SyntheticMouse::drag(m_overlay.get(), {QPoint(100, 100), QPoint(300, 200)});
    QVERIFY(ok()->isVisible());
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(QImage(savedPath(spy)).size(), QSize(201, 101));
}

// Both modes meet both kinds of failure, and each has to warn and still report once, with an empty
// path.
void TestAreaScreenShot::failuresReportNoPath_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("nullGrab");
    QTest::addColumn<QString>("message");
    QTest::newRow("rectangle, null grab") << 0 << true << QStringLiteral("no screen picture");
    QTest::newRow("outline, null grab") << 1 << true << QStringLiteral("no screen picture");
    QTest::newRow("rectangle, unwritable folder") << 0 << false << QStringLiteral("could not save");
    QTest::newRow("outline, unwritable folder") << 1 << false << QStringLiteral("could not save");
}

void TestAreaScreenShot::failuresReportNoPath()
{
    QFETCH(int, mode);
    QFETCH(bool, nullGrab);
    QFETCH(QString, message);
    // Either cause has to be in place before start(), which takes the grab and sets up the
    // overlay.
    if (nullGrab)
        ZBScreenGrabber::setGrabOverride([]() { return QPixmap(); });
    else // a folder that does not exist cannot take the file, whoever runs the test
        m_app->frame()->setParameters(QStringLiteral("tempDir"), m_files->root() + QStringLiteral("/missing/temp/"));
    start(mode);
    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
    // The corner at (300, 100) gives the free-form mode a triangle with an area. In rectangle mode
    // it is just a stop on the way, and the selection runs from the first point to the last.
    SyntheticMouse::drag(m_overlay.get(), {QPoint(100, 100), QPoint(300, 100), QPoint(300, 200)});
    if (mode == 0)
        QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(savedPath(spy), QString());
    QVERIFY(screenshots().isEmpty());
}

void TestAreaScreenShot::ratioTwoIsCutWhereSelected()
{
    const QImage big = pattern(QSize(1600, 1200), 3);
    // The picture is captured by value because the override stays installed until cleanup(), after
    // this function's locals are gone.
    ZBScreenGrabber::setGrabOverride([big]() {
        QPixmap pixmap = QPixmap::fromImage(big);
        pixmap.setDevicePixelRatio(2);
        return pixmap;
    });
    start(0);
    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    SyntheticMouse::drag(m_overlay.get(), {QPoint(100, 100), QPoint(300, 200)});
    QTest::mouseClick(ok(), Qt::LeftButton);
    // Selection coordinates are logical and the saved picture keeps the device pixels: the corner
    // 100 becomes 200, and 201 x 101 becomes 402 x 202.
    QCOMPARE(toRgb(QImage(savedPath(spy))), big.copy(200, 200, 402, 202));

    start(1);
    // The first spy was connected to the overlay that start() has just replaced, so the second
    // capture needs its own.
    QSignalSpy outline(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    SyntheticMouse::drag(m_overlay.get(), {QPoint(100, 100), QPoint(300, 100), QPoint(300, 200), QPoint(100, 200)});
    const QImage saved(savedPath(outline));
    // The outline's points are scaled before the bounds are taken, which gives 2 * 200 + 1 = 401
    // by 2 * 100 + 1 = 201, one less each way than the rectangle mode saves.
    QCOMPARE(saved.size(), QSize(401, 201));
    // The saved picture begins at device pixel (200, 200), so its pixel (200, 100) is (400, 300)
    // of the grab.
    QCOMPARE(saved.pixelColor(200, 100), QColor(big.pixel(400, 300)));
}

// One overlay serves a free-form capture and then a rectangle one, so points, mode and picture of
// the first must not show in the second.
void TestAreaScreenShot::reusedForALaterCapture()
{
    start(1);
    QSignalSpy spy(m_overlay.get(), &ZBAreaScreenShot::sigSendEventToApp);
    SyntheticMouse::drag(m_overlay.get(), {QPoint(10, 10), QPoint(60, 10), QPoint(60, 60)});
    QCOMPARE(spy.count(), 1);

    // The relay's order for a later capture: buttons, grab, show.
    m_grab = pattern(QSize(800, 600), 4);
    m_overlay->initButtons(0);
    m_overlay->grabScreen();
    m_overlay->raise();
    m_overlay->show();
    // Setting up the buttons a second time must reuse or replace the first pair. A leftover pair
    // would also make the lookup by object name ambiguous.
    QCOMPARE(m_overlay->findChildren<QPushButton *>().size(), 2);
    SyntheticMouse::drag(m_overlay.get(), {QPoint(100, 100), QPoint(300, 200)});
    QTest::mouseClick(ok(), Qt::LeftButton);
    // The same overlay and spy are used throughout, so this count includes the report of the first
    // capture.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(toRgb(QImage(savedPath(spy))), m_grab.copy(100, 100, 201, 101));
}

QTEST_MAIN(TestAreaScreenShot)
#include "tst_areascreenshot.moc"
