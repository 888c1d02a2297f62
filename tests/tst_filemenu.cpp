// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "filemenu.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "menuwidgets/zbsubmenu.h"
#include "quietmessages.h"
#include "resourcefixture.h"

#include <QCursor>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Frame parameter that holds the id of the current subject. Triggering a subject item writes it,
// and the text of ID_SUBJECT_NAMES is built from it.
const QString kSubject = QStringLiteral("frameSubject");
const QString kPrepare = QStringLiteral("ID_MODE_PREPARE");
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");

// Shows every text as its source in brackets.
class BracketTranslator : public QTranslator
{
public:
    // No .qm file is loaded, so the base class would report an empty translator, and
    // installTranslator treats that as a failure.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // Context, disambiguation and number are ignored, so a text looks the same wherever it was
        // translated. A text without brackets was set without passing through this translator.
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// The host's application, counting how often the frame is asked for.
class CountingApplication : public IZBApplication
{
public:
    explicit CountingApplication(ExampleApplication *app)
        : m_app(app)
    {
    }
    IZBFrame *getFrame() override
    {
        // Just this getter counts; the others forward as they are. missingIdListBuildsNothing uses
        // the count to prove that the frame was not touched.
        ++frameCalls;
        return m_app->getFrame();
    }
    IZBModuleManager *getModuleManager() override { return m_app->getModuleManager(); }
    IZBWindow *getWindow() override { return m_app->getWindow(); }
    IZBCommandTarget *getCommandTarget() override { return m_app->getCommandTarget(); }

    int frameCalls = 0;

private:
    // Not owned: the wrapped application has to outlive this object.
    ExampleApplication *m_app;
};

QVariantMap fullMap()
{
    // IDList holds the items of the File menu itself. The other three lists fill the sub-menus of
    // ID_MENUITEM_FILE, ID_ZB_FILE_PRINT and ID_SUBJECT_NAMES.
    // ID_CUSTOMIZE_CONFIGURATION_INTERFACE stands in both IDList and FileIDList on purpose for
    // customizeReachesSubMenus, so an id does not have to be unique here.
    return {{QStringLiteral("IDList"),
             QStringList{QStringLiteral("ID_ZB_FILE_OPEN"), QStringLiteral("ID_ZB_FILE_SAVE"),
                         QStringLiteral("ID_MENUITEM_FILE"), QStringLiteral("ID_ZB_FILE_PRINT"),
                         QStringLiteral("IDR_ZB_SENDMAIL"), QStringLiteral("ID_SUBJECT_NAMES"),
                         QStringLiteral("ID_CUSTOMIZE_CONFIGURATION_INTERFACE"), QStringLiteral("ID_SYSTEM_EXIT")}},
            {QStringLiteral("FileIDList"),
             QStringList{QStringLiteral("ID_ZB_FILE_SAVEAS"), QStringLiteral("IDR_ZB_FILE_IMPORT"),
                         QStringLiteral("IDR_ZB_FILE_EXPORT"), QStringLiteral("ID_ZB_FILE_CLOUD_OPEN"),
                         QStringLiteral("ID_ZB_FILE_CLOUD_SAVE"), QStringLiteral("ID_CUSTOMIZE_CONFIGURATION_INTERFACE")}},
            {QStringLiteral("printList"), QStringList{QStringLiteral("ID_ZB_FILE_PRINT_ALL")}},
            {QStringLiteral("SubjectIDList"),
             QStringList{QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"), QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR")}}};
}

QAction *findItem(QMenu *menu, const QString &id)
{
    // Sub-menus are children of the File menu, so the recursive search reaches their items too.
    // The first match wins, which makes this unfit for an id that occurs twice, and null means
    // that no item has the id.
    for (QAction *action : menu->findChildren<QAction *>()) {
        if (action->property("ID").toString() == id)
            return action;
    }
    return nullptr;
}

ZBSubMenu *subMenuOf(QMenu *menu, const QString &parentId)
{
    QAction *parent = findItem(menu, parentId);
    // Null covers three cases: no such item, an item without a sub-menu, and a menu of another
    // type.
    return parent ? qobject_cast<ZBSubMenu *>(parent->menu()) : nullptr;
}

int iconSize(QMenu *menu)
{
    // Asks the style the menu really uses, so the answer includes the icon size that init() put in
    // place for this one menu.
    return menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
}

} // namespace

// Drives the File menu from outside: init() sets up a frame with known sizes and a known subject,
// makeMenu() builds a menu against it, and the tests then trigger actions or send window events
// directly. Results are read from the actions, from signalClickButton and from the list of writes
// the frame keeps, which shows whether a call changed the frame or merely the menu.
class TestFileMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void itemsSeparatorsAndIcons();
    void subMenus();
    void missingIdListBuildsNothing();
    void sizes_data();
    void sizes();
    void trigger_data();
    void trigger();
    void refresh_data();
    void refresh();
    void customizeReachesSubMenus();
    void subjectNameThenRetranslate();
    void deactivationHides();
    void leavingSubMenu_data();
    void leavingSubMenu();
    void secondInitAppends();
    void translatedTexts_data();
    void translatedTexts();

private:
    std::unique_ptr<ZBFileMenu> makeMenu(const QVariantMap &map);

    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<ResourceFixture> m_resources;
    // Set by the tests that need bracketed texts and null in the others. It is a member so that
    // cleanup() can remove it even when a test stops early at a failed check.
    std::unique_ptr<BracketTranslator> m_translator;
};

void TestFileMenu::initTestCase()
{
    quietPlatformMessages();
}

void TestFileMenu::init()
{
    m_app = std::make_unique<ExampleApplication>();
    m_resources = std::make_unique<ResourceFixture>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs without its
    // pictures.
    QVERIFY(m_resources->isValid());
    // Has to happen before a menu is built, because the icons are looked up through the frame.
    m_resources->pointFrameAt(m_app->frame());
    // Baseline for the tests that don't set sizes themselves. The sizes() rows show what it leads
    // to: icons of 34 and a font of 12 pixels.
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), QSize(32, 32));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), 12);
    m_app->frame()->setParameters(kSubject, QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
}

void TestFileMenu::cleanup()
{
    // The translator is installed for the whole process. Left in place, it would put brackets
    // around the texts of the next test, where plain ids are expected.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_resources.reset();
    // The menus hold a raw pointer to the application, but they are local to their tests and
    // already gone here.
    m_app.reset();
}

std::unique_ptr<ZBFileMenu> TestFileMenu::makeMenu(const QVariantMap &map)
{
    auto menu = std::make_unique<ZBFileMenu>();
    // A QMenu is a popup window by default and closes on a click elsewhere. As a tool window it is
    // an ordinary top-level window, so the visibility checks see the menu's own rules.
    // setWindowFlags also hides a widget, so it belongs before any show().
    menu->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // init() reads sizes, subject and icons through the application, so it has to be set first.
    menu->setIZBApplication(m_app.get());
    menu->init(map);
    return menu;
}

void TestFileMenu::itemsSeparatorsAndIcons()
{
    // The pictures must exist before makeMenu(), because the icons are loaded while the items are
    // built. IDR_SETUP gets none on purpose.
    m_resources->addImage(QStringLiteral("64_64"), QStringLiteral("ID_ZB_FILE_OPEN"));
    m_resources->addImage(QStringLiteral("64_64"), QStringLiteral("ID_SYSTEM_EXIT"));
    auto menu = makeMenu({{QStringLiteral("IDList"), QStringList{QStringLiteral("ID_ZB_FILE_OPEN"), QStringLiteral("IDR_SETUP"),
                                                                   QStringLiteral("ID_SYSTEM_EXIT")}}});

    const QList<QAction *> actions = menu->actions();
    // Three ids give five actions, because a separator stands before IDR_SETUP and another before
    // ID_SYSTEM_EXIT.
    QCOMPARE(actions.size(), 5);
    // An empty string marks the place of a separator, which has no "ID" property and so reads back
    // as an empty string too.
    const QStringList ids = {QStringLiteral("ID_ZB_FILE_OPEN"), QString(), QStringLiteral("IDR_SETUP"), QString(),
                             QStringLiteral("ID_SYSTEM_EXIT")};
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->isSeparator(), ids.at(i).isEmpty());
        QCOMPARE(actions.at(i)->property("ID").toString(), ids.at(i));
        if (ids.at(i).isEmpty())
            continue;
        // The flag says whether triggering the item closes the menu. Items that open a sub-menu
        // carry false, as subMenus() checks.
        QCOMPARE(actions.at(i)->property("bHideMenu").toBool(), true);
        QVERIFY(actions.at(i)->isEnabled());
        // Only the two pictures that exist show.
        QCOMPARE(actions.at(i)->icon().isNull(), ids.at(i) == QLatin1String("IDR_SETUP"));
    }
}

void TestFileMenu::subMenus()
{
    m_translator = std::make_unique<BracketTranslator>();
    // Installed before the menu is built, so the texts set by init() must already carry the
    // brackets.
    QCoreApplication::installTranslator(m_translator.get());
    auto menu = makeMenu(fullMap());

    const QList<QPair<QString, QStringList>> expected = {
        {QStringLiteral("ID_MENUITEM_FILE"), fullMap().value(QStringLiteral("FileIDList")).toStringList()},
        {QStringLiteral("ID_ZB_FILE_PRINT"), {QStringLiteral("ID_ZB_FILE_PRINT_ALL")}},
        {QStringLiteral("ID_SUBJECT_NAMES"), fullMap().value(QStringLiteral("SubjectIDList")).toStringList()}};
    for (const auto &entry : expected) {
        QAction *parent = findItem(menu.get(), entry.first);
        QVERIFY(parent);
        QCOMPARE(parent->property("bHideMenu").toBool(), false);
        ZBSubMenu *sub = subMenuOf(menu.get(), entry.first);
        QVERIFY(sub);
        // The File menu as parent deletes the sub-menu with itself and lets findItem() reach its
        // items.
        QCOMPARE(sub->parent(), menu.get());
        // The mask leaves other window flags out of the comparison, so just the three required
        // ones are tested.
        QCOMPARE(sub->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
                 Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QStringList ids;
        for (QAction *item : sub->actions()) {
            ids << item->property("ID").toString();
            QCOMPARE(item->property("bHideMenu").toBool(), true);
            QCOMPARE(item->text(), QLatin1Char('[') + ids.last() + QLatin1Char(']'));
        }
        // Comparing whole lists checks order as well, and it rules out separators in a sub-menu,
        // since one would add an empty string.
        QCOMPARE(ids, entry.second);
    }
    // This item's text is put together from two translations, its own name and the name of the
    // frame's current subject.
    QCOMPARE(findItem(menu.get(), QStringLiteral("ID_SUBJECT_NAMES"))->text(),
             QStringLiteral("[ID_SUBJECT_NAMES][IDR_SUBJECT_PHYS_TOOLBAR]"));
}

void TestFileMenu::missingIdListBuildsNothing()
{
    // Declared before the menu, so it is still alive when the menu is destroyed.
    CountingApplication counting(m_app.get());
    ZBFileMenu menu;
    const QFont font = menu.font();
    menu.setIZBApplication(&counting);
    // The sub-menu lists are filled but IDList is missing. Since sub-menus hang on items of
    // IDList, nothing at all may be built.
    menu.init({{QStringLiteral("FileIDList"), QStringList{QStringLiteral("IDR_ZB_FILE_IMPORT")}},
               {QStringLiteral("SubjectIDList"), QStringList{QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR")}}});

    QVERIFY(menu.actions().isEmpty());
    QVERIFY(menu.findChildren<QMenu *>().isEmpty());
    // init() has to give up before it asks for the frame even once, which also leaves the style
    // and the font checked below as they were.
    QCOMPARE(counting.frameCalls, 0);
    QVERIFY(!qobject_cast<QTMyIconStyle *>(menu.style()));
    QCOMPARE(menu.font(), font);
}

void TestFileMenu::sizes_data()
{
    QTest::addColumn<QVariant>("buttonSize");
    QTest::addColumn<QVariant>("fontHeight");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("font");

    // The icon is 2 pixels larger than the button height: 32 + 2 = 34.
    QTest::newRow("32 x 32, 12") << QVariant(QSize(32, 32)) << QVariant(12) << 34 << 12;
    // The sides differ here to show which one counts: 48 + 2 = 50, so the width of 64 plays no
    // part.
    QTest::newRow("64 x 48, 16") << QVariant(QSize(64, 48)) << QVariant(16) << 50 << 16;
    // Zero is treated like a missing value: both this row and the next fall back to an icon of 34
    // and a font of 12.
    QTest::newRow("0 x 0, 0") << QVariant(QSize(0, 0)) << QVariant(0) << 34 << 12;
    QTest::newRow("no size, no height") << QVariant() << QVariant() << 34 << 12;
}

void TestFileMenu::sizes()
{
    QFETCH(QVariant, buttonSize);
    QFETCH(QVariant, fontHeight);
    QFETCH(int, icon);
    QFETCH(int, font);
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), buttonSize);
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), fontHeight);
    auto menu = makeMenu(fullMap());

    QList<QMenu *> menus = menu->findChildren<QMenu *>();
    // One sub-menu each for the file, print and subject lists. The File menu is added in front so
    // that the four menus go through the same checks.
    QCOMPARE(menus.size(), 3);
    menus.prepend(menu.get());
    for (QMenu *m : qAsConst(menus)) {
        QCOMPARE(iconSize(m), icon);
        QCOMPARE(m->font().pixelSize(), font);
        // Each menu owns the one style it shows.
        QCOMPARE(m->style()->parent(), m);
        // Looking at direct children keeps the sub-menus' styles out of the File menu's count. Two
        // hits would mean that an old style was left behind.
        QCOMPARE(m->findChildren<QTMyIconStyle *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }
}

void TestFileMenu::trigger_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<QString>("subject");

    const QString phys = QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR");
    QTest::newRow("command") << QStringLiteral("ID_ZB_FILE_OPEN") << false << QStringList{QStringLiteral("ID_ZB_FILE_OPEN")}
                             << false << phys;
    // A subject is not sent as a command. It is written to the frame instead, and the menu closes.
    QTest::newRow("subject") << QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR") << false << QStringList() << false
                             << QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR");
    // The parent of a sub-menu sends its id like a command, but the menu stays open so that the
    // sub-menu can be used.
    QTest::newRow("sub-menu parent") << QStringLiteral("ID_MENUITEM_FILE") << false
                                     << QStringList{QStringLiteral("ID_MENUITEM_FILE")} << true << phys;
    // A disabled item sends nothing, writes nothing and leaves both menus open, whether it sits in
    // the File menu or, as in the next row, in a sub-menu.
    QTest::newRow("disabled") << QStringLiteral("ID_ZB_FILE_SAVE") << true << QStringList() << true << phys;
    QTest::newRow("disabled in a sub-menu") << QStringLiteral("ID_ZB_FILE_CLOUD_OPEN") << true << QStringList() << true << phys;
    QTest::newRow("file item") << QStringLiteral("IDR_ZB_FILE_IMPORT") << false
                               << QStringList{QStringLiteral("IDR_ZB_FILE_IMPORT")} << false << phys;
    QTest::newRow("print item") << QStringLiteral("ID_ZB_FILE_PRINT_ALL") << false
                                << QStringList{QStringLiteral("ID_ZB_FILE_PRINT_ALL")} << false << phys;
}

void TestFileMenu::trigger()
{
    QFETCH(QString, id);
    QFETCH(bool, disabled);
    QFETCH(QStringList, sent);
    QFETCH(bool, staysOpen);
    QFETCH(QString, subject);
    m_translator = std::make_unique<BracketTranslator>();
    QCoreApplication::installTranslator(m_translator.get());
    auto menu = makeMenu(fullMap());
    QStringList received;
    connect(menu.get(), &ZBFileMenu::signalClickButton, this, [&received](const QString &strID, const QVariantMap &param) {
        // A failed QVERIFY returns from the lambda alone. The id is then not recorded, so the
        // comparison with the expected list fails too.
        QVERIFY(param.isEmpty());
        received << strID;
    });
    menu->move(100, 100);
    menu->show();
    ZBSubMenu *fileItems = subMenuOf(menu.get(), QStringLiteral("ID_MENUITEM_FILE"));
    // The sub-menu is shown directly, not through its parent item, so that the check further down
    // can see it close together with the File menu.
    fileItems->show();

    QAction *item = findItem(menu.get(), id);
    QVERIFY(item);
    item->setDisabled(disabled);
    m_app->frame()->setParameters(kSubject, QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
    // Counted after the subject is set above, so that this write does not show up in the
    // difference.
    const int writes = m_app->frame()->writes().size();
    item->trigger();

    QCOMPARE(received, sent);
    QCOMPARE(menu->isVisible(), staysOpen);
    QCOMPARE(fileItems->isVisible(), staysOpen);
    QCOMPARE(m_app->frame()->getParameters(kSubject).toString(), subject);
    // Exactly one row expects a write: for a subject nothing is sent and the menu closes, which
    // gives 1. Commands have a non-empty list and disabled items stay open, so both give 0.
    QCOMPARE(m_app->frame()->writes().size(), writes + (sent.isEmpty() && !staysOpen ? 1 : 0));
    // The item's text has to follow the frame: after the subject row it names the mathematics
    // toolbar, in the other rows still the physics one.
    QCOMPARE(findItem(menu.get(), QStringLiteral("ID_SUBJECT_NAMES"))->text(),
             QStringLiteral("[ID_SUBJECT_NAMES][%1]").arg(subject));
}

void TestFileMenu::refresh_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("others"); // send-mail and the plain file item
    QTest::addColumn<bool>("cloud");

    QTest::newRow("preparing, no field") << QString() << kPrepare << true << false;
    QTest::newRow("preparing, a field") << QStringLiteral("x") << kPrepare << true << true;
    // The text is split at commas and the first field decides: ",x" begins with an empty field and
    // leaves the cloud items off, while "x," in the next row turns them on.
    QTest::newRow("preparing, empty first field") << QStringLiteral(",x") << kPrepare << true << false;
    QTest::newRow("preparing, fields") << QStringLiteral("x,") << kPrepare << true << true;
    QTest::newRow("teaching, no field") << QString() << kTeaching << false << false;
    // The mode outranks the text: while teaching, even a filled first field leaves the cloud items
    // disabled.
    QTest::newRow("teaching, a field") << QStringLiteral("x") << kTeaching << false << false;
}

void TestFileMenu::refresh()
{
    QFETCH(QString, info);
    QFETCH(QString, mode);
    QFETCH(bool, others);
    QFETCH(bool, cloud);
    m_app->frame()->setFrameMode(mode);
    auto menu = makeMenu(fullMap());
    // A pass the other way first: each item follows the last call only.
    m_app->frame()->setFrameMode(mode == kPrepare ? kTeaching : kPrepare);
    // The first pass also gets the opposite text: empty when the cloud items should end up
    // enabled, "y" when they should not. For "teaching, a field" this means preparing with "y"
    // first, which enables the cloud items, so the second call has to switch them off again.
    menu->refresh(cloud ? QString() : QStringLiteral("y"));
    m_app->frame()->setFrameMode(mode);
    menu->refresh(info);

    // The last four entries stay enabled in both modes. They catch a refresh that disables more
    // than it should.
    const QList<QPair<QString, bool>> expected = {
        {QStringLiteral("IDR_ZB_SENDMAIL"), others},        {QStringLiteral("ID_ZB_FILE_SAVEAS"), others},
        {QStringLiteral("ID_ZB_FILE_CLOUD_OPEN"), cloud},   {QStringLiteral("ID_ZB_FILE_CLOUD_SAVE"), cloud},
        {QStringLiteral("IDR_ZB_FILE_IMPORT"), true},       {QStringLiteral("IDR_ZB_FILE_EXPORT"), true},
        {QStringLiteral("ID_ZB_FILE_OPEN"), true},          {QStringLiteral("ID_SUBJECT_NAMES"), true}};
    for (const auto &entry : expected) {
        QAction *item = findItem(menu.get(), entry.first);
        QVERIFY2(item->isEnabled() == entry.second, qPrintable(entry.first));
        // Items are greyed out but not taken away, so the menu keeps its layout.
        QVERIFY(item->isVisible());
    }
}

void TestFileMenu::customizeReachesSubMenus()
{
    auto menu = makeMenu(fullMap());
    QList<QAction *> items;
    // findItem() would stop at the first match, and the id exists twice, so the items are
    // collected by hand.
    for (QAction *action : menu->findChildren<QAction *>()) {
        if (action->property("ID").toString() == QLatin1String("ID_CUSTOMIZE_CONFIGURATION_INTERFACE"))
            items << action;
    }
    QCOMPARE(items.size(), 2);
    // The order of the two matches is left open. It is enough that one of them belongs to the file
    // sub-menu.
    QVERIFY(items.at(0)->parent() == subMenuOf(menu.get(), QStringLiteral("ID_MENUITEM_FILE"))
            || items.at(1)->parent() == subMenuOf(menu.get(), QStringLiteral("ID_MENUITEM_FILE")));

    menu->customize(false);
    for (QAction *item : qAsConst(items))
        QVERIFY(!item->isEnabled());
    // An item with another id must not be affected by customize().
    QVERIFY(findItem(menu.get(), QStringLiteral("ID_ZB_FILE_OPEN"))->isEnabled());
    menu->customize(true);
    for (QAction *item : qAsConst(items))
        QVERIFY(item->isEnabled());
}

void TestFileMenu::subjectNameThenRetranslate()
{
    auto menu = makeMenu(fullMap());
    QAction *subjects = findItem(menu.get(), QStringLiteral("ID_SUBJECT_NAMES"));
    // Built without a translator, so the text is the bare id. The tests below can therefore tell
    // an old text from a renewed one.
    QCOMPARE(findItem(menu.get(), QStringLiteral("ID_ZB_FILE_OPEN"))->text(), QStringLiteral("ID_ZB_FILE_OPEN"));
    m_translator = std::make_unique<BracketTranslator>();
    QCoreApplication::installTranslator(m_translator.get());
    const int writes = m_app->frame()->writes().size();

    // Changes the text of the subject item alone. The other items keep their old texts, and the
    // frame's subject is not written.
    menu->selectedSubjectName(QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR"));
    QCOMPARE(subjects->text(), QStringLiteral("[ID_SUBJECT_NAMES][IDR_SUBJECT_MATH_TOOLBAR]"));
    QCOMPARE(findItem(menu.get(), QStringLiteral("ID_ZB_FILE_OPEN"))->text(), QStringLiteral("ID_ZB_FILE_OPEN"));
    QCOMPARE(m_app->frame()->writes().size(), writes);

    menu->retranslateUi();
    // retranslateUi() reads the subject from the frame, which still says physics. The name given
    // to selectedSubjectName() is therefore lost unless the frame is updated as well.
    QCOMPARE(subjects->text(), QStringLiteral("[ID_SUBJECT_NAMES][IDR_SUBJECT_PHYS_TOOLBAR]"));
    QCOMPARE(findItem(menu.get(), QStringLiteral("ID_ZB_FILE_OPEN"))->text(), QStringLiteral("[ID_ZB_FILE_OPEN]"));
    // Items of sub-menus are renewed by the same call.
    QCOMPARE(findItem(menu.get(), QStringLiteral("ID_ZB_FILE_PRINT_ALL"))->text(), QStringLiteral("[ID_ZB_FILE_PRINT_ALL]"));
}

void TestFileMenu::deactivationHides()
{
    auto menu = makeMenu(fullMap());
    ZBSubMenu *sub = subMenuOf(menu.get(), QStringLiteral("ID_MENUITEM_FILE"));
    menu->show();
    QEvent deactivate(QEvent::WindowDeactivate);
    // Sent directly, so the result does not depend on whether the window system really moves the
    // focus.
    QCoreApplication::sendEvent(menu.get(), &deactivate);
    QVERIFY(!menu->isVisible());

    // The pointer works in a sub-menu: the File menu stays.
    menu->show();
    QEvent activate(QEvent::WindowActivate);
    // Activating a sub-menu takes the focus from the File menu. The menu has to remember that and
    // ignore the deactivation that follows, or it would vanish as soon as a sub-menu is used.
    QCoreApplication::sendEvent(sub, &activate);
    QCoreApplication::sendEvent(menu.get(), &deactivate);
    QVERIFY(menu->isVisible());

    // A signal from anything but a sub-menu changes nothing.
    menu->slotEnterMenu(false);
    // The slot was called directly above, so it has no sender. Had it accepted the false, the menu
    // would be back to hiding on deactivation and would close here.
    QCoreApplication::sendEvent(menu.get(), &deactivate);
    QVERIFY(menu->isVisible());
}

void TestFileMenu::leavingSubMenu_data()
{
    QTest::addColumn<bool>("inside");
    QTest::newRow("back into the File menu") << true;
    QTest::newRow("outside the File menu") << false;
}

void TestFileMenu::leavingSubMenu()
{
    QFETCH(bool, inside);
    auto menu = makeMenu(fullMap());
    ZBSubMenu *sub = subMenuOf(menu.get(), QStringLiteral("ID_MENUITEM_FILE"));
    menu->move(100, 100);
    menu->show();
    // Placed well to the right of the File menu, so that the cursor positions used below lie
    // clearly inside or outside the File menu.
    sub->move(400, 100);
    sub->show();
    QEvent activate(QEvent::WindowActivate);
    // Puts the File menu into the state where a sub-menu is in use, which the leave event below
    // has to end.
    QCoreApplication::sendEvent(sub, &activate);

    const QPoint cursor = inside ? QPoint(110, 110) : QPoint(600, 500);
    QCursor::setPos(cursor);
    // The window system may move the pointer with a delay, so the test waits for it. A plain leave
    // event carries no position, and the menu has to ask where the cursor is.
    QTRY_COMPARE(QCursor::pos(), cursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(sub, &leave);

    // Leaving towards the File menu keeps both open, and leaving to anywhere else closes both.
    QCOMPARE(menu->isVisible(), inside);
    QCOMPARE(sub->isVisible(), inside);
    // The last check needs a menu that is still visible, which is the case for the inside row
    // alone.
    if (!inside)
        return;
    // The deactivation rule is back.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(menu.get(), &deactivate);
    QVERIFY(!menu->isVisible());
}

void TestFileMenu::secondInitAppends()
{
    const QVariantMap map = {{QStringLiteral("IDList"), QStringList{QStringLiteral("ID_ZB_FILE_OPEN"), QStringLiteral("ID_MENUITEM_FILE")}},
                             {QStringLiteral("FileIDList"), QStringList{QStringLiteral("IDR_ZB_FILE_IMPORT")}}};
    auto menu = makeMenu(map);
    // init() does not clear the menu first: a second call adds its items behind the existing ones
    // and builds another sub-menu.
    menu->init(map);

    QStringList ids;
    for (QAction *action : menu->actions())
        ids << action->property("ID").toString();
    QCOMPARE(ids, (QStringList{QStringLiteral("ID_ZB_FILE_OPEN"), QStringLiteral("ID_MENUITEM_FILE"),
                               QStringLiteral("ID_ZB_FILE_OPEN"), QStringLiteral("ID_MENUITEM_FILE")}));
    QCOMPARE(menu->findChildren<ZBSubMenu *>().size(), 2);

    // Each trigger still arrives once.
    QSignalSpy sent(menu.get(), &ZBFileMenu::signalClickButton);
    menu->actions().first()->trigger();
    // Takes the sub-menu built by the second init(), while the trigger above uses an item from the
    // first.
    menu->findChildren<ZBSubMenu *>().last()->actions().first()->trigger();
    // Two triggers, two signals. If the second init() connected the first items again, they would
    // arrive more often.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(1).at(0).toString(), QStringLiteral("IDR_ZB_FILE_IMPORT"));
}

void TestFileMenu::translatedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
}

void TestFileMenu::translatedTexts()
{
    QFETCH(QString, language);
    QVariantMap map = fullMap();
    // insert() replaces the old list with one that has IDR_SETUP at the end, so this item's
    // translation is covered as well.
    map.insert(QStringLiteral("IDList"), map.value(QStringLiteral("IDList")).toStringList()
                                             << QStringLiteral("IDR_SETUP"));
    map.insert(QStringLiteral("printList"), QStringList{QStringLiteral("ID_ZB_FILE_PRINT_CURRENT"),
                                                        QStringLiteral("ID_ZB_FILE_PRINT_ALL")});
    // Built before the translator is installed, so a text can turn out translated below through
    // retranslateUi() alone.
    auto menu = makeMenu(map);
    QTranslator translator;
    // The directory macro is a string literal that the compiler joins with the pattern. A missing
    // or unreadable file stops the test here and does not show up as a list of untranslated items.
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    menu->retranslateUi();
    // Texts already set stay as they are. Removing the translator here, before the comparison,
    // keeps later tests on plain ids even if this one fails.
    QCoreApplication::removeTranslator(&translator);

    QStringList untranslated;
    for (QAction *item : menu->findChildren<QAction *>()) {
        const QString id = item->property("ID").toString();
        // Without a translation the source text is shown, and that is the id itself, so a text
        // containing "ID" or an empty one counts as untranslated. Separators have no id and are
        // skipped.
        if (!id.isEmpty() && (item->text().isEmpty() || item->text().contains(QLatin1String("ID"))))
            untranslated << id;
    }
    // Comparing the collected list with an empty one makes the failure message name the first
    // missing id.
    QCOMPARE(untranslated, QStringList());
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for the
// signals and slots to link.
QTEST_MAIN(TestFileMenu)
#include "tst_filemenu.moc"
