// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "exampleframe.h"
#include "examplepresentation.h"
#include "exampleslide.h"
#include "filesizelimit.h"
#include "host/hostmetatypes.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QSequentialIterable>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, so callers that need to know whether it exists ask
// QFileInfo as well.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QFile creates no folders, so the parent folder must exist beforehand. The file is closed on
// return, which puts the bytes on disk before the frame reads them. A failed QVERIFY marks the
// test as failed but leaves only this helper; the caller goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct ParsedItem
{
    QString name;
    QString value;
};

// Takes the root's child elements in document order whatever their tag, so duplicates stay visible
// to the tests. An unreadable or unparsable file gives an empty list and leaves rootOut untouched;
// a caller that checks the number of items notices that.
QVector<ParsedItem> parseSettings(const QString &path, QDomElement *rootOut = nullptr)
{
    QDomDocument doc;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        return {};
    const QDomElement root = doc.documentElement();
    if (rootOut)
        *rootOut = root;
    QVector<ParsedItem> items;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        items.append({e.attribute(QStringLiteral("name")), e.attribute(QStringLiteral("value"))});
    return items;
}

} // namespace

// Checks ZBFrame, which answers built-in and derived keys but keeps nothing it is given, against
// ExampleFrame, which stores values, and then the settings file and the translations built on
// them. Tests that touch files create a TestEnvironment before the frame: the frame's folders then
// lie under env.allUsers(), and the frame, declared later, is destroyed first. Translators belong
// to the whole application, so the language tests also depend on earlier frames having taken
// theirs away.
class TestFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults_data();
    void defaults();
    void widthBands_data();
    void widthBands();
    void fontKeysAgree();
    void derivedKeysWithEmptyHostFields();
    void derivedKeysWithHostFields();
    void storedKeyWinsOverDerived();
    void exampleFrameKeepsTypes_data();
    void exampleFrameKeepsTypes();
    void hostOnlyKeys_data();
    void hostOnlyKeys();
    void keysAreCaseSensitive();
    void plainFrameStoresNothing();
    void qobjectCastBothWays();
    void temporaryFolderRemoval_data();
    void temporaryFolderRemoval();
    void hostMetaTypesRegistered_data();
    void hostMetaTypesRegistered();
    void hostPointersTravelQueuedAndInVariants();
    void exampleSlideDrawsItsThumbnail();
    void examplePresentationEdits();

    void firstStartWritesDefaults();
    void saveAndLoadRoundTrip();
    void loaderAppliesElementsInOrder();
    void badFilesLeaveDefaultsAndFile_data();
    void badFilesLeaveDefaultsAndFile();
    void oddValuesLoadAsText_data();
    void oddValuesLoadAsText();
    void unwritableFileIsLeftAlone_data();
    void unwritableFileIsLeftAlone();
    void saveWritesInPlaceWhereNoTemporaryFileCanBeMade();
    void plainFrameSavesDefaults();

    void switchQMChoosesFiles_data();
    void switchQMChoosesFiles();
    void fallbackIsReportedOncePerCode();
    void switchingLanguageChangesTr();
};

void TestFrame::defaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // The rows fix the type as well as the value, and the types are not uniform: frameOpenGesture
    // is a bool while frameOpenCurtain is the string "1", and frameFontHeight is an int while
    // frameFontSize is a string.
    const QList<QPair<const char *, QVariant>> rows = {
        {"frameLanguage", QStringLiteral("zh_CN")},
        {"frameProportion", QStringLiteral("16:9")},
        {"frameChangeType", QStringLiteral("Adapt")},
        {"frameFont", QStringLiteral("Microsoft YaHei")},
        {"frameFontSize", QStringLiteral("28")},
        {"frameDrawPenColor", QStringLiteral("#333333")},
        {"frameDrawPaintPenColor", QStringLiteral("#213faf")},
        {"frameDrawPaintColor", QStringLiteral("#213faf")},
        {"frameDrawCurtain", QStringLiteral("#333333")},
        {"frameAutoSave", QStringLiteral("0")},
        {"frameAutoSaveTime", QStringLiteral("15")},
        {"frameSlideBackColor", QStringLiteral("#e3e3e3")},
        {"ID_SYSTEM_SETUP_K1", QStringLiteral("ID_TOOL_SPOTLIGHT")},
        {"frameShorts", QStringLiteral("")},
        {"frameOpenGesture", false},
        {"frameOpenCurtain", QStringLiteral("1")},
        {"frameSubject", QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR")},
        {"frameShowPageNumber", QStringLiteral("0")},
        // The offscreen screen is 800 px wide: the narrow band.
        {"frameDrawLineShape", QStringLiteral("7")},
        {"frameButtonSize", QSize(32, 32)},
        {"frameButtonPlus", QSize(20, 24)},
        {"frameButtonDir", QStringLiteral("64_64")},
        {"frameFontHeight", 12},
        {"DeviceLink", true},
        {"frame_PreMode", QStringLiteral("")},
    };
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void TestFrame::defaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    ZBFrame frame;
    const QVariant actual = frame.getParameters(key);
    // The type is compared first because comparing two QVariants may convert one of them, so a
    // string "12" could pass for the number 12.
    QCOMPARE(actual.userType(), value.userType());
    QCOMPARE(actual, value);
}

void TestFrame::widthBands_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("plus");
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("lineShape");
    // The rows sit on both sides of each limit: 1920 and 3840 already belong to the wider band,
    // and a width of 0 falls into the narrowest. The sizes do not simply grow, as the plus button
    // is 20 wide in the narrow band and 14 in the middle one.
    QTest::newRow("1919") << 1919 << QSize(32, 32) << QSize(20, 24) << 12 << "7";
    QTest::newRow("1920") << 1920 << QSize(48, 48) << QSize(14, 28) << 14 << "5";
    QTest::newRow("3839") << 3839 << QSize(48, 48) << QSize(14, 28) << 14 << "5";
    QTest::newRow("3840") << 3840 << QSize(64, 64) << QSize(16, 32) << 16 << "3";
    QTest::newRow("0") << 0 << QSize(32, 32) << QSize(20, 24) << 12 << "7";
}

void TestFrame::widthBands()
{
    QFETCH(int, width);
    QFETCH(QSize, button);
    QFETCH(QSize, plus);
    QFETCH(int, font);
    QFETCH(QString, lineShape);

    const FrameMetrics m = ZBFrame::metricsForWidth(width);
    QCOMPARE(m.buttonSize, button);
    QCOMPARE(m.buttonPlus, plus);
    QCOMPARE(m.fontHeight, font);
    QCOMPARE(m.lineShape, lineShape);
    QCOMPARE(m.buttonDir, QStringLiteral("64_64"));

    // The same numbers must come out of the frame's keys once the width is set, so the static
    // table and the key lookup cannot drift apart.
    ExampleFrame frame;
    frame.setDesktopWidth(width);
    QCOMPARE(frame.getParameters("frameButtonSize").toSize(), button);
    QCOMPARE(frame.getParameters("frameButtonPlus").toSize(), plus);
    QCOMPARE(frame.getParameters("frameDrawLineShape"), QVariant(lineShape));
}

void TestFrame::fontKeysAgree()
{
    ExampleFrame frame;
    // 2560 lies in the band from 1920 to 3839, whose font height is 14. That differs from the 12
    // of the narrow default, so the check also shows that both keys follow the new width.
    frame.setDesktopWidth(2560);
    QCOMPARE(frame.getParameters("frameFontHeight").userType(), int(QMetaType::Int));
    QCOMPARE(frame.getParameters("frameFontHeight"), frame.getParameters("frameButtonFont"));
    QCOMPARE(frame.getParameters("frameButtonFont").toInt(), 14);
}

void TestFrame::derivedKeysWithEmptyHostFields()
{
    TestEnvironment env;
    ZBFrame frame;
    const QString appDir = QCoreApplication::applicationDirPath();
    QCOMPARE(frame.getParameters("AppName"), QVariant(QString()));
    // The path is built from allUsers, vendor, application name and "config", joined by slashes.
    // With vendor and name empty, the three slashes are left standing side by side.
    QCOMPARE(frame.getParameters("configDir").toString(), env.allUsers() + "///config/");
    // The suffix brings its own slashes, so an empty one glues "images/" straight onto the
    // application folder's name. With "/app/" the same key gives appDir + "/app/images/".
    QCOMPARE(frame.getParameters("imageDir").toString(), appDir + "images/");
    QCOMPARE(frame.getParameters("helpDir").toString(), appDir);
    QCOMPARE(frame.getParameters("mainDir").toString(), appDir);
    QCOMPARE(frame.getParameters("subject").toString(), appDir + "subjects");
    QCOMPARE(frame.getParameters("frameMode"), QVariant(QString()));
}

void TestFrame::derivedKeysWithHostFields()
{
    TestEnvironment env;
    ExampleFrame frame(QStringLiteral("Slatewise"));
    frame.setVendorDir(QStringLiteral("Vendor"));
    frame.setMainDirSuffix(QStringLiteral("/app/"));
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString data = env.allUsers() + "/Vendor/Slatewise";

    const QString config = data + "/config/";
    // Reading configDir has a side effect: the folder is missing here and exists after the call.
    // Other tests count on this when they write Lumora.xml right after asking for the path. The
    // second call checks that an existing folder changes nothing.
    QVERIFY(!QFileInfo::exists(config));
    QCOMPARE(frame.getParameters("configDir").toString(), config);
    QVERIFY(QFileInfo(config).isDir());
    QCOMPARE(frame.getParameters("configDir").toString(), config);

    QCOMPARE(frame.getParameters("tempDir").toString(), data + "/temp/");
    QCOMPARE(frame.getParameters("AutoSaveDir").toString(), data + "/AutoSave/");
    QVERIFY(QFileInfo(data + "/AutoSave/").isDir());
    QCOMPARE(frame.getParameters("imageDir").toString(), appDir + "/app/images/");
    QCOMPARE(frame.getParameters("toolsDir").toString(), appDir + "/app/images/generalTool/");
    QCOMPARE(frame.getParameters("otherDir").toString(), appDir + "/app/images/other/");
    QCOMPARE(frame.getParameters("externsDir").toString(), appDir + "/app/externs/");
    QCOMPARE(frame.getParameters("AppName").toString(), QStringLiteral("Slatewise"));
    QCOMPARE(frame.getParameters("frameMode").toString(), QStringLiteral("ID_MODE_TEACHING"));
    QCOMPARE(frame.getParameters("frameUser").toString(), QStringLiteral("teacher"));
    QCOMPARE(frame.getParameters("frameOpenOrSaveDir").toString(),
             QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

void TestFrame::storedKeyWinsOverDerived()
{
    ExampleFrame frame;
    // A value given by the host hides the computed path completely; nothing is appended to it.
    frame.setParameters("imageDir", QStringLiteral("/elsewhere/"));
    QCOMPARE(frame.getParameters("imageDir").toString(), QStringLiteral("/elsewhere/"));
    // The default is the string "28". Storing the number 30 replaces its type as well, so a reader
    // cannot rely on this key being a string.
    frame.setParameters("frameFontSize", 30);
    QCOMPARE(frame.getParameters("frameFontSize").userType(), int(QMetaType::Int));
}

void TestFrame::exampleFrameKeepsTypes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("string") << QVariant(QStringLiteral("IDR_SUBJECT_MATH"));
    QTest::newRow("int") << QVariant(30);
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("size") << QVariant(QSize(40, 40));
}

void TestFrame::exampleFrameKeepsTypes()
{
    QFETCH(QVariant, value);
    ExampleFrame frame;
    // Goes through the interface, as code that knows only IZBFrame would. One key has a default
    // and the other is new, so both replacing and adding must keep the exact type.
    IZBFrame *iface = &frame;
    iface->setParameters("frameSubject", value);
    iface->setParameters("newKey", value);
    for (const char *key : {"frameSubject", "newKey"}) {
        const QVariant stored = iface->getParameters(key);
        QCOMPARE(stored.userType(), value.userType());
        QCOMPARE(stored, value);
    }
}

void TestFrame::hostOnlyKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QString appDir = QCoreApplication::applicationDirPath();
    QTest::newRow("OfficeType") << "OfficeType" << QString();
    QTest::newRow("imageLib") << "imageLib" << appDir + "/imageLib/";
    QTest::newRow("experiment") << "experiment" << appDir + "/experiment/";
}

void TestFrame::hostOnlyKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    ZBFrame plain;
    // The plain frame answers with an invalid QVariant, which is how a caller tells an unknown key
    // from a known one with an empty value. ExampleFrame's OfficeType is the second kind: a valid
    // but empty string until the host sets it.
    QVERIFY(!plain.getParameters(key).isValid());

    ExampleFrame frame;
    const QVariant value = frame.getParameters(key);
    QCOMPARE(value.userType(), int(QMetaType::QString));
    QCOMPARE(value.toString(), expected);
    frame.setParameters(key, QStringLiteral("ppt"));
    QCOMPARE(frame.getParameters(key).toString(), QStringLiteral("ppt"));
}

void TestFrame::keysAreCaseSensitive()
{
    ExampleFrame frame;
    // "AppName" is a key the frame knows, so these spellings fail on case alone.
    QVERIFY(!frame.getParameters("appname").isValid());
    QVERIFY(!frame.getParameters("APPNAME").isValid());
    QVERIFY(!frame.getParameters("no such key").isValid());
}

void TestFrame::plainFrameStoresNothing()
{
    ZBFrame frame;
    // In ZBFrame setParameters has no visible effect, either for a new key or for one with a
    // default. Keeping values is left to the subclass, so the later save tests use ExampleFrame
    // wherever a changed value must reach the file.
    frame.setParameters("myKey", 5);
    QVERIFY(!frame.getParameters("myKey").isValid());
    frame.setParameters("frameLanguage", QStringLiteral("en_US"));
    QCOMPARE(frame.getParameters("frameLanguage").toString(), QStringLiteral("zh_CN"));
}

void TestFrame::qobjectCastBothWays()
{
    ExampleFrame frame;
    QObject *object = &frame;
    IZBFrame *iface = qobject_cast<IZBFrame *>(object);
    QVERIFY(iface);
    // The interface and QObject parts of one object may lie at different addresses, so the pointer
    // found through QObject must equal the one the compiler computes. Going back through getObject
    // has to reach the same frame.
    QCOMPARE(static_cast<IZBFrame *>(&frame), iface);
    QCOMPARE(iface->getObject(), object);
    QCOMPARE(qobject_cast<ZBFrame *>(iface->getObject()), static_cast<ZBFrame *>(&frame));
    // qobject_cast to an interface looks it up by its identifier string, while casts to classes go
    // by class. The frame must answer to the interface's name, to its identifier and to the name
    // of its base class.
    QVERIFY(object->qt_metacast("IZBFrame"));
    QVERIFY(object->qt_metacast(IZBFrame_iid));
    QVERIFY(object->qt_metacast("ZBFrame"));
    QObject other;
    QVERIFY(!qobject_cast<IZBFrame *>(&other));

    // The host window travels as QObject* (canvas changes, capture tools).
    ExampleApplication app;
    QObject *window = app.windowDelegate();
    QCOMPARE(qobject_cast<ZBWindowDelegate *>(window), static_cast<ZBWindowDelegate *>(app.windowDelegate()));
    QVERIFY(!qobject_cast<ZBWindowDelegate *>(object));
}

void TestFrame::temporaryFolderRemoval_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<bool>("asLink");
    QTest::addColumn<bool>("removed");
    // Each row is a name that gets joined to the temporary folder. An empty name would mean that
    // folder itself, ".." its parent, and "a/b" a folder further down, so nothing may be deleted
    // for these. A link keeps its place and the contents of its target.
    QTest::newRow("plain name") << "Lumora" << false << true;
    QTest::newRow("link") << "Lumora" << true << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("dot dot") << ".." << false << false;
    QTest::newRow("separator") << "a/b" << false << false;
}

void TestFrame::temporaryFolderRemoval()
{
    QFETCH(QString, appName);
    QFETCH(bool, asLink);
    QFETCH(bool, removed);

    TestEnvironment env;
    const QString tempRoot = QStandardPaths::standardLocations(QStandardPaths::TempLocation).first();
    // Guards what follows: files are created and deleted under tempRoot, so it must be the test's
    // own folder before anything is touched.
    QCOMPARE(tempRoot, env.temp());

    // Something outside the temporary folder that must survive.
    QTemporaryDir outside;
    writeAll(outside.path() + "/keep.txt", "keep");
    QDir(tempRoot).mkpath("a/b");
    writeAll(tempRoot + "/a/b/keep.txt", "keep");
    writeAll(tempRoot + "/sibling.txt", "keep");

    const QString target = tempRoot + "/" + appName;
    if (asLink) {
        QVERIFY(QFile::link(outside.path(), target));
    } else if (!appName.isEmpty() && appName != "..") {
        QDir().mkpath(target + "/sub");
        writeAll(target + "/sub/file.txt", "x");
    }
    {
        // The block ends the frame's life before the checks, so they cover whatever it removes
        // between construction and destruction.
        ExampleFrame frame(appName);
    }
    QVERIFY(QFileInfo::exists(outside.path() + "/keep.txt"));
    QVERIFY(QFileInfo::exists(tempRoot + "/sibling.txt"));
    if (appName == "a/b")
        QVERIFY(QFileInfo::exists(tempRoot + "/a/b/keep.txt"));
    // For the other names the target path exists for reasons of its own or was set up separately,
    // so there the surviving keep.txt and sibling.txt are the evidence. Here the folder itself
    // must be gone, or the link must still be there.
    if (!appName.isEmpty() && appName != ".." && appName != "a/b")
        QCOMPARE(!QFileInfo::exists(target), removed);
}

void TestFrame::hostMetaTypesRegistered_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char *name : {"IZBCanvas*", "QVector<IZBCanvas*>", "IZBSlide*", "QVector<IZBSlide*>",
                             "IZBPresentation*", "IZBPrimitiveItem*", "QVector< IZBPrimitiveItem* >",
                             "QLabel*", "QPixmap*", "ZBEditProperty", "ZBPropertyRange"})
        QTest::newRow(name) << QByteArray(name);
}

void TestFrame::hostMetaTypesRegistered()
{
    QFETCH(QByteArray, name);
    // Looking a type up by name works only once it has been registered at run time; declaring it
    // as a metatype is not enough. The frame is created first, so registrations made while it is
    // built are found.
    ZBFrame frame;
    QVERIFY(QMetaType::type(name.constData()) != QMetaType::UnknownType);
}

void TestFrame::hostPointersTravelQueuedAndInVariants()
{
    ExampleApplication app;
    ExampleFrame *frame = app.frame();
    IZBCanvas *canvas = app.canvas();

    QVector<IZBCanvas *> received;
    QObject *receivedWindow = nullptr;
    QObject receiver;
    // A queued call stores copies of its arguments and runs later from the event loop, so Qt must
    // know how to copy the vector type. The receiver is declared after the variables the lambda
    // refers to, so it is destroyed, and the connection with it, before they are.
    connect(frame, &ZBFrame::sigChangeCanvases, &receiver, [&](QVector<IZBCanvas *> canvases, QObject *obj) {
        received = canvases;
        receivedWindow = obj;
    }, Qt::QueuedConnection);
    emit frame->sigChangeCanvases({canvas}, app.windowDelegate());
    // Still empty right after the emit, which proves that the call was queued and not made
    // directly; the next check runs the event loop until it arrives.
    QVERIFY(received.isEmpty());
    QTRY_COMPARE(received, QVector<IZBCanvas *>{canvas});
    QCOMPARE(receivedWindow, static_cast<QObject *>(app.windowDelegate()));

    // Receivers walk the vectors without knowing their element type.
    const QVariant canvases = QVariant::fromValue(QVector<IZBCanvas *>{canvas, canvas});
    QVERIFY(canvases.canConvert<QVariantList>());
    QCOMPARE(canvases.value<QSequentialIterable>().size(), 2);
    QCOMPARE(canvases.value<QSequentialIterable>().at(0).value<IZBCanvas *>(), canvas);
    // Builds an empty vector knowing just the type's name, as a receiver without the header would.
    // Converting to a list must work for this type too, not merely for the canvas vector above.
    const QVariant items(QMetaType::type("QVector< IZBPrimitiveItem* >"), nullptr);
    QVERIFY(items.canConvert<QVariantList>());
}

void TestFrame::exampleSlideDrawsItsThumbnail()
{
    ExampleSlide slide(QStringLiteral("slide-1"), QColor("#213faf"));
    IZBSlide *iface = &slide;
    QVERIFY(!iface->getParameters("Thumbnail").value<QPixmap *>());

    QLabel label;
    QPixmap pixmap(200, 113);
    // Red is neither of the slide's colours, so the pixel checks below can pass only if the slide
    // has painted over it.
    pixmap.fill(Qt::red);
    iface->setParameters("IconLabel", QVariant::fromValue<QLabel *>(&label));
    // The pixmap travels as a pointer: the slide paints into the caller's object at once, leaves
    // its size alone and remembers the address. The pixmap must therefore stay alive for as long
    // as the slide may still repaint it.
    iface->setParameters("Thumbnail", QVariant::fromValue(&pixmap));
    QCOMPARE(pixmap.size(), QSize(200, 113));
    QCOMPARE(pixmap.toImage().pixelColor(1, 1), QColor("#213faf"));
    // The strip reads the pixmap back when a row takes the slide over.
    QCOMPARE(iface->getParameters("Thumbnail").value<QPixmap *>(), &pixmap);
    QCOMPARE(iface->getParameters("ID").toString(), QStringLiteral("slide-1"));

    // Changing the background repaints the pixmap handed over earlier, without another call for
    // the thumbnail.
    iface->setParameters("BackColor", QStringLiteral("#e3e3e3"));
    QCOMPARE(pixmap.toImage().pixelColor(1, 1), QColor("#e3e3e3"));
}

void TestFrame::examplePresentationEdits()
{
    ExamplePresentation presentation(4);
    IZBPresentation *iface = &presentation;
    QCOMPARE(presentation.slideIds(), QStringList({"slide-1", "slide-2", "slide-3", "slide-4"}));
    QVERIFY(!iface->getSlide(4));
    QVERIFY(!iface->getSlide(-1));

    // A deleted slide stays readable: widgets may still hold it.
    IZBSlide *second = iface->getSlide(1);
    iface->deleteSlides({second});
    QCOMPARE(presentation.slideIds(), QStringList({"slide-1", "slide-3", "slide-4"}));
    QCOMPARE(second->getParameters("ID").toString(), QStringLiteral("slide-2"));

    // A null anchor means the front. The copy takes the next free number, slide-5, and not the
    // freed slide-2, so an id is not reused while an old pointer may still carry it. The order is
    // now 5, 1, 3, 4.
    const QVector<IZBSlide *> top = iface->pasteSlides(nullptr, {second});
    QCOMPARE(top.size(), 1);
    QCOMPARE(iface->getSlide(0), top.first());
    QCOMPARE(top.first()->getParameters("BackColor"), second->getParameters("BackColor"));
    // The indexes are read before the paste changes them: the anchor is slide-4, the sources are
    // slide-1 and slide-3. Their copies, slide-6 and slide-7, land after the anchor in the order
    // they were given.
    const QVector<IZBSlide *> after = iface->pasteSlides(iface->getSlide(3), {iface->getSlide(1), iface->getSlide(2)});
    QCOMPARE(presentation.slideIds(), QStringList({"slide-5", "slide-1", "slide-3", "slide-4", "slide-6", "slide-7"}));
    QCOMPARE(after, QVector<IZBSlide *>({iface->getSlide(4), iface->getSlide(5)}));

    // Moves slide-5 from the front to just behind slide-3, which is at index 2 before the move. In
    // the next call the null target means the front again, so the last slide, slide-7, becomes the
    // first.
    iface->updateSlidesZOrder({iface->getSlide(0)}, iface->getSlide(0), iface->getSlide(2));
    QCOMPARE(presentation.slideIds(), QStringList({"slide-1", "slide-3", "slide-5", "slide-4", "slide-6", "slide-7"}));
    iface->updateSlidesZOrder({iface->getSlide(5)}, iface->getSlide(5), nullptr);
    QCOMPARE(presentation.slideIds(), QStringList({"slide-7", "slide-1", "slide-3", "slide-5", "slide-4", "slide-6"}));

    // The values come as one list per property, running parallel to the slides: entry 0 of
    // "BackColor" belongs to entry 0 of "ID" and so to slide-7.
    iface->updateSlides({iface->getSlide(0), iface->getSlide(1)},
                        {{"ID", QVariantList{"slide-7", "slide-1"}}, {"BackColor", QVariantList{"#000000", "#ffffff"}}});
    QCOMPARE(iface->getSlide(0)->getParameters("BackColor").toString(), QStringLiteral("#000000"));
    QCOMPARE(iface->getSlide(1)->getParameters("BackColor").toString(), QStringLiteral("#ffffff"));

    IZBSlide *kept = iface->getSlide(0);
    // A new file leaves one slide in the presentation, yet the slides of the old one stay readable
    // through pointers taken earlier, just like deleted ones.
    iface->fileNew({});
    QCOMPARE(iface->getSlideCount(), 1);
    QCOMPARE(kept->getParameters("ID").toString(), QStringLiteral("slide-7"));
}

void TestFrame::firstStartWritesDefaults()
{
    TestEnvironment env;
    ExampleFrame frame;
    // The file is named after the application, in the folder that asking for configDir creates.
    // The folder exists at this point but the file does not, so it is userNewSetting that writes
    // it.
    const QString path = frame.getParameters("configDir").toString() + "Lumora.xml";
    QVERIFY(!QFileInfo::exists(path));
    frame.userNewSetting(QString());
    QVERIFY(QFileInfo::exists(path));

    QDomElement root;
    const QVector<ParsedItem> items = parseSettings(path, &root);
    QCOMPARE(root.tagName(), QStringLiteral("Configuration"));
    QCOMPARE(root.attribute("Version"), QStringLiteral("2.0"));
    QCOMPARE(root.attribute("CompactMode"), QStringLiteral("1"));
    QCOMPARE(items.size(), 19);
    QCOMPARE(items.first().name, QStringLiteral("ID_SYSTEM_SETUP_K1"));
    QStringList names;
    for (const ParsedItem &item : items)
        names << item.name;
    QStringList sorted = names;
    // QString compares by character code, so capitals come first: "ID_SYSTEM_SETUP_K1" stands
    // before every name starting with "frame". A fixed order keeps the file the same from one save
    // to the next.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    const int gesture = names.indexOf("frameOpenGesture");
    // The default is a real bool and is written as the word "false", not as 0. After loading it is
    // that text.
    QCOMPARE(items[gesture].value, QStringLiteral("false"));

    QVERIFY(readAll(path).startsWith("<?xml version=\"1.0\" encoding="));
}

void TestFrame::saveAndLoadRoundTrip()
{
    TestEnvironment env;
    {
        // This frame is gone before the second one is created, so the file is the one thing that
        // can carry the values over. "hostKey" has no default; that it returns shows that saving
        // and loading are not limited to known names.
        ExampleFrame frame;
        frame.userNewSetting(QString());
        frame.setParameters("frameLanguage", QStringLiteral("en_US"));
        frame.setParameters("frameFontSize", 32);
        frame.setParameters("hostKey", QStringLiteral("kept"));
        frame.saveSettingToXML();
    }
    ExampleFrame frame;
    frame.userNewSetting(QString());
    QCOMPARE(frame.getParameters("frameLanguage"), QVariant(QStringLiteral("en_US")));
    // Everything comes back as a string.
    QCOMPARE(frame.getParameters("frameFontSize"), QVariant(QStringLiteral("32")));
    QCOMPARE(frame.getParameters("frameOpenGesture"), QVariant(QStringLiteral("false")));
    QCOMPARE(frame.getParameters("hostKey"), QVariant(QStringLiteral("kept")));
}

void TestFrame::loaderAppliesElementsInOrder()
{
    TestEnvironment env;
    ExampleFrame frame;
    const QString path = frame.getParameters("configDir").toString() + "Lumora.xml";
    // The file shows how tolerant the loader is: the tag of a child element does not matter, a
    // later duplicate replaces an earlier one, comments are skipped, and an element without a name
    // is stored under the empty key. The lower version number is accepted as well.
    writeAll(path, "<?xml version=\"1.0\"?>\n<Configuration Version=\"1.0\">\n"
                   "  <!-- comment -->\n"
                   "  <item name=\"frameFont\" value=\"First\"/>\n"
                   "  <setting name=\"frameSubject\" value=\"IDR_SUBJECT_MATH\"/>\n"
                   "  <item name=\"frameFont\" value=\"Second\"/>\n"
                   "  <item value=\"nameless\"/>\n"
                   "</Configuration>\n");
    const QByteArray before = readAll(path);
    frame.userNewSetting(QString());
    QCOMPARE(frame.getParameters("frameFont").toString(), QStringLiteral("Second"));
    QCOMPARE(frame.getParameters("frameSubject").toString(), QStringLiteral("IDR_SUBJECT_MATH"));
    QCOMPARE(frame.getParameters(QString()).toString(), QStringLiteral("nameless"));
    // Loading must not write: a file that could be read keeps its bytes, its comment and its
    // version.
    QCOMPARE(readAll(path), before);
}

void TestFrame::badFilesLeaveDefaultsAndFile_data()
{
    QTest::addColumn<QByteArray>("content");
    // Well-formed XML with a usable item inside, refused because the root is not "Configuration".
    // Without that check the font would become "X".
    QTest::newRow("foreign root") << QByteArray("<Settings><item name=\"frameFont\" value=\"X\"/></Settings>");
    QTest::newRow("unparsable") << QByteArray("<Configuration><item name=\"frameFont\" value=\"X\"");
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end: 3 control bytes and the 7 letters of "garbage" make 10.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02garbage", 10);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated declaration") << QByteArray("<?xml version=\"1.0\" enc");
    QTest::newRow("foreign root with huge attribute")
        << QByteArray("<Settings value=\"" + QByteArray(1 << 20, 'x') + "\"/>");
    QTest::newRow("text only") << QByteArray("frameFont=X\n");
}

void TestFrame::oddValuesLoadAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // 1 << 20 is 1048576 characters, and the whole value must come back uncut.
    QTest::newRow("huge value") << "frameFont" << QString(1 << 20, QLatin1Char('A'));
    QTest::newRow("text for a number") << "frameFontSize" << "big";
    QTest::newRow("number for a flag") << "frameOpenGesture" << "2";
    QTest::newRow("negative time") << "frameAutoSaveTime" << "-15";
    QTest::newRow("path characters for a language") << "frameLanguage" << "../../etc/passwd";
}

// Values are kept as the text they are, whatever the setting's type; the
// readers of each setting decide. Nothing is written back.
void TestFrame::oddValuesLoadAsText()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    TestEnvironment env;
    ExampleFrame frame;
    const QString path = frame.getParameters("configDir").toString() + "Lumora.xml";
    // Building the file with QDom leaves the escaping of the attribute values to the library, so a
    // row may hold any characters.
    QDomDocument doc;
    QDomElement root = doc.createElement("Configuration");
    doc.appendChild(root);
    QDomElement item = doc.createElement("item");
    item.setAttribute("name", name);
    item.setAttribute("value", value);
    root.appendChild(item);
    const QByteArray content = doc.toByteArray();
    writeAll(path, content);
    frame.userNewSetting(QString());
    QCOMPARE(frame.getParameters(name).toString(), value);
    // The name in each row already has a default, so loading replaces an entry and the number of
    // settings stays the same.
    QCOMPARE(frame.settings().size(), 19);
    QCOMPARE(readAll(path), content);
}

void TestFrame::badFilesLeaveDefaultsAndFile()
{
    QFETCH(QByteArray, content);
    TestEnvironment env;
    ExampleFrame frame;
    const QString path = frame.getParameters("configDir").toString() + "Lumora.xml";
    writeAll(path, content);
    frame.userNewSetting(QString());
    QCOMPARE(frame.getParameters("frameFont").toString(), QStringLiteral("Microsoft YaHei"));
    // Neither part of a bad file nor an extra key may get in: the settings are the same in number
    // as after a first start, and the file is left for the user to look at.
    QCOMPARE(frame.settings().size(), 19);
    QCOMPARE(readAll(path), content);
}

void TestFrame::unwritableFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file") << "readonly";
    QTest::newRow("path is a folder") << "folder";
    QTest::newRow("profile is a file") << "profile";
    QTest::newRow("disk refuses the write") << "full";
}

void TestFrame::unwritableFileIsLeftAlone()
{
    QFETCH(QString, kind);
    TestEnvironment env;
    ExampleFrame frame;
    frame.setParameters("frameFont", QStringLiteral("Changed"));
    // Every failed save says so and reports false.
    const QRegularExpression warning(QStringLiteral("cannot save"));
    if (kind == "readonly") {
        if (::geteuid() == 0)
            QSKIP("file permissions do not bind root");
        const QString path = frame.getParameters("configDir").toString() + "Lumora.xml";
        writeAll(path, "old content");
        // The folder stays writable, so a save that swapped in a new file by renaming could still
        // replace this one. The save must respect the file's own permission and report false.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!frame.saveSettingToXML());
        QCOMPARE(readAll(path), QByteArray("old content"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    } else if (kind == "folder") {
        const QString path = frame.getParameters("configDir").toString() + "Lumora.xml";
        QVERIFY(QDir().mkpath(path));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!frame.saveSettingToXML());
        QVERIFY(QFileInfo(path).isDir());
        // A folder in place of the file gives the loader nothing to read, so the defaults stay.
        frame.userNewSetting(QString());
        QCOMPARE(frame.getParameters("frameLanguage").toString(), QStringLiteral("zh_CN"));
    } else if (kind == "profile") {
        const QString file = env.allUsers() + "/plain-file";
        writeAll(file, "not a folder");
        // The frame already exists here, so this works because it reads the variable when a path
        // is asked for. Its folders would now have to lie below a plain file, where none can be
        // created.
        qputenv("ALLUSERSPROFILE", file.toLocal8Bit());
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!frame.saveSettingToXML());
        // No file there: the start tries to create one, and says it cannot.
        QTest::ignoreMessage(QtWarningMsg, warning);
        frame.userNewSetting(QString());
        QCOMPARE(readAll(file), QByteArray("not a folder"));
        // A start without a file leaves the values in memory as they are; it does not set them
        // back to the defaults.
        QCOMPARE(frame.getParameters("frameFont").toString(), QStringLiteral("Changed"));
    } else {
        const QString path = frame.getParameters("configDir").toString() + "Lumora.xml";
        writeAll(path, "old content");
        // Starts as true so that the check below passes only if the save itself returned false.
        // The limit ends with the block, before the files are read back.
        bool saved = true;
        {
            const FileSizeLimit limit(16);
            QTest::ignoreMessage(QtWarningMsg, warning);
            saved = frame.saveSettingToXML();
        }
        QVERIFY(!saved);
        QCOMPARE(readAll(path), QByteArray("old content"));
        // Nothing is left behind beside it.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lumora.xml"});
    }
}

void TestFrame::saveWritesInPlaceWhereNoTemporaryFileCanBeMade()
{
    if (::geteuid() == 0)
        QSKIP("folder permissions do not bind root");
    TestEnvironment env;
    ExampleFrame frame;
    const QString folder = frame.getParameters("configDir").toString();
    const QString path = folder + "Lumora.xml";
    writeAll(path, "old content");
    frame.setParameters("frameFont", QStringLiteral("Changed"));
    // Without write permission on the folder no new file can be created in it, but the existing
    // one can still be written. Saving through a temporary file is thus impossible, and the save
    // has to write into the old file directly.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool saved = frame.saveSettingToXML();
    // Permissions are restored before the first check, since a failing QVERIFY returns at once and
    // would leave a folder in which nothing can be deleted.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(saved);
    bool found = false;
    for (const ParsedItem &item : parseSettings(path))
        found = found || (item.name == "frameFont" && item.value == "Changed");
    QVERIFY(found);
}

void TestFrame::plainFrameSavesDefaults()
{
    TestEnvironment env;
    ZBFrame frame;
    frame.setParameters("frameFont", QStringLiteral("Changed"));
    frame.saveSettingToXML();
    // With vendor and application name empty, the folder ends in "///config/" and the file name
    // shrinks to its extension. The changed font was not kept, so the file holds the default.
    const QVector<ParsedItem> items = parseSettings(env.allUsers() + "///config/.xml");
    QCOMPARE(items.size(), 19);
    for (const ParsedItem &item : items) {
        if (item.name == "frameFont")
            QCOMPARE(item.value, QStringLiteral("Microsoft YaHei"));
    }
}

void TestFrame::switchQMChoosesFiles_data()
{
    // The fixture folder holds our English catalogue under the
    // application's name and the Chinese one under the toolkit's name;
    // the toolkit's translator is installed last and so answers first.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("appFile");
    QTest::addColumn<QString>("qtFile");
    // The two catalogues tell the test which file answered: "Next Page" comes from the
    // application's file, the Chinese text from the toolkit's, and the bare key means that no
    // translator is installed for it.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("warning");
    const QString fallback = QStringLiteral("no translation for");
    const QString refused = QStringLiteral("refused the language code");
    QTest::newRow("en_US") << "en_US" << "Lumora_en_US.qm" << "" << "Next Page" << "en" << "";
    // The code is matched without regard to case, but the file is found under its proper spelling,
    // which matters where file names are case-sensitive.
    QTest::newRow("EN_us") << "EN_us" << "Lumora_en_US.qm" << "" << "Next Page" << "en" << "";
    QTest::newRow("qt_en wins") << "en_us" << "Lumora_en_US.qm" << "qt_en.qm" << "下一页" << "en" << "";
    QTest::newRow("zh_CN app") << "zh_CN" << "Lumora_zh_CN.qm" << "" << "Next Page" << "zh_CN" << "";
    QTest::newRow("zh_CN qt wins") << "zh_CN" << "Lumora_zh_CN.qm" << "qt_zh_CN.qm" << "下一页" << "zh_CN" << "";
    QTest::newRow("no files: English") << "fr_FR" << "Lumora_en_US.qm" << "" << "Next Page" << "en" << fallback;
    // A toolkit file alone does not count as a translation: the whole switch goes to English and
    // the Chinese file is not used, so the two never mix languages here.
    QTest::newRow("toolkit file only: English") << "zh_CN" << "Lumora_en_US.qm" << "qt_zh_CN.qm" << "Next Page" << "en" << fallback;
    // Even with no English file the language is reported as "en", and tr() returns the key itself.
    QTest::newRow("no files, no English") << "fr" << "" << "" << "ID_SLIDE_NEXT" << "en" << fallback;
    // In a regular expression `$` also matches before a final newline, so this row needs a check
    // of the whole string. A refused code leaves the language empty, as it was before the call.
    QTest::newRow("trailing newline") << "en_GB\n" << "Lumora_en_US.qm" << "" << "ID_SLIDE_NEXT" << "" << refused;
    QTest::newRow("not plain") << "x/../../Lumora_en_US" << "Lumora_en_US.qm" << "" << "ID_SLIDE_NEXT" << "" << refused;
}

void TestFrame::switchQMChoosesFiles()
{
    QFETCH(QString, lang);
    QFETCH(QString, appFile);
    QFETCH(QString, qtFile);
    QFETCH(QString, expected);
    QFETCH(QString, language);
    QFETCH(QString, warning);

    // Declared before the frame, so the folder is removed after the frame and its translators,
    // which were loaded from files in it.
    QTemporaryDir dir;
    const QString sub = dir.path() + "/qm";
    QDir().mkpath(sub);
    const QString english = QStringLiteral(PANELFORGE_TRANSLATION_DIR) + "/Lumora_en_US.qm";
    const QString chinese = QStringLiteral(PANELFORGE_TRANSLATION_DIR) + "/Lumora_zh_CN.qm";
    if (!appFile.isEmpty())
        QVERIFY(QFile::copy(english, sub + "/" + appFile));
    if (!qtFile.isEmpty())
        QVERIFY(QFile::copy(chinese, sub + "/" + qtFile));
    // A file the unsafe code would reach by climbing out of the folder.
    QVERIFY(QFile::copy(english, dir.path() + "/Lumora_en_US.qm"));
    // The folder lets the "not plain" row resolve: "qm/Lumora_" + "x/../../Lumora_en_US" + ".qm"
    // climbs from qm/Lumora_x by two levels and ends at the copy made above. Without it the path
    // would lead nowhere and the row would prove nothing.
    QDir().mkpath(sub + "/Lumora_x");

    ExampleFrame frame;
    frame.setTranslationDir(sub);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    frame.switchQM(lang);
    QCOMPARE(frame.language(), language);
    QCOMPARE(QObject::tr("ID_SLIDE_NEXT"), expected);
}

namespace {

// A message handler is a plain function pointer and can capture nothing, so the list has to be
// global; the test clears it before use.
QStringList g_warnings;

// While installed, it replaces the test library's handler, and messages of other types are
// dropped.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

void TestFrame::fallbackIsReportedOncePerCode()
{
    ExampleFrame frame;
    frame.setTranslationDir(QStringLiteral(PANELFORGE_TRANSLATION_DIR));
    g_warnings.clear();
    // Between installing the handler and putting the old one back there are no checks: a failing
    // one would return early and leave the collector in place. The translated texts are therefore
    // kept in variables and compared afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    frame.switchQM("fr_FR");
    const QString fallback = QObject::tr("ID_SLIDE_NEXT");
    frame.switchQM("zh_CN");
    const QString chinese = QObject::tr("ID_SLIDE_NEXT");
    // The second request for fr_FR falls back again but stays silent, even though another language
    // came between. That leaves three warnings: fr_FR, de and the refused code.
    frame.switchQM("fr_FR");
    frame.switchQM("de");
    frame.switchQM("../translations/Lumora_zh_CN");
    qInstallMessageHandler(previous);

    QCOMPARE(fallback, QStringLiteral("Next Page"));
    QCOMPARE(chinese, QStringLiteral("下一页"));
    QCOMPARE(g_warnings.size(), 3);
    QVERIFY(g_warnings.at(0).contains("\"fr_FR\""));
    QVERIFY(g_warnings.at(1).contains("\"de\""));
    QVERIFY(g_warnings.at(2).contains("refused"));
    // The refused code changed nothing: English from "de" stays.
    QCOMPARE(frame.language(), QStringLiteral("en"));
    QCOMPARE(QObject::tr("ID_SLIDE_NEXT"), QStringLiteral("Next Page"));
}

void TestFrame::switchingLanguageChangesTr()
{
    ExampleFrame frame;
    frame.setTranslationDir(QStringLiteral(PANELFORGE_TRANSLATION_DIR));
    // Holds only if no earlier test left a translator in the application, since tr() returns the
    // key when nobody answers.
    QCOMPARE(QObject::tr("ID_SLIDE_NEXT"), QStringLiteral("ID_SLIDE_NEXT"));
    frame.switchQM("zh_CN");
    QCOMPARE(QObject::tr("ID_SLIDE_NEXT"), QStringLiteral("下一页"));
    frame.switchQM("en_US");
    QCOMPARE(QObject::tr("ID_SLIDE_NEXT"), QStringLiteral("Next Page"));
    // Back to Chinese first, so that the English text after "de" must come from the fallback and
    // is not left over from the step before.
    frame.switchQM("zh_CN");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no translation for \"de\""));
    frame.switchQM("de");
    QCOMPARE(QObject::tr("ID_SLIDE_NEXT"), QStringLiteral("Next Page"));
    {
        ExampleFrame second;
        second.setTranslationDir(QStringLiteral(PANELFORGE_TRANSLATION_DIR));
        // Both frames now have translators installed. Qt asks the newest first, so the second
        // frame's Chinese hides the first one's English until the block ends.
        second.switchQM("zh_CN");
        QCOMPARE(QObject::tr("ID_SLIDE_NEXT"), QStringLiteral("下一页"));
    }
    // The destroyed frame's translators left the application with it.
    QCOMPARE(QObject::tr("ID_SLIDE_NEXT"), QStringLiteral("Next Page"));
}

// Creates the application object before the slots run; the labels, pixmaps and translators used
// here need it.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
