// SPDX-License-Identifier: LGPL-2.1-or-later
// Runs on a real (virtual) X display: the capture panel's whole-screen
// button photographs the screen itself and hands the picture to the host.
#include "exampleapplication.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "tools/zbscreenshottool.h"
#include "tools/zbscreenshottoolpanel.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

// Follows one click from the capture panel to the host: the panel is set up against the example
// application, its whole-screen button is pressed, and the application's call log shows what
// arrived. The logged request names the picture file, which must exist and have the screen's size.
class TestRealCapturePanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void wholeScreenReachesTheHost();
};

void TestRealCapturePanel::wholeScreenReachesTheHost()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a display");
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);

    ResourceFixture files;
    ExampleApplication app;
    files.pointFrameAt(app.frame());
    ZBScreenshotToolpanel panel;
    panel.setIZBApplication(&app);
    panel.init(QVariantMap());
    panel.setCanvas(app.canvas(), app.windowDelegate());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Drops whatever setup and showing have logged, so that the exact comparison below sees only
    // the click's calls.
    app.callLog()->clear();

    QToolButton *whole = nullptr;
    for (QToolButton *button : panel.findChild<ZBScreenshotTool *>()->findChildren<QToolButton *>()) {
        // The buttons are told apart by their dynamic "ID" property.
        if (button->property("ID").toString() == QLatin1String("ID_TOOL_SCREENCAPTURER"))
            whole = button;
    }
    QVERIFY(whole);
    whole->click();

    QCOMPARE(app.callLog()->summary(), QStringList{QStringLiteral("module:createItem")});
    const QVariantMap request = app.callLog()->entries().first().params.value(QStringLiteral("request")).toMap();
    const QString path = request.value(QStringLiteral("MultiMediaFile")).toString();
    QVERIFY(QFile::exists(path));
    // geometry() is in logical pixels while the image counts physical ones: 1920 x 1080 at a ratio
    // of 2 must give 3840 x 2160.
    QCOMPARE(QImage(path).size(), screen->geometry().size() * screen->devicePixelRatio());
    QVERIFY(panel.isVisible());
}

QTEST_MAIN(TestRealCapturePanel)
#include "tst_realcapturepanel.moc"
