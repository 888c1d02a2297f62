// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "exampleshapehost.h"
#include "menuwidgets/colordynamicwidget.h"
#include "pen_shape/paintwidget.h"
#include "pen_shape/shapeboxgeometry.h"
#include "pen_shape/zbpenboxnotation.h"
#include "quietmessages.h"
#include "testenvironment.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"
#include "toolbarpanel/zbtoolbartitlepanel.h"

#include <QEvent>
#include <QFrame>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The tool ids serve twice in a record: as the value that names the current tool and as the key of
// that tool's own entry. buttonOf() matches the same strings against a button's ID property.
const QString kSmooth = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
const QString kFreehand = QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND");
const QString kCircle = QStringLiteral("ID_MATH_2D_CIRCLE");
const QString kSegment = QStringLiteral("ID_MATH_2D_SEGMENT");
const QString kDashed = QStringLiteral("ID_MATH_2D_SEGMENT_XU");
const QString kLineTab = QStringLiteral("ID_SHAPE_LINE_COLOR");
const QString kFillTab = QStringLiteral("ID_SHAPE_FILL_COLOR");

// Builds the spec of the pen variant with two tools and a slider from 1 to 30. The merge is
// shallow: a "Slider" map in more would replace the whole default map, so it would have to repeat
// the range, while a new key such as "isHide" is simply added.
QVariantMap penSpec(const QVariantMap &more = {})
{
    QVariantMap spec{{"isShape", false},
                     {"Button", QVariantMap{{"IDList", QStringList{kSmooth, kFreehand}}, {"Column", 2}}},
                     {"Slider", QVariantMap{{"RadiusSize", 5}, {"SliderMinimum", 1}, {"SliderMaximum", 30}}},
                     {"Title", QVariantMap{{"TitleID", "IDR_MAIN_TOOLBAR_PEN_BOX"}, {"CloseBtnID", "ID_POPUP_CLOSE"}}}};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        spec.insert(it.key(), it.value());
    return spec;
}

// Searches the panel's whole child tree. The result is null for a null panel or an unknown id, and
// the tests dereference it at once, so the id has to be among the buttons of the spec in use.
QToolButton *buttonOf(QWidget *panel, const QString &id)
{
    if (!panel)
        return nullptr;
    for (QToolButton *button : panel->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

// sendEvent() delivers before it returns and leaves the event with the caller, so the event can
// live on the stack and a test can check the effect on its next line.
void deactivate(QWidget *widget)
{
    QEvent event(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// The shape and notation box: its size rules, the record it sends for
// tools, colours and widths, the colour tabs of the shape variant and when
// it hides.
class TestShapeBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void widthBands_data();
    void widthBands();
    void sizeRules_data();
    void sizeRules();
    void shapeBoxGeometry();
    void sliderTakesCircleColor();

    void toolClickRunsCommandFirst();
    void segmentHidesFillTab();
    void transparentPaintsWhite();
    void sliderSendsRecordWithoutCommand();
    void entryLosesForeignKeys();
    void missingEntryMovesSliderToMinimum();
    void storingAndShowing();
    void deactivation_data();
    void deactivation();
    void missingMapsAndDelegate();
    void hostKeepsRecord();

private:
    std::unique_ptr<ZBPenBoxNotation> make(const QVariantMap &spec, bool withDelegate = true);

    // Lives as long as the test object, unlike the application below, which init() replaces for
    // every test.
    TestEnvironment m_env;
    // The boxes get this as a raw pointer. They are locals of the test functions and so are gone
    // before cleanup() resets it.
    std::unique_ptr<ExampleApplication> m_app;
};

// Runs before each test function and again before each data row, so a parameter changed by one row
// can't leak into the next. Tests that need another button size or font height set it before they
// call make().
void TestShapeBox::init()
{
    m_app = std::make_unique<ExampleApplication>();
    m_app->frame()->setDesktopWidth(1920);
    m_app->frame()->setParameters("frameButtonSize", QSize(32, 32));
    m_app->frame()->setParameters("frameFontHeight", 14);
}

void TestShapeBox::cleanup()
{
    m_app.reset();
}

// Hands over the application and, if wanted, the window delegate before init() reads the spec. The
// box comes back hidden and without a record; a test that needs either calls show() or
// setJsonObj() itself.
std::unique_ptr<ZBPenBoxNotation> TestShapeBox::make(const QVariantMap &spec, bool withDelegate)
{
    auto box = std::make_unique<ZBPenBoxNotation>();
    box->setIZBApplication(m_app.get());
    if (withDelegate)
        box->setWindowDelegate(m_app->windowDelegate());
    box->init(spec);
    return box;
}

// The side and icon columns are expected results for the frame's button size. The side also fixes
// two derived sizes: for frame button 24 it is 16, so the width row is 16 + 10 = 26 high and the
// line colour picker 6 * 16 = 96 wide.
void TestShapeBox::widthBands_data()
{
    QTest::addColumn<int>("frameButton");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("icon");
    QTest::newRow("24") << 24 << 16 << 30;
    QTest::newRow("32") << 32 << 32 << 30;
    QTest::newRow("48") << 48 << 48 << 40;
}

void TestShapeBox::widthBands()
{
    QFETCH(int, frameButton);
    QFETCH(int, side);
    QFETCH(int, icon);
    // Replaces the 32 set by init(), and has to come before make() so that the box is laid out
    // with the row's size.
    m_app->frame()->setParameters("frameButtonSize", QSize(frameButton, frameButton));
    const auto box = make(penSpec());
    const QVariantMap preview = box->preview()->getParams();
    QCOMPARE(preview.value("m_setFixSize").toSize(), QSize(side, side));
    QCOMPARE(preview.value("m_setIconSize").toSize(), QSize(icon, icon));
    QCOMPARE(box->widthRow()->height(), side + 10);
    QCOMPARE(box->lineColorPicker()->width(), 6 * side);
}

// The expected heights equal tabs + picker + 80, brought up to a multiple of 3 for the shape box
// and of 2 for the pen box: 28 + 101 + 80 = 209 becomes 210, and 101 + 80 = 181 becomes 182. A
// tool button then takes a third of the height less 3, 210 / 3 - 3 = 67, or half of it less 2, 182
// / 2 - 2 = 89.
void TestShapeBox::sizeRules_data()
{
    QTest::addColumn<bool>("shape");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("picker");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("button");
    QTest::newRow("shape raised to a multiple of 3") << true << 28 << 101 << 210 << 67;
    QTest::newRow("shape already a multiple of 3") << true << 28 << 96 << 204 << 65;
    QTest::newRow("shape raised by two") << true << 24 << 96 << 201 << 64;
    QTest::newRow("pen raised to even") << false << 0 << 101 << 182 << 89;
    QTest::newRow("pen already even") << false << 0 << 64 << 144 << 70;
}

void TestShapeBox::sizeRules()
{
    QFETCH(bool, shape);
    QFETCH(int, tabs);
    QFETCH(int, picker);
    QFETCH(int, height);
    QFETCH(int, button);
    QCOMPARE(ShapeBoxGeometry::contentHeight(shape, tabs, picker), height);
    // Takes the height from the table, not from the call above, so the two rules are checked
    // independently.
    QCOMPARE(ShapeBoxGeometry::toolButtonHeight(shape, height), button);
}

// Checks the height sum as plain arithmetic first, then on real boxes with and without the shadow
// card.
void TestShapeBox::shapeBoxGeometry()
{
    // The worked example: a title 42 high, B = 32 and H = 210.
    QCOMPARE(ShapeBoxGeometry::boxHeight(42, 32, 210), 278);

    // A 12-pixel font makes tabs 24 high over a picker of 96: H = 201.
    m_app->frame()->setParameters("frameFontHeight", 12);
    QVariantMap spec = ExampleShapeHost::shapeSpec("Lumora");
    spec.insert("ShadowEffect", false);
    const auto box = make(spec);
    QCOMPARE(box->colorTabs()->height(), 24);
    QCOMPARE(box->lineColorPicker()->height(), 96);
    const QList<QToolButton *> tools = box->shapePanel()->findChildren<QToolButton *>();
    QCOMPARE(tools.size(), 9);
    // With three rows of tools each button gets 201 / 3 - 3 = 64, the value sizeRules_data() lists
    // for tabs of 24 and a picker of 96.
    for (QToolButton *tool : tools)
        QCOMPARE(tool->height(), 64);
    QCOMPARE(box->titlePanel()->height(), 36);
    // Without the shadow card 10 pixels come off both sides.
    QCOMPARE(box->height(), 36 + 16 + 201 + 10 - 10);
    QCOMPARE(box->width(), box->shapePanel()->width() + box->lineColorPicker()->width() + 50 - 10);

    // insert() overwrites the earlier false, so this box differs from the first in the shadow
    // alone: 263 high instead of 253.
    spec.insert("ShadowEffect", true);
    const auto card = make(spec);
    QCOMPARE(card->height(), 36 + 16 + 201 + 10);
}

void TestShapeBox::sliderTakesCircleColor()
{
    QVariantMap spec = penSpec();
    const auto plain = make(spec);
    QVERIFY(plain->slider()->styleSheet().contains("border:3px solid #3aa501"));

    // toMap() returns a copy, so the changed slider map has to be put back into the spec. Changing
    // the copy alone would leave the second box with the default colour.
    QVariantMap slider = spec.value("Slider").toMap();
    slider.insert("CircleColor", "#da3b01");
    spec.insert("Slider", slider);
    const auto accent = make(spec);
    QVERIFY(accent->slider()->styleSheet().contains("border:3px solid #da3b01"));
    // The one colour has to reach both the handle's border and the filled part of the track. The
    // match is on literal text, so spacing inside the style sheet counts too.
    QVERIFY(accent->slider()->styleSheet().contains("sub-page:horizontal{background-color:#da3b01;}"));
}

// Follows one click on a tool through the command target and the record signal to the buttons and
// colour tabs.
void TestShapeBox::toolClickRunsCommandFirst()
{
    const auto box = make(ExampleShapeHost::shapeSpec("Lumora"));
    QJsonObject record{{"curShape", kSegment}};
    box->setJsonObj(record);
    // isVisible() is true only when the parents are shown as well, so the fill tab can't be
    // checked on a hidden box.
    box->show();

    // Both lambdas append to this one list. The signals are delivered directly within the thread,
    // so the list keeps the order in which they were sent.
    QStringList order;
    connect(m_app->commandTarget(), &RecordingCommandTarget::commandProcessed, this,
            [&order](const QString &id) { order << "command " + id; });
    QVector<QJsonObject> records;
    connect(box.get(), &ZBPenBoxNotation::sigNotationBrush, this, [&](const QJsonObject &obj) {
        order << "record";
        records << obj;
    });

    buttonOf(box->shapePanel(), kCircle)->click();
    QVERIFY(order.size() >= 2);
    // Only the first two steps are fixed. Circle has no entry in the record, and the refresh of
    // the slider that follows may send a further record, as missingEntryMovesSliderToMinimum()
    // shows for the pen box.
    QCOMPARE(order.mid(0, 2), (QStringList{"command " + kCircle, "record"}));
    QCOMPARE(m_app->commandTarget()->calls().size(), 1);
    QCOMPARE(m_app->commandTarget()->calls().at(0).params, m_app->windowDelegate()->getCommandParameters());
    // The very first record already names the new tool, so a listener never gets one that still
    // says segment after this click.
    QCOMPARE(records.first().value("curShape").toString(), kCircle);
    QCOMPARE(box->record().value("curShape").toString(), kCircle);

    // Page 0 of the stack holds the line colours and page 1 the fill colours; picking a circle
    // leads straight to the fill page.
    QCOMPARE(box->colorStack()->currentIndex(), 1);
    QVERIFY(buttonOf(box->colorTabs(), kFillTab)->isVisible());
    QVERIFY(buttonOf(box->shapePanel(), kCircle)->isChecked());
    QVERIFY(!buttonOf(box->shapePanel(), kSegment)->isChecked());
}

// Leaves the fill page open and then picks a tool without a fill tab. The box has to go back to
// the line page by itself, or the user would be left on a page whose tab has vanished.
void TestShapeBox::segmentHidesFillTab()
{
    const auto box = make(ExampleShapeHost::shapeSpec("Lumora"));
    QJsonObject record{{"curShape", kSegment}};
    box->setJsonObj(record);
    box->show();
    // The circle comes first because a segment shows no fill tab that could be clicked.
    buttonOf(box->shapePanel(), kCircle)->click();
    buttonOf(box->colorTabs(), kFillTab)->click();
    QCOMPARE(box->colorStack()->currentIndex(), 1);
    // The line width has no meaning for a fill, so its row shows on the line page only.
    QVERIFY(!box->widthRow()->isVisible());

    buttonOf(box->shapePanel(), kDashed)->click();
    QVERIFY(buttonOf(box->colorTabs(), kLineTab)->isChecked());
    QVERIFY(!buttonOf(box->colorTabs(), kFillTab)->isChecked());
    QCOMPARE(box->colorStack()->currentIndex(), 0);
    QVERIFY(box->widthRow()->isVisible());
    QVERIFY(!buttonOf(box->colorTabs(), kFillTab)->isVisible());

    // A segment's entry takes the shape form, fill colour included.
    box->slotSetNewColor(QColor("#eb4849"));
    const QJsonObject entry = box->record().value(kDashed).toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and says nothing
    // about the order of writing.
    QCOMPARE(entry.keys(), (QStringList{"ArtObj_Color", "ArtObj_Width", "LineColor"}));
}

// Separates what is stored from what is painted: the record keeps the word "transparent", while
// the preview falls back to white. An ordinary colour is the same in both.
void TestShapeBox::transparentPaintsWhite()
{
    const auto box = make(ExampleShapeHost::shapeSpec("Lumora"));
    QJsonObject record = ExampleShapeHost::startRecord();
    box->setJsonObj(record);
    box->showPenBoxNotation({});
    // Created after showPenBoxNotation(), which sends a record of its own, so the count of 1
    // belongs to the colour change alone.
    QSignalSpy spy(box.get(), &ZBPenBoxNotation::sigNotationBrush);
    box->slotSetNewColor(QStringLiteral("transparent"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box->record().value(kSegment).toObject().value("LineColor").toString(), QStringLiteral("transparent"));
    QCOMPARE(box->preview()->getParams().value("m_setColor").toString(), QStringLiteral("#ffffff"));

    box->slotSetNewColor(QColor("#213faf"));
    QCOMPARE(box->record().value(kSegment).toObject().value("LineColor").toString(), QStringLiteral("#213faf"));
    QCOMPARE(box->preview()->getParams().value("m_setColor").toString(), QStringLiteral("#213faf"));

    // The fill colour goes to ArtObj_Color in the same entry, even though the current tool is a
    // segment and offers no fill tab.
    box->slotSetNewColor_fill(QStringLiteral("transparent"));
    QCOMPARE(box->record().value(kSegment).toObject().value("ArtObj_Color").toString(), QStringLiteral("transparent"));
}

void TestShapeBox::sliderSendsRecordWithoutCommand()
{
    const auto box = make(penSpec());
    QJsonObject record{{"CurBrush", kSmooth}, {kSmooth, QJsonObject{{"Color", "#213faf"}, {"Width", 5}}}};
    box->setJsonObj(record);
    box->showPenBoxNotation({});
    QSignalSpy spy(box.get(), &ZBPenBoxNotation::sigNotationBrush);
    // QSlider signals only a real change within its range. 12 differs from the stored 5 and lies
    // between 1 and 30, so exactly one record follows.
    box->slider()->setValue(12);
    QCOMPARE(spy.count(), 1);
    const QJsonObject expected{{"CurBrush", kSmooth}, {kSmooth, QJsonObject{{"Color", "#213faf"}, {"Width", 12}}}};
    // Comparing the whole record shows that the colour and the current tool are left as they were
    // and just the width moves from 5 to 12.
    QCOMPARE(spy.at(0).at(0).toJsonObject(), expected);
    QVERIFY(m_app->commandTarget()->calls().isEmpty());
    QCOMPARE(box->findChild<QLabel *>()->text(), QStringLiteral("12"));
}

// A colour change writes the tool's entry anew with Color and Width only, so DashStyle is dropped
// while Width keeps its 5. Members beside the entry are not touched.
void TestShapeBox::entryLosesForeignKeys()
{
    const auto box = make(penSpec());
    QJsonObject record{{"CurBrush", kSmooth},
                       {kSmooth, QJsonObject{{"Color", "#333333"}, {"Width", 5}, {"DashStyle", 1}}},
                       {"HostOwn", 7}};
    box->setJsonObj(record);
    box->showPenBoxNotation({});
    box->slotSetNewColor(QColor("#eb4849"));
    const QJsonObject entry = box->record().value(kSmooth).toObject();
    QCOMPARE(entry, (QJsonObject{{"Color", "#eb4849"}, {"Width", 5}}));
    // The host's own members stay.
    QCOMPARE(box->record().value("HostOwn").toInt(), 7);
}

void TestShapeBox::missingEntryMovesSliderToMinimum()
{
    const auto box = make(penSpec());
    // The width of 7 lies above the minimum on purpose: a slider already at 1 would not move on
    // the switch and so would send no second record.
    QJsonObject record{{"CurBrush", kSmooth}, {kSmooth, QJsonObject{{"Color", "#333333"}, {"Width", 7}}}};
    box->setJsonObj(record);
    box->showPenBoxNotation({});
    QCOMPARE(box->slider()->value(), 7);

    QSignalSpy spy(box.get(), &ZBPenBoxNotation::sigNotationBrush);
    buttonOf(box->shapePanel(), kFreehand)->click();
    // One record comes from the click, the other from the slider as it drops from 7 to 1. The
    // second already carries the entry created for the new tool.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(box->slider()->value(), 1);
    QCOMPARE(spy.at(1).at(0).toJsonObject().value(kFreehand).toObject(), (QJsonObject{{"Color", ""}, {"Width", 1}}));

    // With the slider already at its minimum the refresh sends nothing more.
    spy.clear();
    QJsonObject other = box->record();
    // This id belongs to no button of the box and has no entry either. The slider stays at 1,
    // which leaves the one record that showPenBoxNotation() sends by itself.
    other.insert("CurBrush", "ID_ITEM_STROKE_LASER");
    box->setJsonObj(other);
    box->showPenBoxNotation({});
    QCOMPARE(spy.count(), 1);
}

// Shows the split between the two calls: setJsonObj() stores silently, showPenBoxNotation() brings
// the controls in line and reports the record once. Neither opens the window nor runs a command.
void TestShapeBox::storingAndShowing()
{
    const auto box = make(penSpec());
    QSignalSpy spy(box.get(), &ZBPenBoxNotation::sigNotationBrush);
    QJsonObject record{{"CurBrush", kFreehand}, {kFreehand, QJsonObject{{"Color", "#213faf"}, {"Width", 5}}}};
    box->setJsonObj(record);
    QCOMPARE(spy.count(), 0);
    box->showPenBoxNotation({});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toJsonObject(), record);
    QVERIFY(box->isHidden());
    // The stored tool is the second of the list, so a box that merely checked its first button
    // would fail here.
    QVERIFY(buttonOf(box->shapePanel(), kFreehand)->isChecked());
    QVERIFY(!buttonOf(box->shapePanel(), kSmooth)->isChecked());
    QCOMPARE(box->slider()->value(), 5);
    QVERIFY(m_app->commandTarget()->calls().isEmpty());
}

// Without either key the box hides when it loses the activation. Setting one of them to false is
// enough to keep it open.
void TestShapeBox::deactivation_data()
{
    QTest::addColumn<QVariantMap>("more");
    QTest::addColumn<bool>("hides");
    QTest::newRow("default") << QVariantMap() << true;
    QTest::newRow("isHide false") << QVariantMap{{"isHide", false}} << false;
    QTest::newRow("HideParent false") << QVariantMap{{"HideParent", false}} << false;
}

void TestShapeBox::deactivation()
{
    QFETCH(QVariantMap, more);
    QFETCH(bool, hides);
    const auto box = make(penSpec(more));
    // isHidden() is true for a window that was never shown, so without this call the first row
    // would pass for the wrong reason.
    box->show();
    deactivate(box.get());
    QCOMPARE(box->isHidden(), hides);
    // The title bar's close button closes it in any case.
    box->show();
    box->titlePanel()->findChild<QToolButton *>()->click();
    QVERIFY(box->isHidden());
}

// Takes one map at a time out of the spec and gets through every call without a crash. No record
// has been stored, so the slots also have to cope with an empty one.
void TestShapeBox::missingMapsAndDelegate()
{
    for (const char *key : {"Slider", "Button", "Title"}) {
        QVariantMap spec = ExampleShapeHost::shapeSpec("Lumora");
        spec.remove(key);
        const auto box = make(spec, false);
        box->showPenBoxNotation({});
        // The slots are called directly because the slider or the tool buttons may not exist once
        // their map is gone.
        box->slotSetNewColor(QColor("#333333"));
        box->slotSliderChangeValue(4);
        box->slotClickButton(kCircle, {});
        QVERIFY(box->height() >= 0);
    }

    // Before a window delegate is set a tool click runs no command but
    // still reports the tool.
    const auto box = make(penSpec(), false);
    QSignalSpy spy(box.get(), &ZBPenBoxNotation::sigNotationBrush);
    buttonOf(box->shapePanel(), kFreehand)->click();
    QVERIFY(m_app->commandTarget()->calls().isEmpty());
    // The tool has no entry yet, so the slider may add a record to the one from the click; the
    // exact number is left open.
    QVERIFY(spy.count() >= 1);
    QCOMPARE(box->record().value("CurBrush").toString(), kFreehand);
}

void TestShapeBox::hostKeepsRecord()
{
    auto *box = new ZBPenBoxNotation;
    // Keeps ownership here, while the host gets the bare pointer. The host is declared later and
    // so destroyed first, which means the box outlives it.
    std::unique_ptr<ZBPenBoxNotation> owner(box);
    box->setIZBApplication(m_app.get());
    box->setWindowDelegate(m_app->windowDelegate());
    box->init(ExampleShapeHost::shapeSpec("Lumora"));
    ExampleShapeHost host(nullptr, box);
    host.openBox({{"x", 100}, {"y", 500}, {"width", 40}, {"height", 40}, {"position", "top"}});
    QVERIFY(box->isVisible());
    QCOMPARE(host.currentShape(), kSegment);
    buttonOf(box->shapePanel(), kCircle)->click();
    // The host is not told directly; it has to pick up the new tool from what the box reports, and
    // its copy must match the box's record in full.
    QCOMPARE(host.currentShape(), kCircle);
    QCOMPARE(host.currentRecord(), box->record());
}

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included
// below; without it the meta-object code would be missing at link time.
QTEST_MAIN(TestShapeBox)
#include "tst_shapebox.moc"
