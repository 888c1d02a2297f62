// SPDX-License-Identifier: LGPL-2.1-or-later
// Every pop-up opened and closed many times: the heap must not grow with
// the cycles, and nothing may be left unreachable at the end (the
// sanitizer build checks leaks).
#include "common/zbpanelwithnail.h"
#include "exampleapplication.h"
#include "exampleeraserhost.h"
#include "exampleimagecuthost.h"
#include "exampleobjectproperties.h"
#include "examplepresentation.h"
#include "exampleprimitiveitem.h"
#include "exampleshapehost.h"
#include "memo/zbnotewidget.h"
#include "menuwidgets/menudynamicwidget.h"
#include "menuwidgets/zbremainmenu.h"
#include "menuwidgets/zbsubmenu.h"
#include "pen_shape/zbiamgecutpanel.h"
#include "pen_shape/zbpenboxnotation.h"
#include "pen_shape/zbpenboxview.h"
#include "penboxfixture.h"
#include "popupmessagebox.h"
#include "quietmessages.h"
#include "startup_widget/zbcustomizepanel.h"
#include "testenvironment.h"
#include "toolbarfixture.h"
#include "toolbarlibrary.h"
#include "toolbarmainmenusendmail.h"
#include "toolbarpasteandclearclipboard.h"
#include "zbthumbnaillistwidget.h"
#include "zbtoolbardeletewidget.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <malloc.h>
#include <memory>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime's own count; its header is not installed with the
// compiler here.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Cycles run before the first measurement, so that what is created once on first use does not
// count as growth.
constexpr int kWarmUp = 10;
// Spread over 100 cycles, the 65536 bytes allowed come to about 655 bytes per cycle. Changing this
// count changes how small a steady leak is noticed.
constexpr int kCycles = 100;
// What the heap may gain over all cycles: caches settling, well below one
// widget left behind per cycle.
constexpr qint64 kAllowedGrowth = 64 * 1024;

// Under AddressSanitizer the sanitizer's allocator serves every block and
// glibc's counters stay still: its own count is asked instead.
qint64 heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // glibc counts blocks it maps separately in `hblkhd` and not in `uordblks`, so both are added;
    // otherwise large buffers would be missed. The signed result lets a later difference go below
    // zero.
    const struct mallinfo2 info = ::mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// Set by initTestCase() and used by the filter below to pass on what it does not drop.
QtMessageHandler g_previousHandler = nullptr;

// The button panels' fixed style sheet names a colour Qt's parser warns
// about on every polish; a cycle polishes many times.
void dropStyleSheetColourWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Matches on the start of the text only, so other style sheet warnings still get through.
    if (message.startsWith(QLatin1String("QCssParser::parseColorValue")))
        return;
    g_previousHandler(type, context, message);
}

// Brings the application to rest between steps. Pending events run first because handling them may
// call deleteLater(); the deletes are then flushed explicitly, since processEvents() leaves those
// of the current loop level waiting. In the reverse order, objects released in this round would
// still be counted.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One pop-up: made once inside `host`, then opened and closed per cycle.
struct Popup
{
    // Both functions are empty in a default-made Popup, which is how makePopup() reports an
    // unknown name.
    std::function<void()> open;
    std::function<void()> close;
};

// Closes the menus of `owner` that a modal exec opened, once they are up.
void closeMenusSoon(QWidget *owner)
{
    // The zero timer fires only once an event loop runs, which is the menu's own loop if this is
    // called just before the menu opens. With `owner` as context, the call is dropped if the owner
    // is destroyed first.
    QTimer::singleShot(0, owner, [owner]() {
        for (QMenu *menu : owner->findChildren<QMenu *>()) {
            if (menu->isVisible())
                menu->close();
        }
    });
}

// The closures keep a bare pointer and own nothing, so they may be used only while the widget's
// parent lives.
template<typename T>
Popup showAndHide(T *widget)
{
    return {[widget]() { widget->show(); }, [widget]() { widget->hide(); }};
}

} // namespace

class TestPopupCycles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Runs before each data row, as cleanup() runs after it, so every pop-up is measured with a
    // fresh application and host.
    void init();
    void cleanup();
    void noGrowthOverCycles_data();
    void noGrowthOverCycles();

private:
    Popup makePopup(const QString &name);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ToolbarFixture> m_fixture;
    std::unique_ptr<PenBoxImages> m_images;
    std::unique_ptr<QWidget> m_host;
    // Filled only for the "page menu" row. The strip gets a bare pointer to it, so it must outlive
    // the host's children.
    std::unique_ptr<ExamplePresentation> m_presentation;
    std::unique_ptr<ExamplePrimitiveItem> m_item;
};

void TestPopupCycles::initTestCase()
{
    quietPlatformMessages();
    // Whatever handler is in place after quietPlatformMessages() becomes the one the filter
    // forwards to, hence this order.
    g_previousHandler = qInstallMessageHandler(dropStyleSheetColourWarning);
}

void TestPopupCycles::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_fixture = std::make_unique<ToolbarFixture>();
    m_fixture->copyDefaultLayout(QStringLiteral("Lumora"));
    m_images = std::make_unique<PenBoxImages>();
    m_fixture->app()->frame()->setParameters(QStringLiteral("imageDir"), m_images->path());
    m_host = std::make_unique<QWidget>();
    m_host->resize(800, 600);
    // A child widget is not really visible until its ancestors are, so the host is shown before
    // any pop-up is made.
    m_host->show();
}

void TestPopupCycles::cleanup()
{
    // The host goes first because it owns the pop-ups, and they were handed bare pointers to the
    // application, the presentation and the item. Deferred deletes are settled while those still
    // exist; then the rest is released, with the environment last. Resetting a member that this
    // row never filled does nothing.
    m_host.reset();
    settle();
    m_item.reset();
    m_presentation.reset();
    m_images.reset();
    m_fixture.reset();
    m_env.reset();
}

// Builds the named pop-up once as a child of the host and returns how to open and close it.
// Because the same object serves all cycles in most branches, closing must not destroy it;
// "context menu" is the exception and makes a new one each time.
Popup TestPopupCycles::makePopup(const QString &name)
{
    ExampleApplication *app = m_fixture->app();
    QWidget *host = m_host.get();
    const QString appName = app->frame()->getParameters(QStringLiteral("AppName")).toString();
    if (name == QLatin1String("eraser")) {
        auto *popup = new ZBToolbarDeleteWidget(host);
        popup->setIZBApplication(app);
        popup->setWindowDelegate(app->windowDelegate());
        popup->init(ExampleEraserHost::eraserSpec(appName));
        return showAndHide(popup);
    }
    if (name == QLatin1String("pen box")) {
        auto *view = new ZBPenBoxView(host);
        view->setIZBApplication(app);
        // Captured by value below, as the closure runs long after this local is gone.
        const QVariantMap params{{QStringLiteral("TextureList"), m_images->textures()},
                                 {QStringLiteral("StampList"), m_images->stamps()},
                                 {QStringLiteral("DeviceLink"), true}};
        view->init(params);
        return {[view, params]() {
                    view->showPenbox(params);
                    view->show();
                },
                [view]() { view->hide(); }};
    }
    if (name == QLatin1String("shape box")) {
        auto *box = new ZBPenBoxNotation(host);
        box->setIZBApplication(app);
        box->setWindowDelegate(app->windowDelegate());
        box->init(ExampleShapeHost::shapeSpec(appName));
        return showAndHide(box);
    }
    if (name == QLatin1String("image cut")) {
        auto *panel = new ZBIamgeCutPanel(host);
        panel->setIZBApplication(app);
        panel->init(ExampleImageCutHost::panelSpec(m_images->path()));
        // Closes through the panel's own slot instead of hide(), so whatever that slot does is
        // part of the cycle.
        return {[panel]() { panel->show(); }, [panel]() { panel->sltClose(); }};
    }
    if (name == QLatin1String("nail panel")) {
        auto *panel = new ZBPanelWithNail(host);
        // The label is created with the panel as parent, so it is freed along with it.
        panel->setContentPanel(new QLabel(QStringLiteral("content"), panel));
        panel->setTitle(QStringLiteral("Panel"));
        return {[panel]() { panel->show(); }, [panel]() { panel->sltClose(); }};
    }
    if (name == QLatin1String("memo")) {
        auto *note = new ZBNoteWidget(host);
        note->setIZBApplication(app);
        note->init(QVariantMap());
        return {[note]() { note->show(); }, [note]() { note->close(); }};
    }
    if (name == QLatin1String("customize")) {
        auto *dialog = new ZBCustomizePanel(host);
        dialog->setIZBApplication(app);
        dialog->init();
        return {[dialog]() { dialog->showbox(true); }, [dialog]() { dialog->showbox(false); }};
    }
    if (name == QLatin1String("page menu")) {
        m_presentation = std::make_unique<ExamplePresentation>(3);
        auto *strip = new ZBThumbnailListWidget(host);
        strip->setIZBApplication(app);
        strip->init(QVariantMap());
        strip->bindPresentation(app->canvas(), m_presentation.get());
        // The menu runs modally: it is closed from inside its own loop.
        return {[strip]() {
                    // Must come before the next call, which blocks while the menu is up. Queued
                    // afterwards, the timer would never get to close it. By the time this closure
                    // returns the menu is closed, so the closing function is empty.
                    closeMenusSoon(strip);
                    strip->setPageMenuPoint(QPoint(100, 100));
                },
                []() {}};
    }
    if (name == QLatin1String("context menu")) {
        // One menu per opening, as a host makes it for each selection.
        m_item = std::make_unique<ExamplePrimitiveItem>(QStringLiteral("rect"), QStringLiteral("Rectangle"));
        ExampleObjectProperties::addRectangleProperties(m_item.get());
        ExamplePrimitiveItem *item = m_item.get();
        // Shared by both closures, so that closing reaches the menu the last opening made. The
        // QPointer inside becomes null if that menu is destroyed elsewhere, which keeps the delete
        // at the next opening harmless. The last menu is left to the host.
        auto menu = std::make_shared<QPointer<MenuDynamic>>();
        return {[host, app, item, menu]() {
                    delete menu->data();
                    *menu = new MenuDynamic(host);
                    (*menu)->setIZBFrame(app->frame());
                    (*menu)->init({});
                    (*menu)->setObjItems({item});
                    (*menu)->popup(QPoint(100, 100));
                },
                [menu]() { (*menu)->close(); }};
    }
    if (name == QLatin1String("sub-menu")) {
        auto *menu = new ZBSubMenu(host);
        menu->addAction(QStringLiteral("one"));
        menu->addAction(QStringLiteral("two"));
        // popup() returns at once, unlike a modal exec, so closing can be a separate step.
        return {[menu]() { menu->popup(QPoint(100, 100)); }, [menu]() { menu->close(); }};
    }
    if (name == QLatin1String("remaining-buttons menu")) {
        auto *menu = new ZBRemainMenu(host);
        menu->addAction(QStringLiteral("one"));
        return {[menu]() { menu->popup(QPoint(100, 100)); }, [menu]() { menu->close(); }};
    }
    if (name == QLatin1String("resource library")) {
        auto *popup = new Toolbarlibrary(host);
        popup->setIZBApplication(app);
        popup->init();
        return {[popup]() {
                    // Repeated before every show, so its work is measured in each cycle and not
                    // just once.
                    popup->beforeShow();
                    popup->show();
                },
                [popup]() { popup->hide(); }};
    }
    if (name == QLatin1String("send mail")) {
        auto *popup = new ToolbarMainMenuSendMail(host);
        popup->setIZBApplication(app);
        popup->init();
        return showAndHide(popup);
    }
    if (name == QLatin1String("paste")) {
        auto *popup = new ToolbarPasteAndClearClipBoard(host);
        popup->setIZBFrame(app->frame());
        popup->init(QVariantMap());
        return showAndHide(popup);
    }
    if (name == QLatin1String("message box")) {
        auto *popup = new PopupMessageBox(host);
        popup->setIZBApplication(app);
        popup->init();
        return showAndHide(popup);
    }
    // An unknown name ends here and fails the check in noGrowthOverCycles(), instead of an empty
    // function being called.
    return {};
}

void TestPopupCycles::noGrowthOverCycles_data()
{
    QTest::addColumn<QString>("name");
    // Each name must match a branch of makePopup() exactly. A new pop-up needs an entry in both
    // places.
    for (const char *name : {"eraser", "pen box", "shape box", "image cut", "nail panel", "memo", "customize",
                             "page menu", "context menu", "sub-menu", "remaining-buttons menu", "resource library",
                             "send mail", "paste", "message box"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPopupCycles::noGrowthOverCycles()
{
    QFETCH(QString, name);
    const Popup popup = makePopup(name);
    QVERIFY(popup.open && popup.close);
    // Settling after opening lets the pop-up handle its pending events while shown; settling after
    // closing finishes its deletes, so nothing from one cycle is counted in the next.
    const auto cycle = [&popup]() {
        popup.open();
        settle();
        popup.close();
        settle();
    };
    for (int i = 0; i < kWarmUp; ++i)
        cycle();
    const qint64 before = heapInUse();
    for (int i = 0; i < kCycles; ++i)
        cycle();
    // A leak of 1024 bytes per cycle adds up to 102400 and fails, while 500 bytes per cycle gives
    // 50000 and stays within the limit. A heap that shrank gives a negative number and passes.
    const qint64 growth = heapInUse() - before;
    if (growth > kAllowedGrowth)
        QFAIL(qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 cycles").arg(growth).arg(kCycles)));
}

QTEST_MAIN(TestPopupCycles)
#include "tst_popupcycles.moc"
