// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "memo/zbnotewidget.h"
#include "platform/platformcalllog.h"
#include "platform/zbcanvas.h"
#include "platform/zbcanvasmemo.h"
#include "platform/zbcanvasmoduledata.h"
#include "platform/zbpresentationmemo.h"
#include "testenvironment.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QFrame>
#include <QGraphicsPathItem>
#include <QImage>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Drives a ZBNoteWidget as a user would, with synthetic mouse events and button clicks, and checks
// what follows on screen and in the recorded calls. QtTest runs init() and cleanup() around each
// test and data row, so the directories and application start fresh. A test usually gets its note
// from makeNote(), finds the canvas and buttons through canvasOf() and tool(), then compares
// PlatformCallLog, the module manager's calls or the canvas's strokes. PlatformCallLog is reached
// through static functions, so tests that count the calls of one click clear it after makeNote().
// Frame parameters and module mappings have to be set before the step that reads them.
const QString kSmoothModule = QStringLiteral("ID_MODULE_STROKESMOOTH");
const QString kEraserModule = QStringLiteral("ID_MODULE_DELETEITEM");

// A host that offers no module manager.
class NoModulesApplication : public IZBApplication
{
public:
    // Borrows `inner` without owning it, so the inner application must outlive this wrapper.
    explicit NoModulesApplication(ExampleApplication *inner)
        : m_inner(inner)
    {
    }
    IZBFrame *getFrame() override { return m_inner->getFrame(); }
    IZBModuleManager *getModuleManager() override { return nullptr; }
    IZBWindow *getWindow() override { return m_inner->getWindow(); }
    IZBCommandTarget *getCommandTarget() override { return m_inner->getCommandTarget(); }

private:
    ExampleApplication *m_inner;
};

// Sends a left-button event to `target` as the window system would: an
// event the target ignores goes on to its parents. `global` is where the
// pointer is on the screen, which stays put when a window moves under it.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, const QPoint &global)
{
    // buttons() holds the state after the event, so a release reports nothing held while a press
    // or move reports the left button down.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Works out the global position from where the target is now. That suits a target that stays put;
// a drag that moves the window needs the overload above, or the window's own movement would be
// added to the pointer's.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local)
{
    sendMouse(target, type, local, target->mapToGlobal(local));
}

// A stroke through `points` on the canvas, in canvas coordinates.
void drawStroke(ZBCanvasMemo *canvas, const QVector<QPoint> &points)
{
    // Events go to the viewport, the child of a scroll area that receives the mouse. `points` must
    // not be empty, because first() and last() are read. With one point the loop sends no move, so
    // the canvas sees a press and a release at the same place: a tap.
    QWidget *viewport = canvas->viewport();
    sendMouse(viewport, QEvent::MouseButtonPress, points.first());
    for (int i = 1; i < points.size(); ++i)
        sendMouse(viewport, QEvent::MouseMove, points.at(i));
    sendMouse(viewport, QEvent::MouseButtonRelease, points.last());
}

// Keeps order and duplicates, so comparing the result also checks how often and in what order the
// calls came.
QStringList callNames(const QVector<RecordedCall> &calls)
{
    QStringList names;
    for (const RecordedCall &call : calls)
        names << call.name;
    return names;
}

// The area a pen of `width` with round ends covers along `points`; one
// point is a dot.
QPainterPath inkAlong(const QVector<QPoint> &points, qreal width)
{
    QPainterPath path;
    if (points.size() == 1) {
        // addEllipse() takes radii, hence the halves: a width of 10 gives a dot reaching 5 from
        // the point.
        path.addEllipse(QPointF(points.first()), width / 2, width / 2);
        return path;
    }
    // The loop starts with the first point again, which adds no length to the line.
    QPainterPath line(points.first());
    for (const QPoint &point : points)
        line.lineTo(point);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The result is the outline of the widened line, so contains() on it answers whether a point
    // lies under the ink, not whether it lies in the area the line bends around.
    return stroker.createStroke(line);
}

// Searches from the newest entry back. If the name was not logged, the result is a default Call
// whose parameters read as empty or zero, so a missing call shows up as a failed comparison in the
// test.
PlatformCallLog::Call lastCall(const QString &name)
{
    const QVector<PlatformCallLog::Call> calls = PlatformCallLog::calls();
    for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
        if (it->name == name)
            return *it;
    }
    return {};
}

} // namespace

// The private slots are the tests, and QtTest runs them in declared order; a slot whose name ends
// in _data supplies the rows for its namesake.
class TestMemo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void window();
    void geometry_data();
    void geometry();
    void initSequence();
    void colourButton();
    void eraserButton();
    void emptyModuleSendsNoSwitch();
    void noModuleManager();
    void penConserveIgnored();
    void dragByColumnOnly_data();
    void dragByColumnOnly();
    void closeHidesThenKeepsFile();
    void drawAndErase();
    void secondInitKeepsThePensOnTheShownCanvas();
    void inkFollowsThePointer_data();
    void inkFollowsThePointer();
    void eraserTakesOnlyInkUnderIt_data();
    void eraserTakesOnlyInkUnderIt();

private:
    // With no argument the note uses m_app. The caller owns the result, so the note is destroyed
    // at the end of the test function, before cleanup() resets the application it was given.
    std::unique_ptr<ZBNoteWidget> makeNote(IZBApplication *app = nullptr);
    // Returns the first canvas found, or null if there is none. It can't tell two canvases apart,
    // so secondInitKeepsThePensOnTheShownCanvas() searches by visibility instead.
    static ZBCanvasMemo *canvasOf(ZBNoteWidget &note) { return note.findChild<ZBCanvasMemo *>(); }
    static QToolButton *tool(ZBNoteWidget &note, const QString &id);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_images;
    std::unique_ptr<ExampleApplication> m_app;
};

void TestMemo::init()
{
    m_env = std::make_unique<TestEnvironment>();
    QVERIFY(m_env->isValid());
    m_images = std::make_unique<QTemporaryDir>();
    QVERIFY(m_images->isValid());
    // QImage::save() does not create directories, so the subdirectory has to exist before the tile
    // is written.
    QVERIFY(QDir(m_images->path()).mkpath(QStringLiteral("64_64")));
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(QColor("#fdf3c4"));
    QVERIFY(tile.save(m_images->filePath(QStringLiteral("64_64/ID_NOTE_DRAG.png"))));

    m_app = std::make_unique<ExampleApplication>();
    ExampleFrame *frame = m_app->frame();
    // The value ends in a slash, which QTemporaryDir::path() does not supply.
    frame->setParameters(QStringLiteral("imageDir"), m_images->path() + QLatin1Char('/'));
    // Defaults for the tests: button font 12 goes with the 80-pixel column in geometry_data(), and
    // line shape 5 is the pen width expected in initSequence() and drawAndErase(). A test that
    // needs another value sets it before makeNote().
    frame->setParameters(QStringLiteral("frameButtonFont"), QStringLiteral("12"));
    frame->setParameters(QStringLiteral("frameDrawLineShape"), QStringLiteral("5"));
    // Drops whatever the setup logged, so initSequence() can compare the whole log with the calls
    // made by building one note.
    PlatformCallLog::clear();
}

// Tears down in the reverse order of init(), so the application goes while its image directory and
// environment still exist.
void TestMemo::cleanup()
{
    m_app.reset();
    m_images.reset();
    m_env.reset();
}

std::unique_ptr<ZBNoteWidget> TestMemo::makeNote(IZBApplication *app)
{
    auto note = std::make_unique<ZBNoteWidget>();
    // The application is set before init(), the order every test that builds its note here relies
    // on.
    note->setIZBApplication(app ? app : m_app.get());
    note->init(QVariantMap());
    return note;
}

// Finds a button by its dynamic "ID" property, not its object name. Returns null if no button
// matches; most callers click the result straight away and so depend on the id being present.
QToolButton *TestMemo::tool(ZBNoteWidget &note, const QString &id)
{
    for (QToolButton *button : note.findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

void TestMemo::window()
{
    // Built without init(), so the size, the flags and the hidden state checked here must come
    // from construction alone.
    ZBNoteWidget note;
    QCOMPARE(note.size(), QSize(660, 630));
    QVERIFY(note.minimumSize() == note.maximumSize());
    const Qt::WindowFlags flags = note.windowFlags();
    QVERIFY(flags.testFlag(Qt::Window));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!note.isVisible());

    // The meta-object order the host's wiring sees.
    const QMetaObject *meta = note.metaObject();
    QStringList own;
    // Starting at methodOffset() leaves out the methods inherited from the base classes. Moc lists
    // signals before slots, each group in declared order, and adds an extra entry for a default
    // argument, so any of these changes to the widget's declaration alters the list.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        own << QString::fromLatin1(meta->method(i).name());
    QCOMPARE(own, (QStringList{QStringLiteral("signalClickButton"), QStringLiteral("signalSetKeepFile"),
                               QStringLiteral("closeButton"), QStringLiteral("slotClickButton")}));
}

// `column` is the width of the strip left of the canvas, and geometry() derives the other sizes
// from it. For 80: canvas 580 wide, close button 70, tool frame 60, tool buttons 50. For 90: 570,
// 80, 70 and 60.
void TestMemo::geometry_data()
{
    // A QVariant column lets a row hand over the font size either as text or as a number.
    QTest::addColumn<QVariant>("buttonFont");
    QTest::addColumn<int>("column");

    QTest::newRow("12") << QVariant(QStringLiteral("12")) << 80;
    QTest::newRow("14") << QVariant(QStringLiteral("14")) << 90;
    QTest::newRow("16") << QVariant(QStringLiteral("16")) << 90;
    // As text "8" would sort after "14"; the frame's own value is a number.
    QTest::newRow("8") << QVariant(QStringLiteral("8")) << 80;
    QTest::newRow("frame's int 16") << QVariant(16) << 90;
}

void TestMemo::geometry()
{
    QFETCH(QVariant, buttonFont);
    QFETCH(int, column);
    // Replaces the default from init() and must come before makeNote(), which lays the note out.
    m_app->frame()->setParameters(QStringLiteral("frameButtonFont"), buttonFont);
    auto note = makeNote();
    // Shown, so the layouts have placed the buttons.
    note->show();
    QVERIFY(QTest::qWaitForWindowExposed(note.get()));

    QCOMPARE(canvasOf(*note)->geometry(), QRect(column, 0, 660 - column, 630));
    auto *close = note->findChild<QPushButton *>();
    QVERIFY(close);
    QCOMPARE(close->geometry(), QRect(5, 5, column - 10, column - 10));

    QFrame *toolFrame = nullptr;
    // The canvas is a QFrame too, so it turns up in this search and has to be skipped. Only direct
    // children are searched, which keeps out frames nested deeper.
    for (QFrame *frame : note->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<ZBCanvasMemo *>(frame))
            toolFrame = frame;
    }
    QVERIFY(toolFrame);
    // The frame fills the lower half of the 630-pixel height, with 10 pixels free on either side:
    // for column 80 that is 60 wide from x 10.
    QCOMPARE(toolFrame->geometry(), QRect(10, 315, column - 20, 315));

    const int side = column - 30;
    const QStringList ids{QStringLiteral("ID_SMOOTHPEN_eb4849"), QStringLiteral("ID_SMOOTHPEN_333333"),
                          QStringLiteral("ID_SMOOTHPEN_213faf"), QStringLiteral("ID_ITEM_DELETE_ITEM")};
    // Starting at -1 lets the first button pass even if its top is at 0.
    int previousTop = -1;
    for (const QString &id : ids) {
        QToolButton *button = tool(*note, id);
        QVERIFY2(button, qPrintable(id));
        QVERIFY(toolFrame->isAncestorOf(button));
        QCOMPARE(button->size(), QSize(side, side));
        // A radius of half the side makes the button round: side 50 gives 25px.
        QVERIFY(button->styleSheet().contains(QStringLiteral("border-radius:%1px").arg(side / 2)));
        // One column, top to bottom in the table's order.
        QVERIFY(button->mapTo(note.get(), QPoint()).y() > previousTop);
        previousTop = button->mapTo(note.get(), QPoint()).y();
    }
    QVERIFY(tool(*note, ids.first())->isChecked());
    QVERIFY(!tool(*note, ids.last())->isChecked());
    // The panel sits in the middle of the frame's height.
    auto *panel = note->findChild<ZBToolbarButtonPanel *>();
    // One pixel of slack covers integer rounding. A panel 200 high at y 57 ends at row 256 and has
    // its centre at 156, while 315 / 2 gives 157.
    QVERIFY(qAbs(panel->geometry().center().y() - toolFrame->height() / 2) <= 1);

    QVERIFY(!note->palette().brush(QPalette::Window).texture().isNull());
}

void TestMemo::initSequence()
{
    auto note = makeNote();
    ZBCanvasMemo *canvas = canvasOf(*note);
    QVERIFY(canvas);
    QCOMPARE(canvas->parentWidget(), note.get());

    // The list is compared whole, so an added, missing or reordered call fails. The brush record
    // arrives before the presentation exists, and the default module is set last, through the
    // dispatcher.
    QCOMPARE(PlatformCallLog::names(),
             (QStringList{QStringLiteral("ZBCanvasMemo"), QStringLiteral("initCanvas"), QStringLiteral("sltReceiveBrushData"),
                          QStringLiteral("togglePressAndHold"), QStringLiteral("ZBPresentationMemo"),
                          QStringLiteral("bindPresentation"), QStringLiteral("fileNew"), QStringLiteral("getDispatcher"),
                          QStringLiteral("setDefaultModule")}));

    // The record names the current brush under "CurBrush" and keeps that brush's settings in an
    // entry under the same id.
    const QVariantMap record = lastCall(QStringLiteral("sltReceiveBrushData")).params.value(QStringLiteral("record")).toMap();
    QCOMPARE(record.value(QStringLiteral("CurBrush")).toString(), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
    const QVariantMap smooth = record.value(QStringLiteral("ID_ITEM_STROKE_SMOOTH")).toMap();
    QCOMPARE(smooth.value(QStringLiteral("Color")).toString(), QStringLiteral("#eb4849"));
    QCOMPARE(smooth.value(QStringLiteral("Width")).toInt(), 5);
    // The starting brush has just colour and width; a click on a colour button also sends
    // "DashStyle", as colourButton() checks.
    QCOMPARE(smooth.size(), 2);

    // A window id is pointer-sized, so it is narrowed to the unsigned int the recorded value is
    // read as.
    QCOMPARE(lastCall(QStringLiteral("togglePressAndHold")).params.value(QStringLiteral("windowId")).toUInt(),
             static_cast<unsigned int>(canvas->winId()));
    QCOMPARE(canvas->canvas()->boundPresentation(), canvas->memo());

    const QVariantMap fileNew = lastCall(QStringLiteral("fileNew")).params;
    QCOMPARE(fileNew.value(QStringLiteral("type")).toInt(), 1);
    // value<T>() gives an empty list if the variant holds some unrelated type, so this checks the
    // stored type as well as the single canvas in it.
    QCOMPARE(fileNew.value(QStringLiteral("canvases")).value<QVector<IZBCanvas *>>(),
             QVector<IZBCanvas *>{canvas->canvas()});

    const QVariantMap start = lastCall(QStringLiteral("setDefaultModule")).params;
    // No mapping was given to the module manager here, so the starting module doesn't depend on
    // one. That is why tests can draw with the first pen without calling setModuleID().
    QCOMPARE(start.value(QStringLiteral("moduleId")).toString(), kSmoothModule);
    QCOMPARE(start.value(QStringLiteral("itemId")).toString(), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
}

void TestMemo::colourButton()
{
    // Without this mapping the lookup finds no module and no switch is sent, as in
    // emptyModuleSendsNoSwitch().
    m_app->moduleManager()->setModuleID(QStringLiteral("ID_ITEM_STROKE_SMOOTH"), kSmoothModule);
    auto note = makeNote();
    ZBCanvasMemo *canvas = canvasOf(*note);
    PlatformCallLog::clear();
    // The record reaches the canvas before the module is looked up.
    QStringList platformAtLookup;
    // The slot runs directly inside the manager's call, so it captures the platform log as it
    // stood at that moment. A later call would overwrite the snapshot; the check for a single
    // lookup below rules that out.
    connect(m_app->moduleManager(), &RecordingModuleManager::called, this,
            [&platformAtLookup]() { platformAtLookup = PlatformCallLog::names(); });

    tool(*note, QStringLiteral("ID_SMOOTHPEN_213faf"))->click();

    QCOMPARE(platformAtLookup, QStringList{QStringLiteral("sltReceiveBrushData")});
    const QVariantMap record = lastCall(QStringLiteral("sltReceiveBrushData")).params.value(QStringLiteral("record")).toMap();
    QCOMPARE(record.value(QStringLiteral("CurBrush")).toString(), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
    QCOMPARE(record.value(QStringLiteral("ID_ITEM_STROKE_SMOOTH")).toMap(),
             (QVariantMap{{QStringLiteral("Color"), QStringLiteral("#213faf")},
                          {QStringLiteral("Width"), 5},
                          {QStringLiteral("DashStyle"), 0}}));

    const QVector<RecordedCall> lookups = m_app->moduleManager()->calls();
    QCOMPARE(lookups.size(), 1);
    // The lookup goes by the brush's item id, not by the id of the button that was clicked.
    QCOMPARE(lookups.first().params.value(QStringLiteral("itemId")).toString(), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));

    QCOMPARE(PlatformCallLog::names(), (QStringList{QStringLiteral("sltReceiveBrushData"), QStringLiteral("getDispatcher"),
                                                    QStringLiteral("switchModule")}));
    const QVariantMap sw = lastCall(QStringLiteral("switchModule")).params;
    QCOMPARE(sw.value(QStringLiteral("moduleId")).toString(), kSmoothModule);
    QCOMPARE(sw.value(QStringLiteral("itemId")).toString(), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
    const QVariantMap params = sw.value(QStringLiteral("params")).toMap();
    QCOMPARE(params.keys(), QStringList{QStringLiteral("canvases")});
    // Here "canvases" holds one ZBCanvasMemo pointer, unlike the list of IZBCanvas pointers that
    // fileNew gets. Reading it as another type would give null.
    QCOMPARE(params.value(QStringLiteral("canvases")).value<ZBCanvasMemo *>(), canvas);
    QVERIFY(tool(*note, QStringLiteral("ID_SMOOTHPEN_213faf"))->isChecked());
    QVERIFY(!tool(*note, QStringLiteral("ID_SMOOTHPEN_eb4849"))->isChecked());
}

void TestMemo::eraserButton()
{
    m_app->moduleManager()->setModuleID(QStringLiteral("ID_ITEM_DELETE_ITEM"), kEraserModule);
    auto note = makeNote();
    ZBCanvasMemo *canvas = canvasOf(*note);
    // Taken before the click to show that choosing the eraser leaves the pen's settings alone.
    const QJsonObject before = canvas->moduleData()->brushRecord();
    PlatformCallLog::clear();

    tool(*note, QStringLiteral("ID_ITEM_DELETE_ITEM"))->click();

    QCOMPARE(PlatformCallLog::names(), (QStringList{QStringLiteral("getDispatcher"), QStringLiteral("switchModule")}));
    QCOMPARE(canvas->moduleData()->brushRecord(), before);
    const QVariantMap sw = lastCall(QStringLiteral("switchModule")).params;
    QCOMPARE(sw.value(QStringLiteral("moduleId")).toString(), kEraserModule);
    QCOMPARE(sw.value(QStringLiteral("itemId")).toString(), QStringLiteral("ID_ITEM_DELETE_ITEM"));
    const QVariantMap params = sw.value(QStringLiteral("params")).toMap();
    QCOMPARE(params.size(), 2);
    QCOMPARE(params.value(QStringLiteral("canvases")).value<ZBCanvasMemo *>(), canvas);
    // toInt() would also accept the text "20", so the stored type is checked separately.
    QCOMPARE(params.value(QStringLiteral("width")).userType(), int(QMetaType::Int));
    QCOMPARE(params.value(QStringLiteral("width")).toInt(), 20);
}

// No mappings are set, so both lookups come back without a module. Each click still asks the
// manager once, but neither goes on to the dispatcher.
void TestMemo::emptyModuleSendsNoSwitch()
{
    auto note = makeNote();
    ZBCanvasMemo *canvas = canvasOf(*note);
    PlatformCallLog::clear();

    tool(*note, QStringLiteral("ID_SMOOTHPEN_333333"))->click();
    tool(*note, QStringLiteral("ID_ITEM_DELETE_ITEM"))->click();

    QCOMPARE(callNames(m_app->moduleManager()->calls()), (QStringList{QStringLiteral("getModuleID"), QStringLiteral("getModuleID")}));
    // The colour has reached the canvas all the same; the module stays.
    QCOMPARE(PlatformCallLog::names(), QStringList{QStringLiteral("sltReceiveBrushData")});
    QCOMPARE(canvas->moduleData()->pen().color(), QColor("#333333"));
    // Still the item set as default while the note was being built.
    QCOMPARE(canvas->dispatcher()->itemId(), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
}

void TestMemo::noModuleManager()
{
    // Declared before the note, so it is destroyed after it.
    NoModulesApplication app(m_app.get());
    auto note = makeNote(&app);
    tool(*note, QStringLiteral("ID_SMOOTHPEN_213faf"))->click();
    tool(*note, QStringLiteral("ID_ITEM_DELETE_ITEM"))->click();
    QCOMPARE(canvasOf(*note)->moduleData()->pen().color(), QColor("#213faf"));
    // The log still holds the calls from building the note, so the test looks for the absence of
    // one name instead of an empty log.
    QVERIFY(!PlatformCallLog::names().contains(QStringLiteral("switchModule")));
}

void TestMemo::penConserveIgnored()
{
    // With the mapping in place, an attempt to switch would reach the log; without it, an empty
    // lookup could hide one.
    m_app->moduleManager()->setModuleID(QStringLiteral("ID_ITEM_STROKE_SMOOTH"), kSmoothModule);
    auto note = makeNote();
    const QJsonObject before = canvasOf(*note)->moduleData()->brushRecord();
    PlatformCallLog::clear();

    // Calls the slot directly with the id and settings, without going through a button.
    note->slotClickButton(QStringLiteral("ID_PEN_CONSERVE"), {{QStringLiteral("Color"), QStringLiteral("#000000")}});

    QVERIFY(PlatformCallLog::names().isEmpty());
    QVERIFY(m_app->moduleManager()->calls().isEmpty());
    QCOMPARE(canvasOf(*note)->moduleData()->brushRecord(), before);
}

// Points are in the note's coordinates with the 80-pixel column: the close button covers 5 to 74
// both ways, the tool frame starts at (10, 315) and the canvas at x 80. The row marked "tool" gets
// its point from the button's real position, which depends on the layout.
void TestMemo::dragByColumnOnly_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("moves");

    // Between the close button and the tool frame.
    QTest::newRow("bare column") << QStringLiteral("note") << QPoint(20, 200) << true;
    // The tool frame above the buttons passes its presses on.
    QTest::newRow("tool frame") << QStringLiteral("note") << QPoint(20, 330) << true;
    QTest::newRow("canvas") << QStringLiteral("note") << QPoint(300, 200) << false;
    QTest::newRow("close button") << QStringLiteral("close") << QPoint(20, 20) << false;
    QTest::newRow("tool button") << QStringLiteral("tool") << QPoint(20, 0) << false;
}

void TestMemo::dragByColumnOnly()
{
    QFETCH(QString, where);
    QFETCH(QPoint, press);
    QFETCH(bool, moves);

    auto note = makeNote();
    note->move(100, 50);
    note->show();
    QVERIFY(QTest::qWaitForWindowExposed(note.get()));

    QPoint local = press;
    if (where == QLatin1String("tool")) {
        QToolButton *button = tool(*note, QStringLiteral("ID_SMOOTHPEN_333333"));
        local = button->mapTo(note.get(), QPoint(button->width() / 2, button->height() / 2));
    }
    // Delivered to the child under the pointer, as the window system does.
    QWidget *target = note->childAt(local);
    // childAt() returns null where no child covers the point, so the press then goes to the note
    // itself.
    if (!target)
        target = note.get();
    const QPoint inTarget = target->mapFrom(note.get(), local);
    const QPoint start = note->pos();
    // Fixed before anything moves. The later events add their offsets to this value, so they
    // describe the pointer's path on the screen even after the window has followed it.
    const QPoint global = target->mapToGlobal(inTarget);

    sendMouse(target, QEvent::MouseButtonPress, inTarget, global);
    sendMouse(target, QEvent::MouseMove, inTarget + QPoint(30, 10), global + QPoint(30, 10));
    QCOMPARE(note->pos(), moves ? start + QPoint(30, 10) : start);

    // The release moves by its way from the last move as well.
    sendMouse(target, QEvent::MouseButtonRelease, inTarget + QPoint(35, 5), global + QPoint(35, 5));
    // From a start of (100, 50), the move leads to (130, 60) and the release adds (5, -5), ending
    // at (135, 55).
    QCOMPARE(note->pos(), moves ? start + QPoint(35, 5) : start);
}

void TestMemo::closeHidesThenKeepsFile()
{
    auto note = makeNote();
    note->show();
    QVERIFY(QTest::qWaitForWindowExposed(note.get()));
    ZBCanvasMemo *canvas = canvasOf(*note);
    drawStroke(canvas, {QPoint(50, 50), QPoint(120, 80)});
    QCOMPARE(canvas->strokes().size(), 1);

    QVector<bool> visibleAtSignal;
    // Records visibility while the signal is being emitted, which shows that the note is already
    // hidden when listeners hear of it. The list gets one entry per emission.
    connect(note.get(), &ZBNoteWidget::signalSetKeepFile, this,
            [&visibleAtSignal, &note]() { visibleAtSignal << note->isVisible(); });
    QSignalSpy keep(note.get(), &ZBNoteWidget::signalSetKeepFile);

    note->findChild<QPushButton *>()->click();

    QCOMPARE(keep.count(), 1);
    QCOMPARE(keep.first().first().toBool(), true);
    QCOMPARE(visibleAtSignal, QVector<bool>{false});

    note->show();
    // The same canvas object with its stroke is still there, so closing neither destroys nor
    // clears it.
    QCOMPARE(canvasOf(*note), canvas);
    QCOMPARE(canvas->strokes().size(), 1);
}

void TestMemo::drawAndErase()
{
    // Both mappings are needed, since a click whose lookup finds no module leaves the canvas in
    // its previous mode.
    m_app->moduleManager()->setModuleID(QStringLiteral("ID_ITEM_STROKE_SMOOTH"), kSmoothModule);
    m_app->moduleManager()->setModuleID(QStringLiteral("ID_ITEM_DELETE_ITEM"), kEraserModule);
    auto note = makeNote();
    note->show();
    QVERIFY(QTest::qWaitForWindowExposed(note.get()));
    ZBCanvasMemo *canvas = canvasOf(*note);

    // The starting pen, then the blue one.
    drawStroke(canvas, {QPoint(40, 300), QPoint(200, 300)});
    tool(*note, QStringLiteral("ID_SMOOTHPEN_213faf"))->click();
    drawStroke(canvas, {QPoint(100, 100), QPoint(150, 120), QPoint(220, 100)});

    QList<QGraphicsPathItem *> strokes = canvas->strokes();
    QCOMPARE(strokes.size(), 2);
    // strokes() lists the oldest first: the red one from the starting pen, then the blue.
    QCOMPARE(strokes.at(0)->pen().color(), QColor("#eb4849"));
    QGraphicsPathItem *blue = strokes.at(1);
    QCOMPARE(blue->pen().color(), QColor("#213faf"));
    QCOMPARE(blue->pen().widthF(), 5.0);
    // contains() expects item coordinates, so passing scene points relies on the stroke item
    // having no offset of its own. The first point is the stroke's middle vertex, the second lies
    // 80 pixels below it.
    QVERIFY(blue->contains(canvas->mapToScene(QPoint(150, 120))));
    QVERIFY(!blue->contains(canvas->mapToScene(QPoint(150, 200))));

    // The stroke shows on screen in its colour.
    const QImage shot = canvas->viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(QPoint(150, 120)), QColor("#213faf"));
    QCOMPARE(shot.pixelColor(QPoint(150, 200)), QColor(Qt::white));

    // The eraser takes the stroke under the pointer and no other.
    tool(*note, QStringLiteral("ID_ITEM_DELETE_ITEM"))->click();
    // The eraser is 20 wide, so at y 128 it reaches up to 118, while the blue ink around (150,
    // 120) extends down to about 122. The red stroke at y 300 is far out of reach.
    drawStroke(canvas, {QPoint(150, 128), QPoint(152, 128)});
    // Fetched again because the earlier list, like `blue`, still points at the erased item.
    strokes = canvas->strokes();
    QCOMPARE(strokes.size(), 1);
    QCOMPARE(strokes.first()->pen().color(), QColor("#eb4849"));

    // Back to a pen, the canvas writes again.
    tool(*note, QStringLiteral("ID_SMOOTHPEN_333333"))->click();
    drawStroke(canvas, {QPoint(60, 400), QPoint(90, 420)});
    QCOMPARE(canvas->strokes().size(), 2);
    QCOMPARE(canvas->strokes().last()->pen().color(), QColor("#333333"));
}

void TestMemo::secondInitKeepsThePensOnTheShownCanvas()
{
    m_app->moduleManager()->setModuleID(QStringLiteral("ID_ITEM_STROKE_SMOOTH"), kSmoothModule);
    auto note = makeNote();
    note->show();
    QVERIFY(QTest::qWaitForWindowExposed(note.get()));
    // The second init() comes while the note is on screen. Pens and canvas must still belong
    // together afterwards.
    note->init(QVariantMap());

    // The blue pen on screen, then a stroke on the canvas on screen.
    QToolButton *blue = nullptr;
    // Looks for a visible button rather than using tool(), which would return the first match even
    // if it were a hidden leftover.
    for (QToolButton *button : note->findChildren<QToolButton *>()) {
        if (button->isVisible() && button->property("ID").toString() == QLatin1String("ID_SMOOTHPEN_213faf"))
            blue = button;
    }
    QVERIFY(blue);
    ZBCanvasMemo *shown = nullptr;
    for (ZBCanvasMemo *canvas : note->findChildren<ZBCanvasMemo *>()) {
        if (canvas->isVisible())
            shown = canvas;
    }
    QVERIFY(shown);
    blue->click();
    drawStroke(shown, {QPoint(100, 100), QPoint(200, 120)});
    QCOMPARE(shown->strokes().size(), 1);
    QCOMPARE(shown->strokes().first()->pen().color(), QColor("#213faf"));

    // findChildren() also counts hidden widgets and those still waiting for deleteLater(), so
    // nothing from the first init() may linger as a second canvas or panel.
    QCOMPARE(note->findChildren<ZBCanvasMemo *>().size(), 1);
    QCOMPARE(note->findChildren<ZBToolbarButtonPanel *>().size(), 1);
}

void TestMemo::inkFollowsThePointer_data()
{
    QTest::addColumn<QVector<QPoint>>("points");

    QTest::newRow("stroke") << QVector<QPoint>{QPoint(100, 100), QPoint(200, 150), QPoint(220, 300)};
    // One point means no move event, and the press alone must still leave a dot.
    QTest::newRow("tap") << QVector<QPoint>{QPoint(150, 150)};
}

void TestMemo::inkFollowsThePointer()
{
    QFETCH(QVector<QPoint>, points);
    // Wide enough to leave a solid core to test within the antialiased edges.
    constexpr int kWidth = 12;
    m_app->frame()->setParameters(QStringLiteral("frameDrawLineShape"), QString::number(kWidth));
    auto note = makeNote();
    note->show();
    QVERIFY(QTest::qWaitForWindowExposed(note.get()));
    ZBCanvasMemo *canvas = canvasOf(*note);

    drawStroke(canvas, points);

    QCOMPARE(canvas->strokes().size(), 1);
    const QPainterPath path = canvas->strokes().first()->path();
    // The path must begin where the pointer went down, not at the path's default origin.
    QCOMPARE(QPointF(path.elementAt(0)), canvas->mapToScene(points.first()));
    // Ink covers the pointer's way at the pen's width, antialiased edges
    // aside, and nothing else: no line from the canvas's corner.
    const QPainterPath inside = inkAlong(points, kWidth - 2);
    const QPainterPath outside = inkAlong(points, kWidth + 4);
    const QImage shot = canvas->viewport()->grab().toImage();
    const QColor pen("#eb4849");
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // Pixel x covers the span from x to x + 1, so its centre is what is tested against the
            // outlines.
            const QPointF centre(x + 0.5, y + 0.5);
            const QColor colour = shot.pixelColor(x, y);
            if (inside.contains(centre)) {
                QVERIFY2(colour == pen, qPrintable(QStringLiteral("no ink at %1, %2").arg(x).arg(y)));
                ++inked;
            } else if (!outside.contains(centre)) {
                QVERIFY2(colour == Qt::white, qPrintable(QStringLiteral("stray ink at %1, %2").arg(x).arg(y)));
            }
        }
    }
    // Guards against a pass in which no pixel fell inside the expected ink and its colour was not
    // checked at all.
    QVERIFY(inked > 0);
}

// The ink reaches 2.5 from the line and the eraser 10 from the tap, so they touch up to a distance
// of 12.5. The tap at (170, 330) lies in the stroke's bounding box and in the area the open L
// would enclose if filled, so a hit test by box or fill would wrongly remove the stroke.
void TestMemo::eraserTakesOnlyInkUnderIt_data()
{
    QTest::addColumn<QPoint>("tap");
    QTest::addColumn<bool>("removed");

    // The stroke is an L of a 5-pixel pen, the eraser 20 wide.
    QTest::newRow("inside the bend, 70 px from the ink") << QPoint(170, 330) << false;
    QTest::newRow("on the ink") << QPoint(100, 250) << true;
    QTest::newRow("on the corner") << QPoint(100, 400) << true;
    // 11 from the line: the eraser reaches x 101, and the ink extends to 102.5.
    QTest::newRow("eraser's edge over the ink") << QPoint(111, 250) << true;
    // 14 from the line: the eraser stops at x 104, short of the ink.
    QTest::newRow("just clear of the ink") << QPoint(114, 250) << false;
    // The line ends at x 400 and the eraser reaches back to 404, so even a cap of 2.5 stays clear.
    QTest::newRow("just clear of the open end") << QPoint(414, 400) << false;
}

void TestMemo::eraserTakesOnlyInkUnderIt()
{
    QFETCH(QPoint, tap);
    QFETCH(bool, removed);
    // Only the eraser needs a mapping; the stroke is drawn with the starting pen.
    m_app->moduleManager()->setModuleID(QStringLiteral("ID_ITEM_DELETE_ITEM"), kEraserModule);
    auto note = makeNote();
    note->show();
    QVERIFY(QTest::qWaitForWindowExposed(note.get()));
    ZBCanvasMemo *canvas = canvasOf(*note);
    drawStroke(canvas, {QPoint(100, 100), QPoint(100, 400), QPoint(400, 400)});
    // Without this check, a stroke that was not drawn would look like an erased one in the rows
    // that expect removal.
    QCOMPARE(canvas->strokes().size(), 1);

    tool(*note, QStringLiteral("ID_ITEM_DELETE_ITEM"))->click();
    // A press and release with no move, so erasing must work on a tap as well as on a drag.
    drawStroke(canvas, {tap});

    QCOMPARE(canvas->strokes().isEmpty(), removed);
}

// Supplies main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
