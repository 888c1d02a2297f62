// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "exampleitem.h"
#include "host/izbframe.h"
#include "host/izbmodulemanager.h"
#include "platform/zbtoolbeltfunctions.h"
#include "resourcefixture.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QtTest>

namespace {

// Stands in for the desktop's handler of local files.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL passed on is kept in order, so a test that compares the whole list also notices a
    // second call.
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices finds this slot by its name as a string, so it must stay a slot with one
    // QUrl parameter; renaming it compiles but breaks openReachesTheDesktopHandler.
    void openUrl(const QUrl &url) { urls << url; }
};

struct HookCall
{
    // Verb, file, parameters and folder, in that order. Each call overwrites the last one, so only
    // `count` tells whether there were several.
    QStringList arguments;
    int count = 0;
};

// Installs a hook for the whole process that notes its arguments and answers `result`. The lambda
// keeps the bare pointer, so `calls` must live as long as executeExe may be called; cleanup()
// takes the hook away after the test.
void recordCalls(HookCall *calls, bool result)
{
    ZBToolbeltFunctions::setExecuteHook(
        [calls, result](const QString &verb, const QString &file, const QString &parameters, const QString &folder) {
            calls->arguments = QStringList{verb, file, parameters, folder};
            ++calls->count;
            return result;
        });
}

} // namespace

class TestHostServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void folderKeys_data();
    void folderKeys();

    void hookTakesTheArguments_data();
    void hookTakesTheArguments();
    void openReachesTheDesktopHandler();
    void refusedCalls_data();
    void refusedCalls();

    void oneOrderedLog();
    void imageBoxGoesOntoTheCurrentSlide();
    void chosenItemTypesAreAnswered();

    void fixtureFiles();
};

// QtTest runs this after each test function and each data row, also when a check has returned
// early. A hook left behind would catch the call that openReachesTheDesktopHandler expects to
// arrive at the desktop.
void TestHostServices::cleanup()
{
    ZBToolbeltFunctions::setExecuteHook({});
}

void TestHostServices::folderKeys_data()
{
    QTest::addColumn<QString>("key");
    // Only the end of each path is compared. Where the tail is built from the application's
    // folder, it covers that folder too.
    QTest::addColumn<QString>("tail");
    const QString appDir = QCoreApplication::applicationDirPath();
    QTest::newRow("imageDir") << "imageDir" << appDir + "/images/";
    QTest::newRow("toolsDir") << "toolsDir" << appDir + "/images/generalTool/";
    QTest::newRow("otherDir") << "otherDir" << appDir + "/images/other/";
    QTest::newRow("imageLib") << "imageLib" << appDir + "/imageLib/";
    QTest::newRow("experiment") << "experiment" << appDir + "/experiment/";
    // The one folder that lies outside the application's own. Its front part comes from the
    // environment, so folderKeys checks that separately.
    QTest::newRow("tempDir") << "tempDir" << "/PanelForgeExample/Lumora/temp/";
    QTest::newRow("helpDir") << "helpDir" << appDir;
}

// The folders as the panels read them: through the application's frame,
// as text, ready for a file name to be appended.
void TestHostServices::folderKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, tail);
    ExampleApplication app;
    const QString value = app.getFrame()->getParameters(key).toString();
    QVERIFY2(value.endsWith(tail), qPrintable(value));
    // A file name cannot be appended to this folder directly, unlike the others, whose tails end
    // in a slash.
    if (key == QLatin1String("helpDir"))
        QVERIFY(!value.endsWith(QLatin1Char('/')));
    if (key == QLatin1String("tempDir")) {
        QVERIFY(value.startsWith(qEnvironmentVariable("ALLUSERSPROFILE")));
        // Reading the key must give a folder that exists: the test itself creates none.
        QVERIFY(QFileInfo(value).isDir());
    }
}

void TestHostServices::hookTakesTheArguments_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("result");
    // The test's own program is an absolute path to an executable file on whichever machine runs
    // it, so none of the refusals in refusedCalls applies.
    const QString program = QCoreApplication::applicationFilePath();
    QTest::newRow("runas, accepted") << "runas" << program << true;
    // A failed start differs from a refusal: the hook is still called once and its false comes
    // back as the result, whereas a refused call never gets to the hook.
    QTest::newRow("runas, the start fails") << "runas" << program << false;
    QTest::newRow("open") << "open" << program << true;
}

void TestHostServices::hookTakesTheArguments()
{
    QFETCH(QString, verb);
    QFETCH(QString, file);
    QFETCH(bool, result);
    HookCall calls;
    recordCalls(&calls, result);
    // The quoted parameters must reach the hook as one unchanged string. If they were split or
    // unquoted on the way, the comparison of the arguments below would fail.
    QCOMPARE(ZBToolbeltFunctions().executeExe(verb, file, QStringLiteral("-a \"two words\""), QStringLiteral("/tmp")),
             result);
    QCOMPARE(calls.count, 1);
    QCOMPARE(calls.arguments, (QStringList{verb, file, QStringLiteral("-a \"two words\""), QStringLiteral("/tmp")}));
}

void TestHostServices::openReachesTheDesktopHandler()
{
    ResourceFixture files;
    // The content does not matter, since the catcher only notes the URL. The file has to exist,
    // though, because "open" refuses a missing one.
    const QString manual = files.root() + QStringLiteral("/Help_en_US.pdf");
    QVERIFY(ResourceFixture::writeSwf(manual));
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "openUrl");
    // The result is kept and checked only after the handler is unset. A failing QVERIFY returns at
    // once, and the process-wide handler would then still name the destroyed catcher.
    const bool opened = ZBToolbeltFunctions::executeExe(QStringLiteral("open"), manual, QString(), QString());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(opened);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(manual)});
}

void TestHostServices::refusedCalls_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("file");
    // A pattern looked for in the warning. PLAIN and FOLDER in the file column are placeholders
    // that refusedCalls replaces, because the fixture's folder is not known while the rows are
    // made.
    QTest::addColumn<QString>("message");
    QTest::newRow("runas, relative path") << "runas" << "bin/sh" << "not an absolute path";
    QTest::newRow("runas, missing program") << "runas" << "/no/such/program" << "not an absolute path";
    QTest::newRow("runas, not executable") << "runas" << "PLAIN" << "not an absolute path";
    QTest::newRow("runas, a folder") << "runas" << "FOLDER" << "not an absolute path";
    QTest::newRow("open, missing file") << "open" << "/no/such/manual.pdf" << "no such file";
    // An existing folder is refused with the same words as a missing file: only files can be
    // opened.
    QTest::newRow("open, a folder") << "open" << "FOLDER" << "no such file";
    QTest::newRow("another verb") << "print" << "PLAIN" << "unknown verb";
}

void TestHostServices::refusedCalls()
{
    QFETCH(QString, verb);
    QFETCH(QString, file);
    QFETCH(QString, message);
    ResourceFixture files;
    // Without any execute bit a file is no program, whoever runs the test.
    const QString plain = files.root() + QStringLiteral("/tool.sh");
    QVERIFY(ResourceFixture::writeSwf(plain));
    QVERIFY(QFile::setPermissions(plain, QFile::ReadOwner | QFile::WriteOwner));
    file.replace(QStringLiteral("PLAIN"), plain).replace(QStringLiteral("FOLDER"), files.root());

    HookCall calls;
    // The hook would answer true, so a call that slipped past the checks would show both in the
    // result and in the count.
    recordCalls(&calls, true);
    // Has to stand before the call. It also makes the test fail if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
    QVERIFY(!ZBToolbeltFunctions::executeExe(verb, file, QStringLiteral("; rm -rf /"), files.root()));
    QCOMPARE(calls.count, 0);
}

void TestHostServices::oneOrderedLog()
{
    ExampleApplication app;
    // The calls go through the interface, the way a panel sees its host, while the checks below
    // use the concrete class and its recorders.
    IZBApplication *host = &app;
    IZBPrimitiveItem *item = nullptr;
    host->getFrame()->setParameters(QStringLiteral("frameLanguage"), QStringLiteral("en_US"));
    host->getModuleManager()->createItem(QStringLiteral("ID_ITEM_TEXT"), QJsonObject{{QStringLiteral("fun"), QStringLiteral("directCreate")}}, &item);
    host->getCommandTarget()->processCommand(QStringLiteral("ID_ZB_SLIDE_NEW"), {});
    app.windowDelegate()->sendCommand(QStringLiteral("ID_SLIDE_EXIT_TRANSPARENT"), {{QStringLiteral("k"), 1}});
    host->getModuleManager()->executeAction(QStringLiteral("ID_RESOURCE_SYSTEM_MATERIAL"), {});
    host->getFrame()->setParameters(QStringLiteral("frameAutoSave"), QStringLiteral("1"));

    // Each entry is the origin and a name: the key for a frame setting, the method for the module
    // manager, the identifier for a command. The order is that of the calls, across all four
    // recorders.
    QCOMPARE(app.callLog()->summary(),
             (QStringList{"frame:frameLanguage", "module:createItem", "command:ID_ZB_SLIDE_NEW",
                          "window:ID_SLIDE_EXIT_TRANSPARENT", "module:executeAction", "frame:frameAutoSave"}));
    const auto entries = app.callLog()->entries();
    // Entries count from 0, so 3 is the window command and 5 the second frame setting.
    QCOMPARE(entries[3].params.value(QStringLiteral("k")).toInt(), 1);
    QCOMPARE(entries[5].params.value(QStringLiteral("value")), QVariant(QStringLiteral("1")));
    QCOMPARE(app.frame()->writes().size(), 2);
    QCOMPARE(app.frame()->writes().at(0).first, QStringLiteral("frameLanguage"));
    QCOMPARE(app.frame()->writes().at(1).second, QVariant(QStringLiteral("1")));
    // The recorders keep their own lists as before.
    QCOMPARE(app.commandTarget()->calls().size(), 1);
    QCOMPARE(app.windowDelegate()->calls().size(), 1);
}

void TestHostServices::imageBoxGoesOntoTheCurrentSlide()
{
    ResourceFixture files;
    const QString picture = files.root() + QStringLiteral("/photo.jpg");
    QVERIFY(ResourceFixture::writeJpeg(picture, QSize(30, 20), Qt::red));
    ExampleApplication app;
    // The second slide is made current, so an item that always went to the first one would be
    // noticed.
    app.canvas()->setActiveIndex(1);
    const QJsonObject request{{QStringLiteral("fun"), QStringLiteral("directCreate")},
                              {QStringLiteral("saveType"), QStringLiteral("local")},
                              {QStringLiteral("MultiMediaFile"), picture},
                              {QStringLiteral("relativePath"), QString()}};
    IZBPrimitiveItem *item = nullptr;
    app.getModuleManager()->createItem(QStringLiteral("ID_ITEM_IMAGEBOX"), request, &item);
    QVERIFY(item);
    QCOMPARE(item->getParameters(QStringLiteral("MultiMediaFile")).toString(), picture);
    // The box starts at the origin and takes the picture's own size, 30 x 20.
    QCOMPARE(item->getParameters(QStringLiteral("BoundingBox")).toRectF(), QRectF(0, 0, 30, 20));
    QCOMPARE(app.presentation()->getSlide(1)->getItems(), QVector<IZBPrimitiveItem *>{item});
    QVERIFY(app.presentation()->getSlide(0)->getItems().isEmpty());
    QCOMPARE(app.moduleManager()->calls().last().params.value(QStringLiteral("itemType")).toString(),
             QStringLiteral("ID_ITEM_IMAGEBOX"));
}

void TestHostServices::chosenItemTypesAreAnswered()
{
    ExampleApplication app;
    // Must come before createItem. A type without such an answer yields no item, as the compass
    // below shows.
    app.moduleManager()->answerItemType(QStringLiteral("ID_TOOL_RULER"), QRectF(10, 20, 300, 40));
    IZBPrimitiveItem *ruler = nullptr;
    app.getModuleManager()->createItem(QStringLiteral("ID_TOOL_RULER"), QJsonObject{{QStringLiteral("fun"), QStringLiteral("directCreate")}}, &ruler);
    QVERIFY(ruler);
    QCOMPARE(ruler->getParameters(QStringLiteral("BoundingBox")).toRectF(), QRectF(10, 20, 300, 40));
    // Not on the slide: the caller places it.
    QVERIFY(app.presentation()->getSlide(0)->getItems().isEmpty());

    // A pointer that is not null and is never followed: finding nullptr afterwards proves that
    // createItem wrote to it.
    IZBPrimitiveItem *other = reinterpret_cast<IZBPrimitiveItem *>(&app);
    app.getModuleManager()->createItem(QStringLiteral("ID_TOOL_COMPASS"), QJsonObject(), &other);
    QCOMPARE(other, nullptr);
    QCOMPARE(app.moduleManager()->createdItems().size(), 1);
}

void TestHostServices::fixtureFiles()
{
    ResourceFixture files;
    const QString png = files.addImage(QStringLiteral("64_64"), QStringLiteral("ID_ZB_FILE_FLASH"), QSize(12, 8));
    const QString jpg = files.root() + QStringLiteral("/a.jpg");
    const QString damaged = files.root() + QStringLiteral("/broken.png");
    QVERIFY(ResourceFixture::writeJpeg(jpg, QSize(5, 6), Qt::blue));
    QVERIFY(ResourceFixture::writeDamagedPicture(damaged));
    QVERIFY(ResourceFixture::writeSwf(files.root() + QStringLiteral("/demo.swf")));

    // imageDir() ends with a slash, as the folder name is appended to it directly.
    QCOMPARE(png, files.imageDir() + QStringLiteral("64_64/ID_ZB_FILE_FLASH.png"));
    QCOMPARE(QImageReader(png).size(), QSize(12, 8));
    QCOMPARE(QImage(jpg).size(), QSize(5, 6));
    // Writing the damaged picture succeeds; only decoding it fails.
    QVERIFY(QImage(damaged).isNull());
    // These folders are there even where no picture was added; here only 64_64 received one.
    for (const char *folder : {"64_64", "other", "qml", "generalTool"})
        QVERIFY(QFileInfo(files.imageDir() + QLatin1String(folder)).isDir());

    ResourceFixture::registerSliderImages();
    for (const QString &name : ResourceFixture::sliderImageNames())
        QVERIFY2(!QImage(QStringLiteral(":/Image/sliderimage/%1.png").arg(name)).isNull(), qPrintable(name));
}

QTEST_MAIN(TestHostServices)
#include "tst_hostservices.moc"
