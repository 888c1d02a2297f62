// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "platform/zbscreengrabber.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "syntheticmouse.h"
#include "tools/zbareascreenshot.h"
#include "tools/zbcapturesavedialog.h"
#include "tools/zbscreenshottool.h"
#include "tools/zbscreenshottoolpanel.h"
#include "tools/zcapturetool.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The first three name the mode buttons through their "ID" property. The next three are both the
// object names of the radio buttons and the values destination() returns. The last three are frame
// modes.
const QString kWhole = QStringLiteral("ID_TOOL_SCREENCAPTURER");
const QString kRect = QStringLiteral("ID_TOOL_SCREENCAPTURER_RECT");
const QString kFree = QStringLiteral("ID_TOOL_SCREENCAPTURER_IRREGULAR");
const QString kCurrent = QStringLiteral("ID_TOOL_SCREENCAPTURER_CUR_SLIDE");
const QString kNext = QStringLiteral("ID_TOOL_SCREENCAPTURER_NEXT_SLIDE");
const QString kSave = QStringLiteral("ID_TOOL_SCREENCAPTURER_SAVE_EXTERNAL");
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");
const QString kPrepare = QStringLiteral("ID_MODE_PREPARE");
const QString kAnnotation = QStringLiteral("ID_SLIDE_NEW_TRANSPARENT");

// Answers every text with its context, so a test sees which context asked.
class ContextTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself empty, and installTranslator treats an
    // empty one as a failure.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // For example, "ID_ZB_FILE_SAVE" asked for in the context "QObject" comes back as
        // "QObject|ID_ZB_FILE_SAVE".
        return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    }
};

// One question the save dialog was asked.
struct SaveQuestion
{
    // The fields are filled by position from the arguments of the dialog override, so their order
    // has to follow its parameters. The parent is only compared, not used.
    QWidget *parent;
    QString caption;
    // The path the dialog would open with: empty at first, later the answer the asking object got
    // last time.
    QString directory;
    QString filter;
};

// A file that cannot be opened gives the same empty result as an empty file, so tests that need
// the file to exist check that separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    // Opening for writing empties an existing file. The byte count is compared so that a partial
    // write counts as a failure too.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Runs the real panel between two replaced ends: the screen grab returns a fixed picture and the
// save dialog returns prepared answers. What reaches the host is read from the application's call
// log, and what reaches the disk from the fixture's folders. init() builds all of it anew for each
// test and data row, so no remembered path or checked button carries over.
class TestCapturePanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void wholeScreenToCurrentSlide();
    void newSlideInAnnotationMode_data();
    void newSlideInAnnotationMode();
    void saveInAnnotationMode_data();
    void saveInAnnotationMode();
    void cancelledSaveIsRemembered();
    void routesRememberApart();
    void vanishedScreenshotLeavesChosenFile();
    void savingTheScreenshotOntoItself();
    void destinationsByMode_data();
    void destinationsByMode();
    void restrictedModeSavesAreaCapture();
    void areaCapture_data();
    void areaCapture();
    void failedGrabSendsNothing_data();
    void failedGrabSendsNothing();
    void windowWithoutDelegate();
    void canvasHandOver();
    void checkStateAndClicks();
    void retranslateChangesRadioTexts();
    void relayFixedAnswers();
    void shownTextsAreTranslated_data();
    void shownTextsAreTranslated();

private:
    void setModes(const QString &previous, const QString &mode);
    void choose(const QString &destination);
    // Runs one capture by route ("whole", "rect", "free") to its end; an
    // area capture is confirmed unless `cancel`.
    void capture(const QString &route, bool cancel = false);
    // Expects that a rectangle or free-form button has just been clicked. It is separate from
    // capture() so that areaCapture can look at the state between the click and the drag.
    void finishAreaCapture(const QString &route, bool cancel);
    ZBScreenshotTool *row() const { return m_panel->findChild<ZBScreenshotTool *>(); }
    // Reached through the row's capture tool and asked for again on each use; finishAreaCapture
    // checks it for null before relying on it.
    ZBAreaScreenShot *overlay() const { return row()->captureTool()->areaShot(); }
    QToolButton *modeButton(const QString &id) const;
    QRadioButton *radio(const QString &id) const { return m_panel->findChild<QRadioButton *>(id); }
    QStringList checkedModes() const;
    QStringList screenshots() const;
    QString onlyScreenshot() const;

    // The next three are declared in the order they depend on each other, so they would also be
    // destroyed in the right order without cleanup().
    std::unique_ptr<ResourceFixture> m_files;
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<ZBScreenshotToolpanel> m_panel;
    QString m_tempDir;
    // The picture each grab delivers. Its size is what the whole-screen tests expect to find in
    // the file.
    QImage m_grab;
    QVector<SaveQuestion> m_questions;
    // Answers are taken from the front, one for each question. Once the list is empty the dialog
    // acts as cancelled and returns an empty string.
    QStringList m_answers;
    // Runs after the question is recorded and before an answer is taken, so it can change files
    // while the dialog is "open" and can even supply the answer itself.
    std::function<void()> m_whileAsking;
};

void TestCapturePanel::init()
{
    m_files = std::make_unique<ResourceFixture>();
    m_app = std::make_unique<ExampleApplication>();
    // Needs the frame, so the application has to be built first. The folder it returns is where
    // the tests look for screenshots.
    m_tempDir = m_files->prepareCapture(m_app->frame());

    m_grab = QImage(800, 600, QImage::Format_RGB32);
    m_grab.fill(QColor(20, 120, 200));
    // The lambda reads m_grab when a grab happens and holds a pointer to this object, so cleanup()
    // has to remove it again.
    ZBScreenGrabber::setGrabOverride([this]() { return QPixmap::fromImage(m_grab); });
    m_questions.clear();
    m_answers.clear();
    m_whileAsking = nullptr;
    ZBCaptureSaveDialog::setOverride([this](QWidget *parent, const QString &caption, const QString &directory,
                                            const QString &filter) {
        m_questions.append({parent, caption, directory, filter});
        if (m_whileAsking)
            m_whileAsking();
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    });

    m_panel = std::make_unique<ZBScreenshotToolpanel>();
    m_panel->setIZBApplication(m_app.get());
    m_panel->init(QVariantMap());
    // The canvas and window are handed over after init, and show() comes last, because the tests
    // check that the panel hides and returns.
    m_panel->setCanvas(m_app->canvas(), m_app->windowDelegate());
    m_panel->retranslateUi();
    m_panel->show();
    // Drops whatever the setup itself logged, so a test sees only the calls its own steps cause.
    m_app->callLog()->clear();
}

void TestCapturePanel::cleanup()
{
    // The panel goes first, as it holds pointers to the application, its canvas and its window.
    // The overrides follow, then the application, then the folders.
    m_panel.reset();
    ZBCaptureSaveDialog::setOverride({});
    ZBScreenGrabber::setGrabOverride({});
    m_app.reset();
    m_files.reset();
}

void TestCapturePanel::setModes(const QString &previous, const QString &mode)
{
    // Two steps, because the frame's earlier mode counts as well as the current one: annotating
    // over teaching offers more destinations than annotating with no earlier mode.
    m_app->frame()->setFrameMode(previous);
    m_app->frame()->setFrameMode(mode);
}

void TestCapturePanel::choose(const QString &destination)
{
    // Goes through the radio button as a user would, then confirms that the row has taken the
    // choice over. A failed check here returns only from this helper; the calling test goes on but
    // is reported as failed.
    radio(destination)->setChecked(true);
    QCOMPARE(row()->destination(), destination);
}

void TestCapturePanel::capture(const QString &route, bool cancel)
{
    // click() returns after the connected slots have run, so a whole-screen capture is complete at
    // the next line. A route other than "whole" or "rect" counts as free-form.
    modeButton(route == QLatin1String("whole") ? kWhole : route == QLatin1String("rect") ? kRect : kFree)->click();
    if (route != QLatin1String("whole"))
        finishAreaCapture(route, cancel);
}

void TestCapturePanel::finishAreaCapture(const QString &route, bool cancel)
{
    QVERIFY(overlay());
    QVERIFY(overlay()->isVisible());
    // The panel must be out of the way while an area is picked; the callers check that it comes
    // back.
    QVERIFY(!m_panel->isVisible());
    // A free-form capture ends when the mouse is released, with no button to confirm it, so
    // `cancel` has no effect on this route.
    if (route == QLatin1String("free")) {
        SyntheticMouse::drag(overlay(), {QPoint(10, 10), QPoint(60, 10), QPoint(60, 50), QPoint(10, 50)});
        return;
    }
    // A rectangle only stays selected after the drag; the capture ends with a click on one of the
    // overlay's two buttons.
    SyntheticMouse::drag(overlay(), {QPoint(10, 10), QPoint(50, 40)});
    overlay()->findChild<QPushButton *>(cancel ? QStringLiteral("cancelBtn") : QStringLiteral("okBtn"))->click();
}

QToolButton *TestCapturePanel::modeButton(const QString &id) const
{
    // The id is a dynamic property, which findChild cannot search for, so the buttons are walked
    // one by one. The result is null when none carries the id.
    for (QToolButton *button : row()->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

QStringList TestCapturePanel::checkedModes() const
{
    QStringList ids;
    // The order is fixed, so tests can compare the result with a literal list without sorting.
    for (const QString &id : {kWhole, kRect, kFree}) {
        if (modeButton(id)->isChecked())
            ids << id;
    }
    return ids;
}

QStringList TestCapturePanel::screenshots() const
{
    // Lists the folder afresh on each call, so it also works in the middle of a capture. The name
    // pattern keeps out other files.
    return QDir(m_tempDir).entryList({QStringLiteral("ScreenShot_*.png")}, QDir::Files);
}

// The one screenshot's path as the name rule builds it: "tempDir", which
// ends in "/", then "/ScreenShot_...".
QString TestCapturePanel::onlyScreenshot() const
{
    const QStringList files = screenshots();
    // Empty unless exactly one file is there. With the folder "T/" and the file "ScreenShot_1.png"
    // the result is "T//ScreenShot_1.png"; the doubled slash has to stay, because tests compare
    // this text with the path sent to the host.
    return files.size() == 1 ? m_tempDir + QLatin1Char('/') + files.first() : QString();
}

void TestCapturePanel::wholeScreenToCurrentSlide()
{
    capture(QStringLiteral("whole"));

    QCOMPARE(screenshots().size(), 1);
    const QString path = onlyScreenshot();
    QCOMPARE(QImage(path).size(), QSize(800, 600));
    QCOMPARE(m_app->callLog()->summary(), QStringList{QStringLiteral("module:createItem")});
    const QVariantMap params = m_app->callLog()->entries().first().params;
    QCOMPARE(params.value(QStringLiteral("itemType")).toString(), QStringLiteral("ID_ITEM_IMAGEBOX"));
    // The whole map is compared, so an extra key in the request fails the test just like a missing
    // one.
    const QVariantMap expected{{QStringLiteral("fun"), QStringLiteral("directCreate")},
                               {QStringLiteral("saveType"), QStringLiteral("local")},
                               {QStringLiteral("MultiMediaFile"), path},
                               {QStringLiteral("relativePath"), QString()}};
    QCOMPARE(params.value(QStringLiteral("request")).toMap(), expected);
    QVERIFY(m_panel->isVisible());
    QCOMPARE(checkedModes(), QStringList());
}

void TestCapturePanel::newSlideInAnnotationMode_data()
{
    // The panel sends the whole-screen capture on and the row sends the area captures, so there
    // are two paths through the code that must give the host the same calls.
    QTest::addColumn<QString>("route");
    QTest::newRow("whole screen, panel's dispatch") << "whole";
    QTest::newRow("rectangle, row's dispatch") << "rect";
    QTest::newRow("free-form, row's dispatch") << "free";
}

void TestCapturePanel::newSlideInAnnotationMode()
{
    QFETCH(QString, route);
    ExampleCanvas second(nullptr, m_app->presentation());
    const QVector<IZBCanvas *> canvases{m_app->canvas(), &second};
    // Changing the canvases hides the panel, as canvasHandOver checks, so it has to be shown again
    // before the capture.
    m_panel->sltChangeCanvases(canvases, m_app->windowDelegate());
    m_panel->show();
    setModes(kTeaching, kAnnotation);
    choose(kNext);
    // Clears the log once more, so that calls from the mode and canvas changes are not mistaken
    // for calls of the capture.
    m_app->callLog()->clear();

    capture(route);

    // The order matters: annotation mode is left first, then the slide is added, and only then is
    // the picture inserted, so that it is created after the new slide was asked for.
    QCOMPARE(m_app->callLog()->summary(),
             (QStringList{QStringLiteral("window:ID_SLIDE_EXIT_TRANSPARENT"), QStringLiteral("command:ID_ZB_SLIDE_NEW"),
                          QStringLiteral("module:createItem")}));
    const QVector<LoggedHostCall> calls = m_app->callLog()->entries();
    QCOMPARE(calls.at(0).params, QVariantMap());
    const QVariantMap slide = calls.at(1).params;
    // Exactly the two keys checked next. The canvases are compared as pointers and in the order
    // they were handed over.
    QCOMPARE(slide.size(), 2);
    QCOMPARE(slide.value(QStringLiteral("canvases")).value<QVector<IZBCanvas *>>(), canvases);
    QCOMPARE(slide.value(QStringLiteral("mode")).toString(), QStringLiteral("ID_ZB_SLIDE_NEW"));
    QCOMPARE(calls.at(2).params.value(QStringLiteral("request")).toMap().value(QStringLiteral("MultiMediaFile")).toString(),
             onlyScreenshot());
    QVERIFY(m_panel->isVisible());
    QCOMPARE(checkedModes(), QStringList());
}

void TestCapturePanel::saveInAnnotationMode_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("context");
    // The dialog's filter text is translated in the context of the class that asks, so the
    // expected context depends on the route.
    QTest::newRow("whole screen") << "whole" << "ZBScreenshotToolpanel";
    QTest::newRow("rectangle") << "rect" << "ZBScreenshotTool";
}

void TestCapturePanel::saveInAnnotationMode()
{
    QFETCH(QString, route);
    QFETCH(QString, context);
    ContextTranslator translator;
    // Has to be in place during the capture, because the dialog texts are looked up when the
    // question is asked. It is removed right after, before the local translator goes out of scope.
    QCoreApplication::installTranslator(&translator);
    setModes(kTeaching, kAnnotation);
    choose(kSave);
    const QString chosen = m_files->root() + QStringLiteral("/chosen.png");
    // The chosen file already has other content, so the byte comparison below also proves that
    // saving replaces it.
    QVERIFY(writeBytes(chosen, "the user's old picture"));
    m_answers << chosen;

    capture(route);
    QCoreApplication::removeTranslator(&translator);

    // Saving to a file is no business of the host: even in annotation mode no slide is added and
    // the mode is not left.
    QCOMPARE(m_app->callLog()->summary(), QStringList());
    QCOMPARE(m_questions.size(), 1);
    const SaveQuestion question = m_questions.first();
    // The cast gives both branches one pointer type. The dialog's parent is whichever object
    // handles the route, the panel or the row.
    QWidget *parent = route == QLatin1String("whole") ? static_cast<QWidget *>(m_panel.get()) : row();
    QCOMPARE(question.parent, parent);
    QCOMPARE(question.caption, QStringLiteral("QObject|ID_ZB_FILE_SAVE"));
    QCOMPARE(question.directory, QString());
    QCOMPARE(question.filter, context + QStringLiteral("|PNG Images(*.png)"));
    QCOMPARE(contents(chosen), contents(onlyScreenshot()));
    QVERIFY(m_panel->isVisible());
}

void TestCapturePanel::cancelledSaveIsRemembered()
{
    choose(kSave);
    const QString chosen = m_files->root() + QStringLiteral("/first.png");
    // One real answer and two cancels. The second question offers first.png again; cancelling it
    // replaces the remembered path with the empty answer, so the third question starts without
    // one.
    m_answers << chosen << QString() << QString();
    capture(QStringLiteral("whole"));
    capture(QStringLiteral("whole"));
    capture(QStringLiteral("whole"));

    QCOMPARE(m_questions.size(), 3);
    QCOMPARE(m_questions.at(0).directory, QString());
    QCOMPARE(m_questions.at(1).directory, chosen);
    QCOMPARE(m_questions.at(2).directory, QString());
    QVERIFY(QFile::exists(chosen));
    // The listing does not go into subfolders, and it shows that the two cancelled saves wrote no
    // picture of their own.
    QCOMPARE(QDir(m_files->root()).entryList({QStringLiteral("*.png")}, QDir::Files), QStringList{"first.png"});
}

void TestCapturePanel::routesRememberApart()
{
    choose(kSave);
    const QString byPanel = m_files->root() + QStringLiteral("/panel.png");
    const QString byRow = m_files->root() + QStringLiteral("/row.png");
    // The answers alternate between the two askers. The row's first question starts empty although
    // the panel has already saved, and the free-form capture is offered row.png because it shares
    // the row's memory with the rectangle.
    m_answers << byPanel << byRow << byPanel << byRow;
    capture(QStringLiteral("whole"));
    capture(QStringLiteral("rect"));
    capture(QStringLiteral("whole"));
    capture(QStringLiteral("free"));

    QCOMPARE(m_questions.size(), 4);
    QCOMPARE(m_questions.at(1).directory, QString());
    QCOMPARE(m_questions.at(2).directory, byPanel);
    QCOMPARE(m_questions.at(3).directory, byRow);
    QVERIFY(QFile::exists(byPanel));
    QVERIFY(QFile::exists(byRow));
}

void TestCapturePanel::vanishedScreenshotLeavesChosenFile()
{
    choose(kSave);
    const QString chosen = m_files->root() + QStringLiteral("/kept.png");
    QVERIFY(writeBytes(chosen, "keep me"));
    m_answers << chosen;
    // Removes the screenshot after the question is asked and before the copy begins, so the copy
    // finds no source.
    m_whileAsking = [this]() { QVERIFY(QFile::remove(onlyScreenshot())); };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read the screenshot")));

    capture(QStringLiteral("whole"));

    QCOMPARE(m_questions.size(), 1);
    // The source has to be read before the target is opened for writing, because opening it would
    // already wipe the old content.
    QCOMPARE(contents(chosen), QByteArray("keep me"));
}

void TestCapturePanel::savingTheScreenshotOntoItself()
{
    choose(kSave);
    // The screenshot's name is known only once it has been written, so the answer is added while
    // the question is being asked.
    m_whileAsking = [this]() { m_answers << onlyScreenshot(); };
    capture(QStringLiteral("whole"));

    QCOMPARE(m_questions.size(), 1);
    const QString path = onlyScreenshot();
    QVERIFY(!path.isEmpty());
    // Source and target are the same file here. A copy that emptied the target before reading
    // would leave no picture to load.
    QCOMPARE(QImage(path).size(), QSize(800, 600));
}

void TestCapturePanel::destinationsByMode_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("all");
    // The slide destinations are on offer while teaching or preparing, and while annotating if the
    // mode before was one of those two. In the last row the current mode is empty, so the earlier
    // teaching mode does not help.
    QTest::newRow("teaching") << QString() << kTeaching << true;
    QTest::newRow("prepare") << kTeaching << kPrepare << true;
    QTest::newRow("annotating over teaching") << kTeaching << kAnnotation << true;
    QTest::newRow("annotating over prepare") << kPrepare << kAnnotation << true;
    QTest::newRow("annotating, no earlier mode") << QString() << kAnnotation << false;
    QTest::newRow("annotating over annotation") << kAnnotation << kAnnotation << false;
    QTest::newRow("no mode") << kTeaching << QString() << false;
}

void TestCapturePanel::destinationsByMode()
{
    QFETCH(QString, previous);
    QFETCH(QString, mode);
    QFETCH(bool, all);
    // Chosen first, while the panel still offers it, so the test can see whether the choice
    // survives the mode change.
    choose(kNext);
    setModes(previous, mode);
    // The panel brings its destinations in line with the frame's modes here.
    m_panel->showButton();

    for (const QString &id : {kCurrent, kNext}) {
        QCOMPARE(radio(id)->isEnabled(), all);
        QCOMPARE(radio(id)->isCheckable(), all);
    }
    QVERIFY(radio(kSave)->isEnabled());
    // If the slide destinations are taken away, the check moves from the next slide to saving, and
    // the row's destination has to move with it.
    QCOMPARE(radio(kNext)->isChecked(), all);
    QCOMPARE(radio(kSave)->isChecked(), !all);
    QCOMPARE(row()->destination(), all ? kNext : kSave);
}

void TestCapturePanel::restrictedModeSavesAreaCapture()
{
    setModes(QString(), kAnnotation);
    // No destination is chosen by the test: showing the panel in this mode has to switch to saving
    // on its own, for the row's captures too.
    m_panel->showButton();
    const QString chosen = m_files->root() + QStringLiteral("/area.png");
    m_answers << chosen;

    capture(QStringLiteral("rect"));

    QCOMPARE(m_app->callLog()->summary(), QStringList());
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(QImage(chosen).size(), QSize(41, 31));

    // Back in a slide mode every destination returns; saving stays chosen.
    setModes(kAnnotation, kTeaching);
    m_panel->showButton();
    for (const QString &id : {kCurrent, kNext, kSave})
        QVERIFY(radio(id)->isEnabled() && radio(id)->isCheckable());
    // Enabling the slide destinations again does not undo the switch to saving.
    QVERIFY(radio(kSave)->isChecked());
}

void TestCapturePanel::areaCapture_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QSize>("size");
    // Both edge pixels belong to the selection. The drag from (10,10) to (50,40) gives 50-10+1 =
    // 41 by 40-10+1 = 31, and the free-form outline up to (60,50) gives 51 by 41.
    QTest::newRow("rectangle to OK") << "rect" << false << QSize(41, 31);
    QTest::newRow("rectangle cancelled") << "rect" << true << QSize();
    QTest::newRow("free-form") << "free" << false << QSize(51, 41);
}

void TestCapturePanel::areaCapture()
{
    QFETCH(QString, route);
    QFETCH(bool, cancel);
    QFETCH(QSize, size);
    const QString id = route == QLatin1String("rect") ? kRect : kFree;
    // Clicks the button itself instead of calling capture(), to check the button and the mode
    // number while the overlay is still open.
    modeButton(id)->click();
    QCOMPARE(checkedModes(), QStringList{id});
    QCOMPARE(row()->captureTool()->captureMode(), route == QLatin1String("rect") ? 0 : 1);
    finishAreaCapture(route, cancel);

    // The overlay is hidden rather than gone after a capture, so it can still be asked here.
    QVERIFY(!overlay()->isVisible());
    QVERIFY(m_panel->isVisible());
    QCOMPARE(checkedModes(), QStringList());
    if (cancel) {
        QCOMPARE(m_app->callLog()->summary(), QStringList());
        // A cancelled selection leaves no file behind, not even in the temporary folder.
        QCOMPARE(screenshots(), QStringList());
        return;
    }
    QCOMPARE(m_app->callLog()->summary(), QStringList{QStringLiteral("module:createItem")});
    const QString path = onlyScreenshot();
    QCOMPARE(QImage(path).size(), size);
    QCOMPARE(m_app->callLog()->entries().first().params.value(QStringLiteral("request")).toMap()
                 .value(QStringLiteral("MultiMediaFile")).toString(),
             path);
    // The tool keeps the captured picture after the request has been sent.
    QCOMPARE(row()->captureTool()->getCapturedImg().size(), size);
}

void TestCapturePanel::failedGrabSendsNothing_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("warning");
    QTest::newRow("whole screen") << "whole" << "the screen gave no picture";
    QTest::newRow("rectangle") << "rect" << "no screen picture";
    QTest::newRow("free-form") << "free" << "no screen picture";
}

void TestCapturePanel::failedGrabSendsNothing()
{
    QFETCH(QString, route);
    QFETCH(QString, warning);
    // Replaces the grab that init() set up with one that returns a null picture; cleanup() removes
    // it.
    ZBScreenGrabber::setGrabOverride([]() { return QPixmap(); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    // On the area routes the overlay still opens and is dragged over; the missing picture has to
    // be noticed on the way, with nothing written or sent.
    capture(route);

    QCOMPARE(m_app->callLog()->summary(), QStringList());
    QCOMPARE(screenshots(), QStringList());
    QVERIFY(m_panel->isVisible());
    QCOMPARE(checkedModes(), QStringList());
}

void TestCapturePanel::windowWithoutDelegate()
{
    // A plain QObject that does not offer the host window interface, so the panel has nothing to
    // send the "leave annotation" request to.
    QObject notAWindow;
    m_panel->setCanvas(m_app->canvas(), &notAWindow);
    setModes(kTeaching, kAnnotation);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no host window")));

    capture(QStringLiteral("whole"));

    // The missing window costs only that request: the warning is given and the picture is still
    // inserted.
    QCOMPARE(m_app->callLog()->summary(), QStringList{QStringLiteral("module:createItem")});
}

void TestCapturePanel::canvasHandOver()
{
    QVERIFY(m_panel->isVisible());
    // Setting the canvas leaves the panel as it is, while the change of canvases two lines on
    // hides it.
    m_panel->setCanvas(m_app->canvas(), m_app->windowDelegate());
    QVERIFY(m_panel->isVisible());
    m_panel->sltChangeCanvases({m_app->canvas()}, m_app->windowDelegate());
    QVERIFY(!m_panel->isVisible());

    // A host calling the dispatch itself with a path that names no file
    // gets nothing inserted.
    m_panel->onCaptureScreen(QString());
    m_panel->onCaptureScreen(m_tempDir + QStringLiteral("missing.png"));
    QCOMPARE(m_app->callLog()->summary(), QStringList());
}

void TestCapturePanel::checkStateAndClicks()
{
    m_panel->setCheckState(true);
    // All three can be checked at once by this call, so the buttons do not exclude each other by
    // themselves; the click that follows has to clear the other two.
    QCOMPARE(checkedModes(), (QStringList{kWhole, kRect, kFree}));
    modeButton(kRect)->click();
    QCOMPARE(checkedModes(), QStringList{kRect});
    QVERIFY(overlay()->isVisible());

    // The button already checked stays the only one.
    modeButton(kRect)->click();
    // A checkable button would normally switch off on a second click. Here it has to stay on,
    // because its capture is still running.
    QCOMPARE(checkedModes(), QStringList{kRect});
    QCOMPARE(overlay()->isVisible(), true);
    overlay()->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    QCOMPARE(checkedModes(), QStringList());
    QCOMPARE(m_app->callLog()->summary(), QStringList());

    // The next area capture reuses the overlay in the other mode.
    ZBAreaScreenShot *first = overlay();
    // Without a parent the overlay is a window of its own, so it can stay visible while the panel
    // is hidden.
    QVERIFY(!first->parent());
    capture(QStringLiteral("free"));
    // Compares pointers: the second capture must not create another overlay.
    QCOMPARE(overlay(), first);
    QCOMPARE(m_app->callLog()->summary(), QStringList{QStringLiteral("module:createItem")});
}

void TestCapturePanel::retranslateChangesRadioTexts()
{
    // With no translator installed, the text shown is the key itself.
    QCOMPARE(radio(kCurrent)->text(), QStringLiteral("ID_TOOL_SCREENCAPTURER_CUR_SLIDE"));
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_panel->retranslateUi();
    // The radio buttons store their text, so it can be checked after the translator has gone.
    QCoreApplication::removeTranslator(&translator);
    for (const QString &id : {kCurrent, kNext, kSave})
        QCOMPARE(radio(id)->text(), QStringLiteral("QObject|") + id);
    // The mode buttons have no text at all, and retranslating must not give them one.
    for (const QString &id : {kWhole, kRect, kFree})
        QCOMPARE(modeButton(id)->text(), QString());
}

void TestCapturePanel::relayFixedAnswers()
{
    ZCaptureTool *relay = row()->captureTool();
    QVERIFY(!relay->isVisible());
    QVERIFY(!relay->parent());
    QCOMPARE(relay->getCaptureTool(), nullptr);
    QCOMPARE(relay->isCaptureSucceed(), false);
    QVERIFY(relay->getCapturedImg().isNull());
    // Handing the panel over must neither make it the relay's parent nor change the panel, which
    // stays a window with its fixed size.
    relay->initCaptureTool(m_panel.get());
    QVERIFY(!relay->parent());
    QVERIFY(m_panel->isWindow());
    QCOMPARE(m_panel->size(), QSize(292, 274));
}

void TestCapturePanel::shownTextsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("zh_CN") << "zh_CN";
}

void TestCapturePanel::shownTextsAreTranslated()
{
    QFETCH(QString, language);
    QTranslator translator;
    // The folder macro must expand to a string literal, as it is joined with the file name at
    // compile time.
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    // The filter text is listed twice because the panel and the row each look it up in their own
    // context; a translation in one does not serve the other.
    const QVector<QPair<const char *, const char *>> texts{
        {"QObject", "ID_TOOL_SCREENCAPTURER_CUR_SLIDE"}, {"QObject", "ID_TOOL_SCREENCAPTURER_NEXT_SLIDE"},
        {"QObject", "ID_TOOL_SCREENCAPTURER_SAVE_EXTERNAL"}, {"QObject", "ID_ZB_FILE_SAVE"},
        {"ZBScreenshotToolpanel", "PNG Images(*.png)"}, {"ZBScreenshotTool", "PNG Images(*.png)"}};
    // Asks the translator directly, without installing it. An unknown text gives an empty result,
    // whereas tr() would fall back to the key and hide the gap; a failure prints the key.
    for (const auto &text : texts)
        QVERIFY2(!translator.translate(text.first, text.second).isEmpty(), text.second);
}

QTEST_MAIN(TestCapturePanel)
#include "tst_capturepanel.moc"
