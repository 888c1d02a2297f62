// SPDX-License-Identifier: LGPL-2.1-or-later
// Runs on a real (virtual) X display: the overlay photographs the screen
// itself and a capture of the whole screen has the screen's size.
#include "exampleapplication.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "syntheticmouse.h"
#include "tools/zbareascreenshot.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// Drives the area overlay by itself, without the panel around it: grab the screen, show the
// overlay, drag from corner to corner, confirm with Return, then read the saved picture's path
// from the overlay's signal and compare the picture's size.
class TestRealCapture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void wholeScreen();
};

void TestRealCapture::wholeScreen()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a display");
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QSize size = screen->geometry().size();

    ResourceFixture files;
    ExampleApplication app;
    files.pointFrameAt(app.frame());
    files.addImage(QStringLiteral("other"), QStringLiteral("ZIDI_SCREENSHOTTOOL_OK"));
    files.addImage(QStringLiteral("other"), QStringLiteral("ZIDI_SCREENSHOTTOOL_CLOSE"));

    ZBAreaScreenShot overlay;
    overlay.setApp(&app);
    // Called while the overlay is still hidden, so the overlay cannot appear in its own
    // photograph.
    overlay.grabScreen();
    overlay.initButtons(0);
    QSignalSpy spy(&overlay, &ZBAreaScreenShot::sigSendEventToApp);
    overlay.raise();
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));

    // Both corners belong to the selection: on a 1920 x 1080 screen the drag ends at (1919, 1079)
    // and still spans 1920 x 1080 pixels.
    SyntheticMouse::drag(&overlay, {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)});
    QTest::keyClick(&overlay, Qt::Key_Return);
    // Also guards the at(0) below, which needs a recorded signal.
    QCOMPARE(spy.count(), 1);
    const QString path = spy.at(0).at(0).toString();
    QVERIFY(!path.isEmpty());
    QCOMPARE(QImage(path).size(), size);
}

QTEST_MAIN(TestRealCapture)
#include "tst_realcapture.moc"
