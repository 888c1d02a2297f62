// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/ovmtoolbardetails.h"
#include "startup_widget/zbmovebutton.h"
#include "testenvironment.h"
#include "toolbarfixture.h"
#include "zbframe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");
const QString kPen = QStringLiteral("IDR_MAIN_TOOLBAR_PEN_BOX");
const QString kBrush = QStringLiteral("ID_ITEM_STROKE_BRUSH");

} // namespace

// The host's side of one request: it builds the frame and the toolbar as
// it would at start-up and receives the command of a tapped button.
class TestToolbarEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tapReachesTheHost_data();
    void tapReachesTheHost();
    void penFollowsTheActiveModule();
    void longPressThenMoveSendsNoCommand();

private:
    // A short tap, released well within the long-press interval.
    void tap(ZBMoveButton *button);
    void verifyAnchor(const QVariantMap &anchor, const QWidget *button);

    TestEnvironment m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<QWidget> m_window;
    OVMMainToolbar *m_bar = nullptr;
};

void TestToolbarEndToEnd::init()
{
    // The program's pictures, in the folder the frame's "imageDir" rule
    // names: the application folder, the host's suffix, "images/".
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(m_dir->filePath("images/64_64")));
    for (const char *id : {"IDR_MAIN_MENU_FILE", "ID_SLIDE_NEXT", "IDR_MAIN_TOOLBAR_PEN_BOX", "ID_ITEM_STROKE_BRUSH"}) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(m_dir->filePath(QStringLiteral("images/64_64/%1.png").arg(id))));
    }
    const QString relative = QDir(QCoreApplication::applicationDirPath()).relativeFilePath(m_dir->path());

    m_app = std::make_unique<ExampleApplication>(QStringLiteral("Lumora"));
    m_app->frame()->setMainDirSuffix('/' + relative + '/');
    ZBFrame::m_pIApp = m_app.get();

    // The host's window, and the bar floating over it as a frameless tool
    // window of its own.
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(0, 0, 800, 600);
    m_window->show();
    m_bar = new OVMMainToolbar(m_window.get(), kTeaching);
    m_bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_bar->setIZBApplication(ZBFrame::m_pIApp);
    m_bar->initWidget();
    IZBCommandTarget *target = ZBFrame::m_pIApp->getCommandTarget();
    connect(m_bar, &OVMMainToolbar::signalClickButton, m_bar,
            [target](QString id, QVariantMap param) { target->processCommand(id, param); });
    m_bar->move(40, 420);
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar));
}

void TestToolbarEndToEnd::cleanup()
{
    m_window.reset();
    m_bar = nullptr;
    ZBFrame::m_pIApp = nullptr;
    m_app.reset();
    m_dir.reset();
}

void TestToolbarEndToEnd::tap(ZBMoveButton *button)
{
    QElapsedTimer held;
    held.start();
    const QPoint centre = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY2(held.elapsed() < ZBMoveButton::LongPressInterval, "the tap was no short press");
}

void TestToolbarEndToEnd::verifyAnchor(const QVariantMap &anchor, const QWidget *button)
{
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    QCOMPARE(anchor.value("x").toInt(), corner.x());
    QCOMPARE(anchor.value("y").toInt(), corner.y());
    QCOMPARE(anchor.value("width").toInt(), button->width());
    QCOMPARE(anchor.value("height").toInt(), button->height());
    // "top" above the command panel's vertical middle, else "bottom".
    const QWidget *panel = m_bar->findChild<OVMToolbarDetails *>();
    QVERIFY(panel);
    const int middle = panel->mapToGlobal(QPoint(0, 0)).y() + panel->height() / 2;
    QCOMPARE(anchor.value("position").toString(), corner.y() < middle ? QString("top") : QString("bottom"));
}

void TestToolbarEndToEnd::tapReachesTheHost_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("a command of the panel") << "ID_SLIDE_NEXT";
    QTest::newRow("the file button") << "IDR_MAIN_MENU_FILE";
}

void TestToolbarEndToEnd::tapReachesTheHost()
{
    QFETCH(QString, id);
    ZBMoveButton *button = toolbarButton(*m_bar, id);
    QVERIFY(button);
    // The icon came from the host's image folder.
    QVERIFY(!button->icon().isNull());

    tap(button);
    const QVector<RecordedCall> calls = m_app->commandTarget()->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().name, id);
    QCOMPARE(calls.first().params.keys(), (QStringList{"height", "position", "width", "x", "y"}));
    verifyAnchor(calls.first().params, button);

    // The long-press timer of the tap runs out later and changes nothing.
    const QRect where = m_bar->geometry();
    QTest::qWait(ZBMoveButton::LongPressInterval + 50);
    QCOMPARE(m_app->commandTarget()->calls().size(), 1);
    QCOMPARE(m_bar->geometry(), where);
}

void TestToolbarEndToEnd::penFollowsTheActiveModule()
{
    ZBMoveButton *pen = toolbarButton(*m_bar, kPen);
    QVERIFY(pen);

    // A pen is the active module: the tap opens the pen box.
    emit m_bar->signalsUpdateBtnModuleState(kBrush, kBrush);
    tap(pen);
    // Another tool is active: the tap takes up the last pen again.
    emit m_bar->signalsUpdateBtnModuleState("ID_ITEM_STROKE_SELECT", kBrush);
    QTest::qWait(ZBMoveButton::LongPressInterval + 50);
    tap(pen);

    const QVector<RecordedCall> calls = m_app->commandTarget()->calls();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).name, kPen);
    QCOMPARE(calls.at(1).name, kBrush);
    verifyAnchor(calls.at(1).params, pen);
}

void TestToolbarEndToEnd::longPressThenMoveSendsNoCommand()
{
    ZBMoveButton *next = toolbarButton(*m_bar, "ID_SLIDE_NEXT");
    const QPoint centre = next->rect().center();
    QTest::mousePress(next, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(next->isLongPressed());
    QMouseEvent move(QEvent::MouseMove, centre + QPoint(30, -10), next->mapToGlobal(centre + QPoint(30, -10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(next, &move);
    QTest::mouseRelease(next, Qt::LeftButton, Qt::NoModifier, centre + QPoint(30, -10));
    QVERIFY(m_app->commandTarget()->calls().isEmpty());
}

QTEST_MAIN(TestToolbarEndToEnd)
#include "tst_toolbar_e2e.moc"
