// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbcustomtoolbuttonforqml.h"
#include "localresourcewidget/zbdiroperate.h"
#include "localresourcewidget/zboperatefileresource.h"

#include "resourcefixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The buttons come without a parent; the test owns them.
struct Buttons
{
    // Inside the parentheses `list` is the parameter, which is moved into the member of the same
    // name. A copied Buttons would hold the same pointers and delete them twice, so keep one per
    // returned list.
    explicit Buttons(QList<QToolButton *> list)
        : list(std::move(list))
    {
    }
    // Runs on an early return too, so a failed check does not leak the buttons. The tests declare
    // Buttons after the resource, hence the buttons go first.
    ~Buttons() { qDeleteAll(list); }
    QList<QToolButton *> list;
};

// QIcon may hand out a pixmap smaller than asked for but does not scale one up, so the size of the
// result tells something about the stored picture. A null icon gives a null image.
QImage iconImage(const QToolButton *button, const QSize &size)
{
    return button->icon().pixmap(size).toImage();
}

// Leaves an empty file, creating its parent folders first because QFile does not. An existing file
// would be truncated.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

// Drives the button factory and the folder helpers with literal records and temporary folders. A
// record is comma-separated text whose last three fields are picture, file and caption; the
// factory takes three or four fields. Each test makes its own resource object, and the icon tests
// read pixels back out of the finished buttons.
class TestResourceHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonCaptions_data();
    void buttonCaptions();
    void longCaptionIsElided();
    void wrongFieldCountsAreSkippedAndClickSendsRecord();
    void pictureIsFramedOnWhite();
    void fallbackPicture();
    void listFilesMatchesSuffix();
    void listDirs_data();
    void listDirs();
    void sizesByDesktopWidth_data();
    void sizesByDesktopWidth();
};

void TestResourceHelpers::buttonCaptions_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("textMode");
    QTest::addColumn<int>("nameMode");
    QTest::addColumn<int>("nameLimit");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<int>("fontSize");
    // The columns above are arguments for the factory; this one and those below hold what the
    // button must show.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QSize>("shownIconSize");
    QTest::addColumn<int>("style");

    // The caption is the record's last field, while the tool tip comes from the file name with its
    // .swf removed: demo.swf gives "demo".
    QTest::newRow("caption under icon") << "p.jpg,/a/b/demo.swf,Demo" << 2 << 1 << 0 << QSize(60, 60) << 12 << "Demo"
                                        << "demo" << QSize(60, 60) << int(Qt::ToolButtonTextUnderIcon);
    // Name mode 2 takes the text from the file name and puts the extension on a line of its own.
    // With limit 1 the two dots appear although all six letters of "Lesson" fit.
    QTest::newRow("name with extension") << "p.jpg,/x/Lesson.ppt,Lesson.ppt" << 2 << 2 << 1 << QSize(60, 60) << 12
                                         << "Lesson..\n.ppt"
                                         << "Lesson.ppt" << QSize(60, 60) << int(Qt::ToolButtonTextUnderIcon);
    // The limit is not a letter count: 3 keeps ten of the fourteen letters of "Photosynthesis".
    // The tool tip still has the full name.
    QTest::newRow("long name cut to ten") << "p.jpg,/x/Photosynthesis.ppt,Photosynthesis.ppt" << 2 << 2 << 3
                                          << QSize(60, 60) << 12 << "Photosynth..\n.ppt"
                                          << "Photosynthesis.ppt" << QSize(60, 60) << int(Qt::ToolButtonTextUnderIcon);
    // Limit 0 turns shortening off, so the dots go as well and just the line break before the
    // extension remains.
    QTest::newRow("no name limit") << "p.jpg,/x/Lesson.ppt,Lesson.ppt" << 2 << 2 << 0 << QSize(60, 60) << 12
                                   << "Lesson\n.ppt"
                                   << "Lesson.ppt" << QSize(60, 60) << int(Qt::ToolButtonTextUnderIcon);
    // Without a dot in the file name there is no extension to split off, so the text falls back to
    // the caption field, and limit 1 adds no dots to it.
    QTest::newRow("name without extension") << "p.jpg,/x/README,Read me" << 2 << 2 << 1 << QSize(60, 60) << 12
                                            << "Read me"
                                            << "README" << QSize(60, 60) << int(Qt::ToolButtonTextUnderIcon);
    // Text mode 0 enlarges the icon by 13 each way: 144 + 13 = 157 and 88 + 13 = 101. The font
    // size plays no part in the style.
    QTest::newRow("icon only grows") << "p.jpg,/a/b/demo.swf,Demo" << 0 << 1 << 0 << QSize(144, 88) << 9 << "Demo"
                                     << "demo" << QSize(157, 101) << int(Qt::ToolButtonIconOnly);
    QTest::newRow("four fields, text only") << "x,p.jpg,/a/clip.swf,Clip" << 1 << 0 << 0 << QSize(60, 60) << 12
                                            << "Clip"
                                            << "clip" << QSize(60, 60) << int(Qt::ToolButtonTextOnly);
    // Mode 5 also ends as icon only, yet its icon stays at 60 x 60, unlike mode 0. The .swf ending
    // is matched by letter case, so .SWF stays in the tool tip.
    QTest::newRow("tool tip keeps other cases") << "p.jpg,demo.SWF,Demo" << 5 << 0 << 0 << QSize(60, 60) << 12
                                                << "Demo"
                                                << "demo.SWF" << QSize(60, 60) << int(Qt::ToolButtonIconOnly);
}

void TestResourceHelpers::buttonCaptions()
{
    QFETCH(QString, record);
    QFETCH(int, textMode);
    QFETCH(int, nameMode);
    QFETCH(int, nameLimit);
    QFETCH(QSize, iconSize);
    QFETCH(int, fontSize);

    ZBOperateFileResource resource;
    const Buttons buttons(
        resource.createResourceButtons({record}, textMode, nameMode, nameLimit, QSize(162, 128), iconSize, fontSize));
    QCOMPARE(buttons.list.size(), 1);
    auto *button = qobject_cast<ZBCustomToolButtonForQML *>(buttons.list.first());
    QVERIFY(button);
    // With no parent to delete it, the button belongs to whoever called the factory, which is what
    // Buttons relies on.
    QVERIFY(!button->parent());
    QTEST(button->text(), "text");
    QTEST(button->toolTip(), "toolTip");
    QTEST(button->iconSize(), "shownIconSize");
    QTEST(int(button->toolButtonStyle()), "style");
    // The property named fileName carries the whole record with its commas, not just the file's
    // path.
    QCOMPARE(button->getCustomProperty(QStringLiteral("fileName")).toString(), record);
    QCOMPARE(button->size(), QSize(162, 128));
    QVERIFY(!button->isCheckable());
    QVERIFY(button->styleSheet().contains(QStringLiteral("font-size:%1px").arg(fontSize)));
}

void TestResourceHelpers::longCaptionIsElided()
{
    const QString caption = QStringLiteral("Refraction of light through a glass prism");
    ZBOperateFileResource resource;
    const Buttons buttons(resource.createResourceButtons({QStringLiteral("p.jpg,/a/prism.swf,") + caption}, 2, 1, 0,
                                                         QSize(162, 128), QSize(60, 60), 12));
    const QString text = buttons.list.first()->text();
    QVERIFY(text != caption);
    // Dropping the last character removes the ellipsis; what is left must be the beginning of the
    // caption, which shows that the cut is at the end and not in the middle.
    QVERIFY(caption.startsWith(text.left(text.size() - 1)));
    // The limit is the button's width of 162 less 4. The width is measured with the application's
    // font, so changing that font changes where the cut falls.
    QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(text) <= 158);
}

void TestResourceHelpers::wrongFieldCountsAreSkippedAndClickSendsRecord()
{
    // Two fields, five fields and an empty record are to be dropped. ",," has three fields, all
    // empty, and must still count as a record.
    const QStringList records = {QStringLiteral("p.jpg,/f/one.swf"), QStringLiteral("p.jpg,/f/one.swf,One"),
                                 QStringLiteral("a,b,c,d,e"), QString(), QStringLiteral(",,"),
                                 QStringLiteral("p.jpg,/f/two.swf,Two")};
    ZBOperateFileResource resource;
    QSignalSpy sent(&resource, &ZBOperateFileResource::sigSendPicPath);
    const Buttons buttons(resource.createResourceButtons(records, 2, 1, 0, QSize(162, 128), QSize(60, 60), 12));
    // Fields are counted, not judged by content: of six records the second, fifth and sixth pass,
    // and the fifth gives a button with an empty text.
    QCOMPARE(buttons.list.size(), 3);
    QCOMPARE(buttons.list.at(0)->text(), QStringLiteral("One"));
    QCOMPARE(buttons.list.at(1)->text(), QString());
    QCOMPARE(buttons.list.at(2)->text(), QStringLiteral("Two"));

    // Skipped records leave no gap, so button 2 belongs to record 5. The signal must therefore
    // carry the button's own record and not one looked up by the button's index.
    buttons.list.at(2)->click();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("p.jpg,/f/two.swf,Two"));
}

void TestResourceHelpers::pictureIsFramedOnWhite()
{
    QTemporaryDir dir;
    const QString wide = dir.filePath(QStringLiteral("wide.png"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.png"));
    // PNG keeps colours exactly, which lets the pixels below be compared for equality.
    QVERIFY(ResourceFixture::writePng(wide, QSize(200, 100), Qt::red));
    QVERIFY(ResourceFixture::writeDamagedPicture(damaged));

    // The picture must fit both ways, so the smaller factor wins: 144 / 200 = 0.72 against 88 /
    // 100 = 0.88. At 0.72 the height is 72, and the 16 rows left are split evenly.
    const QSize frame(144, 88);
    ZBOperateFileResource resource;
    // The picture's path becomes the first field of a record, so the temporary folder's own path
    // must contain no comma.
    const Buttons buttons(resource.createResourceButtons({wide + QStringLiteral(",/f/a.swf,A"),
                                                          damaged + QStringLiteral(",/f/b.swf,B")},
                                                         2, 1, 0, QSize(162, 128), frame, 12));
    const QImage framed = iconImage(buttons.list.at(0), frame);
    QCOMPARE(framed.size(), frame);
    // 144 x 72, eight pixels of white above and below.
    for (int x : {0, 72, 143}) {
        // The red band covers rows 8 to 79, so rows 7 and 80 are the nearest white ones. Testing
        // columns 0 and 143 shows that no white is left at the sides.
        QCOMPARE(QColor(framed.pixel(x, 7)), QColor(Qt::white));
        QCOMPARE(QColor(framed.pixel(x, 8)), QColor(Qt::red));
        QCOMPARE(QColor(framed.pixel(x, 79)), QColor(Qt::red));
        QCOMPARE(QColor(framed.pixel(x, 80)), QColor(Qt::white));
    }

    // A file that is there but decodes to nothing leaves the white frame.
    const QImage blank = iconImage(buttons.list.at(1), frame);
    QCOMPARE(blank.size(), frame);
    QCOMPARE(QColor(blank.pixel(72, 44)), QColor(Qt::white));
}

void TestResourceHelpers::fallbackPicture()
{
    QTemporaryDir appDir;
    ZBOperateFileResource resource;
    resource.setApplicationDir(appDir.path());
    const QString missing = QStringLiteral("/no/such/picture.png,/f/a.swf,A");
    {
        // The fallback file does not exist yet, so the icon stays null. The same resource is asked
        // again once the file is written, hence a failed lookup must not be remembered.
        const Buttons buttons(resource.createResourceButtons({missing}, 2, 1, 0, QSize(94, 94), QSize(60, 60), 12));
        QVERIFY(buttons.list.first()->icon().isNull());
    }
    const QString fallback = appDir.path() + QStringLiteral("/plugin/resource/images/uiicons/ZIDI_CLOUD_DEFAULT_BAD_32X32.jpg");
    QVERIFY(ResourceFixture::writeJpeg(fallback, QSize(32, 32), Qt::blue));
    const Buttons buttons(resource.createResourceButtons({missing}, 2, 1, 0, QSize(94, 94), QSize(60, 60), 12));
    const QImage shown = iconImage(buttons.list.first(), QSize(32, 32));
    QVERIFY(!shown.isNull());
    // JPEG is lossy, so the blue channel is held against a threshold instead of an exact colour.
    QCOMPARE(QColor(shown.pixel(16, 16)).blue() > 200, true);
}

void TestResourceHelpers::listFilesMatchesSuffix()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString root = dir.path();
    QVERIFY(touch(root + QStringLiteral("/b.swf")));
    QVERIFY(touch(root + QStringLiteral("/A.SWF")));
    QVERIFY(touch(root + QStringLiteral("/c.txt")));
    // Named just "swf" with no dot, so it has no suffix and must not be listed.
    QVERIFY(touch(root + QStringLiteral("/swf")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/x.swf")));
    QVERIFY(touch(outside.filePath(QStringLiteral("secret.txt"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("secret.txt")), root + QStringLiteral("/leak.swf")));
    QVERIFY(QFile::link(root + QStringLiteral("/b.swf"), root + QStringLiteral("/same.swf")));

    // The suffix matches in either letter case. The folder x.swf is left out, and so is leak.swf,
    // which leads to a .txt in another folder; same.swf stays because it leads to a .swf in this
    // one.
    QCOMPARE(ZBDirOperate::listFiles(root, QStringLiteral("swf"), false),
             QStringList({QStringLiteral("A.SWF"), QStringLiteral("b.swf"), QStringLiteral("same.swf")}));
    // With true as the last argument the entries carry the folder's path. value(1) returns an
    // empty string for a short list, so a wrong result fails the comparison instead of asserting.
    QCOMPARE(ZBDirOperate::listFiles(root, QStringLiteral("SWF"), true).value(1), root + QStringLiteral("/b.swf"));
    QVERIFY(ZBDirOperate::listFiles(root + QStringLiteral("/missing"), QStringLiteral("swf"), true).isEmpty());

    // x.swf is a folder, so despite its name the function answers whether anything exists at the
    // path.
    QVERIFY(ZBDirOperate::isFileExist(root + QStringLiteral("/x.swf")));
    QVERIFY(ZBDirOperate::isFileExist(root + QStringLiteral("/c.txt")));
    QVERIFY(!ZBDirOperate::isFileExist(root + QStringLiteral("/d.txt")));
}

void TestResourceHelpers::listDirs_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("withLink");
    // Appended to the temporary folder's path: empty lists the folder itself, "/missing" one that
    // was not created.
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("files only") << QStringList{"a.jpg", "b.swf"} << QStringList{} << false << "" << QStringList{};
    QTest::newRow("missing folder") << QStringList{} << QStringList{} << false << "/missing" << QStringList{};
    QTest::newRow("folder link left out") << QStringList{} << QStringList{"real"} << true << "" << QStringList{"real"};
    // Capitals sort before small letters, so B precedes a. The row needs a file system that keeps
    // "b" and "B" apart.
    QTest::newRow("by name, letter case first") << QStringList{"z.txt"} << QStringList{"b", "a", "B"} << false << ""
                                                << QStringList{"B", "a", "b"};
}

void TestResourceHelpers::listDirs()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(bool, withLink);
    QFETCH(QString, listed);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QTemporaryDir outside;
    for (const QString &file : files)
        QVERIFY(touch(dir.filePath(file)));
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(dir.filePath(folder)));
    if (withLink)
        QVERIFY(QFile::link(outside.path(), dir.filePath(QStringLiteral("elsewhere"))));

    const QString path = dir.path() + listed;
    QCOMPARE(ZBDirOperate::listDirs(path, false), expected);
    // Built from the same expected names, so both forms of the call must agree in content and
    // order.
    QStringList withPaths;
    for (const QString &name : expected)
        withPaths << path + QLatin1Char('/') + name;
    QCOMPARE(ZBDirOperate::listDirs(path, true), withPaths);
}

void TestResourceHelpers::sizesByDesktopWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QSize>("icon");

    QTest::newRow("800") << 800 << QSize(50, 50) << QSize(32, 32);
    // 1919 and 1920 sit on either side of the step: one pixel takes the cell from 50 to 94 and the
    // icon from 32 to 60.
    QTest::newRow("1919") << 1919 << QSize(50, 50) << QSize(32, 32);
    QTest::newRow("1920") << 1920 << QSize(94, 94) << QSize(60, 60);
    QTest::newRow("3840") << 3840 << QSize(94, 94) << QSize(60, 60);
}

void TestResourceHelpers::sizesByDesktopWidth()
{
    QFETCH(int, width);
    const ZBOperateFileResource::Sizes sizes = ZBOperateFileResource::sizesForDesktopWidth(width);
    QTEST(sizes.cell, "cell");
    QTEST(sizes.icon, "icon");

    // The offscreen desktop is 800 wide.
    const ZBOperateFileResource resource;
    // These checks do not depend on the row's width. They need a desktop below 1920, so running on
    // a large real screen instead of the offscreen platform would fail them.
    QCOMPARE(resource.cellSize(), QSize(50, 50));
    QCOMPARE(resource.iconSize(), QSize(32, 32));
}

QTEST_MAIN(TestResourceHelpers)

#include "tst_resourcehelpers.moc"
