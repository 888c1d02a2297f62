// SPDX-License-Identifier: LGPL-2.1-or-later
// What the animation panel and the slide setting dock rely on of the shared
// widgets, the host's document chain and the stand-in host.
#include "common/activeslide.h"
#include "common/toolbarpushbutton.h"
#include "exampleapplication.h"
#include "host/izbwindow.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "testenvironment.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QButtonGroup>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A host whose chain to the active slide can break at any link.
class StubWindow : public IZBWindow
{
public:
    // The canvas is borrowed and may be null, which is how a test breaks the chain at this link.
    explicit StubWindow(IZBCanvas *canvas)
        : m_canvas(canvas)
    {
    }
    // Index 0 is the one index that answers with a canvas, so a lookup that asks for another index
    // finds nothing here even when the canvas exists.
    IZBCanvas *getCanvas(int index) override { return index == 0 ? m_canvas : nullptr; }

private:
    IZBCanvas *m_canvas;
};

// Of the four getters only getWindow() can answer with something, so a lookup passes the tests
// only if it needs nothing from the frame, module manager or command target.
class StubApplication : public IZBApplication
{
public:
    explicit StubApplication(IZBWindow *window)
        : m_window(window)
    {
    }
    IZBFrame *getFrame() override { return nullptr; }
    IZBModuleManager *getModuleManager() override { return nullptr; }
    IZBWindow *getWindow() override { return m_window; }
    IZBCommandTarget *getCommandTarget() override { return nullptr; }

private:
    IZBWindow *m_window;
};

// The tests index this list by position in IDList. That holds as long as the panel creates its
// buttons in that order, because findChildren() lists siblings in the order they were added to
// their parent.
QList<QToolButton *> buttonsOf(const QWidget &panel)
{
    return panel.findChildren<QToolButton *>();
}

const QString kSheet = QStringLiteral("QToolButton{border:none;}QToolButton:checked{border:2px solid #3aa501;}");

}

class TestAnimationServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void panelHasItsFinalSizeOnReturn();
    void setButtonCheckedTakesTheFirstMatch();
    void oneGroupMakesTwoPanelsExclusive();
    void unreadKeysChangeNothing();
    void pushButtonWithEqualIconAndId();

    void activeSlideChain_data();
    void activeSlideChain();
    void slideHandsOutItsModel();
    void canvasWidgetPaintsTheActiveSlide();
    void objectsAnswerTheirProperties();

private:
    std::unique_ptr<ZBToolbarButtonPanel> makePanel(const QVariantMap &spec);
    QVariantMap spec(const QStringList &ids) const;

    // A plain member, so it is constructed with the test object and is in place before the first
    // init() runs.
    TestEnvironment m_env;
    // Both fixtures are held by pointer so that init() can build fresh ones for every test and
    // cleanup() can choose the order in which they go.
    std::unique_ptr<QTemporaryDir> m_images;
    std::unique_ptr<ExampleApplication> m_app;
};

// QtTest calls this before each test function and again before each data row, so no panel state,
// slide property or active index carries over from one to the next.
void TestAnimationServices::init()
{
    m_images = std::make_unique<QTemporaryDir>();
    QVERIFY(m_images->isValid());
    m_app = std::make_unique<ExampleApplication>();
    // QTemporaryDir::path() has no trailing slash. It is added here because the setting serves as
    // a prefix to which file names are appended.
    m_app->frame()->setParameters(QStringLiteral("imageDir"), m_images->path() + QLatin1Char('/'));
    // 48 x 48 icons and a 14-pixel font.
    m_app->frame()->setDesktopWidth(1920);
}

// The application goes first because its frame still holds the path of the directory that is
// removed after it.
void TestAnimationServices::cleanup()
{
    m_app.reset();
    m_images.reset();
}

// The host is handed over before init(), because the sizes the tests expect follow from the
// desktop width set on the host's frame. The panel has no parent, so the returned pointer is its
// sole owner.
std::unique_ptr<ZBToolbarButtonPanel> TestAnimationServices::makePanel(const QVariantMap &spec)
{
    auto panel = std::make_unique<ZBToolbarButtonPanel>(nullptr);
    panel->setIZBApplication(m_app.get());
    panel->init(spec);
    return panel;
}

// The spec the effect pages hand their button panels.
QVariantMap TestAnimationServices::spec(const QStringList &ids) const
{
    return {{"IDList", ids},           {"textList", ids},         {"Column", QStringLiteral("3")},
            {"spacing", 0},            {"margins", 0},            {"buttonFixedWidth", 60},
            {"PixmapPostfix", "png"},  {"FontColor", "#333333"},  {"BackgroundColor", "#ffffff"},
            {"ToolBtnStyle", 3},       {"ButtonStyleSheet", kSheet}};
}

// The arithmetic is 3 * 60 = 180 across, and 48 + 2 * 14 = 76 per row, so 152 for the two rows
// that five buttons need. The size is compared before show() because callers place the panel by it
// without waiting for a layout pass.
void TestAnimationServices::panelHasItsFinalSizeOnReturn()
{
    auto panel = makePanel(spec({"E0", "E1", "E2", "E3", "E4"}));
    // Three columns of 60 pixels; two rows of 48-pixel icons under which
    // the text takes twice the font height.
    QCOMPARE(panel->size(), QSize(180, 152));
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // The second comparison catches a layout that is activated by showing and would resize the
    // panel then.
    QCOMPARE(panel->size(), QSize(180, 152));
    const QList<QToolButton *> buttons = buttonsOf(*panel);
    QCOMPARE(buttons.size(), 5);
    // Index 4 falls in row 4 / 3 = 1 and column 4 % 3 = 1, hence x = 60 and y = 76.
    QCOMPARE(buttons.at(4)->geometry(), QRect(60, 76, 60, 76));
    QCOMPARE(buttons.at(2)->geometry().topLeft(), QPoint(120, 0));
}

void TestAnimationServices::setButtonCheckedTakesTheFirstMatch()
{
    // The id A is given twice on purpose: the lookup must stop at index 0 and leave the button at
    // index 2 alone.
    auto panel = makePanel(spec({"A", "B", "A"}));
    const QList<QToolButton *> buttons = buttonsOf(*panel);
    panel->setButtonChecked(QStringLiteral("A"), true);
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(!buttons.at(1)->isChecked());
    QVERIFY(!buttons.at(2)->isChecked());
    // Neither an unknown id nor unchecking a button that is already unchecked may disturb the
    // check mark on A.
    panel->setButtonChecked(QStringLiteral("missing"), true);
    panel->setButtonChecked(QStringLiteral("B"), false);
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(!buttons.at(1)->isChecked());
    // Unchecking works because no exclusive group is involved. QAbstractButton refuses
    // setChecked(false) on the checked button of an exclusive QButtonGroup.
    panel->setButtonChecked(QStringLiteral("A"), false);
    QVERIFY(!buttons.at(0)->isChecked());
}

void TestAnimationServices::oneGroupMakesTwoPanelsExclusive()
{
    // The group is declared before the panels, so it outlives their buttons. A QButtonGroup is
    // exclusive by default, and that is what carries the exclusion across two separate panels.
    QButtonGroup group;
    QVariantMap enter = spec({"ID_OBJANIMATION_ENTER_FADE", "ID_OBJANIMATION_ENTER_ZOOM"});
    QVariantMap leave = spec({"ID_OBJANIMATION_OUT_FADE"});
    // The pointer travels as a QObject pointer inside the variant, so the reader has to ask for
    // that type and cast it back to a button group.
    enter.insert("btnGroup", QVariant::fromValue<QObject *>(&group));
    leave.insert("btnGroup", QVariant::fromValue<QObject *>(&group));
    auto first = makePanel(enter);
    auto second = makePanel(leave);
    // The spy watches the second panel alone. Losing its check mark to the other panel's button
    // must not count as a click, so one signal is expected from the two clicks.
    QSignalSpy clicks(second.get(), &ZBToolbarButtonPanel::signalClickButton);

    QToolButton *zoom = buttonsOf(*first).at(1);
    QToolButton *out = buttonsOf(*second).at(0);
    zoom->click();
    QVERIFY(zoom->isChecked());
    out->click();
    QVERIFY(out->isChecked());
    QVERIFY(!zoom->isChecked());
    QCOMPARE(group.checkedButton(), out);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("ID_OBJANIMATION_OUT_FADE"));
}

// Two panels are built from specs that differ in just the two extra keys. The value 99 differs
// from the 76-pixel row height, so a panel that honoured btnheight would show up in the size
// comparison.
void TestAnimationServices::unreadKeysChangeNothing()
{
    const QStringList ids{"A", "B", "C", "D"};
    QVariantMap extra = spec(ids);
    extra.insert("isOther", true);
    extra.insert("btnheight", 99);
    auto plain = makePanel(spec(ids));
    auto withExtra = makePanel(extra);
    QCOMPARE(withExtra->size(), plain->size());
    const QList<QToolButton *> a = buttonsOf(*plain);
    const QList<QToolButton *> b = buttonsOf(*withExtra);
    QCOMPARE(b.size(), a.size());
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(b.at(i)->size(), a.at(i)->size());
        QCOMPARE(b.at(i)->isCheckable(), a.at(i)->isCheckable());
        QCOMPARE(b.at(i)->property("ID"), a.at(i)->property("ID"));
    }
}

void TestAnimationServices::pushButtonWithEqualIconAndId()
{
    // Icon and identifier are the same text, so either reading of the
    // argument order gives this button.
    QVERIFY(QDir().mkpath(m_images->filePath("other")));
    // Width and height differ, so the icon size check below proves that the size is taken from the
    // picture and that the two are not swapped.
    QImage image(20, 12, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(m_images->filePath("other/down.png")));

    QWidget parent;
    // The parent widget owns the button and deletes it at the end of the test, which is why a bare
    // new is enough.
    auto *button = new toolbarPushButton(&parent, QString(), QStringLiteral("down"), QStringLiteral("down"));
    button->init({{"imageDir", m_images->path() + QLatin1Char('/')}});
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy reported(button, &toolbarPushButton::clickPushbutton);
    QCOMPARE(button->iconSize(), QSize(20, 12));
    QVERIFY(!button->icon().isNull());
    QVERIFY(button->text().isEmpty());
    QVERIFY(button->isFlat());
    // A click must come out as the ordinary clicked() signal, while the button's own
    // clickPushbutton() signal stays silent.
    button->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(reported.count(), 0);
}

// The number names the link that is missing, counted from the host inwards; 4 means that nothing
// is missing.
void TestAnimationServices::activeSlideChain_data()
{
    QTest::addColumn<int>("brokenLink");
    QTest::newRow("no application") << 0;
    QTest::newRow("no window") << 1;
    QTest::newRow("no canvas") << 2;
    QTest::newRow("no active slide") << 3;
    QTest::newRow("whole chain") << 4;
}

void TestAnimationServices::activeSlideChain()
{
    QFETCH(int, brokenLink);
    ExamplePresentation presentation(2);
    ExampleCanvas canvas(nullptr, &presentation);
    // The presentation has two slides, so index 5 selects none. Otherwise index 1 is used rather
    // than 0, so a lookup that simply took the first slide would fail.
    canvas.setActiveIndex(brokenLink == 3 ? 5 : 1);
    StubWindow window(brokenLink == 2 ? nullptr : &canvas);
    StubApplication app(brokenLink == 1 ? nullptr : &window);
    IZBApplication *host = brokenLink == 0 ? nullptr : &app;

    IZBSlide *slide = PanelForge::activeSlide(host);
    TreeModel *model = PanelForge::activeTreeModel(host);
    // With any link broken both lookups must return null instead of following a null pointer.
    if (brokenLink < 4) {
        QVERIFY(!slide);
        QVERIFY(!model);
        return;
    }
    QCOMPARE(slide, presentation.getSlide(1));
    QCOMPARE(model, static_cast<ExampleSlide *>(presentation.getSlide(1))->treeModel());
}

void TestAnimationServices::slideHandsOutItsModel()
{
    ExampleSlide *first = static_cast<ExampleSlide *>(m_app->presentation()->getSlide(0));
    ExampleSlide *second = static_cast<ExampleSlide *>(m_app->presentation()->getSlide(1));
    TreeModel *model = PanelForge::slideTreeModel(first);
    QVERIFY(model);
    QCOMPARE(model, first->treeModel());
    QVERIFY(PanelForge::slideTreeModel(second) != model);
    QVERIFY(!PanelForge::slideTreeModel(nullptr));

    // The animation is inserted through the first slide's model and looked up through the whole
    // host chain, which proves that both ways lead to the same model object.
    model->insertOneObjAnimation({{"actionIndex", "7"}, {"targetID", "o1"}, {"activeMode", "click"}, {"valid", true}});
    QVERIFY(PanelForge::activeTreeModel(m_app.get())->getOneTreeItem_ObjAnimation(QStringLiteral("7"), true));

    // The slide keeps what the widgets set and the presentation applies.
    first->setParameters("EffectType", "ID_SLIDE_EFFECT_FADE");
    first->setParameters("selectedAnimations", QVariantMap{{"o1", QStringList{"7"}}});
    QCOMPARE(first->getParameters("EffectType").toString(), QStringLiteral("ID_SLIDE_EFFECT_FADE"));
    QCOMPARE(first->getParameters("selectedAnimations").toMap().value("o1").toStringList(), QStringList{"7"});
    // The list carries one colour per slide, matched by position, so the second slide receives the
    // second entry.
    m_app->presentation()->updateSlides({first, second}, {{"BackColor", QVariantList{"#102030", "#405060"}}});
    QCOMPARE(second->getParameters("BackColor").toString(), QStringLiteral("#405060"));
    // EffectType was set on the first slide alone. An effect id that leaked to the second would
    // convert to true, since a non-empty string other than "0" or "false" does.
    QVERIFY(!second->getParameters("EffectType").toBool());
}

void TestAnimationServices::canvasWidgetPaintsTheActiveSlide()
{
    ExampleSlide *second = static_cast<ExampleSlide *>(m_app->presentation()->getSlide(1));
    second->setParameters("BackColor", "#204060");
    second->addItem("obj-1", "Rect", QRectF(10, 10, 50, 30));

    auto *widget = m_app->canvas()->getParameters("Widget").value<QWidget *>();
    QVERIFY(widget);
    // In a 200 x 100 widget the point (100, 80) lies clear of the object, which spans x 10 to 60
    // and y 10 to 40, so it shows the background. The point (10, 20) lies on the object's left
    // edge.
    widget->resize(200, 100);
    m_app->canvas()->setActiveIndex(1);
    const QImage shown = widget->grab().toImage();
    QCOMPARE(shown.pixelColor(100, 80), QColor("#204060"));
    // The object's outline is drawn in the contrasting colour.
    QCOMPARE(shown.pixelColor(10, 20), QColor(Qt::white));

    // Switching back checks that the widget follows the active index on each paint and does not
    // keep the slide it painted before.
    m_app->canvas()->setActiveIndex(0);
    const QColor first(m_app->presentation()->getSlide(0)->getParameters("BackColor").toString());
    QCOMPARE(widget->grab().toImage().pixelColor(100, 80), first);
}

void TestAnimationServices::objectsAnswerTheirProperties()
{
    ExampleSlide *slide = static_cast<ExampleSlide *>(m_app->presentation()->getSlide(0));
    ExamplePrimitiveItem *item = slide->addItem("obj-1", "Text");
    ZBEditProperty color;
    color.PropertyName = "LineColor";
    color.ID = "ID_ZB_ITEM_LINE_COLOR";
    // The two properties carry different states, 2 and 3, so the checks below can tell which one a
    // given index returned.
    color.m_State = 2;
    ZBEditProperty width;
    width.PropertyName = "LineWidth";
    width.m_State = 3;
    // The first argument is the index under which getEditProperties() finds the property again;
    // the value is read back through getParameters() by PropertyName.
    item->addEditProperty(0, color, "#ff0000");
    item->addEditProperty(1, width, 4);

    QCOMPARE(slide->getItems(), QVector<IZBPrimitiveItem *>{item});
    QCOMPARE(item->getParameters("ID").toString(), QStringLiteral("obj-1"));
    QCOMPARE(item->getParameters("Type").toString(), QStringLiteral("Text"));
    QCOMPARE(item->getParameters("LineColor").toString(), QStringLiteral("#ff0000"));
    QCOMPARE(item->getParameters("LineWidth").toInt(), 4);
    // A name that nobody set answers with an invalid variant, and an index without properties
    // answers with an empty list.
    QVERIFY(!item->getParameters("InteractiveType").isValid());
    QCOMPARE(item->getEditProperties(0).size(), 1);
    QCOMPARE(item->getEditProperties(0).at(0).ID, QStringLiteral("ID_ZB_ITEM_LINE_COLOR"));
    QCOMPARE(item->getEditProperties(1).at(0).m_State, 3);
    QVERIFY(item->getEditProperties(2).isEmpty());
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAnimationServices)
#include "tst_animationservices.moc"
