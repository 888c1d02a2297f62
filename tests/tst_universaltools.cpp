// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/zbpaneltitle.h"
#include "exampleapplication.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"
#include "zbuniversaltoolnailpanel.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The tools row by row, as the panel shows them.
const QStringList kTools = {
    QStringLiteral("ID_TOOL_COMPASS"),      QStringLiteral("ID_TOOL_3060TRIANGLE"),   QStringLiteral("ID_TOOL_RULER"),
    QStringLiteral("ID_TOOL_4545TRIANGLE"), QStringLiteral("ID_TOOL_PROTRACTOR"),     QStringLiteral("ID_TOOL_SPOTLIGHT"),
    QStringLiteral("ID_TOOL_CURTAIN"),      QStringLiteral("ID_TOOL_ZOOMIN"),         QStringLiteral("ID_TOOL_SCREENKEYBOARD"),
    QStringLiteral("ID_TOOL_COMPUTER"),     QStringLiteral("ID_TOOL_CLOCK_TIMER"),    QStringLiteral("ID_TOOL_SCREENCAPTURER"),
    QStringLiteral("ID_TOOL_VestaVK"),      QStringLiteral("ID_ITEM_VISUALIZER"),     QStringLiteral("ID_TOOL_3DTOOLS"),
    QStringLiteral("ID_ITEM_MINDMAP"),      QStringLiteral("ID_TOOL_REVERSALCARD"),   QStringLiteral("ID_TOOL_CLASSIFIACTION"),
    QStringLiteral("ID_TOOL_CONNECTION"),   QStringLiteral("ID_TOOL_NOTE")};

// Gives null when the layout is no grid, the cell is empty or it holds something other than a tool
// button. The panel must have been through init, because buttonPanel() is null before that.
QToolButton *toolAt(ZBUniversalToolNailPanel &panel, int row, int column)
{
    auto *grid = qobject_cast<QGridLayout *>(panel.buttonPanel()->layout());
    QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? qobject_cast<QToolButton *>(item->widget()) : nullptr;
}

// Finds a tool by the "ID" property its button carries, wherever it sits in the grid, and gives
// null if there is none. Like toolAt, it needs a panel that has been through init.
QToolButton *toolButton(ZBUniversalToolNailPanel &panel, const QString &id)
{
    for (QToolButton *button : panel.buttonPanel()->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

// The plain frames the panel holds directly: its content frames.
QList<QFrame *> contentFrames(QWidget &panel)
{
    QList<QFrame *> frames;
    for (QFrame *frame : panel.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        // findChildren also returns subclasses of QFrame, QLabel among them. Comparing the meta
        // object keeps only frames of exactly that class.
        if (frame->metaObject() == &QFrame::staticMetaObject)
            frames << frame;
    }
    return frames;
}

// The button grid's hover sheet names a colour the style sheet parser
// warns about each time a tool is shown; that is the grid's own matter.
QtMessageHandler g_previousHandler = nullptr;

void dropGridSheetWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QCssParser::parseColorValue")))
        return;
    // The pointer is set only after qInstallMessageHandler has returned, so it can still be null
    // for a message arriving in between.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// Tests the tool panel against an application object and a resource fixture that init makes anew
// for each test, and for each data row of it. Panels come from makePanel and live in the test
// function, so they are gone before cleanup takes away the application they point to.
class TestUniversalTools : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sizes_data();
    void sizes();
    void fixedToolGrid();
    void titleBarGetsFrameImages();
    void click_data();
    void click();
    void retranslate_data();
    void retranslate();
    void secondInitKeepsGrid();
    void titleBarDeactivation_data();
    void titleBarDeactivation();

private:
    std::unique_ptr<ZBUniversalToolNailPanel> makePanel(const QVariantMap &map = QVariantMap());

    // Declared before the fixture so that, should both still be set at the end, the fixture is
    // destroyed first, as in cleanup.
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<ResourceFixture> m_resources;
};

void TestUniversalTools::initTestCase()
{
    quietPlatformMessages();
    // Installed last, so that the handler in place by then is the one that gets the messages the
    // filter lets through.
    g_previousHandler = qInstallMessageHandler(dropGridSheetWarnings);
}

void TestUniversalTools::init()
{
    m_app = std::make_unique<ExampleApplication>();
    m_resources = std::make_unique<ResourceFixture>();
    QVERIFY(m_resources->isValid());
    m_resources->pointFrameAt(m_app->frame());
    // These defaults equal the "1920 to 3839" row of sizes_data. A test that wants others must set
    // them before it calls makePanel.
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), QSize(48, 48));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), 14);
}

void TestUniversalTools::cleanup()
{
    // The fixture was set up against the application's frame, so it goes first, in the reverse
    // order of init.
    m_resources.reset();
    m_app.reset();
}

// The application is handed over as a plain pointer and before init, which builds the button grid.
// The panel comes back hidden; tests that depend on visibility or final geometry call show
// themselves.
std::unique_ptr<ZBUniversalToolNailPanel> TestUniversalTools::makePanel(const QVariantMap &map)
{
    auto panel = std::make_unique<ZBUniversalToolNailPanel>();
    panel->setIZBApplication(m_app.get());
    panel->init(map);
    return panel;
}

void TestUniversalTools::sizes_data()
{
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<QSize>("panel");

    // The columns hang together: five buttons across and four down plus 20 each way make the grid,
    // 5 * 64 + 20 = 340 and 4 * 56 + 20 = 244. The panel adds 20 to the width and 60 to the
    // height, giving 360 by 304. The other rows follow the same sums.
    QTest::newRow("below 1920") << QSize(32, 32) << 12 << QSize(64, 56) << QSize(340, 244) << QSize(360, 304);
    QTest::newRow("1920 to 3839") << QSize(48, 48) << 14 << QSize(84, 76) << QSize(440, 324) << QSize(460, 384);
    QTest::newRow("3840 and more") << QSize(64, 64) << 16 << QSize(104, 96) << QSize(540, 404) << QSize(560, 464);
}

void TestUniversalTools::sizes()
{
    QFETCH(QSize, iconSize);
    QFETCH(int, fontHeight);
    QFETCH(QSize, button);
    QFETCH(QSize, grid);
    QFETCH(QSize, panel);
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), iconSize);
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), fontHeight);
    auto tools = makePanel();

    QCOMPARE(toolButton(*tools, QStringLiteral("ID_TOOL_NOTE"))->size(), button);
    QCOMPARE(tools->buttonPanel()->size(), grid);
    // Minimum and maximum are the same, which means the user cannot resize the panel.
    QCOMPARE(tools->minimumSize(), panel);
    QCOMPARE(tools->maximumSize(), panel);
}

void TestUniversalTools::fixedToolGrid()
{
    // The host's own list does not change the tools.
    auto panel = makePanel({{QStringLiteral("IDList"), QStringList{QStringLiteral("ID_TOOL_RULER")}}});

    QCOMPARE(panel->buttonPanel()->findChildren<QToolButton *>().size(), 20);
    for (int i = 0; i < kTools.size(); ++i) {
        // Five tools to a row: index 7 is row 1, column 2, where ID_TOOL_ZOOMIN belongs.
        QToolButton *button = toolAt(*panel, i / 5, i % 5);
        QVERIFY(button);
        QCOMPARE(button->property("ID").toString(), kTools.at(i));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    // Twenty tools fill rows 0 to 3 exactly, so a fifth row must not exist.
    QVERIFY(!toolAt(*panel, 4, 0));
    // The layout gives the buttons their final places when the panel is shown, so positions are
    // compared only after this.
    panel->show();
    const QRect compass = toolAt(*panel, 0, 0)->geometry();
    const QRect note = toolAt(*panel, 3, 4)->geometry();
    QVERIFY(compass.top() < note.top() && compass.left() < note.left());
    // Qt::Tool is made of several bits, some shared with other window types. Comparing the masked
    // flags with the whole mask requires all of them; a test for nonzero would pass for an
    // ordinary window.
    QCOMPARE(panel->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint), Qt::Tool | Qt::FramelessWindowHint);
}

void TestUniversalTools::titleBarGetsFrameImages()
{
    // The image has to exist before makePanel, since the title bar gets its icons during init. The
    // host's imageDir below must not keep the nail icon from being found.
    m_resources->addImage(QStringLiteral("qml"), QStringLiteral("ID_CUSTOM_NAIL"));
    const QString sheet = QStringLiteral("ZBPanelTitle{background-color: #fafafa;}");
    auto panel = makePanel({{QStringLiteral("imageDir"), QStringLiteral("/nowhere/")},
                            {QStringLiteral("TitlePanel_StyleSheet"), sheet}});

    auto *title = panel->findChild<ZBPanelTitle *>();
    QVERIFY(!title->nailButton()->icon().isNull());
    QCOMPARE(title->styleSheet(), sheet);
}

void TestUniversalTools::click_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::newRow("unpinned") << false;
    QTest::newRow("pinned") << true;
}

void TestUniversalTools::click()
{
    QFETCH(bool, pinned);
    auto panel = makePanel();
    panel->move(50, 40);
    panel->show();
    // The nail button pins the panel, and a pinned panel stays open after a tool is clicked.
    if (pinned)
        panel->findChild<ZBPanelTitle *>()->nailButton()->click();

    QStringList ids;
    QVariantMap anchor;
    bool visibleOnSignal = false;
    // The signal is delivered directly, inside ruler->click(), so the captured variables are
    // filled in by the time that call returns.
    connect(panel.get(), &ZBUniversalToolNailPanel::signalClickButton, this,
            [&](const QString &id, const QVariantMap &param) {
                ids << id;
                anchor = param;
                // Read inside the handler to catch the order of events: an unpinned panel must be
                // hidden already when the signal goes out, not just afterwards.
                visibleOnSignal = panel->isVisible();
            });
    QToolButton *ruler = toolButton(*panel, QStringLiteral("ID_TOOL_RULER"));
    // The anchor is expected in global coordinates. It is worked out before the click, while the
    // panel is still on screen in both rows.
    const QPoint corner = ruler->mapToGlobal(QPoint(0, 0));
    ruler->click();

    // Each emission adds an id, so this also shows that one click sends one signal.
    QCOMPARE(ids, QStringList{QStringLiteral("ID_TOOL_RULER")});
    QCOMPARE(visibleOnSignal, pinned);
    QCOMPARE(panel->isVisible(), pinned);
    QCOMPARE(anchor.value(QStringLiteral("x")).toInt(), corner.x());
    QCOMPARE(anchor.value(QStringLiteral("y")).toInt(), corner.y());
    QCOMPARE(anchor.value(QStringLiteral("width")).toInt(), ruler->width());
    QCOMPARE(anchor.value(QStringLiteral("height")).toInt(), ruler->height());
    QVERIFY(anchor.contains(QStringLiteral("position")));
}

void TestUniversalTools::retranslate_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
}

void TestUniversalTools::retranslate()
{
    QFETCH(QString, language);
    // Never given to init, this panel has a title but no grid, and retranslateUi has to cope with
    // that.
    ZBUniversalToolNailPanel bare;
    auto panel = makePanel();
    auto *title = panel->findChild<ZBPanelTitle *>();
    // With no translator installed, the ids themselves serve as texts. This is the starting point
    // that the checks after retranslateUi compare against.
    QCOMPARE(title->title(), QStringLiteral("ID_TOOLS"));
    QCOMPARE(toolButton(*panel, QStringLiteral("ID_TOOL_NOTE"))->toolTip(), QStringLiteral("ID_TOOL_NOTE"));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // The texts are looked up during these calls, so both must run while the translator is
    // installed. What they set stays on the widgets after it is removed, and later tests see plain
    // ids again.
    bare.retranslateUi();
    panel->retranslateUi();
    QCoreApplication::removeTranslator(&translator);

    // Before init only the title changes.
    QVERIFY(!bare.buttonPanel());
    // The translator is asked directly because it is no longer installed. The key sits in the
    // "QObject" context.
    QCOMPARE(bare.findChild<ZBPanelTitle *>()->title(), translator.translate("QObject", "ID_TOOLS"));
    QVERIFY(!title->title().isEmpty());
    QVERIFY(title->title() != QLatin1String("ID_TOOLS"));
    // Collecting the ids lets the loop go through all the tools instead of stopping at the first
    // one left untranslated.
    QStringList untranslated;
    for (const QString &id : kTools) {
        QToolButton *button = toolButton(*panel, id);
        if (button->toolTip() == id || button->toolTip().isEmpty() || button->text() == id)
            untranslated << id;
    }
    QCOMPARE(untranslated, QStringList());
}

void TestUniversalTools::secondInitKeepsGrid()
{
    auto panel = makePanel();
    // The grid and its parent frame are remembered so that the checks can tell the same objects
    // from equal-looking new ones.
    ZBToolbarButtonPanel *grid = panel->buttonPanel();
    QWidget *content = grid->parentWidget();
    panel->init({{QStringLiteral("TitlePanel_StyleSheet"), QStringLiteral("ZBPanelTitle{}")}});
    panel->show();

    QCOMPARE(panel->buttonPanel(), grid);
    // Exactly one content frame, and the old one: a second init must not leave another beside it.
    QCOMPARE(contentFrames(*panel), QList<QFrame *>{qobject_cast<QFrame *>(content)});
    QVERIFY(panel->layout()->indexOf(content) >= 0);
    QVERIFY(grid->isVisible());
    // Being in the layout is not enough; the frame must also have been given room.
    QVERIFY(content->height() > 0);
    // If the second init connected the buttons again, a single click would be counted twice here.
    QSignalSpy sent(panel.get(), &ZBUniversalToolNailPanel::signalClickButton);
    toolButton(*panel, QStringLiteral("ID_TOOL_COMPASS"))->click();
    QCOMPARE(sent.size(), 1);
}

void TestUniversalTools::titleBarDeactivation_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::newRow("unpinned") << false;
    QTest::newRow("pinned") << true;
}

void TestUniversalTools::titleBarDeactivation()
{
    QFETCH(bool, pinned);
    auto panel = makePanel();
    panel->show();
    auto *title = panel->findChild<ZBPanelTitle *>();
    if (pinned)
        title->nailButton()->click();

    QEvent deactivate(QEvent::WindowDeactivate);
    // The event goes to the title bar, not to the panel, and sendEvent handles it before
    // returning, so the outcome can be read at once. Unpinned, the panel hides; pinned, it stays.
    QCoreApplication::sendEvent(title, &deactivate);
    QCOMPARE(panel->isVisible(), pinned);
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestUniversalTools)
#include "tst_universaltools.moc"
