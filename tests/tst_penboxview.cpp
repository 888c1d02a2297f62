// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "debuglines.h"
#include "penboxfixture.h"
#include "pen_shape/zbpenboxpanel.h"
#include "pen_shape/zbpenboxview.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLayout>
#include <QMessageBox>
#include <QJsonDocument>
#include <QPointer>
#include <QSlider>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Exercises a pen box window from the outside: each test sets host parameters and feeds picture
// entries, then drives the window through its gallery buttons or its slots. Checks land on three
// places that have to agree: the signals the host hears, the buttons in the gallery layout, and
// the files in the texture and stamp folders. Qt Test calls init() and cleanup() around each test
// and each data row, so folders and application start fresh. Most tests build their window with
// makeView() after preparing the entry list, replace the file dialog with a lambda, and attach
// signal spies just before the step under test.
const QString kTexturePen = QStringLiteral("ID_ITEM_STROKE_TEXTURE");
// The two pen ids double as the value of "CurBrush" in a record and as the key of the object that
// holds that pen's settings, such as "DrawTexture".
const QString kStampPen = QStringLiteral("ID_ITEM_STROKE_STAMP");

// Reaches the two file helpers that the slots rely on.
class TestablePenBoxView : public ZBPenBoxView
{
public:
    using ZBPenBoxView::copyFileToPath;
    using ZBPenBoxView::DeleteDirectory;
};

// Writes bytes to path and gives the path back.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile closes and flushes in its destructor, so the bytes are on disk once the caller has the
    // path. An empty array counts as written, since write() then returns 0, which equals the size.
    // Failure gives just a warning; the path comes back either way.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// Keeps one string per entry, in order. An entry without a "value" key yields an empty string
// instead of being skipped, so sizes and positions still match the list.
QStringList valuesOf(const QVariantList &list)
{
    QStringList values;
    for (const QVariant &entry : list)
        values << entry.toMap().value(QStringLiteral("value")).toString();
    return values;
}

// The shown top-level window of that class, as a modal dialog opens it.
template<typename Window>
Window *visibleTopLevel()
{
    // Takes the first match, so a caller should have just one visible window of the class open.
    // qobject_cast needs a class with Q_OBJECT; the template serves QFileDialog and QMessageBox
    // here.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    }
    // Null tells a timer callback that no dialog opened, and it then leaves its flag unset for the
    // test to report.
    return nullptr;
}

// Reads the dynamic property that ties a button to its picture path or tool name.
QString idOf(const QObject *object)
{
    const QVariant id = object->property("ID");
    // The type check matters because toString() would also turn a number into text. A missing
    // property is an invalid QVariant and ends up as an empty string as well.
    return id.userType() == QMetaType::QString ? id.toString() : QString();
}

} // namespace

// Qt Test runs the private slots as tests in declaration order, apart from init(), cleanup() and
// the functions ending in _data, which supply the rows for the test of the same name. Helpers and
// fields sit in the plain private section so that they are not taken for tests.
class TestPenBoxView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void construction();
    void editions_data();
    void editions();
    void sizesFollowTheFrame_data();
    void sizesFollowTheFrame();
    void recordsPassThrough();
    void showPenboxBeforeInit();
    void showPenboxTakesParameters();
    void hidesWhenDeactivated();

    void addTexture();
    void addStamp();
    void sameNameTwice();
    void cancelledChooser();
    void galleryLimits_data();
    void galleryLimits();
    void addKeepsHostEntries();
    void fullListRefusesBeforeCopying();
    void failedCopyAddsNothing_data();
    void failedCopyAddsNothing();
    void chosenFileAlreadyInFolder();
    void unknownKind();
    void failedCopyKeepsFileInTheWay();
    void realDialogTakesAnExistingPicture();
    void realDialogRefusesAMissingName();

    void removeTexture();
    void removeStamp();
    void removeOnlyDeletesOwnCopies_data();
    void removeOnlyDeletesOwnCopies();
    void removeDuplicateEntries();
    void removeFromFullList();
    void deleteDirectory();
    void refusedRemovalKeepsTheButton_data();
    void refusedRemovalKeepsTheButton();
    void deletingTheChosenEntry_data();
    void deletingTheChosenEntry();
    void signalOrder();

private:
    // Callers pass just the parameters they care about; default lists fill the rest. The window is
    // initialised but still hidden when it is returned.
    std::unique_ptr<TestablePenBoxView> makeView(QVariantMap params = QVariantMap());
    ZBPenBoxPanel *panelOf(ZBPenBoxView &view) const;
    QToolButton *galleryButton(ZBPenBoxView &view, const QString &frameId, const QString &id) const;
    QStringList galleryIds(ZBPenBoxView &view, const QString &frameId) const;
    QString picture(const QString &name);
    QString textureDir() const;
    QString stampDir() const;
    // Writes real files as a side effect, so the entries it returns name pictures that exist and
    // can be deleted.
    QVariantList userEntries(const QString &dir, const QString &prefix, int count);
    // Call it at most once in a test, before the dialog opens. A second call would store the first
    // temporary home as the one to restore.
    QString picturesHome();

    // Created first and released last, around the other fixtures.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<PenBoxImages> m_images;
    // Stands for places outside the configuration folder: pictures here are sources to copy from,
    // or files that a removal must leave alone.
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<ExampleApplication> m_app;
    // Set just by picturesHome(); a non-null value is what tells cleanup() that HOME has to be put
    // back.
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;
};

// Builds the fixtures in order of dependence: the application's "imageDir" parameter needs the
// path of m_images, so the images exist before it. The desktop width is fixed at 1920 because the
// expected sizes in editions() depend on it.
void TestPenBoxView::init()
{
    m_env = std::make_unique<TestEnvironment>();
    QVERIFY(m_env->isValid());
    m_images = std::make_unique<PenBoxImages>();
    QVERIFY(m_images->isValid());
    m_pictures = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pictures->isValid());
    m_app = std::make_unique<ExampleApplication>(QStringLiteral("Slatewise"));
    m_app->frame()->setParameters(QStringLiteral("imageDir"), m_images->path());
    m_app->frame()->setDesktopWidth(1920);
}

// Runs after the test function has returned, so windows held by local variables are already
// destroyed when the application object they were given goes away.
void TestPenBoxView::cleanup()
{
    if (m_home) {
        // HOME is restored before the temporary folder is removed, so the variable does not name a
        // deleted folder in between.
        qputenv("HOME", m_oldHome);
        m_home.reset();
    }
    // Reverse order of init(): the application goes before the folders its parameters point to.
    m_app.reset();
    m_pictures.reset();
    m_images.reset();
    m_env.reset();
}

// Follows the order the window needs: application, then init(), then showPenbox(). The window gets
// a raw application pointer, so m_app has to outlive the returned object. params is taken by
// value, which lets the defaults be inserted without touching the caller's map.
std::unique_ptr<TestablePenBoxView> TestPenBoxView::makeView(QVariantMap params)
{
    // A list given by the caller wins, even an empty one, since the test is for the key and not
    // for its content.
    if (!params.contains(QStringLiteral("TextureList")))
        params.insert(QStringLiteral("TextureList"), m_images->textures());
    if (!params.contains(QStringLiteral("StampList")))
        params.insert(QStringLiteral("StampList"), m_images->stamps());
    // Unlike the two lists, this replaces whatever the caller passed under the same key.
    params.insert(QStringLiteral("LanguageList"), QStringList{QStringLiteral("zh_CN")});
    auto view = std::make_unique<TestablePenBoxView>();
    view->setIZBApplication(m_app.get());
    view->init(params);
    QVariantMap show = params;
    // With this flag true the handwriting button is enabled, which showPenboxTakesParameters()
    // uses as its starting state.
    show.insert(QStringLiteral("DeviceLink"), true);
    view->showPenbox(show);
    return view;
}

// Null before init(), which construction() and showPenboxBeforeInit() check. The other helpers
// dereference the result, so they need an initialised window.
ZBPenBoxPanel *TestPenBoxView::panelOf(ZBPenBoxView &view) const
{
    return view.findChild<ZBPenBoxPanel *>();
}

// Finds an entry by its id, which for gallery entries is the picture path. Returns null when there
// is no such button; tests use that to show that the add button is absent.
QToolButton *TestPenBoxView::galleryButton(ZBPenBoxView &view, const QString &frameId, const QString &id) const
{
    QFrame *frame = panelOf(view)->findFrameById(frameId);
    // Direct children only, because an entry button can contain a delete button that is a
    // QToolButton too. A recursive search would mix the two levels.
    for (QToolButton *button : frame->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (idOf(button) == id)
            return button;
    }
    return nullptr;
}

// The gallery's buttons in layout order, taken-out ones left aside.
QStringList TestPenBoxView::galleryIds(ZBPenBoxView &view, const QString &frameId) const
{
    QFrame *frame = panelOf(view)->findFrameById(frameId);
    QStringList ids;
    for (int i = 0; i < frame->layout()->count(); ++i)
        ids << idOf(frame->layout()->itemAt(i)->widget());
    return ids;
}

// Writes a 20 by 20 magenta picture into the outside folder. Tests that compare image sizes rely
// on that size to tell this picture from one of 7 by 7, 9 by 9 or 3 by 3.
QString TestPenBoxView::picture(const QString &name)
{
    const QString path = m_pictures->filePath(name);
    if (!PenBoxImages::writePicture(path, Qt::magenta))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// Asks the frame on each call, so the answer changes when a test changes "configDir". The
// parameter must end in a slash, because the folder name is appended without one.
QString TestPenBoxView::textureDir() const
{
    return m_app->getFrame()->getParameters(QStringLiteral("configDir")).toString() + QStringLiteral("texture/");
}

QString TestPenBoxView::stampDir() const
{
    return m_app->getFrame()->getParameters(QStringLiteral("configDir")).toString() + QStringLiteral("stamp/");
}

// Copies the user already made: pictures in the given folder, listed as "down".
QVariantList TestPenBoxView::userEntries(const QString &dir, const QString &prefix, int count)
{
    QVariantList entries;
    for (int i = 0; i < count; ++i) {
        // Names run from 0: prefix "mine" with count 2 gives mine0.png and mine1.png. Calling
        // again with the same prefix and folder overwrites the earlier files.
        const QString path = dir + prefix + QString::number(i) + QStringLiteral(".png");
        PenBoxImages::writePicture(path, Qt::cyan);
        entries << PenBoxImages::entry(path, QStringLiteral("down"));
    }
    return entries;
}

// Covers the window before init(): flags are set by the constructor, but no panel exists yet.
void TestPenBoxView::construction()
{
    ZBPenBoxView view;
    const Qt::WindowFlags flags = view.windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!panelOf(view));
    // Without a panel the record and the slots reach nothing.
    view.setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    // The slots are called with no application, no panel and no chooser set, so the test also
    // shows that they return without needing any of them.
    QSignalSpy lists(&view, &ZBPenBoxView::signalSetListTexture);
    view.appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));
    view.removeTexture(QStringLiteral("x"), QStringLiteral("texture"));
    QCOMPARE(lists.size(), 0);
}

// Rows pair the edition with three states of the parameter: absent, true and false. An invalid
// QVariant marks absence, because false is a value with its own meaning: Slatewise draws the card
// when the parameter is absent but not when it is false.
void TestPenBoxView::editions_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QVariant>("shadowEffect"); // invalid: not in the map
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("accent");

    QTest::newRow("Slatewise, no ShadowEffect") << "Slatewise" << QVariant() << true << "#ffffff" << "#3aa501";
    QTest::newRow("Slatewise, ShadowEffect true") << "Slatewise" << QVariant(true) << true << "#ffffff" << "#3aa501";
    QTest::newRow("Slatewise, ShadowEffect false") << "Slatewise" << QVariant(false) << false << "#ffffff" << "#3aa501";
    QTest::newRow("Lumora, ShadowEffect true") << "Lumora" << QVariant(true) << false << "#f0f0f0" << "#da3b01";
    QTest::newRow("Lumora, no ShadowEffect") << "Lumora" << QVariant() << false << "#f0f0f0" << "#da3b01";
    QTest::newRow("another edition") << "Inkwell" << QVariant() << false << "" << "";
}

void TestPenBoxView::editions()
{
    // Held for the whole function. The tests that expect a debug line through ignoreMessage() each
    // keep such an object while the window is at work.
    const DebugLines debugLines;
    QFETCH(QString, appName);
    QFETCH(QVariant, shadowEffect);
    QFETCH(bool, card);
    QFETCH(QString, background);
    QFETCH(QString, accent);

    m_app->frame()->setAppName(appName);
    QVariantMap params;
    // The parameter is left out of the map altogether for the invalid rows; inserting an invalid
    // value would test a present key instead.
    if (shadowEffect.isValid())
        params.insert(QStringLiteral("ShadowEffect"), shadowEffect);
    if (appName == QLatin1String("Slatewise") && !shadowEffect.isValid())
        QTest::ignoreMessage(QtDebugMsg, "------!m_params[ShadowEffect].isValid()-------false");
    auto view = makeView(params);
    ZBPenBoxPanel *panel = panelOf(*view);
    QVERIFY(panel);

    // The title row is f + 30 high with the card, 3f without (f 14 here).
    const QSize panelSize = card ? QSize(696, 340) : QSize(696, 338);
    QCOMPARE(panel->size(), panelSize);
    // The 10 extra pixels are a margin of 5 on each side for the shadow, matching the holder
    // placed at (5, 5) below. For the 696 by 340 panel the window is 706 by 350.
    QCOMPARE(view->size(), card ? panelSize + QSize(10, 10) : panelSize);
    QCOMPARE(view->testAttribute(Qt::WA_TranslucentBackground), card);
    auto *effect = view->findChild<QGraphicsDropShadowEffect *>();
    QCOMPARE(effect != nullptr, card);
    if (card) {
        // The shadow belongs to a widget between window and panel. Without the card that layer is
        // missing and the panel is a direct child of the window.
        QWidget *holder = panel->parentWidget();
        QVERIFY(holder != view.get());
        QCOMPARE(holder->geometry(), QRect(QPoint(5, 5), panelSize));
        QCOMPARE(holder->graphicsEffect(), effect);
        QCOMPARE(effect->offset(), QPointF(0, 0));
        QCOMPARE(effect->blurRadius(), 10.0);
        QCOMPARE(effect->color(), QColor(Qt::black));
    } else {
        QCOMPARE(panel->parentWidget(), view.get());
    }
    // The same colour fills both the background and the border. "Inkwell" has no colours of its
    // own, so its row expects the placeholders to be filled with empty text.
    QCOMPARE(panel->styleSheet(), QStringLiteral("QFrame{background-color: %1; border: 1px solid %1;}").arg(background));
    QVERIFY(panel->findFrameById(QStringLiteral("m_PenWidthFrame"))->findChild<QSlider *>()->styleSheet().contains(
        QStringLiteral("border:3px solid %1;").arg(accent)));
}

void TestPenBoxView::sizesFollowTheFrame_data()
{
    QTest::addColumn<int>("desktopWidth");
    QTest::addColumn<QSize>("panelSize");

    // With the card: title f + 30, and the view 10 pixels larger each way.
    QTest::newRow("narrow") << 800 << QSize(516, 272);
    QTest::newRow("middle") << 1920 << QSize(696, 340);
    QTest::newRow("wide") << 3840 << QSize(876, 408);
}

// The width is set before makeView(), because the panel is expected to take its size from the
// frame while it is being built.
void TestPenBoxView::sizesFollowTheFrame()
{
    QFETCH(int, desktopWidth);
    QFETCH(QSize, panelSize);

    m_app->frame()->setDesktopWidth(desktopWidth);
    auto view = makeView();
    QCOMPARE(panelOf(*view)->size(), panelSize);
    QCOMPARE(view->size(), panelSize + QSize(10, 10));
}

// Compares the window's signal with the panel's own, so the test proves forwarding without
// spelling out the contents of each record.
void TestPenBoxView::recordsPassThrough()
{
    auto view = makeView();
    QSignalSpy viewRecords(view.get(), &ZBPenBoxView::signalSetCurrentBrush);
    QSignalSpy panelRecords(panelOf(*view), &ZBPenBoxPanel::signalSetCurrentBrush);
    view->setJsonObj(QJsonDocument::fromJson(R"({"CurBrush": "ID_ITEM_STROKE_SMOOTH",
        "ID_ITEM_STROKE_SMOOTH": {"Color": "#eb4849", "Width": 5, "DashStyle": 1}})")
                         .object());
    // The record carries three settings and the panel is expected to emit three times; the window
    // must repeat each emission with equal arguments and in the same order.
    QCOMPARE(panelRecords.size(), 3);
    QCOMPARE(viewRecords.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(viewRecords.at(i), panelRecords.at(i));
    // A second init builds nothing more and connects nothing twice.
    view->init(QVariantMap());
    // One panel is not enough proof, since a second connection to the same panel would leave this
    // count at 1. The slider step below covers that case.
    QCOMPARE(view->findChildren<ZBPenBoxPanel *>().size(), 1);
    viewRecords.clear();
    // The new value differs from the width of 5 in the record, because a slider emits nothing when
    // its value stays the same. A doubled connection would show up as two records instead of one.
    panelOf(*view)->findFrameById(QStringLiteral("m_PenWidthFrame"))->findChild<QSlider *>()->setValue(9);
    QCOMPARE(viewRecords.size(), 1);
}

// showPenbox() does not build the panel on its own; without init() before it the call has no
// visible effect.
void TestPenBoxView::showPenboxBeforeInit()
{
    TestablePenBoxView view;
    view.setIZBApplication(m_app.get());
    view.showPenbox({{"DeviceLink", true}, {"TextureList", m_images->textures()}});
    QVERIFY(!view.isVisible());
    QVERIFY(!panelOf(view));
}

void TestPenBoxView::showPenboxTakesParameters()
{
    auto view = makeView();
    QToolButton *handwriting = nullptr;
    // This search is recursive, unlike galleryButton(), so the depth of the tool button inside the
    // frame does not matter.
    for (QToolButton *button : panelOf(*view)->findFrameById("m_BtnFrame")->findChildren<QToolButton *>()) {
        if (idOf(button) == QLatin1String("ID_TOOL_HANDWRITINGRECO"))
            handwriting = button;
    }
    QVERIFY(handwriting);
    QVERIFY(handwriting->isEnabled());
    // Both lists are passed again along with the changed flag. The final check shows that
    // showPenbox() hands over parameters without opening the window.
    view->showPenbox({{"DeviceLink", false}, {"TextureList", m_images->textures()}, {"StampList", m_images->stamps()}});
    QVERIFY(!handwriting->isEnabled());
    QVERIFY(!view->isVisible());
}

// The window hides itself on losing activation, except while its own file chooser is open, since
// opening the chooser would take the activation away.
void TestPenBoxView::hidesWhenDeactivated()
{
    auto view = makeView();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // One event object is sent twice. sendEvent() delivers at once and does not take ownership, so
    // it may live on the stack.
    QEvent deactivate(QEvent::WindowDeactivate);

    // While the chooser is open the box stays.
    bool visibleWhileChoosing = false;
    QWidget *chooserParent = nullptr;
    // The lambda runs while appendTexture() is still on the stack. It stores what it sees for
    // later checks, because QVERIFY contains a plain return and cannot be used in a function that
    // returns a QString.
    view->setFileChooser([&](QWidget *parent) {
        chooserParent = parent;
        QCoreApplication::sendEvent(view.get(), &deactivate);
        visibleWhileChoosing = view->isVisible();
        return QString();
    });
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));
    QVERIFY(visibleWhileChoosing);
    QCOMPARE(chooserParent, static_cast<QWidget *>(view.get()));
    QVERIFY(view->isVisible());

    // The same event now hides the window, which shows that the exception ends once the chooser
    // has returned.
    QCoreApplication::sendEvent(view.get(), &deactivate);
    QVERIFY(!view->isVisible());
}

// Follows one picture from a click on the add button to its copy, the list sent to the host and
// the chosen button.
void TestPenBoxView::addTexture()
{
    auto view = makeView();
    view->setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    const QString source = picture(QStringLiteral("sand.png"));
    // The lambda refers to the local variable, so source has to stay alive as long as the chooser
    // can be called.
    view->setFileChooser([&](QWidget *) { return source; });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    QSignalSpy records(view.get(), &ZBPenBoxView::signalSetCurrentBrush);

    // click() works synchronously: chooser, copy, gallery update and signals are done when it
    // returns, so no waiting is needed.
    galleryButton(*view, "m_TextureFrame", m_images->addPath())->click();

    const QString target = textureDir() + QStringLiteral("sand.png");
    QVERIFY(QFileInfo(target).isFile());
    // The source must still exist, since adding copies the picture and does not move it.
    QVERIFY(QFileInfo(source).isFile());
    QCOMPARE(lists.size(), 1);
    const QVariantList list = lists.first().at(0).toList();
    QCOMPARE(lists.first().at(1).toString(), QStringLiteral("texture"));
    QStringList expected = valuesOf(m_images->textures(14, false));
    expected << target << m_images->addPath();
    QCOMPARE(valuesOf(list), expected);
    // The 14 built-in entries take indexes 0 to 13, so the new one is at 14 and the add entry
    // moves to 15. The entry names the copy and not the source.
    QCOMPARE(list.at(14).toMap(), PenBoxImages::entry(target, QStringLiteral("down")));

    // The gallery shows the new picture, chosen, with the add button behind it.
    QCOMPARE(galleryIds(*view, "m_TextureFrame"), expected);
    QVERIFY(galleryButton(*view, "m_TextureFrame", target)->isChecked());
    // Adding chooses the new picture once, so exactly one record goes out.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.last().at(0).value<QJsonObject>().value(kTexturePen).toObject().value("DrawTexture").toString(),
             target);
}

void TestPenBoxView::addStamp()
{
    auto view = makeView();
    view->setJsonObj(QJsonObject{{"CurBrush", kStampPen}});
    const QString source = picture(QStringLiteral("star.png"));
    view->setFileChooser([&](QWidget *) { return source; });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);

    galleryButton(*view, "m_StampFrame", m_images->addPath())->click();
    const QString target = stampDir() + QStringLiteral("star.png");
    QVERIFY(QFileInfo(target).isFile());
    // Guards against the two kinds sharing a folder: a stamp must not turn up among the textures.
    QVERIFY(!QFileInfo::exists(textureDir() + QStringLiteral("star.png")));
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists.first().at(1).toString(), QStringLiteral("stamp"));
    QStringList expected = valuesOf(m_images->stamps(8, false));
    expected << target << m_images->addPath();
    QCOMPARE(valuesOf(lists.first().at(0).toList()), expected);
    QVERIFY(galleryButton(*view, "m_StampFrame", target)->isChecked());
}

// Two different pictures with the same file name map to the same target path. The second is
// refused because that path is already listed, in contrast to an unlisted file in the way, which
// gets replaced.
void TestPenBoxView::sameNameTwice()
{
    const DebugLines debugLines;
    auto view = makeView();
    view->setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    QString source = picture(QStringLiteral("sand.png"));
    view->setFileChooser([&](QWidget *) { return source; });
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));

    QTemporaryDir other;
    // The chooser captured source by reference, so this assignment changes what it returns next.
    source = other.filePath(QStringLiteral("sand.png"));
    // The size of 7 by 7 makes an overwrite visible: the copy in the folder has to remain 20 by
    // 20.
    QVERIFY(PenBoxImages::writePicture(source, Qt::yellow, QSize(7, 7)));
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    QTest::ignoreMessage(QtDebugMsg, "2-----The same file path and file----");
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));
    QCOMPARE(lists.size(), 0);
    // The first copy is kept as it was.
    QCOMPARE(QImage(textureDir() + QStringLiteral("sand.png")).size(), QSize(20, 20));
    QCOMPARE(galleryIds(*view, "m_TextureFrame").count(textureDir() + QStringLiteral("sand.png")), 1);
}

void TestPenBoxView::cancelledChooser()
{
    auto view = makeView();
    view->setFileChooser([](QWidget *) { return QString(); });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    const QStringList before = galleryIds(*view, "m_TextureFrame");
    galleryButton(*view, "m_TextureFrame", m_images->addPath())->click();
    QCOMPARE(lists.size(), 0);
    QCOMPARE(galleryIds(*view, "m_TextureFrame"), before);
    // The folder does not appear either, so cancelling leaves no trace on disk.
    QVERIFY(!QFileInfo::exists(textureDir()));
}

// Counts include the new picture. Textures hold 21 entries: 14 built in + 5 + 1 = 20 leaves a
// place for the add button, while 14 + 6 + 1 = 21 does not. Stamps hold 12: 8 + 2 + 1 = 11 against
// 8 + 3 + 1 = 12.
void TestPenBoxView::galleryLimits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("userEntries"); // before the new one
    QTest::addColumn<bool>("addComesBack");

    QTest::newRow("texture 20 of 21: add button returns") << "texture" << 5 << true;
    QTest::newRow("texture 21 of 21: full") << "texture" << 6 << false;
    QTest::newRow("stamp 11 of 12: add button returns") << "stamp" << 2 << true;
    QTest::newRow("stamp 12 of 12: full") << "stamp" << 3 << false;
}

void TestPenBoxView::galleryLimits()
{
    QFETCH(QString, kind);
    QFETCH(int, userEntries);
    QFETCH(bool, addComesBack);

    const bool texture = kind == QLatin1String("texture");
    const QString dir = texture ? textureDir() : stampDir();
    QVariantList list = texture ? m_images->textures(14, false) : m_images->stamps(8, false);
    // The this-> is required, since the fetched local variable of the same name hides the method.
    list << this->userEntries(dir, QStringLiteral("mine"), userEntries);
    list << PenBoxImages::entry(m_images->addPath(), QStringLiteral("down"));
    auto view = makeView({{texture ? "TextureList" : "StampList", list}});
    view->setJsonObj(QJsonObject{{"CurBrush", texture ? kTexturePen : kStampPen}});
    const QString frameId = texture ? QStringLiteral("m_TextureFrame") : QStringLiteral("m_StampFrame");
    const QString source = picture(QStringLiteral("new.png"));
    view->setFileChooser([&](QWidget *) { return source; });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);

    galleryButton(*view, frameId, m_images->addPath())->click();
    QCOMPARE(lists.size(), 1);
    // Drops the add entry from the end. The new picture takes its position, and the add entry
    // returns behind it when there is room.
    QStringList expected = valuesOf(list.mid(0, list.size() - 1));
    expected << dir + QStringLiteral("new.png");
    if (addComesBack)
        expected << m_images->addPath();
    QCOMPARE(valuesOf(lists.first().at(0).toList()), expected);
    QCOMPARE(galleryIds(*view, frameId), expected);
    // Holds for both rows of a kind, because the add button itself fills the last place whenever
    // the pictures leave one.
    QCOMPARE(expected.size(), texture ? 21 : 12);
    QVERIFY(galleryButton(*view, frameId, dir + QStringLiteral("new.png"))->isChecked());
    QCOMPARE(galleryButton(*view, frameId, m_images->addPath()) != nullptr, addComesBack);
}

// Guards against dropping the last entry on the assumption that it is the add button. Here the
// last of the 16 entries is the user's mine1.png; the result must have 18: those 16, the new
// picture and an add entry.
void TestPenBoxView::addKeepsHostEntries()
{
    // A host list that ends without the add entry.
    QVariantList list = m_images->textures(14, false);
    list << userEntries(textureDir(), QStringLiteral("mine"), 2);
    auto view = makeView({{"TextureList", list}});
    const QString source = picture(QStringLiteral("new.png"));
    view->setFileChooser([&](QWidget *) { return source; });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    // Called directly, because this list gives the gallery no add button to click.
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));

    QCOMPARE(lists.size(), 1);
    QStringList expected = valuesOf(list);
    expected << textureDir() + QStringLiteral("new.png") << m_images->addPath();
    QCOMPARE(valuesOf(lists.first().at(0).toList()), expected);
}

// The limit has to be tested before the copy, or a refused picture would stay behind in the folder
// without an entry. The list starts at 14 + 7 = 21, the texture limit.
void TestPenBoxView::fullListRefusesBeforeCopying()
{
    QVariantList list = m_images->textures(14, false);
    list << userEntries(textureDir(), QStringLiteral("mine"), 7);
    auto view = makeView({{"TextureList", list}});
    const QString source = picture(QStringLiteral("new.png"));
    view->setFileChooser([&](QWidget *) { return source; });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));
    QCOMPARE(lists.size(), 0);
    QVERIFY(!QFileInfo::exists(textureDir() + QStringLiteral("new.png")));
    QCOMPARE(galleryIds(*view, "m_TextureFrame"), valuesOf(list));
}

// Prefixes stand for paths that are not known until init() has made the temporary folders; the
// test replaces them. The first row is used as it is.
void TestPenBoxView::failedCopyAddsNothing_data()
{
    QTest::addColumn<QString>("chosen"); // relative names live in the texture folder

    QTest::newRow("missing file") << "/no/such/folder/ghost.png";
    QTest::newRow("a folder") << "<pictures>";
    QTest::newRow("missing file in the texture folder") << "texture:ghost.png";
    QTest::newRow("text named as a picture") << "text:notes.png";
    QTest::newRow("empty file") << "empty:blank.jpg";
}

void TestPenBoxView::failedCopyAddsNothing()
{
    const DebugLines debugLines;
    QFETCH(QString, chosen);

    // Each branch cuts off the length of its prefix, so "texture:ghost.png" loses 8 characters and
    // becomes ghost.png in the texture folder. The "text:" and "empty:" branches also create the
    // file, since those rows are about content and not about a missing path.
    if (chosen == QLatin1String("<pictures>"))
        chosen = m_pictures->path();
    else if (chosen.startsWith(QLatin1String("texture:")))
        chosen = textureDir() + chosen.mid(8);
    else if (chosen.startsWith(QLatin1String("text:")))
        chosen = writeFile(m_pictures->filePath(chosen.mid(5)), "not a picture\n");
    else if (chosen.startsWith(QLatin1String("empty:")))
        chosen = writeFile(m_pictures->filePath(chosen.mid(6)), QByteArray());
    auto view = makeView();
    view->setFileChooser([&](QWidget *) { return chosen; });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    QSignalSpy records(view.get(), &ZBPenBoxView::signalSetCurrentBrush);
    const QStringList before = galleryIds(*view, "m_TextureFrame");
    // An expected message is used up by one occurrence, so the second call further down registers
    // its own.
    QTest::ignoreMessage(QtDebugMsg, "3.------Failed to add file-----");
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));
    QCOMPARE(lists.size(), 0);
    QCOMPARE(records.size(), 0);
    QCOMPARE(galleryIds(*view, "m_TextureFrame"), before);
    // The second half exempts a choice that already lies in the texture folder, where the target
    // and the chosen path are the same.
    QVERIFY(!QFileInfo::exists(textureDir() + QFileInfo(chosen).fileName()) || chosen.startsWith(textureDir()));

    // A first argument other than the chooser's names no file at all.
    QTest::ignoreMessage(QtDebugMsg, "3.------Failed to add file-----");
    // picture() creates a valid image, so the refusal here comes from the first argument and not
    // from the file.
    view->appendTexture(picture(QStringLiteral("direct.png")), QStringLiteral("texture"));
    QCOMPARE(lists.size(), 0);
}

void TestPenBoxView::chosenFileAlreadyInFolder()
{
    // A picture that lies in the texture folder without being listed, chosen
    // under another spelling of its path: it is used where it is.
    QVERIFY(QDir().mkpath(textureDir()));
    const QString inFolder = textureDir() + QStringLiteral("left.png");
    QVERIFY(PenBoxImages::writePicture(inFolder, Qt::green));
    const QString spelled = textureDir() + QStringLiteral("./left.png");
    auto view = makeView();
    view->setFileChooser([&](QWidget *) { return spelled; });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));
    // Source and target are the same file here. A replacement that removed the target first would
    // destroy the picture, so its survival is checked before the list.
    QVERIFY(QFileInfo(inFolder).isFile());
    QCOMPARE(lists.size(), 1);
    // The entry must hold the plain path without "./". Otherwise one file could be listed under
    // two spellings and escape the check for duplicates.
    QVERIFY(valuesOf(lists.first().at(0).toList()).contains(inFolder));
}

// "brush" is neither of the two kinds. Both slots report it and return, and appendTexture() does
// so before asking the user for a file.
void TestPenBoxView::unknownKind()
{
    const DebugLines debugLines;
    auto view = makeView();
    bool asked = false;
    view->setFileChooser([&](QWidget *) {
        asked = true;
        return QString();
    });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    // QDebug puts quotes around a QString, hence the escaped ones in the expected text.
    QTest::ignoreMessage(QtDebugMsg, "---error::ZBPenBoxView::appendTexture--- \"fileDialog\"");
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("brush"));
    QTest::ignoreMessage(QtDebugMsg, "---error::ZBPenBoxView::removeTexture--- \"x.png\"");
    view->removeTexture(QStringLiteral("x.png"), QStringLiteral("brush"));
    QVERIFY(!asked);
    QCOMPARE(lists.size(), 0);
}

// Deletes an entry that is not the chosen one and follows the effect on file, list, gallery and
// chosen texture.
void TestPenBoxView::removeTexture()
{
    QVariantList list = m_images->textures(14, false);
    const QVariantList mine = userEntries(textureDir(), QStringLiteral("mine"), 2);
    // Appending one QVariantList to another adds its elements one by one, so list stays flat: 14
    // built-in entries, two of the user's, then the add entry.
    list << mine << PenBoxImages::entry(m_images->addPath(), QStringLiteral("down"));
    auto view = makeView({{"TextureList", list}});
    view->setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    const QString doomed = mine.at(0).toMap().value("value").toString();
    const QString kept = mine.at(1).toMap().value("value").toString();
    // Another user texture is the chosen one; deleting still chooses the fallback.
    galleryButton(*view, "m_TextureFrame", kept)->click();
    // The spies start after the click above, so the record sent for that choice is not counted
    // below.
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    QSignalSpy records(view.get(), &ZBPenBoxView::signalSetCurrentBrush);

    QToolButton *entry = galleryButton(*view, "m_TextureFrame", doomed);
    // The delete button is a child of the entry button, which is why galleryButton() does not
    // return it.
    QToolButton *deleteButton = entry->findChild<QToolButton *>();
    QVERIFY(deleteButton);
    deleteButton->click();

    QVERIFY(!QFileInfo::exists(doomed));
    QVERIFY(QFileInfo::exists(kept));
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists.first().at(1).toString(), QStringLiteral("texture"));
    QStringList expected = valuesOf(m_images->textures(14, false));
    expected << kept << m_images->addPath();
    QCOMPARE(valuesOf(lists.first().at(0).toList()), expected);
    QCOMPARE(galleryIds(*view, "m_TextureFrame"), expected);

    const QString fallback = m_images->file("qml", "ID_ZB_EDIT_STROKE_TEXTURE01");
    QVERIFY(galleryButton(*view, "m_TextureFrame", fallback)->isChecked());
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.last().at(0).value<QJsonObject>().value(kTexturePen).toObject().value("DrawTexture").toString(),
             fallback);
    // The buttons taken out go once control returns to the event loop.
    QPointer<QToolButton> gone(entry);
    QTRY_VERIFY(gone.isNull());
}

// Starts from a full gallery, 8 + 4 = 12 stamps without an add entry. Removing the last leaves 11,
// and the add entry comes back as the twelfth.
void TestPenBoxView::removeStamp()
{
    QVariantList list = m_images->stamps(8, false);
    const QVariantList mine = userEntries(stampDir(), QStringLiteral("stamp"), 4);
    list << mine;
    auto view = makeView({{"StampList", list}});
    view->setJsonObj(QJsonObject{{"CurBrush", kStampPen}});
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    const QString doomed = mine.at(3).toMap().value("value").toString();
    galleryButton(*view, "m_StampFrame", doomed)->findChild<QToolButton *>()->click();

    QVERIFY(!QFileInfo::exists(doomed));
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists.first().at(1).toString(), QStringLiteral("stamp"));
    // Index 11, the entry being deleted, is the first one left out by mid(0, 11).
    QStringList expected = valuesOf(list.mid(0, 11));
    expected << m_images->addPath();
    QCOMPARE(valuesOf(lists.first().at(0).toList()), expected);
    QCOMPARE(galleryIds(*view, "m_StampFrame"), expected);
    QVERIFY(galleryButton(*view, "m_StampFrame", m_images->file("qml", "ID_ZB_EDIT_STROKE_STAMP01"))->isChecked());
}

// Each row names a file that must survive although its entry is removed. Two of the paths begin
// with the texture folder, so comparing the start of the path would not be enough to protect the
// picture.
void TestPenBoxView::removeOnlyDeletesOwnCopies_data()
{
    QTest::addColumn<QString>("where");

    QTest::newRow("a picture elsewhere") << "elsewhere";
    QTest::newRow("escaping the folder with ..") << "dotdot";
    QTest::newRow("the stamp folder, as a texture") << "stampfolder";
    QTest::newRow("a link in the folder to a picture elsewhere") << "link";
}

void TestPenBoxView::removeOnlyDeletesOwnCopies()
{
    QFETCH(QString, where);

    // The folders have to exist first: a path that climbs out of the texture folder with ".."
    // resolves only if that folder is there, and the stamp and link rows write into them.
    QVERIFY(QDir().mkpath(textureDir()));
    QVERIFY(QDir().mkpath(stampDir()));
    QString outside = picture(QStringLiteral("precious.png"));
    QString entryPath = outside;
    if (where == QLatin1String("dotdot")) {
        // texture/../../<folder of the pictures>/precious.png, spelled from inside the folder.
        entryPath = textureDir() + QDir(textureDir()).relativeFilePath(outside);
        QVERIFY(entryPath.contains(QLatin1String("..")));
    } else if (where == QLatin1String("stampfolder")) {
        // outside now means the picture in the stamp folder. It lies inside the configuration
        // folder, yet still does not belong to a texture entry.
        outside = stampDir() + QStringLiteral("precious.png");
        QVERIFY(PenBoxImages::writePicture(outside, Qt::red));
        entryPath = outside;
    } else if (where == QLatin1String("link")) {
        entryPath = textureDir() + QStringLiteral("link.png");
        QVERIFY(QFile::link(outside, entryPath));
    }
    // Confirms that the spelled path reaches a real file. Without this, a wrong path would make
    // the survival check below pass for no reason.
    QVERIFY(QFileInfo(entryPath).isFile());

    QVariantList list = m_images->textures(14, false);
    list << PenBoxImages::entry(entryPath, QStringLiteral("down"))
         << PenBoxImages::entry(m_images->addPath(), QStringLiteral("down"));
    auto view = makeView({{"TextureList", list}});
    view->setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    galleryButton(*view, "m_TextureFrame", entryPath)->findChild<QToolButton *>()->click();

    // The entry is dropped, the picture it named survives.
    QVERIFY(QFileInfo(outside).isFile());
    // The size shows that the picture is still readable and unchanged, as a missing or damaged
    // file loads as an empty image.
    QCOMPARE(QImage(outside).size(), QSize(20, 20));
    QCOMPARE(lists.size(), 1);
    QVERIFY(!valuesOf(lists.first().at(0).toList()).contains(entryPath));
    if (where == QLatin1String("link"))
        QVERIFY(!QFileInfo(entryPath).isSymLink());
}

// One removal has to take out both equal entries and move the add entry to the end. The list goes
// from 18 entries to 16: 14 built in, other0.png and the add entry. Removing while stepping
// forward by index could miss the second of two neighbours.
void TestPenBoxView::removeDuplicateEntries()
{
    QVariantList list = m_images->textures(14, false);
    const QVariantList mine = userEntries(textureDir(), QStringLiteral("twice"), 1);
    const QVariantList other = userEntries(textureDir(), QStringLiteral("other"), 1);
    // The same entry twice in a row, the add entry in the middle.
    list << mine << mine << PenBoxImages::entry(m_images->addPath(), QStringLiteral("down")) << other;
    auto view = makeView({{"TextureList", list}});
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    // The slot is called directly with the path, so this covers the list handling without the
    // gallery's delete button.
    view->removeTexture(mine.first().toMap().value("value").toString(), QStringLiteral("texture"));

    QCOMPARE(lists.size(), 1);
    QStringList expected = valuesOf(m_images->textures(14, false));
    expected << valuesOf(other) << m_images->addPath();
    QCOMPARE(valuesOf(lists.first().at(0).toList()), expected);
    QVERIFY(QFileInfo::exists(other.first().toMap().value("value").toString()));

    // A picture the list does not hold changes nothing and reports nothing.
    view->removeTexture(textureDir() + QStringLiteral("unknown.png"), QStringLiteral("texture"));
    // Still 1 from the removal above, so the unknown path caused no further signal.
    QCOMPARE(lists.size(), 1);
}

void TestPenBoxView::removeFromFullList()
{
    QVariantList list = m_images->textures(14, false);
    const QVariantList mine = userEntries(textureDir(), QStringLiteral("mine"), 7);
    list << mine;
    auto view = makeView({{"TextureList", list}});
    view->setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    QVERIFY(!galleryButton(*view, "m_TextureFrame", m_images->addPath()));
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    // Built-in entries are never removed, even when asked for.
    view->removeTexture(list.first().toMap().value("value").toString(), QStringLiteral("texture"));
    QCOMPARE(lists.size(), 0);
    QVERIFY(QFileInfo::exists(list.first().toMap().value("value").toString()));

    galleryButton(*view, "m_TextureFrame", mine.at(2).toMap().value("value").toString())
        ->findChild<QToolButton *>()
        ->click();
    QCOMPARE(lists.size(), 1);
    const QStringList values = valuesOf(lists.first().at(0).toList());
    // 21 entries before and after: one picture left and the add entry took the free place.
    QCOMPARE(values.size(), 21);
    QCOMPARE(values.last(), m_images->addPath());
    QCOMPARE(galleryIds(*view, "m_TextureFrame"), values);
}

// Tests the two file helpers on their own. DeleteDirectory() is expected to return true only when
// a file inside the given folder was really removed.
void TestPenBoxView::deleteDirectory()
{
    auto view = makeView();
    QVERIFY(QDir().mkpath(textureDir()));
    const QString inside = textureDir() + QStringLiteral("mine.png");
    QVERIFY(PenBoxImages::writePicture(inside, Qt::blue));
    const QString outside = picture(QStringLiteral("outside.png"));

    // No folder given means nothing may be deleted, even though the second argument is a full path
    // to an existing file.
    QVERIFY(!view->DeleteDirectory(QString(), inside));
    QVERIFY(QFileInfo::exists(inside));
    QVERIFY(!view->DeleteDirectory(textureDir(), outside));
    QVERIFY(QFileInfo::exists(outside));
    // ".." would name the parent of the texture folder, which lies outside it.
    QVERIFY(!view->DeleteDirectory(textureDir(), QStringLiteral("..")));
    QVERIFY(view->DeleteDirectory(textureDir(), QStringLiteral("mine.png")));
    QVERIFY(!QFileInfo::exists(inside));
    // The same name a second time: the file is gone, so the result is false.
    QVERIFY(!view->DeleteDirectory(textureDir(), QStringLiteral("mine.png")));

    // Copying creates both folders and replaces an unlisted file in the way.
    QVERIFY(QDir(stampDir()).removeRecursively());
    // A picture of 3 by 3 at the target, so the size of 20 by 20 afterwards proves that it was
    // replaced.
    QVERIFY(PenBoxImages::writePicture(inside, Qt::blue, QSize(3, 3)));
    QVERIFY(view->copyFileToPath(outside, inside, true));
    QVERIFY(QFileInfo(stampDir()).isDir());
    QCOMPARE(QImage(inside).size(), QSize(20, 20));
    QVERIFY(!view->copyFileToPath(outside + QStringLiteral(".missing"), inside, true));
    // With false as the last argument an existing target is kept and the call fails, though the
    // source is fine.
    QVERIFY(!view->copyFileToPath(picture(QStringLiteral("b.png")), inside, false));
    // Copying a file onto itself succeeds and must leave it in place.
    QVERIFY(view->copyFileToPath(inside, inside, true));
    QVERIFY(QFileInfo::exists(inside));
}

// A home of the test's own holding a "Pictures" folder, where the
// chooser is to start; the real home comes back in cleanup().
QString TestPenBoxView::picturesHome()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_oldHome = qgetenv("HOME");
    // Changes the environment of the whole process, so it would reach later tests if cleanup() did
    // not undo it.
    qputenv("HOME", m_home->path().toLocal8Bit());
    const QString pictures = m_home->path() + QStringLiteral("/Pictures");
    QDir().mkpath(pictures);
    return pictures;
}

void TestPenBoxView::failedCopyKeepsFileInTheWay()
{
    // An unlisted picture lies in the texture folder under the chosen name,
    // and the chosen file cannot be read: reading /proc/self/mem from its
    // start fails, also for root.
    const QFileInfo unreadable(QStringLiteral("/proc/self/mem"));
    if (!unreadable.isFile())
        QSKIP("needs /proc/self/mem");
    QVERIFY(QDir().mkpath(textureDir()));
    const QString inTheWay = textureDir() + QStringLiteral("sand.png");
    QVERIFY(PenBoxImages::writePicture(inTheWay, Qt::green, QSize(9, 9)));
    const QString chosen = m_pictures->filePath(QStringLiteral("sand.png"));
    // The link carries the name sand.png, so the copy aims at the file already in the folder,
    // while reading goes to the source that fails.
    QVERIFY(QFile::link(unreadable.filePath(), chosen));

    auto view = makeView();
    view->setFileChooser([&](QWidget *) { return chosen; });
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));

    QCOMPARE(lists.size(), 0);
    // 9 by 9 is the size of the picture that was there first. It shows that the old file is not
    // given up before the new content has been read.
    QCOMPARE(QImage(inTheWay).size(), QSize(9, 9));
    // No half-written copy is left behind.
    QCOMPARE(QDir(textureDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sand.png")});

    // A readable picture of that name then replaces it whole.
    QVERIFY(QFile::remove(chosen));
    QVERIFY(PenBoxImages::writePicture(chosen, Qt::magenta));
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));
    QCOMPARE(lists.size(), 1);
    QCOMPARE(QImage(inTheWay).size(), QSize(20, 20));
    QCOMPARE(QDir(textureDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sand.png")});
}

void TestPenBoxView::realDialogTakesAnExistingPicture()
{
    // A native dialog would not be a Qt widget window that visibleTopLevel() can find and control.
    // The attribute stays set for the rest of the run.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QString pictures = picturesHome();
    const QString source = pictures + QStringLiteral("/dune.png");
    QVERIFY(PenBoxImages::writePicture(source, Qt::magenta));
    auto view = makeView();
    view->setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);

    // Starts from a value other than the expected one, so the comparison below cannot pass unless
    // the callback has run.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QString startFolder;
    bool answered = false;
    // The click further down blocks until the dialog closes, so the answer has to be queued
    // beforehand. The timer fires inside the dialog's own event loop, and the captured locals are
    // still alive because this function is waiting.
    QTimer::singleShot(0, this, [&]() {
        QFileDialog *dialog = visibleTopLevel<QFileDialog>();
        if (!dialog)
            return;
        answered = true;
        mode = dialog->fileMode();
        startFolder = dialog->directory().absolutePath();
        dialog->selectFile(source);
        // accept() is protected in QFileDialog but public in QDialog. The cast gives access, and
        // the virtual call still runs the file dialog's version.
        static_cast<QDialog *>(dialog)->accept();
    });
    galleryButton(*view, "m_TextureFrame", m_images->addPath())->click();

    QVERIFY(answered);
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QCOMPARE(startFolder, QDir(pictures).absolutePath());
    QCOMPARE(lists.size(), 1);
    QVERIFY(QFileInfo(textureDir() + QStringLiteral("dune.png")).isFile());
    QVERIFY(galleryButton(*view, "m_TextureFrame", textureDir() + QStringLiteral("dune.png"))->isChecked());
}

void TestPenBoxView::realDialogRefusesAMissingName()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QString pictures = picturesHome();
    auto view = makeView();
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);

    // A typed name that does not exist: the dialog says so itself and
    // stays open; the user then cancels.
    bool warned = false;
    bool openAfterAccept = false;
    QTimer::singleShot(0, this, [&]() {
        QFileDialog *dialog = visibleTopLevel<QFileDialog>();
        if (!dialog)
            return;
        // Queued before accept(), which opens a message box and blocks in it. This second timer
        // fires inside the box's loop and closes it; queued after accept() it would come too late.
        QTimer::singleShot(0, this, [&]() {
            if (QMessageBox *box = visibleTopLevel<QMessageBox>()) {
                warned = true;
                box->accept();
            }
        });
        dialog->selectFile(pictures + QStringLiteral("/ghost.png"));
        static_cast<QDialog *>(dialog)->accept();
        // Reached after the message box is gone. The dialog has to be visible still, since it does
        // not accept a name that does not exist.
        openAfterAccept = dialog->isVisible();
        // Ends the dialog's event loop, so that appendTexture() returns as after a cancel. Without
        // it the test would hang.
        dialog->reject();
    });
    view->appendTexture(QStringLiteral("fileDialog"), QStringLiteral("texture"));

    QVERIFY(warned);
    QVERIFY(openAfterAccept);
    QCOMPARE(lists.size(), 0);
    QVERIFY(!QFileInfo::exists(textureDir() + QStringLiteral("ghost.png")));
}

// Index 14 is the first user entry behind the 14 built-in ones, refused for want of a folder;
// index 2 lies among the built-in ones.
void TestPenBoxView::refusedRemovalKeepsTheButton_data()
{
    QTest::addColumn<bool>("configFolder");
    QTest::addColumn<int>("index"); // of the entry whose delete button is clicked

    QTest::newRow("no configuration folder") << false << 14;
    QTest::newRow("an entry among the built-in ones") << true << 2;
}

void TestPenBoxView::refusedRemovalKeepsTheButton()
{
    QFETCH(bool, configFolder);
    QFETCH(int, index);

    QVariantList list = m_images->textures(14, false);
    // A built-in entry that the host marked as deletable.
    list[2] = PenBoxImages::entry(list.at(2).toMap().value("value").toString(), QStringLiteral("down"));
    list << userEntries(textureDir(), QStringLiteral("mine"), 2)
         << PenBoxImages::entry(m_images->addPath(), QStringLiteral("down"));
    if (!configFolder)
        m_app->frame()->setParameters(QStringLiteral("configDir"), QString());
    auto view = makeView({{"TextureList", list}});
    view->setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    const QString entry = list.at(index).toMap().value("value").toString();
    // Makes the entry the chosen one before the spies start, so the last checks can show that a
    // refused deletion changes neither the choice nor the record.
    galleryButton(*view, "m_TextureFrame", entry)->click();
    QSignalSpy lists(view.get(), &ZBPenBoxView::signalSetListTexture);
    QSignalSpy records(view.get(), &ZBPenBoxView::signalSetCurrentBrush);

    galleryButton(*view, "m_TextureFrame", entry)->findChild<QToolButton *>()->click();

    // The view kept the entry, so the gallery keeps its button and choice.
    QCOMPARE(lists.size(), 0);
    QCOMPARE(records.size(), 0);
    QCOMPARE(galleryIds(*view, "m_TextureFrame"), valuesOf(list));
    QVERIFY(galleryButton(*view, "m_TextureFrame", entry)->isChecked());
    QVERIFY(QFileInfo::exists(entry));
}

void TestPenBoxView::deletingTheChosenEntry_data()
{
    QTest::addColumn<bool>("fallbackListed");
    QTest::addColumn<QString>("expected"); // "fallback" or "first left"

    QTest::newRow("the fallback is listed") << true << "fallback";
    QTest::newRow("the host's list lacks the fallback") << false << "first left";
}

void TestPenBoxView::deletingTheChosenEntry()
{
    QFETCH(bool, fallbackListed);
    QFETCH(QString, expected);

    QVariantList list = m_images->textures(14, false);
    if (!fallbackListed)
        list.removeFirst();
    const QVariantList mine = userEntries(textureDir(), QStringLiteral("mine"), 2);
    list << mine << PenBoxImages::entry(m_images->addPath(), QStringLiteral("down"));
    auto view = makeView({{"TextureList", list}});
    view->setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    const QString chosen = mine.at(1).toMap().value("value").toString();
    QToolButton *entry = galleryButton(*view, "m_TextureFrame", chosen);
    entry->click();
    QVERIFY(entry->isChecked());
    QSignalSpy records(view.get(), &ZBPenBoxView::signalSetCurrentBrush);

    // Unlike in removeTexture(), the entry being deleted is the chosen one, so the gallery has to
    // find another choice.
    entry->findChild<QToolButton *>()->click();

    const QString next = expected == QLatin1String("fallback") ? m_images->file("qml", "ID_ZB_EDIT_STROKE_TEXTURE01")
                                                               : m_images->file("qml", "ID_ZB_EDIT_STROKE_TEXTURE02");
    QVERIFY(!QFileInfo::exists(chosen));
    QVERIFY(galleryButton(*view, "m_TextureFrame", next)->isChecked());
    // One record for the new choice, and none in between for a state with nothing chosen.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.last().at(0).value<QJsonObject>().value(kTexturePen).toObject().value("DrawTexture").toString(), next);
}

// Puts both signals in one log, since separate spies would show how often each was sent but not
// which came first.
void TestPenBoxView::signalOrder()
{
    auto view = makeView();
    view->setJsonObj(QJsonObject{{"CurBrush", kTexturePen}});
    const QString source = picture(QStringLiteral("sand.png"));
    view->setFileChooser([&](QWidget *) { return source; });
    // What the host hears, in order.
    QStringList log;
    connect(view.get(), &ZBPenBoxView::signalSetListTexture, this, [&](const QVariantList &list, const QString &kind) {
        // Logs the size of the list to tell the steps apart: 14 built in + sand.png + the add
        // entry = 16 after adding, and 15 after deleting.
        log << QStringLiteral("list: %1 of %2").arg(kind).arg(list.size());
    });
    connect(view.get(), &ZBPenBoxView::signalSetCurrentBrush, this, [&](const QJsonObject &record) {
        log << QStringLiteral("record: ") + QFileInfo(record.value(kTexturePen).toObject().value("DrawTexture").toString()).fileName();
    });

    // Both clicks run to the end before they return, so the log is complete without an event loop.
    galleryButton(*view, "m_TextureFrame", m_images->addPath())->click();
    const QString copy = textureDir() + QStringLiteral("sand.png");
    galleryButton(*view, "m_TextureFrame", copy)->findChild<QToolButton *>()->click();

    // Adding: the new picture is chosen before the host hears of the list.
    // Deleting: the host hears of the list first, then of the fallback.
    const QStringList expected{QStringLiteral("record: sand.png"), QStringLiteral("list: texture of 16"),
                               QStringLiteral("list: texture of 15"),
                               QStringLiteral("record: ID_ZB_EDIT_STROKE_TEXTURE01.png")};
    QCOMPARE(log, expected);
}

// Supplies main() with an application object for the widgets. Because the class with Q_OBJECT is
// defined in a .cpp file, its generated moc code is included right below; without that the link
// would fail.
QTEST_MAIN(TestPenBoxView)
#include "tst_penboxview.moc"
