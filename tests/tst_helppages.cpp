// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/languagecode.h"
#include "debuglines.h"
#include "exampleapplication.h"
#include "platform/zbtoolbeltfunctions.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "setup_setting/toolbarmainmenuhelps.h"
#include "setup_setting/toolbarmainmenuhelps_i.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Card selects MainMenuHelps and TitleBar selects MainMenuHelps_I in makePage(). The test tables
// hold these as int, a type QFETCH knows without any registration.
enum Variant { Card, TitleBar };

// One call of the toolbelt's opener.
struct OpenCall
{
    // The hook in init() fills this by position, so the fields must keep the order of the hook's
    // arguments.
    QString verb;
    QString file;
    QString parameters;
    QString folder;
};

// What the missing-manual warning showed.
struct Warning
{
    // Copied out of the message box while it exists, since the tests look at it after the click
    // has returned. makePage() fills the fields by position, so their order matters.
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QString cancelText;
    bool cancelIsDefault;
    // Kept to be compared by address with the widget the page was given.
    QWidget *parent;
    Qt::WindowFlags flags;
};

// Creates the folders on the way and replaces a file already there. The result is false if the
// file cannot be opened or fewer bytes are taken than were given, so callers wrap it in QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The two version keys differ in letter case alone. With "1.2.3" and "4.5.6" the card page shows
// the first and the title bar page the second, which proves that each page looks up its own
// spelling.
QByteArray versionIni(const QByteArray &title, const QByteArray &lowerVersion, const QByteArray &upperVersion)
{
    return "[versionInformation]\nTitle=" + title + "\nversion=" + lowerVersion + "\nVersion=" + upperVersion
           + "\nPeriod=2019-2024\nWebsite=https://school.example\n";
}

QString labelText(const QWidget *page, const char *name)
{
    const auto *label = page->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label>");
}

// The card page reads its version file beside the running program, a real folder and not the
// temporary one. Tests that write it therefore rely on cleanup() to take it away.
QString cardVersionFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/version.ini");
}

// Takes a position on the screen and derives the one inside the widget from it, as a real event
// carries both. The event is delivered at once, so its effect can be checked on the next line.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    // A press and a move report the right button as held, a release reports none. This holds for
    // the move after the release too, so the page must itself remember that the drag has ended.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::RightButton);
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestHelpPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void looks_data();
    void looks();
    void versionFile_data();
    void versionFile();
    void versionFileReadAgainOnRetranslate_data();
    void versionFileReadAgainOnRetranslate();
    void titleBarPageWithoutExePath();
    void manual_data();
    void manual();
    void manualWithEmptyHelpDir();
    void deactivationAndRightButtonDrag_data();
    void deactivationAndRightButtonDrag();
    void manualButtonText();
    void slotsReachableByName_data();
    void slotsReachableByName();

private:
    std::unique_ptr<HelpAboutPage> makePage(int variant, const QVariantMap &map = QVariantMap(), QWidget *parent = nullptr);
    // Where the page of `variant` reads "version.ini"; the init map that points it there.
    QString versionPath(int variant) const;
    QVariantMap mapFor(int variant) const;

    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<ResourceFixture> m_resources;
    std::unique_ptr<QTemporaryDir> m_dir;
    QVector<OpenCall> m_opened;
    QVector<Warning> m_warnings;
};

void TestHelpPages::initTestCase()
{
    quietPlatformMessages();
    // A failure here makes Qt Test skip the test functions. Otherwise the "no file" rows would
    // read the stray file and cleanup() would delete it.
    QVERIFY2(!QFile::exists(cardVersionFile()), "a version file left beside the test");
}

void TestHelpPages::init()
{
    // Runs before each test row, so settings, files and records of one row do not reach the next.
    m_app = std::make_unique<ExampleApplication>();
    m_resources = std::make_unique<ResourceFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_resources->pointFrameAt(m_app->frame());
    m_resources->addImage(QStringLiteral("other"), QStringLiteral("ID_SYSTEM_HELP_USERSMANUAL"), QSize(64, 48));
    // The three pictures have different sizes, so a page that puts the wrong one on its logo fails
    // the 80 by 60 check in looks().
    m_resources->addImage(QStringLiteral("other"), QStringLiteral("help_Logo"), QSize(80, 60));
    m_resources->addImage(QStringLiteral("other"), QStringLiteral("ID_SYSTEM_SETUP_CLOSE"), QSize(16, 16));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), 14);
    // The folder itself is not made here; writeFile() creates it when a row puts a manual there. A
    // row without manuals leaves the setting pointing at a folder that does not exist.
    m_app->frame()->setParameters(QStringLiteral("helpDir"), m_dir->filePath(QStringLiteral("help")));
    m_opened.clear();
    m_warnings.clear();
    // The hook records the call in place of opening a document, and its true tells the caller that
    // the opening worked. It captures this test object and is not tied to a page, so cleanup() has
    // to take it off again.
    ZBToolbeltFunctions::setExecuteHook([this](const QString &verb, const QString &file, const QString &parameters,
                                               const QString &folder) {
        m_opened.append({verb, file, parameters, folder});
        return true;
    });
}

void TestHelpPages::cleanup()
{
    ZBToolbeltFunctions::setExecuteHook({});
    // Most rows leave no such file; remove() then just returns false, which is of no interest
    // here.
    QFile::remove(cardVersionFile());
    // Taken down in the reverse order of init(): the application goes last because the resource
    // fixture was pointed at its frame.
    m_dir.reset();
    m_resources.reset();
    m_app.reset();
}

// Builds the page in the order a host would: application first, then init() with the map, which
// reads the version file. A test must therefore write that file and set the frame's language
// before it calls this. The page is not shown, and it must be gone before cleanup() destroys the
// application.
std::unique_ptr<HelpAboutPage> TestHelpPages::makePage(int variant, const QVariantMap &map, QWidget *parent)
{
    std::unique_ptr<HelpAboutPage> page;
    if (variant == Card)
        page = std::make_unique<MainMenuHelps>(parent);
    else
        page = std::make_unique<MainMenuHelps_I>(parent);
    page->setIZBApplication(m_app.get());
    page->init(map);
    // Stands in for running the box, which would wait for a user. It notes what the box would show
    // and answers as if Cancel had been pressed.
    page->setWarningRunner([this](QMessageBox &box) {
        // The box must have a Cancel button, as its text is read through the pointer that button()
        // returns.
        m_warnings.append({box.icon(), box.windowTitle(), box.text(), box.standardButtons(),
                           box.button(QMessageBox::Cancel)->text(), box.defaultButton() == box.button(QMessageBox::Cancel),
                           box.parentWidget(), box.windowFlags()});
        return int(QMessageBox::Cancel);
    });
    return page;
}

QString TestHelpPages::versionPath(int variant) const
{
    // For the title bar page this must stay the "ExePath" folder of mapFor() plus "/version.ini",
    // or the tests would write a file the page does not read.
    return variant == Card ? cardVersionFile() : m_dir->filePath(QStringLiteral("exe/version.ini"));
}

QVariantMap TestHelpPages::mapFor(int variant) const
{
    // The card page needs no entry, since its file lies beside the program.
    if (variant == Card)
        return {};
    return {{QStringLiteral("ExePath"), m_dir->filePath(QStringLiteral("exe"))}};
}

void TestHelpPages::looks_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("translucent");
    QTest::newRow("MainMenuHelps") << int(Card) << QSize(430, 550) << true;
    QTest::newRow("MainMenuHelps_I") << int(TitleBar) << QSize(420, 540) << false;
}

void TestHelpPages::looks()
{
    QFETCH(int, variant);
    QFETCH(QSize, size);
    QFETCH(bool, translucent);
    // Declared before the page so that it is destroyed after it, although the page must not keep
    // it as its parent.
    QWidget host;
    const auto page = makePage(variant, mapFor(variant), &host);

    // A window of its own whatever it was given.
    QVERIFY(!page->parentWidget());
    QVERIFY(page->isWindow());
    QCOMPARE(page->size(), size);
    QCOMPARE(page->testAttribute(Qt::WA_TranslucentBackground), translucent);
    const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // Masked with the wanted flags, so further flags on the page do no harm.
    QCOMPARE(page->windowFlags() & flags, flags);
    // The close button is F + 10 square (F = 14), the logo its picture's size.
    QCOMPARE(page->findChild<QToolButton *>(QStringLiteral("helpClose"))->size(), QSize(24, 24));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("helpLogo"))->pixmap(Qt::ReturnByValue).size(), QSize(80, 60));
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("helpManual"))->icon().isNull());
    // The expected texts are the ids themselves, here and for the tool tip below.
    QCOMPARE(labelText(page.get(), "helpHeading"), QStringLiteral("ID_SYSTEM_HELP"));
    QCOMPARE(page->findChild<QToolButton *>(QStringLiteral("helpClose"))->toolTip(), QStringLiteral("ID_SYSTEM_SETUP_CLOSE"));
    if (variant == TitleBar)
        QCOMPARE(page->findChild<QFrame *>(QStringLiteral("helpTitleBar"))->size(), QSize(420, 44));
    // Nothing fills the copyright line above the period or address.
    QCOMPARE(labelText(page.get(), "helpCopyright"), QString());
    // The path is built from the name without a look at the disk: no picture "x" was added, yet
    // the full path comes back.
    QCOMPARE(page->selectpixmap(QStringLiteral("x")),
             m_resources->imageDir() + QStringLiteral("other/x.png"));

    page->findChild<QToolButton *>(QStringLiteral("helpClose"))->click();
    QVERIFY(!page->isVisible());
}

void TestHelpPages::versionFile_data()
{
    // Empty contents mean that no file is written at all. The list in "shown" holds the title, the
    // version and the line under them, in the order versionFile() collects the labels.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("shown");

    const QByteArray present = versionIni("Lumora 课堂", "1.2.3", "4.5.6");
    QTest::newRow("MainMenuHelps, no file") << int(Card) << QByteArray()
                                            << QStringList{"Lumora", "5.0.1.Beta.20160420-2", "2015-2016"};
    // From the same file the card page takes the period for its last line, while the title bar
    // page takes the web address.
    QTest::newRow("MainMenuHelps, keys present") << int(Card) << present
                                                 << QStringList{"Lumora 课堂", "1.2.3", "2019-2024"};
    // The keys are there but in another group, so they must be ignored and the defaults shown.
    QTest::newRow("MainMenuHelps, other group") << int(Card) << QByteArray("[other]\nTitle=X\nversion=9\n")
                                                << QStringList{"Lumora", "5.0.1.Beta.20160420-2", "2015-2016"};
    // The length is given because the bytes contain a zero, at which a plain C string would end
    // after two bytes. It counts 4 leading bytes and 20 characters of text.
    QTest::newRow("MainMenuHelps, damaged") << int(Card) << QByteArray("\xff\xfe\x00\x01 not a settings file", 24)
                                            << QStringList{"Lumora", "5.0.1.Beta.20160420-2", "2015-2016"};
    // The two pages have different defaults: this version differs from the card's in its third
    // number, and the last line stays empty as there is no default address.
    QTest::newRow("MainMenuHelps_I, no file") << int(TitleBar) << QByteArray()
                                              << QStringList{"Lumora", "5.0.2.Beta.20160420-2", ""};
    QTest::newRow("MainMenuHelps_I, keys present") << int(TitleBar) << present
                                                   << QStringList{"Lumora 课堂", "4.5.6", "https://school.example"};
}

void TestHelpPages::versionFile()
{
    QFETCH(int, variant);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, shown);
    // Has to come before makePage(), since the file is read while the page is set up.
    if (!contents.isEmpty())
        QVERIFY(writeFile(versionPath(variant), contents));

    const auto page = makePage(variant, mapFor(variant));
    // The extra parentheses keep the commas of the braced list from being taken as further macro
    // arguments.
    QCOMPARE((QStringList{labelText(page.get(), "helpTitle"), labelText(page.get(), "helpVersion"),
                          labelText(page.get(), "helpCopyrightLine")}),
             shown);
    QCOMPARE(labelText(page.get(), "helpCopyright"), QString());
}

// A plain list of both pages, which two later tests use as their table too.
void TestHelpPages::versionFileReadAgainOnRetranslate_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("MainMenuHelps") << int(Card);
    QTest::newRow("MainMenuHelps_I") << int(TitleBar);
}

void TestHelpPages::versionFileReadAgainOnRetranslate()
{
    QFETCH(int, variant);
    QVERIFY(writeFile(versionPath(variant), versionIni("First", "1", "1")));
    const auto page = makePage(variant, mapFor(variant));
    page->show();
    QCOMPARE(labelText(page.get(), "helpTitle"), QStringLiteral("First"));

    QVERIFY(writeFile(versionPath(variant), versionIni("Second", "2", "2")));
    // Hiding and showing must not read the file again: the labels keep "First" and "1" although
    // the file already says "Second".
    page->hide();
    page->show();
    QCOMPARE(labelText(page.get(), "helpTitle"), QStringLiteral("First"));
    QCOMPARE(labelText(page.get(), "helpVersion"), QStringLiteral("1"));

    // This call does read the file again, so a host has to make it for a changed file to be seen
    // on an open page.
    page->retranslateUi();
    QCOMPARE(labelText(page.get(), "helpTitle"), QStringLiteral("Second"));
    QCOMPARE(labelText(page.get(), "helpVersion"), QStringLiteral("2"));

    // A file gone since leaves the defaults, not the last lines read.
    QVERIFY(QFile::remove(versionPath(variant)));
    page->retranslateUi();
    QCOMPARE(labelText(page.get(), "helpTitle"), QStringLiteral("Lumora"));
}

void TestHelpPages::titleBarPageWithoutExePath()
{
    const DebugLines debugLines;
    // Read at init and at its retranslateUi.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^ReadSettings \"/version.ini\"$")));
    // Each ignoreMessage() takes up one message, and one that does not arrive fails the test, so
    // both reads have to happen. Without "ExePath" the folder is empty and the path becomes
    // "/version.ini".
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^ReadSettings \"/version.ini\"$")));
    const auto page = makePage(TitleBar);
    // The root folder of the machine may really hold such a file; the default is checked just when
    // it does not.
    if (!QFile::exists(QStringLiteral("/version.ini")))
        QCOMPARE(labelText(page.get(), "helpVersion"), QStringLiteral("5.0.2.Beta.20160420-2"));
}

void TestHelpPages::manual_data()
{
    // "present" lists the files put into the help folder, and "opened" the one that should be
    // opened. An empty "opened" means that the warning is expected.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("opened");

    const QStringList both = {"Help_zh_CN.pdf", "Help_en.pdf"};
    // The code is matched without regard to letter case, and the file for en_US carries no region:
    // "Help_en.pdf", unlike "Help_ru_RU.pdf".
    QTest::newRow("en_US in other letter case") << int(Card) << "EN_us" << QStringList{"Help_en.pdf"} << "Help_en.pdf";
    QTest::newRow("ru_RU present") << int(TitleBar) << "ru_RU" << QStringList{"Help_ru_RU.pdf", "Help_en.pdf"}
                                   << "Help_ru_RU.pdf";
    // With both manuals there and none for ru_RU, the card page takes the Chinese one and the
    // title bar page, in the next row, the English one.
    QTest::newRow("MainMenuHelps falls back to zh_CN") << int(Card) << "ru_RU" << both << "Help_zh_CN.pdf";
    QTest::newRow("MainMenuHelps_I falls back to en") << int(TitleBar) << "ru_RU" << both << "Help_en.pdf";
    QTest::newRow("MainMenuHelps, none present") << int(Card) << "ru_RU" << QStringList() << "";
    QTest::newRow("MainMenuHelps_I, none present") << int(TitleBar) << "en_US" << QStringList() << "";
    // "Help_x/../../elsewhere/manual.pdf" would leave the help folder.
    QTest::newRow("language leaving the folder") << int(Card) << "x/../../elsewhere/manual"
                                                 << QStringList{"Help_x/keep", "../elsewhere/manual.pdf", "Help_zh_CN.pdf"}
                                                 << "Help_zh_CN.pdf";
    QTest::newRow("empty language") << int(TitleBar) << "" << both << "Help_en.pdf";
}

void TestHelpPages::manual()
{
    QFETCH(int, variant);
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QString, opened);
    const QString helpDir = m_dir->filePath(QStringLiteral("help"));
    for (const QString &name : present)
        QVERIFY(writeFile(helpDir + QLatin1Char('/') + name, "%PDF-1.4\n"));
    m_app->frame()->setParameters(QStringLiteral("frameLanguage"), language);
    QWidget host;
    const auto page = makePage(variant, mapFor(variant), &host);

    // Has to be announced before the click that causes the message. It is asked for just with a
    // refused code, because an announced message that does not come fails the test.
    if (!PanelForge::isPlainLanguageCode(language))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused the language code")));
    // click() runs the handler before it returns, so both records are complete on the next line.
    page->findChild<QToolButton *>(QStringLiteral("helpManual"))->click();

    if (opened.isEmpty()) {
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_warnings.size(), 1);
        const Warning &warning = m_warnings.first();
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.title, QString());
        QCOMPARE(warning.text, QStringLiteral("ID_WARNINGBOX_HELPFILES"));
        QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
        QCOMPARE(warning.cancelText, QStringLiteral("ID_ZB_ITEM_CANCEL"));
        QVERIFY(warning.cancelIsDefault);
        // The page has no parent of its own, as looks() checks, so the warning must use the widget
        // given to the page's constructor.
        QCOMPARE(warning.parent, &host);
        const Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;
        QCOMPARE(warning.flags & flags, flags);
        return;
    }
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().verb, QStringLiteral("open"));
    // The full path must match, so a file of the same name in another folder would not pass.
    QCOMPARE(m_opened.first().file, helpDir + QLatin1Char('/') + opened);
    QCOMPARE(m_opened.first().parameters, QString());
    // The folder must be null and not merely empty; a comparison with QString() would accept both.
    QVERIFY(m_opened.first().folder.isNull());
}

void TestHelpPages::manualWithEmptyHelpDir()
{
    m_app->frame()->setParameters(QStringLiteral("helpDir"), QString());
    m_app->frame()->setParameters(QStringLiteral("frameLanguage"), QStringLiteral("en_us"));
    const auto page = makePage(Card);
    const DebugLines debugLines;
    // With an empty folder the path starts at the root: "" plus "/Help_en.pdf". A plain text given
    // here must match the whole message, quotes included.
    QTest::ignoreMessage(QtDebugMsg, "UserManual helpDir: \"/Help_en.pdf\"");
    page->findChild<QToolButton *>(QStringLiteral("helpManual"))->click();
    // The card page would try the English manual and then the Chinese one, so the warning is
    // certain just when the root folder holds neither.
    if (!QFile::exists(QStringLiteral("/Help_en.pdf")) && !QFile::exists(QStringLiteral("/Help_zh_CN.pdf"))) {
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY(m_opened.isEmpty());
    }
}

void TestHelpPages::deactivationAndRightButtonDrag_data()
{
    versionFileReadAgainOnRetranslate_data();
}

void TestHelpPages::deactivationAndRightButtonDrag()
{
    QFETCH(int, variant);
    const auto page = makePage(variant, mapFor(variant));
    // A known place to start from. The grab point (30, 200) of the page is then (130, 250) on the
    // screen, as the page has no window frame to add.
    page->move(100, 50);
    page->show();

    // Grabbed at (30, 200) of the page, dragged to (400, 300) of the screen.
    sendMouse(page.get(), QEvent::MouseButtonPress, page->mapToGlobal(QPoint(30, 200)), Qt::RightButton);
    sendMouse(page.get(), QEvent::MouseMove, QPoint(400, 300), Qt::NoButton);
    // The grabbed point stays under the pointer: 400 - 30 = 370 and 300 - 200 = 100.
    QCOMPARE(page->pos(), QPoint(370, 100));
    sendMouse(page.get(), QEvent::MouseButtonRelease, QPoint(400, 300), Qt::RightButton);
    // If the drag were still on, this move would take the page to (10 - 30, 10 - 200) = (-20,
    // -190).
    sendMouse(page.get(), QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
    QCOMPARE(page->pos(), QPoint(370, 100));

    // Sent by hand, so the test does not depend on a window system that really moves the focus.
    // The page must hide itself on it.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(page.get(), &deactivate);
    QVERIFY(!page->isVisible());
}

void TestHelpPages::manualButtonText()
{
    const QString manual = QStringLiteral("ID_SYSTEM_HELP_USERSMANUAL");
    for (int variant : {int(Card), int(TitleBar)}) {
        const auto page = makePage(variant, mapFor(variant));
        auto *button = page->findChild<QToolButton *>(QStringLiteral("helpManual"));
        // Too narrow for the full text. The width must be set before retranslateUi(), which fits
        // the text to the button as it is then.
        button->resize(60, button->height());
        page->retranslateUi();
        if (variant == Card) {
            QCOMPARE(button->toolTip(), manual);
            // The card page cuts the text and ends it with an ellipsis, U+2026, so the tool tip
            // above has to carry the full text. The title bar page keeps the full text and needs
            // no tool tip.
            QVERIFY2(button->text().endsWith(QChar(0x2026)) && button->text().size() < manual.size(),
                     qPrintable(button->text()));
        } else {
            QCOMPARE(button->text(), manual);
            QCOMPARE(button->toolTip(), QString());
        }
    }
}

void TestHelpPages::slotsReachableByName_data()
{
    versionFileReadAgainOnRetranslate_data();
}

void TestHelpPages::slotsReachableByName()
{
    QFETCH(int, variant);
    const QString helpDir = m_dir->filePath(QStringLiteral("help"));
    QVERIFY(writeFile(helpDir + QStringLiteral("/Help_en.pdf"), "%PDF-1.4\n"));
    m_app->frame()->setParameters(QStringLiteral("frameLanguage"), QStringLiteral("en_US"));
    const auto page = makePage(variant, mapFor(variant));
    // indexOfSlot() wants the normalized form of a signature, without spaces, const or references.
    for (const char *name : {"UserManualBtnClicked()", "selectpixmap(QString)"})
        QVERIFY2(page->metaObject()->indexOfSlot(name) >= 0, name);

    // A host may connect and call them by name.
    QString path;
    // A call by name can fail at run time where a direct call would fail to compile, so renaming
    // the slot or changing its argument shows up here.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "selectpixmap", Q_RETURN_ARG(QString, path), Q_ARG(QString, QStringLiteral("x"))));
    QCOMPARE(path, m_resources->imageDir() + QStringLiteral("other/x.png"));
    QToolButton elsewhere;
    // The text form of connect() looks the slot up by name when it runs. A button outside the page
    // must open the manual just as the page's own does.
    QVERIFY(QObject::connect(&elsewhere, SIGNAL(clicked()), page.get(), SLOT(UserManualBtnClicked())));
    elsewhere.click();
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().file, helpDir + QStringLiteral("/Help_en.pdf"));
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
