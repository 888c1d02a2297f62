// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "popupmessagebox.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "syntheticmouse.h"
#include "testenvironment.h"
#include "toolbarlibrary.h"
#include "toolbarmainmenusendmail.h"
#include "toolbarpasteandclearclipboard.h"
#include "common/toolbuttonbase.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Serves both as the name of the close picture in the fixture and as the untranslated tooltip the
// tests expect.
const QString kClose = QStringLiteral("ID_SYSTEM_SETUP_CLOSE");

// Keeps the order of the buttons, so comparing the result with a list checks order as well as
// content. A button without the property would add an empty string.
QStringList idsOf(const QList<QToolButton *> &buttons)
{
    QStringList ids;
    for (const QToolButton *button : buttons)
        ids << button->property("ID").toString();
    return ids;
}

// The command buttons (those with an "ID"), in creation order.
QList<QToolButton *> commandButtons(const QWidget &popup)
{
    QList<QToolButton *> buttons;
    // The search is recursive, so buttons nested in inner frames are found too.
    for (QToolButton *button : popup.findChildren<QToolButton *>()) {
        // Tests whether the property exists at all, not whether it has text. This is what
        // separates command buttons from the close button.
        if (button->property("ID").isValid())
            buttons << button;
    }
    return buttons;
}

// Returns nullptr when the pop-up has no button for that command.
QToolButton *commandButton(const QWidget &popup, const QString &id)
{
    for (QToolButton *button : commandButtons(popup)) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

// The one tool button that carries no command.
QToolButton *closeButton(const QWidget &popup)
{
    for (QToolButton *button : popup.findChildren<QToolButton *>()) {
        if (!button->property("ID").isValid())
            return button;
    }
    return nullptr;
}

// Recognises the bar by its background colour, as it has no other mark. QLabel derives from
// QFrame, so labels are searched as well; the send-mail buttons, which carry the same colour as
// their accent, are not frames and cannot match.
QFrame *lumoraTitleBar(const QWidget &popup)
{
    for (QFrame *frame : popup.findChildren<QFrame *>()) {
        if (frame->styleSheet().contains(QLatin1String("#da3b01")))
            return frame;
    }
    return nullptr;
}

// Finds the effect as a descendant object, so the effect must have a parent inside the pop-up. A
// nullptr means that the edition draws no shadow.
QGraphicsDropShadowEffect *shadowOf(const QWidget &popup)
{
    return popup.findChild<QGraphicsDropShadowEffect *>();
}

// Delivers the event directly, which makes the result independent of the window manager and
// complete on return. The event may live on the stack because sendEvent(), unlike postEvent(),
// does not take ownership.
bool deactivate(QWidget *popup)
{
    QEvent event(QEvent::WindowDeactivate);
    return QCoreApplication::sendEvent(popup, &event);
}

// The pop-up has to be an ancestor of the child, as mapTo() demands. QRect::center() rounds down
// on even sizes: a width of 300 gives 149, so callers allow a pixel of difference.
QPoint centreOf(const QWidget *child, const QWidget *popup)
{
    return child->mapTo(popup, child->rect().center());
}

} // namespace

// The toolbar's pop-ups: resource library, message box, send-mail and
// paste, their geometry per edition, buttons, enabling, when they hide
// around a command, dragging and deactivation.
class TestToolbarPopups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void libraryGeometry_data();
    void libraryGeometry();
    void libraryEnabling_data();
    void libraryEnabling();
    void libraryHidesBeforeEmitting();
    void libraryElidesLongLabels();

    void messageBoxGeometry_data();
    void messageBoxGeometry();
    void messageBoxCloseHidesAndSendsNothing();

    void sendMailGeometry_data();
    void sendMailGeometry();
    void sendMailEmitsBeforeHiding();

    void pasteGeometry_data();
    void pasteGeometry();
    void pasteClickSendsTheShortAnchorAndStays();
    void pasteLabels();

    void dragging_data();
    void dragging();
    void deactivation_data();
    void deactivation();

private:
    // Replaces the application, and with it the frame. Call it before building a pop-up, which is
    // handed one or the other.
    void useEdition(const QString &edition);
    std::unique_ptr<QWidget> makePopup(const QString &kind);

    TestEnvironment m_env;
    // Declared before the application so that it also outlives it on destruction, the same order
    // cleanup() follows.
    std::unique_ptr<ResourceFixture> m_images;
    std::unique_ptr<ExampleApplication> m_app;
};

void TestToolbarPopups::initTestCase()
{
    quietPlatformMessages();
}

void TestToolbarPopups::init()
{
    m_images = std::make_unique<ResourceFixture>();
    // A failed check here keeps the test function from running against missing pictures.
    QVERIFY(m_images->isValid());
    m_images->addImage("other", kClose, QSize(16, 16));
    // One picture for each kind of pop-up and none for its other commands, so the tests can tell a
    // button with an icon from one without.
    for (const QString &id : QStringList{"ID_RESOURCE_SYSTEM_MATERIAL", "IDR_ZB_SENDMAIL_PDF", "ID_ZB_ITEM_EDIT_PASTE"})
        m_images->addImage("64_64", id, QSize(64, 64));
    useEdition("Lumora");
}

void TestToolbarPopups::cleanup()
{
    m_app.reset();
    m_images.reset();
}

// A 1920-pixel desktop: 48 x 48 buttons, a 14-pixel font.
void TestToolbarPopups::useEdition(const QString &edition)
{
    // The old application is destroyed here, so its desktop width and picture path are lost and
    // have to be set again on the new frame.
    m_app = std::make_unique<ExampleApplication>(edition);
    m_app->frame()->setDesktopWidth(1920);
    m_images->pointFrameAt(m_app->frame());
}

// Returns a pop-up that is initialised but not shown, in the edition chosen last. Ownership passes
// to the test, whose local pointer is gone before cleanup() destroys the application.
std::unique_ptr<QWidget> TestToolbarPopups::makePopup(const QString &kind)
{
    if (kind == QLatin1String("library")) {
        auto popup = std::make_unique<Toolbarlibrary>();
        popup->setIZBApplication(m_app.get());
        popup->init();
        return popup;
    }
    if (kind == QLatin1String("message")) {
        auto popup = std::make_unique<PopupMessageBox>();
        popup->setIZBApplication(m_app.get());
        popup->init();
        return popup;
    }
    if (kind == QLatin1String("sendmail")) {
        auto popup = std::make_unique<ToolbarMainMenuSendMail>();
        popup->setIZBApplication(m_app.get());
        popup->init();
        return popup;
    }
    // Any other kind ends up here. This pop-up takes the frame rather than the application, and
    // its init() wants a map.
    auto popup = std::make_unique<ToolbarPasteAndClearClipBoard>();
    popup->setIZBFrame(m_app->frame());
    popup->init(QVariantMap());
    return popup;
}

// Resource library

void TestToolbarPopups::libraryGeometry_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("shadow");

    // The height is 62 per button plus 40: two buttons make 164, the six of Slatewise make 412,
    // and an unknown edition without buttons keeps the bare 40.
    QTest::newRow("Lumora") << "Lumora" << QSize(222, 2 * 62 + 40)
                            << QStringList{"ID_RESOURCE_SYSTEM_MATERIAL", "ID_RESOURCE_COMPUTER"} << false;
    QTest::newRow("Slatewise") << "Slatewise" << QSize(222, 6 * 62 + 40)
                               << QStringList{"ID_RESOURCE_SYSTEM_MATERIAL", "ID_RESOURCE_SUBJECT_EXPERIMENT",
                                              "ID_RESOURCE_CLOUD_EDU", "ID_RESOURCE_CLOUD_MATERIAL",
                                              "ID_RESOURCE_CLOUD_QUESTION", "ID_RESOURCE_CLOUD_CUSTOMQUESTION"}
                               << true;
    QTest::newRow("other edition") << "Other" << QSize(222, 40) << QStringList() << false;
}

void TestToolbarPopups::libraryGeometry()
{
    QFETCH(QString, edition);
    QFETCH(QSize, size);
    QFETCH(QStringList, ids);
    QFETCH(bool, shadow);
    useEdition(edition);
    Toolbarlibrary popup;
    popup.setIZBApplication(m_app.get());
    popup.init();
    popup.show();
    // Positions are compared below, and they are settled once the window has been laid out and
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    QCOMPARE(popup.size(), size);
    const QList<QToolButton *> buttons = commandButtons(popup);
    QCOMPARE(idsOf(buttons), ids);
    for (QToolButton *button : buttons) {
        QCOMPARE(button->size(), QSize(202, 62));
        QCOMPARE(button->iconSize(), QSize(48, 48));
    }
    // Only the system materials have a picture in the fixture.
    if (!buttons.isEmpty()) {
        QVERIFY(!buttons.first()->icon().isNull());
        QVERIFY(buttons.last()->icon().isNull());
    }
    QCOMPARE(shadowOf(popup) != nullptr, shadow);
    // The attribute comes and goes with the shadow: without a translucent window the margin around
    // the content would be painted opaque behind it.
    QCOMPARE(popup.testAttribute(Qt::WA_TranslucentBackground), shadow);
    QVERIFY(popup.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Found by its colour. It is expected in every edition, even the one that has no buttons to
    // separate.
    QFrame *separator = nullptr;
    for (QFrame *frame : popup.findChildren<QFrame *>()) {
        if (frame->styleSheet().contains(QLatin1String("#bfbfbf")))
            separator = frame;
    }
    QVERIFY(separator);
    auto *title = popup.findChild<QLabel *>();
    if (edition == QLatin1String("Lumora")) {
        // Title, then the separator, then the buttons.
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("ID_RESOURCE_LIBRARY"));
        QVERIFY(title->mapTo(&popup, QPoint()).y() < separator->mapTo(&popup, QPoint()).y());
        QVERIFY(separator->mapTo(&popup, QPoint()).y() < buttons.first()->mapTo(&popup, QPoint()).y());
    } else if (edition == QLatin1String("Slatewise")) {
        QVERIFY(!title);
        QCOMPARE(shadowOf(popup)->color(), QColor(Qt::black));
        // The line parts the first two commands from the other four.
        const int line = separator->mapTo(&popup, QPoint()).y();
        QVERIFY(buttons.at(1)->mapTo(&popup, QPoint()).y() < line);
        QVERIFY(line < buttons.at(2)->mapTo(&popup, QPoint()).y());
    }
}

void TestToolbarPopups::libraryEnabling_data()
{
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("disabled");

    QTest::newRow("all there") << QString() << QString();
    // The first column names the setting to clear, the second the one command that must then be
    // disabled. The other five have to stay enabled.
    QTest::newRow("no user") << "frameUser" << "ID_RESOURCE_CLOUD_CUSTOMQUESTION";
    QTest::newRow("no image library") << "imageLib" << "ID_RESOURCE_SYSTEM_MATERIAL";
    QTest::newRow("no experiments") << "experiment" << "ID_RESOURCE_SUBJECT_EXPERIMENT";
}

void TestToolbarPopups::libraryEnabling()
{
    QFETCH(QString, emptied);
    QFETCH(QString, disabled);
    useEdition("Slatewise");
    Toolbarlibrary popup;
    popup.setIZBApplication(m_app.get());
    popup.init();
    // The user has a setter of its own; the other settings go through setParameters() under the
    // name in the row.
    if (emptied == QLatin1String("frameUser"))
        m_app->frame()->setFrameUser(QString());
    else if (!emptied.isEmpty())
        m_app->frame()->setParameters(emptied, QString());
    // The settings changed after init(), so the buttons can be right only if beforeShow() reads
    // them afresh.
    popup.beforeShow();
    for (QToolButton *button : commandButtons(popup))
        QCOMPARE(button->isEnabled(), button->property("ID").toString() != disabled);

    // The next showing sees the setting back.
    m_app->frame()->setFrameUser("teacher");
    m_app->frame()->setParameters("imageLib", "lib/");
    m_app->frame()->setParameters("experiment", "exp/");
    // Enabling has to work in both directions: a button disabled by the previous call must come
    // back.
    popup.beforeShow();
    for (QToolButton *button : commandButtons(popup))
        QVERIFY(button->isEnabled());
}

void TestToolbarPopups::libraryHidesBeforeEmitting()
{
    Toolbarlibrary popup;
    popup.setIZBApplication(m_app.get());
    popup.init();
    popup.show();
    // Starts as true, the wrong answer, so the last check also fails if the signal never arrives.
    bool visibleAtEmit = true;
    // Sender and receiver share a thread, so the lambda runs inside the emit and sees the window
    // as it is at that moment.
    connect(&popup, &Toolbarlibrary::signalClickButton, this, [&]() { visibleAtEmit = popup.isVisible(); });
    QSignalSpy spy(&popup, &Toolbarlibrary::signalClickButton);
    commandButton(popup, "ID_RESOURCE_COMPUTER")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("ID_RESOURCE_COMPUTER"));
    QCOMPARE(spy.first().at(1).toMap(), QVariantMap());
    // The library is already gone when the receiver acts. The send-mail pop-up does it the other
    // way round.
    QVERIFY(!visibleAtEmit);
}

void TestToolbarPopups::libraryElidesLongLabels()
{
    // Untranslated, the identifier is the label: too long for the button.
    useEdition("Slatewise");
    Toolbarlibrary popup;
    popup.setIZBApplication(m_app.get());
    popup.init();
    QToolButton *button = commandButton(popup, "ID_RESOURCE_CLOUD_CUSTOMQUESTION");
    // The icon takes 48 and another 5 are kept free: a 202-pixel button leaves 149 for the text.
    const int room = button->width() - 48 - 5;
    // Checks the premise first: if the full label fitted, the checks on the shortened text would
    // prove nothing.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->toolTip()) > room);
    QCOMPARE(button->toolTip(), QStringLiteral("ID_RESOURCE_CLOUD_CUSTOMQUESTION"));
    // U+2026 is the ellipsis character that marks shortened text. The tooltip above keeps the
    // label in full.
    QVERIFY(button->text().endsWith(QChar(0x2026)));
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= room);
}

// Message box

void TestToolbarPopups::messageBoxGeometry_data()
{
    QTest::addColumn<QString>("edition");
    QTest::newRow("Lumora") << "Lumora";
    QTest::newRow("Slatewise") << "Slatewise";
}

void TestToolbarPopups::messageBoxGeometry()
{
    QFETCH(QString, edition);
    useEdition(edition);
    PopupMessageBox popup;
    popup.setIZBApplication(m_app.get());
    popup.init();
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    // The same outer size in both editions: the Slatewise shadow takes its margin from inside the
    // window instead of enlarging it.
    QCOMPARE(popup.size(), QSize(300, 154));
    QToolButton *close = closeButton(popup);
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(24, 24));
    QCOMPARE(close->iconSize(), QSize(16, 16));
    QCOMPARE(close->toolTip(), kClose);
    QVERIFY(popup.windowFlags().testFlag(Qt::Tool));
    QVERIFY(popup.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto *message = popup.findChild<QLabel *>();
    QCOMPARE(message->text(), QStringLiteral("ID_NOTATION_POPUP_MESSAGEBOX"));
    // Centred in the window, below the close button.
    QVERIFY(qAbs(centreOf(message, &popup).x() - 150) <= 1);
    // Compares the label's top edge with the button's bottom edge, both in window coordinates.
    QVERIFY(message->mapTo(&popup, QPoint()).y() > close->mapTo(&popup, QPoint(0, close->height())).y());

    if (edition == QLatin1String("Lumora")) {
        QFrame *bar = lumoraTitleBar(popup);
        QVERIFY(bar);
        QCOMPARE(bar->height(), 44);
        QCOMPARE(bar->width(), 300);
        QCOMPARE(close->parentWidget(), bar);
        QVERIFY(!shadowOf(popup));
    } else {
        QGraphicsDropShadowEffect *shadow = shadowOf(popup);
        QVERIFY(shadow);
        QCOMPARE(shadow->color(), QColor(Qt::black));
        // Without an offset the shadow spreads evenly to all four sides.
        QCOMPARE(shadow->offset(), QPointF(0, 0));
        // The effect's parent is the content widget, inset by 5 on each side: 300 - 10 = 290 and
        // 154 - 10 = 144.
        QCOMPARE(qobject_cast<QWidget *>(shadow->parent())->geometry(), QRect(5, 5, 290, 144));
        QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!lumoraTitleBar(popup));
    }
}

void TestToolbarPopups::messageBoxCloseHidesAndSendsNothing()
{
    PopupMessageBox popup;
    popup.setIZBApplication(m_app.get());
    popup.init();
    popup.show();
    // Cleared after showing, so that calls made while the pop-up was set up do not count against
    // the click.
    m_app->callLog()->clear();
    closeButton(popup)->click();
    QVERIFY(!popup.isVisible());
    QVERIFY(m_app->callLog()->entries().isEmpty());
    // Not deleted: the host shows it again.
    popup.show();
    QVERIFY(popup.isVisible());
}

// Send-mail

void TestToolbarPopups::sendMailGeometry_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("accent");
    QTest::newRow("Lumora") << "Lumora" << "#da3b01";
    QTest::newRow("Slatewise") << "Slatewise" << "#3aa501";
}

void TestToolbarPopups::sendMailGeometry()
{
    QFETCH(QString, edition);
    QFETCH(QString, accent);
    useEdition(edition);
    ToolbarMainMenuSendMail popup;
    popup.setIZBApplication(m_app.get());
    popup.init();
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    QCOMPARE(popup.size(), QSize(262, 300));
    const QList<QToolButton *> buttons = commandButtons(popup);
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into several macro arguments.
    QCOMPARE(idsOf(buttons), (QStringList{"IDR_ZB_SENDMAIL_ZBTX", "IDR_ZB_SENDMAIL_PDF", "IDR_ZB_SENDMAIL_PPT"}));
    // Starts below any valid coordinate, so the first button passes even at 0. Each later one must
    // lie strictly lower, which proves a vertical stack in list order.
    int previousTop = -1;
    for (QToolButton *button : buttons) {
        QCOMPARE(button->size(), QSize(222, 62));
        QCOMPARE(button->iconSize(), QSize(48, 48));
        QCOMPARE(button->text(), button->property("ID").toString());
        // The accent shows in the border of a pressed button and differs between the editions.
        QVERIFY(button->styleSheet().contains(QStringLiteral(":pressed{background-color: transparent; border:1px solid %1;}").arg(accent)));
        const int top = button->mapTo(&popup, QPoint()).y();
        QVERIFY(top > previousTop);
        previousTop = top;
    }
    QVERIFY(!commandButton(popup, "IDR_ZB_SENDMAIL_PDF")->icon().isNull());
    QCOMPARE(closeButton(popup)->size(), QSize(24, 24));
    QVERIFY(popup.findChild<QLabel *>()->text() == QLatin1String("IDR_ZB_SENDMAIL"));
    // The two editions exclude each other here: a coloured title bar without shadow, or a shadow
    // without title bar.
    QCOMPARE(lumoraTitleBar(popup) != nullptr, edition == QLatin1String("Lumora"));
    QCOMPARE(shadowOf(popup) != nullptr, edition == QLatin1String("Slatewise"));
}

void TestToolbarPopups::sendMailEmitsBeforeHiding()
{
    ToolbarMainMenuSendMail popup;
    popup.setIZBApplication(m_app.get());
    popup.init();
    popup.show();
    // Starts as false, the opposite of the library test, because here true is the right answer.
    bool visibleAtEmit = false;
    connect(&popup, &ToolbarMainMenuSendMail::signalClickButton, this, [&]() { visibleAtEmit = popup.isVisible(); });
    QSignalSpy spy(&popup, &ToolbarMainMenuSendMail::signalClickButton);
    commandButton(popup, "IDR_ZB_SENDMAIL_PDF")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("IDR_ZB_SENDMAIL_PDF"));
    QCOMPARE(spy.first().at(1).toMap(), QVariantMap());
    // The receiver still finds the window on screen; it is hidden only after the signal has been
    // handled.
    QVERIFY(visibleAtEmit);
    QVERIFY(!popup.isVisible());
}

// Paste

void TestToolbarPopups::pasteGeometry_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("size");
    // Both widths are 2 * 62 + 60 = 184. The heights are the button plus 40, and Lumora adds its
    // 44-pixel title bar: 62 + 40 + 44 = 146 against 76 + 40 = 116. Slatewise has the taller
    // button because it shows text under the icon.
    QTest::newRow("Lumora") << "Lumora" << QSize(62, 62) << QSize(184, 146);
    QTest::newRow("Slatewise") << "Slatewise" << QSize(62, 76) << QSize(184, 116);
}

void TestToolbarPopups::pasteGeometry()
{
    QFETCH(QString, edition);
    QFETCH(QSize, button);
    QFETCH(QSize, size);
    useEdition(edition);
    ToolbarPasteAndClearClipBoard popup;
    popup.setIZBFrame(m_app->frame());
    popup.init(QVariantMap());
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    QCOMPARE(popup.size(), size);
    const QList<QToolButton *> buttons = commandButtons(popup);
    QCOMPARE(idsOf(buttons), (QStringList{"ID_ZB_ITEM_EDIT_PASTE", "ID_ZB_ITEM_EDIT_CLEARCLIPBOARD"}));
    for (QToolButton *command : buttons) {
        QVERIFY(qobject_cast<ToolButtonBase *>(command));
        QCOMPARE(command->size(), button);
    }
    // Side by side, paste on the left.
    QCOMPARE(buttons.at(0)->mapTo(&popup, QPoint()).y(), buttons.at(1)->mapTo(&popup, QPoint()).y());
    // The right edge of paste may touch the left edge of its neighbour but not overlap it.
    QVERIFY(buttons.at(0)->mapTo(&popup, QPoint()).x() + button.width() <= buttons.at(1)->mapTo(&popup, QPoint()).x());
    QVERIFY(!buttons.at(0)->icon().isNull());

    const bool lumora = edition == QLatin1String("Lumora");
    // Unlike the library and the message box, this pop-up stays on top in one edition only.
    QCOMPARE(popup.windowFlags().testFlag(Qt::WindowStaysOnTopHint), lumora);
    QCOMPARE(closeButton(popup) != nullptr, lumora);
    QCOMPARE(shadowOf(popup) != nullptr, !lumora);
    if (lumora) {
        QCOMPARE(lumoraTitleBar(popup)->height(), 44);
        QCOMPARE(closeButton(popup)->size(), QSize(24, 24));
        // The close button exists only with the title bar, so hiding through it is checked for
        // Lumora alone.
        closeButton(popup)->click();
        QVERIFY(!popup.isVisible());
    }
}

void TestToolbarPopups::pasteClickSendsTheShortAnchorAndStays()
{
    ToolbarPasteAndClearClipBoard popup;
    popup.setIZBFrame(m_app->frame());
    popup.init(QVariantMap());
    // Away from the origin and with different x and y, so local coordinates or swapped axes in the
    // signal would be noticed.
    popup.move(100, 80);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QSignalSpy spy(&popup, &ToolbarPasteAndClearClipBoard::signalClickButton);
    QToolButton *paste = commandButton(popup, "ID_ZB_ITEM_EDIT_PASTE");
    paste->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("ID_ZB_ITEM_EDIT_PASTE"));
    // The anchor is the button's top-left corner on the screen. Reading it after the click is
    // fine, since the pop-up neither moves nor hides.
    const QPoint corner = paste->mapToGlobal(QPoint());
    // Comparing whole maps also rules out extra keys. The map is a variable of its own because its
    // commas would break up the macro's arguments.
    const QVariantMap expected{{"x", corner.x()}, {"y", corner.y()}, {"position", "bottom"}};
    QCOMPARE(spy.first().at(1).toMap(), expected);
    // The pop-up stays open for further commands, as it does on deactivation.
    QVERIFY(popup.isVisible());
}

void TestToolbarPopups::pasteLabels()
{
    // Lumora shows icons only, with the text as tooltip.
    ToolbarPasteAndClearClipBoard lumora;
    lumora.setIZBFrame(m_app->frame());
    lumora.init(QVariantMap());
    for (QToolButton *button : commandButtons(lumora)) {
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(button->toolTip(), button->property("ID").toString());
    }

    // Elsewhere the text stands under the icon, cut to the button's width.
    useEdition("Slatewise");
    ToolbarPasteAndClearClipBoard slatewise;
    slatewise.setIZBFrame(m_app->frame());
    slatewise.init(QVariantMap());
    QToolButton *clear = commandButton(slatewise, "ID_ZB_ITEM_EDIT_CLEARCLIPBOARD");
    QCOMPARE(clear->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(clear->toolTip(), QStringLiteral("ID_ZB_ITEM_EDIT_CLEARCLIPBOARD"));
    QVERIFY(clear->text().endsWith(QChar(0x2026)));
    // A 62-pixel button leaves 60 for the text.
    QVERIFY(clear->fontMetrics().horizontalAdvance(clear->text()) <= clear->width() - 2);
}

// Shared behaviour

void TestToolbarPopups::dragging_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("edition");
    QTest::newRow("message box, Lumora") << "message" << "Lumora";
    QTest::newRow("message box, Slatewise") << "message" << "Slatewise";
    // Send-mail and paste are dragged in one edition each, the message box in both.
    QTest::newRow("send-mail, Slatewise") << "sendmail" << "Slatewise";
    QTest::newRow("paste, Lumora") << "paste" << "Lumora";
}

void TestToolbarPopups::dragging()
{
    QFETCH(QString, kind);
    QFETCH(QString, edition);
    useEdition(edition);
    std::unique_ptr<QWidget> popup = makePopup(kind);
    popup->move(100, 100);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));

    // Pressed on a label (the message or the title) or on the window itself.
    QWidget *grip = popup->findChild<QLabel *>();
    if (!grip)
        grip = popup.get();
    const QPoint start = grip->rect().center();
    SyntheticMouse::press(grip, start);
    SyntheticMouse::move(grip, start + QPoint(40, 25));
    // The window starts at (100, 100) and follows the pointer by (40, 25). A window may move with
    // a delay, so the comparison is retried while events are processed.
    QTRY_COMPARE(popup->pos(), QPoint(140, 125));

    SyntheticMouse::release(grip, start + QPoint(40, 25));
    SyntheticMouse::move(grip, start + QPoint(90, 90), false);
    // A wrong move could also arrive late. The short wait gives it time to show before the
    // position is compared once more.
    QTest::qWait(20);
    QCOMPARE(popup->pos(), QPoint(140, 125));
}

void TestToolbarPopups::deactivation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("hides");
    QTest::newRow("library") << "library" << true;
    QTest::newRow("message box") << "message" << true;
    QTest::newRow("send-mail") << "sendmail" << true;
    // The paste pop-up is the exception: it has to survive losing the focus.
    QTest::newRow("paste") << "paste" << false;
}

void TestToolbarPopups::deactivation()
{
    QFETCH(QString, kind);
    QFETCH(bool, hides);
    // The rows run in Lumora, the edition that init() sets.
    std::unique_ptr<QWidget> popup = makePopup(kind);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    deactivate(popup.get());
    QCOMPARE(popup->isVisible(), !hides);
}

QTEST_MAIN(TestToolbarPopups)
#include "tst_toolbarpopups.moc"
