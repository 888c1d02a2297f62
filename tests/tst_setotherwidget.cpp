// SPDX-License-Identifier: LGPL-2.1-or-later
// The property effect page driven through the stand-in host: its objects
// offer colour and width properties, its slides own the animation models.
#include "exampleapplication.h"
#include "exampleobjectproperties.h"
#include "menuwidgets/colordynamicwidget.h"
#include "menuwidgets/linewidthdynamicwidget.h"
#include "objanimation/animationrecord.h"
#include "objanimation/zblistitemwidget.h"
#include "objanimation/zbsetotherwidget.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "platform/uniqueid.h"
#include "testenvironment.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Command ids arrive whole as the first argument of signalClickButton, so they are compared with
// the trailing empty fields included. The add command's payload is keyed by the bare first part,
// ID_OBJANIMATION_ITEM_ADDITEM.
const QString kAdd = QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM;PropertyName:;PropertyType:;State:");
const QString kChanged = QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED;PropertyName:;PropertyType:;State:");
const QString kPlay = QStringLiteral("ID_OBJANIMATION_PLAY_SELECTED;PropertyName:;PropertyType:;State:");
// A property id does three jobs: it is the "ID" property of a button, the tail of interactiveType
// after ID_OBJANIMATION_OTHER_, and the "ID" entry of other_data.
const QString kLineColor = QStringLiteral("ID_ZB_ITEM_LINE_COLOR");
const QString kFillColor = QStringLiteral("ID_ZB_ITEM_FILL_COLOR");
const QString kLineWidth = QStringLiteral("ID_ZB_ITEM_LINE_WIDTH");
const QString kTextColor = QStringLiteral("ID_ZB_ITEM_TEXT_COLOR");

// The host's frame with some settings of the test's own.
class OverrideFrame : public IZBFrame
{
public:
    // The wrapped frame is borrowed, not owned, and must outlive this object.
    explicit OverrideFrame(IZBFrame *base)
        : m_base(base)
    {
    }
    QObject *getObject() override { return m_base->getObject(); }
    // Writes go past the overrides to the wrapped frame, so a key that is also in m_overrides
    // still reads back as the override.
    void setParameters(QString key, QVariant value) override { m_base->setParameters(key, value); }
    QVariant getParameters(QString key) override
    {
        // Presence decides, not validity: an override holding an invalid QVariant still hides the
        // host's value.
        return m_overrides.contains(key) ? m_overrides.value(key) : m_base->getParameters(key);
    }

    // Tests assign the whole map, which drops the keys set before. A test that needs one size must
    // therefore supply both.
    QVariantMap m_overrides;

private:
    IZBFrame *m_base;
};

// Forwards to the example host except for the frame, which is wrapped so that a test can fix
// button size and font height without touching the host's settings.
class TestApplication : public IZBApplication
{
public:
    IZBFrame *getFrame() override { return &frame; }
    IZBModuleManager *getModuleManager() override { return host.getModuleManager(); }
    IZBWindow *getWindow() override { return host.getWindow(); }
    IZBCommandTarget *getCommandTarget() override { return host.getCommandTarget(); }

    // Must stay declared before frame: members are initialised in declaration order, and frame's
    // initialiser calls host.getFrame().
    ExampleApplication host;
    OverrideFrame frame{host.getFrame()};
};

// Builds the payload expected with a change command, nested as change_common, then the record's
// index, then the changed fields. For index "a" and duration "1.2" it gives {change_common: {a:
// {duration: "1.2"}}}.
QVariantMap commonChange(const QString &actionIndex, const QVariantMap &values)
{
    return {{"change_common", QVariantMap{{actionIndex, values}}}};
}

}

// Qt Test calls init and cleanup around each test function and each data row, so records, pages
// and frame overrides never carry over from one row to the next.
class TestSetOtherWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void buttonsFollowTheSharedProperties_data();
    void buttonsFollowTheSharedProperties();
    void sizesFollowTheFrame_data();
    void sizesFollowTheFrame();
    void sliderShowsSeconds_data();
    void sliderShowsSeconds();
    void addsOneRecordPerObject_data();
    void addsOneRecordPerObject();
    void changesTheShownAnimation();
    void severalObjectsReplaceTheirAnimation();
    void severalAnimatedObjectsChangeTheShownOne();
    void picksChangeTheCurrentRecord();
    void removedRecordIsNotWritten();
    void hostReselectingInsideACommand();
    void openingTheSectionShowsTheAnimation();
    void widthReadsAlikeInTheListRow();
    void textsInBothLanguages_data();
    void textsInBothLanguages();

private:
    ZBSetOtherWidget *makePage();
    // The cast is unchecked and relies on the example host handing out ExampleSlide objects. Tests
    // work on the slide at index 0.
    ExampleSlide *slide() { return static_cast<ExampleSlide *>(m_app->host.presentation()->getSlide(0)); }
    TreeModel *model() { return slide()->treeModel(); }
    // What the object page does on an effect selection: the map lists each
    // object's valid animations unless `listAnimations` is false.
    void select(ZBSetOtherWidget *page, const QStringList &objIds, bool listAnimations = true);
    void click(ZBSetOtherWidget *page, const QString &propertyId);
    TreeItem *insertRecord(const QString &objId, const QString &effectId, const QString &option = QString());
    static QStringList buttonIds(ZBSetOtherWidget *page);
    static QToolButton *pickerButton(QWidget *picker, const char *property, const QVariant &value);

    // Declared first, so it is constructed before the host and the widgets and destroyed after
    // them.
    TestEnvironment m_env;
    std::unique_ptr<QTemporaryDir> m_images;
    std::unique_ptr<TestApplication> m_app;
    // Parent of the pages the tests create; deleting it deletes them.
    std::unique_ptr<QWidget> m_objectPage;
};

void TestSetOtherWidget::init()
{
    m_images = std::make_unique<QTemporaryDir>();
    // A failed check here makes Qt Test skip the test function, so the tests can count on a usable
    // directory.
    QVERIFY(m_images->isValid());
    m_app = std::make_unique<TestApplication>();
    // Written to the host's own frame. The key is not among the overrides, so reading it through
    // the wrapper reaches this value.
    m_app->host.frame()->setParameters(QStringLiteral("imageDir"), m_images->path() + QLatin1Char('/'));
    // Fixed values make the expected sizes independent of the host's defaults. They have to be in
    // place before a page is initialised.
    m_app->frame.m_overrides = {{"frameButtonSize", QSize(48, 48)}, {"frameFontHeight", 12}};
    m_objectPage = std::make_unique<QWidget>();
    // The three rectangles get the same properties while the text gets its own set. The
    // shared-property tests depend on that: rectangles agree with each other, and a rectangle and
    // the text have nothing in common.
    for (const char *id : {"r1", "r2", "r3"})
        ExampleObjectProperties::addRectangleProperties(slide()->addItem(QLatin1String(id), QStringLiteral("Rect")));
    ExampleObjectProperties::addTextProperties(slide()->addItem(QStringLiteral("t1"), QStringLiteral("Text")));
}

void TestSetOtherWidget::cleanup()
{
    // The pages hold a raw pointer to the application, so they go first, then the application,
    // then the image directory whose path it was given.
    m_objectPage.reset();
    m_app.reset();
    m_images.reset();
}

// Returns a page owned by m_objectPage, so callers must not delete it. The page is never shown,
// which is why the tests ask isHidden(): that reports an explicit hide, whereas isVisible() would
// be false throughout.
ZBSetOtherWidget *TestSetOtherWidget::makePage()
{
    auto *page = new ZBSetOtherWidget(m_objectPage.get());
    page->setFixedWidth(260);
    // The application is set before init, as the sizes come from its frame.
    page->setIZBApplication(m_app.get());
    page->init({});
    return page;
}

// Hands the page a selection in three steps: the map of objects with their listed animations, then
// the object ids with their records, then the tree item of the first valid record.
void TestSetOtherWidget::select(ZBSetOtherWidget *page, const QStringList &objIds, bool listAnimations)
{
    QVariantMap selection;
    for (const QString &id : objIds) {
        QStringList indexes;
        const QVariantMap records = model()->getObjs_Aniamtions({id});
        // The model's answer is keyed by actionIndex and may hold records that are no longer
        // valid, hence the test of "valid" before an index is listed.
        for (const QVariant &record : records) {
            if (listAnimations && record.toMap().value("valid").toBool())
                indexes << record.toMap().value("actionIndex").toString();
        }
        // An object without listed animations still gets an entry, with an empty list, so the map
        // names the full selection. A QVariantMap sorts its keys: r3, r1, r2 becomes r1, r2, r3.
        selection.insert(id, indexes);
    }
    page->slotItemsSelect(selection);
    QVariantMap records = model()->getObjs_Aniamtions(objIds);
    // The id list, unlike the map, keeps the order of selection, and addsOneRecordPerObject
    // expects records in that order. The records passed here are not filtered by listAnimations.
    page->setCurrectState(objIds, records);
    const QVariantMap current = AnimationRecord::firstValid(records);
    // Without a valid record setTreeItem is not called at all, so the page is not told of a new
    // item. removedRecordIsNotWritten depends on this.
    if (!current.isEmpty())
        page->setTreeItem(model()->getOneTreeItem_ObjAnimation(current));
}

QStringList TestSetOtherWidget::buttonIds(ZBSetOtherWidget *page)
{
    QStringList ids;
    for (ZBToolbarButtonPanel *panel : page->findChildren<ZBToolbarButtonPanel *>()) {
        // A replaced panel stays a child of the page until its deferred deletion runs; skipping
        // hidden panels keeps its buttons out of the result.
        if (panel->isHidden())
            continue;
        for (QToolButton *button : panel->findChildren<QToolButton *>())
            ids << button->property("ID").toString();
    }
    return ids;
}

void TestSetOtherWidget::click(ZBSetOtherWidget *page, const QString &propertyId)
{
    for (ZBToolbarButtonPanel *panel : page->findChildren<ZBToolbarButtonPanel *>()) {
        for (QToolButton *button : panel->findChildren<QToolButton *>()) {
            if (!panel->isHidden() && button->property("ID").toString() == propertyId) {
                button->click();
                // Leaves at once, so one call gives one click. The click may also rebuild the
                // panels through a connected slot, and the lists gathered here would then be out
                // of date.
                return;
            }
        }
    }
    // QFAIL marks the test as failed but returns from this helper only; the calling test function
    // carries on after it.
    QFAIL(qPrintable(QStringLiteral("no button %1").arg(propertyId)));
}

QToolButton *TestSetOtherWidget::pickerButton(QWidget *picker, const char *property, const QVariant &value)
{
    for (QToolButton *button : picker->findChildren<QToolButton *>()) {
        // Compares QVariants, so the value should have the type the picker stores: a QColor for
        // "varColor", an int for "varLineWidth". A button without the property yields an invalid
        // QVariant and does not match.
        if (button->property(property) == value)
            return button;
    }
    return nullptr;
}

// Puts a record straight into the model, without going through the page, so no command is sent.
// The duration is 2 seconds, which the slider shows as 20.
TreeItem *TestSetOtherWidget::insertRecord(const QString &objId, const QString &effectId, const QString &option)
{
    QVariantMap record = AnimationRecord::forEffect(effectId, QStringLiteral("2"));
    record.insert("targetID", objId);
    // A fresh index lets a test look up this very record later and recognise it in the payload of
    // a command.
    record.insert("actionIndex", makeUniqueId());
    record.insert("effectoption", option);
    // The prefix is 22 characters long, so mid(22) leaves the property id:
    // ID_OBJANIMATION_OTHER_ID_ZB_ITEM_LINE_WIDTH gives ID_ZB_ITEM_LINE_WIDTH, with State 3. A
    // colour id gets State 2. Other effects get no other_data from this helper.
    if (effectId.startsWith(QLatin1String("ID_OBJANIMATION_OTHER_")))
        record.insert("other_data", QVariantMap{{"ID", effectId.mid(22)}, {"State", effectId.contains("WIDTH") ? 3 : 2}});
    return model()->insertOneObjAnimation(record);
}

void TestSetOtherWidget::buttonsFollowTheSharedProperties_data()
{
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QStringList>("buttons");
    // Rectangles: line colour, line width, fill colour; colours come first.
    QTest::newRow("one rectangle") << QStringList{"r1"} << QStringList{kLineColor, kFillColor, kLineWidth};
    // Selecting in another order must not change the order of the buttons.
    QTest::newRow("two rectangles") << QStringList{"r2", "r1"} << QStringList{kLineColor, kFillColor, kLineWidth};
    QTest::newRow("one text") << QStringList{"t1"} << QStringList{kTextColor};
    // Buttons stand for what all selected objects offer, so this mix has to give an empty list
    // although each object alone has buttons.
    QTest::newRow("rectangle and text share none") << QStringList{"r1", "t1"} << QStringList();
    QTest::newRow("object not on the slide") << QStringList{"gone"} << QStringList();
}

void TestSetOtherWidget::buttonsFollowTheSharedProperties()
{
    QFETCH(QStringList, objects);
    QFETCH(QStringList, buttons);
    ZBSetOtherWidget *page = makePage();
    // An earlier selection with buttons: a selection without any hides them.
    select(page, {"r3"});
    // Created after the first selection, so the count covers the second one alone.
    QSignalSpy reported(page, &ZBSetOtherWidget::sigHideOtherItem);
    select(page, objects);

    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), buttons.size());
    const QList<QFrame *> frames = page->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    // QLabel derives from QFrame, so a label placed directly on the page would be counted here
    // too. Frames nested deeper are left out by the search option.
    QCOMPARE(frames.size(), 4);
    if (buttons.isEmpty()) {
        for (QFrame *frame : frames)
            QVERIFY(frame->isHidden());
        return;
    }
    QCOMPARE(buttonIds(page), buttons);
    // The old panel and pickers go once control is back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(page->findChildren<ZBToolbarButtonPanel *>().size(), 1);
    // There is one picker per property: a rectangle's three buttons come with two palettes and one
    // width picker, the text's single button with one palette.
    QCOMPARE(page->findChildren<ColorDynamicWidget *>().size(), buttons.size() == 3 ? 2 : 1);
    QCOMPARE(page->findChildren<LineWidthDynamicWidget *>().size(), buttons.size() == 3 ? 1 : 0);
}

void TestSetOtherWidget::sizesFollowTheFrame_data()
{
    QTest::addColumn<QSize>("frameButton");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<QVariant>("style");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<int>("paletteSide");
    // At style 3 the height grows by twice the font height: 48 + 24 = 72 here and 48 + 28 = 76 in
    // the next row. The width grows by 36 at font 12 but by 14 at font 14, so both fonts need a
    // row.
    QTest::newRow("style absent, font 12") << QSize(48, 48) << 12 << QVariant() << QSize(84, 72) << 48;
    QTest::newRow("style 3, font 14") << QSize(48, 48) << 14 << QVariant(3) << QSize(62, 76) << 48;
    QTest::newRow("icon only, font 12") << QSize(48, 48) << 12 << QVariant(0) << QSize(60, 60) << 48;
    // The palette side does not simply copy the button height: 30 gives 16, while 40 and 48 give
    // 40 and 48.
    QTest::newRow("palette of a 30 high button") << QSize(30, 30) << 12 << QVariant() << QSize(66, 54) << 16;
    QTest::newRow("palette of a 40 high button") << QSize(40, 40) << 12 << QVariant() << QSize(76, 64) << 40;
}

void TestSetOtherWidget::sizesFollowTheFrame()
{
    QFETCH(QSize, frameButton);
    QFETCH(int, fontHeight);
    QFETCH(QVariant, style);
    QFETCH(QSize, button);
    QFETCH(int, paletteSide);
    m_app->frame.m_overrides = {{"frameButtonSize", frameButton}, {"frameFontHeight", fontHeight}};
    // An absent style has to act like style 3, both in this direct call and in the page
    // initialised below from an empty map.
    QCOMPARE(ZBSetOtherWidget::buttonSize(frameButton, fontHeight, style.isValid() ? style.toInt() : 3), button);

    // Built by hand rather than by makePage, because the style has to be passed to init.
    auto *page = new ZBSetOtherWidget(m_objectPage.get());
    page->setFixedWidth(260);
    page->setIZBApplication(m_app.get());
    page->init(style.isValid() ? QVariantMap{{"ToolBtnStyle", style}} : QVariantMap());
    select(page, {"r1"});
    // One row of property buttons in a frame 20 higher.
    const QList<QFrame *> frames = page->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    // For the first row this is 72 + 20 = 92.
    QCOMPARE(frames.at(0)->height(), button.height() + 20);
    QCOMPARE(frames.at(1)->size(), QSize(260, 80));
    QCOMPARE(frames.at(2)->size(), QSize(260, 40));
    // Four palette columns, three rows.
    ColorDynamicWidget *palette = page->findChild<ColorDynamicWidget *>();
    // With a side of 48 the palette measures 192 by 144.
    QCOMPARE(palette->size(), QSize(4 * paletteSide, 3 * paletteSide));
    QCOMPARE(page->findChild<QSlider *>()->size(), QSize(210, 40));
}

void TestSetOtherWidget::sliderShowsSeconds_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    // The slider counts tenths of a second, and whole seconds are shown without a decimal: 10
    // reads "1s", not "1.0s".
    QTest::newRow("5") << 5 << "0.5s";
    QTest::newRow("10") << 10 << "1s";
    QTest::newRow("23") << 23 << "2.3s";
}

void TestSetOtherWidget::sliderShowsSeconds()
{
    QFETCH(int, value);
    QFETCH(QString, label);
    ZBSetOtherWidget *page = makePage();
    auto *slider = page->findChild<QSlider *>();
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 50);
    // QSlider emits valueChanged only when the value really changes, so for the value it already
    // has the slot is called directly.
    if (value == slider->value())
        page->slotSliderChangeValue(value);
    else
        slider->setValue(value);
    bool found = false;
    for (QLabel *text : page->findChildren<QLabel *>())
        found = found || text->text() == label;
    QVERIFY(found);
}

void TestSetOtherWidget::addsOneRecordPerObject_data()
{
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QString>("property");
    QTest::newRow("one object") << QStringList{"r1"} << kFillColor;
    QTest::newRow("three objects") << QStringList{"r3", "r1", "r2"} << kLineWidth;
}

void TestSetOtherWidget::addsOneRecordPerObject()
{
    QFETCH(QStringList, objects);
    QFETCH(QString, property);
    // An earlier animation gives the slide a play number to continue from.
    TreeItem *earlier = insertRecord("t1", "ID_OBJANIMATION_ENTER_FADE");
    ZBSetOtherWidget *page = makePage();
    select(page, objects);
    // Set before the spies exist, so this change is not counted. 15 tenths become the duration
    // "1.5" checked below.
    page->findChild<QSlider *>()->setValue(15);
    QSignalSpy commands(page, &ZBSetOtherWidget::signalClickButton);
    QSignalSpy touched(page, &ZBSetOtherWidget::sigCurStrID);
    click(page, property);

    // One click on several objects sends a single add command with all the new indexes, then a
    // single play command, not a pair per object.
    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(0).at(0).toString(), kAdd);
    const QStringList added = commands.at(0).at(1).toMap().value("ID_OBJANIMATION_ITEM_ADDITEM").toStringList();
    QCOMPARE(added.size(), objects.size());
    // The spy's entry holds all arguments of the signal, so id and payload are compared together.
    QCOMPARE(commands.at(1), (QVariantList{kPlay, QVariantMap{{"actionIndex_start", added}}}));
    QCOMPARE(touched.count(), 1);
    QCOMPARE(touched.at(0), (QVariantList{property, added, objects}));

    const bool width = property == kLineWidth;
    const QVariantMap other{{"ID", property},
                            {"State", width ? 3 : 2},
                            {"PropertyName", width ? "LineWidth" : "FillColor"},
                            {"PropertyType", width ? "int" : "QColor"},
                            {"text", property}};
    for (int i = 0; i < objects.size(); ++i) {
        // With true the first argument is a record's actionIndex; other tests pass false with an
        // object id.
        TreeItem *item = model()->getOneTreeItem_ObjAnimation(added.at(i), true);
        QVERIFY(item);
        QCOMPARE(item->data("targetID").toString(), objects.at(i));
        QCOMPARE(item->data("interactiveType").toString(), "ID_OBJANIMATION_OTHER_" + property);
        QCOMPARE(item->data("other_data").toMap(), other);
        QCOMPARE(item->data("duration").toString(), QStringLiteral("1.5"));
        // Only the first record waits for a click. The others start along with it, so three
        // objects animate on one click.
        QCOMPARE(item->data("activeMode").toString(), QString(i == 0 ? "click" : "from_previous"));
        // Later objects play with the first, after the earlier animation.
        QCOMPARE(item->data("playnumber").toInt(), model()->getOneTreeItem_ObjAnimation(added.first(), true)->data("playnumber").toInt());
        QVERIFY(item->data("playnumber").toInt() > earlier->data("playnumber").toInt());
        QCOMPARE(item->data("valid").toBool(), true);
    }
}

void TestSetOtherWidget::changesTheShownAnimation()
{
    TreeItem *record = insertRecord("r1", "ID_OBJANIMATION_OTHER_" + kLineColor, "#eb4849");
    const QString index = record->data("actionIndex").toString();
    ZBSetOtherWidget *page = makePage();
    select(page, {"r1"});
    // The record's duration of "2" seconds is 20 tenths.
    QCOMPARE(page->findChild<QSlider *>()->value(), 20);
    // The palette of the record's property marks the record's colour.
    QToolButton *shown = pickerButton(page->findChild<ColorDynamicWidget *>(), "varColor", QColor("#eb4849"));
    QVERIFY(shown && shown->isChecked());

    QSignalSpy commands(page, &ZBSetOtherWidget::signalClickButton);
    QSignalSpy touched(page, &ZBSetOtherWidget::sigCurStrID);
    click(page, kLineWidth);

    // With the animation listed in the selection, a click converts the existing record instead of
    // adding a second one.
    QCOMPARE(model()->getObjs_Aniamtions({"r1"}).size(), 1);
    QCOMPARE(commands.count(), 2);
    // After a change of kind the command carries the values from before the click, while the
    // record itself already holds the new ones. Picks and slider moves, in contrast, report the
    // new value.
    QCOMPARE(commands.at(0), (QVariantList{kChanged, commonChange(index, {{"interactiveType", "ID_OBJANIMATION_OTHER_" + kLineColor},
                                                                           {"effectoption", "#eb4849"}})}));
    QCOMPARE(commands.at(1), (QVariantList{kPlay, QVariantMap{{"actionIndex_start", QStringList{index}}}}));
    QCOMPARE(touched.at(0), (QVariantList{kLineWidth, QStringList{index}, QStringList{"r1"}}));
    QCOMPARE(record->data("interactiveType").toString(), "ID_OBJANIMATION_OTHER_" + kLineWidth);
    QCOMPARE(record->data("other_data").toMap().value("State").toInt(), 3);
    QCOMPARE(record->data("other_data").toMap().value("PropertyName").toString(), QStringLiteral("LineWidth"));
    // Changing the kind leaves the duration alone.
    QCOMPARE(record->data("duration").toString(), QStringLiteral("2"));
}

void TestSetOtherWidget::severalObjectsReplaceTheirAnimation()
{
    const QString old = insertRecord("r2", "ID_OBJANIMATION_ENTER_FADE")->data("actionIndex").toString();
    ZBSetOtherWidget *page = makePage();
    // Chosen on the canvas, not from the list.
    select(page, {"r1", "r2"}, false);
    QSignalSpy commands(page, &ZBSetOtherWidget::signalClickButton);
    click(page, kLineColor);

    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(0).at(0).toString(), kChanged);
    const QVariantMap more = commands.at(0).at(1).toMap().value("change_more").toMap();
    const QStringList added = more.value("add").toStringList();
    QCOMPARE(added.size(), 2);
    // Only r2 had an animation, so two records are added and one is deleted.
    QCOMPARE(more.value("delete").toStringList(), QStringList{old});
    // Each object keeps only its new property animation.
    QStringList sorted = added;
    // The model's keys come back sorted, whereas the command lists the indexes in the order they
    // were added.
    sorted.sort();
    QCOMPARE(QStringList(model()->getObjs_Aniamtions({"r1", "r2"}).keys()), sorted);
    QCOMPARE(commands.at(1), (QVariantList{kPlay, QVariantMap{{"actionIndex_start", added}}}));
}

void TestSetOtherWidget::severalAnimatedObjectsChangeTheShownOne()
{
    TreeItem *first = insertRecord("r1", "ID_OBJANIMATION_OTHER_" + kFillColor, "#ffffff");
    TreeItem *second = insertRecord("r2", "ID_OBJANIMATION_ENTER_FADE");
    ZBSetOtherWidget *page = makePage();
    // Unlike the previous test, the animations are listed in the selection, so a click changes the
    // record shown and leaves the other object's effect as it was.
    select(page, {"r1", "r2"});
    QSignalSpy commands(page, &ZBSetOtherWidget::signalClickButton);
    click(page, kLineWidth);

    // No record is added; the one the page shows becomes the new kind.
    QCOMPARE(model()->getObjs_Aniamtions({"r1", "r2"}).size(), 2);
    const QString index = first->data("actionIndex").toString();
    QCOMPARE(commands.at(0), (QVariantList{kChanged, commonChange(index, {{"interactiveType", "ID_OBJANIMATION_OTHER_" + kFillColor},
                                                                           {"effectoption", "#ffffff"}})}));
    QCOMPARE(first->data("interactiveType").toString(), "ID_OBJANIMATION_OTHER_" + kLineWidth);
    QCOMPARE(second->data("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_ENTER_FADE"));
}

void TestSetOtherWidget::picksChangeTheCurrentRecord()
{
    ZBSetOtherWidget *page = makePage();
    select(page, {"r1"});
    // This click creates the record that the picks and the slider then write to.
    click(page, kFillColor);
    const QString index = model()->getObjs_Aniamtions({"r1"}).firstKey();
    TreeItem *record = model()->getOneTreeItem_ObjAnimation(index, true);
    QSignalSpy commands(page, &ZBSetOtherWidget::signalClickButton);

    // The fill colour's palette is the second.
    const QList<ColorDynamicWidget *> palettes = page->findChildren<ColorDynamicWidget *>();
    QCOMPARE(palettes.size(), 2);
    // A press without a release is enough, so the pickers must react to the press.
    QTest::mousePress(pickerButton(palettes.at(1), "varColor", QColor("#24ccfd")), Qt::LeftButton);
    QCOMPARE(record->data("effectoption").toString(), QStringLiteral("#24ccfd"));
    // Both pickers write the same field, effectoption, as text, so the width replaces the colour
    // just picked.
    QTest::mousePress(pickerButton(page->findChild<LineWidthDynamicWidget *>(), "varLineWidth", 4), Qt::LeftButton);
    QCOMPARE(record->data("effectoption").toString(), QStringLiteral("4"));
    page->findChild<QSlider *>()->setValue(12);
    QCOMPARE(record->data("duration").toString(), QStringLiteral("1.2"));

    // Each change reports the new value; a pick also plays the animation.
    const QVariantList play{kPlay, QVariantMap{{"actionIndex_start", QStringList{index}}}};
    // Two picks give a change and a play each, and the slider gives a change alone: 2 + 2 + 1 = 5.
    QCOMPARE(commands.count(), 5);
    QCOMPARE(commands.at(0), (QVariantList{kChanged, commonChange(index, {{"effectoption", "#24ccfd"}})}));
    QCOMPARE(commands.at(1), play);
    QCOMPARE(commands.at(2), (QVariantList{kChanged, commonChange(index, {{"effectoption", "4"}})}));
    QCOMPARE(commands.at(3), play);
    QCOMPARE(commands.at(4), (QVariantList{kChanged, commonChange(index, {{"duration", "1.2"}})}));
}

void TestSetOtherWidget::removedRecordIsNotWritten()
{
    TreeItem *record = insertRecord("r1", "ID_OBJANIMATION_OTHER_" + kLineColor, "#333333");
    const QString index = record->data("actionIndex").toString();
    ZBSetOtherWidget *page = makePage();
    select(page, {"r1"});
    // The item can still be read after this deletion, and the last checks use that to show its
    // fields were left untouched.
    model()->setDeleteAnimations({index}, "delete");
    // The object page passes the emptied selection, but no tree item.
    select(page, {"r1"});

    QSignalSpy commands(page, &ZBSetOtherWidget::signalClickButton);
    // Calls the slot directly, with no picker involved, so the page itself has to notice that
    // there is no record to write.
    page->slotSetNewColor(QColor("#ffffff"));
    page->findChild<QSlider *>()->setValue(30);
    QCOMPARE(commands.count(), 0);
    QCOMPARE(record->data("effectoption").toString(), QStringLiteral("#333333"));
    QCOMPARE(record->data("duration").toString(), QStringLiteral("2"));
}

void TestSetOtherWidget::hostReselectingInsideACommand()
{
    ZBSetOtherWidget *page = makePage();
    select(page, {"r1"});
    // The host answers every record command by selecting anew, which
    // rebuilds the buttons and pickers under the signal that sent it.
    int reselections = 0;
    // Play commands are filtered out, so the count covers the add and change commands only. The
    // reselection runs inside the emit, before the click or press that caused it has returned.
    connect(page, &ZBSetOtherWidget::signalClickButton, page, [&](const QString &id) {
        if (id == kAdd || id == kChanged) {
            ++reselections;
            select(page, {"r1"});
        }
    });
    click(page, kLineColor);
    // Replaced palettes may still be children of the page, so the last one is the newest. Of a
    // rectangle's two palettes it is the one for the fill colour.
    QTest::mousePress(pickerButton(page->findChildren<ColorDynamicWidget *>().constLast(), "varColor", QColor("#f251d5")),
                      Qt::LeftButton);
    QTest::mousePress(pickerButton(page->findChild<LineWidthDynamicWidget *>(), "varLineWidth", 6), Qt::LeftButton);
    // One for the added record, one for the colour pick and one for the width pick.
    QCOMPARE(reselections, 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Only the newest panel and pickers remain, and they still work.
    QCOMPARE(page->findChildren<ZBToolbarButtonPanel *>().size(), 1);
    QCOMPARE(page->findChildren<ColorDynamicWidget *>().size(), 2);
    QCOMPARE(page->findChildren<LineWidthDynamicWidget *>().size(), 1);
    TreeItem *record = model()->getOneTreeItem_ObjAnimation("r1", false);
    // The last pick wins, which shows that picks after a rebuild still reach the same record.
    QCOMPARE(record->data("effectoption").toString(), QStringLiteral("6"));
    QSignalSpy commands(page, &ZBSetOtherWidget::signalClickButton);
    click(page, kFillColor);
    // The object has a record by now, so this click changes it and adds nothing.
    QCOMPARE(commands.at(0).at(0).toString(), kChanged);
    QCOMPARE(record->data("interactiveType").toString(), "ID_OBJANIMATION_OTHER_" + kFillColor);
}

void TestSetOtherWidget::openingTheSectionShowsTheAnimation()
{
    const QString index = insertRecord("r1", "ID_OBJANIMATION_OTHER_" + kLineWidth, "3")->data("actionIndex").toString();
    ZBSetOtherWidget *page = makePage();
    select(page, {"r1"});
    auto *slider = page->findChild<QSlider *>();
    auto *option = page->findChild<QPushButton *>();
    // Passing the index of one of the page's own animations enables the slider and shows the
    // option button.
    page->setCurStrID({index});
    QVERIFY(slider->isEnabled());
    QVERIFY(!option->isHidden());

    // An entry animation is no property animation of this page.
    insertRecord("r2", "ID_OBJANIMATION_ENTER_FADE");
    select(page, {"r2"});
    // An empty list takes both away again, even though r2 does have a valid animation.
    page->setCurStrID({});
    QVERIFY(!slider->isEnabled());
    QVERIFY(option->isHidden());
}

// Writes a width through the page and reads it back through the list row's menu, so both widgets
// must agree on how the width is stored in the record.
void TestSetOtherWidget::widthReadsAlikeInTheListRow()
{
    ZBSetOtherWidget *page = makePage();
    select(page, {"r1"});
    click(page, kLineWidth);
    QTest::mousePress(pickerButton(page->findChild<LineWidthDynamicWidget *>(), "varLineWidth", 5), Qt::LeftButton);
    TreeItem *record = model()->getOneTreeItem_ObjAnimation("r1", false);

    QListWidget view;
    // Owned by the view, which must therefore outlive the row and its menu. The menu is declared
    // later and so is destroyed first.
    auto *row = new ZBListItemWidget(QString(), &view);
    row->setIZBApplication(m_app.get());
    row->setTreeItem(record);
    const QVariantMap data = record->getAllData();
    // The row takes its data from this map, filled from the record so that the row starts with the
    // record's own effect and object.
    row->initItem({{"playnumber", data.value("playnumber")},
                   {"m_setIconSize", QSize(48, 48)},
                   {"m_setPlusSize", QSize(4, 2)},
                   {"m_strPixmapPath", m_images->path() + QLatin1Char('/')},
                   {"m_setFontSize", 14},
                   {"activeItem", data.value("activeItem")},
                   {"targetID", data.value("targetID")},
                   {"interactiveType", data.value("interactiveType")},
                   {"activeMode", data.value("activeMode")},
                   {"m_effectOptionList", QStringList()}});
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    QStringList checked;
    for (QToolButton *button : menu->findChildren<QToolButton *>()) {
        if (button->isChecked())
            checked << button->property("ID").toString();
    }
    // Collecting all the checked buttons also proves that no second width is marked.
    QCOMPARE(checked, QStringList{"5"});
}

void TestSetOtherWidget::textsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    // The texts stand in button order: line colour, fill colour, line width.
    QTest::newRow("en_US") << "en_US" << QStringList{"Line Colour", "Fill Colour", "Line Width"};
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"线条颜色", "填充颜色", "线条粗细"};
}

void TestSetOtherWidget::textsInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator translator;
    // The directory is a string literal supplied by the build and joined to the file name at
    // compile time; arg() then puts the language in place of %1.
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    // Installed before the page is made, so that the translator is active when the buttons get
    // their texts.
    QCoreApplication::installTranslator(&translator);
    ZBSetOtherWidget *page = makePage();
    select(page, {"r1"});
    QStringList shown;
    for (QToolButton *button : page->findChild<ZBToolbarButtonPanel *>()->findChildren<QToolButton *>())
        shown << button->toolTip();
    // Removed before the comparison, since QCOMPARE returns from the function when it fails.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, texts);
}

// Creates the application object that widgets need and runs the test class. Because a class with
// Q_OBJECT is defined in this source file, its moc output has to be included after it.
QTEST_MAIN(TestSetOtherWidget)
#include "tst_setotherwidget.moc"
