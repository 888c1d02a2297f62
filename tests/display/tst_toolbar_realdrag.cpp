// SPDX-License-Identifier: LGPL-2.1-or-later
// A button of the toolbar dragged off and dropped back onto it through a
// real QDrag, which needs a display (ctest runs it under xvfb-run): the
// drop comes from one of the panel's own buttons, so it is a move.
#include "common/dragstarter.h"
#include "startup_widget/ovmtoolbardetails.h"
#include "startup_widget/zbmovebutton.h"
#include "testenvironment.h"
#include "toolbarfixture.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

QStringList layoutIds(const OVMToolbarDetails &panel)
{
    QStringList ids;
    for (int i = 0; i < panel.layout()->count(); ++i)
        ids << toolbarCommandId(panel.layout()->itemAt(i)->widget());
    return ids;
}

// A mouse event as the window system would deliver it, which is what a
// running drag follows.
void sendToWindow(QWindow *window, QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons)
{
    const QPoint local = window->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

class TestToolbarRealDrag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void ownButtonDroppedBackMoves();
};

void TestToolbarRealDrag::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("a real drag needs a display");
}

void TestToolbarRealDrag::ownButtonDroppedBackMoves()
{
    TestEnvironment env;
    ToolbarFixture host;
    QVERIFY(!host.copyDefaultLayout(QStringLiteral("Lumora")).isEmpty());
    host.app()->frame()->setAppName(QStringLiteral("Lumora"));
    OVMToolbarDetails panel(nullptr, QStringLiteral("ID_MODE_TEACHING"));
    panel.setIZBApplication(host.app());
    panel.init();
    panel.move(40, 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    emit panel.sglDeletebutton(true);

    const QStringList before = layoutIds(panel);
    QCOMPARE(before.size(), 17);
    auto *dragged = qobject_cast<ZBMoveButton *>(panel.layout()->itemAt(2)->widget());
    QVERIFY(dragged);
    QPointer<ZBMoveButton> guard(dragged);
    // Dropped over the sixth button as drawn before the drag.
    const QPoint target = panel.mapToGlobal(panel.layout()->itemAt(5)->widget()->geometry().center());

    Qt::DropAction result = Qt::IgnoreAction;
    QObject *source = nullptr;
    DragStarter::setRunner([&](QDrag *drag, Qt::DropActions actions) {
        source = drag->source();
        QWindow *window = panel.windowHandle();
        // Driven from inside the drag's own loop.
        QTimer::singleShot(100, &panel, [=] {
            // The panel places a drop by the pointer itself.
            QCursor::setPos(target);
            sendToWindow(window, QEvent::MouseMove, target - QPoint(4, 0), Qt::LeftButton);
        });
        QTimer::singleShot(200, &panel, [=] { sendToWindow(window, QEvent::MouseMove, target, Qt::LeftButton); });
        QTimer::singleShot(300, &panel, [=] { sendToWindow(window, QEvent::MouseButtonRelease, target, Qt::NoButton); });
        // A drag that never ends fails the test instead of hanging it.
        QTimer::singleShot(5000, &panel, [=] { sendToWindow(window, QEvent::MouseButtonRelease, target, Qt::NoButton); });
        result = drag->exec(actions);
        return result;
    });
    QTest::mousePress(dragged, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPoint(40, 5), dragged->mapToGlobal(QPoint(40, 5)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dragged, &move);
    DragStarter::setRunner({});

    QCOMPARE(source, static_cast<QObject *>(dragged));
    QCOMPARE(result, Qt::MoveAction);
    // Taken out when the drag starts, so the rest close up and the seventh
    // button stands under the cursor; put in again after it.
    QStringList expected = before;
    const QString id = expected.takeAt(2);
    expected.insert(6, id);
    QCOMPARE(layoutIds(panel), expected);
    QCOMPARE(panel.buttonCount(), 17);
    // The dragged button itself goes once the event loop runs.
    QTRY_VERIFY(!guard);
}

QTEST_MAIN(TestToolbarRealDrag)
#include "tst_toolbar_realdrag.moc"
