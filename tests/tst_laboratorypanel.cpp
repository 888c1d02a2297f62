// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/zbpaneltitle.h"
#include "exampleapplication.h"
#include "exampleflashbox.h"
#include "exampleitem.h"
#include "laboratorywidget/experimentinsert.h"
#include "laboratorywidget/zblaboratorynavigation.h"
#include "laboratorywidget/zblaboratorynonepanel.h"
#include "laboratorywidget/zblaboratorypanel.h"
#include "localresourcewidget/zbcustomtoolbuttonforqml.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "testenvironment.h"
#include "zblaboratorynailcontent.h"
#include "zblaboratorynailpanel.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The subject ids double as folder names directly under the experiment root and as translation
// keys for the panel's subtitle, so one string ties the file tree, the page choice and the title
// together. The fixture makes folders for physics and chemistry; mathematics has a subtitle but no
// folder.
const QString kPhys = QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR");
const QString kChem = QStringLiteral("IDR_SUBJECT_CHEM_TOOLBAR");
const QString kMath = QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR");
// The state key under which slotStateChanged takes a new subject. subjectChanges also sends
// "frameMode" with subject ids as values, and the panel must ignore that.
const QString kSubjectKey = QStringLiteral("frameSubject");

// Read by translations(), which wants a text for each of these ids in both languages. The last two
// ids have no "_TOOLBAR" ending, so the list can't be built from a name pattern.
const QStringList kSubjectIds = {
    QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR"),      QStringLiteral("IDR_SUBJECT_CHINESE_TOOLBAR"),
    QStringLiteral("IDR_SUBJECT_ENGLISH_TOOLBAR"),   QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"),
    QStringLiteral("IDR_SUBJECT_CHEM_TOOLBAR"),      QStringLiteral("IDR_SUBJECT_BIOLOGY_TOOLBAR"),
    QStringLiteral("IDR_SUBJECT_GEOGRAPHY_TOOLBAR"), QStringLiteral("IDR_SUBJECT_MUSIC_TOOLBAR"),
    QStringLiteral("IDR_SUBJECT_HISTORY_TOOLBAR"),   QStringLiteral("IDR_SUBJECT_SCIENCE_TOOLBAR"),
    QStringLiteral("IDR_SUBJECT_LABOR_TOOLBAR"),     QStringLiteral("IDR_SUBJECT_ART_TOOLBAR"),
    QStringLiteral("IDR_SUBJECT_MORAL_TOOLBAR"),     QStringLiteral("IDR_SUBJECT_CALLIGRAPHY_TOOLBAR"),
    QStringLiteral("IDR_SUBJECT_GENERAL_TOOLBAR"),   QStringLiteral("IDR_SUBJECT_SPORTS"),
    QStringLiteral("IDR_SUBJECT_IT")};

// An "experiment" root: physics with two grades, chemistry with one, no
// mathematics folder. Chapter C1 holds a carded item, an item without a
// card, one with two flash files, one without any and one whose name
// holds a ",".
class ExperimentFixture
{
public:
    // Each path is grade/chapter/item below the subject folder. The tests rely on these exact
    // names and counts: C1 has five item folders, of which three become cells, so one table row is
    // filled exactly.
    ExperimentFixture()
    {
        addItem(kPhys, "G1/C1/i1", {"i1.swf"}, true);
        addItem(kPhys, "G1/C1/i2", {"i2.swf"}, false);
        // Written with "b.SWF" first and in upper case, so a choice by creation order or a
        // case-sensitive sort would take the wrong file; a.swf is the one expected.
        addItem(kPhys, "G1/C1/i3", {"b.SWF", "a.swf"}, false);
        // A card without a flash file: the picture alone must not produce a cell.
        addItem(kPhys, "G1/C1/i4", {}, true);
        // A cell's record joins picture, flash file and item name with commas, so a name that
        // holds a comma could not be split again. The page leaves the item out and logs a warning,
        // which tests that open C1 have to expect.
        addItem(kPhys, "G1/C1/x,y", {"x.swf"}, true);
        addItem(kPhys, "G1/C2/j1", {"j1.swf"}, true);
        addItem(kPhys, "G2/C3/k1", {"k1.swf"}, true);
        addItem(kChem, "H1/D1/m1", {"m1.swf"}, true);
    }
    // Ends with a slash, which chapter() relies on when it appends the subject.
    QString root() const { return m_files.root() + QStringLiteral("/experiment/"); }
    QString chapter(const QString &subject, const QString &rest) const { return root() + subject + QLatin1Char('/') + rest; }
    // Ends with a slash as well. The expected default picture adds another, giving
    // "other//ZIDI_FLASH_DEFAULT_144X88.png"; the records are compared as text, so the double
    // slash matters.
    QString otherDir() const { return m_files.imageDir() + QStringLiteral("other/"); }
    // Call this before a panel is initialised. It adds the "experiment" folder to the parameters
    // that the shared resource fixture gives the frame.
    void pointFrameAt(ExampleFrame *frame) const
    {
        m_files.pointFrameAt(frame);
        frame->setParameters(QStringLiteral("experiment"), root());
    }

private:
    // mkpath creates missing parent folders and accepts existing ones, so items of one chapter can
    // be added in any order. An empty file list leaves just the item folder, with the card if one
    // is asked for.
    void addItem(const QString &subject, const char *path, const QStringList &flashFiles, bool card) const
    {
        const QString folder = chapter(subject, QLatin1String(path));
        QDir().mkpath(folder);
        for (const QString &name : flashFiles)
            ResourceFixture::writeSwf(folder + QLatin1Char('/') + name);
        if (card)
            ResourceFixture::writeJpeg(folder + QStringLiteral("/pic_card.jpg"), QSize(144, 88), Qt::darkYellow);
    }

    ResourceFixture m_files;
};

// The cast is unchecked: the buttons passed in must be ZBCustomToolButtonForQML, as the page's
// cells are. Each record reads "picture,flash file,item name".
QStringList records(const QList<QToolButton *> &buttons)
{
    QStringList list;
    for (QToolButton *button : buttons)
        list << static_cast<ZBCustomToolButtonForQML *>(button)->getCustomProperty(QStringLiteral("fileName")).toString();
    return list;
}

QStringList toolTips(const QList<QToolButton *> &buttons)
{
    QStringList list;
    for (QToolButton *button : buttons)
        list << button->toolTip();
    return list;
}

// Finds a chapter by the "ID" property, not by its shown text, and returns null if the current
// grade has no such chapter.
QToolButton *chapterButton(ZBLaboratoryNavigation *navigation, const QString &chapter)
{
    for (QToolButton *button : navigation->chapterButtons()) {
        if (button->property("ID").toString() == chapter)
            return button;
    }
    return nullptr;
}

QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// sendEvent delivers the event before it returns, so a caller can check visibility on its next
// line without a window manager taking the focus away.
void deactivate(QWidget *widget)
{
    QEvent event(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// The laboratory: page choice, chapter cells, the insert request, pinning
// and subject changes.
class TestLaboratoryPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void pageChoiceAndTitle_data();
    void pageChoiceAndTitle();
    void chapterFillsThreeColumns();
    void sameChapterKeepsCellsGradeChangeEmpties();
    void cellLookIsThePartSheet_data();
    void cellLookIsThePartSheet();
    void relativePath_data();
    void relativePath();
    void insertEndToEndAndHiding_data();
    void insertEndToEndAndHiding();
    void subjectChanges();
    void withoutApplication();
    void translations_data();
    void translations();

private:
    std::unique_ptr<ZBLaboratoryNailPanel> makePanel(const QString &subject);
    // Needs a panel whose init succeeded: without an application there is no content, and this
    // would dereference null.
    ZBLaboratoryPanel *page(ZBLaboratoryNailPanel *panel) const { return panel->content()->experimentPage(); }
    void pressChapter(ZBLaboratoryPanel *page, const QString &chapter);

    // Built in this order by init() and released in the opposite order by cleanup(), since the
    // application's frame points into the folders of m_tree.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<ExperimentFixture> m_tree;
};

// Runs before every test and every data row, so each gets fresh folders and an empty call record.
// The frame must know the folders before makePanel reads them, and the flash box is installed so
// that an insert request really creates an item.
void TestLaboratoryPanel::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_app = std::make_unique<ExampleApplication>();
    m_tree = std::make_unique<ExperimentFixture>();
    m_tree->pointFrameAt(m_app->frame());
    ExampleFlashBox::install(m_app->moduleManager(), m_app->frame());
}

void TestLaboratoryPanel::cleanup()
{
    // Objects passed to deleteLater are destroyed here, while the application and environment they
    // may refer to still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_tree.reset();
    m_app.reset();
    m_env.reset();
}

// The application has to be set before init: withoutApplication shows that init creates no content
// otherwise. The panel has no parent, so the returned pointer is its sole owner.
std::unique_ptr<ZBLaboratoryNailPanel> TestLaboratoryPanel::makePanel(const QString &subject)
{
    auto panel = std::make_unique<ZBLaboratoryNailPanel>(nullptr, subject);
    panel->setIZBApplication(m_app.get());
    panel->init(QVariantMap());
    return panel;
}

// QVERIFY in a helper leaves just the helper, not the test that called it; a missing chapter is
// recorded as a failure and the caller runs on. Callers opening C1 must announce the "left out"
// warning first.
void TestLaboratoryPanel::pressChapter(ZBLaboratoryPanel *page, const QString &chapter)
{
    QToolButton *button = chapterButton(page->navigation(), chapter);
    QVERIFY(button);
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
}

// Page 1 holds experiments and page 0 the "none" text. The last two rows show that an id is
// matched whole and by letter case: "IDR_SUBJECT_PHYS" and the lower-case id get neither the
// physics folder nor a subtitle.
void TestLaboratoryPanel::pageChoiceAndTitle_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("grade folders") << kPhys << 1 << QStringLiteral("物理");
    QTest::newRow("no folder") << kMath << 0 << QStringLiteral("数学");
    QTest::newRow("unknown subject") << QStringLiteral("IDR_SUBJECT_PHYS") << 0 << QString();
    QTest::newRow("other letter case") << QStringLiteral("idr_subject_phys_toolbar") << 0 << QString();
}

void TestLaboratoryPanel::pageChoiceAndTitle()
{
    QFETCH(QString, subject);
    QFETCH(int, page);
    QFETCH(QString, subtitle);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_zh_CN.qm")));
    // Installed before the panel is made so that its texts are looked up in Chinese. If a check
    // below returns early, the translator's destructor still takes it out of the application.
    QCoreApplication::installTranslator(&translator);

    auto panel = makePanel(subject);
    QCOMPARE(panel->size(), QSize(728, 540));
    QCOMPARE(panel->content()->stack()->currentIndex(), page);
    auto *title = panel->findChild<ZBPanelTitle *>();
    QCOMPARE(title->title(), QStringLiteral("学科实验室"));
    QCOMPARE(title->subtitle(), subtitle);
    if (page == 0)
        QCOMPARE(panel->content()->nonePage()->label()->text(), QStringLiteral("本学科暂无实验。"));
    QCoreApplication::removeTranslator(&translator);
}

void TestLaboratoryPanel::chapterFillsThreeColumns()
{
    auto panel = makePanel(kPhys);
    ZBLaboratoryPanel *lab = page(panel.get());
    // ignoreMessage must come before the press that logs the warning. It also makes the warning
    // mandatory: the test fails if no message matches, so this proves that "x,y" was reported and
    // not silently dropped.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left out.*x,y")));
    pressChapter(lab, QStringLiteral("C1"));

    const QString c1 = m_tree->chapter(kPhys, QStringLiteral("G1/C1"));
    // No card: the default picture; two flash files: the first by name in
    // any letter case; no flash file or a "," in the name: no cell.
    QCOMPARE(records(lab->cellButtons()),
             QStringList({c1 + "/i1/pic_card.jpg," + c1 + "/i1/i1.swf,i1",
                          m_tree->otherDir() + "/ZIDI_FLASH_DEFAULT_144X88.png," + c1 + "/i2/i2.swf,i2",
                          m_tree->otherDir() + "/ZIDI_FLASH_DEFAULT_144X88.png," + c1 + "/i3/a.swf,i3"}));
    // The tool tip is the flash file's base name, not the folder's: the third cell comes from
    // folder i3 but shows "a".
    QCOMPARE(toolTips(lab->cellButtons()), QStringList({"i1", "i2", "a"}));
    QCOMPARE(lab->cellButtons().first()->text(), QStringLiteral("i1"));
    QCOMPARE(lab->cellButtons().first()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    QTableWidget *table = lab->grid()->table();
    QCOMPARE(table->columnCount(), 3);
    // Three cells in three columns make one row; the loop then checks that they run left to right
    // in the order of cellButtons().
    QCOMPARE(table->rowCount(), 1);
    for (int column = 0; column < 3; ++column)
        QVERIFY(table->cellWidget(0, column)->isAncestorOf(lab->cellButtons().at(column)));
}

void TestLaboratoryPanel::sameChapterKeepsCellsGradeChangeEmpties()
{
    auto panel = makePanel(kPhys);
    ZBLaboratoryPanel *lab = page(panel.get());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left out")));
    pressChapter(lab, QStringLiteral("C1"));
    const QList<QToolButton *> first = lab->cellButtons();
    QCOMPARE(first.size(), 3);

    // No warning is announced here because the folder must not be read again. Comparing the lists
    // compares pointers, so rebuilt buttons with equal contents would fail.
    pressChapter(lab, QStringLiteral("C1"));
    QCOMPARE(lab->cellButtons(), first);
    QCOMPARE(lab->grid()->cells().size(), 3);

    QComboBox *grades = lab->navigation()->gradeBox();
    // Index 1 is G2. Its chapter C3 is not pressed, so the cells of G1/C1 must go without new ones
    // taking their place.
    grades->setCurrentIndex(1);
    QVERIFY(lab->cellButtons().isEmpty());
    QVERIFY(lab->grid()->cells().isEmpty());
    QCOMPARE(lab->grid()->table()->rowCount(), 0);

    grades->setCurrentIndex(0);
    // Going back to G1 does not bring the cells back, and C1 counts as a new choice although it
    // was the last one pressed: the folder is read again, warning included.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left out")));
    pressChapter(lab, QStringLiteral("C1"));
    QCOMPARE(lab->grid()->cells().size(), 3);
    QCOMPARE(toolTips(lab->cellButtons()), QStringList({"i1", "i2", "a"}));
}

void TestLaboratoryPanel::cellLookIsThePartSheet_data()
{
    QTest::addColumn<QString>("state");
    for (const char *state : {"normal", "hover", "pressed", "disabled"})
        QTest::newRow(state) << QString::fromLatin1(state);
}

// The page gives its cells their look through the grid, one sheet for all;
// each must look as with the cell sheet on the button itself.
void TestLaboratoryPanel::cellLookIsThePartSheet()
{
    QFETCH(QString, state);
    // Builds a new panel for each picture so that no state carries over. `state` is captured by
    // reference, which lets the check at the end switch it to "normal" and call the same lambda
    // again.
    const auto picture = [this, &state](bool sheetOnEachButton) {
        auto panel = makePanel(kPhys);
        ZBLaboratoryPanel *lab = page(panel.get());
        panel->show();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left out.*x,y")));
        pressChapter(lab, QStringLiteral("C1"));
        if (sheetOnEachButton) {
            for (QToolButton *button : lab->cellButtons())
                button->setStyleSheet(ZBLaboratoryPanel::cellStyleSheet());
        }
        QToolButton *button = lab->cellButtons().first();
        // Sets the hover state directly, so the result does not depend on where the mouse pointer
        // is.
        if (state == QLatin1String("hover"))
            button->setAttribute(Qt::WA_UnderMouse, true);
        else if (state == QLatin1String("pressed"))
            button->setDown(true);
        else if (state == QLatin1String("disabled"))
            button->setEnabled(false);
        // Pending style and layout events have to be handled before the grab, or the two pictures
        // could differ by timing.
        QCoreApplication::processEvents();
        return lab->grab().toImage();
    };
    const QImage ours = picture(false);
    QCOMPARE(ours, picture(true));
    // Two equal pictures would prove nothing if the sheet had no effect, so hover and pressed must
    // also differ from normal. Disabled is exempt from this extra check.
    if (state != QLatin1String("normal") && state != QLatin1String("disabled")) {
        const QString keep = state;
        state = QStringLiteral("normal");
        QVERIFY(ours != picture(false));
        state = keep;
    }
}

// The result is the folder part below the root, with forward slashes and a final slash, or no
// value if the file is not below the root.
void TestLaboratoryPanel::relativePath_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("relative");
    QTest::newRow("drive root with backslashes") << QStringLiteral("D:\\exp\\")
                                                 << QStringLiteral("D:/exp/IDR_SUBJECT_PHYS_TOOLBAR/G/C/I/a.swf") << true
                                                 << QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR/G/C/I/");
    // Just the last "a.swf" is cut off; removing the file name wherever it occurs would also
    // destroy the folder of the same name.
    QTest::newRow("file named like its folder") << QStringLiteral("/data/exp/") << QStringLiteral("/data/exp/S/G/C/a.swf/a.swf")
                                                << true << QStringLiteral("S/G/C/a.swf/");
    // The root is taken off the front once. Removing each occurrence of "/data/exp/" would damage
    // the middle of the path.
    QTest::newRow("root text found twice") << QStringLiteral("/data/exp/")
                                           << QStringLiteral("/data/exp/S/data/exp/C/I/a.swf") << true
                                           << QStringLiteral("S/data/exp/C/I/");
    QTest::newRow("outside the root") << QStringLiteral("/data/exp/") << QStringLiteral("/data/other/S/G/C/I/a.swf") << false
                                      << QString();
    // "/data/expert" begins with the text "/data/exp", so the comparison has to end at a folder
    // boundary even when the root is given without a slash.
    QTest::newRow("root as a name prefix") << QStringLiteral("/data/exp") << QStringLiteral("/data/expert/S/I/a.swf") << false
                                           << QString();
    // The text starts with the root, but the two ".." steps lead to /data/etc/a.swf; the path must
    // be resolved before it is compared.
    QTest::newRow("climbing out") << QStringLiteral("/data/exp/") << QStringLiteral("/data/exp/S/../../etc/a.swf") << false
                                  << QString();
}

void TestLaboratoryPanel::relativePath()
{
    QFETCH(QString, root);
    QFETCH(QString, path);
    QFETCH(bool, inside);
    QFETCH(QString, relative);
    const std::optional<QString> result = PanelForge::experimentRelativePath(root, path);
    QCOMPARE(result.has_value(), inside);
    if (inside)
        QCOMPARE(*result, relative);
}

void TestLaboratoryPanel::insertEndToEndAndHiding_data()
{
    QTest::addColumn<bool>("nailed");
    QTest::newRow("unpinned") << false;
    QTest::newRow("pinned") << true;
}

// Follows one click from the cell through the module manager to the created item, then repeats the
// insert through the slot. An unpinned panel hides after each insert and when it loses activation;
// a pinned one stays.
void TestLaboratoryPanel::insertEndToEndAndHiding()
{
    QFETCH(bool, nailed);
    auto panel = makePanel(kPhys);
    if (nailed)
        panel->sltNailButtonClicked();
    panel->show();
    ZBLaboratoryPanel *lab = page(panel.get());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left out")));
    pressChapter(lab, QStringLiteral("C1"));
    // Drops calls recorded while the panel was set up, so the count of one below belongs to the
    // click alone.
    m_app->moduleManager()->clear();

    // Index 2 is the cell of i3, where the request must name the chosen a.swf and not b.SWF.
    QTest::mouseClick(lab->cellButtons().at(2), Qt::LeftButton);
    const QVector<RecordedCall> calls = m_app->moduleManager()->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().params.value(QStringLiteral("itemType")).toString(), QStringLiteral("ID_ITEM_FLASHBOX"));
    // The request splits the location: the file name goes in "MultiMediaFile" and the folder below
    // the root in "relativePath". No absolute path is sent; the host adds its own root.
    const QVariantMap expected{{QStringLiteral("fun"), QStringLiteral("directCreate")},
                               {QStringLiteral("saveType"), QStringLiteral("experiment")},
                               {QStringLiteral("MultiMediaFile"), QStringLiteral("a.swf")},
                               {QStringLiteral("relativePath"), kPhys + QStringLiteral("/G1/C1/i3/")}};
    QCOMPARE(calls.first().params.value(QStringLiteral("request")).toMap(), expected);
    // The host found the file from the request alone.
    ExampleItem *item = m_app->moduleManager()->createdItems().last();
    QCOMPARE(item->getParameters(QStringLiteral("ID")).toString(), QStringLiteral("i3"));
    QCOMPARE(item->getParameters(QStringLiteral("MultiMediaFile")).toString(),
             m_tree->chapter(kPhys, QStringLiteral("G1/C1/i3/a.swf")));
    QCOMPARE(panel->isVisible(), nailed);

    // The host's own slot does the same.
    panel->show();
    panel->sltReceiveEvent(QString(), m_tree->chapter(kPhys, QStringLiteral("G1/C2/j1/j1.swf")));
    QCOMPARE(m_app->moduleManager()->calls().size(), 2);
    QCOMPARE(panel->isVisible(), nailed);

    panel->show();
    // The event goes to the title bar, not to the panel itself, and still has to hide an unpinned
    // panel.
    deactivate(panel->findChild<ZBPanelTitle *>());
    QCOMPARE(panel->isVisible(), nailed);
}

void TestLaboratoryPanel::subjectChanges()
{
    // Before init nothing changes.
    ZBLaboratoryNailPanel early(nullptr, kPhys);
    early.setIZBApplication(m_app.get());
    early.slotStateChanged(kSubjectKey, kPhys, kChem);
    QCOMPARE(early.subject(), kPhys);
    QVERIFY(!early.content());

    auto panel = makePanel(kPhys);
    ZBLaboratoryPanel *lab = page(panel.get());
    auto *title = panel->findChild<ZBPanelTitle *>();
    // Created after init, so loading the first subject is not counted; the zero below means that
    // repeating the same subject does not reload.
    QSignalSpy reloads(lab->navigation(), QOverload<>::of(&ZBLaboratoryNavigation::sigSendEventToFriend));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left out")));
    pressChapter(lab, QStringLiteral("C1"));

    panel->slotStateChanged(kSubjectKey, kPhys, kPhys);
    QCOMPARE(reloads.count(), 0);
    QCOMPARE(lab->cellButtons().size(), 3);
    QCOMPARE(title->subtitle(), QObject::tr("IDR_SUBJECT_PHYS_TOOLBAR"));

    panel->slotStateChanged(QStringLiteral("frameMode"), kPhys, kChem);
    QCOMPARE(panel->subject(), kPhys);

    // A real change has to update the stored subject, subtitle, page, grade list and chapters
    // together, and empty the grid, whose cells still belong to physics.
    panel->slotStateChanged(kSubjectKey, kPhys, kChem);
    QCOMPARE(panel->subject(), kChem);
    QCOMPARE(title->subtitle(), QObject::tr("IDR_SUBJECT_CHEM_TOOLBAR"));
    QCOMPARE(panel->content()->stack()->currentIndex(), 1);
    QCOMPARE(comboItems(lab->navigation()->gradeBox()), QStringList({"H1"}));
    QCOMPARE(lab->navigation()->gradeBox()->currentIndex(), 0);
    QCOMPARE(toolTips(lab->navigation()->chapterButtons()), QStringList({"D1"}));
    QVERIFY(lab->grid()->cells().isEmpty());

    // Without the notification the navigation waits for the page's next show.
    panel->setSubjectState(kPhys);
    QCOMPARE(comboItems(lab->navigation()->gradeBox()), QStringList({"H1"}));
    panel->show();
    QCOMPARE(comboItems(lab->navigation()->gradeBox()), QStringList({"G1", "G2"}));

    panel->slotStateChanged(kSubjectKey, kPhys, kMath);
    QCOMPARE(panel->content()->stack()->currentIndex(), 0);
}

void TestLaboratoryPanel::withoutApplication()
{
    ZBLaboratoryNailPanel panel(nullptr, kPhys);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("without an application")));
    // init logs a warning and returns without creating content. It must not crash, since a host
    // may call it too early.
    panel.init(QVariantMap());
    QVERIFY(!panel.content());

    // A content without the interface sends nothing and stays open.
    ZBLaboratoryNailContent content(nullptr, kPhys);
    content.init({{QStringLiteral("experiment"), m_tree->root()}});
    QSignalSpy hides(&content, &ZBLaboratoryNailContent::sigHideParent);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no module manager")));
    content.sltReceiveEvent(QString(), m_tree->chapter(kPhys, QStringLiteral("G1/C1/i1/i1.swf")));
    QCOMPARE(hides.count(), 0);

    // A path outside the root sends nothing either.
    content.setIZBApplication(m_app.get());
    // The application is now set, so this refusal comes from the path alone: no request is sent
    // and the parent is not asked to hide.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the experiment folder")));
    content.sltReceiveEvent(QString(), QStringLiteral("/elsewhere/i1/i1.swf"));
    QVERIFY(m_app->moduleManager()->calls().isEmpty());
    QCOMPARE(hides.count(), 0);
}

void TestLaboratoryPanel::translations_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US") << QStringLiteral("en_US");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
}

// Asks the translator directly without installing it, so other translations can't supply a missing
// text. A text equal to its id counts as missing too, because the user would see the raw key.
void TestLaboratoryPanel::translations()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    const QStringList ids = QStringList{QStringLiteral("ID_RESOURCE_SUBJECT_EXPERIMENT"),
                                        QStringLiteral("ID_RESOURCE_SUBJECT_EXPERIMENT_NONE")}
                            + kSubjectIds;
    for (const QString &id : ids) {
        const QString text = translator.translate("QObject", id.toUtf8().constData());
        QVERIFY2(!text.isEmpty() && text != id, qPrintable(id));
    }
}

QTEST_MAIN(TestLaboratoryPanel)
#include "tst_laboratorypanel.moc"
