// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "exampleitem.h"
#include "exampleslide.h"
#include "localresourcewidget/folderlisting.h"
#include "localresourcewidget/thumbnailloader.h"
#include "localresourcewidget/zbcustomtoolbuttonforqml.h"
#include "localresourcewidget/zbdirview.h"
#include "localresourcewidget/zbfilemodel.h"
#include "localresourcewidget/zbgridpanel.h"
#include "localresourcewidget/zblocalimageresourcepanel.h"
#include "localresourcewidget/zblocalinmageresourcewidget.h"
#include "localresourcewidget/zbscrollarea.h"
#include "localresourcewidget/zbscrollbar.h"
#include "localresourcewidget/zbscrolledwidget.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"
#include "localresourcewidget/zbtreewidget.h"

#include "common/zbpaneltitle.h"
#include "quietmessages.h"
#include "resourcefixture.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Creates missing parents too and also returns true for a folder that is already there, so it can
// follow a helper that has written into the same folder.
bool makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

// A picture header that names `side` x `side` pixels, with no pixels
// behind it: enough for a size check, nothing to decode.
bool writeHugeHeader(const QString &path, int side)
{
    // For a side of 20000 this gives 19 bytes in all. The tests name such files .bmp, and
    // QImageReader still recognises them by their content.
    const QByteArray bytes = QStringLiteral("P6\n%1 %1\n255\n").arg(side).toLatin1();
    QFile file(path);
    // A short write counts as a failure, since a cut header would name no size or a wrong one.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Paths relative to `root`, such as "d/e.jpg", so that expected lists do not depend on where the
// fixture's folder lies.
QStringList cellNames(const QList<ZBItemInfo> &infos, const QString &root)
{
    QStringList names;
    for (const ZBItemInfo &info : infos)
        names << QDir(root).relativeFilePath(info.path);
    return names;
}

// Waits until the model has listed `path`.
bool waitForListing(ZBFileModel *model, const QString &path)
{
    // The spy is set up before the fetch, so a listing that finishes quickly is not missed.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    const QModelIndex index = model->index(path);
    if (model->canFetchMore(index))
        model->fetchMore(index);
    return QTest::qWaitFor([&]() {
        for (const QList<QVariant> &args : qAsConst(loaded)) {
            // Compared as QDir, not as text, so a different spelling of the same folder, such as a
            // trailing slash, still matches.
            if (QDir(args.at(0).toString()) == QDir(path))
                return true;
        }
        // A folder listed before this call may send no further signal; its rows then show that it
        // is done. After five seconds without either sign the result is false.
        return model->rowCount(index) > 0;
    }, 5000);
}

// Whether `loader` received any event before the first cell of `grid`
// was painted.
class LoaderBeforePaint : public QObject
{
public:
    LoaderBeforePaint(const QObject *loader, const QWidget *grid)
        : m_loader(loader)
        , m_grid(grid)
    {
        // A filter on the application sees the events of all objects in the main thread, so one
        // object can compare the order of the loader's events with that of the cells' paint
        // events.
        qApp->installEventFilter(this);
    }
    ~LoaderBeforePaint() override { qApp->removeEventFilter(this); }

    bool painted = false;
    // Set only while `painted` is still false. Once the first cell is painted, events for the
    // loader no longer change it.
    bool loaderFirst = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!painted && watched == m_loader)
            loaderFirst = true;
        if (!painted && event->type() == QEvent::Paint) {
            // Paint events of the window, the grid itself or another grid's cells do not count:
            // the object must be a cell button inside `m_grid`.
            auto *cell = qobject_cast<ZBCustomToolButtonForQML *>(watched);
            painted = cell && m_grid->isAncestorOf(cell);
        }
        // The base class answers false, so each event goes on to its receiver and watching does
        // not alter the behaviour under test.
        return QObject::eventFilter(watched, event);
    }

private:
    const QObject *m_loader;
    // Followed on paint events, so the grid must outlive this filter. firstScreenWaitsForNoDecode
    // declares the grid first, which destroys the filter before it.
    const QWidget *m_grid;
};

// Gives null for an index past the end as well as for a cell that has not been made yet, so tests
// can use the result itself as the check.
ZBCustomToolButtonForQML *cellButton(ZBGridPanel *grid, int index)
{
    return qobject_cast<ZBCustomToolButtonForQML *>(grid->grid()->cells().value(index));
}

// `count` small pictures of a few sizes and colours in seven folders.
void writePictures(const QString &root, int count)
{
    // For example, i = 9 writes f2/p0009.png with 8 x 4 pixels. Padding the number to four digits
    // makes the order of names the order of numbers within a folder.
    for (int i = 0; i < count; ++i)
        ResourceFixture::writePng(root + QStringLiteral("/f%1/p%2.png").arg(i % 7).arg(i, 4, 10, QLatin1Char('0')),
                                  QSize(4 + i % 5, 4), QColor::fromHsv(i % 360, 200, 200));
}

// Scrolls the grid's area to its end as the overlay bar does.
void scrollToEnd(ZBGridPanel *grid)
{
    QScrollBar *bar = grid->scrollArea()->verticalBar();
    // Without a range to scroll, moving the bar would prove nothing. In a helper a failing QVERIFY
    // marks the test as failed but returns only from the helper, so the caller carries on.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
}

} // namespace

// The image library: its folder tree, its picture grid and the panel that
// inserts a clicked picture.
class TestImageLibrary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void modelShowsFoldersOnly_data();
    void modelShowsFoldersOnly();
    void folderClick_data();
    void folderClick();
    void headerAndSelectionAndUnknownPaths();

    void listingIsTheDirectorysOwn();
    void cellsFollowTheFolderTree();
    void oversizedPictureCellIsMarked();
    void folderLinkCycleEnds();
    void rebuildsOnlyForANewFolder();
    void rebuildScrollsToTopLeft();
    void pendingThumbnailsAreDropped();
    void deletedLoaderWaitsForItsWorkers();
    void thumbnailsShareTheCachedPixels();
    void firstScreenWaitsForNoDecode();
    void deferredCellsMatchCellsMadeAtOnce();
    void cellJustScrolledInInserts();

    void panelTakesFrameSettings();
    void cellClickInserts_data();
    void cellClickInserts();
    void deactivationHidesUnpinned();
    void folderThenPictureReachesCanvas();

private:
    // root/{a.PNG, b.txt, c.swf, x.jpg (damaged), d/e.jpg}
    QString makeLibraryFolder(const QString &root) const;
    ZBLocalImageResourcePanel *makePanel(const QString &library);

    // Owns the folder that holds the pictures and the library, so it is released last.
    std::unique_ptr<ResourceFixture> m_fixture;
    std::unique_ptr<ExampleApplication> m_app;
    // Panels from makePanel, owned here and deleted in cleanup(), so that a test that returns
    // early does not leave one behind.
    QList<QWidget *> m_widgets;
};

void TestImageLibrary::initTestCase()
{
    quietPlatformMessages();
}

// Runs before each test function and each data row, so every row starts with new folders, a new
// host and empty call lists.
void TestImageLibrary::init()
{
    m_fixture = std::make_unique<ResourceFixture>();
    QVERIFY(m_fixture->isValid());
    m_app = std::make_unique<ExampleApplication>();
    // From here on the frame names the fixture's folders. Panels made later by makePanel take
    // their icons from there.
    m_fixture->pointFrameAt(m_app->frame());
    // The icon for flash cells and the one for the title bar's nail; cellsFollowTheFolderTree and
    // panelTakesFrameSettings check that they are found.
    m_fixture->addImage(QStringLiteral("64_64"), QStringLiteral("ID_ZB_FILE_FLASH"), QSize(64, 64));
    m_fixture->addImage(QStringLiteral("qml"), QStringLiteral("ID_CUSTOM_NAIL"), QSize(20, 20));
}

// The order matters: the panels hold a pointer to the application and so go first, and the frame
// names folders of the fixture, which goes last. Clearing the list keeps the next cleanup from
// deleting the same panels again.
void TestImageLibrary::cleanup()
{
    qDeleteAll(m_widgets);
    m_widgets.clear();
    m_app.reset();
    m_fixture.reset();
}

QString TestImageLibrary::makeLibraryFolder(const QString &root) const
{
    // The suffix in capitals checks that pictures are recognised whatever the case, and 300 x 200
    // is large enough to need scaling down.
    ResourceFixture::writePng(root + QStringLiteral("/a.PNG"), QSize(300, 200), Qt::red);
    // Neither a picture nor a flash file: it must not get a cell.
    QFile text(root + QStringLiteral("/b.txt"));
    if (text.open(QIODevice::WriteOnly))
        text.write("notes");
    text.close();
    ResourceFixture::writeSwf(root + QStringLiteral("/c.swf"));
    ResourceFixture::writeDamagedPicture(root + QStringLiteral("/x.jpg"));
    ResourceFixture::writeJpeg(root + QStringLiteral("/d/e.jpg"), QSize(40, 40), Qt::blue);
    return root;
}

// The host is set before init(), whose map carries only the library folder; settings such as the
// font height come from the host's frame. The panel is returned hidden, and m_widgets keeps the
// ownership.
ZBLocalImageResourcePanel *TestImageLibrary::makePanel(const QString &library)
{
    auto *panel = new ZBLocalImageResourcePanel;
    m_widgets << panel;
    panel->resize(760, 520);
    panel->setIZBApplication(m_app.get());
    panel->init({{QStringLiteral("imageLib"), library}});
    return panel;
}

void TestImageLibrary::modelShowsFoldersOnly_data()
{
    QTest::addColumn<QString>("entry");
    // Whether the tree may offer the entry for expanding. Only subfolders count, so a folder that
    // holds nothing but pictures has no children.
    QTest::addColumn<bool>("children");
    QTest::newRow("pictures only") << "pictures" << false;
    QTest::newRow("with a subfolder") << "nested" << true;
    QTest::newRow("a file") << "nested/top.png" << false;
}

void TestImageLibrary::modelShowsFoldersOnly()
{
    QFETCH(QString, entry);
    QFETCH(bool, children);
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    ResourceFixture::writePng(root + QStringLiteral("/pictures/p.png"), QSize(8, 8), Qt::red);
    ResourceFixture::writePng(root + QStringLiteral("/nested/top.png"), QSize(8, 8), Qt::red);
    QVERIFY(makeFolder(root + QStringLiteral("/nested/inner")));

    ZBTreeWidget tree;
    tree.init();
    tree.setRootPath(root);
    ZBFileModel *model = tree.fileModel();
    // Only the root's listing is awaited. The answer for "nested" must be right whether or not
    // that folder has been listed itself.
    QVERIFY(waitForListing(model, root));
    const QModelIndex index = model->index(root + QLatin1Char('/') + entry);
    QVERIFY(index.isValid());
    QCOMPARE(model->hasChildren(index), children);
    // QFileSystemModel has further columns for size, type and date; the tree shows the name alone.
    QCOMPARE(model->columnCount(index.parent()), 1);
    QVERIFY(model->data(index, Qt::DecorationRole).value<QPixmap>().isNull());
    QCOMPARE(model->data(index, Qt::DisplayRole).toString(), QFileInfo(entry).fileName());
}

void TestImageLibrary::folderClick_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("expanded");
    // The folder that the click should report, relative to the library. It can lie deeper than the
    // one clicked.
    QTest::addColumn<QString>("reported");
    QTest::newRow("pictures only") << "pictures" << QStringList() << "pictures";
    QTest::newRow("empty") << "empty" << QStringList() << "empty";
    // A folder that holds only folders has no pictures of its own to show, so the click moves on
    // to its first child, "outer/first"; "outer/second" plays no part.
    QTest::newRow("folders only, expanded") << "outer" << QStringList{"outer"} << "outer/first";
    QTest::newRow("folders only, collapsed") << "outer" << QStringList() << "";
    // The step to the first child repeats: "deep" and "deep/mid" are both expanded and hold only
    // folders, so the click ends at "deep/mid/leaf", which holds a picture.
    QTest::newRow("through expanded first children") << "deep" << QStringList{"deep", "deep/mid"} << "deep/mid/leaf";
    // The walk reaches "deep/mid", which is collapsed and holds only folders, so nothing is
    // reported, just as for a collapsed folder clicked directly.
    QTest::newRow("first child collapsed, folders only") << "deep" << QStringList{"deep"} << "";
}

void TestImageLibrary::folderClick()
{
    QFETCH(QString, clicked);
    QFETCH(QStringList, expanded);
    QFETCH(QString, reported);
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    ResourceFixture::writePng(root + QStringLiteral("/pictures/p.png"), QSize(8, 8), Qt::red);
    QVERIFY(makeFolder(root + QStringLiteral("/empty")));
    ResourceFixture::writePng(root + QStringLiteral("/outer/first/p.png"), QSize(8, 8), Qt::red);
    ResourceFixture::writePng(root + QStringLiteral("/outer/second/p.png"), QSize(8, 8), Qt::red);
    ResourceFixture::writePng(root + QStringLiteral("/deep/mid/leaf/p.png"), QSize(8, 8), Qt::red);

    ZBTreeWidget tree;
    tree.init();
    tree.setRootPath(root);
    tree.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    tree.setRootIndex(root);
    ZBFileModel *model = tree.fileModel();
    QVERIFY(waitForListing(model, root));
    // Parents come before their children in the list, and each listing is awaited, so the click
    // finds the children of every expanded folder already known.
    for (const QString &folder : expanded) {
        const QString path = root + QLatin1Char('/') + folder;
        tree.dirView()->expand(model->index(path));
        QVERIFY(waitForListing(model, path));
    }
    // Created after the expanding, so that only what the click itself reports is counted.
    QSignalSpy spy(&tree, &ZBTreeWidget::sigDirPathChanged);
    const QModelIndex index = model->index(root + QLatin1Char('/') + clicked);
    tree.dirView()->sltExpandFolder(index);
    // An empty column stands for a click that reports nothing. Returning here also avoids reading
    // a first signal that does not exist.
    if (reported.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), root + QLatin1Char('/') + reported);
    // The view's current folder has to follow to the reported one, or tree and grid would show
    // different folders.
    QCOMPARE(model->filePath(tree.dirView()->currentIndex()), root + QLatin1Char('/') + reported);
}

void TestImageLibrary::headerAndSelectionAndUnknownPaths()
{
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    ResourceFixture::writePng(root + QStringLiteral("/pictures/p.png"), QSize(8, 8), Qt::red);
    ZBTreeWidget tree;
    tree.init();
    tree.setRootPath(root);
    tree.setRootIndex(root);
    QVERIFY(waitForListing(tree.fileModel(), root));

    // Asking for the header has no effect: the view keeps it hidden.
    tree.setHeaderHidden(false);
    QVERIFY(tree.dirView()->isHeaderHidden());

    tree.setCurrentIndex(root + QStringLiteral("/pictures"));
    QVERIFY(tree.dirView()->currentIndex().isValid());
    // Selects the entry explicitly, so there is both a current index and a selection for the slot
    // to clear.
    tree.dirView()->selectionModel()->select(tree.dirView()->currentIndex(), QItemSelectionModel::Select);
    tree.dirView()->sltClearSelectedIndex();
    QVERIFY(!tree.dirView()->currentIndex().isValid());
    QVERIFY(tree.dirView()->selectionModel()->selectedIndexes().isEmpty());

    // An unknown folder: the top level is shown and nothing is current.
    tree.setCurrentIndex(root + QStringLiteral("/pictures"));
    tree.setRootIndex(root + QStringLiteral("/missing"));
    tree.setCurrentIndex(root + QStringLiteral("/missing"));
    QVERIFY(!tree.dirView()->rootIndex().isValid());
    QVERIFY(!tree.dirView()->currentIndex().isValid());

    // Neither an invalid index nor a view without model reports anything.
    QSignalSpy spy(&tree, &ZBTreeWidget::sigDirPathChanged);
    tree.dirView()->sltExpandFolder(QModelIndex());
    // This view has no model, but the index it is given is a valid one from the tree's model; the
    // slot has to return without using a model of its own.
    ZBDirView bare;
    bare.sltExpandFolder(tree.fileModel()->index(root));
    QCOMPARE(spy.count(), 0);
}

void TestImageLibrary::listingIsTheDirectorysOwn()
{
    // Names that sort apart only ignoring case, or only by case, beside
    // hidden entries, links of every kind and a pipe.
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    const QStringList files = {"b.png", "A.png", "a.png", "x10.jpg", "x9.jpg", QStringLiteral("\u00c4rger.png"),
                               QStringLiteral("\u00e4rmel.jpg"), "Zebra.bmp", ".hidden.png", ".folder/in.png"};
    for (const QString &name : files)
        QVERIFY(ResourceFixture::writePng(root + QLatin1Char('/') + name, QSize(2, 2), Qt::red));
    QVERIFY(makeFolder(root + QStringLiteral("/alpha")));
    QVERIFY(makeFolder(root + QStringLiteral("/Beta")));
    // A link to a folder counts as a folder and is listed with the slash; a link to a file counts
    // as a file.
    QVERIFY(QFile::link(root + QStringLiteral("/alpha"), root + QStringLiteral("/to-folder")));
    QVERIFY(QFile::link(root + QStringLiteral("/b.png"), root + QStringLiteral("/to-file.png")));
    // The target does not exist. Without QDir::System in the filter, QDir leaves such links out,
    // and the listing has to do the same.
    QVERIFY(QFile::link(root + QStringLiteral("/gone"), root + QStringLiteral("/broken.png")));
#ifdef Q_OS_UNIX
    // Named like a picture, but opening a pipe for reading would block until something writes to
    // it, so it must not appear in the listing.
    QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/pipe.png")).constData(), 0600), 0);
#endif

    QStringList expected;
    // The order is taken from QDir instead of being written out here. Without QDir::DirsFirst,
    // folders stand among the files by name, and without QDir::Hidden the names with a leading dot
    // are missing.
    for (const QFileInfo &info : QDir(root).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                                          QDir::Name | QDir::IgnoreCase))
        expected << info.fileName() + (info.isDir() ? QStringLiteral("/") : QString());
    QStringList listed;
    for (const FolderListing::Entry &entry : FolderListing::sorted(root)) {
        QCOMPARE(entry.lowerName, entry.name.toLower());
        listed << entry.name + (entry.isDir ? QStringLiteral("/") : QString());
    }
    QCOMPARE(listed, expected);
    QVERIFY(listed.contains(QStringLiteral("to-folder/")));
    // A folder that is not there gives an empty list, the same as one without entries.
    QVERIFY(FolderListing::sorted(root + QStringLiteral("/missing")).isEmpty());
}

void TestImageLibrary::cellsFollowTheFolderTree()
{
    const QString root = makeLibraryFolder(m_fixture->root() + QStringLiteral("/lib"));
    ZBGridPanel grid(nullptr, 4, 4);
    grid.resize(500, 400);
    grid.init({{QStringLiteral("imageDir"), m_fixture->imageDir()}});
    grid.sltDirPathChanged(root);

    // The damaged x.jpg is known for what it is only once it is decoded.
    const QList<ZBItemInfo> infos = grid.itemInfos();
    // The pictures of a subfolder stand where the folder's own name sorts: "d" comes after "c.swf"
    // and before "x.jpg". The text file is left out.
    QCOMPARE(cellNames(infos, root), (QStringList{"a.PNG", "c.swf", "d/e.jpg", "x.jpg"}));
    // A picture is its own label, so its name stays empty; a flash file shows a common icon and
    // needs its name as the caption.
    QCOMPARE(infos.at(0).name, QString());
    QCOMPARE(infos.at(1).name, QStringLiteral("c.swf"));
    QVERIFY(!infos.at(1).icon.isNull());
    QCOMPARE(grid.grid()->cells().size(), 4);
    QCOMPARE(cellButton(&grid, 1)->text(), QStringLiteral("c.swf"));
    QCOMPARE(cellButton(&grid, 0)->text(), QString());

    // The pictures' thumbnails arrive, fitted into the icon, not enlarged;
    // the damaged picture's cell is marked and takes no click.
    grid.thumbnailLoader()->waitForDone();
    // a.PNG, d/e.jpg and x.jpg. The failed attempt on the damaged file counts too, and the flash
    // file is not decoded.
    QCOMPARE(grid.thumbnailLoader()->decodedCount(), 3);
    const QIcon picture = cellButton(&grid, 0)->icon();
    QVERIFY(!picture.isNull());
    // 300 x 200 is limited by the width of 110: 110 * 200 / 300 = 73.3, which gives 73. The 40 x
    // 40 picture already fits and keeps its size.
    QCOMPARE(picture.availableSizes().value(0), QSize(110, 73));
    QCOMPARE(cellButton(&grid, 2)->icon().availableSizes().value(0), QSize(40, 40));
    QVERIFY(cellButton(&grid, 2)->isEnabled());
    QVERIFY(!cellButton(&grid, 3)->icon().isNull());
    QVERIFY(!cellButton(&grid, 3)->isEnabled());
    QSignalSpy clicked(&grid, &ZBGridPanel::sigCurGridItemInfo);
    QTest::mouseClick(cellButton(&grid, 3), Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);

    // Shown again, the folder's thumbnails, and its refusal, come from the
    // cache.
    grid.sltDirPathChanged(root + QStringLiteral("/d"));
    grid.sltDirPathChanged(root);
    grid.thumbnailLoader()->waitForDone();
    // The count starts anew with each request: it was 3 after the first showing and is 0 now, as
    // nothing had to be decoded again.
    QCOMPARE(grid.thumbnailLoader()->decodedCount(), 0);
    QVERIFY(!cellButton(&grid, 2)->icon().isNull());
    QVERIFY(!cellButton(&grid, 3)->isEnabled());
}

void TestImageLibrary::oversizedPictureCellIsMarked()
{
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    ResourceFixture::writePng(root + QStringLiteral("/small.png"), QSize(8, 8), Qt::red);
    QVERIFY(makeFolder(root));
    QVERIFY(writeHugeHeader(root + QStringLiteral("/huge.bmp"), 20000));
    QVERIFY(writeHugeHeader(root + QStringLiteral("/fits.bmp"), 10000));
    // Makes sure that the header is readable and names the size. Otherwise the cell might be
    // marked as damaged and the limit would not be tested at all.
    QCOMPARE(QImageReader(root + QStringLiteral("/huge.bmp")).size(), QSize(20000, 20000));

    // The huge one is refused unread; the one that fits has no pixels to
    // decode. Both cells are marked, the small picture's is not.
    ZBGridPanel grid(nullptr, 4, 4);
    grid.init(QVariantMap());
    // Names only huge.bmp: fits.bmp is below the limit and fails later, when its missing pixels
    // are read. The expectation has to be in place before the folder is set.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too large.*huge\\.bmp")));
    grid.sltDirPathChanged(root);
    QCOMPARE(cellNames(grid.itemInfos(), root), (QStringList{"fits.bmp", "huge.bmp", "small.png"}));
    grid.thumbnailLoader()->waitForDone();
    QVERIFY(!cellButton(&grid, 0)->isEnabled());
    QVERIFY(!cellButton(&grid, 1)->isEnabled());
    QVERIFY(cellButton(&grid, 2)->isEnabled());
    QVERIFY(!cellButton(&grid, 2)->icon().isNull());
}

void TestImageLibrary::folderLinkCycleEnds()
{
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    ResourceFixture::writePng(root + QStringLiteral("/a.png"), QSize(8, 8), Qt::red);
    ResourceFixture::writePng(root + QStringLiteral("/sub/b.png"), QSize(8, 8), Qt::red);
    // Followed blindly, this link gives sub/back/sub/back and so on without end. Each folder may
    // be entered only once, so a.png and b.png appear once each.
    QVERIFY(QFile::link(root, root + QStringLiteral("/sub/back")));

    ZBGridPanel grid(nullptr, 4, 4);
    grid.init(QVariantMap());
    grid.sltDirPathChanged(root);
    QCOMPARE(cellNames(grid.itemInfos(), root), (QStringList{"a.png", "sub/b.png"}));
    grid.thumbnailLoader()->waitForDone();
}

void TestImageLibrary::rebuildsOnlyForANewFolder()
{
    const QString root = makeLibraryFolder(m_fixture->root() + QStringLiteral("/lib"));
    ZBGridPanel grid(nullptr, 4, 4);
    grid.init(QVariantMap());
    grid.sltDirPathChanged(root);
    const QList<QWidget *> first = grid.grid()->cells();
    QCOMPARE(first.size(), 4);

    grid.sltDirPathChanged(root);
    // The same widget pointers show that the cells were kept, not rebuilt with equal content.
    QCOMPARE(grid.grid()->cells(), first);
    // The root of the file system is ignored, which spares the grid a walk through the whole disk;
    // cells and path stay as they were.
    grid.sltDirPathChanged(QStringLiteral("/"));
    QCOMPARE(grid.grid()->cells(), first);
    QCOMPARE(grid.dirPath(), root);

    grid.sltDirPathChanged(root + QStringLiteral("/d"));
    QCOMPARE(grid.grid()->cells().size(), 1);
    QVERIFY(grid.grid()->cells() != first);
    grid.thumbnailLoader()->waitForDone();
}

void TestImageLibrary::rebuildScrollsToTopLeft()
{
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    for (int i = 0; i < 40; ++i)
        ResourceFixture::writePng(root + QStringLiteral("/many/p%1.png").arg(i, 2, 10, QLatin1Char('0')), QSize(8, 8), Qt::red);
    ResourceFixture::writePng(root + QStringLiteral("/other/q.png"), QSize(8, 8), Qt::red);
    // As many pictures as in "many", so the new folder has a range to scroll as well. With a short
    // folder the bars would be at 0 without any reset.
    for (int i = 0; i < 40; ++i)
        ResourceFixture::writePng(root + QStringLiteral("/more/p%1.png").arg(i), QSize(8, 8), Qt::red);

    ZBGridPanel grid(nullptr, 4, 4);
    grid.resize(520, 300);
    grid.init(QVariantMap());
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.sltDirPathChanged(root + QStringLiteral("/many"));
    // The scrolled widget contains a scroll area of its own. Its bars and those of the outer area
    // are separate, so the reset is checked on both.
    auto *inner = grid.scrollArea()->scrolledWidget()->findChild<QScrollArea *>();
    QVERIFY(inner);
    QVERIFY(inner->verticalScrollBar()->maximum() > 0);
    inner->verticalScrollBar()->setValue(inner->verticalScrollBar()->maximum());
    QVERIFY(inner->verticalScrollBar()->value() > 0);

    grid.sltDirPathChanged(root + QStringLiteral("/more"));
    QCOMPARE(grid.scrollArea()->verticalBar()->value(), 0);
    QCOMPARE(grid.scrollArea()->horizontalBar()->value(), 0);
    QCOMPARE(inner->verticalScrollBar()->value(), 0);
    QCOMPARE(inner->horizontalScrollBar()->value(), 0);
    grid.thumbnailLoader()->waitForDone();
}

void TestImageLibrary::pendingThumbnailsAreDropped()
{
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    QStringList paths;
    for (int i = 0; i < 30; ++i) {
        paths << root + QStringLiteral("/p%1.jpg").arg(i);
        ResourceFixture::writeJpeg(paths.last(), QSize(600, 400), Qt::green);
    }
    {
        ThumbnailLoader loader;
        QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);
        loader.request(paths, QSize(110, 100));
        // No event is processed between request and cancel, so neither waiting pictures nor any
        // already decoded may be delivered by the wait that follows.
        loader.cancel();
        loader.waitForDone();
        QCOMPARE(ready.count(), 0);

        // A new request replaces the last one: only its results arrive.
        loader.request(paths, QSize(110, 100));
        loader.request(paths.mid(0, 2), QSize(50, 50));
        loader.waitForDone();
        QCOMPARE(ready.count(), 2);
        // The size tells which request a result belongs to: 600 x 400 fitted into 50 x 50 is 50 x
        // 33, while the replaced request would have given a width of 110.
        QCOMPARE(ready.at(0).at(1).value<QPixmap>().size(), QSize(50, 33));
    }

    // A grid deleted with decodes pending goes without them.
    auto *grid = new ZBGridPanel(nullptr, 4, 4);
    grid->init(QVariantMap());
    grid->sltDirPathChanged(root);
    delete grid;
    // Gives a delivery that was still queued for the deleted grid the chance to show itself.
    QCoreApplication::processEvents();
}

// A loader deleted while its workers decode returns once they have
// stopped: none of them touches it afterwards, and what they finish
// never arrives.
void TestImageLibrary::deletedLoaderWaitsForItsWorkers()
{
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    QStringList paths;
    for (int i = 0; i < 40; ++i) {
        paths << root + QStringLiteral("/p%1.jpg").arg(i);
        QVERIFY(ResourceFixture::writeJpeg(paths.last(), QSize(600, 400), Qt::green));
    }
    auto loader = std::make_unique<ThumbnailLoader>();
    // Two workers for 40 pictures: plenty is still undecoded when the first one arrives.
    loader->setMaxThreadCount(2);
    int arrived = 0;
    // Context of the connection below: the lambda is called only while this object and the loader
    // both exist.
    QObject receiver;
    connect(loader.get(), &ThumbnailLoader::thumbnailReady, &receiver, [&arrived]() { ++arrived; });
    loader->request(paths, QSize(110, 100));
    // The first delivery empties what is ready, so the next picture a
    // worker finishes is posted to the loader anew.
    const QDeadlineTimer deadline(5000);
    // Only events posted to the loader are sent, so the loop can stop soon after the first
    // delivery. The deadline keeps a loader that never delivers from hanging the test.
    while (arrived == 0 && !deadline.hasExpired())
        QCoreApplication::sendPostedEvents(loader.get());
    QVERIFY(arrived > 0);
    // If every picture had arrived already, no worker would be left to wait for and the deletion
    // below would test nothing.
    QVERIFY(arrived < paths.size());
    const int delivered = arrived;
    loader.reset();
    // Time for a worker that outlived it to finish its picture.
    QTest::qWait(100);
    QCOMPARE(arrived, delivered);
}

// A thumbnail shown again is the cache's own pixels, whatever the
// picture's format: one copy of each.
void TestImageLibrary::thumbnailsShareTheCachedPixels()
{
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    QVERIFY(makeFolder(root));
    // Half transparent, beside an opaque JPEG: the two need different pixel formats, and neither
    // may be converted into a new copy on each showing.
    QImage translucent(40, 30, QImage::Format_ARGB32);
    translucent.fill(QColor(255, 0, 0, 128));
    QVERIFY(translucent.save(root + QStringLiteral("/translucent.png")));
    QVERIFY(ResourceFixture::writeJpeg(root + QStringLiteral("/opaque.jpg"), QSize(40, 30), Qt::blue));
    const QStringList paths{root + QStringLiteral("/translucent.png"), root + QStringLiteral("/opaque.jpg")};

    ThumbnailLoader loader;
    QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);
    loader.request(paths, QSize(110, 100));
    loader.waitForDone();
    loader.request(paths, QSize(110, 100));
    loader.waitForDone();
    // Two pictures, each delivered once for both requests.
    QCOMPARE(ready.count(), 4);
    QMap<int, QList<qint64>> keys;
    // The first argument is the position in the request. Results are grouped by it because the
    // workers may finish in either order. Equal cache keys mean that two pixmaps share the same
    // data.
    for (const QList<QVariant> &args : qAsConst(ready))
        keys[args.at(0).toInt()] << args.at(1).value<QPixmap>().cacheKey();
    for (int index : {0, 1})
        QCOMPARE(keys.value(index).value(0), keys.value(index).value(1));
}

void TestImageLibrary::firstScreenWaitsForNoDecode()
{
    // More pictures than the screen shows, in nested folders.
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    constexpr int count = 60;
    for (int i = 0; i < count; ++i)
        ResourceFixture::writeJpeg(root + QStringLiteral("/f%1/p%2.jpg").arg(i % 3).arg(i, 2, 10, QLatin1Char('0')),
                                   QSize(600, 400), Qt::green);

    ZBGridPanel grid(nullptr, 4, 4);
    grid.resize(520, 400);
    grid.init(QVariantMap());
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Starts watching before the folder is set, so nothing the loader receives because of it is
    // missed.
    LoaderBeforePaint order(grid.thumbnailLoader(), &grid);
    grid.sltDirPathChanged(root);
    // Until the event loop has drawn the new cells, nothing is decoded:
    // the loader is not even started before the first cell is painted.
    QThread::msleep(100);
    QCOMPARE(grid.thumbnailLoader()->decodedCount(), 0);
    QTRY_VERIFY(order.painted);
    QVERIFY(!order.loaderFirst);

    // Then every cell gets its thumbnail, each decoded once.
    const auto withIcon = [&grid]() {
        int n = 0;
        // Cells out of view are made later, so cellButton may still return null here. Each cell
        // that has an icon adds one.
        for (int i = 0; i < count; ++i)
            n += cellButton(&grid, i) && !cellButton(&grid, i)->icon().isNull();
        return n;
    };
    QTRY_COMPARE(withIcon(), count);
    QCOMPARE(grid.thumbnailLoader()->decodedCount(), count);
}

// A shown grid makes the cells out of view after its first screen; what
// the user and the host see of them is what a grid out of view, which
// makes them all at once, shows.
void TestImageLibrary::deferredCellsMatchCellsMadeAtOnce()
{
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    constexpr int count = 2000;
    writePictures(root, count);

    ZBGridPanel atOnce(nullptr, 4, 4);
    atOnce.resize(520, 400);
    atOnce.init(QVariantMap());
    atOnce.sltDirPathChanged(root);
    // A grid that is not shown has no first screen to hurry for and leaves no cell for later,
    // which makes it the reference for the other one.
    QCOMPARE(atOnce.grid()->pendingCellCount(), 0);

    ZBGridPanel shown(nullptr, 4, 4);
    shown.resize(520, 400);
    shown.init(QVariantMap());
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    shown.sltDirPathChanged(root);
    ZBTableWidgetFullGrid *grid = shown.grid();
    // Straight after the folder is set, more than 1000 of the 2000 cells are still to be made, yet
    // those on the first screen exist.
    QVERIFY(grid->pendingCellCount() > count / 2);
    QVERIFY(grid->cells().first());
    // The last rows, scrolled into view before their batch, are made then.
    scrollToEnd(&shown);
    // Jumping to the end makes the rows in view, not all the rows passed over on the way.
    QVERIFY(grid->pendingCellCount() > 0);
    QVERIFY(grid->cells().last());
    QTRY_COMPARE(grid->pendingCellCount(), 0);

    QCOMPARE(shown.itemInfos().size(), count);
    QCOMPARE(cellNames(shown.itemInfos(), root), cellNames(atOnce.itemInfos(), root));
    // Rows and size must not depend on which cells exist, or the scroll bar would shift while the
    // rest are being made.
    QCOMPARE(grid->table()->rowCount(), atOnce.grid()->table()->rowCount());
    QCOMPARE(grid->size(), atOnce.grid()->size());
    // Both loaders have to finish before the icons are compared, since a missing thumbnail would
    // look like a difference between the grids.
    shown.thumbnailLoader()->waitForDone();
    atOnce.thumbnailLoader()->waitForDone();
    QSignalSpy shownClicks(&shown, &ZBGridPanel::sigCurGridItemInfo);
    QSignalSpy atOnceClicks(&atOnce, &ZBGridPanel::sigCurGridItemInfo);
    QSignalSpy shownInfos(grid, &ZBTableWidgetFullGrid::sigCellClicked);
    QSignalSpy atOnceInfos(atOnce.grid(), &ZBTableWidgetFullGrid::sigCellClicked);
    for (int i = 0; i < count; ++i) {
        ZBCustomToolButtonForQML *cell = cellButton(&shown, i);
        ZBCustomToolButtonForQML *reference = cellButton(&atOnce, i);
        QVERIFY(cell);
        // Cells fill the table row by row, four to a row: cell 7 is in row 1, column 3. The table
        // holds a container, and the button is its child.
        QCOMPARE(grid->table()->cellWidget(i / 4, i % 4), cell->parentWidget());
        QCOMPARE(cell->size(), reference->size());
        QCOMPARE(cell->isEnabled(), reference->isEnabled());
        // QIcon has no comparison of its own, so both icons are drawn at the size the cell uses
        // and the pixels are compared.
        QCOMPARE(cell->icon().pixmap(cell->iconSize()).toImage(),
                 reference->icon().pixmap(reference->iconSize()).toImage());
        // Both grids are clicked in the same order, so entry i of each spy belongs to cell i and
        // can be compared below.
        cell->click();
        reference->click();
    }
    QCOMPARE(shownClicks.count(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(shownClicks.at(i), atOnceClicks.at(i));
        const auto info = shownInfos.at(i).at(0).value<ZBItemInfo>();
        const auto reference = atOnceInfos.at(i).at(0).value<ZBItemInfo>();
        QCOMPARE(info.path, reference.path);
        QCOMPARE(info.name, reference.name);
        QCOMPARE(info.icon.isNull(), reference.icon.isNull());
    }
    QCOMPARE(shownClicks.last().at(0).toString(), atOnce.itemInfos().last().path);
}

void TestImageLibrary::cellJustScrolledInInserts()
{
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    writePictures(root, 400);
    ZBLocalImageResourcePanel *panel = makePanel(root);
    // Pins the panel before it is shown. An unpinned one hides when its title bar is deactivated,
    // which could happen while the test waits for the window.
    panel->findChild<ZBPanelTitle *>()->nailButton()->click();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    ZBGridPanel *grid = panel->contentWidget()->gridPanel();
    grid->sltDirPathChanged(root);
    // The entry for the last of the 400 cells is still null. This makes sure the cell clicked
    // below really is one created by the scrolling.
    QVERIFY(!grid->grid()->cells().last());
    scrollToEnd(grid);
    ZBCustomToolButtonForQML *last = cellButton(grid, 399);
    QVERIFY(last);
    QVERIFY(last->isVisible());
    // Drops what was recorded before, so that exactly one call is left to check after the click.
    m_app->moduleManager()->clear();
    // The button's own click: a synthetic press on a grid just moved by
    // its bar is held by the kinetic scroller, with or without deferred
    // cells.
    last->click();
    const QVector<RecordedCall> calls = m_app->moduleManager()->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).name, QStringLiteral("createItem"));
    QCOMPARE(calls.at(0).params.value(QStringLiteral("request")).toMap().value(QStringLiteral("MultiMediaFile")).toString(),
             grid->itemInfos().last().path);
    grid->thumbnailLoader()->waitForDone();
}

void TestImageLibrary::panelTakesFrameSettings()
{
    const QString root = makeLibraryFolder(m_fixture->root() + QStringLiteral("/lib"));
    // Set before makePanel, because the panel puts the font height into the tree's style sheet
    // while it is set up.
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), 14);
    // The tree's style sheet names only pictures that are there.
    m_fixture->addImage(QStringLiteral("qml"), QStringLiteral("ID_CUSTOM_DOWN"), QSize(10, 10));
    m_fixture->addImage(QStringLiteral("qml"), QStringLiteral("ID_CUSTOM_RIGHT"), QSize(10, 10));
    ZBLocalImageResourcePanel *panel = makePanel(root);

    QVERIFY(panel->windowFlags().testFlag(Qt::Tool));
    QVERIFY(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The title bar got the panel's map: its nail shows the frame's icon.
    ZBPanelTitle *title = panel->findChild<ZBPanelTitle *>();
    QVERIFY(title);
    QVERIFY(!title->nailButton()->icon().isNull());

    ZBTreeWidget *tree = panel->contentWidget()->treeWidget();
    const QString sheet = tree->dirView()->styleSheet();
    QVERIFY(sheet.contains(QStringLiteral("image: url(%1qml/ID_CUSTOM_DOWN.png)").arg(m_fixture->imageDir())));
    QVERIFY(sheet.contains(QStringLiteral("image: url(%1qml/ID_CUSTOM_RIGHT.png)").arg(m_fixture->imageDir())));
    QVERIFY(sheet.contains(QStringLiteral("font-size: 14px")));
    QVERIFY(sheet.contains(QStringLiteral("height: 24px")));
    QCOMPARE(tree->objectName(), QStringLiteral("systemTreeWidget"));
    QCOMPARE(tree->width(), 204);
    // The tree both starts at the library folder and has it as the current one.
    QCOMPARE(tree->fileModel()->filePath(tree->dirView()->rootIndex()), root);
    QCOMPARE(tree->fileModel()->filePath(tree->dirView()->currentIndex()), root);
    // The library has pictures at its top level, but the grid stays empty until a folder is
    // chosen.
    QVERIFY(panel->contentWidget()->gridPanel()->itemInfos().isEmpty());
}

void TestImageLibrary::cellClickInserts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("pinned");
    QTest::newRow("picture, unpinned") << "a.PNG" << false;
    QTest::newRow("picture, pinned") << "a.PNG" << true;
    QTest::newRow("flash in capitals, unpinned") << "C.SWF" << false;
    QTest::newRow("flash, pinned") << "c.swf" << true;
}

void TestImageLibrary::cellClickInserts()
{
    QFETCH(QString, file);
    QFETCH(bool, pinned);
    const QString root = m_fixture->root() + QStringLiteral("/lib");
    ResourceFixture::writePng(root + QStringLiteral("/a.PNG"), QSize(30, 20), Qt::red);
    ResourceFixture::writeSwf(root + QStringLiteral("/C.SWF"));
    ResourceFixture::writeSwf(root + QStringLiteral("/c.swf"));
    const QString path = root + QLatin1Char('/') + file;

    ZBLocalImageResourcePanel *panel = makePanel(root);
    panel->show();
    // A new panel is unpinned, so one click on the nail pins it.
    if (pinned)
        panel->findChild<ZBPanelTitle *>()->nailButton()->click();
    ZBGridPanel *grid = panel->contentWidget()->gridPanel();
    grid->sltDirPathChanged(root);
    // The cell is looked up by its path, compared with case, since C.SWF and c.swf differ only in
    // that and their positions should not be assumed.
    int cell = -1;
    for (int i = 0; i < grid->itemInfos().size(); ++i) {
        if (grid->itemInfos().at(i).path == path)
            cell = i;
    }
    QVERIFY(cell >= 0);
    m_app->moduleManager()->clear();
    // click() runs the connected slots before it returns, so the recorded calls can be read at
    // once, without waiting.
    cellButton(grid, cell)->click();

    const QVector<RecordedCall> calls = m_app->moduleManager()->calls();
    QCOMPARE(calls.size(), 1);
    if (file.endsWith(QLatin1String("PNG"))) {
        QCOMPARE(calls.at(0).name, QStringLiteral("createItem"));
        QCOMPARE(calls.at(0).params.value(QStringLiteral("itemType")).toString(), QStringLiteral("ID_ITEM_IMAGEBOX"));
        const QJsonObject expected{{QStringLiteral("fun"), QStringLiteral("directCreate")},
                                   {QStringLiteral("saveType"), QStringLiteral("local")},
                                   {QStringLiteral("MultiMediaFile"), path},
                                   {QStringLiteral("relativePath"), QString()}};
        // The recorded request is a variant map. Turned back into JSON it can be compared as a
        // whole, so an extra or missing key fails as well.
        QCOMPARE(QJsonObject::fromVariantMap(calls.at(0).params.value(QStringLiteral("request")).toMap()), expected);
    } else {
        // A flash file makes no item on the slide: it is passed on as an action whose only
        // parameter is the path. The row with C.SWF shows that the suffix is matched without
        // regard to case.
        QCOMPARE(calls.at(0).name, QStringLiteral("executeAction"));
        QCOMPARE(calls.at(0).params.value(QStringLiteral("action")).toString(), QStringLiteral("ID_RESOURCE_SYSTEM_MATERIAL"));
        QCOMPARE(calls.at(0).params.value(QStringLiteral("parameters")).toMap(), (QVariantMap{{QStringLiteral("path"), path}}));
    }
    // An insertion closes an unpinned panel; a pinned one stays open for the next picture.
    QCOMPARE(panel->isVisible(), pinned);
    grid->thumbnailLoader()->waitForDone();
}

void TestImageLibrary::deactivationHidesUnpinned()
{
    const QString root = makeLibraryFolder(m_fixture->root() + QStringLiteral("/lib"));
    ZBLocalImageResourcePanel *panel = makePanel(root);
    ZBPanelTitle *title = panel->findChild<ZBPanelTitle *>();
    panel->show();
    title->nailButton()->click();
    QEvent deactivate(QEvent::WindowDeactivate);
    // The event goes to the title bar, not to the panel: the title bar is where losing activation
    // is noticed. After the first click the panel is pinned and stays; after the second it is
    // unpinned and the same event hides it.
    QCoreApplication::sendEvent(title, &deactivate);
    QVERIFY(panel->isVisible());
    title->nailButton()->click();
    QCoreApplication::sendEvent(title, &deactivate);
    QVERIFY(!panel->isVisible());
}

void TestImageLibrary::folderThenPictureReachesCanvas()
{
    const QString root = makeLibraryFolder(m_fixture->root() + QStringLiteral("/lib"));
    ZBLocalImageResourcePanel *panel = makePanel(root);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    ZBTreeWidget *tree = panel->contentWidget()->treeWidget();
    // Until the root is listed the view has no row for "d", and so no rectangle to click on.
    QVERIFY(waitForListing(tree->fileModel(), root));

    ZBDirView *view = tree->dirView();
    const QModelIndex folder = tree->fileModel()->index(root + QStringLiteral("/d"));
    QVERIFY(folder.isValid());
    view->scrollTo(folder);
    // Item views receive the mouse on their viewport, and visualRect is in the viewport's
    // coordinates. The row was scrolled into view first so that its centre can be hit.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(folder).center());
    ZBGridPanel *grid = panel->contentWidget()->gridPanel();
    // Checked without waiting: the click passes through the tree and the panel to the grid within
    // the same call.
    QCOMPARE(grid->dirPath(), root + QStringLiteral("/d"));
    QCOMPARE(grid->grid()->cells().size(), 1);

    ZBCustomToolButtonForQML *picture = cellButton(grid, 0);
    // A synthetic click works here because the grid has not been moved by its bar, unlike in
    // cellJustScrolledInInserts.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
    // The item is looked for on the canvas's active slide, so the test covers the whole way from
    // the click to the slide, not just the recorded call.
    const QVector<IZBPrimitiveItem *> items = m_app->canvas()->getActiveSlide()->getItems();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0)->getParameters(QStringLiteral("MultiMediaFile")).toString(), root + QStringLiteral("/d/e.jpg"));
    QCOMPARE(items.at(0)->getParameters(QStringLiteral("Type")).toString(), QStringLiteral("ID_ITEM_IMAGEBOX"));
    QVERIFY(!panel->isVisible());
    grid->thumbnailLoader()->waitForDone();
}

QTEST_MAIN(TestImageLibrary)
#include "tst_imagelibrary.moc"
