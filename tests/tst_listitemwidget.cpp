// SPDX-License-Identifier: LGPL-2.1-or-later
// One row of the animation list: what it shows of its record, the commands
// its changes send, and its "more" menu with the option grid and the
// duration frame.
#include "common/menurunner.h"
#include "exampleapplication.h"
#include "objanimation/zblistitemwidget.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "quietmessages.h"
#include "testenvironment.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

namespace {

// First argument of signalClickButton in the commands checked here; the second is a map that holds
// the values from before the change.
const QString kChanged = QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED");
const QString kEnterFade = QStringLiteral("ID_OBJANIMATION_ENTER_FADE");
// An effect that changes a property. Its text comes from the record's other_data, and the State in
// there decides whether the menu offers an option grid.
const QString kOtherColor = QStringLiteral("ID_OBJANIMATION_OTHER_ID_ZB_ITEM_LINE_COLOR");

// Picture sizes tell the row's pictures apart.
const QSize kPlaySize(16, 24);
const QSize kMoreSize(12, 20);
// The number label shows the trigger mode pictures at half size. This one becomes 24 x 24 and the
// next one 24 x 12, so the size of the shown pixmap tells which file was loaded and that its
// proportions were kept.
const QSize kFromPreviousSize(48, 48);
const QSize kFromPreviousEndSize(48, 24);

// The first child of that kind whose "ID" is `id`.
template<typename T>
T *childWithId(const QWidget &parent, const QString &id)
{
    // The search goes through all levels below the parent. A child without the property yields an
    // empty text, so an empty id would match the first such child.
    const QList<T *> children = parent.findChildren<T *>();
    for (T *child : children) {
        if (child->property("ID").toString() == id)
            return child;
    }
    return nullptr;
}

QLabel *labelWithId(const QWidget &row, const QString &id)
{
    return childWithId<QLabel>(row, id);
}

QToolButton *buttonWithId(const QWidget &row, const QString &id)
{
    return childWithId<QToolButton>(row, id);
}

// A menu's entries by "ID", "-" for a separator.
QStringList entriesOf(const QMenu *menu)
{
    QStringList entries;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions)
        entries << (action->isSeparator() ? QStringLiteral("-") : action->property("ID").toString());
    return entries;
}

// Looks at the menu's own entries and not into its sub-menus; nullptr if none has the id.
QAction *entry(const QMenu *menu, const QString &id)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->property("ID").toString() == id)
            return action;
    }
    return nullptr;
}

// The widget shown inside a sub-menu. It is found only if the entry has a sub-menu with exactly
// one action and that is a QWidgetAction; an ordinary list of options gives nullptr. The widget
// stays the action's property, so it is gone once the menu is deleted.
QWidget *widgetOfEntry(const QMenu *menu, const QString &id)
{
    QAction *sub = entry(menu, id);
    if (!sub || !sub->menu() || sub->menu()->actions().size() != 1)
        return nullptr;
    auto *widgetAction = qobject_cast<QWidgetAction *>(sub->menu()->actions().first());
    return widgetAction ? widgetAction->defaultWidget() : nullptr;
}

void savePicture(const QString &path, const QSize &size, const QColor &color)
{
    // The pictures go into folders below the temporary directory that don't exist yet, and saving
    // an image does not create them.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_ARGB32);
    // A QImage made from a size alone has undefined pixels, so it is filled before it is saved.
    image.fill(color);
    QVERIFY(image.save(path));
}

} // namespace

// Each test starts from a slide with three objects, builds rows with makeRow() and finds their
// parts by the "ID" property. A change in a row shows in three signals: signalClickButton carries
// the command with the previous values, signalActionTriggerd passes a menu choice on to the list
// page, and signalEffcectItemsStart announces the row itself. The tests spy on these and then
// compare the record in the tree model with the row's own copy in m_rowMap, since both have to
// follow a change.
class TestListItemWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void rowShowsItsRecord_data();
    void rowShowsItsRecord();
    void numberOrTriggerMode_data();
    void numberOrTriggerMode();
    void fontSizeAboveFourteenIsReduced_data();
    void fontSizeAboveFourteenIsReduced();
    void objectNamesAreShownAsTyped();
    void objectsWithoutFullNameOrSlide();
    void triggerHeader();
    void setDisplayField();
    void commandsCarryPreviousValues_data();
    void commandsCarryPreviousValues();
    void buttonPresses();

    void menuEntries_data();
    void menuEntries();
    void menuChoices_data();
    void menuChoices();
    void triggerSubMenuListsObjectsReversed();
    void optionGrid_data();
    void optionGrid();
    void optionButtonChangesTheRecord();
    void durationFrame_data();
    void durationFrame();
    void slidingSendsOneCommandPerStep();
    void clickInAWidgetEntry_data();
    void clickInAWidgetEntry();
    void realMenuRunsAndIsDeleted();
    void texts();

private:
    ZBListItemWidget *makeRow(const QVariantMap &record, const QVariantMap &extra = {});
    // Needs m_app, so it can't be used before init() has made the application. The cast relies on
    // the example presentation holding ExampleSlide objects.
    ExampleSlide *slide() const { return static_cast<ExampleSlide *>(m_app->presentation()->getSlide(0)); }

    TestEnvironment m_env;
    // The members are declared in the order they depend on each other. If a test object is
    // destroyed without cleanup(), the rows in the view still go first, then the application they
    // point to, then the pictures.
    std::unique_ptr<QTemporaryDir> m_images;
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<QListWidget> m_view;
};

void TestListItemWidget::init()
{
    // QSignalSpy can only record arguments of types known to the meta-type system, and
    // signalActionTriggerd carries a QAction pointer.
    qRegisterMetaType<QAction *>();
    m_images = std::make_unique<QTemporaryDir>();
    QVERIFY(m_images->isValid());
    savePicture(m_images->filePath("other/b_playing.png"), kPlaySize, Qt::red);
    savePicture(m_images->filePath("other/b_more.png"), kMoreSize, Qt::blue);
    savePicture(m_images->filePath("64_64/ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS.png"), kFromPreviousSize, Qt::green);
    savePicture(m_images->filePath("64_64/ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END.png"), kFromPreviousEndSize,
                Qt::yellow);
    // A new application for each test and each data row, so numbers and positions in the model
    // start over and no record is left from the run before.
    m_app = std::make_unique<ExampleApplication>();
    m_view = std::make_unique<QListWidget>();
    // In the host's order: a full name, a second one, one without a number.
    slide()->addItem("obj-1", "Rect")->setParameter("EffecttiveName", "Rect_1");
    // The part behind the underscore is the object's number. "Line" below has none, which leaves
    // it out of the trigger menu and gives it an empty label.
    slide()->addItem("obj-2", "Text")->setParameter("EffecttiveName", "Text_2");
    slide()->addItem("obj-3", "Line")->setParameter("EffecttiveName", "Line");
}

void TestListItemWidget::cleanup()
{
    // A runner set by a test holds references to that test's local variables, so it must not
    // outlive the test.
    MenuRunner::setRunner({});
    // The view owns the rows, and these point to the application and to items of its model. They
    // have to go before the application does.
    m_view.reset();
    m_app.reset();
    m_images.reset();
}

// A record of the active slide's model and its row, with the settings the
// list page hands over.
ZBListItemWidget *TestListItemWidget::makeRow(const QVariantMap &record, const QVariantMap &extra)
{
    // A complete record of a fade on obj-1, started by a click in the slide's own group. A test
    // names just the fields it is about; insert() then replaces the value given here.
    QVariantMap data{{"actionIndex", "101"},       {"targetID", "obj-1"},  {"activeItem", "slide"},
                     {"interactiveType", kEnterFade}, {"activeMode", "click"}, {"valid", true},
                     {"duration", "0.5"},          {"effectoption", ""}};
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        data.insert(it.key(), it.value());
    // The play number read below is given by the model on insertion, so the record has to be in
    // the model before the settings are put together.
    TreeItem *item = slide()->treeModel()->insertOneObjAnimation(data);
    QVariantMap settings{{"playnumber", item->data("playnumber")},
                         {"m_setIconSize", QSize(48, 48)},
                         {"m_setPlusSize", QSize(4, 2)},
                         {"m_strPixmapPath", m_images->path() + QLatin1Char('/')},
                         {"m_setFontSize", 14},
                         {"activeItem", data.value("activeItem")},
                         {"targetID", data.value("targetID")},
                         {"interactiveType", data.value("interactiveType")},
                         {"activeMode", data.value("activeMode")},
                         {"m_effectOptionList", QStringList()}};
    // These go to the row's settings alone and not into the model, while `record` above changes
    // the model and those settings that are copied from it. A test that wants another effect
    // option in the record therefore passes it in `record`.
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        settings.insert(it.key(), it.value());
    // The view becomes the parent and so the owner; callers keep a plain pointer that is valid
    // until cleanup().
    auto *row = new ZBListItemWidget(QString(), m_view.get());
    row->setIZBApplication(m_app.get());
    row->setTreeItem(item);
    // Comes last because the row fills its labels here from more than the settings: the object's
    // name is reached through the application, and the text of a property effect through the tree
    // item.
    row->initItem(settings);
    return row;
}

void TestListItemWidget::rowShowsItsRecord_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QVariantMap>("otherData");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("effectText");
    QTest::newRow("entry") << kEnterFade << QVariantMap() << "#3aa501" << kEnterFade;
    QTest::newRow("exit") << "ID_OBJANIMATION_OUT_FADE" << QVariantMap() << "#d86344" << "ID_OBJANIMATION_OUT_FADE";
    QTest::newRow("path") << "ID_OBJANIMATION_PATH_LINE" << QVariantMap() << "#333333" << "ID_OBJANIMATION_PATH_LINE";
    QTest::newRow("property") << kOtherColor << QVariantMap{{"State", 2}, {"text", "Line colour"}} << "#333333"
                              << "Line colour";
    // Without other_data a property effect has no text of its own, and the label stays empty
    // instead of showing the identifier.
    QTest::newRow("property without its data") << kOtherColor << QVariantMap() << "#333333" << "";
}

void TestListItemWidget::rowShowsItsRecord()
{
    QFETCH(QString, effect);
    QFETCH(QVariantMap, otherData);
    QFETCH(QString, color);
    QFETCH(QString, effectText);
    QVariantMap record{{"interactiveType", effect}};
    // Left out instead of inserted empty, so the last data row covers a record that lacks the key
    // altogether.
    if (!otherData.isEmpty())
        record.insert("other_data", otherData);
    ZBListItemWidget *row = makeRow(record);

    QCOMPARE(row->size(), QSize(220, 40));
    QVERIFY(!row->m_bTriggerItem);
    QCOMPARE(ZBListItemWidget::effectColor(effect), color);
    QLabel *effectLabel = labelWithId(*row, "interactiveType");
    QVERIFY(effectLabel);
    QCOMPARE(effectLabel->size(), QSize(70, 30));
    // In the effect's colour; tst_listrowlook holds the row's looks to its
    // style sheets'.
    QCOMPARE(effectLabel->palette().color(QPalette::WindowText), QColor(color));
    QCOMPARE(effectLabel->palette().color(QPalette::Text), QColor(color));
    QCOMPARE(effectLabel->toolTip(), effectText);
    // Elided in the middle to the label's width, in the sheet's font.
    QCOMPARE(effectLabel->font().pixelSize(), 14);
    // Two pixels less than the label's width of 70.
    QVERIFY(effectLabel->fontMetrics().horizontalAdvance(effectLabel->text()) <= 68);
    if (!effectText.isEmpty()) {
        // Eliding in the middle keeps both ends. ID_OBJANIMATION_ENTER_FADE still begins with "ID"
        // and ends with "DE", whatever the font leaves of the rest.
        QCOMPARE(effectLabel->text().left(2), effectText.left(2));
        QCOMPARE(effectLabel->text().right(2), effectText.right(2));
    }

    // "Rect_1" of type "Rect": the type's text, an underscore, the number.
    QLabel *name = labelWithId(*row, "targetID");
    QCOMPARE(name->property("targetID").toString(), QStringLiteral("obj-1"));
    QCOMPARE(name->toolTip(), QStringLiteral("Rect_1"));
    QCOMPARE(name->text(), QStringLiteral("Rect_1"));
    // The field's value is the object's id and not the name on the label. nameLab belongs to
    // trigger headers, so an animation row answers with an empty text.
    QCOMPARE(row->getDisplayField("targetID"), QStringLiteral("obj-1"));
    QCOMPARE(row->getDisplayField("nameLab"), QString());

    QToolButton *play = buttonWithId(*row, "start_animation");
    QToolButton *more = buttonWithId(*row, "tool_animation");
    QVERIFY(play && more);
    QCOMPARE(play->property("start_animation").toString(), QStringLiteral("ID_OBJANIMATION_PALYING"));
    QCOMPARE(more->property("tool_animation").toString(), QStringLiteral("ID_OBJANIMATION_TOOL_MORE"));
    // The icon size follows the picture file. As the two files differ in size, this also shows
    // that each button got its own picture.
    QCOMPARE(play->iconSize(), kPlaySize);
    QCOMPARE(more->iconSize(), kMoreSize);
    QCOMPARE(play->size(), QSize(20, 30));
    QCOMPARE(play->toolTip(), QStringLiteral("ID_OBJANIMATION_PALYING"));
}

void TestListItemWidget::numberOrTriggerMode_data()
{
    QTest::addColumn<QString>("activeItem");
    QTest::addColumn<QString>("activeMode");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("picture");
    // The model numbers: the slide's group from 0, a trigger's from 1.
    QTest::newRow("click") << "slide" << "click" << true << "2" << QSize();
    // The first animation of a group has nothing before it to run with, so it shows its number
    // although its mode has a picture.
    QTest::newRow("first of the slide") << "slide" << "from_previous" << false << "0" << QSize();
    QTest::newRow("first of a trigger") << "obj-2" << "from_previous" << false << "1" << QSize();
    // With an animation ahead of it in the group, the row shows the picture of its mode and no
    // number.
    QTest::newRow("with previous") << "slide" << "from_previous" << true << "" << QSize(24, 24);
    QTest::newRow("after previous") << "slide" << "from_previous_end" << true << "" << QSize(24, 12);
}

void TestListItemWidget::numberOrTriggerMode()
{
    QFETCH(QString, activeItem);
    QFETCH(QString, activeMode);
    QFETCH(bool, second);
    QFETCH(QString, text);
    QFETCH(QSize, picture);
    // The animation ahead is put into the same group and starts on click. Its row is not needed,
    // but its record moves the tested one to second place.
    if (second)
        makeRow({{"actionIndex", "100"}, {"activeItem", activeItem}});
    ZBListItemWidget *row = makeRow({{"activeItem", activeItem}, {"activeMode", activeMode}});
    QLabel *number = labelWithId(*row, "serial_number");
    QCOMPARE(number->size(), QSize(30, 30));
    QCOMPARE(number->text(), text);
    const QPixmap shown = number->pixmap(Qt::ReturnByValue);
    // A null pixmap reports a size of 0 x 0 while QSize() is -1 x -1, so the case without a
    // picture is mapped to QSize() to fit the table.
    QCOMPARE(shown.isNull() ? QSize() : shown.size(), picture);
    QCOMPARE(row->property("activeItem").toString(), activeItem);
}

void TestListItemWidget::fontSizeAboveFourteenIsReduced_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("used");
    QTest::newRow("16") << 16 << 14;
    // Two is taken off any size above 14, so 15 ends up smaller than a given 14, which stays as it
    // is.
    QTest::newRow("15") << 15 << 13;
    QTest::newRow("14") << 14 << 14;
}

void TestListItemWidget::fontSizeAboveFourteenIsReduced()
{
    QFETCH(int, given);
    QFETCH(int, used);
    ZBListItemWidget *row = makeRow({}, {{"m_setFontSize", given}});
    QCOMPARE(labelWithId(*row, "targetID")->font().pixelSize(), used);
    // The row's data joins the settings, with the font size already reduced, and fields of the
    // record: actionIndex and duration were not part of the settings.
    const QVariantMap data = row->getItemData();
    QCOMPARE(data.value("m_setFontSize").toInt(), used);
    QCOMPARE(data.value("m_setIconSize").toSize(), QSize(48, 48));
    QCOMPARE(data.value("m_setPlusSize").toSize(), QSize(4, 2));
    QCOMPARE(data.value("m_strPixmapPath").toString(), m_images->path() + QLatin1Char('/'));
    QCOMPARE(data.value("actionIndex").toString(), QStringLiteral("101"));
    QCOMPARE(data.value("duration").toString(), QStringLiteral("0.5"));
}

void TestListItemWidget::objectNamesAreShownAsTyped()
{
    ExamplePrimitiveItem *item = slide()->addItem("obj-html", "<i>T</i>");
    // The shown name is built from the object's type and the part behind the underscore. Type and
    // name differ here, so "<b>bold</b>" must not appear and "<i>T</i>" takes its place.
    item->setParameter("EffecttiveName", "<b>bold</b>_<img src=x>&1");
    ZBListItemWidget *row = makeRow({{"targetID", "obj-html"}});
    QLabel *name = labelWithId(*row, "targetID");
    // The default text format of a QLabel guesses from the content and would render these tags.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(name->toolTip(), QStringLiteral("<i>T</i>_<img src=x>&1"));
    QVERIFY(name->text().startsWith(QStringLiteral("<i")));

    // In the trigger sub-menu too: menu entries never interpret markup.
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    QAction *trigger = entry(menu.get(), "ID_OBJANIMATION_ITEM_TRIGGER");
    // In an action's text a single & marks a shortcut letter, so it has to be doubled to be shown.
    // iconText() takes the marks out again and gives the name as typed. This object was added last
    // and the sub-menu lists in reverse, hence first().
    QCOMPARE(trigger->menu()->actions().first()->text(), QStringLiteral("<i>T</i>_<img src=x>&&1"));
    QCOMPARE(trigger->menu()->actions().first()->iconText(), QStringLiteral("<i>T</i>_<img src=x>&1"));
}

void TestListItemWidget::objectsWithoutFullNameOrSlide()
{
    // No "_" in the name: two parts, so the label stays empty.
    ZBListItemWidget *line = makeRow({{"targetID", "obj-3"}});
    QCOMPARE(line->getSelectedObjectInfo("obj-3"), QStringList({"Line", "Line"}));
    QCOMPARE(labelWithId(*line, "targetID")->text(), QString());
    QCOMPARE(labelWithId(*line, "targetID")->toolTip(), QString());
    // Not on the slide.
    ZBListItemWidget *gone = makeRow({{"actionIndex", "102"}, {"targetID", "obj-9"}});
    QCOMPARE(labelWithId(*gone, "targetID")->text(), QString());
    // The look-up is not tied to the row's own target. A name with a number gives three parts: the
    // type, the number and the type's text.
    QCOMPARE(gone->getSelectedObjectInfo("obj-1"), QStringList({"Rect", "1", "Rect"}));

    // No active slide: the look-up gives nothing and the menu has no
    // trigger entry.
    m_app->canvas()->setActiveIndex(7);
    QCOMPARE(gone->getSelectedObjectInfo("obj-1"), QStringList());
    // Texts are looked up again with no slide to ask, which the row has to get through without an
    // object.
    gone->retranslateUi();
    std::unique_ptr<QMenu> menu(gone->buildMoreMenu(gone->m_rowMap));
    QVERIFY(!entry(menu.get(), "ID_OBJANIMATION_ITEM_TRIGGER"));
    // This row has neither application, tree item nor parent, and the look-up still has to return
    // an empty list.
    ZBListItemWidget orphan(QString(), nullptr);
    QCOMPARE(orphan.getSelectedObjectInfo(QString()), QStringList());
}

void TestListItemWidget::triggerHeader()
{
    // A header heads the animations of one trigger. It is set up with initTriggerItem() in place
    // of initItem() and gets no tree item. It lives on the stack with the view as parent, which
    // works because it is destroyed first and then leaves the parent's list of children.
    ZBListItemWidget slideHeader(QString(), m_view.get());
    slideHeader.setIZBApplication(m_app.get());
    slideHeader.initTriggerItem({{"activeItem", "slide"}, {"m_setFontSize", 16}});
    QVERIFY(slideHeader.m_bTriggerItem);
    QLabel *label = labelWithId(slideHeader, "nameLab");
    QCOMPARE(label->text(), QStringLiteral("slide"));
    QCOMPARE(label->height(), 20);
    // No reduction on a header.
    QVERIFY(label->styleSheet().contains(QStringLiteral("font-size: 16px;")));
    QCOMPARE(slideHeader.layout()->contentsMargins(), QMargins(30, 5, 0, 5));
    QVERIFY(slideHeader.findChildren<QToolButton *>().isEmpty());
    QVERIFY(!labelWithId(slideHeader, "serial_number"));

    ZBListItemWidget objectHeader(QString(), m_view.get());
    objectHeader.setIZBApplication(m_app.get());
    objectHeader.initTriggerItem({{"activeItem", "obj-2"}, {"m_setFontSize", 14}});
    // As with the target of an animation row, the field gives the id and the label's tool tip the
    // object's name.
    QCOMPARE(objectHeader.getDisplayField("nameLab"), QStringLiteral("obj-2"));
    QCOMPARE(labelWithId(objectHeader, "nameLab")->toolTip(), QStringLiteral("Text_2"));
}

void TestListItemWidget::setDisplayField()
{
    ZBListItemWidget *row = makeRow({{"activeMode", "from_previous"}});
    QLabel *number = labelWithId(*row, "serial_number");
    row->setDisplayField("serial_number", "5", true);
    QCOMPARE(number->text(), QStringLiteral("5"));
    QVERIFY(number->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(row->getDisplayField("serial_number"), QStringLiteral("5"));
    // With false as the last argument the given text is not used: the picture of the row's mode,
    // from_previous, comes back and the number goes.
    row->setDisplayField("serial_number", "5", false);
    QCOMPARE(number->text(), QString());
    QCOMPARE(number->pixmap(Qt::ReturnByValue).size(), QSize(24, 24));

    // Setting the effect writes it into the record too and recolours the label, here from the
    // green of an entry to the red of an exit.
    row->setDisplayField("interactiveType", "ID_OBJANIMATION_OUT_FADE", true);
    QLabel *effect = labelWithId(*row, "interactiveType");
    QCOMPARE(row->treeItem()->data("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_OUT_FADE"));
    QCOMPARE(effect->text(), QStringLiteral("ID_OBJANIMATION_OUT_FADE"));
    QCOMPARE(effect->palette().color(QPalette::Text), QColor("#d86344"));
    QCOMPARE(effect->toolTip(), kEnterFade);

    // The target can't be changed this way; the row keeps the object it was made for.
    row->setDisplayField("targetID", "obj-2", true);
    QCOMPARE(row->getDisplayField("targetID"), QStringLiteral("obj-1"));
}

void TestListItemWidget::commandsCarryPreviousValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariantMap>("expected");
    // A command is keyed by the action index and holds what undoing needs. The value passed in is
    // the one from before the change: "0.5" arrives as text and goes out as a float, and the
    // option below goes the other way, from the number 3 to text.
    QTest::newRow("duration") << "duration" << QVariant("0.5")
                              << QVariantMap{{"change_common", QVariantMap{{"101", QVariantMap{{"duration", 0.5f}}}}}};
    QTest::newRow("effect option")
        << "effectoption" << QVariant(3)
        << QVariantMap{{"change_common", QVariantMap{{"101", QVariantMap{{"effectoption", "3"}}}}}};
    // For a move the passed value is not used. The old trigger and the position below it are read
    // from the row's item; childnum counts from 0, so the second animation has 1.
    QTest::newRow("trigger") << "activeItem" << QVariant("unused")
                             << QVariantMap{{"change_pos", QVariantList{QVariantMap{
                                                               {"101", QVariantMap{{"activeItem", "slide"}, {"childnum", 1}}}}}}};
    QTest::newRow("mode") << "activeMode" << QVariant("from_previous")
                          << QVariantMap{{"change_mode", QVariantMap{{"101", "from_previous"}}}};
    // A key without handling of its own still sends a command, with an empty map for the
    // animation.
    QTest::newRow("other key") << "delay" << QVariant("2")
                               << QVariantMap{{"change_common", QVariantMap{{"101", QVariantMap()}}}};
}

void TestListItemWidget::commandsCarryPreviousValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QVariantMap, expected);
    // Puts one animation ahead of the tested one, which gives the trigger case its childnum of 1.
    makeRow({{"actionIndex", "100"}});
    ZBListItemWidget *row = makeRow({});
    QSignalSpy commands(row, &ZBListItemWidget::signalClickButton);
    row->setSignalClickButton(key, value);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), kChanged);
    QCOMPARE(commands.at(0).at(1).toMap(), expected);
    // Variants holding 0.5 as float and as double may compare equal, so the type is checked
    // separately.
    if (key == QLatin1String("duration"))
        QCOMPARE(commands.at(0).at(1).toMap().value("change_common").toMap().value("101").toMap().value("duration").userType(),
                 int(QMetaType::Float));
}

void TestListItemWidget::buttonPresses()
{
    ZBListItemWidget *row = makeRow({});
    QSignalSpy starts(row, &ZBListItemWidget::signalEffcectItemsStart);
    int menusRun = 0;
    // A QPointer turns null when its object is deleted, which is how the checks at the end see
    // that menu and frame are gone.
    QPointer<QMenu> shownMenu;
    QPointer<QWidget> durationFrame;
    // Kept apart from the pointer: afterwards a frame that was never found and one that was
    // deleted would both be null.
    bool hadDurationFrame = false;
    // Takes the place of opening the menu, so the click below returns without user input; nullptr
    // stands for nothing chosen. The checks sit in a small lambda of their own because the Qt Test
    // macros leave with a bare return, which a function that returns a value can't have.
    MenuRunner::setRunner([&](QMenu *menu, const QPoint &) {
        ++menusRun;
        // The row made itself current before the menu opened.
        [&] { QCOMPARE(starts.count(), 3); QVERIFY(menu->parent() == row); }();
        shownMenu = menu;
        durationFrame = widgetOfEntry(menu, "ID_OBJANIMATION_ITEM_DURATION");
        hadDurationFrame = durationFrame;
        return nullptr;
    });

    buttonWithId(*row, "start_animation")->click();
    // Pressing play announces twice: first with an empty map, then with the row's own data.
    QCOMPARE(starts.count(), 2);
    QCOMPARE(starts.at(0).at(1).toMap(), QVariantMap());
    QCOMPARE(starts.at(1).at(1).toMap(), row->getItemData());
    QCOMPARE(qvariant_cast<ZBListItemWidget *>(starts.at(1).at(0)), row);

    buttonWithId(*row, "tool_animation")->click();
    QCOMPARE(menusRun, 1);
    // The menu button adds one announcement, and the runner has seen it already counted when the
    // menu came up.
    QCOMPARE(starts.count(), 3);
    // The menu and what it held are gone once it returned.
    QVERIFY(hadDurationFrame);
    QVERIFY(!shownMenu);
    QVERIFY(!durationFrame);
    QVERIFY(row->findChildren<QMenu *>().isEmpty());
}

void TestListItemWidget::menuEntries_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("objects");
    QTest::addColumn<QStringList>("entries");
    // Short names keep the expected lists readable. The order is fixed: the three modes, the
    // option entry if there is one, the duration, then the trigger and the delete entry, each
    // behind a separator.
    const QString c = "ID_OBJANIMATION_ACTIVEMODE_CLICK", p = "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS",
                  e = "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END", o = "ID_OBJANIMATION_ITEM_EFFECTOPTION",
                  d = "ID_OBJANIMATION_ITEM_DURATION", t = "ID_OBJANIMATION_ITEM_TRIGGER", x = "ID_OBJANIMATION_ITEM_DELETE";
    QTest::newRow("no options") << QVariantMap() << QStringList() << true << QStringList{c, p, e, d, "-", t, "-", x};
    // Without objects the trigger entry goes but both separators stay, so two follow each other.
    QTest::newRow("no objects") << QVariantMap() << QStringList() << false << QStringList{c, p, e, d, "-", "-", x};
    QTest::newRow("options") << QVariantMap() << QStringList{"ID_UP", "ID_DOWN"} << true
                             << QStringList{c, p, e, o, d, "-", t, "-", x};
    // For a property effect the state in other_data decides and the option list of the settings is
    // not used. State 2 gives a grid of colours; state 1 below gives no option entry at all.
    QTest::newRow("colour property")
        << QVariantMap{{"interactiveType", kOtherColor}, {"other_data", QVariantMap{{"State", 2}, {"text", "c"}}}}
        << QStringList{"ignored"} << true << QStringList{c, p, e, o, d, "-", t, "-", x};
    QTest::newRow("property of another state")
        << QVariantMap{{"interactiveType", kOtherColor}, {"other_data", QVariantMap{{"State", 1}, {"text", "c"}}}}
        << QStringList{"ignored"} << true << QStringList{c, p, e, d, "-", t, "-", x};
    QTest::newRow("property without data") << QVariantMap{{"interactiveType", kOtherColor}} << QStringList{"ignored"}
                                           << true << QStringList{c, p, e, d, "-", t, "-", x};
}

void TestListItemWidget::menuEntries()
{
    QFETCH(QVariantMap, record);
    QFETCH(QStringList, options);
    QFETCH(bool, objects);
    QFETCH(QStringList, entries);
    // The objects are read when the menu is built, so the slide has to be emptied before that.
    if (!objects)
        slide()->setItems({});
    ZBListItemWidget *row = makeRow(record, {{"m_effectOptionList", options}});
    // The menu has the row as parent and is also held here. The pointer deletes it at the end of
    // the test, before cleanup() deletes the row, so it is freed once.
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    QCOMPARE(entriesOf(menu.get()), entries);
    QCOMPARE(menu->parent(), row);
    QCOMPARE(entry(menu.get(), "ID_OBJANIMATION_ITEM_DELETE")->text(), QStringLiteral("ID_OBJANIMATION_ITEM_DELETE"));
    QVERIFY(widgetOfEntry(menu.get(), "ID_OBJANIMATION_ITEM_DURATION"));
}

void TestListItemWidget::menuChoices_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("detail");
    // The commands the row sends itself. toListPage tells whether the choice is also passed on by
    // signalActionTriggerd, and recordAfter what the model holds then.
    QTest::addColumn<QVariantList>("commands");
    QTest::addColumn<bool>("toListPage");
    QTest::addColumn<QVariantMap>("recordAfter");
    // For a mode or a deletion the row sends no command and leaves the record alone; it just hands
    // the chosen action to the list page.
    for (const char *mode : {"ID_OBJANIMATION_ACTIVEMODE_CLICK", "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS",
                             "ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END", "ID_OBJANIMATION_ITEM_DELETE"}) {
        QTest::newRow(mode) << mode << "" << QVariantList() << true
                            << QVariantMap{{"activeItem", "slide"}, {"effectoption", "ID_UP"}};
    }
    // Handled by the row alone. The command carries the old ID_UP while the record already has the
    // new ID_DOWN.
    QTest::newRow("effect option")
        << "ID_OBJANIMATION_ITEM_EFFECTOPTION" << "ID_DOWN"
        << QVariantList{QVariantMap{{"change_common", QVariantMap{{"101", QVariantMap{{"effectoption", "ID_UP"}}}}}}}
        << false << QVariantMap{{"activeItem", "slide"}, {"effectoption", "ID_DOWN"}};
    // Takes both ways: the row sends the old place, trigger "slide" and position 0, changes the
    // record, and then tells the list page, which learns of the move by it.
    QTest::newRow("another trigger")
        << "ID_OBJANIMATION_ITEM_TRIGGER" << "obj-2"
        << QVariantList{QVariantMap{
               {"change_pos", QVariantList{QVariantMap{{"101", QVariantMap{{"activeItem", "slide"}, {"childnum", 0}}}}}}}}
        << true << QVariantMap{{"activeItem", "obj-2"}, {"effectoption", "ID_UP"}};
    QTest::newRow("the same trigger") << "ID_OBJANIMATION_ITEM_TRIGGER" << "slide" << QVariantList() << false
                                      << QVariantMap{{"activeItem", "slide"}, {"effectoption", "ID_UP"}};
}

void TestListItemWidget::menuChoices()
{
    QFETCH(QString, choice);
    QFETCH(QString, detail);
    QFETCH(QVariantList, commands);
    QFETCH(bool, toListPage);
    QFETCH(QVariantMap, recordAfter);
    ZBListItemWidget *row = makeRow({{"effectoption", "ID_UP"}}, {{"m_effectOptionList", QStringList{"ID_UP", "ID_DOWN"}}});
    QSignalSpy sent(row, &ZBListItemWidget::signalClickButton);
    QSignalSpy chosen(row, &ZBListItemWidget::signalActionTriggerd);
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));

    QAction *action = entry(menu.get(), choice);
    QVERIFY(action);
    if (action->menu()) {
        QAction *inner = nullptr;
        const QList<QAction *> actions = action->menu()->actions();
        for (QAction *candidate : actions) {
            // The two sub-menus mark their entries with different properties. The one that an
            // entry lacks reads as empty and can't match, since the details used here are not
            // empty.
            if (candidate->property("effectoption").toString() == detail || candidate->property("activeItem").toString() == detail)
                inner = candidate;
        }
        if (detail == QLatin1String("slide")) {
            // The trigger menu offers objects only; a row already under
            // obj-2 choosing obj-2 stands for "the same one".
            row->setProperty("activeItem", "obj-2");
            // The reversed order puts obj-2 first. Only the row's property was changed above, so
            // the record still says "slide" and the check at the end shows that nothing was
            // written.
            inner = actions.first();
            QCOMPARE(inner->property("activeItem").toString(), QStringLiteral("obj-2"));
        }
        QVERIFY(inner);
        action = inner;
    }
    // Triggers the action as a choice in the menu would, without the menu being open.
    action->trigger();

    QCOMPARE(sent.count(), commands.size());
    for (int i = 0; i < commands.size(); ++i) {
        QCOMPARE(sent.at(i).at(0).toString(), kChanged);
        QCOMPARE(sent.at(i).at(1).toMap(), commands.at(i).toMap());
    }
    QCOMPARE(chosen.count(), toListPage ? 1 : 0);
    if (toListPage) {
        // The list page gets the innermost action, the object's entry and not the sub-menu's,
        // because that one carries the chosen trigger.
        QCOMPARE(qvariant_cast<QAction *>(chosen.at(0).at(1)), action);
        QCOMPARE(qvariant_cast<ZBListItemWidget *>(chosen.at(0).at(0)), row);
    }
    for (auto it = recordAfter.constBegin(); it != recordAfter.constEnd(); ++it)
        QCOMPARE(row->treeItem()->data(it.key()).toString(), it.value().toString());
    // The next menu is built from this map, so it has to follow the record or the old option would
    // still be checked.
    if (choice == QLatin1String("ID_OBJANIMATION_ITEM_EFFECTOPTION"))
        QCOMPARE(row->m_rowMap.value("effectoption").toString(), detail);
    if (detail == QLatin1String("obj-2")) {
        // After a move the row keeps its former trigger next to the new one.
        QCOMPARE(row->property("activeItem").toString(), QStringLiteral("obj-2"));
        QCOMPARE(row->property("activeItem_old").toString(), QStringLiteral("slide"));
    }
}

void TestListItemWidget::triggerSubMenuListsObjectsReversed()
{
    ZBListItemWidget *row = makeRow({{"effectoption", "ID_UP"}},
                                    {{"m_effectOptionList", QStringList{"ID_UP", "ID_DOWN"}}, {"m_setFontSize", 16}});
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    const QList<QAction *> objects = entry(menu.get(), "ID_OBJANIMATION_ITEM_TRIGGER")->menu()->actions();
    // obj-3 ("Line") has no number and is left out.
    QCOMPARE(objects.size(), 2);
    QCOMPARE(objects.at(0)->text(), QStringLiteral("Text_2"));
    QCOMPARE(objects.at(0)->property("activeItem").toString(), QStringLiteral("obj-2"));
    // Number is the object's position on the slide and not in this menu: Text_2 is listed first
    // but stands second on the slide, which counts as 1.
    QCOMPARE(objects.at(0)->property("Number").toInt(), 1);
    QCOMPARE(objects.at(1)->property("activeItem").toString(), QStringLiteral("obj-1"));
    QCOMPARE(objects.at(1)->property("Number").toInt(), 0);

    // The option list: current option checked, icons at twice the font.
    QMenu *optionMenu = entry(menu.get(), "ID_OBJANIMATION_ITEM_EFFECTOPTION")->menu();
    const QList<QAction *> options = optionMenu->actions();
    QCOMPARE(options.size(), 2);
    QVERIFY(options.at(0)->isCheckable() && options.at(0)->isChecked());
    QVERIFY(!options.at(1)->isChecked());
    QCOMPARE(options.at(1)->property("effectoption").toString(), QStringLiteral("ID_DOWN"));
    // The given font size of 16 is first reduced to 14, and twice that is 28; the sheet's entry
    // height of 38 adds 10 to it.
    QCOMPARE(optionMenu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, optionMenu), 28);
    QVERIFY(optionMenu->styleSheet().contains(QStringLiteral("height: 38px;")));
}

void TestListItemWidget::optionGrid_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("buttonSize");
    QTest::newRow("colours") << 2 << "#fa8f27"
                             << QStringList{"#333333", "#213faf", "#eb4849", "#fa8f27", "#fce51d", "#62de62",
                                            "#24ccfd", "#0186d5", "#f251d5", "#7b17b5", "#999999", "#ffffff"}
                             << 6 << QSize(48, 48);
    // Pixel values, as the property page's width picker stores them.
    QTest::newRow("line widths") << 3 << "4" << QStringList{"2", "3", "4", "5", "6", "7"} << 1 << QSize(100, 48);
}

void TestListItemWidget::optionGrid()
{
    QFETCH(int, state);
    QFETCH(QString, current);
    QFETCH(QStringList, ids);
    QFETCH(int, columns);
    QFETCH(QSize, buttonSize);
    ZBListItemWidget *row = makeRow(
        {{"interactiveType", kOtherColor}, {"effectoption", current}, {"other_data", QVariantMap{{"State", state}, {"text", "x"}}}});
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    QWidget *grid = widgetOfEntry(menu.get(), "ID_OBJANIMATION_ITEM_EFFECTOPTION");
    QVERIFY(grid);
    const QList<QToolButton *> buttons = grid->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), ids.size());
    // Rounded up so that a part-filled last row counts: 12 colours in 6 columns give (12 + 5) / 6
    // = 2 rows, and 6 widths in one column give 6.
    const int rows = (ids.size() + columns - 1) / columns;
    // Four pixels more than the buttons in each direction. The colours need 6 * 48 + 4 = 292 by 2
    // * 48 + 4 = 100.
    QCOMPARE(grid->size(), QSize(buttonSize.width() * columns + 4, buttonSize.height() * rows + 4));
    auto *layout = qobject_cast<QGridLayout *>(grid->layout());
    QCOMPARE(layout->rowCount(), rows);
    QCOMPARE(layout->columnCount(), columns);
    for (int i = 0; i < ids.size(); ++i) {
        // The grid is filled row by row: with 6 columns the eighth colour, i = 7, stands in row 1
        // and column 1.
        QToolButton *button = qobject_cast<QToolButton *>(layout->itemAtPosition(i / columns, i % columns)->widget());
        QCOMPARE(button->property("ID").toString(), ids.at(i));
        QCOMPARE(button->size(), buttonSize);
        QCOMPARE(button->isChecked(), ids.at(i) == current);
        QCOMPARE(button->toolTip(), ids.at(i));
    }
}

void TestListItemWidget::optionButtonChangesTheRecord()
{
    ZBListItemWidget *row = makeRow(
        {{"interactiveType", kOtherColor}, {"effectoption", "3"}, {"other_data", QVariantMap{{"State", 3}, {"text", "w"}}}});
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    QWidget *grid = widgetOfEntry(menu.get(), "ID_OBJANIMATION_ITEM_EFFECTOPTION");
    QSignalSpy sent(row, &ZBListItemWidget::signalClickButton);
    QSignalSpy starts(row, &ZBListItemWidget::signalEffcectItemsStart);
    QSignalSpy chosen(row, &ZBListItemWidget::signalActionTriggerd);
    // Unlike an entry of an option list, this is a button in a widget and reaches the row through
    // its click. The outcome has to be the same: a command with the old value and no word to the
    // list page.
    buttonWithId(*grid, "6")->click();

    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(1).toMap(),
             (QVariantMap{{"change_common", QVariantMap{{"101", QVariantMap{{"effectoption", "3"}}}}}}));
    // The row also makes itself current, once, as it does for the menu button.
    QCOMPARE(starts.count(), 1);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(row->treeItem()->data("effectoption").toString(), QStringLiteral("6"));
    QCOMPARE(row->m_rowMap.value("effectoption").toString(), QStringLiteral("6"));
    // The buttons exclude each other, so checking the new width releases the old one in the menu
    // that is still open.
    QVERIFY(buttonWithId(*grid, "6")->isChecked());
    QVERIFY(!buttonWithId(*grid, "3")->isChecked());
}

void TestListItemWidget::durationFrame_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slider");
    // The slider counts tenths of a second, so 0.5 stands at 5.
    QTest::newRow("half a second") << "0.5" << "0.5s" << 5;
    // 1.4 in single precision times ten is 14, not 13.
    QTest::newRow("1.4") << "1.4" << "1.4s" << 14;
    // A whole number of seconds is shown without decimals.
    QTest::newRow("whole") << "2" << "2s" << 20;
}

void TestListItemWidget::durationFrame()
{
    QFETCH(QString, duration);
    QFETCH(QString, label);
    QFETCH(int, slider);
    ZBListItemWidget *row = makeRow({{"duration", duration}});
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    QWidget *frame = widgetOfEntry(menu.get(), "ID_OBJANIMATION_ITEM_DURATION");
    QVERIFY(frame);
    // Four rows of 48 + 4 pixels and five margins of 5.
    QCOMPARE(frame->size(), QSize(233, 40));
    auto *durationSlider = frame->findChild<QSlider *>();
    QCOMPARE(durationSlider->value(), slider);
    QCOMPARE(durationSlider->minimum(), 1);
    // From 0.1 to 5 seconds.
    QCOMPARE(durationSlider->maximum(), 50);
    QCOMPARE(durationSlider->size(), QSize(183, 40));
    QCOMPARE(frame->findChild<QLabel *>()->text(), label);
}

void TestListItemWidget::slidingSendsOneCommandPerStep()
{
    ZBListItemWidget *row = makeRow({});
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    QWidget *frame = widgetOfEntry(menu.get(), "ID_OBJANIMATION_ITEM_DURATION");
    auto *durationSlider = frame->findChild<QSlider *>();
    QSignalSpy sent(row, &ZBListItemWidget::signalClickButton);
    // The record starts at 0.5 seconds, slider value 5. A slider reports real changes only, so
    // starting at 6 makes each of the ten steps count.
    for (int value = 6; value <= 15; ++value)
        durationSlider->setValue(value);
    QCOMPARE(sent.count(), 10);
    const auto durationOf = [&](int i) {
        return sent.at(i).at(1).toMap().value("change_common").toMap().value("101").toMap().value("duration");
    };
    // Each command holds the duration from before its own step: the first one 0.5, and the tenth,
    // which goes from 14 to 15, still 1.4. The label and the record are already at 1.5.
    QCOMPARE(durationOf(0), QVariant(0.5f));
    QCOMPARE(durationOf(9), QVariant(1.4f));
    QCOMPARE(frame->findChild<QLabel *>()->text(), QStringLiteral("1.5s"));
    QCOMPARE(row->treeItem()->data("duration").toString(), QStringLiteral("1.5"));

    // A jump across many steps ends in the same way, and the record gets "5" without decimals.
    durationSlider->setValue(50);
    QCOMPARE(frame->findChild<QLabel *>()->text(), QStringLiteral("5s"));
    QCOMPARE(row->treeItem()->data("duration").toString(), QStringLiteral("5"));
}

void TestListItemWidget::clickInAWidgetEntry_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("entryId");
    // Where the click goes: "label", "margin" and "Return" are handled by name in the test, and
    // other texts are the "ID" of an option button.
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("commands");
    const QString duration = "ID_OBJANIMATION_ITEM_DURATION";
    const QString option = "ID_OBJANIMATION_ITEM_EFFECTOPTION";
    const QVariantMap colours{{"interactiveType", kOtherColor},
                              {"effectoption", "#fa8f27"},
                              {"other_data", QVariantMap{{"State", 2}, {"text", "c"}}}};
    const QVariantMap widths{{"interactiveType", kOtherColor},
                             {"effectoption", "3"},
                             {"other_data", QVariantMap{{"State", 3}, {"text", "w"}}}};

    QTest::newRow("duration value label") << QVariantMap() << duration << "label" << 0;
    QTest::newRow("duration frame margin") << QVariantMap() << duration << "margin" << 0;
    QTest::newRow("colour grid margin") << colours << option << "margin" << 0;
    QTest::newRow("width grid margin") << widths << option << "margin" << 0;
    QTest::newRow("Return on the duration entry") << QVariantMap() << duration << "Return" << 0;
    // The clicked option differs from the record's #fa8f27, so one command is due. The same holds
    // for the width, which goes from 3 to 6.
    QTest::newRow("another colour") << colours << option << "#eb4849" << 1;
    QTest::newRow("another width") << widths << option << "6" << 1;
}

// Clicks inside a sub-menu's widget entry of the open menu: only a click
// on an option chooses, and a click that chooses nothing sends nothing and
// leaves the menu open. The entry itself, chosen by keyboard, sends
// nothing either.
void TestListItemWidget::clickInAWidgetEntry()
{
    QFETCH(QVariantMap, record);
    QFETCH(QString, entryId);
    QFETCH(QString, target);
    QFETCH(int, commands);
    ZBListItemWidget *row = makeRow(record);
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    QSignalSpy sent(row, &ZBListItemWidget::signalClickButton);
    QSignalSpy chosen(row, &ZBListItemWidget::signalActionTriggerd);
    // popup() returns at once where exec() would wait for the menu to close, so the test can go on
    // and click in it.
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QAction *holder = entry(menu.get(), entryId);
    QTest::mouseClick(menu.get(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(holder).center());
    // A sub-menu may open after a short delay, so this waits for it. Its frame has to be on screen
    // before it can be clicked.
    QTRY_VERIFY(holder->menu()->isVisible());
    QWidget *frame = widgetOfEntry(menu.get(), entryId);
    QVERIFY(frame);

    // The margin is hit one pixel from the left edge at half height. The grids are four pixels
    // wider than their columns, so that point misses the buttons.
    if (target == QLatin1String("label"))
        QTest::mouseClick(frame->findChild<QLabel *>(), Qt::LeftButton);
    else if (target == QLatin1String("margin"))
        QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(1, frame->height() / 2));
    else if (target == QLatin1String("Return")) {
        // Return acts on the active entry, and the entry that holds the widget is made active
        // first.
        holder->menu()->setActiveAction(holder->menu()->actions().first());
        QTest::keyClick(holder->menu(), Qt::Key_Return);
    } else
        QTest::mouseClick(buttonWithId(*frame, target), Qt::LeftButton);

    QCOMPARE(sent.count(), commands);
    QCOMPARE(chosen.count(), 0);
    // Return closes a menu whatever its entry; a click must not.
    if (target != QLatin1String("Return")) {
        QVERIFY(menu->isVisible());
        QVERIFY(holder->menu()->isVisible());
    }
    // The buttons' ids are the option values themselves, so the clicked id must now stand in the
    // record.
    if (commands > 0)
        QCOMPARE(row->treeItem()->data("effectoption").toString(), target);
}

void TestListItemWidget::realMenuRunsAndIsDeleted()
{
    // No runner is set here, so the real menu opens and runs its own event loop inside the click.
    QWidget window;
    window.resize(300, 200);
    ZBListItemWidget *row = makeRow({});
    // Done before the window is shown, because setParent() hides a widget and a child added to a
    // visible window would have to be shown by itself.
    row->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy chosen(row, &ZBListItemWidget::signalActionTriggerd);
    // The list page discards the row it deletes an animation of.
    connect(row, &ZBListItemWidget::signalActionTriggerd, this, [](ZBListItemWidget *item) { item->deleteLater(); });
    // The row is deleted during this test, so from here on its life is watched through the guard
    // and not the plain pointer.
    const QPointer<ZBListItemWidget> guard(row);

    bool shown = false;
    // Queued ahead of the click, since click() doesn't return while the menu is open. The menu's
    // event loop then runs it, and it chooses the entry by keyboard.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Without an open menu `shown` stays false and the check after the click reports it.
        if (!menu)
            return;
        shown = true;
        menu->setActiveAction(entry(menu, "ID_OBJANIMATION_ITEM_DELETE"));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    buttonWithId(*row, "tool_animation")->click();
    QVERIFY(shown);
    QCOMPARE(chosen.count(), 1);
    // The row may be gone already at this point. If it is still there, the menu must have been
    // deleted before it.
    if (guard)
        QVERIFY(guard->findChildren<QMenu *>().isEmpty());
    // deleteLater() takes effect in the event loop, which this wait keeps running until the row is
    // gone.
    QTRY_VERIFY(!guard);
}

void TestListItemWidget::texts()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_zh_CN.qm")));
    // Installed before the row is made, because the row reads its texts while it is set up and the
    // menu while it is built.
    qApp->installTranslator(&translator);
    ZBListItemWidget *row = makeRow({});
    QCOMPARE(buttonWithId(*row, "start_animation")->toolTip(), QStringLiteral("播放"));
    QCOMPARE(buttonWithId(*row, "tool_animation")->toolTip(), QStringLiteral("更多"));
    std::unique_ptr<QMenu> menu(row->buildMoreMenu(row->m_rowMap));
    QCOMPARE(entry(menu.get(), "ID_OBJANIMATION_ITEM_DELETE")->text(), QStringLiteral("删除"));
    qApp->removeTranslator(&translator);
    // With the translator removed, the look-up falls back to the identifiers. The call renews the
    // row's texts at once, without waiting for a language change event to arrive.
    row->retranslateUi();
    QCOMPARE(buttonWithId(*row, "start_animation")->toolTip(), QStringLiteral("ID_OBJANIMATION_PALYING"));
}

// The rows are widgets, so this main creates a full QApplication.
QTEST_MAIN(TestListItemWidget)
#include "tst_listitemwidget.moc"
