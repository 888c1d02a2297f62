// SPDX-License-Identifier: LGPL-2.1-or-later
// The context menu's commands, the link dialog and the text link pop-up,
// and how the example host reads and follows what they send.
#include "examplelinkopener.h"
#include "exampleobjectcommands.h"
#include "exampleobjectproperties.h"
#include "exampleframe.h"
#include "exampleprimitiveitem.h"
#include "examplepropertycommand.h"
#include "menuwidgets/menudynamicwidget.h"
#include "menuwidgets/settinglink.h"
#include "menuwidgets/settingtextlink.h"
#include "quietmessages.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopWidget>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSequentialIterable>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWidgetAction>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Everything before the value in the two link commands. "State:" is last, so a value appended to
// it may itself contain ";" or "State:"; with nothing appended the command clears the property.
const QString kLinkType = QStringLiteral("ID_ZB_ITEM_LINK;PropertyName:InteractiveType;PropertyType:QString;State:");
const QString kLinkValue = QStringLiteral("ID_ZB_ITEM_LINK;PropertyName:InteractiveValue;PropertyType:QString;State:");

// Answers one translation of its own and leaves the rest to the others.
class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(QString source, QString text)
        : m_source(std::move(source))
        , m_text(std::move(text))
    {
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator reports failure for
    // an empty one.
    bool isEmpty() const override { return false; }
    // A null string tells Qt that this translator has no answer, so it asks the next one. Context,
    // disambiguation and plural number are ignored.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return m_source == QLatin1String(sourceText) ? m_text : QString();
    }

private:
    QString m_source;
    QString m_text;
};

// The entry of that "ID"; the visible sub-menu's entries go by "strID".
QAction *entry(const QMenu *menu, const QString &id)
{
    // Two full passes, so that a "strID" match anywhere in the menu wins over an "ID" match that
    // stands earlier.
    for (QAction *action : menu->actions()) {
        if (action->property("strID").toString() == id)
            return action;
    }
    for (QAction *action : menu->actions()) {
        if (action->property("ID").toString() == id)
            return action;
    }
    return nullptr;
}

// Searches all levels below the parent and needs both type and object name to match. It returns
// null otherwise, and most callers use the result unchecked.
template<typename T>
T *named(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Passes over buttons named "tab_...", so a page tab is not taken for a tool. Null means that the
// dialog offers no such tool, which dialogLooks uses for the keyboard.
QToolButton *toolButton(const SettingLink *dialog, const QString &id)
{
    for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id && !button->objectName().startsWith(QLatin1String("tab_")))
            return button;
    }
    return nullptr;
}

// The state passed last lists the buttons still held after the event, which is none on release.
// The event goes straight to the widget, so the real pointer plays no part.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local, const QPoint &global)
{
    QMouseEvent event(type, local, global, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Press at (10, 10), drag to global (300, 200), release, then move again
// without a button: only the drag moves the window.
void checkDragging(QWidget *window)
{
    // The window starts at (50, 50), so local (10, 10) is global (60, 60). Dragging to (300, 200)
    // keeps that grip: 300 - 10 = 290 and 200 - 10 = 190.
    window->move(50, 50);
    sendMouse(window, QEvent::MouseButtonPress, QPoint(10, 10), QPoint(60, 60));
    sendMouse(window, QEvent::MouseMove, QPoint(10, 10), QPoint(300, 200));
    QCOMPARE(window->pos(), QPoint(290, 190));
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(10, 10), QPoint(300, 200));
    // If the release had not ended the drag, this move would take the window to (390, 390).
    QMouseEvent hover(QEvent::MouseMove, QPoint(10, 10), QPoint(400, 400), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &hover);
    QCOMPARE(window->pos(), QPoint(290, 190));
}

}

// Covers both ends of the command text: menus and dialogs that build it, and the example host that
// parses, checks and follows it. Each test gets a new frame and host widget from init(), adds
// objects with addItem() and passes them to makeMenu(). Menus and dialogs belong to the host
// widget or to the test itself, while the objects stay in m_items. Dialogs are driven through
// object names and dynamic properties, so renaming either breaks tests.
class TestLinks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void entryCommands_data();
    void entryCommands();
    void itemsCanBeWalked();
    void transparentColour_data();
    void transparentColour();
    void commandsBySender_data();
    void commandsBySender();

    void linkRoundTrip_data();
    void linkRoundTrip();
    void linkDeleted();
    void pageNumberUnderATranslation();
    void linkDialogGoesWithItsMenu();

    void dialogLooks_data();
    void dialogLooks();
    void unknownAndEmptyLinks();
    void textPageTakesNoMarkup();
    void fileChooserSeam();
    void realFileDialogDrivenByATimer();
    void dialogHidesAndDrags();

    void textPopupPosition_data();
    void textPopupPosition();
    void textPopupShowsPlainText();
    void textPopupHidesClosesAndDrags();

    void hostParsesCommands_data();
    void hostParsesCommands();
    void hostChecksProperties();
    void hostFollowsLinks_data();
    void hostFollowsLinks();

private:
    ExamplePrimitiveItem *addItem(const QString &type);
    MenuDynamic *makeMenu(QVector<IZBPrimitiveItem *> items);
    // Gives `menu` three pages and clicks its link entry: the dialog it
    // opened.
    SettingLink *openLinkDialog(MenuDynamic *menu);

    std::unique_ptr<ExampleFrame> m_frame;
    // The vector holds pointers, not objects, so the addresses given out by addItem() stay valid
    // when it grows.
    std::vector<std::unique_ptr<ExamplePrimitiveItem>> m_items;
    std::unique_ptr<QWidget> m_host;
};

void TestLinks::initTestCase()
{
    quietPlatformMessages();
}

// These parameters stand for what a host sets before it opens a menu. The image folder does not
// exist, so the tests run without pictures; "AppName" is replaced in dialogLooks, where the look
// depends on it.
void TestLinks::init()
{
    m_frame = std::make_unique<ExampleFrame>(QStringLiteral("Slatewise"));
    m_frame->setParameters("imageDir", "/nonexistent/images/");
    m_frame->setParameters("frameButtonSize", QSize(32, 32));
    m_frame->setParameters("frameFontHeight", 14);
    m_frame->setParameters("frameMode", "ID_MODE_PREPARE");
    m_frame->setParameters("AppName", "Slatewise");
    m_host = std::make_unique<QWidget>();
}

// The host widget goes first because its menus hold pointers to the objects and the frame.
void TestLinks::cleanup()
{
    m_host.reset();
    m_items.clear();
    m_frame.reset();
}

// The number is taken before the object is stored, so the first one is "obj-0". Any type other
// than "Text" gets the rectangle properties, which include a link entry. The returned pointer is
// borrowed from m_items.
ExamplePrimitiveItem *TestLinks::addItem(const QString &type)
{
    m_items.push_back(std::make_unique<ExamplePrimitiveItem>(QStringLiteral("obj-%1").arg(m_items.size()), type));
    ExamplePrimitiveItem *item = m_items.back().get();
    if (type == QLatin1String("Text"))
        ExampleObjectProperties::addTextProperties(item);
    else
        ExampleObjectProperties::addRectangleProperties(item);
    return item;
}

// The frame comes before init, and the objects come last. The host widget owns the menu, so tests
// don't delete it unless that is what they check.
MenuDynamic *TestLinks::makeMenu(QVector<IZBPrimitiveItem *> items)
{
    auto *menu = new MenuDynamic(m_host.get());
    menu->setIZBFrame(m_frame.get());
    menu->init({});
    menu->setObjItems(items);
    return menu;
}

// The dialog is searched under the host widget because the menu makes it a sibling, not a child. A
// second call with the same menu finds the same dialog again. The pages are "slide-1" to "slide-3"
// under the keys "1" to "3".
SettingLink *TestLinks::openLinkDialog(MenuDynamic *menu)
{
    QVariantMap pages;
    for (int n = 1; n <= 3; ++n)
        pages.insert(QString::number(n), QStringLiteral("slide-%1").arg(n));
    menu->setPageRange(pages);
    entry(menu, "ID_ZB_ITEM_LINK")->trigger();
    return m_host->findChild<SettingLink *>();
}

// "signal" tells which of the menu's two signals must carry the command: "process", "click" or
// "none". "closes" tells whether the menu must be hidden afterwards.
void TestLinks::entryCommands_data()
{
    // The entry clicked: a first-level "ID", or "ID/sub ID" inside its
    // sub-menu ("#colour" for a picker button, "more/ID/ID" two deep).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("closes");

    QTest::newRow("kind 5") << "ID_ZB_ITEM_LOCK" << "process" << "ID_ZB_ITEM_LOCK" << false;
    QTest::newRow("delete") << "ID_ZB_ITEM_EDIT_DELETE" << "process" << "ID_ZB_ITEM_EDIT_DELETE" << true;
    QTest::newRow("group") << "ID_EDIT_ITEM_GROUP" << "click" << "ID_EDIT_ITEM_GROUP" << true;
    QTest::newRow("visible show") << "ID_EDIT_ITEM_VISIBLE/ID_ITEM_SELECT_SHOW" << "click"
                                  << "ID_EDIT_ITEM_VISIBLE;PropertyName:Visible;PropertyType:bool;State:true" << true;
    QTest::newRow("range value") << "ID_ZB_ITEM_LINE_STYLE/ID_ZB_ITEM_LINE_DASH" << "click"
                                 << "ID_ZB_ITEM_LINE_DASH;PropertyName:LineStyle;PropertyType:int;State:2" << true;
    QTest::newRow("colour") << "ID_ZB_ITEM_LINE_COLOR/#eb4849" << "click"
                            << "ID_ZB_ITEM_LINE_COLOR;PropertyName:LineColor;PropertyType:QColor;State:#eb4849" << true;
    QTest::newRow("line width") << "ID_ZB_ITEM_LINE_WIDTH/5" << "click"
                                << "ID_ZB_ITEM_LINE_WIDTH;PropertyName:LineWidth;PropertyType:int;State:5" << true;
    // The entry showed "on" while off was in force: the click sends on.
    QTest::newRow("cycling") << "ID_ZB_ITEM_DRAGCLONE" << "click"
                             << "ID_ZB_ITEM_DRAGCLONE;PropertyName:DragClone;PropertyType:bool;State:true" << false;
    // The property is added with an invalid value, and the command then carries 7, the kind passed
    // to record().
    QTest::newRow("kind 7 without a value") << "P_PLAIN" << "click" << "P_PLAIN;PropertyName:Plain;PropertyType:int;State:7" << false;
    // The last step has a sub-menu of its own, so triggering it opens that and must not send a
    // command.
    QTest::newRow("more entry with a sub-menu") << "ID_ZB_ITEM_EDIT_MORE/ID_ZB_ITEM_ROTATE" << "none" << "" << true;
}

void TestLinks::entryCommands()
{
    QFETCH(QString, path);
    QFETCH(QString, signal);
    QFETCH(QString, command);
    QFETCH(bool, closes);

    ExamplePrimitiveItem *first = addItem("Rectangle");
    ExamplePrimitiveItem *second = addItem("Rectangle");
    // Added to both objects alike, so that the entry applies to the whole selection.
    for (ExamplePrimitiveItem *item : {first, second})
        item->addEditProperty(0, ExampleObjectProperties::record("Plain", "int", "P_PLAIN", 7, "Plain"), QVariant());
    // One shown, one hidden: both visible entries can be chosen.
    second->setParameter("Visible", false);
    MenuDynamic *menu = makeMenu({first, second});
    QSignalSpy clicks(menu, &MenuDynamic::signalClickButton);
    QSignalSpy processed(menu, &MenuDynamic::signalProcessCommand);
    // popup() returns at once, where exec() would block the test until the menu closed.
    menu->popup(QPoint(20, 20));

    const QStringList steps = path.split(QLatin1Char('/'));
    QAction *action = entry(menu, steps.first());
    QVERIFY(action);
    for (int i = 1; i < steps.size(); ++i) {
        // Open the holder's sub-menu as a click on it would.
        action->trigger();
        QMenu *sub = action->menu();
        QVERIFY(sub);
        // Opening a sub-menu is only a step on the way; what it may emit must not count towards
        // the single command expected at the end.
        clicks.clear();
        auto *picker = qobject_cast<QWidgetAction *>(sub->actions().value(0));
        // Colours and line widths are buttons inside one widget action, not entries of the menu. A
        // sub-menu that does have an entry of that name takes the usual path below, even if it
        // begins with a widget.
        if (picker && !entry(sub, steps.at(i))) {
            const char *value = steps.at(0) == QLatin1String("ID_ZB_ITEM_LINE_WIDTH") ? "varLineWidth" : "varColor";
            QToolButton *chosen = nullptr;
            for (QToolButton *button : picker->defaultWidget()->findChildren<QToolButton *>()) {
                // Compared as text, so the width 5 matches the step "5" from the path.
                if (button->property(value).toString() == steps.at(i))
                    chosen = button;
            }
            QVERIFY(chosen);
            // A press alone has to send the command; no release follows. Clearing `action` then
            // keeps the trigger after the loop from sending a second one.
            QTest::mousePress(chosen, Qt::LeftButton);
            action = nullptr;
            break;
        }
        action = entry(sub, steps.at(i));
        QVERIFY(action);
    }
    if (action)
        action->trigger();

    if (signal == QLatin1String("none")) {
        QCOMPARE(clicks.size() + processed.size(), 0);
    } else {
        QSignalSpy &spy = signal == QLatin1String("click") ? clicks : processed;
        // The sum is checked first, so a command sent through both signals fails as well.
        QCOMPARE(clicks.size() + processed.size(), 1);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), command);
        const QVariantMap params = spy.at(0).at(1).toMap();
        // Commands on the selection as a whole carry the objects under "items", in selection
        // order. Commands that set a property carry no parameters, because their text says
        // everything.
        const bool onSelection = signal == QLatin1String("process") || command == QLatin1String("ID_EDIT_ITEM_GROUP");
        QCOMPARE(params.contains("items"), onSelection);
        if (onSelection)
            QCOMPARE(params.value("items").value<QVector<IZBPrimitiveItem *>>(), (QVector<IZBPrimitiveItem *>{first, second}));
        else
            QVERIFY(params.isEmpty());
    }
    QCOMPARE(!menu->isVisible(), closes);
}

void TestLinks::itemsCanBeWalked()
{
    ExamplePrimitiveItem *item = addItem("Rectangle");
    MenuDynamic *menu = makeMenu({item});
    QSignalSpy processed(menu, &MenuDynamic::signalProcessCommand);
    entry(menu, "ID_ZB_ITEM_LOCK")->trigger();
    QCOMPARE(processed.size(), 1);

    // A receiver that knows only the registered name can still walk it.
    const QVariant items = processed.at(0).at(1).toMap().value("items");
    // The type must be registered under this exact spelling, spaces included, since a receiver may
    // look it up by name.
    QCOMPARE(items.userType(), QMetaType::type("QVector< IZBPrimitiveItem* >"));
    QVERIFY(items.canConvert<QVariantList>());
    QList<IZBPrimitiveItem *> walked;
    // QSequentialIterable walks the container without knowing its element type at compile time.
    // This works only if the sender registered the vector as a sequential container, which
    // canConvert checked above.
    for (const QVariant &element : items.value<QSequentialIterable>())
        walked << element.value<IZBPrimitiveItem *>();
    QCOMPARE(walked, QList<IZBPrimitiveItem *>{item});
}

// In "#00ff0000" the first two digits are the alpha value, so it is a fully clear red. A colour
// entry (kind 2) turns it into the word "transparent"; for kind 7 the same text passes unchanged.
void TestLinks::transparentColour_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("state");

    QTest::newRow("colour entry, clear colour") << 2 << "#00ff0000" << "transparent";
    QTest::newRow("colour entry, solid colour") << 2 << "#ff0000" << "#ff0000";
    QTest::newRow("other entry, clear colour") << 7 << "#00ff0000" << "#00ff0000";
}

void TestLinks::transparentColour()
{
    QFETCH(int, kind);
    QFETCH(QString, status);
    QFETCH(QString, state);

    // An entry a host adds itself, without a sub-menu.
    MenuDynamic *menu = makeMenu({addItem("Rectangle")});
    // The menu has no knowledge of this entry beyond its dynamic properties, so they alone must be
    // enough to build the command.
    QAction *own = menu->addAction("own");
    own->setProperty("ID", "ID_OWN");
    own->setProperty("PropertyName", "Fill");
    own->setProperty("PropertyType", "QColor");
    own->setProperty("m_State", kind);
    own->setProperty("ObjStatus", status);
    QSignalSpy clicks(menu, &MenuDynamic::signalClickButton);
    own->trigger();
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).toString(), "ID_OWN;PropertyName:Fill;PropertyType:QColor;State:" + state);
}

// The form of "strID" decides which property supplies the value: "#" for a colour, "line" for a
// width, anything else here for visibility.
void TestLinks::commandsBySender_data()
{
    QTest::addColumn<QString>("strID");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("hideMenu");
    QTest::addColumn<QString>("state");

    QTest::newRow("colour") << "#ff0000" << QVariant("#ff0000") << true << "#ff0000";
    QTest::newRow("line width") << "line_4px" << QVariant(4) << false << "4";
    QTest::newRow("visible") << "ID_ITEM_SELECT_HIDE" << QVariant(false) << true << "false";
}

void TestLinks::commandsBySender()
{
    QFETCH(QString, strID);
    QFETCH(QVariant, value);
    QFETCH(bool, hideMenu);
    QFETCH(QString, state);

    MenuDynamic *menu = makeMenu({addItem("Rectangle")});
    menu->popup(QPoint(20, 20));
    QAction single(menu);
    single.setProperty("ID", "ID_X");
    single.setProperty("PropertyName", "Name");
    single.setProperty("PropertyType", "Type");
    single.setProperty("strID", strID);
    single.setProperty("bHideMenu", hideMenu);
    // The two properties that don't apply get decoy values. For "line_4px" the colour is #000000
    // and visibility is true, so reading the wrong one gives a State other than 4.
    single.setProperty("varColor", strID.startsWith('#') ? value : QVariant("#000000"));
    single.setProperty("varLineWidth", strID.startsWith("line") ? value : QVariant(9));
    single.setProperty("varVisible", strID.startsWith("ID_") ? value : QVariant(true));
    // The slot takes no value and has to read everything from the action that sent the signal, so
    // the connection must come directly from that action.
    connect(&single, &QAction::triggered, menu, &MenuDynamic::slotActionTriggerd_Color);
    QSignalSpy clicks(menu, &MenuDynamic::signalClickButton);

    single.trigger();
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).toString(), "ID_X;PropertyName:Name;PropertyType:Type;State:" + state);
    QCOMPARE(menu->isVisible(), !hideMenu);
}

// "input" is what a user would enter or choose on page "tab". For the page row it is an index
// counted from zero: 2 is the third entry and gives "slide-3". The text row holds the command's
// own markers and a newline, which must arrive unchanged.
void TestLinks::linkRoundTrip_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");

    QTest::newRow("file") << 0 << "/tmp/notes.txt" << "ACTION_OPENFILE" << "/tmp/notes.txt";
    QTest::newRow("web") << 1 << "https://example.org/a?b=1;State:2" << "ACTION_OPENWEB" << "https://example.org/a?b=1;State:2";
    QTest::newRow("text with a marker and a newline") << 2 << "first;State:x\nsecond;PropertyName:y" << "ACTION_TOOLTIP"
                                                     << "first;State:x\nsecond;PropertyName:y";
    QTest::newRow("page") << 3 << "2" << "ACTION_GOTOSLIDE" << "slide-3";
    QTest::newRow("tool") << 4 << "ID_TOOL_CLOCK_TIMER" << "ACTION_OPENTOOL" << "ID_TOOL_CLOCK_TIMER";
}

void TestLinks::linkRoundTrip()
{
    QFETCH(int, tab);
    QFETCH(QString, input);
    QFETCH(QString, type);
    QFETCH(QString, value);

    ExamplePrimitiveItem *item = addItem("Rectangle");
    MenuDynamic *menu = makeMenu({item});
    QStringList commands;
    bool allTaken = true;
    // Plays the host: each command is applied to the object as it arrives, so the stored
    // properties can be checked afterwards and shown when the dialog is opened again.
    connect(menu, &MenuDynamic::signalClickButton, this, [&](const QString &id, const QVariantMap &params) {
        commands << id;
        allTaken = allTaken && params.isEmpty() && ExampleObjectCommands::apply(id, {item});
        return true;
    });

    SettingLink *dialog = openLinkDialog(menu);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isWindow());
    named<QToolButton>(dialog, QStringLiteral("tab_%1").arg(tab).toLatin1().constData())->click();
    switch (tab) {
    case 0:
        named<QLineEdit>(dialog, "fileEdit")->setText(input);
        break;
    case 1:
        named<QLineEdit>(dialog, "webEdit")->setText(input);
        break;
    case 2:
        named<QTextEdit>(dialog, "textEdit")->setPlainText(input);
        break;
    case 3:
        named<QComboBox>(dialog, "pageCombo")->setCurrentIndex(input.toInt());
        break;
    default:
        toolButton(dialog, input)->click();
        break;
    }
    named<QToolButton>(dialog, "okButton")->click();

    // The kind must come before the value, because the host checks a value against the kind it was
    // given, as hostChecksProperties shows for tools.
    QCOMPARE(commands, (QStringList{kLinkType + type, kLinkValue + value}));
    QVERIFY(allTaken);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(item->getParameters("InteractiveType").toString(), type);
    QCOMPARE(item->getParameters("InteractiveValue").toString(), value);

    // Opened again, the dialog shows the stored link, and OK keeps it.
    commands.clear();
    // The first OK hid the dialog without destroying it, so the menu must reuse it and fill it
    // from the object. Nothing is entered this time; the same two commands prove that the fields
    // were read back in full.
    QCOMPARE(openLinkDialog(menu), dialog);
    QCOMPARE(m_host->findChildren<SettingLink *>().size(), 1);
    named<QToolButton>(dialog, "okButton")->click();
    QCOMPARE(commands, (QStringList{kLinkType + type, kLinkValue + value}));
}

void TestLinks::linkDeleted()
{
    ExamplePrimitiveItem *item = addItem("Rectangle");
    item->setParameter("InteractiveType", "ACTION_OPENWEB");
    item->setParameter("InteractiveValue", "http://example.org");
    MenuDynamic *menu = makeMenu({item});
    QStringList commands;
    connect(menu, &MenuDynamic::signalClickButton, this, [&](const QString &id, const QVariantMap &) {
        commands << id;
        ExampleObjectCommands::apply(id, {item});
        return true;
    });
    SettingLink *dialog = openLinkDialog(menu);
    QCOMPARE(named<QLineEdit>(dialog, "webEdit")->text(), "http://example.org");
    QSignalSpy links(dialog, &SettingLink::signalLinkInfo);

    named<QToolButton>(dialog, "deleteButton")->click();
    QCOMPARE(links.size(), 1);
    // Deletion is reported as an empty kind with an invalid value. The menu turns that into two
    // commands with nothing after "State:", and the host clears both properties.
    QCOMPARE(links.at(0).at(0).toString(), QString());
    QVERIFY(!links.at(0).at(1).value<QVariant>().isValid());
    QCOMPARE(commands, (QStringList{kLinkType, kLinkValue}));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(named<QLineEdit>(dialog, "webEdit")->text(), QString());
    QCOMPARE(item->getParameters("InteractiveType").toString(), QString());
    QCOMPARE(item->getParameters("InteractiveValue").toString(), QString());
}

// A translated word must not disturb how pages are numbered or found. The text "Page no." contains
// a space, so splitting the label at spaces would not give the number in a fixed place.
void TestLinks::pageNumberUnderATranslation()
{
    OneTextTranslator translator("ID_ZB_ITEM_NUMBER", "Page no.");
    QCoreApplication::installTranslator(&translator);
    SettingLink dialog(m_host.get());
    dialog.setIZBFrame(m_frame.get());
    dialog.init({});
    // Removed before the pages are filled in, yet their labels still begin with "Page no.": the
    // word is the one fetched during init.
    QCoreApplication::removeTranslator(&translator);

    QVariantMap pages;
    // A QVariantMap sorts its keys as text: 1, 10, 11, 12, 2, 3, 4 and so on. Index 6 would then
    // be page 4, so the expected page 7 proves that the dialog orders them by number.
    for (int n = 1; n <= 12; ++n)
        pages.insert(QString::number(n), QStringLiteral("page-value-%1").arg(n));
    dialog.setPageRange(pages);
    auto *combo = named<QComboBox>(&dialog, "pageCombo");
    QCOMPARE(combo->count(), 12);
    QCOMPARE(combo->itemText(6), "Page no. 7 " + QObject::tr("ID_ZB_ITEM_PAGE"));

    dialog.setLinkValue("ID_ZB_ITEM_LINK_PAGINATION", "page-value-7");
    // The page is found by its value, not by its key or label.
    QCOMPARE(combo->currentIndex(), 6);
    QSignalSpy links(&dialog, &SettingLink::signalLinkInfo);
    named<QToolButton>(&dialog, "okButton")->click();
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.at(0).at(0).toString(), "ID_ZB_ITEM_LINK_PAGINATION");
    QCOMPARE(links.at(0).at(1).value<QVariant>(), QVariant("page-value-7"));

    // No matching page leaves the first; no pages keep the value given.
    dialog.setPageRange(pages);
    dialog.setLinkValue("ID_ZB_ITEM_LINK_PAGINATION", "elsewhere");
    QCOMPARE(combo->currentIndex(), 0);
    // With no pages there is nothing to choose from, so OK must give back the stored value instead
    // of losing the object's link.
    dialog.setPageRange({});
    dialog.setLinkValue("ID_ZB_ITEM_LINK_PAGINATION", "kept");
    named<QToolButton>(&dialog, "okButton")->click();
    QCOMPARE(links.last().at(1).value<QVariant>(), QVariant("kept"));
}

// The dialog's Qt parent is the host widget, so deleting the menu does not remove it by ownership;
// the menu has to do that itself. No events are processed in between, so it must happen at once
// and not through deleteLater.
void TestLinks::linkDialogGoesWithItsMenu()
{
    MenuDynamic *menu = makeMenu({addItem("Rectangle")});
    QPointer<SettingLink> dialog = openLinkDialog(menu);
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), m_host.get());
    delete menu;
    QVERIFY(!dialog);
    QVERIFY(m_host->findChildren<SettingLink *>().isEmpty());
}

void TestLinks::dialogLooks_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<bool>("oneRow");
    QTest::addColumn<QString>("accent");

    QTest::newRow("Slatewise") << "Slatewise" << true << "#3aa501";
    QTest::newRow("slatewise in any case") << "SLATEWISE" << true << "#3aa501";
    QTest::newRow("Lumora") << "Lumora" << false << "#da3b01";
}

void TestLinks::dialogLooks()
{
    QFETCH(QString, appName);
    QFETCH(bool, oneRow);
    QFETCH(QString, accent);

    // Set before the dialog is initialised, since init reads the name to choose the accent colour
    // and the tool layout.
    m_frame->setParameters("AppName", appName);
    SettingLink dialog(m_host.get());
    dialog.setIZBFrame(m_frame.get());
    dialog.init({});
    dialog.setLinkValue("ID_ZB_ITEM_LINK_TOOLS", "ID_TOOL_VestaVK");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.size(), QSize(490, 343));
    QCOMPARE(dialog.pos(), SettingLink::openingPosition(QApplication::desktop()->geometry().size()));
    // Centred, with halves cut off: (1920 - 490) / 2 = 715 and (1080 - 343) / 2 = 368.5, which
    // becomes 368.
    QCOMPARE(SettingLink::openingPosition(QSize(1920, 1080)), QPoint(715, 368));
    QVERIFY(named<QToolButton>(&dialog, "okButton")->styleSheet().contains(accent));

    // Four tools (the keyboard has none), all unchecked for a keyboard link.
    QList<QToolButton *> tools;
    for (const char *id : {"ID_TOOL_CURTAIN", "ID_TOOL_SPOTLIGHT", "ID_TOOL_SCREENCAPTURER", "ID_TOOL_CLOCK_TIMER"})
        tools << toolButton(&dialog, id);
    QVERIFY(!tools.contains(nullptr));
    QVERIFY(!toolButton(&dialog, "ID_TOOL_VestaVK"));
    for (QToolButton *tool : tools)
        QVERIFY(!tool->isChecked());
    QVERIFY(named<QToolButton>(&dialog, "tab_4")->isChecked());
    // Either all four tools share one row, or three stand in the first and the fourth starts a
    // second row below the first tool.
    if (oneRow) {
        for (QToolButton *tool : tools)
            QCOMPARE(tool->y(), tools.first()->y());
    } else {
        QCOMPARE(tools.at(2)->y(), tools.first()->y());
        QVERIFY(tools.at(3)->y() > tools.first()->y());
        QCOMPARE(tools.at(3)->x(), tools.first()->x());
    }

    // OK with no tool closes without a link.
    QSignalSpy links(&dialog, &SettingLink::signalLinkInfo);
    named<QToolButton>(&dialog, "okButton")->click();
    QVERIFY(links.isEmpty());
    QVERIFY(!dialog.isVisible());
}

// Any kind the dialog does not know must lead to the empty file page. A tool's id is among them:
// it is a value for the tools page, not a kind. No frame is set, so init has to work without one.
void TestLinks::unknownAndEmptyLinks()
{
    SettingLink dialog(m_host.get());
    dialog.init({});
    for (const QString &kind : {QString(), QStringLiteral("ID_ZB_ITEM_LINK_AUDIO"), QStringLiteral("ID_TOOL_CURTAIN")}) {
        // Fills the web field first, so that the unknown kind has something to clear.
        dialog.setLinkValue("ID_ZB_ITEM_LINK_WEB", "http://example.org");
        dialog.setLinkValue(kind, "x");
        QVERIFY(named<QToolButton>(&dialog, "tab_0")->isChecked());
        QCOMPARE(named<QLineEdit>(&dialog, "fileEdit")->text(), QString());
        QCOMPARE(named<QLineEdit>(&dialog, "webEdit")->text(), QString());
    }
    // OK on an empty field still reports the kind.
    QSignalSpy links(&dialog, &SettingLink::signalLinkInfo);
    named<QToolButton>(&dialog, "okButton")->click();
    QCOMPARE(links.size(), 1);
    // The file page is in front after the loop, so its kind is reported even with nothing entered.
    // Only deletion sends an empty kind.
    QCOMPARE(links.at(0).at(0).toString(), "ID_ZB_ITEM_LINK_FILE");
    QCOMPARE(links.at(0).at(1).value<QVariant>().toString(), QString());
}

// Text with tags has to be shown and kept letter by letter. Read as rich text, "<b>" would vanish
// and "&amp;" would come back as "&". The labels are held to plain text for the same reason.
void TestLinks::textPageTakesNoMarkup()
{
    SettingLink dialog(m_host.get());
    dialog.init({});
    auto *edit = named<QTextEdit>(&dialog, "textEdit");
    QVERIFY(!edit->acceptRichText());
    const QString markup = "<b>bold</b> &amp; <img src=x>";
    dialog.setLinkValue("ID_ZB_ITEM_LINK_TEXT", markup);
    QCOMPARE(edit->toPlainText(), markup);
    for (QLabel *label : dialog.findChildren<QLabel *>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestLinks::fileChooserSeam()
{
    SettingLink dialog(m_host.get());
    dialog.init({});
    dialog.setLinkValue("ID_ZB_ITEM_LINK_FILE", "old.txt");
    QString answer = "C:/lessons/notes.txt";
    QString filter;
    QWidget *parent = nullptr;
    // Takes the place of the system's file dialog, so the test needs no modal window. `answer` is
    // captured by reference, so changing it later changes what the next click gets.
    dialog.setFileChooser([&](QWidget *p, const QString &, const QString &, const QString &f) {
        parent = p;
        filter = f;
        return answer;
    });
    named<QToolButton>(&dialog, "scanButton")->click();
    QCOMPARE(filter, "Files(*.txt)");
    QCOMPARE(parent, static_cast<QWidget *>(&dialog));
    QVERIFY(dialog.isVisible());
    QCOMPARE(named<QLineEdit>(&dialog, "fileEdit")->text(), answer);

    // Cancelled: the field stays.
    answer.clear();
    named<QToolButton>(&dialog, "scanButton")->click();
    QCOMPARE(named<QLineEdit>(&dialog, "fileEdit")->text(), "C:/lessons/notes.txt");
}

// Uses the built-in chooser. The click on "scanButton" does not return until the modal dialog
// closes, so everything that answers it has to be scheduled beforehand.
void TestLinks::realFileDialogDrivenByATimer()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.path() + "/lesson.txt";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    SettingLink dialog(m_host.get());
    dialog.init({});
    bool answered = false;
    // Fires inside the file dialog's own event loop. If no QFileDialog is active it leaves
    // `answered` false, and the test fails below instead of reading a path by chance.
    QTimer::singleShot(0, &dialog, [&]() {
        auto *fileDialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!fileDialog)
            return;
        fileDialog->setDirectory(dir.path());
        fileDialog->selectFile("lesson.txt");
        answered = true;
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base class still runs the file dialog's own version.
        static_cast<QDialog *>(fileDialog)->accept();
    });
    // Closes whatever modal window is still open after five seconds, so a missed answer fails the
    // test instead of blocking the run.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &dialog, []() {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    watchdog.start(5000);
    named<QToolButton>(&dialog, "scanButton")->click();
    QVERIFY(answered);
    QCOMPARE(named<QLineEdit>(&dialog, "fileEdit")->text(), path);
}

void TestLinks::dialogHidesAndDrags()
{
    SettingLink dialog(m_host.get());
    dialog.init({});
    dialog.show();
    // Sent by hand, since a real loss of activation depends on the window system. The dialog has
    // to hide, not be destroyed: it is shown again below.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&dialog, &deactivate);
    QVERIFY(!dialog.isVisible());

    dialog.show();
    checkDragging(&dialog);

    named<QToolButton>(&dialog, "cancelButton")->click();
    QVERIFY(!dialog.isVisible());
}

void TestLinks::textPopupPosition_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<QPoint>("position");

    // A fifth of the free width and half of the free height, for a pop-up of 360 x 260: (1920 -
    // 360) / 5 = 312 and (1080 - 260) / 2 = 410.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(312, 410);
    QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(88, 170);
    // Truncated toward zero, also below the pop-up's own size.
    QTest::newRow("smaller than the pop-up") << QSize(300, 201) << QPoint(-12, -29);
}

void TestLinks::textPopupPosition()
{
    QFETCH(QSize, desktop);
    QFETCH(QPoint, position);
    QCOMPARE(SettingTextLink::openingPosition(desktop), position);

    // Made with new because closing deletes the pop-up; one that stays open is deleted with the
    // host widget in cleanup().
    auto *popup = new SettingTextLink(m_host.get());
    popup->init({});
    QCOMPARE(popup->size(), QSize(360, 260));
    QCOMPARE(popup->pos(), SettingTextLink::openingPosition(QApplication::desktop()->geometry().size()));
}

void TestLinks::textPopupShowsPlainText()
{
    auto *popup = new SettingTextLink(m_host.get());
    popup->init({});
    auto *text = popup->findChild<QPlainTextEdit *>();
    QVERIFY(text->isReadOnly());
    popup->setTextValue("first");
    // The second value must replace the first, not follow it. The tags stay visible as text, and
    // the newline makes the two blocks counted below.
    popup->setTextValue("<b>one</b>\ntwo");
    QCOMPARE(text->toPlainText(), "<b>one</b>\ntwo");
    QCOMPARE(text->document()->blockCount(), 2);
    QLabel *title = popup->findChild<QLabel *>();
    QCOMPARE(title->text(), QObject::tr("ID_ZB_ITEM_TEXT_LINK"));
}

// Losing activation only hides the pop-up, while its close button also deletes it. The QPointer
// turns null when the object is gone, which tells the two apart.
void TestLinks::textPopupHidesClosesAndDrags()
{
    QPointer<SettingTextLink> popup = new SettingTextLink(m_host.get());
    popup->init({});
    popup->show();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(popup, &deactivate);
    QVERIFY(!popup->isVisible());
    // Carries out a pending deleteLater, if there is one, so the check that follows proves that
    // hiding did not ask for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(popup);

    popup->show();
    checkDragging(popup);

    popup->findChild<QToolButton *>("closeButton")->click();
    // The deletion is deferred until the click has been handled, so it has to be delivered here
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!popup);
}

// All three markers must be present, but each field may be empty. The value is everything after
// the first "State:", later markers and newlines included.
void TestLinks::hostParsesCommands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("plain") << "ID_A;PropertyName:Name;PropertyType:int;State:3" << true << QStringList{"ID_A", "Name", "int", "3"};
    QTest::newRow("empty fields") << "ID_A;PropertyName:;PropertyType:;State:" << true << QStringList{"ID_A", "", "", ""};
    QTest::newRow("markers in the value") << "ID_A;PropertyName:N;PropertyType:QString;State:a;PropertyName:b;PropertyType:c;State:d\ne"
                                          << true << QStringList{"ID_A", "N", "QString", "a;PropertyName:b;PropertyType:c;State:d\ne"};
    QTest::newRow("no state") << "ID_A;PropertyName:N;PropertyType:int" << false << QStringList();
    QTest::newRow("bare identifier") << "ID_A" << false << QStringList();
}

void TestLinks::hostParsesCommands()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QStringList, fields);
    ExamplePropertyCommand command;
    // The fields are compared only on success; the test requires nothing of `command` after a
    // failed parse.
    QCOMPARE(ExamplePropertyCommand::parse(text, &command), ok);
    if (ok)
        QCOMPARE((QStringList{command.id, command.name, command.type, command.state}), fields);
}

// A well-formed command is not enough: the host also checks that the object offers the property
// and that a link's kind and value are known to it. A refused command returns false.
void TestLinks::hostChecksProperties()
{
    ExamplePrimitiveItem *item = addItem("Rectangle");
    QVERIFY(ExampleObjectCommands::apply("ID_ZB_ITEM_LINE_STYLE;PropertyName:LineStyle;PropertyType:int;State:3", {item}));
    QCOMPARE(item->getParameters("LineStyle"), QVariant(3));
    QVERIFY(ExampleObjectCommands::apply("ID_EDIT_ITEM_VISIBLE;PropertyName:Visible;PropertyType:bool;State:false", {item}));
    QCOMPARE(item->getParameters("Visible"), QVariant(false));

    // Names the object does not offer, unknown link kinds and tools.
    QVERIFY(!ExampleObjectCommands::apply("ID_X;PropertyName:BoundingBox;PropertyType:QString;State:x", {item}));
    // Still the rectangle given at creation, so the refused command did not write first and fail
    // afterwards.
    QCOMPARE(item->getParameters("BoundingBox").toRectF(), QRectF(0, 0, 100, 60));
    QVERIFY(!ExampleObjectCommands::apply(kLinkType + "ACTION_RUN", {item}));
    QVERIFY(!ExampleObjectCommands::apply("ID_ZB_ITEM_LINK;PropertyName:Type;PropertyType:QString;State:x", {item}));
    // The kind is accepted before its value is known. When the keyboard is then refused as a
    // value, the kind must be empty again, so no link without a target stays behind.
    QVERIFY(ExampleObjectCommands::apply(kLinkType + "ACTION_OPENTOOL", {item}));
    QVERIFY(!ExampleObjectCommands::apply(kLinkValue + "ID_TOOL_VestaVK", {item}));
    QCOMPARE(item->getParameters("InteractiveType").toString(), QString());
    QVERIFY(!ExampleObjectCommands::apply("malformed", {item}));

    // An object without a link entry takes no link.
    auto bare = std::make_unique<ExamplePrimitiveItem>("bare", "Shape");
    QVERIFY(!ExampleObjectCommands::apply(kLinkType + "ACTION_OPENWEB", {bare.get()}));
}

// "@existing", "@missing" and "@folder" are replaced in the test, because the temporary folder
// doesn't exist yet when the rows are made. An empty "opened" means that no address may reach the
// opener, even where the link counts as followed, as for tools and texts.
void TestLinks::hostFollowsLinks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("followed");
    QTest::addColumn<QString>("opened");

    QTest::newRow("http") << "ACTION_OPENWEB" << "http://example.org/a" << true << "http://example.org/a";
    // QUrl puts the scheme in lower case, so the upper-case input is accepted and opened as
    // "https".
    QTest::newRow("https") << "ACTION_OPENWEB" << "HTTPS://example.org" << true << "https://example.org";
    QTest::newRow("file address as web") << "ACTION_OPENWEB" << "file:///etc/passwd" << false << "";
    QTest::newRow("script") << "ACTION_OPENWEB" << "javascript:alert(1)" << false << "";
    QTest::newRow("no scheme") << "ACTION_OPENWEB" << "example.org" << false << "";
    QTest::newRow("existing file") << "ACTION_OPENFILE" << "@existing" << true << "@existing";
    QTest::newRow("missing file") << "ACTION_OPENFILE" << "@missing" << false << "";
    // The value is looked up as one file name and not run as a command, so without such a file
    // nothing is opened.
    QTest::newRow("command line as file") << "ACTION_OPENFILE" << "notepad.exe & calc" << false << "";
    QTest::newRow("folder") << "ACTION_OPENFILE" << "@folder" << false << "";
    QTest::newRow("tool") << "ACTION_OPENTOOL" << "ID_TOOL_SPOTLIGHT" << true << "";
    QTest::newRow("other tool") << "ACTION_OPENTOOL" << "ID_TOOL_VestaVK" << false << "";
    QTest::newRow("text") << "ACTION_TOOLTIP" << "anything" << true << "";
    QTest::newRow("unknown kind") << "ACTION_RUN" << "x" << false << "";
}

void TestLinks::hostFollowsLinks()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(bool, followed);
    QFETCH(QString, opened);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The space and ";State:" in the name check that the path is used whole, neither split nor cut
    // at a marker.
    const QString existing = dir.path() + "/with space;State:.txt";
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Takes its text by value, since replace() changes the string it is called on.
    auto resolve = [&](QString text) {
        return text.replace("@existing", existing).replace("@missing", dir.path() + "/none.txt").replace("@folder", dir.path());
    };
    value = resolve(value);
    // A file link must be opened as a local file URL, which encodes the space; the other rows
    // already hold complete addresses.
    const QUrl expected = opened.startsWith('@') ? QUrl::fromLocalFile(resolve(opened)) : QUrl(opened);

    ExampleLinkOpener opener;
    QList<QUrl> urls;
    // Records the addresses instead of passing them to the desktop, so no browser or editor
    // starts. Returning true reports that opening worked, which leaves the opener's own checks to
    // decide the result.
    opener.setUrlOpener([&](const QUrl &url) {
        urls << url;
        return true;
    });
    QCOMPARE(opener.open(type, value), followed);
    QCOMPARE(urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{expected});
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
