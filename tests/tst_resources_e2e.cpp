// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/zbpaneltitle.h"
#include "common/toolbarpushbutton.h"
#include "exampleapplication.h"
#include "examplecanvas.h"
#include "exampleflashbox.h"
#include "exampleitem.h"
#include "examplepresentation.h"
#include "exampleslide.h"
#include "filemenu.h"
#include "laboratorywidget/zblaboratorynavigation.h"
#include "laboratorywidget/zblaboratorypanel.h"
#include "localresourcewidget/thumbnailloader.h"
#include "localresourcewidget/zbdirview.h"
#include "localresourcewidget/zbfilemodel.h"
#include "localresourcewidget/zbgridpanel.h"
#include "localresourcewidget/zblocalimageresourcepanel.h"
#include "localresourcewidget/zblocalinmageresourcewidget.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"
#include "localresourcewidget/zbtreewidget.h"
#include "platform/zbscreengrabber.h"
#include "platform/zbtoolbeltfunctions.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "setup_setting/toolbarmainmenuhelps.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"
#include "setup_setting/toolbarslideratio.h"
#include "syntheticmouse.h"
#include "testenvironment.h"
#include "tools/zbareascreenshot.h"
#include "tools/zbcapturesavedialog.h"
#include "tools/zbscreenshottool.h"
#include "tools/zbscreenshottoolpanel.h"
#include "tools/zcapturetool.h"
#include "zblaboratorynailcontent.h"
#include "zblaboratorynailpanel.h"
#include "zbpopupview.h"
#include "zbuniversaltoolnailpanel.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString kSubject = QStringLiteral("frameSubject");
const QString kPhys = QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR");
const QString kChem = QStringLiteral("IDR_SUBJECT_CHEM_TOOLBAR");

template<typename T = QToolButton>
T *withId(const QWidget *parent, const QString &id)
{
    for (T *child : parent->findChildren<T *>()) {
        if (child->property("ID").toString() == id)
            return child;
    }
    return nullptr;
}

QAction *menuItem(const QMenu *menu, const QString &id)
{
    for (QAction *action : menu->findChildren<QAction *>()) {
        if (action->property("ID").toString() == id)
            return action;
    }
    return nullptr;
}

// One tool group "<subject>_tools" with a single tool "<subject>_tool".
QList<QVariant> toolsOf(const QString &subject)
{
    const QVariantMap tool{{QStringLiteral("id"), subject + QStringLiteral("_tool")},
                           {QStringLiteral("label"), subject}};
    return {QVariantMap{{QStringLiteral("type"), subject + QStringLiteral("_tools")},
                        {QStringLiteral("data"), QVariantList{tool}}}};
}

QStringList groupTypes(const ZBSubjectView &view)
{
    QStringList types;
    auto *area = view.findChild<QScrollArea *>();
    if (!area || !area->widget())
        return types;
    for (QToolButton *heading : area->widget()->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        types << heading->property("type").toString();
    return types;
}

bool waitForListing(ZBFileModel *model, const QString &path)
{
    const QModelIndex index = model->index(path);
    if (model->canFetchMore(index))
        model->fetchMore(index);
    return QTest::qWaitFor([&]() { return model->rowCount(index) > 0; }, 5000);
}

} // namespace

// A host's lesson from end to end, through the example host: pictures and
// experiments onto the slide, a subject change, a tool, captures, settings
// that outlive the frame and the manual.
class TestResourcesEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void pictureFromTheLibraryLandsOnTheSlide();
    void subjectFromTheFileMenuReachesLaboratoryAndTools();
    void universalToolReachesTheHost();
    void capturesOntoANewSlideAndIntoAFile();
    void settingsOutliveTheFrame();
    void helpPageOpensTheManual();

private:
    // The host's side of a subject change: what the frame reports, it
    // passes to the widgets that follow the subject.
    void followSubject(const std::function<void(const QString &, const QString &)> &widgets);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ResourceFixture> m_files;
    std::unique_ptr<ExampleApplication> m_app;
    QString m_previousSubject;
};

void TestResourcesEndToEnd::init()
{
    m_env = std::make_unique<TestEnvironment>();
    QVERIFY(m_env->isValid());
    m_files = std::make_unique<ResourceFixture>();
    QVERIFY(m_files->isValid());
    m_app = std::make_unique<ExampleApplication>();
    m_files->pointFrameAt(m_app->frame());
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), QSize(48, 48));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), 14);
    m_app->frame()->setParameters(kSubject, kPhys);
    m_previousSubject = kPhys;
}

void TestResourcesEndToEnd::cleanup()
{
    ZBScreenGrabber::setGrabOverride({});
    ZBCaptureSaveDialog::setOverride({});
    ZBToolbeltFunctions::setExecuteHook({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
    m_files.reset();
    m_env.reset();
}

void TestResourcesEndToEnd::followSubject(const std::function<void(const QString &, const QString &)> &widgets)
{
    connect(m_app->frame(), &ExampleFrame::parameterWritten, this, [this, widgets](const QString &key, const QVariant &value) {
        if (key != kSubject)
            return;
        const QString previous = m_previousSubject;
        m_previousSubject = value.toString();
        widgets(previous, m_previousSubject);
    });
}

void TestResourcesEndToEnd::pictureFromTheLibraryLandsOnTheSlide()
{
    const QString library = m_files->root() + QStringLiteral("/library");
    QVERIFY(ResourceFixture::writePng(library + QStringLiteral("/animals/cat.png"), QSize(40, 30), Qt::red));
    QVERIFY(ResourceFixture::writePng(library + QStringLiteral("/plants/fern.png"), QSize(40, 30), Qt::green));

    ZBLocalImageResourcePanel panel;
    panel.resize(760, 520);
    panel.setIZBApplication(m_app.get());
    panel.init({{QStringLiteral("imageLib"), library}});
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    ZBTreeWidget *tree = panel.contentWidget()->treeWidget();
    QVERIFY(waitForListing(tree->fileModel(), library));
    ZBDirView *view = tree->dirView();
    const QModelIndex folder = tree->fileModel()->index(library + QStringLiteral("/plants"));
    view->scrollTo(folder);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(folder).center());
    ZBGridPanel *grid = panel.contentWidget()->gridPanel();
    QCOMPARE(grid->grid()->cells().size(), 1);

    QWidget *cell = grid->grid()->cells().first();
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
    const QVector<IZBPrimitiveItem *> items = m_app->canvas()->getActiveSlide()->getItems();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->getParameters(QStringLiteral("Type")).toString(), QStringLiteral("ID_ITEM_IMAGEBOX"));
    QCOMPARE(items.first()->getParameters(QStringLiteral("MultiMediaFile")).toString(),
             library + QStringLiteral("/plants/fern.png"));
    QVERIFY(!panel.isVisible());
    grid->thumbnailLoader()->waitForDone();
}

void TestResourcesEndToEnd::subjectFromTheFileMenuReachesLaboratoryAndTools()
{
    // An experiment root with one physics and one chemistry experiment.
    const QString root = m_files->root() + QStringLiteral("/experiment/");
    QVERIFY(ResourceFixture::writeSwf(root + kPhys + QStringLiteral("/G1/C1/lens/lens.swf")));
    QVERIFY(ResourceFixture::writeSwf(root + kChem + QStringLiteral("/H1/D1/flame/flame.swf")));
    QVERIFY(ResourceFixture::writeJpeg(root + kChem + QStringLiteral("/H1/D1/flame/pic_card.jpg"), QSize(144, 88), Qt::yellow));
    m_app->frame()->setParameters(QStringLiteral("experiment"), root);
    ExampleFlashBox::install(m_app->moduleManager(), m_app->frame());
    m_app->moduleManager()->setSubjectActions(kPhys, toolsOf(QStringLiteral("phys")));
    m_app->moduleManager()->setSubjectActions(kChem, toolsOf(QStringLiteral("chem")));

    ZBFileMenu menu;
    menu.setIZBApplication(m_app.get());
    menu.init({{QStringLiteral("IDList"), QStringList{QStringLiteral("ID_ZB_FILE_OPEN"), QStringLiteral("ID_SUBJECT_NAMES")}},
               {QStringLiteral("SubjectIDList"), QStringList{kPhys, kChem}}});
    ZBLaboratoryNailPanel laboratory(nullptr, kPhys);
    laboratory.setIZBApplication(m_app.get());
    laboratory.init(QVariantMap());
    ZBSubjectView tools;
    tools.setIZBApplication(m_app.get());
    tools.setWindowDelegate(m_app->windowDelegate());
    tools.init(QVariantMap());
    followSubject([&](const QString &previous, const QString &current) {
        laboratory.slotStateChanged(kSubject, previous, current);
        tools.slotStateChanged(kSubject, previous, current);
    });
    auto *title = laboratory.findChild<ZBPanelTitle *>();
    QCOMPARE(title->subtitle(), QObject::tr("IDR_SUBJECT_PHYS_TOOLBAR"));
    QCOMPARE(groupTypes(tools), QStringList{QStringLiteral("phys_tools")});

    QSignalSpy commands(&menu, &ZBFileMenu::signalClickButton);
    menu.show();
    QAction *chemistry = menuItem(&menu, kChem);
    QVERIFY(chemistry);
    chemistry->trigger();
    QCOMPARE(commands.count(), 0);
    QVERIFY(!menu.isVisible());
    QCOMPARE(m_app->frame()->getParameters(kSubject).toString(), kChem);
    QCOMPARE(laboratory.subject(), kChem);
    QCOMPARE(title->subtitle(), QObject::tr("IDR_SUBJECT_CHEM_TOOLBAR"));
    QCOMPARE(groupTypes(tools), QStringList{QStringLiteral("chem_tools")});

    // The chemistry experiment goes onto the slide.
    laboratory.show();
    ZBLaboratoryPanel *page = laboratory.content()->experimentPage();
    const QList<QToolButton *> chapters = page->navigation()->chapterButtons();
    QCOMPARE(chapters.size(), 1);
    QTest::mousePress(chapters.first(), Qt::LeftButton);
    QTest::mouseRelease(chapters.first(), Qt::LeftButton);
    QCOMPARE(page->cellButtons().size(), 1);
    m_app->moduleManager()->clear();
    QTest::mouseClick(page->cellButtons().first(), Qt::LeftButton);
    const QVector<RecordedCall> calls = m_app->moduleManager()->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().params.value(QStringLiteral("itemType")).toString(), QStringLiteral("ID_ITEM_FLASHBOX"));
    ExampleItem *experiment = m_app->moduleManager()->createdItems().last();
    QCOMPARE(experiment->getParameters(QStringLiteral("MultiMediaFile")).toString(),
             root + kChem + QStringLiteral("/H1/D1/flame/flame.swf"));
    QVERIFY(!laboratory.isVisible());
}

void TestResourcesEndToEnd::universalToolReachesTheHost()
{
    ZBUniversalToolNailPanel panel;
    panel.setIZBApplication(m_app.get());
    panel.init(QVariantMap());
    panel.retranslateUi();
    panel.show();
    // The host starts the tool it is told of through its own command target.
    connect(&panel, &ZBUniversalToolNailPanel::signalClickButton, this, [this](const QString &id, const QVariantMap &param) {
        m_app->commandTarget()->processCommand(id, param);
    });

    QToolButton *ruler = withId(&panel, QStringLiteral("ID_TOOL_RULER"));
    QVERIFY(ruler);
    ruler->click();
    const QVector<RecordedCall> calls = m_app->commandTarget()->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().name, QStringLiteral("ID_TOOL_RULER"));
    QCOMPARE(calls.first().params.value(QStringLiteral("width")).toInt(), ruler->width());
    QVERIFY(!panel.isVisible());
}

void TestResourcesEndToEnd::capturesOntoANewSlideAndIntoAFile()
{
    const QString tempDir = m_files->prepareCapture(m_app->frame());
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(QColor(20, 120, 200));
    ZBScreenGrabber::setGrabOverride([&screen]() { return QPixmap::fromImage(screen); });
    const QString chosen = m_files->root() + QStringLiteral("/lesson screen.png");
    QStringList asked;
    ZBCaptureSaveDialog::setOverride([&](QWidget *, const QString &caption, const QString &, const QString &) {
        asked << caption;
        return chosen;
    });
    // The host makes the new slide it is asked for and shows it.
    connect(m_app->commandTarget(), &RecordingCommandTarget::commandProcessed, this, [this](const QString &id) {
        if (id != QLatin1String("ID_ZB_SLIDE_NEW"))
            return;
        m_app->presentation()->appendSlide();
        m_app->canvas()->setActiveIndex(m_app->presentation()->getSlideCount() - 1);
    });

    ZBScreenshotToolpanel panel;
    panel.setIZBApplication(m_app.get());
    panel.init(QVariantMap());
    panel.setCanvas(m_app->canvas(), m_app->windowDelegate());
    panel.retranslateUi();
    panel.show();
    auto *row = panel.findChild<ZBScreenshotTool *>();
    const int slides = m_app->presentation()->getSlideCount();

    panel.findChild<QRadioButton *>(QStringLiteral("ID_TOOL_SCREENCAPTURER_NEXT_SLIDE"))->setChecked(true);
    withId(row, QStringLiteral("ID_TOOL_SCREENCAPTURER_RECT"))->click();
    ZBAreaScreenShot *overlay = row->captureTool()->areaShot();
    QVERIFY(overlay && overlay->isVisible());
    SyntheticMouse::drag(overlay, {QPoint(10, 10), QPoint(50, 40)});
    overlay->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();

    QCOMPARE(m_app->presentation()->getSlideCount(), slides + 1);
    const QVector<IZBPrimitiveItem *> items = m_app->canvas()->getActiveSlide()->getItems();
    QCOMPARE(items.size(), 1);
    const QString shot = items.first()->getParameters(QStringLiteral("MultiMediaFile")).toString();
    QVERIFY(shot.startsWith(tempDir));
    QCOMPARE(QImage(shot).size(), QSize(41, 31));
    QVERIFY(panel.isVisible());

    panel.findChild<QRadioButton *>(QStringLiteral("ID_TOOL_SCREENCAPTURER_SAVE_EXTERNAL"))->setChecked(true);
    withId(row, QStringLiteral("ID_TOOL_SCREENCAPTURER"))->click();
    QCOMPARE(asked, QStringList{QObject::tr("ID_ZB_FILE_SAVE")});
    QCOMPARE(QImage(chosen).size(), screen.size());
    QCOMPARE(QImage(chosen).pixelColor(5, 5), QColor(20, 120, 200));
    QCOMPARE(m_app->presentation()->getSlideCount(), slides + 1);
    QCOMPARE(m_app->canvas()->getActiveSlide()->getItems().size(), 1);
}

void TestResourcesEndToEnd::settingsOutliveTheFrame()
{
    m_files->addImage(QStringLiteral("other"), QStringLiteral("checkbox1"), QSize(10, 10));
    m_files->addImage(QStringLiteral("other"), QStringLiteral("checkbox2"), QSize(12, 12));
    m_app->frame()->userNewSetting(QString());
    m_files->pointFrameAt(m_app->frame());
    {
        MainMenuSetupAndQuick dialog;
        dialog.setIZBApplication(m_app.get());
        dialog.init(QVariantMap());
        dialog.retranslateUi();
        dialog.stateInitialization(QStringLiteral("start"));
        dialog.show();

        dialog.findChild<toolbarPushButton *>(QStringLiteral("Setup_DrawPenColor"))->click();
        dialog.findChild<toolbarPushButton *>(QStringLiteral("#eb4849"))->click();
        dialog.findChild<QComboBox *>(QStringLiteral("proportionBox"))->setCurrentText(QStringLiteral("4:3"));
        auto *question = dialog.findChild<ToolBarSlideRatio *>();
        QVERIFY(question && question->isVisible());
        question->findChild<QToolButton *>(QStringLiteral("ID_SLIDE_FILL"))->click();
        question->findChild<QToolButton *>(QStringLiteral("ID_SYSTEM_SETUP_SLIDEUPDATE_SAVE"))->click();
        dialog.close();
    }
    // The host saves the settings as it closes.
    QVERIFY(m_app->frame()->saveSettingToXML());

    ExampleApplication next;
    next.frame()->userNewSetting(QString());
    QCOMPARE(next.frame()->getParameters(QStringLiteral("frameDrawPenColor")).toString(), QStringLiteral("#eb4849"));
    QCOMPARE(next.frame()->getParameters(QStringLiteral("frameProportion")).toString(), QStringLiteral("4:3"));
    QCOMPARE(next.frame()->getParameters(QStringLiteral("frameChangeType")).toString(), QStringLiteral("Fill"));
}

void TestResourcesEndToEnd::helpPageOpensTheManual()
{
    const QString helpDir = m_files->root() + QStringLiteral("/help");
    QVERIFY(QDir().mkpath(helpDir));
    QFile manual(helpDir + QStringLiteral("/Help_en.pdf"));
    QVERIFY(manual.open(QIODevice::WriteOnly) && manual.write("%PDF-1.4\n") > 0);
    manual.close();
    m_app->frame()->setParameters(QStringLiteral("helpDir"), helpDir);
    m_app->frame()->setParameters(QStringLiteral("frameLanguage"), QStringLiteral("en_US"));
    QStringList opened;
    ZBToolbeltFunctions::setExecuteHook([&opened](const QString &verb, const QString &file, const QString &, const QString &) {
        opened << verb + QLatin1Char(' ') + file;
        return true;
    });

    MainMenuHelps page;
    page.setIZBApplication(m_app.get());
    page.init(QVariantMap());
    page.retranslateUi();
    page.show();
    page.findChild<QToolButton *>(QStringLiteral("helpManual"))->click();
    QCOMPARE(opened, QStringList{QStringLiteral("open ") + manual.fileName()});
}

QTEST_MAIN(TestResourcesEndToEnd)
#include "tst_resources_e2e.moc"
