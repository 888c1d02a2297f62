// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/popupanchor.h"
#include "common/toolbarpushbutton.h"
#include "common/toolbuttonbase.h"
#include "common/toolbuttonicons.h"
#include "exampleframe.h"
#include "pngbytes.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QDataStream>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A PNG whose header claims a size its data never holds: only a reader
// that decodes before looking at the size pays for it.
QByteArray pngClaiming(const QSize &size)
{
    QByteArray header;
    // QDataStream writes big-endian by default, the byte order PNG asks for. Width, height and
    // five single bytes make the 13 bytes of an IHDR body: 8 bits per channel, colour type 6
    // (RGBA), then compression, filter and interlace all 0. The stream is a temporary, so header
    // is complete once this statement ends.
    QDataStream(&header, QIODevice::WriteOnly) << quint32(size.width()) << quint32(size.height()) << quint8(8)
                                                << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    // The sixteen zero bytes are no valid zlib stream, so no pixel can come out of this file; only
    // the size in the header is readable.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngBytes::chunk("IHDR", header)
        + PngBytes::chunk("IDAT", QByteArray(16, '\0')) + PngBytes::chunk("IEND", {});
}

// The QVERIFY macros return from this helper only. A failed write marks the running test as
// failed, but the calling test goes on with its next line.
void writeImage(const QString &path, const QSize &size)
{
    // QImage::save() creates no directories, and callers pass paths with a subdirectory, such as
    // 64_64/ID_TOOL_PASTE.png.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. The fill gives them a known colour, which
    // iconLoaderReadsReplacedPicture() compares against.
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "PNG"));
}

// A frame whose every setting is missing.
class EmptyFrame : public IZBFrame
{
public:
    // With no object behind the frame, there is nothing whose signals could be connected to.
    QObject *getObject() override { return nullptr; }
    void setParameters(QString, QVariant) override {}
    // An invalid QVariant converts to the default of whatever type the caller asks for: 0 for an
    // int, a size of -1 x -1 for a QSize.
    QVariant getParameters(QString) override { return QVariant(); }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row and reads its values with
// QFETCH. Widgets and temporary directories are locals of each test, so rows share no widget
// state.
class TestToolButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anchorPositionAtMiddle_data();
    void anchorPositionAtMiddle();
    void fullAnchorValues();
    void shortAnchorHasNoSize();
    void anchorOfNoButtonIsEmpty();

    void iconLoader_data();
    void iconLoader();
    void iconLoaderFailures();
    void iconLoaderReadsReplacedPicture();

    void toolButtonBands_data();
    void toolButtonBands();
    void toolButtonKeepsIconWhenFileMissing();
    void toolButtonWithoutFrame();
    void toolButtonWithEmptyFrame();
    void toolButtonGetParam();

    void pushButtonClicks_data();
    void pushButtonClicks();
    void pushButtonIcon();
    void pushButtonInitTwiceReportsOnce();

private:
    // Built with the test object, so it exists before the first slot runs and lasts until after
    // the last one.
    TestEnvironment m_env;
};

// buttonY is counted from the reference's top edge, not from the window's.
void TestToolButtons::anchorPositionAtMiddle_data()
{
    QTest::addColumn<int>("referenceHeight");
    QTest::addColumn<int>("buttonY");
    QTest::addColumn<QString>("position");
    // The middle is the reference's top plus half its height, rounded down.
    QTest::newRow("exactly at middle") << 200 << 100 << QStringLiteral("bottom");
    QTest::newRow("one above middle") << 200 << 99 << QStringLiteral("top");
    // 201 / 2 gives 100, so a button at 100 is already at the middle. Rounding up to 101 would
    // turn this row into "top".
    QTest::newRow("odd height, at middle") << 201 << 100 << QStringLiteral("bottom");
    QTest::newRow("odd height, above") << 201 << 99 << QStringLiteral("top");
    QTest::newRow("at reference top") << 200 << 0 << QStringLiteral("top");
    QTest::newRow("below reference") << 200 << 300 << QStringLiteral("bottom");
}

void TestToolButtons::anchorPositionAtMiddle()
{
    QFETCH(int, referenceHeight);
    QFETCH(int, buttonY);
    QFETCH(QString, position);

    QWidget window;
    // The window is never shown. The geometry set here is enough for mapping positions to global
    // ones.
    window.setGeometry(40, 70, 400, 500);
    QWidget reference(&window);
    reference.setGeometry(10, 20, 300, referenceHeight);
    // The button lives beside the reference, so only global positions count.
    QWidget button(&window);
    // The reference starts at y 20, so adding 20 makes buttonY relative to its top. In the first
    // row both the button's top and the reference's middle lie at global y 70 + 20 + 100 = 190,
    // and equal counts as "bottom".
    button.setGeometry(5, 20 + buttonY, 30, 30);

    const QVariantMap anchor = PopupAnchor::fullForm(&button, &reference);
    QCOMPARE(anchor.value(QStringLiteral("position")).toString(), position);
}

void TestToolButtons::fullAnchorValues()
{
    QWidget window;
    window.setGeometry(40, 70, 400, 500);
    QWidget button(&window);
    button.setGeometry(12, 34, 56, 78);

    const QVariantMap anchor = PopupAnchor::fullForm(&button, &window);
    // The count catches an extra key that the single comparisons below would not notice.
    QCOMPARE(anchor.size(), 5);
    // Global position: the window's origin plus the button's offset, 40 + 12 = 52 across and 70 +
    // 34 = 104 down.
    QCOMPARE(anchor.value(QStringLiteral("x")).toInt(), 52);
    QCOMPARE(anchor.value(QStringLiteral("y")).toInt(), 104);
    QCOMPARE(anchor.value(QStringLiteral("width")).toInt(), 56);
    QCOMPARE(anchor.value(QStringLiteral("height")).toInt(), 78);
    // The window's middle lies at 70 + 500 / 2 = 320, well below the button's top at 104.
    QCOMPARE(anchor.value(QStringLiteral("position")).toString(), QStringLiteral("top"));

    // Without a reference the button is its own: its top lies above its middle.
    QCOMPARE(PopupAnchor::fullForm(&button, nullptr).value(QStringLiteral("position")).toString(),
             QStringLiteral("top"));
}

void TestToolButtons::shortAnchorHasNoSize()
{
    QWidget window;
    window.setGeometry(40, 70, 400, 500);
    QWidget button(&window);
    button.setGeometry(12, 34, 56, 78);

    const QVariantMap anchor = PopupAnchor::shortForm(&button);
    // QVariantMap keeps its keys sorted, so the expected list has to be in alphabetical order.
    QCOMPARE(anchor.keys(), (QStringList{QStringLiteral("position"), QStringLiteral("x"), QStringLiteral("y")}));
    QCOMPARE(anchor.value(QStringLiteral("x")).toInt(), 52);
    QCOMPARE(anchor.value(QStringLiteral("y")).toInt(), 104);
    // The full form answers "top" for this same geometry. The short form is given no reference to
    // compare with and answers "bottom".
    QCOMPARE(anchor.value(QStringLiteral("position")).toString(), QStringLiteral("bottom"));
    // A reader sees a button of size 0 x 0.
    QCOMPARE(anchor.value(QStringLiteral("width")).toInt(), 0);
    QCOMPARE(anchor.value(QStringLiteral("height")).toInt(), 0);
}

// A null button yields an empty map in both forms, even when a valid reference is passed along.
void TestToolButtons::anchorOfNoButtonIsEmpty()
{
    QWidget reference;
    QVERIFY(PopupAnchor::fullForm(nullptr, &reference).isEmpty());
    QVERIFY(PopupAnchor::shortForm(nullptr).isEmpty());
}

// The picture keeps its ratio and is scaled by the larger of the two factors, so it covers the
// target and may exceed it on one side. For 100 x 50 into 32 x 32 the factors are 0.32 and 0.64;
// 0.64 wins and gives 64 x 32. Small pictures are enlarged by the same rule: 20 x 40 into 48 x 48
// uses 2.4 and gives 48 x 96.
void TestToolButtons::iconLoader_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("wide image covers the square") << QSize(100, 50) << QSize(32, 32) << QSize(64, 32);
    QTest::newRow("tall image covers the square") << QSize(20, 40) << QSize(48, 48) << QSize(48, 96);
    QTest::newRow("same ratio") << QSize(10, 10) << QSize(64, 64) << QSize(64, 64);
}

void TestToolButtons::iconLoader()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, target);
    QFETCH(QSize, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    writeImage(path, imageSize);

    QCOMPARE(setToolButtonIcons(path, target).size(), expected);
}

void TestToolButtons::iconLoaderFailures()
{
    QTemporaryDir dir;
    // The suffix promises a PNG while the content is plain text, so the name alone must not be
    // enough to get a pixmap.
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing flushes the buffered text; the loader opens the file by its path and would otherwise
    // find it empty.
    file.close();

    QVERIFY(setToolButtonIcons(dir.filePath(QStringLiteral("missing.png")), QSize(32, 32)).isNull());
    QVERIFY(setToolButtonIcons(text, QSize(32, 32)).isNull());

    // Refused from its header alone, before anything is decoded.
    const QString huge = dir.filePath(QStringLiteral("huge.png"));
    QFile hugeFile(huge);
    QVERIFY(hugeFile.open(QIODevice::WriteOnly));
    hugeFile.write(pngClaiming(QSize(30000, 30000)));
    hugeFile.close();
    // Proves that the header itself parses, so the null result below comes from the claimed size
    // and not from a malformed file. Decoded at four bytes per pixel, the picture would take 3.6
    // GB.
    QCOMPARE(QImageReader(huge).size(), QSize(30000, 30000));
    // Has to come before the call that warns. The test also fails if the expected warning never
    // arrives, so this line checks that the refusal is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture too large")));
    QVERIFY(setToolButtonIcons(huge, QSize(32, 32)).isNull());
}

void TestToolButtons::iconLoaderReadsReplacedPicture()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    writeImage(path, QSize(10, 10));
    const QPixmap first = setToolButtonIcons(path, QSize(20, 20));
    // Fixes the first picture's colour, so that the red found at the same pixel later can only
    // come from the new file.
    QCOMPARE(first.toImage().pixelColor(5, 5), QColor(Qt::darkCyan));
    // Loaded again from the cache: the same picture.
    QCOMPARE(setToolButtonIcons(path, QSize(20, 20)).cacheKey(), first.cacheKey());

    // The replacement differs in shape as well as colour, so a stale cache entry shows up in
    // either check. Scaled to cover 20 x 20, 10 x 20 has factors 2 and 1 and becomes 20 x 40.
    QImage other(QSize(10, 20), QImage::Format_ARGB32);
    other.fill(Qt::red);
    QVERIFY(other.save(path, "PNG"));
    const QPixmap replaced = setToolButtonIcons(path, QSize(20, 20));
    QCOMPARE(replaced.size(), QSize(20, 40));
    QCOMPARE(replaced.toImage().pixelColor(5, 5), QColor(Qt::red));

    // A cached pixmap must not outlive its file: once the file is gone, the same path and size
    // give a null pixmap.
    QVERIFY(QFile::remove(path));
    QVERIFY(setToolButtonIcons(path, QSize(20, 20)).isNull());
}

// Three bands of desktop width, tested on both sides of each limit: 1919 and 1920, 3839 and 3840.
// Button size, icon side and font height change together at a limit.
void TestToolButtons::toolButtonBands_data()
{
    QTest::addColumn<int>("desktopWidth");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<int>("iconSide");
    QTest::addColumn<int>("fontHeight");
    QTest::newRow("below 1920") << 1919 << QSize(52, 56) << 32 << 12;
    QTest::newRow("1920") << 1920 << QSize(62, 76) << 48 << 14;
    QTest::newRow("up to 3839") << 3839 << QSize(62, 76) << 48 << 14;
    QTest::newRow("3840") << 3840 << QSize(80, 96) << 64 << 16;
}

void TestToolButtons::toolButtonBands()
{
    QFETCH(int, desktopWidth);
    QFETCH(QSize, buttonSize);
    QFETCH(int, iconSide);
    QFETCH(int, fontHeight);

    QTemporaryDir images;
    // The icon is looked up under imageDir as 64_64/, the identifier and .png. The folder stays
    // the same in every band; only the scaled size differs.
    writeImage(images.filePath(QStringLiteral("64_64/ID_TOOL_PASTE.png")), QSize(100, 100));
    // Declared before the button and therefore destroyed after it, as the button is handed a plain
    // pointer to the frame.
    ExampleFrame frame;
    frame.setParameters(QStringLiteral("imageDir"), images.path() + QLatin1Char('/'));
    // Set before the frame is handed over, so the button already meets the row's width in
    // setIZBFrame().
    frame.setDesktopWidth(desktopWidth);

    ToolButtonBase button(nullptr, QStringLiteral("Paste"), QStringLiteral("ID_TOOL_PASTE"));
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button.text(), QStringLiteral("Paste"));
    QVERIFY(button.autoRaise());
    // The constructor knows the identifier but has no frame yet to tell it where pictures are, so
    // the icon appears only after setIZBFrame().
    QVERIFY(button.icon().isNull());

    button.setIZBFrame(&frame);
    QCOMPARE(button.size(), buttonSize);
    // Minimum and maximum both equal the size, which keeps a layout from stretching or squeezing
    // the button.
    QCOMPARE(button.minimumSize(), buttonSize);
    QCOMPARE(button.maximumSize(), buttonSize);
    QCOMPARE(button.iconSize(), QSize(iconSide, iconSide));
    QCOMPARE(button.font().pixelSize(), fontHeight);
    QVERIFY(!button.icon().isNull());
    // value(0) returns an invalid size for an empty list where at(0) would assert, so an icon
    // without pixmaps fails the comparison instead of ending the run.
    QCOMPARE(button.icon().availableSizes().value(0), QSize(iconSide, iconSide));
}

void TestToolButtons::toolButtonKeepsIconWhenFileMissing()
{
    QTemporaryDir images;
    writeImage(images.filePath(QStringLiteral("64_64/ID_TOOL_PASTE.png")), QSize(10, 10));
    ExampleFrame frame;
    frame.setParameters(QStringLiteral("imageDir"), images.path() + QLatin1Char('/'));

    ToolButtonBase button(nullptr, QString(), QStringLiteral("ID_TOOL_PASTE"));
    button.setIZBFrame(&frame);
    // QIcon's cache key changes when its contents change, so an equal key later means the old
    // picture was left in place.
    const qint64 key = button.icon().cacheKey();
    // Needed for the key comparison to mean something: two null icons would share a key as well.
    QVERIFY(!button.icon().isNull());

    // A later metrics change resizes the button even when the icon is missing.
    frame.setDesktopWidth(3840);
    button.setToolbuttonIcons(QStringLiteral("ID_NO_SUCH_ICON"));
    QCOMPARE(button.icon().cacheKey(), key);
    QCOMPARE(button.size(), QSize(80, 96));
}

void TestToolButtons::toolButtonWithoutFrame()
{
    ToolButtonBase button(nullptr, QStringLiteral("Paste"), QStringLiteral("ID_TOOL_PASTE"));
    // Taken before the null frame is passed, to show that neither of the next two calls alters the
    // button's metrics.
    const QSize before = button.sizeHint();
    button.setIZBFrame(nullptr);
    button.setToolbuttonIcons(QStringLiteral("ID_TOOL_PASTE"));
    QVERIFY(button.icon().isNull());
    QCOMPARE(button.sizeHint(), before);
    // QWIDGETSIZE_MAX is the default limit of every widget, so no fixed size has been applied.
    QCOMPARE(button.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TestToolButtons::toolButtonWithEmptyFrame()
{
    // Missing settings read as invalid sizes (-1 x -1); the button gets 0.
    EmptyFrame frame;
    ToolButtonBase button(nullptr, QString(), QStringLiteral("ID_TOOL_PASTE"));
    button.setIZBFrame(&frame);
    QCOMPARE(button.maximumSize(), QSize(0, 0));
    QCOMPARE(button.iconSize(), QSize(0, 0));
    QVERIFY(button.icon().isNull());
}

void TestToolButtons::toolButtonGetParam()
{
    ToolButtonBase button(nullptr, QString(), QString());
    // The button has no parent, so its own position is already the global one.
    button.move(100, 200);
    const QVariantMap param = button.getParam();
    // The three keys are those of the short anchor form, with no width or height.
    QCOMPARE(param.size(), 3);
    QCOMPARE(param.value(QStringLiteral("x")).toInt(), 100);
    QCOMPARE(param.value(QStringLiteral("y")).toInt(), 200);
    QCOMPARE(param.value(QStringLiteral("position")).toString(), QStringLiteral("bottom"));
}

// Either the identifier or the text can make a click emit. Identifiers count when they belong to
// the Setup_ family, in exactly that case; the two picker texts count whatever the identifier is,
// and such buttons show no text and are not flat.
void TestToolButtons::pushButtonClicks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("emits");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("flat");
    QTest::newRow("setup family") << QStringLiteral("Basic") << QStringLiteral("Setup_Basic") << true
                                  << QStringLiteral("Basic") << true;
    QTest::newRow("setup is case-sensitive") << QStringLiteral("Basic") << QStringLiteral("setup_basic") << false
                                             << QStringLiteral("Basic") << true;
    QTest::newRow("ordinary command") << QStringLiteral("Spotlight") << QStringLiteral("ID_TOOL_SPOTLIGHT") << false
                                      << QStringLiteral("Spotlight") << true;
    // Carries the same identifier as the row above, which stays silent, so it is the text that
    // makes the difference.
    QTest::newRow("colour picker") << QStringLiteral("setcolorbtn") << QStringLiteral("ID_TOOL_SPOTLIGHT") << true
                                   << QString() << false;
    // Emits although the identifier is empty; the signal then carries that empty identifier.
    QTest::newRow("line picker") << QStringLiteral("setlinebtn") << QString() << true << QString() << false;
}

void TestToolButtons::pushButtonClicks()
{
    QFETCH(QString, text);
    QFETCH(QString, id);
    QFETCH(bool, emits);
    QFETCH(QString, shownText);
    QFETCH(bool, flat);

    QWidget window;
    window.move(30, 40);
    toolbarPushButton button(&window, text, QString(), id);
    button.move(5, 6);
    // Checked ahead of init(): the style sheet is already set by the constructor.
    QCOMPARE(button.styleSheet(), QStringLiteral("QPushButton{border-radius:0px;}"));
    button.init(QVariantMap());
    QCOMPARE(button.text(), shownText);
    QCOMPARE(button.isFlat(), flat);

    QSignalSpy spy(&button, &toolbarPushButton::clickPushbutton);
    button.click();
    QCOMPARE(spy.count(), emits ? 1 : 0);
    // Without an emission the spy is empty and at(0) would be out of range.
    if (emits) {
        QCOMPARE(spy.at(0).at(0).toString(), id);
        const QVariantMap anchor = spy.at(0).at(1).toMap();
        QCOMPARE(anchor.size(), 3);
        // The window's origin plus the button's offset: 30 + 5 = 35 and 40 + 6 = 46.
        QCOMPARE(anchor.value(QStringLiteral("x")).toInt(), 35);
        QCOMPARE(anchor.value(QStringLiteral("y")).toInt(), 46);
        QCOMPARE(anchor.value(QStringLiteral("position")).toString(), QStringLiteral("bottom"));
    }
}

void TestToolButtons::pushButtonIcon()
{
    QTemporaryDir images;
    // Push buttons take their pictures from other/, not from the 64_64/ folder of the tool
    // buttons.
    writeImage(images.filePath(QStringLiteral("other/ID_SETUP_ICON.png")), QSize(20, 10));
    const QVariantMap map{{QStringLiteral("imageDir"), images.path() + QLatin1Char('/')}};

    // The third argument names the picture file, the fourth is the identifier sent with a click.
    toolbarPushButton withIcon(nullptr, QStringLiteral("Basic"), QStringLiteral("ID_SETUP_ICON"), QStringLiteral("Setup_Basic"));
    withIcon.init(map);
    QVERIFY(!withIcon.icon().isNull());
    // The icon size follows the picture's own 20 x 10; nothing is scaled to a square here.
    QCOMPARE(withIcon.iconSize(), QSize(20, 10));

    toolbarPushButton missing(nullptr, QStringLiteral("Basic"), QStringLiteral("ID_NO_ICON"), QStringLiteral("Setup_Basic"));
    missing.init(map);
    QVERIFY(missing.icon().isNull());
    // A missing picture also collapses the icon size to 0 x 0, so no gap is kept for it.
    QCOMPARE(missing.iconSize(), QSize(0, 0));
}

void TestToolButtons::pushButtonInitTwiceReportsOnce()
{
    toolbarPushButton button(nullptr, QStringLiteral("Basic"), QString(), QStringLiteral("Setup_Basic"));
    button.init(QVariantMap());
    // A second init() must not connect the click a second time, or one click would be reported
    // twice.
    button.init(QVariantMap());
    QSignalSpy spy(&button, &toolbarPushButton::clickPushbutton);
    button.click();
    QCOMPARE(spy.count(), 1);
}

// The test class with Q_OBJECT lives in a .cpp file, so moc's output has to be included after it;
// without that its meta-object code would be missing at link time.
QTEST_MAIN(TestToolButtons)
#include "tst_toolbuttons.moc"
