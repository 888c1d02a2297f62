// SPDX-License-Identifier: LGPL-2.1-or-later
// Pictures whose header claims a huge size. The loader refuses them unread
// and remembers what it read; and every widget built over a picture folder
// in which each picture claims 12000 x 12000 pixels must stay far below the
// half gigabyte a single one of them costs decoded.
#include "animationfixture.h"
#include "common/checkedpicture.h"
#include "common/toolbuttonicons.h"
#include "exampleeraserhost.h"
#include "exampleflashbox.h"
#include "exampleimagecuthost.h"
#include "exampleobjectproperties.h"
#include "examplepenboxhost.h"
#include "exampleprimitiveitem.h"
#include "exampleshapehost.h"
#include "examplesubjecttools.h"
#include "filemenu.h"
#include "localresourcewidget/zblocalimageresourcepanel.h"
#include "memo/zbnotewidget.h"
#include "menuwidgets/menudynamicwidget.h"
#include "menuwidgets/settinglink.h"
#include "menuwidgets/settingtextlink.h"
#include "objanimation/zbobjanimationwidget.h"
#include "objanimation/zbsetobjwidget.h"
#include "pen_shape/brushrecord.h"
#include "pen_shape/zbiamgecutpanel.h"
#include "pen_shape/zbpenboxnotation.h"
#include "pen_shape/zbpenboxview.h"
#include "platform/zbscreengrabber.h"
#include "pngbytes.h"
#include "popupmessagebox.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "settingdockwidget.h"
#include "setup_setting/toolbarmainmenuhelps.h"
#include "setup_setting/toolbarmainmenuhelps_i.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"
#include "setup_setting/toolbarmainmenusetupandquick_i.h"
#include "setup_setting/toolbarslideratio.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/zbcustomizepanel.h"
#include "testenvironment.h"
#include "toolbarfixture.h"
#include "toolbarlibrary.h"
#include "toolbarmainmenusendmail.h"
#include "toolbarpasteandclearclipboard.h"
#include "tools/zbareascreenshot.h"
#include "tools/zbscreenshottoolpanel.h"
#include "zblaboratorynailpanel.h"
#include "zbpopupview.h"
#include "zbshortcutbox.h"
#include "zbthumbnaillistwidget.h"
#include "zbtoolbardeletewidget.h"
#include "zbuniversaltoolnailpanel.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// At 4 bytes a pixel 12000 * 12000 pixels take 576,000,000 bytes, which is 562,500 kB. That is
// more than twice the growth allowed below, so a single decoded picture is enough to fail a test.
constexpr int kClaimedSide = 12000;
// One such picture decoded costs 550 MB, its pixmap as much again.
constexpr qint64 kAllowedGrowthKb = 200 * 1024;

// Reads one number from the process status that Linux provides. The field is given with its colon:
// from "VmHWM:   1234 kB" the name is cut off, the blanks are trimmed and 1234 is returned. The
// result is -1 when the file cannot be opened or has no such line. The values cover the whole
// process, not one widget.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts the peak resident size afresh from the current one.
bool resetPeak()
{
    // Writing 5 to this file makes the kernel reset VmHWM. Without that, a high peak from an
    // earlier test would hide any later growth that stays below it.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// processEvents() does not reliably carry out deleteLater() requests made outside a running event
// loop, so these are sent explicitly, for all objects, once the ordinary events are done.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Paints every visible window, so that a picture drawn only when shown is
// read as well.
void paintAll()
{
    // Lets pending show and layout events run first, so that the windows have their final contents
    // when they are painted.
    settle();
    // grab() renders a window with its visible children into a pixmap and so runs their paint code
    // at once, without waiting for the window system. Hidden windows are left out, which is why
    // callers paint a menu before they close it.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->grab();
    }
    settle();
}

// Closes the menus of `owner` that a modal exec opened, once they are up
// and painted.
void closeMenusSoon(QWidget *owner)
{
    // The zero timer fires only when an event loop runs next, which is the loop of the modal menu
    // opened after this call. With the owner as its context the timer is dropped if the owner dies
    // first.
    QTimer::singleShot(0, owner, [owner]() {
        for (QMenu *menu : owner->findChildren<QMenu *>()) {
            if (menu->isVisible()) {
                // Painted here because the caller gets control back only after the menu has
                // closed, too late for paintAll().
                menu->grab();
                menu->close();
            }
        }
    });
}

// The demo's image folder names every picture the widgets read: one line
// per identifier, each drawn into the same four folders.
QStringList pictureIds()
{
    // The path of the table is fixed when the test is built. If it cannot be read the list is
    // empty, and HugePictures then reports itself invalid instead of offering a folder without
    // pictures.
    QFile table(QStringLiteral(PANELFORGE_ICON_TABLE));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList ids;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // Only the first word of a line is the identifier; the rest is ignored, as are blank lines
        // and lines that start with #.
        if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
            ids << QString::fromLatin1(trimmed.split(' ').value(0));
    }
    return ids;
}

// Every identifier is linked into each of these folders, so a widget finds its picture whichever
// folder it looks in. pointFrameAt() hands out "other" and "generalTool" as directories of their
// own, so the names have to agree with it.
const QStringList kFolders{QStringLiteral("64_64"), QStringLiteral("other"), QStringLiteral("qml"),
                           QStringLiteral("generalTool")};

// The application's image folder with every picture a link to `master`,
// whose header claims kClaimedSide on both sides, a picture library with a
// picture of the same kind and an experiment with such a card picture.
class HugePictures
{
public:
    // Collects the outcome of every step in m_valid. Because && stops at the first false, nothing
    // more is created after a failure; the caller asks isValid() once at the end.
    explicit HugePictures(const QString &master)
        : m_master(master)
    {
        const QStringList ids = pictureIds();
        m_valid = m_dir.isValid() && !ids.isEmpty();
        for (const QString &folder : kFolders) {
            m_valid = m_valid && QDir().mkpath(imageDir() + folder);
            // All names lead to the one master file, so its contents exist once however many
            // identifiers there are, and a new time on the master shows through every link.
            // Linking fails on a name that exists already, so an identifier listed twice in the
            // table makes the set invalid.
            for (const QString &id : ids)
                m_valid = m_valid && QFile::link(master, QStringLiteral("%1%2/%3.png").arg(imageDir(), folder, id));
        }
        // The first folder has to carry the same name as the frameSubject parameter and as the
        // identifier given to the laboratory panel in open(). The card picture and the animation
        // lie side by side in the innermost folder.
        const QString chapter = experiment() + QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR/G1/C1/i1/");
        // A folder in a folder: the library's tree draws its arrows.
        m_valid = m_valid && QDir().mkpath(library() + QStringLiteral("folder/inner")) && QDir().mkpath(chapter)
            && QFile::link(master, library() + QStringLiteral("huge.png"))
            && QFile::link(master, chapter + QStringLiteral("pic_card.jpg"))
            && ResourceFixture::writeSwf(chapter + QStringLiteral("i1.swf"));
    }

    bool isValid() const { return m_valid; }
    // Gives the pictures a new time: the loader takes them for new ones.
    bool renew()
    {
        // Setting a file time needs an open file. ReadWrite opens it without truncating, so the
        // header inside survives.
        QFile file(m_master);
        // The first call takes over the time the master already has; each later call moves it on
        // by one second. Counting up from the stored value keeps the times distinct even when
        // several calls fall within the same second of the clock.
        m_time = m_time.isValid() ? m_time.addSecs(1) : QFileInfo(m_master).lastModified();
        return file.open(QIODevice::ReadWrite) && file.setFileTime(m_time, QFileDevice::FileModificationTime);
    }
    // The three folders are returned with a closing slash; callers append file and folder names
    // directly.
    QString imageDir() const { return m_dir.filePath(QStringLiteral("images")) + QLatin1Char('/'); }
    QString library() const { return m_dir.filePath(QStringLiteral("library")) + QLatin1Char('/'); }
    QString experiment() const { return m_dir.filePath(QStringLiteral("experiment")) + QLatin1Char('/'); }

    // Has to run before a widget is initialised, since the widgets learn from these parameters
    // where their pictures are. It is called for every frame in use: the slide setting dock brings
    // an application of its own.
    void pointFrameAt(ExampleFrame *frame) const
    {
        frame->setParameters(QStringLiteral("imageDir"), imageDir());
        frame->setParameters(QStringLiteral("otherDir"), imageDir() + QStringLiteral("other/"));
        frame->setParameters(QStringLiteral("toolsDir"), imageDir() + QStringLiteral("generalTool/"));
        frame->setParameters(QStringLiteral("imageLib"), library());
        frame->setParameters(QStringLiteral("experiment"), experiment());
        frame->setParameters(QStringLiteral("frameSubject"), QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
    }

private:
    // Removes the folders and links when the object goes. The master lies in another directory and
    // is not touched by that.
    QTemporaryDir m_dir;
    QString m_master;
    QDateTime m_time;
    bool m_valid = false;
};

// Global because a Qt message handler is a plain function that can carry no state, and atomic
// because messages may come from any thread.
std::atomic<int> g_refusals{0};

// Counts the loader's refusals and drops every message: what the widgets
// log of the pictures they do not get is not the question here.
void countRefusals(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Depends on the wording of the loader's warning, as do the patterns given to ignoreMessage().
    // If the text changed, the count would stay 0 and the widget tests would fail.
    if (message.contains(QLatin1String("picture too large")))
        ++g_refusals;
}

} // namespace

// The loader tests call the picture functions directly. The widget test builds one widget per row
// through open(), which leaves everything it created in the members below, and cleanup() takes it
// down again before the next row measures.
class TestPictureSizes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void loaderRefusesUnread_data();
    void loaderRefusesUnread();
    void loaderKeepsWhatItRead();
    void styleSheetNamesOnlyAcceptedPictures();
    void widgetsReadNoHugePicture_data();
    void widgetsReadNoHugePicture();

private:
    void open(const QString &name);
    // For widgets without a parent only. A child of the host is deleted along with it and must not
    // get a second owner here. Returns its argument, so that it can wrap the new expression.
    template<typename T>
    T *own(T *widget)
    {
        m_widgets.emplace_back(widget);
        return widget;
    }

    // Declared ahead of m_pictures and therefore destroyed after it: the master outlives the links
    // that point to it.
    QTemporaryDir m_masterDir;
    QString m_master;
    std::unique_ptr<HugePictures> m_pictures;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ToolbarFixture> m_fixture;
    std::unique_ptr<AnimationHost> m_animations;
    std::unique_ptr<ExamplePrimitiveItem> m_item;
    std::vector<std::unique_ptr<QWidget>> m_widgets;
};

void TestPictureSizes::initTestCase()
{
    quietPlatformMessages();
    m_master = m_masterDir.filePath(QStringLiteral("huge.png"));
    QFile master(m_master);
    QVERIFY(master.open(QIODevice::WriteOnly));
    // Only the claim in the header is huge; the file never holds the pixels it announces in memory
    // here.
    QVERIFY(master.write(PngBytes::blank(kClaimedSide)) > 0);
    // Flushes the bytes to disk before the header is read back through the path.
    master.close();
    // Proves that the size can be read from the header. With an unreadable file the later tests
    // would meet null pictures for another reason than the size.
    QCOMPARE(PanelForge::CheckedPicture::headerSize(m_master), QSize(kClaimedSide, kClaimedSide));
    m_pictures = std::make_unique<HugePictures>(m_master);
    QVERIFY(m_pictures->isValid());
}

// Runs after every test and every data row, also after a failed one. The widgets go first, because
// they hold pointers to the item, the animation host and the fixture's application; settle() then
// completes their delayed deletions while those objects still exist. The rest follows, with the
// environment last, as it was created first.
void TestPictureSizes::cleanup()
{
    m_widgets.clear();
    settle();
    m_item.reset();
    m_animations.reset();
    m_fixture.reset();
    m_env.reset();
}

void TestPictureSizes::loaderRefusesUnread_data()
{
    // The number selects the case in the test's switch; 4 is the default branch.
    QTest::addColumn<int>("way");
    QTest::newRow("pixmap") << 0;
    QTest::newRow("scaled") << 1;
    QTest::newRow("icon") << 2;
    QTest::newRow("button icon") << 3;
    QTest::newRow("image by pixel count") << 4;
}

void TestPictureSizes::loaderRefusesUnread()
{
    QFETCH(int, way);
    using PanelForge::CheckedPicture;
    // The peak is reset before the starting value is read, so that only the reads below can raise
    // the difference.
    QVERIFY(resetPeak());
    const qint64 before = statusKb("VmHWM:");
    // A pixmap refused is logged once, however often it is asked for; an
    // image is kept nowhere, so each read is a refusal of its own.
    const int reads = 3;
    // Every expected message has to arrive or the test fails: three for the image, one for each of
    // the other ways.
    for (int i = 0; i < (way == 4 ? reads : 1); ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture too large")));
    for (int i = 0; i < reads; ++i) {
        switch (way) {
        case 0:
            QVERIFY(CheckedPicture::pixmap(m_master, CheckedPicture::kPictureSide).isNull());
            break;
        case 1:
            QVERIFY(CheckedPicture::scaled(m_master, QSize(32, 32), Qt::KeepAspectRatio).isNull());
            break;
        case 2:
            QVERIFY(CheckedPicture::icon(m_master).isNull());
            break;
        case 3:
            QVERIFY(setToolButtonIcons(m_master, QSize(48, 48)).isNull());
            break;
        default: {
            // Half of the 144,000,000 pixels claimed, so the limit is 72,000,000. This refusal
            // comes from the pixel count and not from the length of a side.
            const auto limit = PanelForge::PictureLimit::pixels(qint64(kClaimedSide) * kClaimedSide / 2);
            QVERIFY(CheckedPicture::read(m_master, limit).isNull());
        }
        }
    }
    // Checks the peak and not the current size: a picture decoded and freed again at once would
    // still be seen.
    QVERIFY(statusKb("VmHWM:") - before < kAllowedGrowthKb);
}

void TestPictureSizes::loaderKeepsWhatItRead()
{
    using PanelForge::CheckedPicture;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    QImage picture(QSize(20, 10), QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path));

    // A picture within the limits, so that the refusals are not explained by a loader that returns
    // nothing at all.
    const QPixmap first = CheckedPicture::pixmap(path);
    QCOMPARE(first.size(), QSize(20, 10));
    // Equal cache keys mean that both pixmaps share the same data: the second call did not decode
    // the file again.
    QCOMPARE(CheckedPicture::pixmap(path).cacheKey(), first.cacheKey());
    // 20 x 10 fitted into 10 x 10 is scaled by the smaller factor, 10 / 20, and gives 10 x 5.
    QCOMPARE(CheckedPicture::scaled(path, QSize(10, 10), Qt::KeepAspectRatio).size(), QSize(10, 5));
    // Expanding takes the larger factor, 10 / 10, so the picture keeps its 20 x 10 and sticks out
    // of the box. Nothing is cropped.
    QCOMPARE(CheckedPicture::scaled(path, QSize(10, 10), Qt::KeepAspectRatioByExpanding).size(), QSize(20, 10));
    // A target without area gives a null pixmap and no division by zero.
    QVERIFY(CheckedPicture::scaled(path, QSize(0, 10), Qt::KeepAspectRatio).isNull());
    // A limit below the picture's size refuses it, another limit is a
    // question of its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture too large")));
    QVERIFY(CheckedPicture::pixmap(path, 19).isNull());
    // The limit is inclusive: a side of 20 passes at 20. It also shows that the refusal at 19 was
    // not remembered for the path as a whole.
    QVERIFY(!CheckedPicture::pixmap(path, 20).isNull());
    QVERIFY(!CheckedPicture::icon(path).isNull());

    // A missing file stays missing until a picture takes its place.
    const QString later = dir.filePath(QStringLiteral("later.png"));
    // Asks before the file exists, so that the loader has a failed read to remember. The same path
    // has to give the picture as soon as it has been saved.
    QVERIFY(CheckedPicture::pixmap(later).isNull());
    QVERIFY(picture.save(later));
    QCOMPARE(CheckedPicture::pixmap(later).size(), QSize(20, 10));
    QVERIFY(CheckedPicture::pixmap(QString()).isNull());
    QVERIFY(CheckedPicture::icon(dir.filePath(QStringLiteral("none.png"))).isNull());
}

// Qt loads a picture named in a style sheet by itself, past the loader's limits. The check
// therefore has to come before the name is written into the sheet.
void TestPictureSizes::styleSheetNamesOnlyAcceptedPictures()
{
    using PanelForge::CheckedPicture;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("arrow.png"));
    QImage picture(QSize(10, 10), QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(path));
    QCOMPARE(CheckedPicture::styleUrl(path), QStringLiteral("url(%1)").arg(path));
    // "none" is a valid value in a style sheet, so a missing or refused picture costs only itself
    // and not the rule around it.
    QCOMPARE(CheckedPicture::styleUrl(dir.filePath(QStringLiteral("missing.png"))), QStringLiteral("none"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture too large")));
    // One below the side of 10, so the same file that was accepted above is refused here.
    QCOMPARE(CheckedPicture::styleUrl(path, 9), QStringLiteral("none"));
}

// Builds the named widget over the huge pictures and paints it. Every branch follows the same
// order: hand over the application or frame, initialise, then show. Widgets created with the host
// as parent die with it; those without a parent go through own().
void TestPictureSizes::open(const QString &name)
{
    // The loader remembers what it refused: each widget gets pictures new to it.
    QVERIFY(m_pictures->renew());
    // Kept in members and not in locals, since the widgets go on using them after this function
    // returns, until cleanup().
    m_env = std::make_unique<TestEnvironment>();
    m_fixture = std::make_unique<ToolbarFixture>();
    m_fixture->copyDefaultLayout(QStringLiteral("Lumora"));
    ExampleApplication *app = m_fixture->app();
    // Done before the first widget is created, so that each one finds the huge pictures from its
    // first request on.
    m_pictures->pointFrameAt(app->frame());
    const QString imageDir = m_pictures->imageDir();
    const QString appName = app->frame()->getParameters(QStringLiteral("AppName")).toString();
    // Shown first, because a child becomes visible only within a visible parent, and paintAll()
    // reaches the children by painting this window.
    QWidget *host = own(new QWidget);
    host->resize(800, 600);
    host->show();
    app->setCanvasWidget(host);

    if (name == QLatin1String("main toolbar")) {
        auto *bar = own(new OVMMainToolbar(nullptr, QStringLiteral("ID_MODE_TEACHING")));
        bar->setIZBApplication(app);
        bar->initWidget();
        bar->show();
    } else if (name == QLatin1String("pen box")) {
        auto *view = new ZBPenBoxView(host);
        view->setIZBApplication(app);
        QVariantMap params = ExamplePenBoxHost::initMap(imageDir);
        params.insert(QStringLiteral("DeviceLink"), true);
        // init() and showPenbox() get the same map, so DeviceLink has to be inserted before both.
        view->init(params);
        view->showPenbox(params);
        view->show();
        QJsonObject record = ExamplePenBoxHost::startRecord(
            imageDir + QStringLiteral("qml/ID_ZB_EDIT_STROKE_TEXTURE01.png"),
            imageDir + QStringLiteral("qml/ID_ZB_EDIT_STROKE_STAMP01.png"), QStringLiteral("en_US"));
        // Reuses one record and changes only the current pen. Painting after each pen is needed
        // because the next one may replace what is on show, and its pictures would then never be
        // drawn.
        for (const QString &pen : BrushRecord::penIds()) {
            record.insert(QStringLiteral("CurBrush"), pen);
            view->setJsonObj(record);
            paintAll();
        }
    } else if (name == QLatin1String("shape box")) {
        auto *box = new ZBPenBoxNotation(host);
        box->setIZBApplication(app);
        box->setWindowDelegate(app->windowDelegate());
        box->init(ExampleShapeHost::shapeSpec(appName));
        box->show();
    } else if (name == QLatin1String("eraser pop-up")) {
        auto *popup = new ZBToolbarDeleteWidget(host);
        popup->setIZBApplication(app);
        popup->setWindowDelegate(app->windowDelegate());
        popup->init(ExampleEraserHost::eraserSpec(appName));
        popup->show();
    } else if (name == QLatin1String("image cut")) {
        auto *panel = new ZBIamgeCutPanel(host);
        panel->setIZBApplication(app);
        panel->init(ExampleImageCutHost::panelSpec(imageDir));
        panel->show();
    } else if (name == QLatin1String("memo")) {
        auto *note = new ZBNoteWidget(host);
        note->setIZBApplication(app);
        note->init(QVariantMap());
        note->show();
    } else if (name == QLatin1String("context menu")) {
        app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
        // A member, because the menu receives a plain pointer and lives until the host is deleted
        // in cleanup().
        m_item = std::make_unique<ExamplePrimitiveItem>(QStringLiteral("rect"), QStringLiteral("Rectangle"));
        ExampleObjectProperties::addRectangleProperties(m_item.get());
        auto *menu = new MenuDynamic(host);
        menu->setIZBFrame(app->frame());
        menu->init({});
        menu->setObjItems({m_item.get()});
        menu->popup(QPoint(100, 100));
        paintAll();
        // The sub-menus open only on hover or click, so each is popped up by hand, painted and
        // closed before the next one. The search covers menus at every depth.
        for (QMenu *subMenu : menu->findChildren<QMenu *>()) {
            subMenu->popup(QPoint(300, 100));
            paintAll();
            subMenu->close();
        }
        menu->close();
    } else if (name == QLatin1String("link dialog")) {
        auto *dialog = new SettingLink(host);
        dialog->setIZBFrame(app->frame());
        dialog->init({{QStringLiteral("imageDir"), imageDir}});
        dialog->show();
    } else if (name == QLatin1String("text link pop-up")) {
        auto *popup = new SettingTextLink(host);
        popup->init({{QStringLiteral("imageDir"), imageDir}});
        popup->show();
    } else if (name == QLatin1String("slide setting dock")) {
        m_animations = std::make_unique<AnimationHost>();
        // The dock works with the application of the animation host and not with the fixture's, so
        // that frame has to be given the picture folders as well.
        ExampleApplication *animated = m_animations->app();
        m_pictures->pointFrameAt(animated->frame());
        // Two effects on two objects, so that the animation list has entries to draw.
        m_animations->insertRecord(QStringLiteral("0o1"), QStringLiteral("ID_OBJANIMATION_ENTER_FADE"));
        m_animations->insertRecord(QStringLiteral("0o2"), QStringLiteral("ID_OBJANIMATION_ENTER_ZOOM"));
        auto *dock = own(new SettingDockWidget);
        dock->setIZBApplication(animated);
        dock->init(QVariantMap());
        dock->sltBindPresentation(animated->canvas(), animated->presentation());
        // Sets the mode on the frame and then tells the dock of the change directly, so that both
        // agree before a slide is made active.
        animated->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
        dock->slotStateChanged(QStringLiteral("frameMode"), QString(), QStringLiteral("ID_MODE_PREPARE"));
        dock->sltActiveSlide(animated->canvas(), m_animations->slide(0));
        dock->show();
        // A tool box shows one page at a time. Each is made current and painted, or the pictures
        // on the others would never be asked for.
        for (int page = 0; page < dock->toolBox()->count(); ++page) {
            dock->toolBox()->setCurrentIndex(page);
            paintAll();
        }
        // The object page may hold a tool box of its own, whose sections are hidden in the same
        // way. Without one this step is passed over.
        if (QToolBox *sections = dock->animationPage()->objectPage()->findChild<QToolBox *>()) {
            for (int section = 0; section < sections->count(); ++section) {
                sections->setCurrentIndex(section);
                paintAll();
            }
        }
        // Leaves the list tab in front; it is painted by the call at the end of the function.
        dock->animationPage()->listTab()->click();
    } else if (name == QLatin1String("thumbnail strip")) {
        app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
        auto *strip = new ZBThumbnailListWidget(host);
        strip->setIZBApplication(app);
        strip->init(QVariantMap());
        strip->bindPresentation(app->canvas(), app->presentation());
        strip->show();
        paintAll();
        // The page menu runs modally: it is closed from inside its own loop.
        closeMenusSoon(strip);
        // Does not return before the menu has closed, so the timer that closes it has to be armed
        // already.
        strip->setPageMenuPoint(QPoint(100, 100));
    } else if (name == QLatin1String("settings dialog")) {
        auto *dialog = new MainMenuSetupAndQuick(host);
        dialog->setIZBApplication(app);
        dialog->init(QVariantMap());
        dialog->stateInitialization(QStringLiteral("start"));
        dialog->show();
    } else if (name == QLatin1String("second settings dialog")) {
        auto *dialog = new MainMenuSetupAndQuick_I(host);
        dialog->setIZBApplication(app);
        dialog->init({{QStringLiteral("LUMORA_IN_MAINLAND"), true}});
        dialog->stateInitialization(QStringLiteral("start"));
        dialog->show();
    } else if (name == QLatin1String("help page") || name == QLatin1String("second help page")) {
        // The two pages are different classes, and the conditional operator needs a common type.
        // Casting one of them to the base class lets the other convert to it.
        HelpAboutPage *page = name == QLatin1String("help page") ? static_cast<HelpAboutPage *>(new MainMenuHelps(host))
                                                                 : new MainMenuHelps_I(host);
        page->setIZBApplication(app);
        page->init({{QStringLiteral("ExePath"), m_env->temp()}});
        page->retranslateUi();
        page->show();
    } else if (name == QLatin1String("slide ratio")) {
        auto *ratio = new ToolBarSlideRatio(host, QStringLiteral("16:10"));
        ratio->setIZBApplication(app);
        ratio->init(QVariantMap());
        ratio->show();
    } else if (name == QLatin1String("shortcut box")) {
        auto *box = new ZBShortcutBox(host);
        box->setIZBApplication(app);
        // The huge master itself serves as the shortcut, so the box also meets such a picture from
        // outside the image folder.
        box->init({{QStringLiteral("ShortCutPath"), m_master + QLatin1Char(';')}});
        box->show();
        // Its delete mode shows the other picture of the delete button.
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (button->isCheckable())
                button->click();
        }
    } else if (name == QLatin1String("subject tools")) {
        // The tools are installed before the view is initialised, so that it has buttons to build.
        ExampleSubjectTools::install(app->moduleManager());
        auto *view = new ZBSubjectView(host);
        view->setIZBApplication(app);
        view->setWindowDelegate(app->windowDelegate());
        view->init(QVariantMap());
        view->show();
    } else if (name == QLatin1String("laboratory")) {
        ExampleFlashBox::install(app->moduleManager(), app->frame());
        // The identifier names the subject folder made by HugePictures; with another one the card
        // picture would not be found.
        auto *panel = own(new ZBLaboratoryNailPanel(nullptr, QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR")));
        panel->setIZBApplication(app);
        panel->init(QVariantMap());
        panel->show();
    } else if (name == QLatin1String("image library")) {
        auto *panel = own(new ZBLocalImageResourcePanel);
        panel->setIZBApplication(app);
        panel->init({{QStringLiteral("imageLib"), m_pictures->library()}});
        panel->show();
    } else if (name == QLatin1String("universal tools")) {
        auto *panel = own(new ZBUniversalToolNailPanel);
        panel->setIZBApplication(app);
        panel->init({{QStringLiteral("btnCloseIcon"), imageDir + QStringLiteral("other/ID_SYSTEM_SETUP_CLOSE.png")}});
        panel->show();
    } else if (name == QLatin1String("capture panel")) {
        auto *panel = own(new ZBScreenshotToolpanel);
        panel->setIZBApplication(app);
        panel->init(QVariantMap());
        panel->show();
    } else if (name == QLatin1String("area capture")) {
        // Supplies a plain grey 800 x 600 picture instead of the real screen, so the row depends
        // neither on the desktop nor on its size. It has to be in place before grabScreen().
        ZBScreenGrabber::setGrabOverride([]() {
            QPixmap screen(800, 600);
            screen.fill(Qt::gray);
            return screen;
        });
        auto *overlay = own(new ZBAreaScreenShot);
        overlay->setApp(app);
        overlay->grabScreen();
        overlay->initButtons(0);
        overlay->show();
        paintAll();
        // Removed once the overlay is painted, because the override is static and would otherwise
        // last into the following rows.
        ZBScreenGrabber::setGrabOverride({});
    } else if (name == QLatin1String("file menu")) {
        auto *menu = own(new ZBFileMenu);
        menu->setIZBApplication(app);
        const QStringList items{QStringLiteral("ID_ZB_FILE_OPEN"), QStringLiteral("ID_ZB_FILE_SAVE"),
                                QStringLiteral("ID_MENUITEM_FILE")};
        menu->init({{QStringLiteral("IDList"), items},
                    {QStringLiteral("FileIDList"), QStringList{QStringLiteral("IDR_ZB_FILE_IMPORT")}}});
        menu->popup(QPoint(100, 100));
        // Painted while it is still open; the paintAll() at the end skips hidden windows.
        paintAll();
        menu->close();
    } else if (name == QLatin1String("customize")) {
        auto *dialog = new ZBCustomizePanel(host);
        dialog->setIZBApplication(app);
        dialog->init();
        dialog->showbox(true);
    } else if (name == QLatin1String("resource library")) {
        auto *popup = new Toolbarlibrary(host);
        popup->setIZBApplication(app);
        popup->init();
        popup->beforeShow();
        popup->show();
    } else if (name == QLatin1String("send mail")) {
        auto *popup = new ToolbarMainMenuSendMail(host);
        popup->setIZBApplication(app);
        popup->init();
        popup->show();
    } else if (name == QLatin1String("paste")) {
        auto *popup = new ToolbarPasteAndClearClipBoard(host);
        popup->setIZBFrame(app->frame());
        popup->init(QVariantMap());
        popup->show();
    } else if (name == QLatin1String("message box")) {
        auto *popup = new PopupMessageBox(host);
        popup->setIZBApplication(app);
        popup->init();
        popup->show();
    } else {
        // QFAIL leaves only this function. The caller goes on and puts the previous message
        // handler back.
        QFAIL(qPrintable(QStringLiteral("no widget named %1").arg(name)));
    }
    // Reads what is drawn only on show for every branch that leaves its widget visible. It belongs
    // to the measured part, since the caller takes the peak after open() returns.
    paintAll();
}

void TestPictureSizes::widgetsReadNoHugePicture_data()
{
    QTest::addColumn<QString>("name");
    // Each name has to match a branch in open(); one without a branch ends there in a failure. A
    // new widget therefore needs an entry in both places.
    for (const char *name :
         {"main toolbar", "pen box", "shape box", "eraser pop-up", "image cut", "memo", "context menu", "link dialog",
          "text link pop-up", "slide setting dock", "thumbnail strip", "settings dialog", "second settings dialog",
          "help page", "second help page", "slide ratio", "shortcut box", "subject tools", "laboratory",
          "image library", "universal tools", "capture panel", "area capture", "file menu", "customize",
          "resource library", "send mail", "paste", "message box"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPictureSizes::widgetsReadNoHugePicture()
{
    QFETCH(QString, name);
    // Finishes what the previous row left pending, so that it does not count towards this one.
    settle();
    // Without a fresh peak the growth would mean nothing, so the row is skipped and not passed.
    if (!resetPeak())
        QSKIP("the peak resident size cannot be reset here");
    const qint64 before = statusKb("VmHWM:");
    // The counter is global and would otherwise still hold the refusals of the row before.
    g_refusals = 0;
    // In place only while the widget is built. Restored before the checks, so that their own
    // messages are printed again.
    const QtMessageHandler previous = qInstallMessageHandler(countRefusals);
    open(name);
    qInstallMessageHandler(previous);
    const qint64 growth = statusKb("VmHWM:") - before;
    // Reports the growth in MB, which a bare comparison would not show: 614,400 kB, for example,
    // reads as 600 MB.
    if (growth > kAllowedGrowthKb)
        QFAIL(qPrintable(QStringLiteral("the peak resident size grew by %1 MB").arg(growth / 1024)));
    // The widget did ask for its pictures, and got none.
    QVERIFY(g_refusals > 0);
}

QTEST_MAIN(TestPictureSizes)
#include "tst_picturesizes.moc"
