// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/dragstarter.h"
#include "startup_widget/toolbardragpayload.h"
#include "startup_widget/zbmovebutton.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QElapsedTimer>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using Payload = std::optional<ToolbarDragPayload>;
Q_DECLARE_METATYPE(Payload)

namespace {

const QPoint Origin(100, 100); // global position of the button's corner

// Sends a mouse event at a local position; the global one follows from
// Origin. Returns whether the event ended accepted.
bool sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &local)
{
    // The global position is made up and need not match where the window really is. A press at
    // 10,10 therefore always reads as 110,110 in the log.
    QMouseEvent event(type, local, Origin + local, button, buttons, Qt::NoModifier);
    // sendEvent() delivers at once, so the signals caused by the event are already in the log when
    // it returns. It runs no event loop, so no timer can fire in between.
    QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

void press(QWidget *w, const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, b, b, p);
}

// As in Qt's own move events, no button is named as the cause; the held ones are passed as state.
// Passing none makes a plain hover move.
bool move(QWidget *w, const QPoint &p, Qt::MouseButtons held = Qt::LeftButton)
{
    return sendMouse(w, QEvent::MouseMove, Qt::NoButton, held, p);
}

// The released button is no longer among the held ones, as in a real release event.
void release(QWidget *w, const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, b, Qt::NoButton, p);
}

// A shown, top-level button (so an ignored event does not travel on to a
// parent) whose signals are written into one log in emission order.
struct LoggedButton
{
    LoggedButton()
    {
        button.resize(40, 40);
        button.show();
        // The lambdas hold this, so the struct has to stay where it was built. Its QObject member
        // already rules out copying.
        QObject::connect(&button, &ZBMoveButton::signalBtnMousePress, [this](QPoint pt) {
            log << QStringLiteral("press %1,%2").arg(pt.x()).arg(pt.y());
        });
        QObject::connect(&button, &ZBMoveButton::signalBtnMouseMove, [this](int dx, int dy) {
            log << QStringLiteral("move %1,%2").arg(dx).arg(dy);
        });
        QObject::connect(&button, &ZBMoveButton::signalBtnMouseRealease, [this] { log << QStringLiteral("release"); });
        // The long-press flag is read while the click is being reported, since that is when an
        // owner decides whether to act on it. It is logged as 0 or 1.
        QObject::connect(&button, &QToolButton::clicked, [this] {
            log << QStringLiteral("clicked long=%1").arg(button.isLongPressed());
        });
        QObject::connect(&button, &ZBMoveButton::sglDragButtonDelete, [this] { log << QStringLiteral("delete"); });
    }

    // Waits for the long-press timer of a press made now.
    bool waitForLongPress()
    {
        // Any new log line ends the wait, so call this only after a press and before sending
        // anything else. qWaitFor() runs the event loop, which the button's timer needs to fire.
        // If nothing comes within 5 seconds the answer is false.
        const int before = log.size();
        return QTest::qWaitFor([&] { return log.size() > before; }, 5000);
    }

    ZBMoveButton button{nullptr};
    QStringList log;
};

// What a drag runner saw; the drag itself is deleted after it runs.
struct SeenDrag
{
    QObject *source = nullptr;
    Qt::DropActions actions;
    QStringList formats;
    QByteArray data;
    bool hasText = false;
    QSize pixmapSize;
    QPoint hotSpot;
};

// Installs a runner for one test and takes it away again.
class RunnerGuard
{
public:
    // The runner takes the place of the real drag and returns the given result as its outcome. It
    // writes to the log and to this guard, so the log must be declared before the guard, and the
    // guard must stay alive while moves are sent.
    RunnerGuard(QStringList *log, Qt::DropAction result)
    {
        DragStarter::setRunner([this, log, result](QDrag *drag, Qt::DropActions actions) {
            // The values are copied out here, because the drag and its mime data cannot be read
            // once the test gets control back.
            SeenDrag s;
            s.source = drag->source();
            s.actions = actions;
            s.formats = drag->mimeData()->formats();
            s.data = drag->mimeData()->data(ToolbarDragPayload::deleteButtonFormat());
            s.hasText = drag->mimeData()->hasText();
            s.pixmapSize = drag->pixmap().size();
            s.hotSpot = drag->hotSpot();
            seen.append(s);
            *log << QStringLiteral("drag");
            return result;
        });
    }
    // The runner is shared by the whole program. An empty one brings back the real drag, and a
    // runner left behind would point to a dead guard in the next test.
    ~RunnerGuard() { DragStarter::setRunner({}); }

    QList<SeenDrag> seen;
};

// Builds payload bytes by hand with the standard stream operators, so that tests can write what
// encode() would not produce.
QByteArray streamed(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

// A payload needs a text under "ID" that is not empty, or decode() refuses it. The other keys are
// optional.
QVariantMap sampleItem()
{
    return {{QStringLiteral("ID"), QStringLiteral("ID_SLIDE_NEXT")},
            {QStringLiteral("group"), QString()},
            {QStringLiteral("show"), QStringLiteral("1")},
            {QStringLiteral("showIndex"), QStringLiteral("4")},
            {QStringLiteral("tooltip"), QStringLiteral("Next")}};
}

// The sides differ, so a swapped width and height would show.
QPixmap samplePixmap()
{
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::red);
    return pixmap;
}

} // namespace

// A normal gesture runs from press over the long-press timer and moves to release, and the tests
// compare the signals in their order. In delete mode there is no long press; a move far enough
// from the press starts a drag through DragStarter, which most of these tests replace with a
// runner. The payload tests cover the bytes such a drag carries, without any button.
class TestMoveButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initialState();
    void quickClickReportsNoLongPress();
    void tapsInQuickSuccessionAreAllClicks();
    void heldWithoutMovingIsAClick();
    void movesReportTheWholeDisplacement();
    void movesBeforeTheLongPress();
    void updatesOffWhileMoving_data();
    void updatesOffWhileMoving();
    void deleteModeDrag_data();
    void deleteModeDrag();
    void deleteModeIgnoresShortAndButtonlessMoves();
    void deleteModeStartsNoLongPress();
    void ownerDeletingTheButtonAtOnce();
    void buttonDeletedDuringTheDrag();
    void defaultRunnerReturns();

    void payloadRoundTrip_data();
    void payloadRoundTrip();
    void corruptPayloadRejected_data();
    void corruptPayloadRejected();
    void mimeDataFormats();
    void largePicturesAreNotDecoded_data();
    void largePicturesAreNotDecoded();
    void payloadOverTheCapRefused();
};

void TestMoveButton::initialState()
{
    // The parent is declared first, so the button is destroyed before it and is not deleted a
    // second time as a child.
    QWidget parent;
    ZBMoveButton button(&parent);
    QVERIFY(!button.isLongPressed());
    QVERIFY(!button.isDeleteMode());
    QVERIFY(!button.keepUpdates());
    QVERIFY(button.acceptDrops());
    button.slotDeletebutton(true);
    QVERIFY(button.isDeleteMode());
    button.slotDeletebutton(false);
    QVERIFY(!button.isDeleteMode());
}

void TestMoveButton::quickClickReportsNoLongPress()
{
    LoggedButton b;
    press(&b.button, {10, 10});
    release(&b.button, {10, 10});
    // No event loop runs between press and release, so the timer cannot fire here, however slow
    // the machine is.
    QCOMPARE(b.log, QStringList{QStringLiteral("clicked long=0")});

    // The release ends the gesture: no long press follows it later.
    QTest::qWait(ZBMoveButton::LongPressInterval * 2);
    // Waiting for twice the delay lets a timer that was still running after the release show up as
    // an extra "press" line.
    QCOMPARE(b.log, QStringList{QStringLiteral("clicked long=0")});
    QVERIFY(!b.button.isLongPressed());
}

// A timer left over from the first tap must not turn the second tap into a long press.
void TestMoveButton::tapsInQuickSuccessionAreAllClicks()
{
    LoggedButton b;
    QElapsedTimer elapsed;
    elapsed.start();
    // Counting from here, with L as the long-press delay: the second press comes at about 100 ms
    // and the jitter at about L + 30. That is 30 ms after the first press would have fired and 70
    // ms before the second one may.
    press(&b.button, {10, 10});
    release(&b.button, {10, 10});
    QTest::qWait(100);
    press(&b.button, {10, 10});
    // Past the first tap's delay, well before the second one's: a pixel of
    // jitter is still part of a tap.
    QTest::qWait(ZBMoveButton::LongPressInterval - 100 + 30);
    move(&b.button, {11, 10});
    // The limit is L + 90, which is 10 ms before the second press is due. The time is taken before
    // the release, but the skip comes after it, so the button is not left pressed.
    const bool inTime = elapsed.elapsed() < 100 + ZBMoveButton::LongPressInterval - 10;
    release(&b.button, {11, 10});
    // Past the limit the second timer may rightly have fired, so the log proves nothing and the
    // test is skipped, not failed.
    if (!inTime)
        QSKIP("the machine was too slow to tap within the delay");
    QCOMPARE(b.log, (QStringList{QStringLiteral("clicked long=0"), QStringLiteral("clicked long=0")}));

    // A press held past the delay still drags.
    b.log.clear();
    press(&b.button, {10, 10});
    QVERIFY(b.waitForLongPress());
    move(&b.button, {14, 10});
    release(&b.button, {14, 10});
    // The position is global and the move is relative: 100 + 10 = 110 for the press, 14 - 10 = 4
    // for the move.
    QCOMPARE(b.log, (QStringList{QStringLiteral("press 110,110"), QStringLiteral("move 4,0"),
                                 QStringLiteral("release"), QStringLiteral("clicked long=1")}));
}

// A long press that never moves still ends as a click the owner should act on.
void TestMoveButton::heldWithoutMovingIsAClick()
{
    LoggedButton b;
    press(&b.button, {10, 10});
    QVERIFY(b.waitForLongPress());
    QVERIFY(b.button.isLongPressed());
    release(&b.button, {10, 10});
    // The press has been announced, but with no move there is no release signal, and the flag is
    // already cleared when the click arrives.
    QCOMPARE(b.log, (QStringList{QStringLiteral("press 110,110"), QStringLiteral("clicked long=0")}));
    QVERIFY(!b.button.isLongPressed());
}

// Moves are counted from the press point and not from the last move: x goes from 10 to 15 to 22,
// which gives 5 and then 12, not 7. An owner can add the value to its start position without
// keeping a sum.
void TestMoveButton::movesReportTheWholeDisplacement()
{
    LoggedButton b;
    press(&b.button, {10, 10});
    QVERIFY(b.waitForLongPress());
    QVERIFY(move(&b.button, {15, 13}));
    QVERIFY(move(&b.button, {22, 13}));
    release(&b.button, {22, 13});
    // The release is reported before the click, and the click still sees
    // the long press, so owners ignore it.
    QCOMPARE(b.log, (QStringList{QStringLiteral("press 110,110"), QStringLiteral("move 5,3"),
                                 QStringLiteral("move 12,3"), QStringLiteral("release"),
                                 QStringLiteral("clicked long=1")}));
    // The flag outlasts the click and is cleared by the time the release has been handled.
    QVERIFY(!b.button.isLongPressed());

    // The next gesture starts afresh: a plain click reports no release.
    b.log.clear();
    press(&b.button, {5, 5});
    release(&b.button, {5, 5});
    QCOMPARE(b.log, QStringList{QStringLiteral("clicked long=0")});
}

void TestMoveButton::movesBeforeTheLongPress()
{
    LoggedButton b;
    press(&b.button, {10, 10});
    // Being down is what lets the later release count as a click, so the moves in between must not
    // undo it.
    QVERIFY(b.button.isDown());
    // Out of the button with the left button held: the base class would
    // lift the button; it never sees the move.
    QVERIFY(move(&b.button, {200, 200}));
    QVERIFY(b.button.isDown());
    // Only the right button held: the base class handles (and ignores) it.
    QVERIFY(!move(&b.button, {12, 12}, Qt::RightButton));
    QVERIFY(b.log.isEmpty());
    // The release is inside the button again and no long press has happened, so the whole gesture
    // counts as one plain click.
    release(&b.button, {10, 10});
    QCOMPARE(b.log, QStringList{QStringLiteral("clicked long=0")});
}

void TestMoveButton::updatesOffWhileMoving_data()
{
    QTest::addColumn<bool>("keepUpdates");
    QTest::newRow("updates off") << false;
    QTest::newRow("keep updates") << true;
}

// Unless the button is told to keep them, widget updates are switched off from the first move
// until the release.
void TestMoveButton::updatesOffWhileMoving()
{
    QFETCH(bool, keepUpdates);
    LoggedButton b;
    b.button.setKeepUpdates(keepUpdates);
    QVERIFY(QTest::qWaitForWindowExposed(&b.button));

    press(&b.button, {10, 10});
    QVERIFY(b.waitForLongPress());
    // The long press alone does not switch updates off; only a move after it does.
    QVERIFY(b.button.updatesEnabled());
    move(&b.button, {20, 10});
    QCOMPARE(b.button.updatesEnabled(), keepUpdates);
    move(&b.button, {30, 10});
    QCOMPARE(b.button.updatesEnabled(), keepUpdates);

    release(&b.button, {30, 10});
    // Updates must be back on after the release, or the button would no longer repaint.
    QVERIFY(b.button.updatesEnabled());
}

// Only a move closes the button. A copy or a cancelled drag leaves it open, and a missing image
// changes nothing about that.
void TestMoveButton::deleteModeDrag_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<Qt::DropAction>("result");
    QTest::addColumn<bool>("closed");

    QTest::newRow("moved") << true << Qt::MoveAction << true;
    QTest::newRow("copied") << true << Qt::CopyAction << false;
    QTest::newRow("not dropped") << true << Qt::IgnoreAction << false;
    QTest::newRow("no image file") << false << Qt::MoveAction << true;
}

void TestMoveButton::deleteModeDrag()
{
    QFETCH(bool, withImage);
    QFETCH(Qt::DropAction, result);
    QFETCH(bool, closed);

    QTemporaryDir images;
    QVERIFY(images.isValid());
    // The "imageDir" property takes the path of the image file itself, not of a folder. In the row
    // without an image the path is set all the same but leads to no file.
    const QString iconPath = images.filePath(QStringLiteral("ID_SLIDE_NEXT.png"));
    if (withImage)
        QVERIFY(samplePixmap().save(iconPath));

    LoggedButton b;
    RunnerGuard runner(&b.log, result);
    // The button takes the dragged item and its picture from these two properties, so they must be
    // set before the move that starts the drag.
    b.button.setProperty("XMLData", sampleItem());
    b.button.setProperty("imageDir", iconPath);
    b.button.slotDeletebutton(true);

    press(&b.button, {5, 5});
    // Exactly the start distance is enough. With a distance of 10 the move ends at 15,5, which is
    // 10 away from the press at 5,5.
    const QPoint at(5 + QApplication::startDragDistance(), 5);
    move(&b.button, at);

    // The owner hears of the drag before it runs, exactly once.
    QCOMPARE(b.log, (QStringList{QStringLiteral("delete"), QStringLiteral("drag")}));
    QCOMPARE(runner.seen.size(), 1);
    const SeenDrag &seen = runner.seen.first();
    QCOMPARE(seen.source, &b.button);
    // Both actions are offered, so the drop target decides whether the button is moved or copied.
    QCOMPARE(seen.actions, Qt::CopyAction | Qt::MoveAction);
    QCOMPARE(seen.formats, QStringList{ToolbarDragPayload::deleteButtonFormat()});
    QVERIFY(!seen.hasText);
    // The hot spot is the point where the drag began, not where the button was pressed. The
    // payload carries the same point, so the receiver can place the item under the cursor.
    QCOMPARE(seen.hotSpot, at);
    // Without a file the drag has no pixmap, and the size is that of a null one, 0 by 0.
    QCOMPARE(seen.pixmapSize, withImage ? QSize(16, 12) : QPixmap().size());

    const Payload payload = ToolbarDragPayload::decode(seen.data);
    QVERIFY(payload);
    QCOMPARE(payload->item, sampleItem());
    QCOMPARE(payload->hotSpot, at);
    // The picture in the payload must be the same size as the one shown while dragging.
    QCOMPARE(payload->readImage().size(), seen.pixmapSize);

    QCOMPARE(b.button.isVisible(), !closed);
}

void TestMoveButton::deleteModeIgnoresShortAndButtonlessMoves()
{
    LoggedButton b;
    RunnerGuard runner(&b.log, Qt::MoveAction);
    b.button.setProperty("XMLData", sampleItem());
    b.button.slotDeletebutton(true);

    press(&b.button, {5, 5});
    // Both moves are one pixel short of the distance from the press. Their ends are further apart
    // than that, so the second would start a drag if it were measured from the first.
    const int shortOfIt = QApplication::startDragDistance() - 1;
    move(&b.button, {5 + shortOfIt, 5});
    move(&b.button, {5, 5 + shortOfIt});
    // This point is far enough away, but with no button held it is only hovering.
    move(&b.button, {30, 30}, Qt::NoButton);
    QVERIFY(b.log.isEmpty());
    QVERIFY(runner.seen.isEmpty());

    // Any held button will do.
    move(&b.button, {30, 30}, Qt::RightButton);
    QCOMPARE(b.log, (QStringList{QStringLiteral("delete"), QStringLiteral("drag")}));
}

void TestMoveButton::deleteModeStartsNoLongPress()
{
    LoggedButton b;
    b.button.slotDeletebutton(true);
    press(&b.button, {5, 5});
    // Twice the delay passes with the button held, so a timer started by the press would have
    // fired by now.
    QTest::qWait(ZBMoveButton::LongPressInterval * 2);
    QVERIFY(b.log.isEmpty());
    QVERIFY(!b.button.isLongPressed());
}

// The owner may delete the button inside the signal that announces the drag. The button has to
// notice this before it goes on, and no drag may start.
void TestMoveButton::ownerDeletingTheButtonAtOnce()
{
    QStringList log;
    RunnerGuard runner(&log, Qt::MoveAction);
    QPointer<ZBMoveButton> button = new ZBMoveButton(nullptr);
    button->resize(40, 40);
    button->slotDeletebutton(true);
    // The slot runs directly, so the button is gone before the signal call returns. The QPointer
    // then turns null, which is what the checks below read.
    QObject::connect(button, &ZBMoveButton::sglDragButtonDelete, button, [&button] { delete button; });

    press(button, {5, 5});
    move(button, {30, 30});
    QVERIFY(!button);
    QVERIFY(runner.seen.isEmpty());
}

void TestMoveButton::buttonDeletedDuringTheDrag()
{
    // A drop that deletes the source button at once (and with it the drag,
    // its child) must not leave the drag to be touched afterwards.
    QPointer<ZBMoveButton> button = new ZBMoveButton(nullptr);
    // Set without the guard, so it is cleared by hand further down. No check stands in between
    // that could leave the test early.
    DragStarter::setRunner([](QDrag *drag, Qt::DropActions) {
        delete drag->source();
        // Reports a move, the result for which the button would normally be closed. Here it no
        // longer exists, so it must not be touched.
        return Qt::MoveAction;
    });
    button->resize(40, 40);
    button->slotDeletebutton(true);
    press(button, {5, 5});
    move(button, {30, 30});
    DragStarter::setRunner({});
    QVERIFY(!button);
    // Carries out any pending deleteLater() now, so that one aimed at the deleted drag would fail
    // inside this test and not in a later one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMoveButton::defaultRunnerReturns()
{
    // Without a runner the real drag runs; offscreen it ends at once
    // without a drop, so the button stays open.
    LoggedButton b;
    b.button.setProperty("XMLData", sampleItem());
    b.button.slotDeletebutton(true);
    press(&b.button, {5, 5});
    move(&b.button, {30, 30});
    // There is no "drag" line, because that is written by a test runner and none is set here.
    QCOMPARE(b.log, QStringList{QStringLiteral("delete")});
    QVERIFY(b.button.isVisible());
}

// Covers the cases that could get lost on the way: a null picture, a hot spot outside the button
// with a negative x, a map with only its ID, and text beyond Latin letters.
void TestMoveButton::payloadRoundTrip_data()
{
    QTest::addColumn<QPixmap>("image");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<QVariantMap>("item");

    QTest::newRow("full item") << samplePixmap() << QPoint(29, 34) << sampleItem();
    QTest::newRow("no image") << QPixmap() << QPoint(0, 0) << sampleItem();
    QTest::newRow("menu button") << QPixmap() << QPoint(-3, 7)
                                 << QVariantMap{{QStringLiteral("ID"), QStringLiteral("IDR_MAIN_MENU_FILE")}};
    QTest::newRow("non-latin text") << samplePixmap() << QPoint(1, 1)
                                    << QVariantMap{{QStringLiteral("ID"), QStringLiteral("ID_TOOLS")},
                                                   {QStringLiteral("tooltip"), QStringLiteral("工具")}};
}

void TestMoveButton::payloadRoundTrip()
{
    QFETCH(QPixmap, image);
    QFETCH(QPoint, hotSpot);
    QFETCH(QVariantMap, item);

    ToolbarDragPayload payload;
    payload.image = image;
    payload.hotSpot = hotSpot;
    payload.item = item;

    const QByteArray bytes = payload.encode();
    // The wire format: the three values with the standard operators.
    QPixmap rawImage;
    QPoint rawHotSpot;
    QVariantMap rawItem;
    QDataStream raw(bytes);
    // Reads in the order image, hot spot, item, without using the payload class. A change of order
    // or type in encode() fails here even if decode() was changed to match.
    raw >> rawImage >> rawHotSpot >> rawItem;
    QCOMPARE(raw.status(), QDataStream::Ok);
    // Nothing may follow the map, since decode() refuses trailing bytes.
    QVERIFY(raw.atEnd());
    QCOMPARE(rawHotSpot, hotSpot);
    QCOMPARE(rawItem, item);

    const Payload decoded = ToolbarDragPayload::decode(bytes);
    QVERIFY(decoded);
    // The picture stays encoded until asked for.
    QVERIFY(decoded->image.isNull());
    // A null picture leaves no image bytes, so a receiver can tell that there is none without
    // decoding anything.
    QCOMPARE(decoded->imageBytes.isEmpty(), image.isNull());
    QCOMPARE(decoded->readImage(), image.toImage());
    QCOMPARE(decoded->hotSpot, hotSpot);
    QCOMPARE(decoded->item, item);
}

// Each row breaks one thing, and decode() must give back nothing, never a half-filled payload.
void TestMoveButton::corruptPayloadRejected_data()
{
    QTest::addColumn<QByteArray>("bytes");

    ToolbarDragPayload good;
    good.image = samplePixmap();
    good.hotSpot = QPoint(4, 5);
    good.item = sampleItem();
    const QByteArray full = good.encode();
    // The picture and the point are valid here, so a refusal can only come from the map.
    const auto withItem = [](const QVariantMap &item) {
        return streamed([&item](QDataStream &s) { s << QPixmap() << QPoint(1, 1) << item; });
    };

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << full.left(1);
    QTest::newRow("cut in the image") << full.left(full.size() / 4);
    QTest::newRow("cut in the map") << full.left(full.size() - 3);
    QTest::newRow("last byte missing") << full.left(full.size() - 1);
    // A complete payload with four bytes behind it. The length is given because the bytes start
    // with zeros, where a plain C string would end.
    QTest::newRow("trailing bytes") << full + QByteArray("\0\0\0\x01", 4);
    QTest::newRow("garbage") << QByteArray(64, '\xa5');
    QTest::newRow("text for the image") << streamed([](QDataStream &s) {
        s << QStringLiteral("picture") << QPoint(1, 1) << sampleItem();
    });
    QTest::newRow("list for the map") << streamed([](QDataStream &s) {
        s << QPixmap() << QPoint(1, 1) << QVariantList{QStringLiteral("ID_SLIDE_NEXT")};
    });
    QTest::newRow("no ID") << withItem({{QStringLiteral("group"), QStringLiteral("pen")}});
    QTest::newRow("empty ID") << withItem({{QStringLiteral("ID"), QString()}});
    QTest::newRow("empty map") << withItem({});
    // A number could be turned into text, but the ID has to be a string already.
    QTest::newRow("number ID") << withItem({{QStringLiteral("ID"), 42}});
    QTest::newRow("list ID") << withItem({{QStringLiteral("ID"), QStringList{QStringLiteral("ID_TOOLS")}}});
    QVariantMap nested = sampleItem();
    // insert() replaces the text under "show", so the ID is still good and only the nested value
    // is wrong.
    nested.insert(QStringLiteral("show"), QVariantMap{{QStringLiteral("a"), QStringLiteral("b")}});
    QTest::newRow("map value") << withItem(nested);
    // The map claims a huge number of entries and then ends, so the count must not be believed
    // before the entries have been read.
    QTest::newRow("huge count") << streamed([](QDataStream &s) {
        s << QPixmap() << QPoint(1, 1) << quint32(0xffffffff);
    });
    // A value nested deep enough to exhaust the stack of a recursive
    // variant reader.
    QTest::newRow("deeply nested value") << streamed([](QDataStream &s) {
        // One entry with the key "ID", whose value is a list in a list a million times over. Each
        // round writes 9 bytes: 4 for the type, 1 for the null flag and 4 for a count of one. The
        // string after the loop closes the innermost list, so the data is complete and not merely
        // cut off.
        s << QPixmap() << QPoint(1, 1) << quint32(1) << QStringLiteral("ID");
        for (int i = 0; i < 1000000; ++i)
            s << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1);
        s << quint32(QMetaType::QString) << qint8(0) << QStringLiteral("x");
    });
}

void TestMoveButton::corruptPayloadRejected()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!ToolbarDragPayload::decode(bytes));

    // The same bytes are tried through mime data, the way a drop delivers them. They must be
    // refused there too, although the format name is a known one.
    QMimeData mimeData;
    mimeData.setData(ToolbarDragPayload::listButtonFormat(), bytes);
    QVERIFY(!ToolbarDragPayload::fromMimeData(&mimeData));
}

void TestMoveButton::mimeDataFormats()
{
    ToolbarDragPayload listRow;
    listRow.item = {{QStringLiteral("ID"), QStringLiteral("ID_TOOLS")}};
    ToolbarDragPayload button;
    button.item = sampleItem();

    // The caller owns the mime data here, as no drag takes it over.
    std::unique_ptr<QMimeData> mimeData(button.toMimeData(ToolbarDragPayload::deleteButtonFormat()));
    QCOMPARE(mimeData->formats(), QStringList{QStringLiteral("Drag-DeleteButton")});
    QCOMPARE(ToolbarDragPayload::formatOf(mimeData.get()), QStringLiteral("Drag-DeleteButton"));
    QCOMPARE(ToolbarDragPayload::fromMimeData(mimeData.get())->item, sampleItem());

    // With both formats the list row's wins.
    mimeData->setData(QStringLiteral("Drag-ListButton"), listRow.encode());
    QCOMPARE(ToolbarDragPayload::formatOf(mimeData.get()), QStringLiteral("Drag-ListButton"));
    QCOMPARE(ToolbarDragPayload::fromMimeData(mimeData.get())->item, listRow.item);

    QMimeData textOnly;
    // The text is a valid ID, but plain text is not one of the payload formats and is not tried as
    // one.
    textOnly.setText(QStringLiteral("ID_TOOLS"));
    QVERIFY(ToolbarDragPayload::formatOf(&textOnly).isEmpty());
    QVERIFY(!ToolbarDragPayload::fromMimeData(&textOnly));
    // Mime data may be null; that counts as having no payload.
    QVERIFY(ToolbarDragPayload::formatOf(nullptr).isEmpty());
    QVERIFY(!ToolbarDragPayload::fromMimeData(nullptr));
}

// The limit is for each side and includes the limit itself. A long thin picture is refused even
// though it has few pixels: 8 by 12000 is only 96,000.
void TestMoveButton::largePicturesAreNotDecoded_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("icon") << QSize(64, 64) << true;
    QTest::newRow("largest side") << QSize(ToolbarDragPayload::MaxImageSide, 8) << true;
    QTest::newRow("too wide") << QSize(ToolbarDragPayload::MaxImageSide + 1, 8) << false;
    QTest::newRow("too tall") << QSize(8, 12000) << false;
}

void TestMoveButton::largePicturesAreNotDecoded()
{
    QFETCH(QSize, size);
    QFETCH(bool, decoded);
    // One bit a pixel keeps even a long side cheap to make.
    QImage picture(size, QImage::Format_Mono);
    // A new QImage starts with undefined content, so it is filled before it is saved.
    picture.fill(0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    QVERIFY(picture.save(path));

    // From a file, as the button's drag image.
    if (!decoded)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture too large")));
    // A picture over the limit gives a null image, 0 by 0, along with a warning. ignoreMessage()
    // has to be set before the call, and it fails the test if the warning does not come.
    QCOMPARE(ToolbarDragPayload::loadImage(path).size(), decoded ? size : QSize(0, 0));

    // In a payload: the item still arrives, the picture only when small.
    const QByteArray bytes = streamed([&](QDataStream &s) { s << QPixmap::fromImage(picture) << QPoint(2, 2) << sampleItem(); });
    const Payload payload = ToolbarDragPayload::decode(bytes);
    QVERIFY(payload);
    QCOMPARE(payload->item, sampleItem());
    QCOMPARE(payload->hotSpot, QPoint(2, 2));
    // The encoded bytes are kept even for a picture over the limit. Only readImage() refuses it,
    // so the size does not cost the receiver the item.
    QVERIFY(!payload->imageBytes.isEmpty());
    QCOMPARE(payload->readImage().size(), decoded ? size : QSize(0, 0));
}

void TestMoveButton::payloadOverTheCapRefused()
{
    // A well-formed payload whose map carries a huge text.
    QVariantMap item = sampleItem();
    // Text is streamed as UTF-16 with two bytes a character, so half the cap in characters already
    // fills it: a cap of 1000 would give 500 characters and 1000 bytes. The rest of the payload
    // pushes it over.
    item.insert(QStringLiteral("tooltip"), QString(ToolbarDragPayload::MaxBytes / 2, QLatin1Char('x')));
    const QByteArray bytes = streamed([&](QDataStream &s) { s << QPixmap() << QPoint(1, 1) << item; });
    QVERIFY(bytes.size() > ToolbarDragPayload::MaxBytes);
    QVERIFY(!ToolbarDragPayload::decode(bytes));

    // Half as many characters take up about half the cap. The same kind of payload is now
    // accepted, so it was the size that got it refused and not the long text.
    item.insert(QStringLiteral("tooltip"), QString(ToolbarDragPayload::MaxBytes / 4, QLatin1Char('x')));
    QVERIFY(ToolbarDragPayload::decode(streamed([&](QDataStream &s) { s << QPixmap() << QPoint(1, 1) << item; })));
}

// Starts a full QApplication, which widgets, pixmaps and drags need.
QTEST_MAIN(TestMoveButton)
#include "tst_movebutton.moc"
