// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "exampleeraserhost.h"
#include "testenvironment.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"
#include "toolbarpanel/zbtoolbarsliderpanel.h"
#include "toolbarpanel/zbtoolbartitlepanel.h"
#include "zbtoolbardeletewidget.h"

#include <QFrame>
#include <QLabel>
#include <QMatrix>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// This id plays two parts in eraserSpec: it names a button and it is the slider's SliderID. A
// slider move and a click on that button therefore arrive as the same command and can be compared
// directly.
const QString kPixel = QStringLiteral("ID_ITEM_DELETE_PIXEL");
const QString kItem = QStringLiteral("ID_ITEM_DELETE_ITEM");
const QString kZoomIn = QStringLiteral("ID_SLIDE_THUMBNAIL_ZOOMIN");
const QString kZoomRate = QStringLiteral("ID_SLIDE_THUMBNAIL_ZOOMRATE");

// A button panel of 150 x 80, a slider panel 50 high and, in the Lumora
// edition with a 14-pixel font, a title 42 high.
QVariantMap eraserSpec(const QVariantMap &more = {})
{
    // One row of three 50 x 80 buttons without margins or spacing gives the 150 x 80 that
    // geometry() relies on: 3 * 50 = 150. Adding an id or changing the column count shifts the
    // expected sizes there.
    QVariantMap spec{{"Button", QVariantMap{{"IDList", QStringList{kPixel, kItem, "ID_TOOL_SPOTLIGHT"}},
                                            {"Column", 3},
                                            {"margins", 0},
                                            {"spacing", 0},
                                            {"buttonFixedSize", QSize(50, 80)}}},
                     {"Slider", QVariantMap{{"RadiusSize", 15}, {"SliderMinimum", 1}, {"SliderMaximum", 10}, {"SliderID", kPixel}}},
                     {"Title", QVariantMap{{"TitleID", "IDR_ITEM_DELETE"}, {"CloseBtnID", "ID_POPUP_CLOSE"}}}};
    // The merge works on top-level keys, and insert() replaces an entry that is already there. A
    // caller that passes its own "Slider" map replaces the whole nested map, not single settings
    // in it.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        spec.insert(it.key(), it.value());
    return spec;
}

QVariantMap zoomSpec()
{
    // The slider range is the zoom rate in thousandths, so 100 to 3000 covers rates 0.1 to 3.0,
    // and the value 1500 goes out as rate 1.5 and shows as 150%.
    return {{"HideParent", false},
            {"Button", QVariantMap{{"IDList", QStringList{"ID_SLIDE_THUMBNAIL_FIT"}}}},
            {"Slider", QVariantMap{{"SliderMinimum", 100}, {"SliderMaximum", 3000}, {"SliderID", kZoomIn}}}};
}

QToolButton *buttonOf(const ZBToolbarDeleteWidget &popup, const QString &id)
{
    // The search is recursive and takes the first button whose "ID" property equals the id. It
    // gives null when none does, and the tests use the result unchecked, so an id has to be in the
    // spec under test.
    for (QToolButton *button : popup.buttonPanel()->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

} // namespace

// The eraser and zoom pop-up: its geometry, the eraser widths and kinds it
// sends, hiding before a plain command goes out, and the zoom commands.
class TestDeleteWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void sliderMoveSendsTwiceTheWidth();
    void pixelClickSendsTheShownWidth();
    void objectEraserStaysOpen();
    void plainCommandHidesFirst_data();
    void plainCommandHidesFirst();
    void deactivation_data();
    void deactivation();
    void missingPanels();

    void zoomMoveSendsTheRate();
    void shownumberShowsTheScale();
    void pressAndReleaseSendTheMatrix();
    void withoutDelegateNothingIsSent();

    void hostAppliesTheEraser();

private:
    std::unique_ptr<ZBToolbarDeleteWidget> make(const QVariantMap &spec, bool withDelegate = false);

    TestEnvironment m_env;
    // Pop-ups get this as a raw pointer. They are local to a test function and so are destroyed
    // before cleanup() resets the application.
    std::unique_ptr<ExampleApplication> m_app;
};

void TestDeleteWidget::init()
{
    // A new application for each test keeps recorded commands and the canvas scale from leaking
    // into the next one.
    m_app = std::make_unique<ExampleApplication>();
    m_app->frame()->setDesktopWidth(1920);
    // The host applies a zoom rate at once.
    connect(m_app->commandTarget(), &RecordingCommandTarget::commandProcessed, m_app->commandTarget(),
            [this](const QString &id, const QVariantMap &params) {
                // A zoom command can also carry a matrix, as pressAndReleaseSendTheMatrix shows.
                // Without the check for "rate", a missing value would convert to 0.0 and set the
                // canvas scale to zero.
                if (id == kZoomRate && params.contains("rate"))
                    m_app->canvas()->setScaleRate(params.value("rate").toDouble());
            });
}

void TestDeleteWidget::cleanup()
{
    m_app.reset();
}

std::unique_ptr<ZBToolbarDeleteWidget> TestDeleteWidget::make(const QVariantMap &spec, bool withDelegate)
{
    // The order matters: the application and the optional delegate are set first, so that init()
    // finds them when it builds the panels from the spec.
    auto popup = std::make_unique<ZBToolbarDeleteWidget>();
    popup->setIZBApplication(m_app.get());
    if (withDelegate)
        popup->setWindowDelegate(m_app->windowDelegate());
    popup->init(spec);
    return popup;
}

void TestDeleteWidget::geometry_data()
{
    QTest::addColumn<QVariantMap>("more");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("card");
    QTest::addColumn<bool>("sliderShown");

    // The card is 172 high: title 42, buttons 80 and slider 50. The shadow adds 5 on each side,
    // which makes the window 160 x 182.
    QTest::newRow("shadow") << QVariantMap{{"ShadowEffect", true}} << QSize(160, 182) << QRect(5, 5, 150, 172) << true;
    // Without the shadow the width drops back to 150 but the height stays 182. The empty QRect
    // stands for "no card".
    QTest::newRow("no shadow") << QVariantMap{{"ShadowEffect", false}} << QSize(150, 182) << QRect() << true;
    QTest::newRow("shadow absent") << QVariantMap{} << QSize(150, 182) << QRect() << true;
    // Hiding the slider takes 60 off the height, its own 50 and 10 more: 182 becomes 122, and the
    // card goes from 172 to 112.
    QTest::newRow("slider hidden") << QVariantMap{{"ShadowEffect", true}, {"SliderHide", true}} << QSize(160, 122)
                                   << QRect(5, 5, 150, 112) << false;
}

void TestDeleteWidget::geometry()
{
    QFETCH(QVariantMap, more);
    QFETCH(QSize, size);
    QFETCH(QRect, card);
    QFETCH(bool, sliderShown);

    auto popup = make(eraserSpec(more));
    QCOMPARE(popup->buttonPanel()->size(), QSize(150, 80));
    QCOMPARE(popup->titlePanel()->height(), 42);
    QCOMPARE(popup->size(), size);
    QCOMPARE(popup->minimumSize(), size);
    // The pop-up is not shown in this test, so isVisible() would be false for any panel.
    // isHidden() tells whether the slider panel itself was hidden.
    QCOMPARE(popup->sliderPanel()->isHidden(), !sliderShown);
    // QLabel is a QFrame too, so a recursive search could return a label from inside a panel. The
    // card is a direct child of the pop-up.
    auto *frame = popup->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    const bool shadow = card.isValid();
    QCOMPARE(popup->testAttribute(Qt::WA_TranslucentBackground), shadow);
    if (shadow) {
        QVERIFY(frame);
        QCOMPARE(frame->geometry(), card);
        QVERIFY(frame->graphicsEffect());
        // With the shadow the panels sit on the card, otherwise directly on the pop-up.
        QCOMPARE(popup->buttonPanel()->parentWidget(), frame);
    } else {
        QCOMPARE(popup->buttonPanel()->parentWidget(), popup.get());
    }
}

void TestDeleteWidget::sliderMoveSendsTwiceTheWidth()
{
    auto popup = make(eraserSpec());
    // The spy is attached after init(), so anything emitted while the panels are built does not
    // count.
    QSignalSpy spy(popup.get(), &ZBToolbarDeleteWidget::signalClickButton);
    popup->sliderPanel()->slider()->setValue(7);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), kPixel);
    // The slider holds half the eraser width: 7 goes out as 14, while the label keeps showing 7.
    QCOMPARE(spy.at(0).at(1).toMap(), (QVariantMap{{"width", 14}}));
    QCOMPARE(popup->sliderPanel()->valueLabel()->text(), QStringLiteral("7"));
    QCOMPARE(popup->sliderPanel()->dotLabel()->size(), QSize(14, 14));
    // The dot is as wide as the eraser, 14 pixels. An offset of 8 centres it in 30, twice the
    // RadiusSize of 15: (30 - 14) / 2 = 8.
    QCOMPARE(popup->sliderPanel()->dotLabel()->pos(), QPoint(8, 8));
}

void TestDeleteWidget::pixelClickSendsTheShownWidth()
{
    auto popup = make(eraserSpec());
    // The spec gives no start value. The label shows 5, so the click below has to send 2 * 5 = 10
    // although the slider has not moved.
    QCOMPARE(popup->sliderPanel()->valueLabel()->text(), QStringLiteral("5"));
    QSignalSpy spy(popup.get(), &ZBToolbarDeleteWidget::signalClickButton);
    buttonOf(*popup, kPixel)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), kPixel);
    QCOMPARE(spy.at(0).at(1).toMap(), (QVariantMap{{"width", 10}}));

    popup->slotCurrentDeleteButton(kPixel);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toMap(), (QVariantMap{{"width", 10}}));
    // Ids are compared with case, so the lower-case spelling matches nothing and the count stays
    // at 2.
    popup->slotCurrentDeleteButton(QStringLiteral("id_item_delete_pixel"));
    QCOMPARE(spy.count(), 2);
}

void TestDeleteWidget::objectEraserStaysOpen()
{
    auto popup = make(eraserSpec());
    popup->show();
    QSignalSpy spy(popup.get(), &ZBToolbarDeleteWidget::signalClickButton);
    buttonOf(*popup, kItem)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), kItem);
    const QVariantMap anchor = spy.at(0).at(1).toMap();
    // Here the parameters describe a position, and "width" is one part of it. For the pixel eraser
    // the same key holds the eraser width.
    QVERIFY(anchor.contains("x") && anchor.contains("width") && anchor.contains("position"));
    QVERIFY(popup->isVisible());

    popup->slotCurrentDeleteButton(kItem);
    QCOMPARE(spy.count(), 2);
    // The pop-up has not moved since the click, so asking for the current eraser again yields an
    // equal map.
    QCOMPARE(spy.at(1).at(1).toMap(), anchor);
}

void TestDeleteWidget::plainCommandHidesFirst_data()
{
    QTest::addColumn<QVariantMap>("more");
    QTest::addColumn<bool>("hidden");

    // A spec without HideParent behaves as if it were true.
    QTest::newRow("HideParent absent") << QVariantMap{} << true;
    QTest::newRow("HideParent false") << QVariantMap{{"HideParent", false}} << false;
}

void TestDeleteWidget::plainCommandHidesFirst()
{
    QFETCH(QVariantMap, more);
    QFETCH(bool, hidden);

    auto popup = make(eraserSpec(more));
    popup->show();
    // Starting with true makes the row that expects hiding fail if the signal does not arrive at
    // all.
    bool visibleAtSignal = true;
    // The lambda runs inside the emit, so it sees the visibility at that moment. Checking after
    // the click alone could not tell hiding before the signal from hiding after it.
    connect(popup.get(), &ZBToolbarDeleteWidget::signalClickButton, this,
            [&]() { visibleAtSignal = popup->isVisible(); });
    buttonOf(*popup, "ID_TOOL_SPOTLIGHT")->click();
    QCOMPARE(visibleAtSignal, !hidden);
    QCOMPARE(popup->isVisible(), !hidden);
}

void TestDeleteWidget::deactivation_data()
{
    // Both tests fetch the same two columns, and HideParent decides in both whether the pop-up
    // goes away.
    plainCommandHidesFirst_data();
}

void TestDeleteWidget::deactivation()
{
    QFETCH(QVariantMap, more);
    QFETCH(bool, hidden);

    auto popup = make(eraserSpec(more));
    popup->show();
    QEvent event(QEvent::WindowDeactivate);
    // sendEvent delivers at once and leaves ownership with the caller, so the event can live on
    // the stack and no real focus change is needed.
    QCoreApplication::sendEvent(popup.get(), &event);
    QCOMPARE(popup->isVisible(), !hidden);
}

void TestDeleteWidget::missingPanels()
{
    // A pop-up of buttons only: none of the panel operations may touch the
    // missing slider or title, and the pixel eraser still reaches the host.
    auto popup = make({{"Button", QVariantMap{{"IDList", QStringList{kPixel}}}}}, true);
    QVERIFY(!popup->sliderPanel());
    QVERIFY(!popup->titlePanel());
    QSignalSpy spy(popup.get(), &ZBToolbarDeleteWidget::signalClickButton);
    buttonOf(*popup, kPixel)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), kPixel);
    // With no slider there is no width to read, so the command goes out with an empty map.
    QCOMPARE(spy.at(0).at(1).toMap(), QVariantMap());
    popup->shownumber();
    popup->slotSliderChangeValue(3);
    popup->retranslateUi();

    // An empty map for a panel counts like a missing one: no panel is built, and the calls below
    // must cope with three null panels.
    auto empty = make({{"Title", QVariantMap{}}, {"Slider", QVariantMap{}}});
    QVERIFY(!empty->buttonPanel() && !empty->sliderPanel() && !empty->titlePanel());
    empty->setFrameUser(QStringLiteral("teacher"));
    empty->slotBtnChecked(kPixel);
    empty->slotCurrentDeleteButton(kPixel);
    empty->retranslateUi();
}

void TestDeleteWidget::zoomMoveSendsTheRate()
{
    auto popup = make(zoomSpec(), true);
    // Calls recorded while the pop-up was built are dropped, so that the count below covers the
    // slider move alone.
    m_app->commandTarget()->clear();
    popup->sliderPanel()->slider()->setValue(1500);
    const QVector<RecordedCall> calls = m_app->commandTarget()->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).name, kZoomRate);
    // The command carries the delegate's parameters plus the rate. The whole map is compared, so
    // an unexpected extra key fails as well.
    QVariantMap expected = m_app->windowDelegate()->getCommandParameters();
    expected.insert("rate", 1.5);
    QCOMPARE(calls.at(0).params, expected);
    QCOMPARE(popup->sliderPanel()->valueLabel()->text(), QStringLiteral("150%"));
}

void TestDeleteWidget::shownumberShowsTheScale()
{
    auto popup = make(zoomSpec(), true);
    m_app->canvas()->setScaleRate(0.75);
    popup->shownumber();
    QCOMPARE(popup->sliderPanel()->slider()->value(), 750);
    QCOMPARE(popup->sliderPanel()->valueLabel()->text(), QStringLiteral("75%"));

    // A rate stored a hair below itself still shows as itself.
    m_app->canvas()->setScaleRate(0.57);
    popup->shownumber();
    // In doubles 0.57 * 100 comes out just under 57, so cutting off the fraction would show 56%.
    // The value has to be rounded.
    QCOMPARE(popup->sliderPanel()->valueLabel()->text(), QStringLiteral("57%"));
    QCOMPARE(popup->sliderPanel()->slider()->value(), 570);

    // A thumbnail button shows the scale after it went out.
    QSignalSpy spy(popup.get(), &ZBToolbarDeleteWidget::signalClickButton);
    // The scale changes behind the pop-up's back, and the label still reads 57% until the click
    // makes it show the new scale.
    m_app->canvas()->setScaleRate(2.0);
    buttonOf(*popup, "ID_SLIDE_THUMBNAIL_FIT")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(popup->sliderPanel()->valueLabel()->text(), QStringLiteral("200%"));
}

void TestDeleteWidget::pressAndReleaseSendTheMatrix()
{
    auto popup = make(zoomSpec(), true);
    m_app->canvas()->setScaleRate(1.25);
    m_app->commandTarget()->clear();
    QSlider *slider = popup->sliderPanel()->slider();
    // setSliderDown emits the slider's pressed and released signals without a mouse. The press
    // sends nothing, but the scale at that moment is kept for the release.
    slider->setSliderDown(true);
    QCOMPARE(m_app->commandTarget()->calls().size(), 0);
    // Changing the scale between press and release tells the two apart: the matrix below must hold
    // 1.25 from the press, not 3.0.
    m_app->canvas()->setScaleRate(3.0);
    slider->setSliderDown(false);

    const QVector<RecordedCall> calls = m_app->commandTarget()->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).name, kZoomRate);
    QCOMPARE(calls.at(0).params.value("matrix").value<QMatrix>(), QMatrix(1.25, 0, 0, 1.25, 0, 0));
    QCOMPARE(calls.at(0).params.value("window"), QVariant("main"));
}

void TestDeleteWidget::withoutDelegateNothingIsSent()
{
    auto popup = make(zoomSpec());
    m_app->commandTarget()->clear();
    QSlider *slider = popup->sliderPanel()->slider();
    slider->setSliderDown(true);
    slider->setValue(2000);
    slider->setSliderDown(false);
    popup->shownumber();
    QCOMPARE(m_app->commandTarget()->calls().size(), 0);
    // Without a delegate shownumber() has no scale to show and leaves the slider at the 2000 set
    // above.
    QCOMPARE(slider->value(), 2000);
}

void TestDeleteWidget::hostAppliesTheEraser()
{
    auto popup = make(ExampleEraserHost::eraserSpec(QStringLiteral("Lumora")));
    // The host is declared after the pop-up it points to and so is destroyed before it.
    ExampleEraserHost host(nullptr, popup.get());
    popup->sliderPanel()->slider()->setValue(6);
    QCOMPARE(host.eraserKind(), kPixel);
    QCOMPARE(host.eraserWidth(), 12);
    buttonOf(*popup, kItem)->click();
    QCOMPARE(host.eraserKind(), kItem);
    QVERIFY(buttonOf(*popup, kItem)->isChecked());
    QVERIFY(!buttonOf(*popup, kPixel)->isChecked());
    // The object eraser's parameters have a "width" of their own that belongs to the anchor. It
    // must not replace the eraser width, which stays at 2 * 6 = 12.
    QCOMPARE(host.eraserWidth(), 12);
}

QTEST_MAIN(TestDeleteWidget)
#include "tst_deletewidget.moc"
