// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "localresourcewidget/thumbnailloader.h"
#include "localresourcewidget/zbgridpanel.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"
#include "laboratorywidget/zblaboratorynavigation.h"
#include "laboratorywidget/zblaboratorypanel.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "platform/zbtoolbeltfunctions.h"
#include "setup_setting/toolbarmainmenuhelps.h"
#include "setup_setting/toolbarmainmenuhelps_i.h"
#include "testenvironment.h"
#include "zblaboratorynailcontent.h"
#include "zblaboratorynailpanel.h"
#include "zblistwidget.h"
#include "zbpopupview.h"
#include "zbshortcutbox.h"
#include "zbuniversaltoolnailpanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Puts mistyped settings, malformed files and misshapen lists in front of the host frame and the
// library's widgets, then checks the values, cells or buttons that come out. A fresh environment,
// file fixture and application are built for each data row and torn down in reverse, so no row
// sees another's settings. Expected warnings are announced before the call that logs them, because
// an announced message that does not arrive fails the test. The byte helpers compare files before
// and after; a file that cannot be opened reads as empty bytes.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first. Success means that every byte was accepted, and an empty array
// counts as success, which the zero-length picture and the empty version file need.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file below `root` with its bytes, to show nothing was changed.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    // Without the FollowSymlinks flag the iterator does not enter linked folders, so the "loop"
    // link in pictureFolders cannot send it round for ever.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, contents(path));
    }
    // Comparing two of these maps shows added, removed and altered files alike. A new empty folder
    // would not show, as just files are collected.
    return files;
}

QStringList labelTexts(const QWidget *widget, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names) {
        const auto *label = widget->findChild<QLabel *>(name);
        // A missing label yields a marker and not an empty string, so it cannot be mistaken for a
        // label without text.
        texts << (label ? label->text() : QStringLiteral("<none>"));
    }
    return texts;
}

} // namespace

// Inputs from outside the library at their worst: the host's settings,
// the shortcut list, the version file, picture folders, experiment trees
// and the host's action lists. Each gives defaults or a refusal, never a
// crash, and leaves the user's files as they were.
class TestResourcesBadInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void frameValuesOfTheWrongType_data();
    void frameValuesOfTheWrongType();
    void shortcutLists_data();
    void shortcutLists();
    void versionFiles_data();
    void versionFiles();
    void pictureFolders();
    void experimentTreesWithMissingLevels_data();
    void experimentTreesWithMissingLevels();
    void actionListsOfTheWrongShape();
    void languageCodesWithPathCharacters_data();
    void languageCodesWithPathCharacters();

private:
    // Declared in the order they are built, so that default destruction also takes the application
    // down first and the environment last.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ResourceFixture> m_files;
    std::unique_ptr<ExampleApplication> m_app;
};

void TestResourcesBadInput::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_files = std::make_unique<ResourceFixture>();
    QVERIFY(m_files->isValid());
    m_app = std::make_unique<ExampleApplication>();
    m_files->pointFrameAt(m_app->frame());
}

void TestResourcesBadInput::cleanup()
{
    // Widgets given to deleteLater() wait for an event, and no event loop runs between tests.
    // Delivering the deletions here lets them finish while the application and its files still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
    m_files.reset();
    m_env.reset();
}

void TestResourcesBadInput::frameValuesOfTheWrongType_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // True where the value cannot become the type the frame already holds for the key; the old
    // value must then stay in force.
    QTest::addColumn<bool>("refused");
    QTest::newRow("button size as text") << "frameButtonSize" << QVariant(QStringLiteral("48")) << true;
    QTest::newRow("button size empty") << "frameButtonSize" << QVariant(QString()) << true;
    QTest::newRow("button size as a number") << "frameButtonSize" << QVariant(48) << true;
    QTest::newRow("font height \"abc\"") << "frameFontHeight" << QVariant(QStringLiteral("abc")) << true;
    QTest::newRow("font height as a size") << "frameFontHeight" << QVariant(QSize(3, 3)) << true;
    // Digits in a string convert to a number, so this one is taken, whereas "abc" under the same
    // key is refused.
    QTest::newRow("font height as digits") << "frameFontHeight" << QVariant(QStringLiteral("16")) << false;
    QTest::newRow("plus size as text") << "frameButtonPlus" << QVariant(QStringLiteral("big")) << true;
}

void TestResourcesBadInput::frameValuesOfTheWrongType()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, refused);
    ExampleFrame *frame = m_app->frame();
    // Read before the change, this gives both the type and the value that a refusal must fall back
    // to.
    const QVariant metric = frame->getParameters(key);
    // Builds a new panel on each call, so its size reflects the settings of that moment and not
    // what an older panel worked out.
    const auto measure = [this]() {
        ZBUniversalToolNailPanel panel;
        panel.setIZBApplication(m_app.get());
        panel.init(QVariantMap());
        return panel.size();
    };
    const QSize usual = measure();

    frame->setParameters(key, value);
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("wrong type.*%1").arg(key)));
    const QVariant read = frame->getParameters(key);
    // Holds for accepted values too: the string "16" has to come back in the key's own type.
    QCOMPARE(read.userType(), metric.userType());
    if (refused) {
        QCOMPARE(read, metric);
        // Once per key: a widget asking again logs nothing more.
        QCOMPARE(frame->getParameters(key), metric);
        QCOMPARE(measure(), usual);
    } else {
        QCOMPARE(read.toInt(), value.toInt());
    }

    // The same value read back from the settings file.
    QVERIFY(frame->saveSettingToXML());
    // A second application has logged nothing yet, so for a refused value the warning is due once
    // more, this time for what the settings file supplied.
    ExampleApplication next;
    next.frame()->userNewSetting(QString());
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("wrong type.*%1").arg(key)));
    QCOMPARE(next.frame()->getParameters(key).userType(), metric.userType());
}

void TestResourcesBadInput::shortcutLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    // Makes a path of 3 + 20000 + 4 = 20007 characters, which must still end up as a single row.
    const QString longName = QStringLiteral("/d/") + QString(20000, QLatin1Char('n')) + QStringLiteral(".txt");
    QStringList many;
    for (int i = 0; i < 500; ++i)
        many << QStringLiteral("/d/%1.txt").arg(i);
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one separator") << QStringLiteral(";") << 0;
    QTest::newRow("separators only") << QString(300, QLatin1Char(';')) << 0;
    // A blank name is still a name: its row stays and goes back as it came.
    QTest::newRow("spaces between separators") << QStringLiteral(" ; ;") << 2;
    QTest::newRow("a very long entry") << longName + QLatin1Char(';') << 1;
    // join() puts no separator after the last name, so an entry must count without one; the row
    // above ends with a separator and gains no extra entry.
    QTest::newRow("five hundred entries") << many.join(QLatin1Char(';')) << 500;
    // A semicolon separates even inside what looks like a name: the list splits into
    // "/d/课件,1#.ppt", "/d/Ωmega" and "x.doc", and the empty piece between the two semicolons gives
    // no row. Commas and hashes stay part of the name.
    QTest::newRow("non-Latin, comma and hash") << QStringLiteral("/d/课件,1#.ppt;;/d/Ωmega;x.doc;") << 3;
}

void TestResourcesBadInput::shortcutLists()
{
    QFETCH(QString, list);
    QFETCH(int, rows);
    ZBShortcutBox box;
    box.setIZBApplication(m_app.get());
    box.init({{QStringLiteral("ShortCutPath"), list}});
    box.retranslateUi();
    box.resize(240, 400);
    box.show();
    QCOMPARE(box.findChild<ZBListWidget *>()->count(), rows);
    // What the box hands back is read the same way again.
    const QString stored = box.getInfoFromBox();
    ZBShortcutBox again;
    again.setIZBApplication(m_app.get());
    again.init({{QStringLiteral("ShortCutPath"), stored}});
    QCOMPARE(again.getInfoFromBox(), stored);
}

void TestResourcesBadInput::versionFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("shown");
    // Title first, then version, the same order in which labelTexts is asked for them below.
    const QStringList defaults{QStringLiteral("Lumora"), QStringLiteral("5.0.2.Beta.20160420-2")};
    QTextCodec *utf16 = QTextCodec::codecForName("UTF-16LE");
    const QByteArray ini("[versionInformation]\nTitle=Lumora 课堂\nVersion=4.5.6\n");
    QTest::newRow("empty") << QByteArray() << defaults;
    // Has an equals sign but no [versionInformation] section, so its "version" must not be picked
    // up.
    QTest::newRow("not INI") << QByteArray("<html><body>version=9</body></html>\n\x01\x02") << defaults;
    // The length is given because the data contains zero bytes; without it the array would end
    // after the first eight.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << defaults;
    QTest::newRow("UTF-16 with a byte-order mark")
        << QByteArray("\xff\xfe") + utf16->fromUnicode(QString::fromUtf8(ini)).mid(0) << defaults;
    // The null title is a marker for "any text but empty", so it must stay QString(): an empty
    // literal is not null and would be compared as a title. The version is plain ASCII, the same
    // bytes in this encoding, and must be read exactly.
    QTest::newRow("GB18030 title") << QTextCodec::codecForName("GB18030")->fromUnicode(QString::fromUtf8(ini))
                                    << QStringList{QString(), QStringLiteral("4.5.6")};
}

void TestResourcesBadInput::versionFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    QTemporaryDir exe;
    const QString path = exe.filePath(QStringLiteral("version.ini"));
    QVERIFY(writeBytes(path, bytes));

    MainMenuHelps_I page;
    page.setIZBApplication(m_app.get());
    page.init({{QStringLiteral("ExePath"), exe.path()}});
    page.retranslateUi();
    const QStringList texts = labelTexts(&page, {QStringLiteral("helpTitle"), QStringLiteral("helpVersion")});
    if (shown.first().isNull()) {
        // A title in a foreign encoding shows as some text, never empty.
        QVERIFY(!texts.first().isEmpty());
        QCOMPARE(texts.last(), shown.last());
    } else {
        QCOMPARE(texts, shown);
    }
    QCOMPARE(contents(path), bytes);
}

void TestResourcesBadInput::pictureFolders()
{
    const QString root = m_files->root() + QStringLiteral("/library");
    // Names with characters that serve as separators elsewhere, and some outside Latin script,
    // each of which must come through whole.
    const QStringList good{QStringLiteral("a,b.png"), QStringLiteral("c;d.png"), QStringLiteral("e#f.png"),
                           QStringLiteral("图片.png"), QStringLiteral("Ωmega.png")};
    for (const QString &name : good)
        QVERIFY(ResourceFixture::writePng(root + QLatin1Char('/') + name, QSize(16, 12), Qt::blue));
    QVERIFY(ResourceFixture::writeDamagedPicture(root + QStringLiteral("/damaged.png")));
    QVERIFY(writeBytes(root + QStringLiteral("/zero.png"), QByteArray()));
    // A photograph cut off in its pixels: its header is whole, its end is not.
    QVERIFY(ResourceFixture::writeJpeg(root + QStringLiteral("/whole.jpg"), QSize(64, 64), Qt::red));
    const QByteArray photo = contents(root + QStringLiteral("/whole.jpg"));
    // Looks for JPEG's start-of-scan marker and keeps twenty bytes from there, enough for the
    // header and barely any pixel data. The bytes were read beforehand because the whole picture
    // is removed next, so as not to appear in the grid.
    QVERIFY(writeBytes(root + QStringLiteral("/truncated.jpg"), photo.left(photo.indexOf("\xff\xda") + 20)));
    QVERIFY(QFile::remove(root + QStringLiteral("/whole.jpg")));
    // A header naming 30000 x 30000 pixels, with nothing behind it.
    QVERIFY(writeBytes(root + QStringLiteral("/huge.bmp"), "P6\n30000 30000\n255\n"));
    // A link back to the folder itself: a listing that followed links downwards would find no end.
    QVERIFY(QFile::link(root, root + QStringLiteral("/loop")));
    const QMap<QString, QByteArray> before = snapshot(root);

    ZBGridPanel grid(nullptr, 4, 4);
    grid.resize(500, 400);
    grid.init({{QStringLiteral("imageDir"), m_files->imageDir()}});
    // Both messages are announced before the folder is opened, since loading starts with that
    // call.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too large.*huge\\.bmp")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("premature end of data segment")));
    grid.sltDirPathChanged(root);
    // Thumbnails are loaded apart from this call, so whether a cell is enabled is read after the
    // loader has finished.
    grid.thumbnailLoader()->waitForDone();

    // Every picture gets its cell; the cut-off photograph's header is
    // whole, so it is offered with what of it decodes; the others' cells
    // are marked and take no click.
    QStringList names;
    QStringList offered;
    const QList<QWidget *> cells = grid.grid()->cells();
    // Item i belongs to cell i. The loop is bounded by the items, so cells without a picture are
    // not looked at.
    for (int i = 0; i < grid.itemInfos().size(); ++i) {
        names << QFileInfo(grid.itemInfos().at(i).path).fileName();
        if (cells.at(i)->isEnabled())
            offered << names.last();
    }
    names.sort();
    offered.sort();
    QStringList expected = good;
    expected << QStringLiteral("truncated.jpg");
    expected.sort();
    // Six names can be clicked: the five good pictures and the truncated photograph. The full list
    // compared below has nine, adding the three that are marked.
    QCOMPARE(offered, expected);
    expected << QStringLiteral("damaged.png") << QStringLiteral("zero.png") << QStringLiteral("huge.bmp");
    expected.sort();
    QCOMPARE(names, expected);
    QCOMPARE(snapshot(root), before);
}

void TestResourcesBadInput::experimentTreesWithMissingLevels_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("grades");
    QTest::addColumn<int>("chapters");
    const QString phys = QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR");
    QTest::newRow("no grades") << QStringList{phys} << QStringList() << 0 << 0;
    QTest::newRow("a grade without chapters") << QStringList{phys + "/G1"} << QStringList() << 1 << 0;
    QTest::newRow("a chapter without experiments") << QStringList{phys + "/G1/C1"} << QStringList() << 1 << 1;
    QTest::newRow("an experiment without files") << QStringList{phys + "/G1/C1/e1"} << QStringList() << 1 << 1;
    // loose.swf lies where grades belong and C1 is a file where a chapter folder belongs. G1 is
    // still a grade, but neither file may be counted as a level.
    QTest::newRow("files where folders belong")
        << QStringList{phys + "/G1"} << QStringList{phys + "/loose.swf", phys + "/G1/C1"} << 1 << 0;
    QTest::newRow("the subject a file") << QStringList() << QStringList{phys} << 0 << 0;
}

void TestResourcesBadInput::experimentTreesWithMissingLevels()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(int, grades);
    QFETCH(int, chapters);
    // Ends in a slash because the folder and file names are appended directly.
    const QString root = m_files->root() + QStringLiteral("/experiment/");
    QVERIFY(QDir().mkpath(root));
    // Folders come before files, as some of the files are placed inside them.
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(root + folder));
    for (const QString &file : files)
        QVERIFY(ResourceFixture::writeSwf(root + file));
    // Set before the panel is created and initialised, so that the panel reads this tree.
    m_app->frame()->setParameters(QStringLiteral("experiment"), root);
    const QMap<QString, QByteArray> before = snapshot(root);

    ZBLaboratoryNailPanel panel(nullptr, QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
    panel.setIZBApplication(m_app.get());
    panel.init(QVariantMap());
    panel.show();
    ZBLaboratoryPanel *page = panel.content()->experimentPage();
    QCOMPARE(page->navigation()->gradeBox()->count(), grades);
    QCOMPARE(page->navigation()->chapterButtons().size(), chapters);
    for (QToolButton *chapter : page->navigation()->chapterButtons()) {
        QTest::mousePress(chapter, Qt::LeftButton);
        QTest::mouseRelease(chapter, Qt::LeftButton);
    }
    // Checked after the chapter has been pressed: even the row with an experiment folder must
    // offer no button, as that folder is empty.
    QVERIFY(page->cellButtons().isEmpty());
    // The emptiness test has to stand first, because first() must not be called on an empty list.
    QVERIFY(m_app->moduleManager()->calls().isEmpty() || m_app->moduleManager()->calls().first().name != QLatin1String("createItem"));
    QCOMPARE(snapshot(root), before);
}

void TestResourcesBadInput::actionListsOfTheWrongShape()
{
    const QVariantMap good{{QStringLiteral("type"), QStringLiteral("Good")},
                           {QStringLiteral("data"), QVariantList{QVariantMap{{QStringLiteral("id"), QStringLiteral("tool")},
                                                                             {QStringLiteral("label"), QStringLiteral("Tool")}}}}};
    // The well-formed entry comes last, so it is reached only if none of the eight before it stops
    // the view from going on.
    const QList<QVariant> actions{
        42,
        QStringLiteral("a text"),
        QVariantList{1, 2, 3},
        QVariantMap(),
        QVariantMap{{QStringLiteral("type"), QStringLiteral("NoData")}},
        QVariantMap{{QStringLiteral("type"), QStringLiteral("TextData")}, {QStringLiteral("data"), QStringLiteral("x")}},
        QVariantMap{{QStringLiteral("type"), QStringLiteral("Odd")}, {QStringLiteral("data"), QVariantList{5, QString(), QVariantMap()}}},
        QVariantMap{{QStringLiteral("type"), QVariantList{1}}, {QStringLiteral("data"), QVariantList()}},
        good,
    };
    // The actions and the current subject are both in place before the view is initialised.
    m_app->moduleManager()->setSubjectActions(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"), actions);
    m_app->frame()->setParameters(QStringLiteral("frameSubject"), QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));

    ZBSubjectView view;
    view.setIZBApplication(m_app.get());
    view.setWindowDelegate(m_app->windowDelegate());
    view.init(QVariantMap());
    view.show();
    auto *area = view.findChild<QScrollArea *>();
    QVERIFY(area && area->widget());
    QStringList types;
    // Limited to direct children, so tool buttons nested deeper in the area are not taken for
    // headings.
    for (QToolButton *heading : area->widget()->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        types << heading->property("type").toString();
    // Asks for the good entry alone; the test leaves open whether a misshapen one gets a heading.
    QVERIFY(types.contains(QStringLiteral("Good")));
}

void TestResourcesBadInput::languageCodesWithPathCharacters_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("climbing up") << QStringLiteral("../../elsewhere/manual");
    // Begins with a well-formed code, so a check of the beginning alone would let it through.
    QTest::newRow("a code, then a folder") << QStringLiteral("zh_CN/../../x");
    QTest::newRow("a drive path") << QStringLiteral("C:\\Windows\\x");
    // Contains no path separator, which shows that refusal is not limited to slashes and
    // backslashes.
    QTest::newRow("a space") << QStringLiteral("en US");
}

void TestResourcesBadInput::languageCodesWithPathCharacters()
{
    QFETCH(QString, code);
    // The code comes back from the user's settings file.
    m_app->frame()->setParameters(QStringLiteral("frameLanguage"), code);
    QVERIFY(m_app->frame()->saveSettingToXML());
    // The file name is appended as it is, so configDir has to end in a separator.
    const QString settings = m_app->frame()->getParameters(QStringLiteral("configDir")).toString() + QStringLiteral("Lumora.xml");
    const QByteArray stored = contents(settings);
    ExampleApplication next;
    next.frame()->userNewSetting(QString());
    // Loading keeps the code unchanged. Refusal comes where the code is used, so any code that
    // builds a file name from this value must check it itself.
    QCOMPARE(next.frame()->getParameters(QStringLiteral("frameLanguage")).toString(), code);
    // The second application has its own frame, which needs to be pointed at the fixture's folders
    // as well.
    m_files->pointFrameAt(next.frame());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("switchQM: refused the language code")));
    next.frame()->switchQM(code);

    // The help page opens its own manual instead of a file the code names.
    const QString helpDir = m_files->root() + QStringLiteral("/help");
    QVERIFY(writeBytes(helpDir + QStringLiteral("/Help_zh_CN.pdf"), "%PDF-1.4\n"));
    // A manual outside the help folder, which must not be among the files opened.
    QVERIFY(writeBytes(m_files->root() + QStringLiteral("/elsewhere/manual.pdf"), "%PDF-1.4\n"));
    next.frame()->setParameters(QStringLiteral("helpDir"), helpDir);
    QStringList opened;
    // Records the request and reports success. The hook is static and holds a reference to the
    // local `opened`, so it must not outlive this function.
    ZBToolbeltFunctions::setExecuteHook([&opened](const QString &verb, const QString &file, const QString &, const QString &) {
        opened << verb + QLatin1Char(' ') + file;
        return true;
    });
    MainMenuHelps page;
    page.setIZBApplication(&next);
    page.init(QVariantMap());
    page.retranslateUi();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("HelpAboutPage: refused the language code")));
    page.findChild<QToolButton *>(QStringLiteral("helpManual"))->click();
    // Removed before the comparison, because a failing QCOMPARE returns at once and would leave
    // the hook with a dangling reference.
    ZBToolbeltFunctions::setExecuteHook({});
    // Exactly one request is allowed, and it names the zh_CN manual for each of the codes.
    QCOMPARE(opened, QStringList{QStringLiteral("open ") + helpDir + QStringLiteral("/Help_zh_CN.pdf")});

    // The subject tools read the code too, only to choose how their title's
    // words are joined.
    ZBSubjectView view;
    view.setIZBApplication(&next);
    view.setWindowDelegate(next.windowDelegate());
    view.init(QVariantMap());
    // Neither the refusals nor opening the pages may rewrite the settings: the file still holds
    // the bytes saved at the start, odd code included.
    QCOMPARE(contents(settings), stored);
}

QTEST_MAIN(TestResourcesBadInput)
#include "tst_resources_badinput.moc"
