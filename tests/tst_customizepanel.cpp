// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/dragstarter.h"
#include "exampleapplication.h"
#include "startup_widget/draglistitem.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/ovmtoolbardetails.h"
#include "startup_widget/startuptoolbarfile.h"
#include "startup_widget/toolbardragpayload.h"
#include "startup_widget/zbcustomizepanel.h"
#include "startup_widget/zbmovebutton.h"
#include "quietmessages.h"
#include "testenvironment.h"
#include "toolbarfixture.h"

#include <QApplication>
#include <QCursor>
#include <QDomDocument>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Names the Mode element of a layout file whose items fill the dialog's command list; kTeaching
// names the one the toolbar in the last test is built from.
const QString kCatalogue = QStringLiteral("ID_Customize_Toolbar");
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");

// A teaching bar of two buttons and a catalogue of three, one of them
// hidden and one without a group attribute.
const QByteArray kLayout = R"(<?xml version="1.0" encoding="utf-8"?>
<Lumora>
    <Mode value="ID_MODE_TEACHING">
        <item ID="ID_SLIDE_PRE" tooltip="Previous" group="" show="1" showIndex="0"/>
        <item ID="ID_SLIDE_NEXT" tooltip="Next" group="" show="1" showIndex="1"/>
    </Mode>
    <Mode value="ID_Customize_Toolbar">
        <item ID="ID_SLIDE_NEXT" tooltip="Next" group="" show="1" showIndex="0"/>
        <item ID="ID_ITEM_INSERT" tooltip="Insert" show="0" showIndex="1"/>
        <item ID="ID_ITEM_STROKE_SELECT" tooltip="Select" group="group0" show="1" showIndex="2"/>
    </Mode>
</Lumora>
)";

// Marks every text it translates, so a re-applied text shows.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // No catalogue is loaded, so the base class would report an empty translator.
    // installTranslator() returns false for an empty one and does not send LanguageChange.
    bool isEmpty() const override { return false; }
};

// `local` must be in the coordinates of `widget`, and `global` is passed separately rather than
// derived, so callers have to keep the two in step. Delivery is synchronous: whatever the event
// triggers, a whole drag included, has finished when this returns.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &local, const QPoint &global)
{
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Presses the row with the pointer at `pressGlobal`, then moves it by
// `travel`; the drag, if one starts, goes to the installed runner.
void dragRow(DragListItem *list, int row, const QPoint &pressGlobal, const QPoint &travel)
{
    // Item views take their mouse events through the viewport, and visualItemRect() answers in
    // viewport coordinates, so the row's centre can be used as the local position unchanged.
    QWidget *viewport = list->viewport();
    const QPoint local = list->visualItemRect(list->item(row)).center();
    // Moving the real cursor along with the synthetic events keeps QCursor::pos() equal to the
    // event's global position, for code that reads either one.
    QCursor::setPos(pressGlobal);
    sendMouse(viewport, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, local, pressGlobal);
    QCursor::setPos(pressGlobal + travel);
    // A move names no button of its own; the held left button appears only in the button state.
    // The callers travel 15, 10 and 12 pixels in Manhattan length, which meets Qt's default start
    // distance of 10.
    sendMouse(viewport, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, local + travel, pressGlobal + travel);
    sendMouse(viewport, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, local + travel, pressGlobal + travel);
}

// Reads the ID from the map stored under Qt::UserRole, not from the visible text, so the result is
// independent of translation and keeps the row order.
QStringList rowIds(const QListWidget *list)
{
    QStringList ids;
    for (int i = 0; i < list->count(); ++i)
        ids << list->item(i)->data(Qt::UserRole).toMap().value(QStringLiteral("ID")).toString();
    return ids;
}

// The drag as the runner saw it.
struct SeenDrag
{
    QPoint hotSpot;
    QSize pixmapSize;
    QString text;
    Qt::DropActions actions;
    // Stays empty until a runner fills it, so tests check it first: an empty value means that no
    // drag started or that its data could not be decoded.
    std::optional<ToolbarDragPayload> payload;
};

// The returned runner stands in for the drag's event loop: it copies what it needs while the drag
// is alive, then reports `result` as if the user had dropped there. It keeps the bare pointer
// `seen`, so that object must outlive the installed runner.
DragStarter::Runner recordingRunner(SeenDrag *seen, Qt::DropAction result)
{
    return [seen, result](QDrag *drag, Qt::DropActions actions) {
        seen->hotSpot = drag->hotSpot();
        seen->pixmapSize = drag->pixmap().size();
        seen->text = drag->mimeData()->text();
        seen->actions = actions;
        seen->payload = ToolbarDragPayload::fromMimeData(drag->mimeData());
        return result;
    };
}

// Parses the saved file with plain QDom rather than the application's own reader, so a save is
// checked independently of the code that loads it. A missing or malformed file gives an empty
// list, the same as a mode without items.
QStringList writtenIds(const QString &path, const QString &mode)
{
    QDomDocument doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return {};
    QStringList ids;
    for (QDomElement m = doc.documentElement().firstChildElement("Mode"); !m.isNull(); m = m.nextSiblingElement("Mode")) {
        if (m.attribute("value") != mode)
            continue;
        // Starting over at each matching Mode means that, if a mode occurs twice, the last one
        // counts instead of both being joined.
        ids.clear();
        for (QDomElement e = m.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            ids << e.attribute("ID");
    }
    return ids;
}

} // namespace

// Tests the customise dialog without a window system: a fixture supplies the application object
// and layout files, dragRow() feeds mouse events to the command list, and a runner installed in
// DragStarter decides how the drag ends. QtTest calls init() and cleanup() around every data row,
// so rows do not share a fixture.
class TestCustomizePanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void dragSize_data();
    void dragSize();
    void catalogue();
    void unreadableLayoutLeavesTheListEmpty_data();
    void unreadableLayoutLeavesTheListEmpty();
    void rowDrag_data();
    void rowDrag();
    void dropsOnlyFromAnotherList();
    void showAndClose();
    void retranslateRestoresRows();
    void rowDroppedOnToolbarIsSaved();

private:
    std::unique_ptr<ZBCustomizePanel> makeDialog(const QString &edition = QStringLiteral("Lumora"));
    DragListItem *commandList(const ZBCustomizePanel &dialog) const
    {
        return dialog.findChild<DragListItem *>(QStringLiteral("commandList"));
    }

    // Declared before m_host, so it is constructed first and outlives the fixture on destruction.
    TestEnvironment m_env;
    std::unique_ptr<ToolbarFixture> m_host;
};

void TestCustomizePanel::init()
{
    m_host = std::make_unique<ToolbarFixture>();
    QVERIFY(m_host->isValid());
}

void TestCustomizePanel::cleanup()
{
    // A runner may hold pointers to locals of the test that installed it. QtTest calls cleanup()
    // even when a check has ended the test early, so no such runner survives into the next test.
    DragStarter::setRunner({});
    m_host.reset();
}

// The edition is set before the dialog exists because the look and the layout file depend on it,
// and the application is handed over before init(). The catalogue is read in here, so a test must
// write its layout and icons before calling this.
std::unique_ptr<ZBCustomizePanel> TestCustomizePanel::makeDialog(const QString &edition)
{
    m_host->app()->frame()->setAppName(edition);
    auto dialog = std::make_unique<ZBCustomizePanel>();
    dialog->setIZBApplication(m_host->app());
    dialog->init();
    return dialog;
}

void TestCustomizePanel::geometry_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("titleBackground");
    QTest::addColumn<bool>("addLabelFirst");
    QTest::newRow("Lumora") << "Lumora" << "#da3b01" << true;
    QTest::newRow("Slatewise") << "Slatewise" << "#ffffff" << false;
}

void TestCustomizePanel::geometry()
{
    QFETCH(QString, edition);
    QFETCH(QString, titleBackground);
    QFETCH(bool, addLabelFirst);

    // The middle desktop band: 48 x 48 buttons and a 14-pixel font, F = 16.
    auto dialog = makeDialog(edition);
    QVERIFY(dialog->windowFlags().testFlag(Qt::Tool));
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(dialog->size(), QSize(448, 484));
    // Centred on an 800 x 600 screen: (800 - 448) / 2 = 176 and (600 - 484) / 2 = 58.
    QCOMPARE(dialog->pos(), QPoint((800 - 448) / 2, (600 - 484) / 2));

    auto *titleBar = dialog->findChild<QFrame *>("titleBar");
    QVERIFY(titleBar);
    QCOMPARE(titleBar->height(), 46);
    QVERIFY(titleBar->styleSheet().contains(titleBackground));
    QVERIFY(dialog->findChild<QLabel *>("titleLabel")->styleSheet().contains("font-size: 19px"));
    QCOMPARE(dialog->findChild<QToolButton *>("closeButton")->size(), QSize(26, 26));
    QCOMPARE(dialog->findChild<QToolButton *>("exitButton")->height(), 36);
    for (const char *caption : {"addLabel", "commandsCaption", "categoriesCaption"})
        QVERIFY2(dialog->findChild<QLabel *>(caption)->styleSheet().contains("font-size:18px"), caption);
    QVERIFY(commandList(*dialog)->styleSheet().contains("font-size:16px"));
    QCOMPARE(commandList(*dialog)->iconSize(), QSize(48, 48));
    // The dialog has not been shown, so isVisible() would be false for all its children.
    // isHidden() tells the explicitly hidden ones from those that would appear with the dialog.
    QVERIFY(dialog->findChild<QLabel *>("categoriesCaption")->isHidden());
    QVERIFY(dialog->findChild<QListWidget *>("categoriesList")->isHidden());
    QVERIFY(!dialog->findChild<QLabel *>("addLabel")->isHidden());

    // The add label and the separator swap places between the editions.
    QWidget *addLabel = dialog->findChild<QLabel *>("addLabel");
    QWidget *separator = dialog->findChild<QFrame *>("separator");
    QLayout *main = addLabel->parentWidget()->layout();
    QVERIFY(main);
    QCOMPARE(main->indexOf(titleBar), 0);
    QCOMPARE(main->indexOf(addLabel) < main->indexOf(separator), addLabelFirst);
    QCOMPARE(separator->height(), 1);
}

void TestCustomizePanel::dragSize_data()
{
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QSize>("dragSize");
    QTest::newRow("48: halved") << QSize(48, 48) << QSize(24, 24);
    QTest::newRow("64: halved") << QSize(64, 64) << QSize(32, 32);
    QTest::newRow("32: kept") << QSize(32, 32) << QSize(32, 32);
    // 49 / 2 = 24.5 gives 25 and 45 / 2 = 22.5 gives 23; integer division would give 24 and 22.
    QTest::newRow("odd sides round to nearest") << QSize(49, 45) << QSize(25, 23);
}

void TestCustomizePanel::dragSize()
{
    QFETCH(QSize, buttonSize);
    QFETCH(QSize, dragSize);
    DragListItem list;
    // The list takes its settings from a map, so its drag size can be tested without a dialog or
    // an application object.
    list.init({{"imageDir", "/images/"}, {"frameButtonSize", buttonSize}});
    QCOMPARE(list.dragSize(), dragSize);
}

void TestCustomizePanel::catalogue()
{
    // Without a user's copy the edition's embedded catalogue is listed.
    auto embedded = makeDialog();
    // An empty path makes the reader use the embedded layout, which gives the expected count
    // without fixing a number here.
    QCOMPARE(commandList(*embedded)->count(),
             StartupToolbarFile(QString(), "Lumora").readItems(kCatalogue).size());
    // Without this, two empty catalogues would compare equal and the check above would pass.
    QVERIFY(commandList(*embedded)->count() > 0);

    QVERIFY(!m_host->writeLayout("Lumora", kLayout).isEmpty());
    QVERIFY(m_host->writeIcon("ID_ITEM_INSERT"));
    auto dialog = makeDialog();
    const DragListItem *list = commandList(*dialog);
    // Read once directly and once more by retranslateUi: no row twice.
    QCOMPARE(rowIds(list), QStringList({"ID_SLIDE_NEXT", "ID_ITEM_INSERT", "ID_ITEM_STROKE_SELECT"}));

    const QListWidgetItem *hidden = list->item(1);
    QCOMPARE(hidden->text(), QStringLiteral("ID_ITEM_INSERT"));
    // The item has no group attribute, yet the map holds the key with an empty string. The tooltip
    // is the ID passed through translation, not the file's "Insert"; with no translator installed
    // the ID comes back unchanged. Numbers and flags stay strings.
    const QVariantMap expected{{"ID", "ID_ITEM_INSERT"}, {"group", ""}, {"show", "0"},
                               {"showIndex", "1"}, {"tooltip", "ID_ITEM_INSERT"}};
    QCOMPARE(hidden->data(Qt::UserRole).toMap(), expected);
    QVERIFY(!hidden->icon().isNull());
    // A missing picture gives a row without an icon.
    QVERIFY(list->item(0)->icon().isNull());
    QCOMPARE(list->item(2)->data(Qt::UserRole).toMap().value("group").toString(), QStringLiteral("group0"));

    // No picture was written for this ID: the path is built from the ID alone and does not depend
    // on the file existing.
    QCOMPARE(dialog->find_id_path("ID_X"), m_host->imagePath("ID_X"));
}

void TestCustomizePanel::unreadableLayoutLeavesTheListEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("malformed") << QByteArray("<Lumora><Mode value=\"ID_Customize_Toolbar\">");
    // The mode and its item are valid here, so only the root element's name, which has to match
    // the edition, can leave the list empty.
    QTest::newRow("foreign root") << QByteArray("<Slatewise><Mode value=\"ID_Customize_Toolbar\"><item ID=\"ID_A\"/></Mode></Slatewise>");
    QTest::newRow("no catalogue mode") << QByteArray("<Lumora><Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_A\"/></Mode></Lumora>");
    QTest::newRow("empty file") << QByteArray();
}

// A user's file that exists but yields no catalogue is not replaced by the embedded one. The
// catalogue test shows the embedded list to be non-empty, so a count of 0 here rules out a
// fallback.
void TestCustomizePanel::unreadableLayoutLeavesTheListEmpty()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!m_host->writeLayout("Lumora", bytes).isEmpty());
    auto dialog = makeDialog();
    QCOMPARE(commandList(*dialog)->count(), 0);
}

void TestCustomizePanel::rowDrag_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("taken: the row goes") << int(Qt::MoveAction) << 2;
    QTest::newRow("dropped nowhere: the row stays") << int(Qt::IgnoreAction) << 3;
}

void TestCustomizePanel::rowDrag()
{
    QFETCH(int, result);
    QFETCH(int, rowsAfter);
    QVERIFY(!m_host->writeLayout("Lumora", kLayout).isEmpty());
    QVERIFY(m_host->writeIcon("ID_ITEM_INSERT"));
    auto dialog = makeDialog();
    dialog->show();
    DragListItem *list = commandList(*dialog);
    QCOMPARE(list->dragSize(), QSize(24, 24));

    SeenDrag seen;
    DragStarter::setRunner(recordingRunner(&seen, Qt::DropAction(result)));
    // Row 1 is ID_ITEM_INSERT, the one item whose picture was written above, so the drag has an
    // image to carry.
    dragRow(list, 1, QPoint(500, 300), QPoint(5, 10));

    QVERIFY(seen.payload);
    // The drag size plus the pointer's travel since the press.
    QCOMPARE(seen.hotSpot, QPoint(29, 34));
    QCOMPARE(seen.payload->hotSpot, QPoint(29, 34));
    // The picture at its own size.
    QCOMPARE(seen.pixmapSize, QSize(24, 12));
    QCOMPARE(seen.payload->readImage().size(), QSize(24, 12));
    QCOMPARE(seen.payload->item.value("ID").toString(), QStringLiteral("ID_ITEM_INSERT"));
    QCOMPARE(seen.payload->item.value("show").toString(), QStringLiteral("0"));
    QCOMPARE(seen.text, QStringLiteral("ID_ITEM_INSERT"));
    QCOMPARE(seen.actions, Qt::DropActions(Qt::MoveAction));
    QCOMPARE(list->count(), rowsAfter);
    // The count alone would not tell which row left, so the dragged ID is looked for as well.
    QCOMPARE(rowIds(list).contains("ID_ITEM_INSERT"), rowsAfter == 3);
}

// The rule is that the source must be a DragListItem other than the receiver. The first half asks
// the predicate directly; the second sends real events, which have no source because no QDrag is
// running.
void TestCustomizePanel::dropsOnlyFromAnotherList()
{
    DragListItem list;
    DragListItem other;
    ZBMoveButton button(nullptr);
    QVERIFY(list.acceptsDropFrom(&other));
    QVERIFY(!list.acceptsDropFrom(&list));
    QVERIFY(!list.acceptsDropFrom(&button));
    QVERIFY(!list.acceptsDropFrom(nullptr));

    // A toolbar button dragged off arrives without a list as its source.
    ToolbarDragPayload payload;
    payload.item = {{"ID", "ID_SLIDE_NEXT"}};
    std::unique_ptr<QMimeData> mimeData(payload.toMimeData(ToolbarDragPayload::deleteButtonFormat()));
    mimeData->setText("ID_SLIDE_NEXT");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mimeData.get(), Qt::LeftButton, Qt::NoModifier);
    // Starting from the ignored state means that only an explicit accept by the list could make
    // the check below fail.
    enter.setAccepted(false);
    // event() is protected in the widget class but public in QObject. The call is virtual, so it
    // still reaches the list's own handlers, without passing through the application's event
    // delivery.
    static_cast<QObject &>(list).event(&enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mimeData.get(), Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    static_cast<QObject &>(list).event(&drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(list.count(), 0);
}

void TestCustomizePanel::showAndClose()
{
    auto dialog = makeDialog();
    QSignalSpy spy(dialog.get(), &ZBCustomizePanel::sglDeletebutton);

    dialog->showbox(true);
    QVERIFY(dialog->isVisible());
    // showbox(false) announces the end of delete mode but leaves the window open; the two buttons
    // both announce it and hide the window.
    dialog->showbox(false);
    QVERIFY(dialog->isVisible());
    dialog->findChild<QToolButton *>("exitButton")->click();
    QVERIFY(!dialog->isVisible());
    dialog->showbox(true);
    dialog->findChild<QToolButton *>("closeButton")->click();
    QVERIFY(!dialog->isVisible());

    QList<bool> flags;
    for (const QList<QVariant> &args : spy)
        flags << args.at(0).toBool();
    // In order: showbox(true), showbox(false), the exit button, showbox(true), the close button.
    // The exit button sends false again although the flag was already false.
    QCOMPARE(flags, QList<bool>({true, false, false, true, false}));
}

void TestCustomizePanel::retranslateRestoresRows()
{
    QVERIFY(!m_host->writeLayout("Lumora", kLayout).isEmpty());
    auto dialog = makeDialog();
    dialog->show();
    DragListItem *list = commandList(*dialog);
    SeenDrag seen;
    DragStarter::setRunner(recordingRunner(&seen, Qt::MoveAction));
    // The runner answers MoveAction, so the first row leaves the list and retranslateUi() has
    // something to restore.
    dragRow(list, 0, QPoint(300, 300), QPoint(10, 0));
    QCOMPARE(rowIds(list), QStringList({"ID_ITEM_INSERT", "ID_ITEM_STROKE_SELECT"}));

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    dialog->retranslateUi();
    // The marked texts are checked after the translator is gone, so they must have been stored by
    // retranslateUi() rather than translated when read.
    QCoreApplication::removeTranslator(&translator);

    // The dragged row is back because the rows are read again from the layout file, which this
    // drag did not change.
    QCOMPARE(rowIds(list), QStringList({"ID_SLIDE_NEXT", "ID_ITEM_INSERT", "ID_ITEM_STROKE_SELECT"}));
    // The text comes from translating the ID; the file's own tooltip, "Next", is not used.
    QCOMPARE(list->item(0)->text(), QStringLiteral("<ID_SLIDE_NEXT>"));
    QCOMPARE(list->item(0)->data(Qt::UserRole).toMap().value("tooltip").toString(), QStringLiteral("<ID_SLIDE_NEXT>"));
    QCOMPARE(dialog->findChild<QLabel *>("titleLabel")->text(), QStringLiteral("<ID_CUSTOMIZE_TITLE>"));
    QCOMPARE(dialog->findChild<QLabel *>("addLabel")->text(), QStringLiteral("<ID_CUSTOMIZE_ADD_TO_TOOLBAR>"));
    QCOMPARE(dialog->findChild<QLabel *>("commandsCaption")->text(), QStringLiteral("<ID_CUSTOMIZE_COMMANDS>"));
    QCOMPARE(dialog->findChild<QToolButton *>("exitButton")->text(), QStringLiteral("<ID_SLIDE_EXIT_TRANSPARENT>"));
    QCOMPARE(dialog->findChild<QToolButton *>("closeButton")->toolTip(), QStringLiteral("<ID_SYSTEM_SETUP_CLOSE>"));
    // The categories row keeps the text it was built with.
    QCOMPARE(dialog->findChild<QListWidget *>("categoriesList")->item(0)->text(), QStringLiteral("ID_CUSTOMIZE_MAIN_TOOLBAR"));
}

// The host's side of customising: the dialog's delete mode reaches the
// toolbar, a catalogue row dropped on the toolbar becomes a button and is
// written to the user's layout, and a toolbar built afresh has it.
void TestCustomizePanel::rowDroppedOnToolbarIsSaved()
{
    const QString path = m_host->writeLayout("Lumora", kLayout);
    QVERIFY(!path.isEmpty());
    m_host->app()->frame()->setAppName("Lumora");
    auto bar = std::make_unique<OVMMainToolbar>(nullptr, kTeaching);
    bar->setIZBApplication(m_host->app());
    bar->initWidget();
    bar->show();
    auto dialog = makeDialog();
    // Connected before showbox(true), otherwise the toolbar would miss the signal that switches
    // its buttons to delete mode.
    connect(dialog.get(), &ZBCustomizePanel::sglDeletebutton, bar.get(), &OVMMainToolbar::sglDeletebutton);
    dialog->showbox(true);
    QVERIFY(toolbarButton(*bar, "ID_SLIDE_NEXT")->isDeleteMode());

    auto *panel = bar->findChild<OVMToolbarDetails *>();
    QVERIFY(panel);
    // The runner plays the window system: it drops the drag's data on the
    // toolbar's panel, at the panel's left edge.
    DragStarter::setRunner([panel](QDrag *drag, Qt::DropActions actions) {
        // x = 0 lies before both existing buttons, so the new one must come first in the saved
        // order.
        const QPoint local(0, 10);
        QCursor::setPos(panel->mapToGlobal(local));
        QDropEvent drop(local, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        static_cast<QObject *>(panel)->event(&drop);
        // The list drops its row only when told the data was moved, so a drop the panel refuses
        // has to be reported as IgnoreAction.
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    });
    DragListItem *list = commandList(*dialog);
    dragRow(list, rowIds(list).indexOf("ID_ITEM_INSERT"), QPoint(400, 300), QPoint(0, 12));
    // The runner holds a pointer to the panel, which dies with `bar` at the end of this function,
    // before cleanup() runs.
    DragStarter::setRunner({});

    QVERIFY(!rowIds(list).contains("ID_ITEM_INSERT"));
    QVERIFY(toolbarButton(*bar, "ID_ITEM_INSERT"));
    // The dropped item is saved in front of the two existing ones, although the catalogue marks it
    // with show="0".
    QCOMPARE(writtenIds(path, kTeaching), QStringList({"ID_ITEM_INSERT", "ID_SLIDE_PRE", "ID_SLIDE_NEXT"}));

    dialog->closebox();
    QVERIFY(!toolbarButton(*bar, "ID_SLIDE_NEXT")->isDeleteMode());

    // The second toolbar shares no widgets with the first, so it can know the new button only
    // through the saved layout: two original buttons plus one make 3.
    OVMMainToolbar rebuilt(nullptr, kTeaching);
    rebuilt.setIZBApplication(m_host->app());
    rebuilt.initWidget();
    QVERIFY(toolbarButton(rebuilt, "ID_ITEM_INSERT"));
    QCOMPARE(rebuilt.findChild<OVMToolbarDetails *>()->buttonCount(), 3);
}

// The macro creates the QApplication before the test object, so m_env is constructed with an
// application already in place.
QTEST_MAIN(TestCustomizePanel)
#include "tst_customizepanel.moc"
