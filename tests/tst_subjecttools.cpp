// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "examplehosttranslator.h"
#include "exampleitem.h"
#include "examplesubjecttools.h"
#include "platform/zbtoolbeltfunctions.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "zbpopupview.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMatrix>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// initTestCase() registers the slider images before a test loads either path. Collapse is shown on
// an open group's heading, expand on a closed one's.
const QString kExpand = QStringLiteral(":/Image/sliderimage/ID_CUSTOM_EXPAND.png");
const QString kCollapse = QStringLiteral(":/Image/sliderimage/ID_CUSTOM_COLLAPSE.png");
// The subject set by init() and the one makeView() files its actions under. The maths subject
// serves only to switch away from it.
const QString kPhysics = QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR");
const QString kMaths = QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR");

// The pop-up with its deactivation rule reachable.
class SubjectView : public ZBSubjectView
{
public:
    using ZBSubjectView::ZBSubjectView;
    using ZBSubjectView::eventFilter;
};

// A group "type" with `count` tools "<type>_<i>", labelled "Tool <i>".
QVariant group(const QString &type, int count)
{
    // A count of 0 leaves "data" an empty list, which gives a heading with an empty frame below
    // it.
    QVariantList data;
    for (int i = 0; i < count; ++i)
        data << QVariantMap{{"id", QStringLiteral("%1_%2").arg(type).arg(i)}, {"label", QStringLiteral("Tool %1").arg(i)}};
    return QVariantMap{{"type", type}, {"data", data}};
}

// Fetch the panel anew after each rebuild: getActionList() and a subject notice replace it, so an
// earlier pointer goes stale.
QFrame *panelOf(const ZBSubjectView &view)
{
    auto *area = view.findChild<QScrollArea *>();
    return area ? qobject_cast<QFrame *>(area->widget()) : nullptr;
}

// A heading and its group frame carry the same "type" property, so the widget class T tells them
// apart. Only direct children of the panel are searched, which keeps the tool buttons inside a
// group from being taken for headings. The first match wins, and a type that no child carries
// gives null.
template<typename T>
T *partOf(const ZBSubjectView &view, const QString &type)
{
    QFrame *panel = panelOf(view);
    for (T *child : panel->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly)) {
        // A child without the property reads as an empty string, so looking for an empty type
        // matches such a child too.
        if (child->property("type").toString() == type)
            return child;
    }
    return nullptr;
}

QToolButton *headingOf(const ZBSubjectView &view, const QString &type)
{
    return partOf<QToolButton>(view, type);
}

QFrame *groupOf(const ZBSubjectView &view, const QString &type)
{
    return partOf<QFrame>(view, type);
}

// An icon does not reveal which file it came from, so the pixels are compared. Both sides go
// through the same format because images of different formats never compare equal. QIcon does not
// enlarge a pixmap, so the match also needs an icon size that does not shrink the image.
bool showsIcon(const QToolButton *button, const QString &path)
{
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32) == expected;
}

QString pathOf(const QString &folder)
{
    return folder + QStringLiteral("/Glossarion.exe");
}

} // namespace

// The subject tools pop-up: its sizes, the groups and their opening, where
// a tool's click goes, deactivation and pinning, and the host's notices.
class TestSubjectTools : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sizes_data();
    void sizes();
    void toolBorders_data();
    void toolBorders();
    void toolGrid();
    void openingOneClosesTheOther();
    void closingFallsBackToTheVisibleArea();
    void tallGroupScrolls();
    void emptyTypeKeepsItsState();
    void emptyListStillReplacesThePanel();
    void title_data();
    void title();
    void shownTextsAreTranslated_data();
    void shownTextsAreTranslated();
    void hostToolsSpeakTheHostLanguage_data();
    void hostToolsSpeakTheHostLanguage();

    void routing_data();
    void routing();
    void dictionary_data();
    void dictionary();
    void missingHostPartsDoNothing();

    void deactivation_data();
    void deactivation();
    void annotationModeHidesAndUnpins();
    void subjectNoticeRebuilds();
    void dragsByTheTitle();

private:
    // Without a delegate the view gets the application's own window delegate;
    // missingHostPartsDoNothing() passes one that has no canvas.
    std::unique_ptr<SubjectView> makeView(const QList<QVariant> &actions, ZBWindowDelegate *delegate = nullptr);
    void setMetrics(int buttonSize, int fontHeight);

    std::unique_ptr<ResourceFixture> m_files;
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    // One entry for each start asked of the execute hook: verb, file, parameters, folder, and a
    // mark telling whether the parameters were null.
    QVector<QStringList> m_started;
    // Counts the message boxes the view wanted to run; the runner set in makeView() raises it.
    int m_warnings = 0;
};

void TestSubjectTools::initTestCase()
{
    quietPlatformMessages();
    ResourceFixture::registerSliderImages();
    // If both images failed to load they would be equal null images, and showsIcon() could no
    // longer tell an open heading from a closed one.
    QVERIFY(QImage(kExpand) != QImage(kCollapse));
}

void TestSubjectTools::init()
{
    m_files = std::make_unique<ResourceFixture>();
    m_app = std::make_unique<ExampleApplication>();
    m_files->pointFrameAt(m_app->frame());
    // Two plain colours, so that the loose and the pinned state of the hold button differ in every
    // pixel.
    m_files->addImage(QStringLiteral("qml"), QStringLiteral("ID_CUSTOM_NAIL"), QSize(20, 20), Qt::red);
    m_files->addImage(QStringLiteral("qml"), QStringLiteral("ID_CUSTOM_NAILD"), QSize(20, 20), Qt::blue);
    m_app->frame()->setParameters(QStringLiteral("frameSubject"), kPhysics);
    m_app->frame()->setParameters(QStringLiteral("frameLanguage"), QStringLiteral("en_US"));
    setMetrics(32, 12);
    // routing() relies on this size: an added item is centred on the canvas, whose middle is (400,
    // 300).
    m_app->canvasWidget()->resize(800, 600);

    m_settingsDir = std::make_unique<QTemporaryDir>();
    // Where native settings are files, this sends the system-wide ones to a temporary folder, so
    // dictionary() can write an install path without touching the machine's configuration. It
    // affects only QSettings objects created afterwards.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_settingsDir->path());
    m_started.clear();
    m_warnings = 0;
    // Takes the place of really starting a program. Each call is recorded and answered with true,
    // which counts as a successful start.
    ZBToolbeltFunctions::setExecuteHook([this](const QString &verb, const QString &file, const QString &parameters,
                                               const QString &folder) {
        // QString treats null and empty as equal, so a comparison alone would miss the difference.
        // The folder is therefore replaced by "<null>" when null, and the parameters get a mark of
        // their own.
        m_started.append({verb, file, parameters, folder.isNull() ? QStringLiteral("<null>") : folder,
                          parameters.isNull() ? QStringLiteral("<null>") : QStringLiteral("<set>")});
        return true;
    });
}

void TestSubjectTools::cleanup()
{
    // The hook is set through a static function and its lambda holds this test object, so it is
    // taken out first. The application goes next, ahead of the files its frame was pointed at.
    ZBToolbeltFunctions::setExecuteHook({});
    m_app.reset();
    m_files.reset();
    m_settingsDir.reset();
}

void TestSubjectTools::setMetrics(int buttonSize, int fontHeight)
{
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), QSize(buttonSize, buttonSize));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), fontHeight);
}

// Builds a ready view in the order it needs: actions filed with the module manager, then
// application, delegate and warning runner, and init() last, which builds the panel from them.
// Metrics, language and images therefore have to be set before this call.
std::unique_ptr<SubjectView> TestSubjectTools::makeView(const QList<QVariant> &actions, ZBWindowDelegate *delegate)
{
    m_app->moduleManager()->setSubjectActions(kPhysics, actions);
    auto view = std::make_unique<SubjectView>();
    view->setIZBApplication(m_app.get());
    view->setWindowDelegate(delegate ? delegate : m_app->windowDelegate());
    // Stands in for running the box, so a warning is checked and counted without a modal dialog
    // waiting for a click.
    view->setWarningRunner([this](QMessageBox &box) {
        ++m_warnings;
        // On failure QCOMPARE and QVERIFY execute a bare return, which does not compile in a
        // lambda that returns int. The inner void lambda takes that return; the failure is still
        // recorded and the view gets its answer.
        [&] {
            QCOMPARE(box.windowTitle(), QStringLiteral("ID_ZB_FAIL"));
            QCOMPARE(box.text(), QStringLiteral("ID_SUBJECTTOOL_FIND_Glossarion_FAIL"));
            QCOMPARE(box.buttons().size(), 1);
            QCOMPARE(box.standardButton(box.buttons().first()), QMessageBox::Cancel);
            QCOMPARE(box.defaultButton(), box.buttons().first());
            QCOMPARE(box.buttons().first()->text(), QStringLiteral("ID_ZB_ITEM_CANCEL"));
            QVERIFY(!box.parentWidget());
            QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }();
        return int(QMessageBox::Cancel);
    });
    view->init(QVariantMap());
    // Drops the calls made while building, so a test sees only those it causes itself.
    m_app->callLog()->clear();
    return view;
}

// The rows fit a width of 5 * (button + 2 * font + 10) + 50 and a height of 1.2 times the width.
// For 32/12 that is 5 * 66 + 50 = 380 and 380 * 1.2 = 456.
void TestSubjectTools::sizes_data()
{
    QTest::addColumn<int>("buttonSize");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("32/12") << 32 << 12 << QSize(380, 456);
    QTest::newRow("48/14") << 48 << 14 << QSize(480, 576);
    QTest::newRow("64/16") << 64 << 16 << QSize(580, 696);
}

void TestSubjectTools::sizes()
{
    QFETCH(int, buttonSize);
    QFETCH(int, fontHeight);
    QFETCH(QSize, expected);
    setMetrics(buttonSize, fontHeight);
    const auto view = makeView({group("A", 1)});
    QCOMPARE(view->size(), expected);
    // Equal limits mean the pop-up cannot be resized.
    QCOMPARE(view->minimumSize(), view->maximumSize());
    auto *area = view->findChild<QScrollArea *>();
    // The title strip takes the font height plus 40, so 52 pixels at 32/12, and the scroll area
    // gets the remaining 404.
    QCOMPARE(area->geometry(), QRect(0, fontHeight + 40, expected.width(), expected.height() - fontHeight - 40));
    QToolButton *tool = groupOf(*view, "A")->findChild<QToolButton *>();
    QCOMPARE(tool->size(), QSize(buttonSize + 2 * fontHeight, buttonSize + 2 * fontHeight));
    QCOMPARE(tool->iconSize(), QSize(buttonSize, buttonSize));
    // A heading spans five tool cells with their gaps: at 32/12 that is 5 * 66 + 10 = 340 wide and
    // 34 high.
    QCOMPARE(headingOf(*view, "A")->size(), QSize(5 * (buttonSize + 2 * fontHeight + 10) + 10, 2 * fontHeight + 10));
}

// The two sizes sit on either side of the switch: 48 still gets the thin border, 49 is the first
// with the thick one.
void TestSubjectTools::toolBorders_data()
{
    QTest::addColumn<int>("buttonSize");
    QTest::addColumn<QString>("border");
    QTest::newRow("48") << 48 << "border: 1px solid #cfcfcf;border-radius: 2px;";
    QTest::newRow("49") << 49 << "border: 2px solid #cfcfcf;border-radius: 3px;";
}

void TestSubjectTools::toolBorders()
{
    QFETCH(int, buttonSize);
    QFETCH(QString, border);
    setMetrics(buttonSize, 14);
    const auto view = makeView({group("A", 1)});
    const QString style = groupOf(*view, "A")->findChild<QToolButton *>()->styleSheet();
    QVERIFY2(style.contains(border), qPrintable(style));
    QVERIFY(style.contains(QStringLiteral("font-size: 14px;")));
}

void TestSubjectTools::toolGrid()
{
    // Only B_0 gets an image, and before the view is built; that is why the first tool has an icon
    // and the second has none.
    m_files->addImage(QStringLiteral("64_64"), QStringLiteral("B_0"), QSize(64, 64));
    const auto view = makeView({group("A", 2), group("B", 7)});
    QFrame *frame = groupOf(*view, "B");
    // Two rows of a 56-pixel cell and the gaps.
    QCOMPARE(frame->height(), 2 * (56 + 10) + 10);
    auto *grid = frame->findChild<QGridLayout *>();
    const QList<QToolButton *> tools = frame->findChildren<QToolButton *>();
    QCOMPARE(tools.size(), 7);
    const auto cellOf = [grid](QWidget *tool) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(tool), &row, &column, &rowSpan, &columnSpan);
        return QPoint(column, row);
    };
    // Five tools fit in a row, so index 5 starts the second row and index 6 stands beside it.
    QCOMPARE(cellOf(tools.at(6)), QPoint(1, 1));
    QCOMPARE(cellOf(tools.at(5)), QPoint(0, 1));
    QCOMPARE(tools.at(6)->property("ID").toString(), QStringLiteral("B_6"));
    QCOMPARE(tools.at(6)->toolTip(), QStringLiteral("Tool 6"));
    QVERIFY(!tools.at(0)->icon().isNull());
    QVERIFY(tools.at(1)->icon().isNull());
    QVERIFY(groupOf(*view, "B")->findChild<QToolButton *>()->autoRaise());

    // A label wider than its button is cut at the right.
    const auto wide = makeView({QVariantMap{{"type", "W"}, {"data", QVariantList{QVariantMap{
                                                                 {"id", "W_0"}, {"label", QString(40, QLatin1Char('x'))}}}}}});
    QToolButton *cut = groupOf(*wide, "W")->findChild<QToolButton *>();
    QVERIFY(cut->text().endsWith(QChar(0x2026)));
    QVERIFY(cut->fontMetrics().horizontalAdvance(cut->text()) <= cut->width() - 5);

    // After a build the first group is open, headings show their text unchanged.
    QToolButton *first = headingOf(*view, "A");
    // Building the second view replaced the physics actions in the module manager, yet this view
    // still shows A and B: a panel changes only when it is rebuilt.
    QVERIFY(first->isChecked());
    QVERIFY(showsIcon(first, kCollapse));
    QCOMPARE(first->text(), QStringLiteral("A"));
    QVERIFY(!groupOf(*view, "A")->isHidden());
    QVERIFY(groupOf(*view, "B")->isHidden());
}

void TestSubjectTools::openingOneClosesTheOther()
{
    const auto view = makeView({group("A", 2), group("B", 3), group("C", 1)});
    headingOf(*view, "B")->click();
    QVERIFY(headingOf(*view, "B")->isChecked());
    QVERIFY(showsIcon(headingOf(*view, "B"), kCollapse));
    QVERIFY(!headingOf(*view, "A")->isChecked());
    QVERIFY(showsIcon(headingOf(*view, "A"), kExpand));
    // The view is never shown here, so isVisible() would be false for every group. isHidden()
    // reports whether a frame itself was hidden.
    QVERIFY(!groupOf(*view, "B")->isHidden());
    QVERIFY(groupOf(*view, "A")->isHidden());
    QVERIFY(groupOf(*view, "C")->isHidden());
    // Opening and closing is the view's own affair and asks nothing of the host.
    QCOMPARE(m_app->callLog()->entries().size(), 0);
}

void TestSubjectTools::closingFallsBackToTheVisibleArea()
{
    // 456 - 52: the visible area at 32/12.
    const int visibleArea = 404;
    const auto view = makeView({group("A", 2), group("B", 3)});
    // A is open after the build, so this click closes it and leaves no group open.
    headingOf(*view, "A")->click();
    QVERIFY(!headingOf(*view, "A")->isChecked());
    QVERIFY(showsIcon(headingOf(*view, "A"), kExpand));
    QVERIFY(groupOf(*view, "A")->isHidden());
    // Two headings and the margin need only 2 * 34 + 10 = 78 pixels; the panel is still stretched
    // to fill the area.
    QCOMPARE(panelOf(*view)->height(), visibleArea);

    // Twelve headings of 34 are taller than the area on their own.
    QList<QVariant> many;
    for (int i = 0; i < 12; ++i)
        many << group(QStringLiteral("G%1").arg(i), 1);
    const auto crowded = makeView(many);
    // The first group is open after the build: 408 for the headings, 76 for its single row of
    // tools and 10 more, 494 in all.
    QCOMPARE(panelOf(*crowded)->height(), 12 * 34 + 76 + 10);
    headingOf(*crowded, "G0")->click();
    // Closing removes just the group's 76 pixels. The remaining 418 exceed 404, so the headings
    // decide the height and not the visible area.
    QCOMPARE(panelOf(*crowded)->height(), 12 * 34 + 10);
}

void TestSubjectTools::tallGroupScrolls()
{
    // Six rows: 6 * 66 + 10 = 406 under three headings of 34.
    const auto view = makeView({group("A", 1), group("B", 30), group("C", 0)});
    // With A open the content needs 3 * 34 + 76 + 10 = 188, less than the area, so the area's
    // height applies.
    QCOMPARE(panelOf(*view)->height(), 404);
    headingOf(*view, "B")->click();
    // Opening B raises the need to 518, and the panel outgrows the area instead of squeezing the
    // tools.
    QCOMPARE(panelOf(*view)->height(), 3 * 34 + 406 + 10);
    // A group without tools is a 10-pixel frame.
    QCOMPARE(groupOf(*view, "C")->height(), 10);
    QVERIFY(groupOf(*view, "C")->findChildren<QToolButton *>().isEmpty());
}

void TestSubjectTools::emptyTypeKeepsItsState()
{
    const auto view = makeView({group("A", 1), QVariantMap{{"data", QVariantList{QVariantMap{{"id", "X"}}}}}});
    // The second entry has no "type", so its heading is found under the empty string.
    QToolButton *untyped = headingOf(*view, QString());
    QVERIFY(!untyped->isChecked());
    untyped->click();
    QVERIFY(untyped->isChecked());
    QVERIFY(showsIcon(untyped, kCollapse));
    headingOf(*view, "A")->click();
    // A was open after the build, and a click on an open heading closes it. Ending up checked
    // after one click therefore means that the untyped heading's click had closed A.
    QVERIFY(headingOf(*view, "A")->isChecked());
    // The reverse does not hold: opening A leaves the untyped heading open, so here two groups are
    // open at once.
    QVERIFY(untyped->isChecked());
    QVERIFY(showsIcon(untyped, kCollapse));
}

void TestSubjectTools::emptyListStillReplacesThePanel()
{
    const auto view = makeView({group("A", 1)});
    // A QPointer turns null once its object is destroyed, which lets the test tell a replaced
    // panel from a deleted one.
    QPointer<QFrame> before = panelOf(*view);
    m_app->moduleManager()->setSubjectActions(kPhysics, {});
    view->getActionList();
    QVERIFY(panelOf(*view) != before);
    QVERIFY(panelOf(*view)->children().size() <= 1); // its layout only
    QCOMPARE(panelOf(*view)->height(), 404);
    // The old panel is deleted later, not on the spot. No event loop runs here, so the pending
    // deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!before);
}

// Only zh_CN joins the two parts without a space; zh_TW is treated like the other languages. With
// no translator installed the parts appear as their identifiers.
void TestSubjectTools::title_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("zh_CN") << "zh_CN" << "IDR_SUBJECT_PHYS_TOOLBARIDR_SUBJECT";
    QTest::newRow("en_US") << "en_US" << "IDR_SUBJECT_PHYS_TOOLBAR IDR_SUBJECT";
    QTest::newRow("zh_TW") << "zh_TW" << "IDR_SUBJECT_PHYS_TOOLBAR IDR_SUBJECT";
}

void TestSubjectTools::title()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    m_app->frame()->setParameters(QStringLiteral("frameLanguage"), language);
    const auto view = makeView({group("A", 1)});
    QCOMPARE(view->findChild<QLabel *>()->text(), title);
}

void TestSubjectTools::shownTextsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("en_US") << "en_US" << "Physics Subject";
    QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("物理学科");
}

void TestSubjectTools::shownTextsAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    // Asks the catalogue directly, because most of these texts do not appear in the view built
    // below. translate() returns an empty string for an identifier it does not know.
    for (const char *id : {"ID_ZB_FAIL", "ID_SUBJECTTOOL_FIND_Glossarion_FAIL", "ID_ZB_ITEM_CANCEL", "IDR_SUBJECT",
                           "IDR_SUBJECT_MATH_TOOLBAR", "IDR_SUBJECT_IT", "IDR_SUBJECT_SPORTS"})
        QVERIFY2(!translator.translate("QObject", id).isEmpty(), id);

    // Installed only while the view is built; the title is fixed by then, so the checks can follow
    // its removal.
    QCoreApplication::installTranslator(&translator);
    m_app->frame()->setParameters(QStringLiteral("frameLanguage"), language);
    const auto view = makeView({group("Mechanics", 1)});
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(view->findChild<QLabel *>()->text(), title);
    // The heading comes from the host and is shown as given, not looked up again.
    QCOMPARE(headingOf(*view, "Mechanics")->text(), QStringLiteral("Mechanics"));
}

// The example host hands the pop-up its headings and labels in the
// language its translator speaks; the pop-up shows them as they come.
void TestSubjectTools::hostToolsSpeakTheHostLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("label");
    QTest::newRow("en_US") << QStringList{"en_US"} << "Mechanics" << "Spring";
    QTest::newRow("zh_CN") << QStringList{"zh_CN"} << QStringLiteral("力学") << QStringLiteral("弹簧");
    // This row starts in one language and then changes it, so the texts must follow the latest
    // choice. The row after it shows that an unsupported language falls back to English.
    QTest::newRow("switched to zh_CN") << QStringList{"en_US", "zh_CN"} << QStringLiteral("力学") << QStringLiteral("弹簧");
    QTest::newRow("unknown language") << QStringList{"fr_FR"} << "Mechanics" << "Spring";
}

void TestSubjectTools::hostToolsSpeakTheHostLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, heading);
    QFETCH(QString, label);
    // takeFirst() also removes the entry, so the loop below applies only the languages that follow
    // the starting one.
    ExampleHostTranslator texts(languages.takeFirst());
    for (const QString &language : qAsConst(languages))
        texts.setLanguage(language);
    QCoreApplication::installTranslator(&texts);
    // The translator is active just for this call. The view is built without it, so translated
    // text on screen can only come from the action list itself.
    const QList<QVariant> actions = ExampleSubjectTools::actions(kPhysics);
    QCoreApplication::removeTranslator(&texts);

    const auto view = makeView(actions);
    // The heading text doubles as the group's type, which is why a translated heading also finds
    // its group.
    QToolButton *shown = headingOf(*view, heading);
    QVERIFY(shown);
    QCOMPARE(shown->text(), heading);
    QToolButton *spring = nullptr;
    for (QToolButton *tool : groupOf(*view, heading)->findChildren<QToolButton *>()) {
        if (tool->property("ID").toString() == QLatin1String("ID_PHYS_SPRING"))
            spring = tool;
    }
    QVERIFY(spring);
    // The tooltip holds the whole label, while a button's text may be shortened to fit.
    QCOMPARE(spring->toolTip(), label);
}

void TestSubjectTools::routing_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("pinyin") << "ID_LETTER_PIN_YIN" << QStringList{"module:executeAction"};
    QTest::newRow("strokes") << "ID_LETTER_BI_HUA" << QStringList{"module:executeAction"};
    QTest::newRow("phonetics") << "ID_LETTER_YIN_BIAO" << QStringList{"module:executeAction"};
    // In lower case the identifier is no longer one of the three module actions, so it takes the
    // path of an ordinary tool: first an item, then a command.
    QTest::newRow("letters are exact") << "id_letter_pin_yin" << QStringList{"module:createItem", "command:id_letter_pin_yin"};
    // The command is the fallback when the module manager creates no item; when it does create
    // one, as in the next row, no command is sent.
    QTest::newRow("no item") << "ID_PHYS_STOPWATCH" << QStringList{"module:createItem", "command:ID_PHYS_STOPWATCH"};
    QTest::newRow("item") << "ID_PHYS_SPRING" << QStringList{"module:createItem"};
}

void TestSubjectTools::routing()
{
    QFETCH(QString, id);
    QFETCH(QStringList, calls);
    // Only this identifier yields an item, with a bounding rectangle centred on (60, 45).
    m_app->moduleManager()->answerItemType(QStringLiteral("ID_PHYS_SPRING"), QRectF(10, 20, 100, 50));
    const auto view = makeView({QVariantMap{{"type", "A"}, {"data", QVariantList{QVariantMap{{"id", id}}}}}});
    // Through the tool's own button, as the teacher runs it.
    groupOf(*view, "A")->findChild<QToolButton *>()->click();

    QCOMPARE(m_app->callLog()->summary(), calls);
    const LoggedHostCall first = m_app->callLog()->entries().first();
    if (first.name == QLatin1String("executeAction")) {
        QCOMPARE(first.params.value("action").toString(), id);
        QCOMPARE(first.params.value("parameters").toMap(), QVariantMap());
    } else {
        QCOMPARE(first.params.value("itemType").toString(), id);
        QCOMPARE(first.params.value("request").toMap(), (QVariantMap{{"fun", "directCreate"}}));
    }
    // Two calls mean the fallback was taken, and the command has to carry the window delegate's
    // own parameters.
    if (calls.size() == 2)
        QCOMPARE(m_app->callLog()->entries().at(1).params, m_app->windowDelegate()->getCommandParameters());

    const QVector<QVariantMap> added = m_app->canvas()->addedOptions();
    if (id != QLatin1String("ID_PHYS_SPRING")) {
        QVERIFY(added.isEmpty());
        return;
    }
    QCOMPARE(added.size(), 1);
    // Both sides are brought to the interface type, as QCOMPARE needs equal types and a base
    // pointer may differ in address from the object's.
    QCOMPARE(m_app->canvas()->addedItems().first(), static_cast<IZBPrimitiveItem *>(m_app->moduleManager()->createdItems().first()));
    const QVariantMap options = added.first();
    QCOMPARE(options.value("switchModule").toString(), QStringLiteral("ID_MODULE_SELECT"));
    QCOMPARE(options.value("switchItem").toString(), QStringLiteral("ID_ITEM_STROKE_SELECT"));
    QCOMPARE(options.value("addSelection").toBool(), true);
    // The translation moves the item's centre to the canvas centre: 400 - 60 = 340 and 300 - 45 =
    // 255, without scaling.
    QCOMPARE(options.value("combineMatrix").value<QMatrix>(), QMatrix(1, 0, 0, 1, 340, 255));
    // Exactly the four options checked above; an additional one would change how the item is
    // added.
    QCOMPARE(options.size(), 4);
}

void TestSubjectTools::dictionary_data()
{
    QTest::addColumn<QString>("installPath"); // "<dir>": a folder with the program
    QTest::addColumn<bool>("starts");
    QTest::newRow("installed") << "<dir>" << true;
    QTest::newRow("empty InstallPath") << "" << false;
    QTest::newRow("no program in the folder") << "<empty dir>" << false;
    QTest::newRow("relative folder") << "dictionary" << false;
}

void TestSubjectTools::dictionary()
{
    QFETCH(QString, installPath);
    QFETCH(bool, starts);
    QTemporaryDir programDir;
    if (installPath == QLatin1String("<dir>")) {
        QFile program(pathOf(programDir.path()));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Both bracketed names stand for the temporary folder. Only "<dir>" had the program written
    // into it, so "<empty dir>" names a folder that exists but lacks it.
    if (installPath.startsWith(QLatin1Char('<')))
        installPath = programDir.path();
    {
        // The inner block matters: the destructor writes the value out before the view looks for
        // it.
        QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Scholaro"),
                           QStringLiteral("Dictionary"));
        settings.setValue(QStringLiteral("InstallPath"), installPath);
    }
    const auto view = makeView({group("A", 1)});
    view->executionAction(QStringLiteral("ID_LETTER_SHI_ZI"));

    // This identifier is handled by the view alone; neither the module manager nor the canvas
    // takes part, whether or not the program starts.
    QVERIFY(m_app->callLog()->entries().isEmpty());
    QVERIFY(m_app->canvas()->addedItems().isEmpty());
    // Each failed lookup warns exactly once and starts nothing; a successful start stays silent.
    QCOMPARE(m_warnings, starts ? 0 : 1);
    if (starts) {
        QCOMPARE(m_started.size(), 1);
        // The program is started with the verb "runas", parameters that are empty but not null,
        // and a null folder.
        QCOMPARE(m_started.first(), (QStringList{"runas", pathOf(programDir.path()), "", "<null>", "<set>"}));
    } else {
        QVERIFY(m_started.isEmpty());
    }
}

void TestSubjectTools::missingHostPartsDoNothing()
{
    ExampleWindowDelegate noCanvas(nullptr);
    // The item has to be created for the missing canvas to matter; otherwise the command path
    // would be taken.
    m_app->moduleManager()->answerItemType(QStringLiteral("ID_PHYS_SPRING"), QRectF(0, 0, 10, 10));
    const auto withoutCanvas = makeView({group("A", 1)}, &noCanvas);
    // Has to come before the call that warns. It also turns the message into a requirement, since
    // the test fails if it never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no canvas")));
    withoutCanvas->executionAction(QStringLiteral("ID_PHYS_SPRING"));
    // The item was created but had nowhere to go, and no command is sent in its place.
    QCOMPARE(m_app->callLog()->summary(), QStringList{"module:createItem"});
    QVERIFY(m_app->canvas()->addedItems().isEmpty());

    auto unset = std::make_unique<SubjectView>();
    unset->setIZBApplication(m_app.get());
    unset->init(QVariantMap());
    m_app->callLog()->clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no window delegate")));
    unset->executionAction(QStringLiteral("ID_PHYS_STOPWATCH"));
    // Without a delegate the view stops before it even asks for an item.
    QVERIFY(m_app->callLog()->entries().isEmpty());

    // With no application at all, init() only warns, and the later action warns again instead of
    // using a missing module manager.
    auto alone = std::make_unique<SubjectView>();
    QTest::ignoreMessage(QtWarningMsg, "ZBSubjectView::init without an application interface");
    alone->init(QVariantMap());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no module manager")));
    alone->executionAction(QStringLiteral("ID_LETTER_PIN_YIN"));
    QVERIFY(m_app->callLog()->entries().isEmpty());
}

// The view stays visible if it may remain or is pinned; only the loose one without the remain flag
// is hidden.
void TestSubjectTools::deactivation_data()
{
    QTest::addColumn<bool>("remain");
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<bool>("visible");
    QTest::newRow("remain, loose") << true << false << true;
    QTest::newRow("remain, pinned") << true << true << true;
    QTest::newRow("loose") << false << false << false;
    QTest::newRow("pinned") << false << true << true;
}

void TestSubjectTools::deactivation()
{
    QFETCH(bool, remain);
    QFETCH(bool, pinned);
    QFETCH(bool, visible);
    const auto view = makeView({group("A", 1)});
    // setRemain() is called only to switch the flag off, so the "remain" rows also check that it
    // is on by default.
    if (!remain)
        view->setRemain(false);
    auto *hold = view->findChild<QToolButton *>(QStringLiteral("holdButton"));
    QVERIFY(showsIcon(hold, m_files->imageDir() + "qml/ID_CUSTOM_NAIL.png"));
    if (pinned) {
        hold->click();
        QVERIFY(showsIcon(hold, m_files->imageDir() + "qml/ID_CUSTOM_NAILD.png"));
    }
    // Shown first, as a view that was never visible would pass the hidden case without being
    // tested.
    view->show();
    QEvent deactivate(QEvent::WindowDeactivate);
    // Called directly, so no real window activation is needed. The event is consumed in all four
    // cases, including those where the view stays.
    QVERIFY(view->eventFilter(view.get(), &deactivate));
    QCOMPARE(view->isVisible(), visible);

    // Other events and other objects pass.
    QEvent activate(QEvent::WindowActivate);
    QVERIFY(!view->eventFilter(view.get(), &activate));
    QVERIFY(!view->eventFilter(panelOf(*view), &deactivate));
}

void TestSubjectTools::annotationModeHidesAndUnpins()
{
    const auto view = makeView({group("A", 1)});
    // Together with the pin set below, only the pin keeps the view open, so losing it shows at the
    // next deactivation.
    view->setRemain(false);
    auto *hold = view->findChild<QToolButton *>(QStringLiteral("holdButton"));
    hold->click();
    view->show();

    // Neither notice may hide the view: the first is a mode change to another mode, the second has
    // the right value under the wrong name.
    view->slotStateChanged(QStringLiteral("frameMode"), QStringLiteral("ID_MODE_TEACHING"), QStringLiteral("ID_MODE_PREPARE"));
    view->slotStateChanged(QStringLiteral("frameClose"), QVariant(), QStringLiteral("ID_SLIDE_NEW_TRANSPARENT"));
    QVERIFY(view->isVisible());

    view->slotStateChanged(QStringLiteral("frameMode"), QStringLiteral("ID_MODE_TEACHING"),
                           QStringLiteral("ID_SLIDE_NEW_TRANSPARENT"));
    // Annotation mode overrides the pin: the view hides although it was pinned, and the pin is
    // released with it.
    QVERIFY(!view->isVisible());
    QVERIFY(showsIcon(hold, m_files->imageDir() + "qml/ID_CUSTOM_NAIL.png"));
    // Unpinned: the next deactivation hides it.
    view->show();
    QEvent deactivate(QEvent::WindowDeactivate);
    view->eventFilter(view.get(), &deactivate);
    QVERIFY(!view->isVisible());

    view->findChild<QToolButton *>(QStringLiteral("closeButton"))->click();
    QVERIFY(!view->isVisible());
}

void TestSubjectTools::subjectNoticeRebuilds()
{
    const auto view = makeView({group("A", 1), group("B", 1)});
    // Opens the second group, so that a return to the first proves the panel was rebuilt and not
    // merely kept.
    headingOf(*view, "B")->click();
    QPointer<QFrame> before = panelOf(*view);

    // Unchanged subject, the notified values ignored: a new panel, first group open.
    view->slotStateChanged(QStringLiteral("frameSubject"), kMaths, kMaths);
    // The notice names maths, but the frame still holds physics, and physics is what the view asks
    // for. The notice is only a signal to read the frame again.
    QCOMPARE(m_app->callLog()->summary(), QStringList{"module:getSubjectActions"});
    QCOMPARE(m_app->callLog()->entries().first().params.value("subject").toString(), kPhysics);
    QVERIFY(panelOf(*view) != before);
    QVERIFY(headingOf(*view, "A")->isChecked());
    QVERIFY(!headingOf(*view, "B")->isChecked());

    m_app->moduleManager()->setSubjectActions(kMaths, {group("Geometry", 2)});
    // Now the frame itself changes before the notice, so the headings and the title follow the new
    // subject.
    m_app->frame()->setParameters(QStringLiteral("frameSubject"), kMaths);
    view->slotStateChanged(QStringLiteral("frameSubject"), kPhysics, kMaths);
    QVERIFY(headingOf(*view, "Geometry"));
    QVERIFY(!headingOf(*view, "A"));
    QCOMPARE(view->findChild<QLabel *>()->text(), QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR IDR_SUBJECT"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!before);
}

void TestSubjectTools::dragsByTheTitle()
{
    const auto view = makeView({group("A", 1)});
    view->move(100, 100);
    view->show();
    // The drag works with global positions, which are dependable only once the window is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QLabel *title = view->findChild<QLabel *>();
    const QPoint start = title->rect().center();
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, start);
    // Built by hand and sent to the view, not the title. Its global position lies 30 right and 40
    // below the press, so the window must go from (100, 100) to (130, 140). A move event names no
    // button of its own; the held one is in the button state.
    QMouseEvent drag(QEvent::MouseMove, QPointF(start), QPointF(title->mapToGlobal(start) + QPoint(30, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &drag);
    QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, start);
    QCOMPARE(view->pos(), QPoint(130, 140));

    // After the release moves no longer drag.
    QMouseEvent idle(QEvent::MouseMove, QPointF(start), QPointF(title->mapToGlobal(start) + QPoint(50, 50)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Sent with no button held and after the release, so the window has to stay where the drag
    // left it.
    QCoreApplication::sendEvent(view.get(), &idle);
    QCOMPARE(view->pos(), QPoint(130, 140));
}

// Creates the QApplication that the widgets and the event delivery in these tests depend on, then
// runs the private slots.
QTEST_MAIN(TestSubjectTools)
#include "tst_subjecttools.moc"
