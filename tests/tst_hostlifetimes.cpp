// SPDX-License-Identifier: LGPL-2.1-or-later
// A host frees its objects when it likes: it replaces its document, lets a
// deleted slide go with its undo history, closes a canvas or a window,
// removes an object. Each case here frees one while a widget shows it and
// then uses the widget as the user would: nothing may read what went, and
// nothing reaches the host about it. Run under AddressSanitizer, a read of
// freed memory fails the test.
#include "animationfixture.h"
#include "common/menurunner.h"
#include "exampleobjectproperties.h"
#include "exampleobjectslide.h"
#include "exampleprimitiveitem.h"
#include "framelistitem.h"
#include "iconlable.h"
#include "host/hostmetatypes.h"
#include "menuwidgets/menudynamicwidget.h"
#include "menuwidgets/settinglink.h"
#include "objanimation/zbobjanimationwidget.h"
#include "objanimation/zbsetlistwidget.h"
#include "pageeffect/slidetransitionplayback.h"
#include "pageeffect/zbeffectwidget.h"
#include "pen_shape/zbpenboxnotation.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "platform/zbcanvas.h"
#include "platform/zbpresentation.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "settingdockwidget.h"
#include "setup_setting/toolbarmainmenuhelps.h"
#include "tools/zbscreenshottoolpanel.h"
#include "zbpopupview.h"
#include "zbthumbnaillistwidget.h"
#include "zbtoolbardeletewidget.h"

#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(ExamplePresentation::SlideKind)

namespace {

using SlideKind = ExamplePresentation::SlideKind;

const QString kPrepare = QStringLiteral("ID_MODE_PREPARE");

// The example presentation as a QObject: a presentation class of the
// document library, which widgets can watch.
class ObjectPresentation : public ZBPresentation
{
public:
    explicit ObjectPresentation(int slides)
        : m_slides(slides)
    {
    }
    int getSlideCount() override { return m_slides.getSlideCount(); }
    IZBSlide *getSlide(int index) override { return m_slides.getSlide(index); }
    QVector<IZBSlide *> pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides) override
    {
        return m_slides.pasteSlides(after, slides);
    }
    void deleteSlides(QVector<IZBSlide *> slides) override { m_slides.deleteSlides(slides); }
    void updateSlidesZOrder(QVector<IZBSlide *> moved, IZBSlide *reference, IZBSlide *target) override
    {
        m_slides.updateSlidesZOrder(moved, reference, target);
    }
    void updateSlides(QVector<IZBSlide *> slides, QVariantMap changes) override { m_slides.updateSlides(slides, changes); }
    void fileNew(QVariantMap params) override { m_slides.fileNew(params); }

private:
    ExamplePresentation m_slides;
};

// The example presentation, noting the calls that hand slides back.
class NotingPresentation : public ExamplePresentation
{
public:
    using ExamplePresentation::ExamplePresentation;
    QVector<IZBSlide *> pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides) override
    {
        calls << QStringLiteral("paste");
        return ExamplePresentation::pasteSlides(after, slides);
    }
    void updateSlides(QVector<IZBSlide *> slides, QVariantMap changes) override
    {
        calls << QStringLiteral("update");
        ExamplePresentation::updateSlides(slides, changes);
    }
    QStringList calls;
};

// A slide that hands back a picture of its own under "Thumbnail", not
// the strip's.
class OwnPictureSlide : public ExampleSlide
{
public:
    using ExampleSlide::ExampleSlide;
    QVariant getParameters(QString key) override
    {
        if (key == QLatin1String("Thumbnail"))
            return QVariant::fromValue(picture.get());
        return ExampleSlide::getParameters(key);
    }
    std::unique_ptr<QPixmap> picture = std::make_unique<QPixmap>(20, 20);
};

// The example presentation whose first slide the test may replace.
class FirstReplaced : public ExamplePresentation
{
public:
    using ExamplePresentation::ExamplePresentation;
    IZBSlide *getSlide(int index) override
    {
        return index == 0 && first ? first.get() : ExamplePresentation::getSlide(index);
    }
    std::unique_ptr<OwnPictureSlide> first;
};

// The _data() rows of both kinds of slide: plain ones, which cannot be
// watched, and QObject ones.
void addSlideKinds()
{
    QTest::addColumn<SlideKind>("kind");
    QTest::newRow("plain slides") << SlideKind::Plain;
    QTest::newRow("QObject slides") << SlideKind::Object;
}

QString idOf(IZBSlide *slide)
{
    return slide ? slide->getParameters(QStringLiteral("ID")).toString() : QStringLiteral("(none)");
}

FrameListItem *stripRow(const ZBThumbnailListWidget &strip, int row)
{
    return static_cast<FrameListItem *>(strip.item(row));
}

// The slides of the strip's shown rows, which a re-sync has made the
// presentation's own.
QStringList shownRows(const ZBThumbnailListWidget &strip)
{
    QStringList ids;
    for (int i = 0; i < strip.count(); ++i) {
        if (!strip.item(i)->isHidden())
            ids << idOf(stripRow(strip, i)->getSlide());
    }
    return ids;
}

// The strip as a host sets it up, over `presentation`.
void setUpStrip(ZBThumbnailListWidget &strip, ExampleApplication &app, IZBPresentation *presentation,
                IZBCanvas *canvas = nullptr)
{
    app.frame()->setFrameMode(kPrepare);
    strip.setIZBApplication(&app);
    strip.init({});
    strip.bindPresentation(canvas ? canvas : app.canvas(), presentation);
}

void setUpDock(SettingDockWidget &dock, IZBApplication *app, IZBPresentation *presentation)
{
    dock.setIZBApplication(app);
    dock.init({});
    dock.sltBindPresentation(nullptr, presentation);
}

void chooseFromPageMenu(ZBThumbnailListWidget &strip, const QString &id)
{
    QAction action;
    action.setProperty("b_ID", id);
    strip.slotActionTriggerd(&action);
}

QToolButton *rowButton(QListWidget *list, int row, const QString &id)
{
    QWidget *widget = list->itemWidget(list->item(row));
    for (QToolButton *button : widget ? widget->findChildren<QToolButton *>() : QList<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

QAction *menuEntry(QMenu *menu, const QString &id)
{
    for (QAction *action : menu->actions()) {
        if (action->property("ID").toString() == id)
            return action;
    }
    return nullptr;
}

QSlider *durationSlider(QMenu *menu)
{
    QAction *entry = menuEntry(menu, QStringLiteral("ID_OBJANIMATION_ITEM_DURATION"));
    auto *widgetAction = entry && entry->menu() ? qobject_cast<QWidgetAction *>(entry->menu()->actions().value(0)) : nullptr;
    return widgetAction && widgetAction->defaultWidget() ? widgetAction->defaultWidget()->findChild<QSlider *>() : nullptr;
}

} // namespace

class TestHostLifetimes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void animationModelReplaced_data();
    void animationModelReplaced();
    void deletedSlideFreedBeforeResync_data();
    void deletedSlideFreedBeforeResync();
    void foreignThumbnailIsNotShown_data();
    void foreignThumbnailIsNotShown();
    void cutSlideFreedBeforePaste_data();
    void cutSlideFreedBeforePaste();
    void dockSlideFreed_data();
    void dockSlideFreed();
    void presentationFreed();
    void canvasFreed();
    void windowFreed_data();
    void windowFreed();
    void selectedObjectFreedWhileMenuOpen();
};

void TestHostLifetimes::initTestCase()
{
    quietPlatformMessages();
    PanelForge::registerHostMetaTypes();
}

void TestHostLifetimes::cleanup()
{
    MenuRunner::setRunner({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHostLifetimes::animationModelReplaced_data()
{
    // When the host replaces the model: before the user clicks a row's
    // button, or while the row's menu is open, before the choice.
    QTest::addColumn<bool>("whileMenuOpen");
    QTest::addColumn<QString>("entry");
    QTest::newRow("play button") << false << "start_animation";
    QTest::newRow("more button") << false << "tool_animation";
    QTest::newRow("menu: delete") << true << "ID_OBJANIMATION_ITEM_DELETE";
    QTest::newRow("menu: trigger mode") << true << "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS";
    QTest::newRow("menu: trigger object") << true << "ID_OBJANIMATION_ITEM_TRIGGER";
    QTest::newRow("menu: duration") << true << "ID_OBJANIMATION_ITEM_DURATION";
}

void TestHostLifetimes::animationModelReplaced()
{
    QFETCH(bool, whileMenuOpen);
    QFETCH(QString, entry);
    AnimationHost host;
    QVERIFY(host.isValid());
    host.app()->frame()->setFrameMode(kPrepare);
    host.insertRecord(QStringLiteral("0o1"), QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN"));
    host.insertRecord(QStringLiteral("0o2"), QStringLiteral("ID_OBJANIMATION_ENTER_FADE"));
    SettingDockWidget dock;
    setUpDock(dock, host.app(), host.app()->presentation());
    dock.slotStateChanged(QStringLiteral("frameMode"), QString(), kPrepare);
    dock.sltActiveSlide(host.app()->canvas(), host.slide(0));
    dock.slotUpdateWindow();
    QStringList reported;
    connect(&dock, &SettingDockWidget::signalClickButton, this, [&](const QString &id, const QVariantMap &) {
        reported << id;
        return true;
    });
    connect(&dock, &SettingDockWidget::signalEffcectItemsStart, this, [&] { reported << QStringLiteral("start"); });
    connect(&dock, &SettingDockWidget::signalEffcectWindowItemsSelect, this, [&] { reported << QStringLiteral("select"); });
    QListWidget *list = dock.animationPage()->m_pSetList->listWidget();
    QCOMPARE(list->count(), 2);

    bool menuRan = false;
    MenuRunner::setRunner([&](QMenu *menu, const QPoint &) -> QAction * {
        menuRan = true;
        if (!whileMenuOpen)
            return nullptr;
        QAction *chosen = menuEntry(menu, entry);
        QSlider *slider = durationSlider(menu);
        QMenu *objects = chosen ? chosen->menu() : nullptr;
        reported.clear();
        host.slide(0)->replaceTreeModel();
        if (entry == QLatin1String("ID_OBJANIMATION_ITEM_DURATION")) {
            [&] { QVERIFY(slider); }();
            if (slider)
                slider->setValue(slider->value() + 3);
            return nullptr;
        }
        if (objects && !objects->actions().isEmpty())
            chosen = objects->actions().constLast();
        [&] { QVERIFY(chosen); }();
        if (chosen)
            chosen->trigger();
        return chosen;
    });
    const QPointer<QToolButton> button =
        rowButton(list, 0, whileMenuOpen ? QStringLiteral("tool_animation") : entry);
    QVERIFY(button);
    if (!whileMenuOpen) {
        host.slide(0)->replaceTreeModel();
        reported.clear();
    }
    button->click();
    QCOMPARE(menuRan, whileMenuOpen);
    QCOMPARE(reported, QStringList());
    // The rows of the model that went are off the list.
    QCOMPARE(list->count(), 0);

    // The next model shown brings rows of its own.
    host.insertRecord(QStringLiteral("0o3"), QStringLiteral("ID_OBJANIMATION_ENTER_FADE"));
    dock.slotUpdateWindow();
    QCOMPARE(list->count(), 1);
}

void TestHostLifetimes::deletedSlideFreedBeforeResync_data()
{
    addSlideKinds();
}

void TestHostLifetimes::deletedSlideFreedBeforeResync()
{
    QFETCH(SlideKind, kind);
    ExampleApplication app;
    ExamplePresentation presentation(4, kind);
    ZBThumbnailListWidget strip;
    setUpStrip(strip, app, &presentation);
    strip.setListItemSelected(presentation.getSlide(1));

    // The host deletes the second slide and, keeping no undo history,
    // frees it before it re-syncs the strip.
    chooseFromPageMenu(strip, QStringLiteral("ID_SLIDE_DELETE"));
    presentation.dropDeletedSlides();
    strip.setListItemSelected(presentation.getSlide(1));

    QCOMPARE(shownRows(strip), (QStringList{"slide-1", "slide-3", "slide-4"}));
    QCOMPARE(strip.getCurrentIndex(), QStringLiteral("2"));
    QCOMPARE(strip.getCurrentItem()->getSlide(), presentation.getSlide(1));
    QSignalSpy pressed(&strip, &ZBThumbnailListWidget::sigCurrentListItemPressed);
    strip.slotFind(strip.item(0));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(idOf(pressed.at(0).at(0).value<IZBSlide *>()), QStringLiteral("slide-1"));
}

void TestHostLifetimes::foreignThumbnailIsNotShown_data()
{
    // The new object comes under an "ID" of its own, or under the one of
    // the slide it replaces (the host reloaded it).
    QTest::addColumn<QString>("id");
    QTest::newRow("another slide") << "c";
    QTest::newRow("the same slide reloaded") << "slide-1";
}

void TestHostLifetimes::foreignThumbnailIsNotShown()
{
    QFETCH(QString, id);
    ExampleApplication app;
    FirstReplaced presentation(2);
    ZBThumbnailListWidget strip;
    setUpStrip(strip, app, &presentation);
    strip.setListItemSelected(presentation.getSlide(1));

    // The host puts a slide with a picture of its own in the first place,
    // re-syncs the strip, then lets the picture go.
    presentation.first = std::make_unique<OwnPictureSlide>(id, Qt::white);
    OwnPictureSlide *slide = presentation.first.get();
    strip.setListItemSelected(presentation.getSlide(1));
    slide->picture.reset();

    FrameListItem *first = stripRow(strip, 0);
    first->iconLabel()->grab();
    QCOMPARE(first->slideId(), id);
    QVERIFY(!first->iconPixmap());
    // The row took the new object over: a press reports it.
    QSignalSpy pressed(&strip, &ZBThumbnailListWidget::sigCurrentListItemPressed);
    strip.slotFind(first);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<IZBSlide *>(), static_cast<IZBSlide *>(slide));
}

void TestHostLifetimes::cutSlideFreedBeforePaste_data()
{
    // A plain slide cannot be watched: the strip hands it back as it got
    // it, and the host, which freed it, pastes nothing. A QObject slide
    // leaves the clipboard when it is destroyed.
    QTest::addColumn<SlideKind>("kind");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("plain slides") << SlideKind::Plain << QStringList{"paste"};
    QTest::newRow("QObject slides") << SlideKind::Object << QStringList();
}

void TestHostLifetimes::cutSlideFreedBeforePaste()
{
    QFETCH(SlideKind, kind);
    QFETCH(QStringList, calls);
    ExampleApplication app;
    NotingPresentation presentation(3, kind);
    ZBThumbnailListWidget strip;
    setUpStrip(strip, app, &presentation);
    strip.setListItemSelected(presentation.getSlide(0));
    chooseFromPageMenu(strip, QStringLiteral("ID_SLIDE_CUT"));
    strip.setListItemSelected(presentation.getSlide(0));
    presentation.dropDeletedSlides();

    chooseFromPageMenu(strip, QStringLiteral("ID_SLIDE_PASTE"));

    QCOMPARE(presentation.calls, calls);
    QCOMPARE(presentation.slideIds(), (QStringList{"slide-2", "slide-3"}));
    QCOMPARE(shownRows(strip), presentation.slideIds());
}

void TestHostLifetimes::dockSlideFreed_data()
{
    addSlideKinds();
}

void TestHostLifetimes::dockSlideFreed()
{
    QFETCH(SlideKind, kind);
    ExampleApplication app;
    NotingPresentation presentation(3, kind);
    SettingDockWidget dock;
    setUpDock(dock, &app, &presentation);
    dock.sltActiveSlide(app.canvas(), presentation.getSlide(1));
    QCOMPARE(dock.currentSlide(), presentation.getSlide(1));

    // The host replaces its document; the old slides go at once.
    presentation.fileNew({});
    presentation.dropDeletedSlides();

    QVERIFY(!dock.currentSlide());
    dock.grabScreenWidgetToSlider(QStringLiteral("/pictures/back.png"));
    QCOMPARE(presentation.calls, QStringList());
    // The next activation gives the page a slide again.
    dock.sltActiveSlide(app.canvas(), presentation.getSlide(0));
    dock.grabScreenWidgetToSlider(QStringLiteral("/pictures/back.png"));
    QCOMPARE(presentation.calls, QStringList{"update"});
}

void TestHostLifetimes::presentationFreed()
{
    ExampleApplication app;
    auto presentation = std::make_unique<ObjectPresentation>(3);
    ZBThumbnailListWidget strip;
    setUpStrip(strip, app, presentation.get());
    strip.setListItemSelected(presentation->getSlide(1));
    SettingDockWidget dock;
    setUpDock(dock, &app, presentation.get());
    dock.sltActiveSlide(app.canvas(), presentation->getSlide(1));

    // The host closes the document, slides and all.
    presentation.reset();

    QVERIFY(!dock.presentation());
    QVERIFY(!dock.currentSlide());
    dock.grabScreenWidgetToSlider(QStringLiteral("/pictures/back.png"));
    strip.setListItemSelected(nullptr);
    for (const char *id : {"ID_SLIDE_COPY", "ID_SLIDE_DELETE", "ID_SLIDE_DOWN"})
        chooseFromPageMenu(strip, QLatin1String(id));
    // A press on a row whose slide went reports nothing.
    QSignalSpy pressed(&strip, &ZBThumbnailListWidget::sigCurrentListItemPressed);
    strip.slotFind(strip.item(0));
    QCOMPARE(pressed.count(), 0);
    QVERIFY(!strip.copiedSlide());
}

void TestHostLifetimes::canvasFreed()
{
    ExampleApplication app;
    QWidget canvasWidget;
    auto canvas = std::make_unique<ZBCanvas>();
    canvas->setWidget(&canvasWidget);
    SettingDockWidget dock;
    setUpDock(dock, &app, nullptr);
    dock.setZBCanvas(canvas.get());
    dock.slotStateChanged(QStringLiteral("frameSupportOpgl"), false, true);
    ZBThumbnailListWidget strip;
    setUpStrip(strip, app, app.presentation(), canvas.get());

    // The host closes the canvas window.
    canvas.reset();

    // A transition picked now is stored; there is no canvas to preview it on.
    QVERIFY(dock.sltClickEffect(QStringLiteral("ID_SLIDE_EFFECT_QC"), {}));
    QCOMPARE(app.canvas()->getActiveSlide()->getParameters(QStringLiteral("EffectType")).toString(),
             QStringLiteral("ID_SLIDE_EFFECT_QC"));
    QVERIFY(!dock.transitionPlayback()->player());
    // A new slide is asked for without the canvas that went.
    strip.addListItem();
    const QVector<RecordedCall> commands = app.commandTarget()->calls();
    QCOMPARE(commands.size(), 1);
    QVERIFY(commands.first().params.value(QStringLiteral("canvases")).value<QVector<IZBCanvas *>>().isEmpty());
}

void TestHostLifetimes::windowFreed_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("eraser and zoom") << "zoom";
    QTest::newRow("subject tools") << "subject";
    QTest::newRow("shape box") << "shape";
    QTest::newRow("screen capture") << "capture";
    QTest::newRow("help page") << "help";
}

void TestHostLifetimes::windowFreed()
{
    QFETCH(QString, widget);
    ResourceFixture files;
    QVERIFY(files.isValid());
    ExampleApplication app;
    const QString tempDir = files.prepareCapture(app.frame());
    auto window = std::make_unique<ExampleWindowDelegate>(app.canvas());
    auto parentWindow = std::make_unique<QWidget>();
    ZBToolbarDeleteWidget zoom;
    ZBSubjectView subject;
    ZBPenBoxNotation shape;
    ZBScreenshotToolpanel capture;
    zoom.setIZBApplication(&app);
    subject.setIZBApplication(&app);
    shape.setIZBApplication(&app);
    capture.setIZBApplication(&app);
    zoom.setWindowDelegate(window.get());
    subject.setWindowDelegate(window.get());
    shape.setWindowDelegate(window.get());
    zoom.init({});
    subject.init({});
    shape.init({});
    capture.init({});
    capture.setCanvas(app.canvas(), window.get());
    // The help page takes no parent of its own; its warnings go over this one.
    MainMenuHelps help(parentWindow.get());
    help.setIZBApplication(&app);
    help.init({});
    QWidget *warningParent = &help;
    help.setWarningRunner([&](QMessageBox &box) {
        warningParent = box.parentWidget();
        return int(QMessageBox::Cancel);
    });

    // The host closes the windows the widgets were handed.
    window.reset();
    parentWindow.reset();
    app.callLog()->clear();
    app.commandTarget()->clear();

    if (widget == QLatin1String("zoom")) {
        zoom.slotSliderReleased();
    } else if (widget == QLatin1String("subject")) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no window delegate")));
        subject.executionAction(QStringLiteral("ID_PHYS_STOPWATCH"));
    } else if (widget == QLatin1String("shape")) {
        shape.setCurBrush(QStringLiteral("ID_SHAPE_LINE"));
    } else if (widget == QLatin1String("help")) {
        // No manual is installed: the warning shows without the window.
        help.findChild<QToolButton *>(QStringLiteral("helpManual"))->click();
        QVERIFY(!warningParent);
    } else {
        const QString picture = tempDir + QStringLiteral("shot.png");
        QVERIFY(ResourceFixture::writePng(picture, QSize(8, 8), Qt::blue));
        app.frame()->setFrameMode(QStringLiteral("ID_MODE_TEACHING"));
        app.frame()->setFrameMode(QStringLiteral("ID_SLIDE_NEW_TRANSPARENT"));
        capture.show();
        auto *current = capture.findChild<QRadioButton *>(QStringLiteral("ID_TOOL_SCREENCAPTURER_CUR_SLIDE"));
        QVERIFY(current);
        current->setChecked(true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no host window")));
        capture.onCaptureScreen(picture);
        // The picture still reaches the slide; only leaving the mode needs the window.
        QCOMPARE(app.callLog()->summary(), QStringList{"module:createItem"});
        return;
    }
    QCOMPARE(app.commandTarget()->calls().size(), 0);
}

void TestHostLifetimes::selectedObjectFreedWhileMenuOpen()
{
    ExampleApplication app;
    app.frame()->setParameters(QStringLiteral("imageDir"), QStringLiteral("/nonexistent/images/"));
    app.frame()->setFrameMode(kPrepare);
    QWidget window;
    auto object = std::make_unique<ExamplePrimitiveItem>(QStringLiteral("obj-1"), QStringLiteral("Rect"));
    ExampleObjectProperties::addRectangleProperties(object.get());
    object->setParameter(QStringLiteral("InteractiveType"), QStringLiteral("ACTION_OPENWEB"));
    object->setParameter(QStringLiteral("InteractiveValue"), QStringLiteral("https://example.org/"));
    auto *menu = new MenuDynamic(&window);
    menu->setIZBFrame(app.frame());
    menu->init({});
    menu->setObjItems({object.get()});

    // The object goes (an undo on the canvas) while its menu is open.
    QAction *link = menuEntry(menu, QStringLiteral("ID_ZB_ITEM_LINK"));
    QVERIFY(link);
    object.reset();
    link->trigger();

    // The link dialog shows the link the object had when the menu was made.
    auto *dialog = window.findChild<SettingLink *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
}

QTEST_MAIN(TestHostLifetimes)
#include "tst_hostlifetimes.moc"
