// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/popupanchor.h"
#include "common/zbpaneltitle.h"
#include "common/zbpanelwithnail.h"
#include "exampleapplication.h"
#include "exampleimagecuthost.h"
#include "pen_shape/zbiamgecutpanel.h"
#include "quietmessages.h"
#include "syntheticmouse.h"
#include "testenvironment.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Reaches the panel's state the way a derived panel does.
class OpenNailPanel : public ZBPanelWithNail
{
public:
    using ZBPanelWithNail::ZBPanelWithNail;
    bool nailed() const { return m_bNailed; }
    ZBPanelTitle *title() const { return m_pTitle; }
    QVBoxLayout *panelLayout() const { return m_pLayout; }
    QWidget *content() const { return m_pContent; }
};

// The event lives on the stack, which works because sendEvent() delivers it before returning and
// does not take ownership. Callers can therefore check the widget's state on the next line.
void deactivate(QWidget *widget)
{
    QEvent event(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(widget, &event);
}

// Finds a button by its dynamic "ID" property, since the buttons are told apart by that value.
// Returns nullptr when no button carries the id, so a caller using an unfamiliar id has to check
// the result.
QToolButton *buttonOf(ZBToolbarButtonPanel *panel, const QString &id)
{
    for (QToolButton *button : panel->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

} // namespace

// The nail panel (pinning, closing, dragging, its content) and the
// image-cut panel built on it.
class TestNailPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void deactivationClosesOnlyUnpinned_data();
    void deactivationClosesOnlyUnpinned();
    void nailTwiceUnpins();
    void closeUnpins();
    void dragMovesPinnedInParentAndWindowOnScreen_data();
    void dragMovesPinnedInParentAndWindowOnScreen();
    void contentReplacementAndHeights();
    void titleTexts();

    void imageCutGeometry();
    void imageCutRelaysClicks();
    void imageCutStaysPinned();
    void imageCutSecondInitKeepsButtons();
    void imageCutRetranslatesTitleOnly();

private:
    std::unique_ptr<ZBIamgeCutPanel> makeImageCut();

    // Declared before m_app, so it is constructed earlier and destroyed later than the
    // application.
    TestEnvironment m_env;
    std::unique_ptr<ExampleApplication> m_app;
};

// Qt Test calls this before each test function and each data row, so frame parameters set by one
// test do not reach the next.
void TestNailPanel::init()
{
    m_app = std::make_unique<ExampleApplication>();
    m_app->frame()->setDesktopWidth(1920);
}

void TestNailPanel::cleanup()
{
    m_app.reset();
}

// The frame parameters are set and the application is handed over before init(), so the panel is
// built with both in place. The panel must not outlive m_app; the tests hold it in a local
// variable, which is gone before cleanup() runs.
std::unique_ptr<ZBIamgeCutPanel> TestNailPanel::makeImageCut()
{
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), QSize(48, 48));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), 14);
    auto panel = std::make_unique<ZBIamgeCutPanel>();
    panel->setIZBApplication(m_app.get());
    panel->init(ExampleImageCutHost::panelSpec(m_app->frame()->getParameters(QStringLiteral("imageDir")).toString()));
    return panel;
}

void TestNailPanel::deactivationClosesOnlyUnpinned_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::newRow("unpinned") << false;
    QTest::newRow("pinned") << true;
}

// The row's value is also the expected result: unpinned (false) must end hidden and not nailed,
// pinned (true) must stay visible and nailed.
void TestNailPanel::deactivationClosesOnlyUnpinned()
{
    QFETCH(bool, pinned);
    OpenNailPanel panel(nullptr);
    panel.show();
    if (pinned)
        panel.title()->nailButton()->click();
    // Sent to the title bar, not to the panel, so the check also covers the way from the title's
    // event to the panel's closing.
    deactivate(panel.title());
    QCOMPARE(panel.isVisible(), pinned);
    QCOMPARE(panel.nailed(), pinned);
    QCOMPARE(panel.title()->isNailed(), pinned);
}

// Tells the two pin states apart by colour: red is the picture for unpinned, blue the one for
// pinned.
void TestNailPanel::nailTwiceUnpins()
{
    // Declared before the panel, so the pictures stay on disk for as long as the panel exists.
    QTemporaryDir images;
    QVERIFY(QDir(images.path()).mkpath(QStringLiteral("qml")));
    QImage nail(8, 8, QImage::Format_ARGB32);
    nail.fill(Qt::red);
    QVERIFY(nail.save(images.filePath(QStringLiteral("qml/ID_CUSTOM_NAIL.png"))));
    nail.fill(Qt::blue);
    QVERIFY(nail.save(images.filePath(QStringLiteral("qml/ID_CUSTOM_NAILD.png"))));

    OpenNailPanel panel(nullptr);
    panel.title()->init({{QStringLiteral("imageDir"), images.path() + QLatin1Char('/')}});
    QPushButton *nailButton = panel.title()->nailButton();
    // Reads the icon afresh on each call and samples a pixel near the middle of the 8 x 8 picture,
    // so it follows every icon change.
    const auto colour = [nailButton]() { return nailButton->icon().pixmap(8, 8).toImage().pixelColor(4, 4); };
    QCOMPARE(colour(), QColor(Qt::red));

    nailButton->click();
    QVERIFY(panel.nailed());
    QCOMPARE(colour(), QColor(Qt::blue));
    nailButton->click();
    QVERIFY(!panel.nailed());
    QVERIFY(!panel.title()->isNailed());
    QCOMPARE(colour(), QColor(Qt::red));
}

// Closing has to reset the pin in both the panel and its title; otherwise a panel shown again
// would ignore the loss of activation.
void TestNailPanel::closeUnpins()
{
    OpenNailPanel panel(nullptr);
    panel.show();
    panel.title()->nailButton()->click();
    QVERIFY(panel.nailed());
    panel.title()->closeButton()->click();
    QVERIFY(!panel.isVisible());
    QVERIFY(!panel.nailed());
    QVERIFY(!panel.title()->isNailed());

    // Shown again it is unpinned, so losing activation closes it.
    panel.show();
    deactivate(panel.title());
    QVERIFY(!panel.isVisible());
}

void TestNailPanel::dragMovesPinnedInParentAndWindowOnScreen_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::newRow("pinned child") << true;
    QTest::newRow("unpinned window") << false;
}

// Both rows make the same drag but measure it differently: a pinned child by its position in the
// parent, an unpinned window by its place on the screen.
void TestNailPanel::dragMovesPinnedInParentAndWindowOnScreen()
{
    QFETCH(bool, pinned);
    QWidget host;
    host.setGeometry(100, 80, 500, 400);
    host.show();
    // Global positions are compared below, so the host has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Unpinned, the derived panels are frameless tool windows.
    OpenNailPanel panel(pinned ? &host : nullptr);
    // Set before the geometry and show(), because setWindowFlags() hides a widget that is already
    // visible.
    if (!pinned)
        panel.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    panel.setGeometry(40, 30, 200, 150);
    panel.show();
    if (pinned)
        panel.title()->nailButton()->click();
    const QPoint before = pinned ? panel.pos() : panel.mapToGlobal(QPoint(0, 0));

    // The grip is at (20, 20) and the pointer goes to (35, 15), so the panel must move by (35 -
    // 20, 15 - 20) = (15, -5). The release repeats the last point and adds no movement.
    SyntheticMouse::press(panel.title(), QPoint(20, 20));
    SyntheticMouse::move(panel.title(), QPoint(35, 15));
    SyntheticMouse::release(panel.title(), QPoint(35, 15));

    const QPoint after = pinned ? panel.pos() : panel.mapToGlobal(QPoint(0, 0));
    QCOMPARE(after - before, QPoint(15, -5));

    // Without a press, a move does nothing.
    SyntheticMouse::move(panel.title(), QPoint(80, 80), false);
    QCOMPARE(pinned ? panel.pos() : panel.mapToGlobal(QPoint(0, 0)), after);
}

void TestNailPanel::contentReplacementAndHeights()
{
    OpenNailPanel panel(nullptr);
    panel.resize(300, 200);
    // Setting no content on a panel that has none must be accepted and leave it without content.
    panel.setContentPanel(nullptr);
    QVERIFY(!panel.content());

    auto *first = new QFrame(&panel);
    panel.setContentPanel(first);
    QCOMPARE(panel.panelLayout()->indexOf(first), 1);
    // Before the panel is shown the height comes from setContentPanel() itself: 200 - 52 - 2 - 1 =
    // 145. Once the layout has run it is 146, one more.
    QCOMPARE(first->height(), 200 - 52 - 2 - 1);
    panel.show();
    // The title bar and the layout's margins of 1 take the rest, so the
    // panel keeps its height instead of growing with every resize.
    QTest::qWait(50);
    QCOMPARE(panel.height(), 200);
    QCOMPARE(first->height(), 200 - 52 - 2);
    panel.resize(300, 260);
    // Gives the event loop time to run the layout; a panel that grew with each resize would show
    // it here.
    QTest::qWait(50);
    QCOMPARE(panel.height(), 260);
    QCOMPARE(first->height(), 260 - 52 - 2);

    auto *second = new QFrame(&panel);
    // The QPointer turns null if the frame is deleted, so it shows that replacing the content
    // leaves the old frame alive as a child of the panel.
    QPointer<QFrame> kept(first);
    panel.setContentPanel(second);
    QVERIFY(kept);
    // An index of -1 means the old frame has left the layout, while the new one takes the same
    // place, 1.
    QCOMPARE(panel.panelLayout()->indexOf(first), -1);
    QCOMPARE(panel.panelLayout()->indexOf(second), 1);
    // isHidden() reports explicit hiding only. The replaced frame is not hidden by the panel, so a
    // caller that wants it out of sight has to see to that.
    QVERIFY(!first->isHidden());

    panel.setContentPanel(nullptr);
    QCOMPARE(panel.panelLayout()->indexOf(second), -1);

    // A panel lower than its title bar leaves the content no height.
    OpenNailPanel low(nullptr);
    low.resize(300, 30);
    auto *squeezed = new QFrame(&low);
    low.setContentPanel(squeezed);
    // 30 - 52 - 2 - 1 would be negative, so the height has to stop at 0.
    QCOMPARE(squeezed->height(), 0);
}

void TestNailPanel::titleTexts()
{
    OpenNailPanel panel(nullptr);
    QCOMPARE(panel.title()->title(), QStringLiteral("title"));
    QCOMPARE(panel.title()->subtitle(), QStringLiteral("subtitle"));
    panel.setTitle(QStringLiteral("ID_A"), QStringLiteral("ID_B"));
    // Fetched once and used again after the second setTitle(), which must therefore change these
    // same labels instead of making new ones. The title label comes before the subtitle label
    // among the children.
    const QList<QLabel *> labels = panel.title()->findChildren<QLabel *>();
    QCOMPARE(labels.at(0)->text(), QStringLiteral("ID_A"));
    QCOMPARE(labels.at(1)->text(), QStringLiteral("ID_B"));
    // Leaving out the second argument clears the subtitle instead of keeping "ID_B".
    panel.setTitle(QStringLiteral("Images"));
    QCOMPARE(panel.title()->title(), QStringLiteral("Images"));
    QVERIFY(panel.title()->subtitle().isEmpty());
    QVERIFY(labels.at(1)->text().isEmpty());
}

void TestNailPanel::imageCutGeometry()
{
    const auto panel = makeImageCut();
    ZBToolbarButtonPanel *buttons = panel->buttonPanel();
    QVERIFY(buttons);
    const QList<QToolButton *> all = buttons->findChildren<QToolButton *>();
    QCOMPARE(all.size(), 5);
    QStringList ids;
    for (QToolButton *button : all) {
        QCOMPARE(button->size(), QSize(62, 62));
        ids << button->property("ID").toString();
    }
    // findChildren() returns the buttons in child order, so this fixes the order in which they are
    // created as well as their ids.
    QCOMPARE(ids, (QStringList{"ID_MATH_2D_CIRCLE", "ID_MATH_2D_NormalQuadrilateral", "ID_MATH_2D_NormalTrilateral",
                               "IDR_ZB_CANCEL", "ID_ZB_COMPLETE"}));
    // A height of 92 holds one row of buttons 62 high. Five of them take 5 * 62 = 310 of the 380
    // in width, which leaves 70 for gaps and margins.
    QCOMPARE(buttons->size(), QSize(380, 92));
    QCOMPARE(panel->size(), QSize(400, 152));
    // Equal minimum and maximum sizes mean that the panel cannot be resized.
    QCOMPARE(panel->minimumSize(), panel->maximumSize());
    QVERIFY(panel->windowFlags() & Qt::Tool);
    QVERIFY(panel->windowFlags() & Qt::FramelessWindowHint);
}

// Follows a click from the button through the panel's signal to the host, which keeps cancelling
// and picking a shape apart.
void TestNailPanel::imageCutRelaysClicks()
{
    const auto panel = makeImageCut();
    ExampleImageCutHost host(panel.get());
    panel->show();
    QSignalSpy spy(panel.get(), &ZBIamgeCutPanel::signalClickButton);
    QToolButton *cancel = buttonOf(panel->buttonPanel(), QStringLiteral("IDR_ZB_CANCEL"));
    QVERIFY(cancel);
    const QSize sizeBefore = panel->size();
    cancel->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("IDR_ZB_CANCEL"));
    // The second argument is the anchor of the clicked button. It is computed again here after the
    // click, so it matches only while button and panel keep their places.
    QCOMPARE(spy.at(0).at(1).toMap(), PopupAnchor::fullForm(cancel, panel->buttonPanel()));
    QCOMPARE(panel->size(), sizeBefore);
    QCOMPARE(host.outcome(), QStringLiteral("IDR_ZB_CANCEL"));

    buttonOf(panel->buttonPanel(), QStringLiteral("ID_MATH_2D_CIRCLE"))->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(host.cutShape(), QStringLiteral("ID_MATH_2D_CIRCLE"));
}

// The panel is nailed without any click, and its nail button is hidden, so the user has no button
// to unpin it with.
void TestNailPanel::imageCutStaysPinned()
{
    const auto panel = makeImageCut();
    panel->show();
    auto *title = panel->findChild<ZBPanelTitle *>();
    QVERIFY(title);
    QVERIFY(title->isNailed());
    QVERIFY(title->nailButton()->isHidden());
    deactivate(title);
    QVERIFY(panel->isVisible());
    // The close button still closes it, unpinned as any closed nail panel.
    title->closeButton()->click();
    QVERIFY(!panel->isVisible());
    QVERIFY(!title->isNailed());
}

// A second init() must reuse the button panel and its frame. Pointers taken before the call are
// compared afterwards, which catches a rebuild that happens to look the same.
void TestNailPanel::imageCutSecondInitKeepsButtons()
{
    const auto panel = makeImageCut();
    ZBToolbarButtonPanel *buttons = panel->buttonPanel();
    QWidget *content = buttons->parentWidget();
    panel->init(ExampleImageCutHost::panelSpec(QString()));
    QCOMPARE(panel->buttonPanel(), buttons);
    QCOMPARE(panel->findChildren<ZBToolbarButtonPanel *>().size(), 1);
    // The buttons' frame is the one the panel shows.
    QCOMPARE(buttons->parentWidget(), content);
    QCOMPARE(panel->layout()->indexOf(content), 1);
    QCOMPARE(panel->size(), QSize(400, 152));
}

void TestNailPanel::imageCutRetranslatesTitleOnly()
{
    const auto panel = makeImageCut();
    auto *title = panel->findChild<ZBPanelTitle *>();
    // With no translator installed, a text is shown as its identifier.
    QCOMPARE(title->title(), QStringLiteral("ID_ZB_ITEM_IMAGECUT"));
    QToolButton *complete = buttonOf(panel->buttonPanel(), QStringLiteral("ID_ZB_COMPLETE"));
    QCOMPARE(complete->toolTip(), QStringLiteral("ID_ZB_COMPLETE"));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_zh_CN.qm")));
    qApp->installTranslator(&translator);
    panel->retranslateUi();
    // Removed before the checks, because a failing QCOMPARE returns from the function at once. The
    // title keeps the text that retranslateUi() gave it.
    qApp->removeTranslator(&translator);

    QCOMPARE(title->title(), QStringLiteral("图片裁剪"));
    // The tooltip keeps its identifier: retranslateUi() reaches the title but not the buttons.
    QCOMPARE(complete->toolTip(), QStringLiteral("ID_ZB_COMPLETE"));
}

QTEST_MAIN(TestNailPanel)
#include "tst_nailpanel.moc"
