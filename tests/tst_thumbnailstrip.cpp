// SPDX-License-Identifier: LGPL-2.1-or-later
#include "framelistitem.h"
#include "host/hostmetatypes.h"
#include "iconlable.h"
#include "toolbarfixture.h"
#include "zbthumbnaillistwidget.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The order matters. The open menu lists its actions in this order, the translated texts are
// written in the same order, and realMenuRunsChosenCommand finds an action by its index here.
const QStringList kMenuIds = {QStringLiteral("ID_SLIDE_CUT"),    QStringLiteral("ID_SLIDE_COPY"),
                              QStringLiteral("ID_SLIDE_PASTE"),  QStringLiteral("ID_SLIDE_DELETE"),
                              QStringLiteral("ID_SLIDE_UP"),     QStringLiteral("ID_SLIDE_DOWN"),
                              QStringLiteral("ID_SLIDE_TOP"),    QStringLiteral("ID_SLIDE_BOTTOM")};
// Passed to the strip through init and later compared character for character with the number
// label's sheet on the highlighted row.
const QString kSelectedSheet = QStringLiteral("QLabel{color:#3aa501;font-size:12px;}");

// The arguments of one updateSlidesZOrder call. The pointers are borrowed from the presentation,
// and a null reference or target is a valid value that idOf turns into "(none)".
struct ZOrderCall
{
    QVector<IZBSlide *> moved;
    IZBSlide *reference;
    IZBSlide *target;
};

// The example host's presentation, noting what the strip asks of it.
class RecordingPresentation : public ExamplePresentation
{
public:
    using ExamplePresentation::ExamplePresentation;

    // The request is noted before the base class acts, so the record holds what was asked even
    // though the call then changes the presentation. Calls a test makes directly are noted as
    // well.
    QVector<IZBSlide *> pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides) override
    {
        pasteAfter << after;
        pasted << slides;
        return ExamplePresentation::pasteSlides(after, slides);
    }
    void deleteSlides(QVector<IZBSlide *> slides) override
    {
        deleted << slides;
        ExamplePresentation::deleteSlides(slides);
    }
    void updateSlidesZOrder(QVector<IZBSlide *> moved, IZBSlide *reference, IZBSlide *target) override
    {
        zOrder.push_back({moved, reference, target});
        ExamplePresentation::updateSlidesZOrder(moved, reference, target);
    }

    // Runs parallel to `pasted`: entry i of both lists belongs to the same pasteSlides call. A
    // null entry would mean a paste without a slide to follow.
    QVector<IZBSlide *> pasteAfter;
    QVector<QVector<IZBSlide *>> pasted;
    // One outer entry per call, with that call's slides inside, so deleting one slide once gives
    // {{slide}}.
    QVector<QVector<IZBSlide *>> deleted;
    std::vector<ZOrderCall> zOrder;
};

// A slide that notes the keys it is given, in order.
class KeyNotingSlide : public ExampleSlide
{
public:
    using ExampleSlide::ExampleSlide;
    // Every write is noted, repeated keys included, so a test that compares the whole list also
    // catches a surplus or misordered write.
    void setParameters(QString key, QVariant value) override
    {
        keys << key;
        ExampleSlide::setParameters(key, value);
    }
    QStringList keys;
};

// Three key-noting slides; the strip only reads this presentation.
class NotingPresentation : public IZBPresentation
{
public:
    // Counts from 1, so the slides get the identifiers noted-1, noted-2 and noted-3.
    NotingPresentation()
    {
        for (int i = 1; i <= 3; ++i)
            slides.push_back(std::make_unique<KeyNotingSlide>(QStringLiteral("noted-%1").arg(i), QColor(Qt::white)));
    }
    int getSlideCount() override { return int(slides.size()); }
    // An index outside the range, such as -1 or 3 with three slides, gives null instead of reading
    // past the vector.
    IZBSlide *getSlide(int index) override { return index >= 0 && index < getSlideCount() ? slides[size_t(index)].get() : nullptr; }
    QVector<IZBSlide *> pasteSlides(IZBSlide *, QVector<IZBSlide *>) override { return {}; }
    void deleteSlides(QVector<IZBSlide *>) override {}
    void updateSlidesZOrder(QVector<IZBSlide *>, IZBSlide *, IZBSlide *) override {}
    void updateSlides(QVector<IZBSlide *>, QVariantMap) override {}
    void fileNew(QVariantMap) override {}

    // Held by their concrete type so that a test can read `keys` without a cast. The presentation
    // owns the slides; getSlide only lends them out.
    std::vector<std::unique_ptr<KeyNotingSlide>> slides;
};

// Giving null a readable name lets the data tables write a missing reference or target as plain
// text, and a failed comparison prints identifiers instead of addresses.
QString idOf(IZBSlide *slide)
{
    return slide ? slide->getParameters(QStringLiteral("ID")).toString() : QStringLiteral("(none)");
}

// The cast is unchecked and relies on the strip holding FrameListItem rows only. It has to be a
// static_cast because a row is both a QWidget and a QListWidgetItem, so the pointer may need
// adjusting. A null from item() stays null.
FrameListItem *rowOf(const ZBThumbnailListWidget &strip, int row)
{
    return static_cast<FrameListItem *>(strip.item(row));
}

// Hidden rows are included, so after a deletion the list can be longer than the presentation;
// callers then cut it with mid().
QStringList rowTexts(const ZBThumbnailListWidget &strip)
{
    QStringList texts;
    for (int i = 0; i < strip.count(); ++i)
        texts << rowOf(strip, i)->getIndex();
    return texts;
}

// Reads the slide each row holds at the moment, not the presentation's order, so comparing the two
// shows whether the strip is in step. Hidden rows are included, and their slides must still be
// alive to be asked for an identifier.
QStringList rowSlideIds(const ZBThumbnailListWidget &strip)
{
    QStringList ids;
    for (int i = 0; i < strip.count(); ++i)
        ids << idOf(rowOf(strip, i)->getSlide());
    return ids;
}

// The strip's host: a fresh example application and a presentation whose
// calls are noted. The host answers every change by re-syncing the strip,
// as a real host does.
struct StripHost
{
    // The steps build on each other: the frame mode is set before the strip sees the application,
    // init warns if it has no application, and binding comes last so that the rows are made with
    // the settings in the map.
    explicit StripHost(int slides, const QString &mode = QStringLiteral("ID_MODE_PREPARE"))
        : presentation(slides)
    {
        fixture.app()->frame()->setFrameMode(mode);
        strip.setIZBApplication(fixture.app());
        QVariantMap map;
        map.insert(QStringLiteral("Menu_ID_List"), kMenuIds);
        map.insert(QStringLiteral("ItemSelectedStyleSheet"), kSelectedSheet);
        map.insert(QStringLiteral("PenColorSelected"), QStringLiteral("#ff0000"));
        // One pen colour is given as text and the other as a QColor, so both forms go through
        // init.
        map.insert(QStringLiteral("PenColorUnselected"), QColor(Qt::green));
        strip.init(map);
        strip.bindPresentation(fixture.app()->canvas(), &presentation);
    }
    IZBSlide *slide(int index) { return presentation.getSlide(index); }
    // The index counts in the presentation's present order, not in rows. After slide 1 of four is
    // deleted, select(1) names the slide that used to be at index 2. Selecting also re-syncs the
    // rows, which is how the tests play the host's answer.
    void select(int index) { strip.setListItemSelected(slide(index)); }
    // Chooses `id` from the page menu without opening it.
    void choose(const QString &id)
    {
        // The slot learns the command from the "b_ID" property alone, so a bare action that lives
        // only for this call is enough and no menu has to exist.
        QAction action;
        action.setProperty("b_ID", id);
        strip.slotActionTriggerd(&action);
    }

    // Members are destroyed in reverse order, so the strip goes first, while the presentation and
    // the application it points to still exist. Keep the strip last.
    ToolbarFixture fixture;
    RecordingPresentation presentation;
    ZBThumbnailListWidget strip;
};

// Opens the real page menu and runs `inspect` on it while it is open; then
// closes it unless `inspect` did.
void withOpenMenu(ZBThumbnailListWidget &strip, const std::function<void(QMenu *)> &inspect)
{
    // Shows that the timer callback really ran. Without it, a menu that never opened would skip
    // every check in `inspect` and the test would still pass.
    bool ran = false;
    // Must be queued before the menu is opened, because the opening call below does not return
    // until the menu closes. The callback runs in the menu's own event loop, which is also why
    // capturing locals by reference works.
    QTimer::singleShot(0, &strip, [&] {
        ran = true;
        QMenu *menu = strip.pageMenu();
        QVERIFY(menu);
        inspect(menu);
        // The strip is asked again instead of using `menu`, since `inspect` may have triggered an
        // action or closed the menu, after which the strip no longer holds it.
        if (strip.pageMenu())
            strip.pageMenu()->close();
    });
    // Opens the menu and blocks here until the callback has closed it.
    strip.setPageMenuPoint(QPoint(10, 10));
    QVERIFY(ran);
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data fills the table
// that the test of the same name reads with QFETCH. Each test builds its own strip; only
// application-wide state, such as the font or an installed translator, could leak from one to the
// next.
class TestThumbnailStrip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test. The tests below take slide pointers and
    // canvas vectors out of QVariants and signal spies, which depend on these types being known to
    // the meta-type system.
    void initTestCase() { PanelForge::registerHostMetaTypes(); }

    void bindNumbersRowsAndHandsOverPictures();
    void bindAgainAppends();
    void unboundCallsAreHarmless();
    void addedRowsStandAtTheTop();
    void resyncAfterDeletion();
    void highlightFollowsTheHost();
    void pressReportsOtherRows();
    void addListItemCommand_data();
    void addListItemCommand();
    void addListItemScrollsOnlyFromTheLastRow();
    void clearListForgetsEverything();
    void menuButtonsShowTheEditionsPicture_data();
    void menuButtonsShowTheEditionsPicture();
    void iconLablePaintsFrame_data();
    void iconLablePaintsFrame();
    void rowsLookAsRowStyleSheetsMadeThem();

    void menuEnabling_data();
    void menuEnabling();
    void menuWithoutIdsIsEmpty();
    void menuTextsAreTranslated_data();
    void menuTextsAreTranslated();
    void copyAndPaste();
    void cutThenPasteUsesTheDeletedSlide();
    void deleteHidesRowAtOnce();
    void withoutHighlightNothingMovesOrIsDeleted();
    void moves_data();
    void moves();
    void rowDragReportsHighlightedSlide_data();
    void rowDragReportsHighlightedSlide();
    void realMenuRunsChosenCommand();
    void deactivatedMenuIsForgotten();
};

// Uses key-noting slides instead of StripHost, to see exactly what binding writes into each slide.
void TestThumbnailStrip::bindNumbersRowsAndHandsOverPictures()
{
    ToolbarFixture fixture;
    NotingPresentation presentation;
    ZBThumbnailListWidget strip;
    strip.setIZBApplication(fixture.app());
    strip.init(QVariantMap());
    strip.bindPresentation(fixture.app()->canvas(), &presentation);

    QCOMPARE(rowTexts(strip), QStringList({"1", "2", "3"}));
    for (int i = 0; i < 3; ++i) {
        FrameListItem *row = rowOf(strip, i);
        // The qualification is needed: a row inherits sizeHint() from both QWidget and
        // QListWidgetItem, and the list lays rows out by the item's one.
        QCOMPARE(row->QListWidgetItem::sizeHint(), QSize(224, 123));
        // The row is its own item widget: one object serves as the list entry and as what is shown
        // in it.
        QCOMPARE(strip.itemWidget(row), static_cast<QWidget *>(row));
        KeyNotingSlide *slide = presentation.slides[size_t(i)].get();
        // Each slide gets exactly two writes, the label first and the thumbnail second. A third
        // write or a swapped order fails here.
        QCOMPARE(slide->keys, QStringList({"IconLabel", "Thumbnail"}));
        QPixmap *thumbnail = slide->getParameters(QStringLiteral("Thumbnail")).value<QPixmap *>();
        QVERIFY(thumbnail);
        QCOMPARE(thumbnail->size(), QSize(200, 113));
        // Compares addresses, not pictures. The slide and the row share one pixmap, so whatever is
        // drawn into the slide's thumbnail is what the row shows.
        QCOMPARE(row->iconPixmap(), thumbnail);
    }
    QCOMPARE(strip.getShowCount(), 3);
}

// Binding does not clear the list first: a second bind of three slides gives six rows, and the
// numbering starts again at 1. A caller who wants a fresh list has to call clearList before.
void TestThumbnailStrip::bindAgainAppends()
{
    StripHost host(3);
    host.strip.bindPresentation(host.fixture.app()->canvas(), &host.presentation);
    QCOMPARE(rowTexts(host.strip), QStringList({"1", "2", "3", "1", "2", "3"}));
}

// Goes through the public calls with no application, no presentation and no rows. Each must return
// quietly or with the one expected warning.
void TestThumbnailStrip::unboundCallsAreHarmless()
{
    ZBThumbnailListWidget strip;
    // Has to come before the call that warns. Qt Test also fails the test if the announced message
    // never arrives, so this checks the warning as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, "ZBThumbnailListWidget::init without an application interface");
    strip.init(QVariantMap());
    strip.bindPresentation(nullptr, nullptr);
    strip.setListItemSelected(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "ZBThumbnailListWidget::addListItem: no command target");
    strip.addListItem(QStringLiteral("#ffffff"));
    strip.deleteCurrentItem();
    strip.pasteCurrentItem();
    QSignalSpy pressed(&strip, &ZBThumbnailListWidget::sigCurrentListItemPressed);
    // An empty batch has no first slide to report, so no press may be signalled.
    strip.processAddListItems({});
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(strip.count(), 0);
    QCOMPARE(strip.getCurrentIndex(), QString());

    // Rows from a vector the host has not bound, and an empty presentation.
    ExamplePresentation loose(2);
    // Rows can be added while no presentation is bound; the selection that follows then has
    // nothing to re-sync against and must cope with that.
    strip.processAddListItems({loose.getSlide(0), loose.getSlide(1)});
    QCOMPARE(strip.count(), 2);
    strip.setListItemSelected(loose.getSlide(0));
    ExamplePresentation empty(0);
    strip.clearList();
    strip.bindPresentation(nullptr, &empty);
    strip.setListItemSelected(nullptr);
    QCOMPARE(strip.count(), 0);
}

// Follows a batch from its provisional place at the top of the list to its real place after the
// host's answer.
void TestThumbnailStrip::addedRowsStandAtTheTop()
{
    StripHost host(3);
    ExampleSlide *first = host.presentation.appendSlide();
    ExampleSlide *second = host.presentation.appendSlide();
    QSignalSpy pressed(&host.strip, &ZBThumbnailListWidget::sigCurrentListItemPressed);

    host.strip.processAddListItems({first, second});

    // The new rows are numbered by their insert position, 0 and 1, while the old rows keep 1, 2
    // and 3. The number 1 therefore appears twice until the next re-sync.
    QCOMPARE(rowTexts(host.strip), QStringList({"0", "1", "1", "2", "3"}));
    QCOMPARE(rowSlideIds(host.strip).mid(0, 2), QStringList({"slide-4", "slide-5"}));
    // Two rows were added but only one press is reported, for the first slide of the batch.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<IZBSlide *>(), static_cast<IZBSlide *>(first));

    // Selecting any slide re-syncs all rows: the appended slides move from the top to the end,
    // where the presentation has them, and the numbers become 1 to 5.
    host.select(0);
    QCOMPARE(rowTexts(host.strip), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(rowSlideIds(host.strip), host.presentation.slideIds());
}

void TestThumbnailStrip::resyncAfterDeletion()
{
    StripHost host(4);
    // Taken before the deletion, so the indexes here are the original ones: thumbnails[2] belongs
    // to slide-3 whatever row shows it later.
    QVector<QPixmap *> thumbnails;
    for (int i = 0; i < 4; ++i)
        thumbnails << host.slide(i)->getParameters(QStringLiteral("Thumbnail")).value<QPixmap *>();

    host.presentation.deleteSlides({host.slide(1)});
    // After the deletion index 1 is slide-3, so this highlights slide-3 and re-syncs the rows.
    host.select(1);

    QCOMPARE(rowSlideIds(host.strip).mid(0, 3), QStringList({"slide-1", "slide-3", "slide-4"}));
    QCOMPARE(rowOf(host.strip, 0)->iconPixmap(), thumbnails[0]);
    // Row 1 used to show slide-2. Rows are not removed but given the next slide, so it must now
    // show slide-3's own pixmap and not keep the old one.
    QCOMPARE(rowOf(host.strip, 1)->iconPixmap(), thumbnails[2]);
    QCOMPARE(rowOf(host.strip, 2)->iconPixmap(), thumbnails[3]);
    QCOMPARE(rowTexts(host.strip).mid(0, 3), QStringList({"1", "2", "3"}));
    // Four rows for three slides leave one over. It stays in the list, hidden, so count() is still
    // 4 while getShowCount() is 3.
    QVERIFY(host.strip.item(3)->isHidden());
    QCOMPARE(host.strip.getShowCount(), 3);
    QCOMPARE(idOf(host.strip.getCurrentItem()->getSlide()), QStringLiteral("slide-3"));
}

void TestThumbnailStrip::highlightFollowsTheHost()
{
    StripHost host(3);
    QSignalSpy refresh(&host.strip, &ZBThumbnailListWidget::sigRefreshSlideThumbnail);

    host.select(1);
    FrameListItem *second = rowOf(host.strip, 1);
    QCOMPARE(host.strip.getCurrentItem(), second);
    QCOMPARE(host.strip.currentItem(), static_cast<QListWidgetItem *>(second));
    QCOMPARE(host.strip.getCurrentIndex(), QStringLiteral("2"));
    // The strip is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo(second) asks whether the button would show if the row did.
    QVERIFY(second->menuButton()->isVisibleTo(second));
    QVERIFY(second->iconLabel()->isSelected());
    QCOMPARE(second->indexLabel()->styleSheet(), kSelectedSheet);
    // One highlight asks for exactly one new thumbnail, for the highlighted slide and with an
    // empty rectangle.
    QCOMPARE(refresh.count(), 1);
    QCOMPARE(refresh.at(0).at(0).value<IZBSlide *>(), host.slide(1));
    QCOMPARE(refresh.at(0).at(1).toRectF(), QRectF(0, 0, 0, 0));

    host.select(2);
    QVERIFY(!second->menuButton()->isVisibleTo(second));
    QVERIFY(!second->iconLabel()->isSelected());
    QCOMPARE(second->indexLabel()->styleSheet(), QStringLiteral("QLabel{color:#333333;font-size:12px;}"));

    // A slide no row shows: rows are re-synced, the highlight stays.
    ExampleSlide stranger(QStringLiteral("elsewhere"), Qt::white);
    // A wrong number is planted so that the re-sync can be seen: it must turn back into "1"
    // although the requested slide has no row.
    rowOf(host.strip, 0)->setIndex(QStringLiteral("9"));
    refresh.clear();
    host.strip.setListItemSelected(&stranger);
    QCOMPARE(rowTexts(host.strip), QStringList({"1", "2", "3"}));
    QCOMPARE(host.strip.getCurrentItem(), rowOf(host.strip, 2));
    QCOMPARE(refresh.count(), 0);

    // Null differs from an unknown slide: it removes the highlight from the row and from the list,
    // and no thumbnail is requested.
    host.strip.setListItemSelected(nullptr);
    QVERIFY(!host.strip.getCurrentItem());
    QVERIFY(!host.strip.currentItem());
    QVERIFY(!rowOf(host.strip, 2)->iconLabel()->isSelected());
    QCOMPARE(host.strip.getCurrentIndex(), QString());
    QCOMPARE(refresh.count(), 0);
}

void TestThumbnailStrip::pressReportsOtherRows()
{
    StripHost host(3);
    // Tall enough for all three rows, each 123 high and 369 together, so the centre of row 2 can
    // be clicked without scrolling. The window must be shown, because the clicks go to positions
    // in the laid-out viewport.
    host.strip.resize(240, 500);
    host.strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.strip));
    host.select(0);
    QSignalSpy pressed(&host.strip, &ZBThumbnailListWidget::sigCurrentListItemPressed);

    const auto pressRow = [&](int row) {
        const QRect area = host.strip.visualItemRect(host.strip.item(row));
        QTest::mousePress(host.strip.viewport(), Qt::LeftButton, Qt::NoModifier, area.center());
        QTest::mouseRelease(host.strip.viewport(), Qt::LeftButton, Qt::NoModifier, area.center());
    };
    // Pressing the row that is already highlighted is no change, so nothing is reported.
    pressRow(0);
    QCOMPARE(pressed.count(), 0);
    pressRow(2);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<IZBSlide *>(), host.slide(2));
    // A press only reports. The highlight moves when the host answers with setListItemSelected,
    // and as nothing is connected here, it stays on row 0.
    QCOMPARE(host.strip.getCurrentItem(), rowOf(host.strip, 0));
}

void TestThumbnailStrip::addListItemCommand_data()
{
    QTest::addColumn<QString>("backColor");
    QTest::addColumn<bool>("sent");
    // QString() is null while the "" of the next row is empty but not null. Only null leaves the
    // colour out; an empty text is passed on. `sent` is about the BackColor entry, as the command
    // itself goes out in all three cases.
    QTest::newRow("null") << QString() << false;
    QTest::newRow("empty") << QStringLiteral("") << true;
    QTest::newRow("colour") << QStringLiteral("#213faf") << true;
}

void TestThumbnailStrip::addListItemCommand()
{
    QFETCH(QString, backColor);
    QFETCH(bool, sent);
    StripHost host(2);
    host.strip.addListItem(backColor);

    const QVector<RecordedCall> calls = host.fixture.app()->commandTarget()->calls();
    // Exactly one command, even for a null colour. The strip adds no row itself; it asks the
    // application for a new slide.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].name, QStringLiteral("ID_ZB_SLIDE_NEW"));
    const QVector<IZBCanvas *> canvases = calls[0].params.value(QStringLiteral("canvases")).value<QVector<IZBCanvas *>>();
    QCOMPARE(canvases, QVector<IZBCanvas *>({host.fixture.app()->canvas()}));
    QCOMPARE(calls[0].params.contains(QStringLiteral("BackColor")), sent);
    if (sent)
        QCOMPARE(calls[0].params.value(QStringLiteral("BackColor")).toString(), backColor);
}

void TestThumbnailStrip::addListItemScrollsOnlyFromTheLastRow()
{
    // Ten rows of 123 come to 1230 pixels in a strip 300 high, so the scroll bar has a range to
    // move in. The check on maximum() below guards this, since with no range both comparisons
    // would hold trivially.
    StripHost host(10);
    host.strip.resize(240, 300);
    host.strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.strip));
    QScrollBar *bar = host.strip.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);

    host.select(5);
    // Reset after selecting, because highlighting a row may scroll to it and hide what addListItem
    // does on its own.
    bar->setValue(0);
    host.strip.addListItem();
    QCOMPARE(bar->value(), 0);

    // Row 9 is the last one, and only from there does adding a slide scroll to the end.
    host.select(9);
    bar->setValue(0);
    host.strip.addListItem();
    QCOMPARE(bar->value(), bar->maximum());
}

void TestThumbnailStrip::clearListForgetsEverything()
{
    StripHost host(3);
    host.select(0);
    host.choose(QStringLiteral("ID_SLIDE_COPY"));
    QVERIFY(host.strip.copiedSlide());
    // A QPointer becomes null when its widget is destroyed, which proves that clearList deletes
    // the row widgets and does not merely take them out of the list.
    QPointer<QWidget> row = rowOf(host.strip, 1);

    host.strip.clearList();
    QCOMPARE(host.strip.count(), 0);
    QVERIFY(row.isNull());
    QVERIFY(!host.strip.getCurrentItem());
    QVERIFY(!host.strip.copiedSlide());
    // Clearing drops both the clipboard and the presentation, so a paste must reach no one and a
    // selection must bring no rows back.
    host.choose(QStringLiteral("ID_SLIDE_PASTE"));
    host.strip.setListItemSelected(host.slide(0)); // no presentation any more
    QVERIFY(host.presentation.pasted.isEmpty());
    QCOMPARE(host.strip.count(), 0);
}

void TestThumbnailStrip::menuButtonsShowTheEditionsPicture_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<bool>("picturesThere");
    QTest::addColumn<QColor>("expected"); // invalid: no icon
    QTest::newRow("Lumora") << QStringLiteral("Lumora") << true << QColor(Qt::red);
    QTest::newRow("other edition") << QStringLiteral("Classroom") << true << QColor(Qt::blue);
    QTest::newRow("no picture") << QStringLiteral("Lumora") << false << QColor();
}

// Rows bound together and rows added later all carry the picture of
// "other/page_more.png" (Lumora) or "other/page_menu.png" in the image folder.
void TestThumbnailStrip::menuButtonsShowTheEditionsPicture()
{
    QFETCH(QString, appName);
    QFETCH(bool, picturesThere);
    QFETCH(QColor, expected);
    ToolbarFixture fixture;
    fixture.app()->frame()->setAppName(appName);
    // "other/" is appended directly, so this counts on imageDir ending with a separator.
    const QString folder = fixture.app()->frame()->getParameters(QStringLiteral("imageDir")).toString() + QStringLiteral("other/");
    // The pictures have to be on disk before the strip is set up and its rows are made. In the
    // last case they are not written, and the buttons must stay without an icon.
    if (picturesThere) {
        QVERIFY(QDir().mkpath(folder));
        QImage picture(30, 30, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder + QStringLiteral("page_more.png")));
        picture.fill(Qt::blue);
        QVERIFY(picture.save(folder + QStringLiteral("page_menu.png")));
    }
    ExamplePresentation presentation(2);
    ZBThumbnailListWidget strip;
    strip.setIZBApplication(fixture.app());
    strip.init(QVariantMap());
    strip.bindPresentation(fixture.app()->canvas(), &presentation);
    // Brings in a third row by the other route, so rows made by binding and by adding are both
    // checked: 2 + 1 = 3.
    strip.processAddListItems({presentation.appendSlide()});

    QCOMPARE(strip.count(), 3);
    for (int i = 0; i < strip.count(); ++i) {
        const QIcon icon = rowOf(strip, i)->menuButton()->icon();
        // An invalid colour in the table stands for "no icon", so the two conditions must be
        // opposites.
        QCOMPARE(icon.isNull(), !expected.isValid());
        if (expected.isValid())
            QCOMPARE(icon.pixmap(15, 15).toImage().pixelColor(7, 7), expected);
    }
}

void TestThumbnailStrip::iconLablePaintsFrame_data()
{
    QTest::addColumn<bool>("withPixmap");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("frame");
    QTest::newRow("unselected") << true << false << QColor(Qt::green);
    QTest::newRow("selected") << true << true << QColor(Qt::red);
    // Magenta is the background the test fills in beforehand; expecting it means that without a
    // pixmap nothing is painted, not even a frame, although the label is selected.
    QTest::newRow("no pixmap") << false << true << QColor(Qt::magenta);
}

void TestThumbnailStrip::iconLablePaintsFrame()
{
    QFETCH(bool, withPixmap);
    QFETCH(bool, selected);
    QFETCH(QColor, frame);
    QVariantMap map;
    map.insert(QStringLiteral("PenColorSelected"), QStringLiteral("#ff0000"));
    map.insert(QStringLiteral("PenColorUnselected"), QColor(Qt::green));
    IconLable label(map);
    label.setText(QStringLiteral("label text"));
    label.resize(200, 113);
    QPixmap picture(200, 113);
    picture.fill(Qt::blue);
    if (withPixmap)
        label.setPixmapPointer(&picture);
    label.setSelected(selected);

    QImage image(200, 113, QImage::Format_ARGB32);
    // Any pixel that is still magenta afterwards was not touched by the label.
    image.fill(Qt::magenta);
    // DrawChildren alone leaves out DrawWindowBackground, which would otherwise fill the image and
    // wipe out the magenta marker.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    // In a 200 by 113 label, (0, 50) lies on the left edge, (100, 0) on the top edge and (100, 56)
    // in the middle, so the frame and the picture are probed separately.
    QCOMPARE(image.pixelColor(0, 50), frame);
    QCOMPARE(image.pixelColor(100, 0), frame);
    QCOMPARE(image.pixelColor(100, 56), withPixmap ? QColor(Qt::blue) : QColor(Qt::magenta));
}

// Rows are styled by palette and font; they must look as rows given the
// style sheets "QFrame{background-color:rgba(0,0,0,0);}" (row) and
// "QLabel{font-size:12px;}" (number) do: in the strip, drawn alone, plain,
// highlighted and plainified again.
void TestThumbnailStrip::rowsLookAsRowStyleSheetsMadeThem()
{
    // Another application font size, so that the number's 12 pixels show.
    const QFont applicationFont = QApplication::font();
    // A failed QCOMPARE returns from the test at once. The guard restores the font on that path
    // too, so later tests do not run with 20-pixel text.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(applicationFont); });
    QFont large = applicationFont;
    large.setPixelSize(20);
    QApplication::setFont(large);
    {
        // The inner block destroys both hosts before the guard puts the old font back.
        StripHost host(3);
        StripHost styled(3);
        for (int i = 0; i < styled.strip.count(); ++i) {
            FrameListItem *row = rowOf(styled.strip, i);
            // Palette and font are reset first, so that the reference rows get their look from the
            // style sheets alone.
            row->setPalette(QPalette());
            row->indexLabel()->setFont(QFont());
            row->setStyleSheet(QStringLiteral("QFrame{background-color:rgba(0,0,0,0);}"));
            row->indexLabel()->setStyleSheet(QStringLiteral("QLabel{font-size:12px;}"));
        }
        for (StripHost *each : {&host, &styled}) {
            each->strip.resize(240, 420);
            each->strip.show();
            QCoreApplication::processEvents();
            // Selecting 0 and then 1 leaves one row in each state: row 0 highlighted and set back,
            // row 1 highlighted, row 2 never touched.
            each->select(0);
            each->select(1);
            QCoreApplication::processEvents();
        }

        QCOMPARE(host.strip.grab().toImage(), styled.strip.grab().toImage());
        for (int i = 0; i < host.strip.count(); ++i) {
            FrameListItem *row = rowOf(host.strip, i);
            FrameListItem *reference = rowOf(styled.strip, i);
            // 12 against the application's 20 pixels: a row that merely inherited the application
            // font would fail here.
            QCOMPARE(QFontInfo(row->indexLabel()->font()).pixelSize(), 12);
            QCOMPARE(row->indexLabel()->font(), reference->indexLabel()->font());
            QCOMPARE(row->grab().toImage(), reference->grab().toImage());
        }
    }
}

void TestThumbnailStrip::menuEnabling_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("highlighted"); // -1: none
    // The list must be in menu order, because the test collects the disabled identifiers while
    // walking through the menu.
    QTest::addColumn<QStringList>("disabled");
    const QString prepare = QStringLiteral("ID_MODE_PREPARE");
    const QStringList clipboard = {"ID_SLIDE_CUT", "ID_SLIDE_COPY", "ID_SLIDE_PASTE"};
    QTest::newRow("middle, prepare") << prepare << 4 << 1 << QStringList();
    // Teaching mode switches off cut, copy and paste only; deleting and moving stay available.
    QTest::newRow("teaching") << QStringLiteral("ID_MODE_TEACHING") << 4 << 1 << clipboard;
    QTest::newRow("first") << prepare << 4 << 0 << QStringList({"ID_SLIDE_UP", "ID_SLIDE_TOP"});
    QTest::newRow("last") << prepare << 4 << 3 << QStringList({"ID_SLIDE_DOWN", "ID_SLIDE_BOTTOM"});
    QTest::newRow("single") << prepare << 1 << 0 << QStringList({"ID_SLIDE_UP", "ID_SLIDE_DOWN", "ID_SLIDE_TOP", "ID_SLIDE_BOTTOM"});
    // Without a highlight the menu treats the position like the first row: the upward moves are
    // off, while the downward ones stay enabled even though choosing them does nothing.
    QTest::newRow("no highlight") << prepare << 3 << -1 << QStringList({"ID_SLIDE_UP", "ID_SLIDE_TOP"});
}

void TestThumbnailStrip::menuEnabling()
{
    QFETCH(QString, mode);
    QFETCH(int, slides);
    QFETCH(int, highlighted);
    QFETCH(QStringList, disabled);
    StripHost host(slides, mode);
    if (highlighted >= 0)
        host.select(highlighted);

    QStringList ids;
    QStringList offIds;
    QStringList texts;
    // Everything needed is copied out while the menu is open, since the actions are not to be used
    // once it has closed.
    withOpenMenu(host.strip, [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            ids << action->property("b_ID").toString();
            texts << action->text();
            if (!action->isEnabled())
                offIds << action->property("b_ID").toString();
        }
    });
    QCOMPARE(ids, kMenuIds);
    QCOMPARE(texts, kMenuIds); // no translation installed: the identifiers show
    QCOMPARE(offIds, disabled);
}

void TestThumbnailStrip::menuWithoutIdsIsEmpty()
{
    ToolbarFixture fixture;
    ZBThumbnailListWidget strip;
    strip.setIZBApplication(fixture.app());
    strip.init(QVariantMap());
    // Starts at -1 so that a callback that never ran cannot be mistaken for an empty menu.
    int actions = -1;
    withOpenMenu(strip, [&](QMenu *menu) { actions = menu->actions().size(); });
    QCOMPARE(actions, 0);
}

void TestThumbnailStrip::menuTextsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en_US") << QStringLiteral("en_US")
                           << QStringList({"Cut", "Copy", "Paste", "Delete", "Move Up", "Move Down", "Move to Top", "Move to Bottom"});
    // Same order as kMenuIds, because the shown texts are compared as one list.
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN")
                           << QStringList({"剪切", "复制", "粘贴", "删除", "上移", "下移", "置顶", "置底"});
}

void TestThumbnailStrip::menuTextsAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_%1.qm").arg(language)));
    // Installed before the host is built, so the translation is in place both when the strip is
    // set up and when the menu opens.
    QCoreApplication::installTranslator(&translator);
    StripHost host(2);
    QStringList shown;
    withOpenMenu(host.strip, [&](QMenu *menu) {
        for (QAction *action : menu->actions())
            shown << action->text();
    });
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, texts);
}

void TestThumbnailStrip::copyAndPaste()
{
    StripHost host(5);
    host.select(2);
    IZBSlide *third = host.slide(2);
    host.choose(QStringLiteral("ID_SLIDE_COPY"));
    // Copying only remembers the slide's pointer; the presentation is not involved until the
    // paste.
    QCOMPARE(host.strip.copiedSlide(), third);
    QVERIFY(host.presentation.deleted.isEmpty());

    host.choose(QStringLiteral("ID_SLIDE_PASTE"));
    QCOMPARE(host.presentation.pasteAfter, QVector<IZBSlide *>({third}));
    QCOMPARE(host.presentation.pasted.last(), QVector<IZBSlide *>({third}));
    QCOMPARE(host.strip.count(), 6);
    // The highlight moves to the pasted slide: it goes in after index 2, becomes index 3 and shows
    // the number 4.
    QCOMPARE(host.strip.getCurrentItem(), rowOf(host.strip, 3));
    QCOMPARE(host.strip.getCurrentIndex(), QStringLiteral("4"));
    QCOMPARE(rowSlideIds(host.strip), host.presentation.slideIds());

    // The clipboard stays: the second paste goes after the pasted slide.
    IZBSlide *pasted = host.slide(3);
    // The copied slide is still the third, but the place is now after the slide just pasted, so
    // the new one gets index 4 and the number 5, and the strip has seven rows.
    host.choose(QStringLiteral("ID_SLIDE_PASTE"));
    QCOMPARE(host.presentation.pasteAfter.last(), pasted);
    QCOMPARE(host.presentation.pasted.last(), QVector<IZBSlide *>({third}));
    QCOMPARE(host.strip.count(), 7);
    QCOMPARE(host.strip.getCurrentIndex(), QStringLiteral("5"));
    QCOMPARE(rowSlideIds(host.strip), host.presentation.slideIds());
    QCOMPARE(rowTexts(host.strip), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
}

void TestThumbnailStrip::cutThenPasteUsesTheDeletedSlide()
{
    StripHost host(3);
    host.select(0);
    IZBSlide *first = host.slide(0);
    const QString color = first->getParameters(QStringLiteral("BackColor")).toString();
    host.choose(QStringLiteral("ID_SLIDE_CUT"));
    QCOMPARE(host.presentation.deleted, QVector<QVector<IZBSlide *>>({{first}}));
    QCOMPARE(host.presentation.getSlideCount(), 2);
    // Plays the host's answer to the cut: the rows are re-synced and the highlight goes to the
    // slide that is now first, so the paste lands at index 1.
    host.select(0);

    // The presentation kept the deleted slide alive for the paste.
    host.choose(QStringLiteral("ID_SLIDE_PASTE"));
    QCOMPARE(host.presentation.pasted.last(), QVector<IZBSlide *>({first}));
    QCOMPARE(host.presentation.getSlideCount(), 3);
    // The pasted slide at index 1 must carry the colour of the slide that was cut, though that one
    // had already left the presentation.
    QCOMPARE(host.slide(1)->getParameters(QStringLiteral("BackColor")).toString(), color);
    QCOMPARE(host.strip.getShowCount(), 3);
    QCOMPARE(rowSlideIds(host.strip).mid(0, 3), host.presentation.slideIds());
}

void TestThumbnailStrip::deleteHidesRowAtOnce()
{
    StripHost host(4);
    host.select(1);
    IZBSlide *second = host.slide(1);
    host.choose(QStringLiteral("ID_SLIDE_DELETE"));

    // The row disappears before the host has answered, so the user sees the deletion at once.
    QVERIFY(host.strip.item(1)->isHidden());
    QCOMPARE(host.presentation.deleted, QVector<QVector<IZBSlide *>>({{second}}));
    // Until the host answers, the rows keep their old slides and the hidden row keeps the
    // highlight.
    QCOMPARE(rowSlideIds(host.strip), QStringList({"slide-1", "slide-2", "slide-3", "slide-4"}));
    QCOMPARE(host.strip.getCurrentItem(), rowOf(host.strip, 1));

    host.select(1);
    QCOMPARE(rowSlideIds(host.strip).mid(0, 3), QStringList({"slide-1", "slide-3", "slide-4"}));
    // The re-sync gives row 1 to slide-3 and shows it again, while the surplus row at the end is
    // hidden in its place.
    QVERIFY(!host.strip.item(1)->isHidden());
    QVERIFY(host.strip.item(3)->isHidden());
}

// Runs the whole menu with no row highlighted. Copy takes nothing, so the paste that follows has
// an empty clipboard and must not reach the presentation.
void TestThumbnailStrip::withoutHighlightNothingMovesOrIsDeleted()
{
    StripHost host(3);
    for (const QString &id : kMenuIds)
        host.choose(id);
    QVERIFY(!host.strip.copiedSlide());
    QVERIFY(host.presentation.deleted.isEmpty());
    QVERIFY(host.presentation.zOrder.empty());
    QVERIFY(host.presentation.pasted.isEmpty());
    QCOMPARE(host.strip.getShowCount(), 3);
}

void TestThumbnailStrip::moves_data()
{
    QTest::addColumn<QString>("id");
    // Counted after the deletion named in the next column, if there is one.
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<int>("deleted"); // a slide deleted first, -1: none
    // For menu moves this is the moved slide itself, or none if it stands in the first row.
    QTest::addColumn<QString>("reference");
    // The slide after which the moved one ends up, or none for the very front. Moving slide-4 up
    // one place in a row of four therefore names slide-2, not slide-3, which it passes.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("up from the fourth") << "ID_SLIDE_UP" << 3 << -1 << "slide-4" << "slide-2"
                                        << QStringList({"slide-1", "slide-2", "slide-4", "slide-3"});
    QTest::newRow("up from the second") << "ID_SLIDE_UP" << 1 << -1 << "slide-2" << "(none)"
                                        << QStringList({"slide-2", "slide-1", "slide-3", "slide-4"});
    QTest::newRow("top") << "ID_SLIDE_TOP" << 2 << -1 << "slide-3" << "(none)"
                         << QStringList({"slide-3", "slide-1", "slide-2", "slide-4"});
    QTest::newRow("down from the first") << "ID_SLIDE_DOWN" << 0 << -1 << "(none)" << "slide-2"
                                         << QStringList({"slide-2", "slide-1", "slide-3", "slide-4"});
    QTest::newRow("bottom") << "ID_SLIDE_BOTTOM" << 1 << -1 << "slide-2" << "slide-4"
                            << QStringList({"slide-1", "slide-3", "slide-4", "slide-2"});
    // After a deletion the surplus last row is hidden and holds a stale slide.
    QTest::newRow("bottom past a hidden row") << "ID_SLIDE_BOTTOM" << 0 << 2 << "(none)" << "slide-4"
                                              << QStringList({"slide-2", "slide-4", "slide-1"});
}

void TestThumbnailStrip::moves()
{
    QFETCH(QString, id);
    QFETCH(int, highlighted);
    QFETCH(int, deleted);
    QFETCH(QString, reference);
    QFETCH(QString, target);
    QFETCH(QStringList, order);
    StripHost host(4);
    if (deleted >= 0) {
        host.presentation.deleteSlides({host.slide(deleted)});
        // Drops the record of the test's own deletion; the deletion itself remains in the
        // presentation.
        host.presentation.deleted.clear();
    }
    host.select(highlighted);
    // Taken before the move, because afterwards the same index names another slide.
    IZBSlide *moved = host.slide(highlighted);

    host.choose(id);
    QCOMPARE(host.presentation.zOrder.size(), size_t(1));
    const ZOrderCall &call = host.presentation.zOrder.front();
    QCOMPARE(call.moved, QVector<IZBSlide *>({moved}));
    QCOMPARE(idOf(call.reference), reference);
    QCOMPARE(idOf(call.target), target);
    QCOMPARE(host.presentation.slideIds(), order);
    QCOMPARE(host.strip.getCurrentItem(), rowOf(host.strip, highlighted)); // rows wait for the host

    host.strip.setListItemSelected(moved);
    // The cut to order.size() leaves out the hidden surplus row in the case with a deletion.
    QCOMPARE(rowSlideIds(host.strip).mid(0, order.size()), order);
}

void TestThumbnailStrip::rowDragReportsHighlightedSlide_data()
{
    QTest::addColumn<int>("from");
    // Qt counts this row before the dragged one is taken out, and the row lands in front of it.
    // Moving 0 to 3 therefore ends at index 2, right after slide-3, and 4 means the end of four
    // rows.
    QTest::addColumn<int>("to"); // the model's destination row
    // Unlike the menu moves, a drag names the slide that stood before the dragged one, or none if
    // it was first.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("target");
    QTest::newRow("third above the first") << 2 << 0 << "slide-2" << "(none)";
    QTest::newRow("first below the third") << 0 << 3 << "(none)" << "slide-3";
    QTest::newRow("second past the end") << 1 << 4 << "slide-1" << "slide-4";
}

void TestThumbnailStrip::rowDragReportsHighlightedSlide()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, before);
    QFETCH(QString, target);
    StripHost host(4);
    IZBSlide *dragged = host.slide(from);
    // The press: the strip reports it, the host highlights the row.
    connect(&host.strip, &ZBThumbnailListWidget::sigCurrentListItemPressed, &host.strip,
            &ZBThumbnailListWidget::setListItemSelected);
    // Acts as the press that starts a drag. It has to come first, because the strip reports the
    // highlighted slide as the one moved.
    host.strip.slotFind(host.strip.item(from));
    QCOMPARE(host.strip.getCurrentItem()->getSlide(), dragged);

    // Moves the row in the list's own model. The strip has to notice this and pass it on as a
    // single z-order call.
    QVERIFY(host.strip.model()->moveRow(QModelIndex(), from, QModelIndex(), to));

    QCOMPARE(host.presentation.zOrder.size(), size_t(1));
    const ZOrderCall &call = host.presentation.zOrder.front();
    QCOMPARE(call.moved, QVector<IZBSlide *>({dragged}));
    QCOMPARE(idOf(call.reference), before);
    QCOMPARE(idOf(call.target), target);
    host.strip.setListItemSelected(dragged);
    QCOMPARE(rowSlideIds(host.strip), host.presentation.slideIds());
}

void TestThumbnailStrip::realMenuRunsChosenCommand()
{
    StripHost host(3);
    host.select(1);
    QSignalSpy noAnimations(&host.strip, &ZBThumbnailListWidget::signal_SetStatus_NoAnimationsRun);
    QPointer<QMenu> opened;
    withOpenMenu(host.strip, [&](QMenu *menu) {
        opened = menu;
        QVERIFY(menu->isVisible());
        const QList<QAction *> actions = menu->actions();
        // Works because the menu keeps the order of kMenuIds, so an identifier's index is also its
        // action's index.
        QAction *remove = actions.at(kMenuIds.indexOf(QStringLiteral("ID_SLIDE_DELETE")));
        remove->trigger();
    });
    QCOMPARE(noAnimations.count(), 1);
    QCOMPARE(host.presentation.deleted.size(), 1);
    QVERIFY(!host.strip.pageMenu());
    // Deferred deletions are normally handled by an event loop, and the test does not return to
    // one here, so they are delivered by hand before checking that the menu is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(opened.isNull());

    // The row's menu button opens it too, announcing the opening twice.
    noAnimations.clear();
    host.select(0);
    withOpenMenu(host.strip, [](QMenu *) {});
    QCOMPARE(noAnimations.count(), 1);
    // Queued before the click, since click() returns only after the menu has closed.
    QTimer::singleShot(0, &host.strip, [&] {
        QVERIFY(host.strip.pageMenu());
        host.strip.pageMenu()->close();
    });
    rowOf(host.strip, 0)->menuButton()->click();
    // One signal from the opening through withOpenMenu and two from the button make three.
    QCOMPARE(noAnimations.count(), 3);
}

void TestThumbnailStrip::deactivatedMenuIsForgotten()
{
    StripHost host(3);
    host.select(1);
    QPointer<QMenu> opened;
    withOpenMenu(host.strip, [&](QMenu *menu) {
        opened = menu;
        // Sent straight to the menu, so the test does not depend on the window system really
        // moving the focus. sendEvent delivers it at once, so an event on the stack is enough.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(menu, &deactivate);
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(opened.isNull());
    QVERIFY(!host.strip.pageMenu());

    // A choice arriving late, and the next opening, find no stale menu.
    host.choose(QStringLiteral("ID_SLIDE_COPY"));
    // Losing the menu does not touch the highlight, so the late copy still takes the slide at
    // index 1.
    QCOMPARE(host.strip.copiedSlide(), host.slide(1));
    int actions = 0;
    withOpenMenu(host.strip, [&](QMenu *menu) { actions = menu->actions().size(); });
    // A full set of actions shows that a new menu was built, neither empty nor with the entries
    // added twice.
    QCOMPARE(actions, kMenuIds.size());
}

// Supplies main() with a QApplication, which the widgets need. The .moc include below is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestThumbnailStrip)
#include "tst_thumbnailstrip.moc"
