// SPDX-License-Identifier: LGPL-2.1-or-later
// The calling order every exported widget survives: a host that
// retranslates all its widgets on a language switch reaches some before
// their init; a host may hand over no application (or one without a
// frame); a host may call init a second time.

#include "common/toolbarpushbutton.h"
#include "common/zbpaneltitle.h"
#include "exampleapplication.h"
#include "exampleeraserhost.h"
#include "exampleimagecuthost.h"
#include "examplepenboxhost.h"
#include "exampleshapehost.h"
#include "exampleslidesettinghost.h"
#include "filemenu.h"
#include "localresourcewidget/zblocalimageresourcepanel.h"
#include "memo/zbnotewidget.h"
#include "menuwidgets/menudynamicwidget.h"
#include "menuwidgets/settinglink.h"
#include "menuwidgets/settingtextlink.h"
#include "pen_shape/zbiamgecutpanel.h"
#include "pen_shape/zbpenboxnotation.h"
#include "pen_shape/zbpenboxview.h"
#include "popupmessagebox.h"
#include "quietmessages.h"
#include "setup_setting/toolbarmainmenuhelps.h"
#include "setup_setting/toolbarmainmenuhelps_i.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"
#include "setup_setting/toolbarmainmenusetupandquick_i.h"
#include "setup_setting/toolbarslideratio.h"
#include "settingdockwidget.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/zbcustomizepanel.h"
#include "testenvironment.h"
#include "toolbarlibrary.h"
#include "toolbarmainmenusendmail.h"
#include "toolbarpasteandclearclipboard.h"
#include "tools/zbscreenshottoolpanel.h"
#include "zblaboratorynailpanel.h"
#include "zbpopupview.h"
#include "zbshortcutbox.h"
#include "zbthumbnaillistwidget.h"
#include "zbtoolbardeletewidget.h"
#include "zbuniversaltoolnailpanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// How a test reaches one widget class. The classes without an init of
// their own (the bases DeactivateHide, ZBPanelWithNail, ZBRemainMenu,
// ZBSubMenu and ToolButtonBase, and the area overlay, which its capture
// panel sets up anew for every capture) have no row.
struct WidgetCase
{
    // Must return a new parentless widget on each call, as the tests put the result in a
    // unique_ptr and delete it themselves.
    std::function<QWidget *()> make;
    // Hands over the application, or the frame it gives for the classes
    // that take a frame; null hands over nothing.
    std::function<void(QWidget *, IZBApplication *)> give;
    // Runs the widget's own init with the arguments its row has bound. The tests call it without a
    // check, so a row that set none would end in std::bad_function_call.
    std::function<void(QWidget *)> init;
    // Stays empty for a class without retranslateUi; the tests look at it as a bool before they
    // call it.
    std::function<void(QWidget *)> retranslate;
    // False for the classes that take no application, or that are built
    // without one by design.
    bool needsApplication = true;
    // A button or menu item, by its "ID" property or object name, whose
    // click sends `signal` once; empty when none is checked.
    QString command;
    // Holds the string the SIGNAL macro makes, the form QSignalSpy expects. It is read only when
    // `command` is set.
    QByteArray signal;
    // What a second init says, for the classes that warn of it.
    QString twiceWarning;
    // The File menu's second init adds its items again after the first.
    bool appendsOnInit = false;
};

// Builds one WidgetCase while the widget's real type is still known. Each setter wraps a typed
// call in a function that takes a plain QWidget, then returns the builder so that a row can chain.
// The static_cast down to W is valid because the same row's `make` created the widget as a W.
template <typename W>
class CaseOf
{
public:
    explicit CaseOf(std::function<W *()> make)
    {
        m_case.make = [make]() -> QWidget * { return make(); };
        // A do-nothing default lets the tests call `give` on each row, also for ZBPanelTitle,
        // which takes neither an application nor a frame.
        m_case.give = [](QWidget *, IZBApplication *) {};
    }

    CaseOf &takesApplication()
    {
        m_case.give = [](QWidget *widget, IZBApplication *app) { static_cast<W *>(widget)->setIZBApplication(app); };
        return *this;
    }
    CaseOf &takesFrame()
    {
        // A null application and an application without a frame both arrive here as a null frame,
        // so a class that takes a frame meets the same state twice in initWithoutApplication.
        m_case.give = [](QWidget *widget, IZBApplication *app) {
            static_cast<W *>(widget)->setIZBFrame(app ? app->getFrame() : nullptr);
        };
        return *this;
    }
    CaseOf &buildsWithoutApplication()
    {
        // Only makes initWithoutApplication skip the row. It leaves `give` alone, so SettingLink
        // can combine it with takesApplication and still get the application in the other tests.
        m_case.needsApplication = false;
        return *this;
    }
    CaseOf &init(std::function<void(W *)> init)
    {
        // The parameter hides the member function of the same name, so the lambda captures and
        // calls the function that was passed in.
        m_case.init = [init](QWidget *widget) { init(static_cast<W *>(widget)); };
        return *this;
    }
    CaseOf &initWith(const QVariantMap &map)
    {
        // The map is captured by value: the braced maps in the rows are temporaries that are gone
        // long before a test runs this function.
        return init([map](W *widget) { widget->init(map); });
    }
    CaseOf &retranslates()
    {
        // A member of a class template is compiled only where it is used, so CaseOf also works for
        // a class that has no retranslateUi, as long as its row does not call this setter.
        m_case.retranslate = [](QWidget *widget) { static_cast<W *>(widget)->retranslateUi(); };
        return *this;
    }
    CaseOf &sends(const QString &command, const char *signal = SIGNAL(signalClickButton(QString, QVariantMap)))
    {
        // Most rows rely on the default signal; toolbarPushButton passes its own. A signature must
        // be spelled as the class declares it, since it is looked up by name at run time.
        m_case.command = command;
        m_case.signal = signal;
        return *this;
    }

    CaseOf &appendsOnInit()
    {
        m_case.appendsOnInit = true;
        return *this;
    }

    CaseOf &warnsTwice(const QString &message)
    {
        m_case.twiceWarning = message;
        return *this;
    }

    // Ends a chain. The rows name WidgetCase outright because the << of a test row takes the type
    // it is given and would store a CaseOf instead of converting it.
    operator WidgetCase() const { return m_case; }

private:
    WidgetCase m_case;
};

template <typename W>
CaseOf<W> caseOf()
{
    // Serves the classes that can be built without arguments. A class whose constructor needs some
    // gets a CaseOf with a factory of its own.
    return CaseOf<W>([] { return new W; });
}

// Answers everything but the frame.
class FramelessApplication : public IZBApplication
{
public:
    // Keeps a bare pointer, so the inner application has to outlive this object; in the tests it
    // is m_app, which lives for the whole run.
    explicit FramelessApplication(ExampleApplication *inner)
        : m_inner(inner)
    {
    }
    // A widget that checks only the application pointer gets past that check and meets the missing
    // frame here. That is the second host initWithoutApplication tries.
    IZBFrame *getFrame() override { return nullptr; }
    IZBModuleManager *getModuleManager() override { return m_inner->getModuleManager(); }
    IZBWindow *getWindow() override { return m_inner->getWindow(); }
    IZBCommandTarget *getCommandTarget() override { return m_inner->getCommandTarget(); }

private:
    ExampleApplication *m_inner;
};

// Every object the widget holds: widgets, layouts, actions, styles,
// effects; what it let go of is gone first.
int descendants(const QWidget *widget)
{
    // Objects released with deleteLater stay children until an event loop runs, and none runs
    // between the steps of a test. Without this line a widget that rebuilds its content would be
    // counted with both the old and the new objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The search goes through all levels but leaves out the widget itself: a widget with a layout
    // and two childless buttons counts 3.
    return widget->findChildren<QObject *>().size();
}

// Clicks the button or triggers the menu item carrying `id`.
bool sendCommand(QWidget *widget, const QString &id)
{
    // findChildren does not return the widget it starts from, so a widget that is itself a button
    // is added at the front. The toolbarPushButton row depends on this, as its command names the
    // widget under test.
    QList<QAbstractButton *> buttons = widget->findChildren<QAbstractButton *>();
    if (auto *self = qobject_cast<QAbstractButton *>(widget))
        buttons.prepend(self);
    for (QAbstractButton *button : qAsConst(buttons)) {
        if (button->property("ID").toString() == id || button->objectName() == id) {
            // Returns right after the first match. The click may delete or add buttons, which
            // would leave the list out of date, and a second button with the same id must not send
            // the signal again.
            button->click();
            return true;
        }
    }
    // Actions are tried only when no button matched, and only by their "ID" property, not by
    // object name.
    for (QAction *action : widget->findChildren<QAction *>()) {
        if (action->property("ID").toString() == id) {
            action->trigger();
            return true;
        }
    }
    // Lets the caller tell a missing item from an item that is there but sends nothing.
    return false;
}

// Covers both wordings, for the application and for the frame, and matches anywhere in the
// message, so a class name in front does not matter.
const QRegularExpression kNoApplication(QStringLiteral("without an application interface|without a frame"));

} // namespace

// Has to stand outside the unnamed namespace, because the macro specialises a Qt template at
// global scope. addColumn and QFETCH need it to carry a WidgetCase in a QVariant.
Q_DECLARE_METATYPE(WidgetCase)

class TestCallOrder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    // QtTest calls the slot named like a test plus "_data" before that test. The three tests share
    // one table, so a new row in widgets() is run by each of them.
    void retranslateBeforeInit_data() { widgets(); }
    void retranslateBeforeInit();
    void initWithoutApplication_data() { widgets(); }
    void initWithoutApplication();
    void initTwice_data() { widgets(); }
    void initTwice();

private:
    // Kept out of the slots section, since QtTest would otherwise run it as a test of its own.
    void widgets();

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ExampleApplication> m_app;
};

// One host for the whole run: the tables are made before each test and
// read its folders.
void TestCallOrder::initTestCase()
{
    quietPlatformMessages();
    m_env = std::make_unique<TestEnvironment>();
    // A failure here leaves initTestCase at once with m_app still null. QtTest then runs no test
    // function, so widgets() does not reach the null pointer.
    QVERIFY(m_env->isValid());
    m_app = std::make_unique<ExampleApplication>();
}

void TestCallOrder::cleanupTestCase()
{
    // The application goes before the environment it was built in. Either pointer may still be
    // null if initTestCase stopped early, which reset accepts.
    m_app.reset();
    m_env.reset();
}

void TestCallOrder::widgets()
{
    // The column name has to equal the variable name in QFETCH. The row names are the class names,
    // so one class can be run alone by passing function:row on the command line.
    QTest::addColumn<WidgetCase>("widget");
    // Read while the table is being built, so the rows bind a finished string and do not ask the
    // frame again later.
    const QString imageDir = m_app->frame()->getParameters(QStringLiteral("imageDir")).toString();
    const QString edition = QStringLiteral("Lumora");
    const QVariantMap none;

    QTest::newRow("ZBLaboratoryNailPanel") << WidgetCase(caseOf<ZBLaboratoryNailPanel>().takesApplication().initWith(none).warnsTwice(
        QStringLiteral("ZBLaboratoryNailPanel: already initialised")));
    QTest::newRow("ZBNoteWidget") << WidgetCase(caseOf<ZBNoteWidget>().takesApplication().initWith(none).retranslates());
    QTest::newRow("SettingTextLink")
        << WidgetCase(caseOf<SettingTextLink>().buildsWithoutApplication().initWith({{QStringLiteral("imageDir"), imageDir}}));
    QTest::newRow("MenuDynamic") << WidgetCase(caseOf<MenuDynamic>().takesFrame().initWith(none));
    // Gets the application but is also marked as built without one, so it takes part in initTwice
    // and is skipped in initWithoutApplication.
    QTest::newRow("SettingLink")
        << WidgetCase(CaseOf<SettingLink>([] { return new SettingLink(nullptr); })
                          .takesApplication()
                          .buildsWithoutApplication()
                          .initWith({{QStringLiteral("imageDir"), imageDir}}));
    QTest::newRow("ToolbarPasteAndClearClipBoard")
        << WidgetCase(caseOf<ToolbarPasteAndClearClipBoard>().takesFrame().initWith(none).retranslates().sends(
               QStringLiteral("ID_ZB_ITEM_EDIT_PASTE")));
    QTest::newRow("ZBShortcutBox")
        << WidgetCase(caseOf<ZBShortcutBox>().takesApplication().initWith({{QStringLiteral("ShortCutPath"), QStringLiteral("/a.txt;")}}).retranslates());
    QTest::newRow("ZBPanelTitle")
        << WidgetCase(CaseOf<ZBPanelTitle>([] { return new ZBPanelTitle(nullptr); })
                          .buildsWithoutApplication()
                          .initWith({{QStringLiteral("imageDir"), imageDir}}));
    QTest::newRow("toolbarPushButton")
        << WidgetCase(CaseOf<toolbarPushButton>([] {
                          // The command is looked up by object name, and here the named object is
                          // the widget itself.
                          auto *button = new toolbarPushButton(nullptr, QStringLiteral("Basic"), QString(), QStringLiteral("Setup_Basic"));
                          button->setObjectName(QStringLiteral("Setup_Basic"));
                          return button;
                      })
                          .buildsWithoutApplication()
                          .initWith({{QStringLiteral("imageDir"), imageDir}})
                          .sends(QStringLiteral("Setup_Basic"), SIGNAL(clickPushbutton(QString, QVariantMap))));
    QTest::newRow("ZBLocalImageResourcePanel")
        << WidgetCase(caseOf<ZBLocalImageResourcePanel>().takesApplication().initWith(
               {{QStringLiteral("imageLib"), m_env->temp()}}));
    QTest::newRow("ZBIamgeCutPanel")
        << WidgetCase(caseOf<ZBIamgeCutPanel>()
                          .takesApplication()
                          .initWith(ExampleImageCutHost::panelSpec(imageDir))
                          .retranslates()
                          .sends(QStringLiteral("IDR_ZB_CANCEL")));
    QTest::newRow("ZBPenBoxNotation")
        << WidgetCase(caseOf<ZBPenBoxNotation>().takesApplication().initWith(ExampleShapeHost::shapeSpec(edition)).retranslates());
    QTest::newRow("ZBPenBoxView")
        << WidgetCase(caseOf<ZBPenBoxView>().takesApplication().initWith(ExamplePenBoxHost::initMap(imageDir)));
    QTest::newRow("ZBSubjectView") << WidgetCase(caseOf<ZBSubjectView>().takesApplication().initWith(none));
    // This init takes no map, so the row passes a typed lambda instead of using initWith.
    QTest::newRow("Toolbarlibrary")
        << WidgetCase(caseOf<Toolbarlibrary>()
                          .takesApplication()
                          .init([](Toolbarlibrary *popup) { popup->init(); })
                          .retranslates()
                          .sends(QStringLiteral("ID_RESOURCE_SYSTEM_MATERIAL")));
    QTest::newRow("ZBToolbarDeleteWidget")
        << WidgetCase(caseOf<ZBToolbarDeleteWidget>()
                          .takesApplication()
                          .initWith(ExampleEraserHost::eraserSpec(edition))
                          .retranslates()
                          .sends(QStringLiteral("ID_ITEM_DELETE_ITEM")));
    QTest::newRow("ZBThumbnailListWidget") << WidgetCase(caseOf<ZBThumbnailListWidget>().takesApplication().initWith(none).retranslates());
    QTest::newRow("ToolbarMainMenuSendMail")
        << WidgetCase(caseOf<ToolbarMainMenuSendMail>()
                          .takesApplication()
                          .init([](ToolbarMainMenuSendMail *popup) { popup->init(); })
                          .retranslates()
                          .sends(QStringLiteral("IDR_ZB_SENDMAIL_PDF")));
    QTest::newRow("ZBScreenshotToolpanel") << WidgetCase(caseOf<ZBScreenshotToolpanel>().takesApplication().initWith(none).retranslates());
    QTest::newRow("ZBUniversalToolNailPanel")
        << WidgetCase(caseOf<ZBUniversalToolNailPanel>().takesApplication().initWith(none).retranslates().sends(QStringLiteral("ID_TOOL_RULER")));
    QTest::newRow("SettingDockWidget")
        << WidgetCase(caseOf<SettingDockWidget>().takesApplication().initWith(ExampleSlideSettingHost::initMap(m_app.get())).retranslates());
    QTest::newRow("ToolBarSlideRatio")
        << WidgetCase(CaseOf<ToolBarSlideRatio>([] { return new ToolBarSlideRatio(nullptr, QStringLiteral("16:9")); })
                          .takesApplication()
                          .initWith(none));
    QTest::newRow("MainMenuSetupAndQuick")
        << WidgetCase(caseOf<MainMenuSetupAndQuick>().takesApplication().initWith(none).retranslates());
    QTest::newRow("MainMenuSetupAndQuick_I")
        << WidgetCase(caseOf<MainMenuSetupAndQuick_I>().takesApplication().initWith(none).retranslates());
    QTest::newRow("MainMenuHelps") << WidgetCase(caseOf<MainMenuHelps>().takesApplication().initWith(none).retranslates());
    QTest::newRow("MainMenuHelps_I")
        << WidgetCase(caseOf<MainMenuHelps_I>().takesApplication().initWith({{QStringLiteral("ExePath"), m_env->temp()}}).retranslates());
    QTest::newRow("PopupMessageBox")
        << WidgetCase(caseOf<PopupMessageBox>().takesApplication().init([](PopupMessageBox *box) { box->init(); }).retranslates());
    // After the second init the menu holds its items twice. The check for a single signal still
    // works, because sendCommand stops at the first item with the id.
    QTest::newRow("ZBFileMenu")
        << WidgetCase(caseOf<ZBFileMenu>()
                          .takesApplication()
                          .initWith({{QStringLiteral("IDList"), QStringList{QStringLiteral("ID_ZB_FILE_OPEN"), QStringLiteral("ID_MENUITEM_FILE")}},
                                     {QStringLiteral("FileIDList"), QStringList{QStringLiteral("IDR_ZB_FILE_IMPORT")}}})
                          .retranslates()
                          .appendsOnInit()
                          .sends(QStringLiteral("ID_ZB_FILE_OPEN")));
    QTest::newRow("ZBCustomizePanel")
        << WidgetCase(caseOf<ZBCustomizePanel>().takesApplication().init([](ZBCustomizePanel *panel) { panel->init(); }).retranslates());
    // The init step of this class is called initWidget; the tests see no difference, as they only
    // call the bound function.
    QTest::newRow("OVMMainToolbar")
        << WidgetCase(CaseOf<OVMMainToolbar>([] { return new OVMMainToolbar(nullptr, QStringLiteral("ID_MODE_PREPARE")); })
                          .takesApplication()
                          .init([](OVMMainToolbar *bar) { bar->initWidget(); })
                          .retranslates());
}

void TestCallOrder::retranslateBeforeInit()
{
    QFETCH(WidgetCase, widget);
    // QSKIP leaves the function for this row only; the next row runs as usual.
    if (!widget.retranslate)
        QSKIP("no retranslateUi");
    // The check macros return from the function when they fail, so the widget is held by a
    // unique_ptr to be deleted on each way out.
    const std::unique_ptr<QWidget> w(widget.make());
    widget.give(w.get(), m_app.get());
    // Counted rather than taken as zero, since a constructor may already create children.
    const int before = descendants(w.get());
    widget.retranslate(w.get());
    QCOMPARE(descendants(w.get()), before);

    // Afterwards init builds what it builds without the early call.
    const std::unique_ptr<QWidget> plain(widget.make());
    // The control widget goes through the same steps except for the early retranslate, so a
    // difference in the counts below can only come from that call.
    widget.give(plain.get(), m_app.get());
    widget.init(plain.get());
    widget.init(w.get());
    QCOMPARE(descendants(w.get()), descendants(plain.get()));
    // No count is compared here; the call only has to get through on a widget that was
    // retranslated both before and after its init.
    widget.retranslate(w.get());
}

void TestCallOrder::initWithoutApplication()
{
    QFETCH(WidgetCase, widget);
    if (!widget.needsApplication)
        QSKIP("built without an application by design");
    FramelessApplication frameless(m_app.get());
    // The casts give both entries one type, which the braced list needs to be deduced. The widget
    // is created inside the loop, so each host gets a fresh one and `frameless` outlives it.
    for (IZBApplication *app : {static_cast<IZBApplication *>(nullptr), static_cast<IZBApplication *>(&frameless)}) {
        const std::unique_ptr<QWidget> w(widget.make());
        widget.give(w.get(), app);
        const int before = descendants(w.get());
        // Must come before init. QtTest fails the test if the announced message does not appear,
        // so this line demands the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, kNoApplication);
        widget.init(w.get());
        // An init that gives up has to do so before it creates its first child; a half-built
        // widget would show up here as a higher count.
        QCOMPARE(descendants(w.get()), before);
        // What a host calls next finds nothing to work on.
        if (widget.retranslate)
            widget.retranslate(w.get());
        QCOMPARE(descendants(w.get()), before);
    }
}

void TestCallOrder::initTwice()
{
    QFETCH(WidgetCase, widget);
    const std::unique_ptr<QWidget> w(widget.make());
    widget.give(w.get(), m_app.get());
    widget.init(w.get());
    // Taken after the first init, so it is the measure for the second: a widget that builds its
    // content again without clearing the old would come out higher.
    const int once = descendants(w.get());
    // A plain string is compared with the whole message, unlike the pattern used in
    // initWithoutApplication, so the row must give the exact text.
    if (!widget.twiceWarning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(widget.twiceWarning));
    widget.init(w.get());
    if (widget.appendsOnInit)
        QVERIFY(descendants(w.get()) > once);
    else
        QCOMPARE(descendants(w.get()), once);
    if (widget.retranslate)
        widget.retranslate(w.get());

    if (widget.command.isEmpty())
        return;
    // Set up after both inits, so signals sent while the widget was being built are not counted.
    QSignalSpy sent(w.get(), widget.signal.constData());
    // The spy is invalid when the class has no signal with this signature, which separates a wrong
    // row from a signal that was not sent.
    QVERIFY(sent.isValid());
    QVERIFY(sendCommand(w.get(), widget.command));
    // Catches connections made twice: if the second init connected the same button again, one
    // click would send the signal 2 times.
    QCOMPARE(sent.size(), 1);
}

// Provides main() with a QApplication, which must exist before a widget is created.
QTEST_MAIN(TestCallOrder)
#include "tst_callorder.moc"
