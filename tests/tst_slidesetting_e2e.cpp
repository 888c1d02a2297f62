// SPDX-License-Identifier: LGPL-2.1-or-later
// The slide setting widgets from end to end, as a host uses them: the
// example host's canvas with its selection, the setting dock beside it,
// the context menu with its link dialog, and page turns in teaching mode.
// The test clicks what a teacher clicks, through the exported classes only,
// and checks what the host receives: the commands on its command target
// and the slides' and objects' parameters.
#include "exampleapplication.h"
#include "examplecontextmenuhost.h"
#include "examplepropertycommand.h"
#include "exampleselectionview.h"
#include "exampleslidesettinghost.h"
#include "menuwidgets/menudynamicwidget.h"
#include "menuwidgets/settinglink.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "platform/zbcanvas.h"
#include "quietmessages.h"
#include "settingdockwidget.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QQuickWidget>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The record commands of the animation pages.
const QString kAdd = QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM");
const QString kChanged = QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED");
const QString kDelete = QStringLiteral("ID_OBJANIMATION_ITEM_DELETE");
const QString kFade = QStringLiteral("ID_OBJANIMATION_ENTER_FADE");

// What the library shows for an identifier.
QString translated(const char *id)
{
    return QObject::tr(id);
}

// The first visible tool button inside `root` whose "ID" is `id`.
QToolButton *visibleButton(QWidget *root, const QString &id)
{
    for (QToolButton *button : root->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id && button->isVisible())
            return button;
    }
    return nullptr;
}

QToolButton *buttonWithText(QWidget *root, const QString &text)
{
    for (QToolButton *button : root->findChildren<QToolButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void click(QWidget *widget, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, modifiers, widget->rect().center());
}

// Whether the whole width of `widget` shows in every scroll area holding it.
bool wholeWidthShows(QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(parent);
        if (!area)
            continue;
        const int left = widget->mapTo(area->viewport(), QPoint(0, 0)).x();
        if (left < 0 || left + widget->width() > area->viewport()->width())
            return false;
    }
    return true;
}

// The animation row of the list that shows the object name `name`; a
// trigger header shows a name too, but has no buttons.
QWidget *animationRow(QListWidget *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i) {
        QWidget *row = list->itemWidget(list->item(i));
        if (!row || !visibleButton(row, QStringLiteral("tool_animation")))
            continue;
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (label->text() == name)
                return row;
        }
    }
    return nullptr;
}

// Clicks the row of the list once the list has placed it.
void clickRow(QListWidget *list, QWidget *row)
{
    QListWidgetItem *item = nullptr;
    for (int i = 0; i < list->count() && !item; ++i) {
        if (list->itemWidget(list->item(i)) == row)
            item = list->item(i);
    }
    QVERIFY(item);
    QTRY_COMPARE(row->geometry().top(), list->visualItemRect(item).top());
    click(row);
}

QStringList headers(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        QWidget *row = list->itemWidget(list->item(i));
        if (row && row->findChildren<QToolButton *>().isEmpty()) {
            for (QLabel *label : row->findChildren<QLabel *>())
                texts << label->text();
        }
    }
    return texts;
}

// Chooses, in the modal menu that opens next, the entries with the texts
// `path`, one menu level each, with the mouse; closes every menu after a
// few seconds when an entry never shows.
class MenuDriver : public QObject
{
public:
    explicit MenuDriver(const QStringList &path)
        : m_path(path)
    {
        connect(&m_timer, &QTimer::timeout, this, &MenuDriver::step);
        m_timer.start(20);
        m_clock.start();
    }
    bool done() const { return m_path.isEmpty(); }

private:
    void step()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (m_clock.hasExpired(5000)) {
            m_timer.stop();
            while (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            return;
        }
        if (!menu || m_path.isEmpty())
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() != m_path.first())
                continue;
            m_path.removeFirst();
            if (m_path.isEmpty())
                m_timer.stop();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }

    QStringList m_path;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

}

class TestSlideSettingEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void lessonFromSelectionToPageTurn();

private:
    ExampleSlide *slide(int index) { return static_cast<ExampleSlide *>(m_app->presentation()->getSlide(index)); }
    TreeItem *record(int slideIndex, const QString &actionIndex)
    {
        return slide(slideIndex)->treeModel()->getOneTreeItem_ObjAnimation(actionIndex, true);
    }
    QPoint centreOf(const QString &objectId);
    // The commands the host received since the last call, identifiers up
    // to the first ";".
    QStringList takeCommands();
    QListWidget *animationList() const { return m_dock->findChild<QListWidget *>(); }
    // Opens the row menu of `name`'s animation and chooses `path` in it.
    bool chooseInRowMenu(const QString &name, const QStringList &path);
    // The transition player's window over the canvas, when it shows.
    QWidget *shownPlayer() const;

    QTemporaryDir m_images;
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<QWidget> m_window;
    SettingDockWidget *m_dock = nullptr;
    ExampleSlideSettingHost *m_slideHost = nullptr;
    ExampleContextMenuHost *m_menuHost = nullptr;
    ExampleSelectionView *m_view = nullptr;
    QVector<RecordedCall> m_calls;
};

void TestSlideSettingEndToEnd::initTestCase()
{
    quietPlatformMessages();
}

void TestSlideSettingEndToEnd::init()
{
    QVERIFY(m_images.isValid());
    m_app = std::make_unique<ExampleApplication>();
    ExampleFrame *frame = m_app->frame();
    frame->setParameters(QStringLiteral("imageDir"), m_images.path() + QLatin1Char('/'));
    frame->setDesktopWidth(1920);
    frame->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
    ExampleSlideSettingHost::addLessonObjects(m_app->presentation());

    // The host's window: its canvas and the dock beside it.
    m_window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    m_window->setGeometry(0, 0, 800, 600);
    m_dock = new SettingDockWidget;
    m_dock->setParent(m_window.get());
    m_slideHost = new ExampleSlideSettingHost(m_app.get(), m_dock, m_window.get());
    m_menuHost = new ExampleContextMenuHost(m_app.get(), m_window.get());
    m_view = new ExampleSelectionView(m_slideHost, m_menuHost, m_window.get());
    m_view->setCanvas(m_app->canvas());
    m_app->setCanvasWidget(m_view);
    auto *canvas = new ZBCanvas(m_window.get());
    canvas->setWidget(m_view);
    m_slideHost->setUp(canvas, ExampleSlideSettingHost::initMap(m_app.get()));
    auto *layout = new QHBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_dock);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    takeCommands();
}

void TestSlideSettingEndToEnd::cleanup()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
}

QPoint TestSlideSettingEndToEnd::centreOf(const QString &objectId)
{
    IZBSlide *active = m_app->canvas()->getActiveSlide();
    for (IZBPrimitiveItem *item : active->getItems()) {
        if (item->getParameters(QStringLiteral("ID")).toString() == objectId)
            return item->getParameters(QStringLiteral("BoundingBox")).toRectF().center().toPoint();
    }
    return QPoint(-1, -1);
}

QStringList TestSlideSettingEndToEnd::takeCommands()
{
    const QVector<RecordedCall> all = m_app->commandTarget()->calls();
    m_calls = all;
    m_app->commandTarget()->clear();
    QStringList ids;
    for (const RecordedCall &call : all)
        ids << call.name.section(QLatin1Char(';'), 0, 0);
    return ids;
}

bool TestSlideSettingEndToEnd::chooseInRowMenu(const QString &name, const QStringList &path)
{
    QWidget *row = animationRow(animationList(), name);
    if (!row)
        return false;
    MenuDriver driver(path);
    click(visibleButton(row, QStringLiteral("tool_animation")));
    return driver.done();
}

QWidget *TestSlideSettingEndToEnd::shownPlayer() const
{
    for (QWidget *child : m_view->findChildren<QWidget *>()) {
        if (child->isWindow() && child->isVisible() && child->findChild<QQuickWidget *>())
            return child;
    }
    return nullptr;
}

void TestSlideSettingEndToEnd::lessonFromSelectionToPageTurn()
{
    // Two objects selected on the canvas: the dock shows its animation page.
    QTest::mouseClick(m_view, Qt::LeftButton, {}, centreOf("rectangle"));
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::ShiftModifier, centreOf("text"));
    QCOMPARE(m_slideHost->selection(), (QStringList{"rectangle", "text"}));
    QCOMPARE(m_dock->toolBox()->currentIndex(), 2);
    QCOMPARE(m_dock->toolBox()->itemText(2), translated("ID_OBJ_ANIMATION"));

    // An entry animation for both: the host is told of the two new records.
    QToolButton *fade = m_slideHost->dockButton(kFade);
    QVERIFY(fade);
    ExampleSlideSettingHost::bringForward(fade);
    QTRY_VERIFY(fade->isVisible());
    // Every column of effects shows beside the scroll bars, once laid out.
    const QList<QToolButton *> effects = fade->parentWidget()->findChildren<QToolButton *>();
    QTRY_VERIFY(std::all_of(effects.cbegin(), effects.cend(), &wholeWidthShows));
    click(fade);
    QStringList commands = takeCommands();
    QVERIFY(!commands.isEmpty());
    QCOMPARE(commands.first(), kAdd);
    const QStringList added = m_calls.first().params.value(kAdd).toStringList();
    QCOMPARE(added.size(), 2);
    QCOMPARE(record(0, added.at(0))->data("targetID").toString(), QStringLiteral("rectangle"));
    QCOMPARE(record(0, added.at(1))->data("targetID").toString(), QStringLiteral("text"));
    QCOMPARE(record(0, added.at(1))->data("interactiveType").toString(), kFade);
    const QString rectangleAnimation = added.at(0);
    const QString textAnimation = added.at(1);

    // The list: the text's animation moves up, before the rectangle's.
    click(buttonWithText(m_dock, translated("ID_OBJANIMATION_UI_LIST")));
    QListWidget *list = animationList();
    QVERIFY(list && list->isVisible());
    QWidget *textRow = animationRow(list, QStringLiteral("Text_2"));
    QVERIFY(textRow);
    clickRow(list, textRow);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->itemWidget(list->selectedItems().first()), textRow);
    click(visibleButton(m_dock, QStringLiteral("ID_OBJANIMATION_ITEM_MOVEUP")));
    QCOMPARE(takeCommands(), QStringList{kChanged});
    QVERIFY(m_calls.first().params.contains("change_pos"));
    QCOMPARE(record(0, textAnimation)->childNumber(), 0);
    QCOMPARE(record(0, rectangleAnimation)->childNumber(), 1);

    // Another trigger: the rectangle's animation now starts on a click on
    // the text.
    QVERIFY(chooseInRowMenu(QStringLiteral("Rect_1"), {translated("ID_OBJANIMATION_ITEM_TRIGGER"), QStringLiteral("Text_2")}));
    QCOMPARE(takeCommands(), QStringList{kChanged});
    QVERIFY(m_calls.first().params.contains("change_pos"));
    QCOMPARE(record(0, rectangleAnimation)->parentItem()->data("activeItem").toString(), QStringLiteral("text"));
    QCOMPARE(headers(animationList()), QStringList{"Text_2"});

    // The context menu of both objects: a web link for them.
    QTest::mouseClick(m_view, Qt::RightButton, {}, centreOf("rectangle"));
    MenuDynamic *menu = m_menuHost->menu();
    QVERIFY(menu && menu->isVisible());
    QAction *linkEntry = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->property("ID").toString() == QLatin1String("ID_ZB_ITEM_LINK"))
            linkEntry = action;
    }
    QVERIFY(linkEntry);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(linkEntry).center());
    auto *dialog = m_view->findChild<SettingLink *>();
    QVERIFY(dialog && dialog->isVisible());
    click(dialog->findChild<QToolButton *>("tab_1"));
    QTest::keyClicks(dialog->findChild<QLineEdit *>("webEdit"), QStringLiteral("https://example.org/lesson"));
    click(dialog->findChild<QToolButton *>("okButton"));
    QVERIFY(!dialog->isVisible());
    commands = takeCommands();
    QCOMPARE(commands, (QStringList{"ID_ZB_ITEM_LINK", "ID_ZB_ITEM_LINK"}));
    ExamplePropertyCommand kind;
    ExamplePropertyCommand value;
    QVERIFY(ExamplePropertyCommand::parse(m_calls.at(0).name, &kind));
    QVERIFY(ExamplePropertyCommand::parse(m_calls.at(1).name, &value));
    QCOMPARE((QStringList{kind.name, kind.state}), (QStringList{"InteractiveType", "ACTION_OPENWEB"}));
    QCOMPARE((QStringList{value.name, value.state}), (QStringList{"InteractiveValue", "https://example.org/lesson"}));
    for (ExamplePrimitiveItem *object : m_slideHost->selectedObjects()) {
        QCOMPARE(object->getParameters("InteractiveType").toString(), QStringLiteral("ACTION_OPENWEB"));
        QCOMPARE(object->getParameters("InteractiveValue").toString(), QStringLiteral("https://example.org/lesson"));
    }
    // A double click follows it.
    QList<QUrl> opened;
    m_menuHost->linkOpener()->setUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    QTest::mouseDClick(m_view, Qt::LeftButton, {}, centreOf("text"));
    QCOMPARE(opened, QList<QUrl>{QUrl("https://example.org/lesson")});

    // A transition for the first page, picked on the transition page: it
    // is stored on the slide and previewed.
    QToolButton *crossFade = m_slideHost->dockButton(QStringLiteral("ID_SLIDE_EFFECT_QC"));
    QVERIFY(crossFade);
    ExampleSlideSettingHost::bringForward(crossFade);
    QTRY_VERIFY(crossFade->isVisible());
    click(crossFade);
    QCOMPARE(slide(0)->getParameters("EffectType").toString(), QStringLiteral("ID_SLIDE_EFFECT_QC"));
    QVERIFY(shownPlayer());
    QTRY_VERIFY_WITH_TIMEOUT(!shownPlayer(), 3000);

    // Teaching from the second page: back to the first turns the page with
    // its transition, and then its following animation starts.
    m_slideHost->turnPage(1);
    QCOMPARE(m_slideHost->currentPage(), 1);
    QSignalSpy following(m_slideHost, &ExampleSlideSettingHost::followingAnimationsStarted);
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_TEACHING"));
    QCOMPARE(m_dock->toolBox()->count(), 1);
    // The second page has no transition: its animations are released at
    // once, and it has none.
    QCOMPARE(slide(1)->getParameters("ID_SLIDE_FOLLOW_OBJANIMATION").toInt(), 1);
    QCOMPARE(following.size(), 1);
    QCOMPARE(following.first(), (QVariantList{"slide-2", QStringList()}));
    following.clear();
    slide(0)->setParameters("ID_SLIDE_FOLLOW_OBJANIMATION", QVariant());
    m_slideHost->turnPage(-1);
    QCOMPARE(m_slideHost->currentPage(), 0);
    QWidget *player = shownPlayer();
    QVERIFY(player);
    QVERIFY(following.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!player->isVisible(), 3000);
    QCOMPARE(slide(0)->getParameters("ID_SLIDE_FOLLOW_OBJANIMATION").toInt(), 1);
    QCOMPARE(following.size(), 1);
    QCOMPARE(following.first().at(0).toString(), QStringLiteral("slide-1"));
    QCOMPARE(following.first().at(1).toStringList(), QStringList{textAnimation});

    // Back to preparation: the text's animation is deleted from the list.
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
    QCOMPARE(m_dock->toolBox()->count(), 3);
    m_dock->toolBox()->setCurrentIndex(2);
    takeCommands();
    QVERIFY(chooseInRowMenu(QStringLiteral("Text_2"), {translated("ID_OBJANIMATION_ITEM_DELETE")}));
    QCOMPARE(takeCommands(), QStringList{kDelete});
    QCOMPARE(m_calls.first().params.value(kDelete).toStringList(), QStringList{textAnimation});
    QVERIFY(!record(0, textAnimation));
    QVERIFY(!animationRow(animationList(), QStringLiteral("Text_2")));
    QVERIFY(animationRow(animationList(), QStringLiteral("Rect_1")));
}

QTEST_MAIN(TestSlideSettingEndToEnd)
#include "tst_slidesetting_e2e.moc"
