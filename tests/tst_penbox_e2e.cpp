// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "examplepenboxhost.h"
#include "pen_shape/brushrecord.h"
#include "pen_shape/zbpenboxpanel.h"
#include "pen_shape/zbpenboxview.h"
#include "penboxfixture.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/zbmovebutton.h"
#include "testenvironment.h"
#include "toolbarfixture.h"
#include "zbframe.h"

#include <QFrame>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The pen button's identifier on the toolbar. signalClickButton carries it when a tap is to open
// the box, and carries a pen's own identifier instead when the tap switches back to that pen.
const QString kPenBox = QStringLiteral("IDR_MAIN_TOOLBAR_PEN_BOX");
const QString kSmooth = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
const QString kFluorescent = QStringLiteral("ID_ITEM_STROKE_FLUORESCENT");

// Controls are found by their dynamic "ID" property, at any depth below the frame. The first match
// wins, and nullptr comes back when no button has the ID.
QToolButton *controlWithId(const QFrame *frame, const QString &id)
{
    for (QToolButton *button : frame->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

// Buttons without an "ID" property are left out, so positions in the result count identified
// controls, in the order findChildren gives them.
QList<QToolButton *> controlsIn(const QFrame *frame)
{
    QList<QToolButton *> controls;
    for (QToolButton *button : frame->findChildren<QToolButton *>()) {
        // isValid() tells a property that was never set from one that is set but empty.
        if (button->property("ID").isValid())
            controls << button;
    }
    return controls;
}

} // namespace

// The pen from end to end: a toolbar tap opens the pen box beside the
// button, a pick reaches the host as a brush record, the host reports the
// pen back and the toolbar's pen button follows it.
class TestPenBoxEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before each test function and each data row, and cleanup() after it, so
    // no test sees the toolbar, box or host of another.
    void init();
    void cleanup();

    void pickReachesHostAndToolbarFollows();
    void firstPickNamesTheStartPen();
    void addedTextureKeepsTheBuiltInOnes();
    void switchedPenOpensTheBox();
    void selectionKeepsThePenButton();
    void everyPenReportsAndDraws_data();
    void everyPenReportsAndDraws();
    void placementBesideTheButton_data();
    void placementBesideTheButton();
    void handwritingStartsOnTheHostLanguage_data();
    void handwritingStartsOnTheHostLanguage();

private:
    void tap(ZBMoveButton *button);

    // Declared in the order init() fills them, so that even plain destruction would run from the
    // host back to the environment, as cleanup() does by hand.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<PenBoxImages> m_images;
    std::unique_ptr<ToolbarFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    // Not owned here: the toolbar is a child of m_window and is deleted with it.
    OVMMainToolbar *m_bar = nullptr;
    std::unique_ptr<ZBPenBoxView> m_penBox;
    std::unique_ptr<ExamplePenBoxHost> m_host;
};

// Builds the application first, then the toolbar, then the box, and last the host that joins the
// two. Each later step is handed something an earlier one made, so the order matters.
void TestPenBoxEndToEnd::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_images = std::make_unique<PenBoxImages>();
    m_fixture = std::make_unique<ToolbarFixture>();
    // QVERIFY returns from init() on failure, which leaves the later members null. cleanup() copes
    // with that, because resetting an empty unique_ptr does nothing.
    QVERIFY(m_images->isValid() && m_fixture->isValid());
    ExampleApplication *app = m_fixture->app();
    app->frame()->setParameters(QStringLiteral("imageDir"), m_images->path());
    // This pointer is static and outlives the test object's members, so cleanup() has to set it
    // back to null.
    ZBFrame::m_pIApp = app;

    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(0, 0, 800, 600);
    m_window->show();
    m_bar = new OVMMainToolbar(m_window.get(), QStringLiteral("ID_MODE_TEACHING"));
    // Qt::Tool makes the toolbar a window of its own although it has a parent. The position given
    // to move() below is therefore a screen position, and the parent still deletes it.
    m_bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_bar->setIZBApplication(app);
    m_bar->initWidget();
    // Low on the 600 pixel high screen, which leaves room for the box to open above the button.
    m_bar->move(20, 440);
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar));

    m_penBox = std::make_unique<ZBPenBoxView>();
    m_penBox->setIZBApplication(app);
    m_host = std::make_unique<ExamplePenBoxHost>(m_bar, m_penBox.get());
    // No language is passed as a second argument here; the handwriting test below covers what that
    // choice does.
    m_host->initPenBox({{QStringLiteral("TextureList"), m_images->textures()},
                        {QStringLiteral("StampList"), m_images->stamps()},
                        {QStringLiteral("LanguageList"), QStringList{QStringLiteral("zh_CN")}}});
}

void TestPenBoxEndToEnd::cleanup()
{
    // The host goes first because it was built on the toolbar and the box. Resetting the window
    // also deletes the toolbar, so m_bar dangles until it is cleared on the next line.
    m_host.reset();
    m_penBox.reset();
    m_window.reset();
    m_bar = nullptr;
    m_fixture.reset();
    m_images.reset();
    m_env.reset();
    ZBFrame::m_pIApp = nullptr;
}

// Sends a separate press and release, so the button's own mouse handling decides what the tap
// means, which calling click() would bypass.
void TestPenBoxEndToEnd::tap(ZBMoveButton *button)
{
    const QPoint centre = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
    // Let the tap's long-press timer run out before the next press.
    QTest::qWait(ZBMoveButton::LongPressInterval + 30);
}

// Follows one pick all the way round: tap, box, pen and colour, host record, toolbar button, and a
// second tap that must behave like the first.
void TestPenBoxEndToEnd::pickReachesHostAndToolbarFollows()
{
    ZBMoveButton *penButton = toolbarButton(*m_bar, kPenBox);
    QVERIFY(penButton);
    // The spy counts from here on, so the first tap below must account for exactly one command.
    QSignalSpy commands(m_bar, &OVMMainToolbar::signalClickButton);

    // The host started with the smooth pen active and said so: the tap
    // opens the box.
    QCOMPARE(penButton->property("newPenName").toString(), kSmooth);
    tap(penButton);
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.last().at(0).toString(), kPenBox);
    QVERIFY(m_penBox->isVisible());

    // The box opened beside the button, clear of it.
    const QRect button(penButton->mapToGlobal(QPoint(0, 0)), penButton->size());
    // Both rectangles are in screen coordinates and can be compared. QRect::bottom() is the last
    // row inside a rectangle, so a button whose top is 440 calls for a box whose bottom() is 439.
    const QRect box = m_penBox->frameGeometry();
    QVERIFY2(!box.intersects(button), "the pen box covers the button it belongs to");
    // It stands right above the button, over the button's centre, on the screen.
    QCOMPARE(box.bottom() + 1, button.top());
    QVERIFY(box.left() <= button.center().x() && button.center().x() <= box.right());
    // A box that touches the screen edge still passes: the limits are 799 for right() and 599 for
    // bottom().
    QVERIFY(QRect(0, 0, 800, 600).contains(box));

    ZBPenBoxPanel *panel = m_penBox->findChild<ZBPenBoxPanel *>();
    QVERIFY(panel);
    QSignalSpy brushes(m_penBox.get(), &ZBPenBoxView::signalSetCurrentBrush);

    // The user picks the highlighter, then a colour.
    QToolButton *fluorescent = controlWithId(panel->findFrameById(QStringLiteral("m_BtnFrame")), kFluorescent);
    QVERIFY(fluorescent);
    fluorescent->click();
    const QList<QToolButton *> swatches = controlsIn(panel->findFrameById(QStringLiteral("m_ColorFrame")));
    QVERIFY(swatches.size() > 2);
    // Picking the pen has already been reported to this spy, so the colour is measured as one
    // signal more than before, not as a fixed total.
    const int before = brushes.size();
    swatches.at(2)->click();
    QCOMPARE(brushes.size(), before + 1);

    // The host received the whole record and applied it.
    const QJsonObject record = m_host->currentRecord();
    // Comparing the whole object shows that the host keeps the record as it was sent, including
    // the settings of pens that were not touched.
    QCOMPARE(record, brushes.last().at(0).toJsonObject());
    QCOMPARE(record.value("CurBrush").toString(), kFluorescent);
    QCOMPARE(record.value(kFluorescent).toObject().value("Color").toString(), QStringLiteral("#eb4849"));
    QCOMPARE(m_host->activeModule(), kFluorescent);

    // The toolbar's pen button shows the chosen pen, and the next tap
    // opens the box again rather than switching pens.
    QCOMPARE(penButton->property("newPenName").toString(), kFluorescent);
    QCOMPARE(penButton->toolTip(), QObject::tr("ID_ITEM_STROKE_FLUORESCENT"));
    QVERIFY(penButton->isChecked());
    // The box must be hidden first, or the visibility check after the tap would pass without the
    // tap having done anything.
    m_penBox->hide();
    tap(penButton);
    QCOMPARE(commands.last().at(0).toString(), kPenBox);
    QVERIFY(m_penBox->isVisible());
}

// Picks a colour without choosing a pen first. The colour must be stored under the pen the host
// started with.
void TestPenBoxEndToEnd::firstPickNamesTheStartPen()
{
    tap(toolbarButton(*m_bar, kPenBox));
    QVERIFY(m_penBox->isVisible());
    ZBPenBoxPanel *panel = m_penBox->findChild<ZBPenBoxPanel *>();
    QVERIFY(panel);
    // The box opens on the host's pen, so that a first colour has a pen to go to.
    QVERIFY(controlWithId(panel->findFrameById(QStringLiteral("m_BtnFrame")), kSmooth)->isChecked());

    // A swatch's ID is its colour value, so the colour itself finds the button.
    controlWithId(panel->findFrameById(QStringLiteral("m_ColorFrame")), QStringLiteral("#eb4849"))->click();
    const QJsonObject record = m_host->currentRecord();
    QCOMPARE(record.value("CurBrush").toString(), kSmooth);
    // Settings are keyed by pen identifier, and none may be filed under an empty one.
    QVERIFY(!record.contains(QString()));
    QCOMPARE(record.value(kSmooth).toObject().value("Color").toString(), QStringLiteral("#eb4849"));
    QCOMPARE(m_host->activeModule(), kSmooth);
}

void TestPenBoxEndToEnd::addedTextureKeepsTheBuiltInOnes()
{
    QTemporaryDir pictures;
    const QString source = pictures.filePath(QStringLiteral("sand.png"));
    QVERIFY(PenBoxImages::writePicture(source, Qt::magenta));
    // The callback answers with the path at once, so the test has no dialog to drive. It captures
    // source by reference and must not be called after this function returns.
    m_penBox->setFileChooser([&](QWidget *) { return source; });
    QSignalSpy lists(m_penBox.get(), &ZBPenBoxView::signalSetListTexture);

    // Opening hands the box the host's lists; they must still hold the
    // built-in pictures when the user adds one of their own.
    tap(toolbarButton(*m_bar, kPenBox));
    ZBPenBoxPanel *panel = m_penBox->findChild<ZBPenBoxPanel *>();
    controlWithId(panel->findFrameById(QStringLiteral("m_BtnFrame")), QStringLiteral("ID_ITEM_STROKE_TEXTURE"))->click();
    // The add button sits among the textures, with the path of its picture as its ID.
    controlWithId(panel->findFrameById(QStringLiteral("m_TextureFrame")), m_images->addPath())->click();

    QCOMPARE(lists.size(), 1);
    // The expected order is the built-in pictures, then the new one, then the add entry, which
    // stays last.
    QVariantList expected = m_images->textures(14, false);
    // The list names a copy under the configuration folder, not the chosen file. The folder's path
    // must already end in a slash, as "texture/sand.png" is appended directly.
    const QString copy = m_fixture->app()->getFrame()->getParameters(QStringLiteral("configDir")).toString()
        + QStringLiteral("texture/sand.png");
    expected << PenBoxImages::entry(copy, QStringLiteral("down"))
             << PenBoxImages::entry(m_images->addPath(), QStringLiteral("down"));
    QCOMPARE(lists.first().at(0).toList(), expected);

    // The host keeps the new list for the next opening.
    m_penBox->hide();
    tap(toolbarButton(*m_bar, kPenBox));
    QCOMPARE(m_host->textures(), expected);
}

void TestPenBoxEndToEnd::switchedPenOpensTheBox()
{
    // The toolbar sends a pen's own identifier when it switches back to it.
    const QString laser = QStringLiteral("ID_ITEM_STROKE_LASER");
    // Emitting the signal takes the toolbar's part. The checks follow without returning to the
    // event loop, so the host has to react within the emit.
    emit m_bar->signalClickButton(laser, QVariantMap());
    QCOMPARE(m_host->activeModule(), laser);
    // A pen's identifier switches the pen and leaves the box closed; opening takes the pen
    // button's own identifier.
    QVERIFY(!m_penBox->isVisible());

    tap(toolbarButton(*m_bar, kPenBox));
    ZBPenBoxPanel *panel = m_penBox->findChild<ZBPenBoxPanel *>();
    QVERIFY(controlWithId(panel->findFrameById(QStringLiteral("m_BtnFrame")), laser)->isChecked());
    QCOMPARE(m_host->currentRecord().value("CurBrush").toString(), laser);
}

// The active module and the current brush are separate: the selection tool replaces the first and
// must leave the second alone.
void TestPenBoxEndToEnd::selectionKeepsThePenButton()
{
    ZBMoveButton *penButton = toolbarButton(*m_bar, kPenBox);
    QVERIFY(penButton);
    const QString select = QStringLiteral("ID_ITEM_STROKE_SELECT");
    emit m_bar->signalClickButton(select, QVariantMap());

    // The selection tool is the active module; the pen button still shows
    // the smooth pen, unchecked, and takes it up again.
    QCOMPARE(m_host->activeModule(), select);
    QCOMPARE(penButton->property("newPenName").toString(), kSmooth);
    QVERIFY(!penButton->isChecked());
    QCOMPARE(m_host->currentRecord().value("CurBrush").toString(), kSmooth);
    // Created after the emit above, so that signal is not counted and the tap must yield exactly
    // one.
    QSignalSpy commands(m_bar, &OVMMainToolbar::signalClickButton);
    tap(penButton);
    QCOMPARE(commands.size(), 1);
    // The button is unchecked, so the tap sends the pen's identifier and not the one that opens
    // the box.
    QCOMPARE(commands.last().at(0).toString(), kSmooth);
    QCOMPARE(m_host->activeModule(), kSmooth);
    QVERIFY(penButton->isChecked());
}

// The rows come from the brush record's own list, so a pen added there is tested without a change
// here.
void TestPenBoxEndToEnd::everyPenReportsAndDraws_data()
{
    QTest::addColumn<QString>("pen");
    for (const QString &pen : BrushRecord::penIds())
        QTest::newRow(qPrintable(pen)) << pen;
}

void TestPenBoxEndToEnd::everyPenReportsAndDraws()
{
    QFETCH(QString, pen);
    ZBMoveButton *penButton = toolbarButton(*m_bar, kPenBox);
    tap(penButton);
    ZBPenBoxPanel *panel = m_penBox->findChild<ZBPenBoxPanel *>();
    QVERIFY(panel);
    QSignalSpy brushes(m_penBox.get(), &ZBPenBoxView::signalSetCurrentBrush);
    QToolButton *choice = controlWithId(panel->findFrameById(QStringLiteral("m_BtnFrame")), pen);
    QVERIFY(choice && choice->isEnabled());
    // In a row for the pen the host started on, this clicks a button that is already checked, and
    // a report is still expected.
    choice->click();

    // The host hears of the pen, and the toolbar's pen button follows it.
    QVERIFY(!brushes.isEmpty());
    QCOMPARE(m_host->currentRecord().value("CurBrush").toString(), pen);
    QCOMPARE(m_host->activeModule(), pen);
    QCOMPARE(penButton->property("newPenName").toString(), pen);
    // The identifier is the text looked up for translation. Without a translation tr() returns it
    // unchanged, so the check holds either way.
    QCOMPARE(penButton->toolTip(), QObject::tr(qPrintable(pen)));

    // Every member the pen draws with holds a usable value.
    const QJsonObject settings = m_host->currentRecord().value(pen).toObject();
    // A missing member reads as 0 or as an empty string and so fails its check. Members with names
    // not listed below are passed over.
    for (const QString &member : BrushRecord::members(pen)) {
        if (member == QLatin1String("Width"))
            QVERIFY2(settings.value(member).toInt() > 0, qPrintable(member));
        else if (member == QLatin1String("Opacity"))
            QVERIFY2(settings.value(member).toDouble() > 0, qPrintable(member));
        else if (member == QLatin1String("Color") || member == QLatin1String("DrawTexture")
                 || member == QLatin1String("Stamp") || member == QLatin1String("Cap"))
            QVERIFY2(!settings.value(member).toString().isEmpty(), qPrintable(member));
    }
}

// The box is centred on the anchor, then kept on the screen. For "top", x is 300 + (40 - 200) / 2
// = 220 and y is 400 - 100 = 300.
void TestPenBoxEndToEnd::placementBesideTheButton_data()
{
    QTest::addColumn<QVariantMap>("anchor");
    QTest::addColumn<QPoint>("expected");
    const QVariantMap top{{"x", 300}, {"y", 400}, {"width", 40}, {"height", 40}, {"position", "top"}};
    QVariantMap bottom = top;
    bottom.insert("position", "bottom");
    QVariantMap leftEdge = top;
    leftEdge.insert("x", 0);
    QVariantMap shortForm{{"x", 300}, {"y", 100}, {"position", "bottom"}};
    // A 200 x 100 box on an 800 x 600 screen.
    QTest::newRow("top: above") << top << QPoint(220, 300);
    // Below the button, y is 400 + 40 = 440.
    QTest::newRow("bottom: below") << bottom << QPoint(220, 440);
    // Centring gives 0 + 20 - 100 = -80, which is moved to 0.
    QTest::newRow("kept on the screen") << leftEdge << QPoint(0, 300);
    // Without a width and height the anchor counts as a point: x is 300 - 100 = 200, and y stays
    // 100.
    QTest::newRow("short form") << shortForm << QPoint(200, 100);
    QVariantMap low = bottom;
    low.insert("y", 580);
    // 580 + 40 = 620 would run off the screen, so y becomes 600 - 100 = 500.
    QTest::newRow("clamped at the bottom") << low << QPoint(220, 500);
}

void TestPenBoxEndToEnd::placementBesideTheButton()
{
    QFETCH(QVariantMap, anchor);
    QFETCH(QPoint, expected);
    // The placement is a static function of anchor, box size and screen, so it is checked here
    // without any widget.
    QCOMPARE(ExamplePenBoxHost::placeBeside(anchor, QSize(200, 100), QRect(0, 0, 800, 600)), expected);
}

// A language counts only if the host's list offers it. Otherwise, or with none given, the first
// entry of the list is used.
void TestPenBoxEndToEnd::handwritingStartsOnTheHostLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("started");
    QTest::newRow("offered") << "en_US" << "en_US";
    QTest::newRow("none given") << QString() << "zh_CN";
    QTest::newRow("not offered") << "fr_FR" << "zh_CN";
}

void TestPenBoxEndToEnd::handwritingStartsOnTheHostLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, started);
    // This host has neither toolbar nor box, since only the record it sets up is read.
    ExamplePenBoxHost host(nullptr, nullptr);
    // The order of the list matters: zh_CN stands first and is therefore the fallback in two of
    // the rows.
    host.initPenBox({{QStringLiteral("LanguageList"), QStringList{QStringLiteral("zh_CN"), QStringLiteral("en_US")}}}, language);
    const QJsonObject handwriting = host.currentRecord().value(QStringLiteral("ID_TOOL_HANDWRITINGRECO")).toObject();
    QCOMPARE(handwriting.value(QStringLiteral("Lang")).toString(), started);
}

// Supplies main() and runs the private slots. The class is defined in a source file, so its
// generated moc code has to be included below.
QTEST_MAIN(TestPenBoxEndToEnd)
#include "tst_penbox_e2e.moc"
