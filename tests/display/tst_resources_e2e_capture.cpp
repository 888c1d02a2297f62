// SPDX-License-Identifier: LGPL-2.1-or-later
// Runs on a real (virtual) X display: a host's lesson captures a rectangle
// of the real screen onto a new slide through the capture panel, and the
// picture on the slide is what the screen showed there.
#include "exampleapplication.h"
#include "examplecanvas.h"
#include "examplepresentation.h"
#include "exampleslide.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "syntheticmouse.h"
#include "tools/zbareascreenshot.h"
#include "tools/zbscreenshottool.h"
#include "tools/zbscreenshottoolpanel.h"
#include "tools/zcapturetool.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

// Plays a lesson from the panel to the finished slide. A coloured window is put on the screen, the
// next-slide option and the rectangle button open the overlay, and a drag plus its OK button
// finish the capture. The test itself answers the new-slide command in the host's place, so the
// picture has a fresh active slide to land on; the item's file is then checked for place, size and
// colour.
class TestResourcesEndToEndCapture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void rectangleOfTheScreenOntoANewSlide();
};

void TestResourcesEndToEndCapture::rectangleOfTheScreenOntoANewSlide()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a display");
    ResourceFixture files;
    ExampleApplication app;
    const QString tempDir = files.prepareCapture(app.frame());
    // Plays the host's part: without it no slide would be added here. The new slide is also made
    // active, since the test looks for the item there; with three slides after appending, its
    // index is 2.
    connect(app.commandTarget(), &RecordingCommandTarget::commandProcessed, this, [&app](const QString &id) {
        if (id != QLatin1String("ID_ZB_SLIDE_NEW"))
            return;
        app.presentation()->appendSlide();
        app.canvas()->setActiveIndex(app.presentation()->getSlideCount() - 1);
    });

    // Something known on the screen where the teacher will drag.
    QWidget mark;
    // Staying on top keeps other ordinary windows from covering the colour that is to be
    // photographed.
    mark.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    mark.setAutoFillBackground(true);
    QPalette palette = mark.palette();
    palette.setColor(QPalette::Window, QColor(200, 30, 60));
    mark.setPalette(palette);
    mark.setGeometry(300, 200, 200, 150);
    mark.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mark));
    // Exposure does not promise that the pixels have reached the screen, so the colour gets a
    // little longer to appear.
    QTest::qWait(100);

    ZBScreenshotToolpanel panel;
    panel.setIZBApplication(&app);
    panel.init(QVariantMap());
    panel.setCanvas(app.canvas(), app.windowDelegate());
    panel.retranslateUi();
    panel.move(0, 0);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const int slides = app.presentation()->getSlideCount();

    // Chosen before the rectangle button is clicked, so the option is already set when the capture
    // starts.
    panel.findChild<QRadioButton *>(QStringLiteral("ID_TOOL_SCREENCAPTURER_NEXT_SLIDE"))->setChecked(true);
    auto *row = panel.findChild<ZBScreenshotTool *>();
    QToolButton *rectangle = nullptr;
    for (QToolButton *button : row->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == QLatin1String("ID_TOOL_SCREENCAPTURER_RECT"))
            rectangle = button;
    }
    QVERIFY(rectangle);
    rectangle->click();
    ZBAreaScreenShot *overlay = row->captureTool()->areaShot();
    QVERIFY(overlay && overlay->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(overlay));

    // The points are given in screen coordinates, inside the mark, which covers x 300 to 499 and y
    // 200 to 349; mapping them keeps the drag right wherever the overlay's origin lies.
    SyntheticMouse::drag(overlay, {overlay->mapFromGlobal(QPoint(320, 220)), overlay->mapFromGlobal(QPoint(420, 300))});
    overlay->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();

    QCOMPARE(app.presentation()->getSlideCount(), slides + 1);
    const QVector<IZBPrimitiveItem *> items = app.canvas()->getActiveSlide()->getItems();
    QCOMPARE(items.size(), 1);
    const QString shot = items.first()->getParameters(QStringLiteral("MultiMediaFile")).toString();
    QVERIFY(shot.startsWith(tempDir));
    const QImage picture(shot);
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    // Both end points count: 420 - 320 + 1 = 101 and 300 - 220 + 1 = 81, scaled to physical
    // pixels.
    QCOMPARE(picture.size(), QSize(101, 81) * ratio);
    // At a ratio of 1 this is pixel (50, 40), which is screen point (370, 260), well inside the
    // mark.
    QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(200, 30, 60));
}

QTEST_MAIN(TestResourcesEndToEndCapture)
#include "tst_resources_e2e_capture.moc"
