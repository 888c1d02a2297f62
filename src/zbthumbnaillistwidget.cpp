// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zbthumbnaillistwidget.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/toolbuttonicons.h"
#include "framelistitem.h"
#include "host/hostmetatypes.h"
#include "host/izbapplication.h"
#include "host/izbcanvas.h"
#include "host/izbcommandtarget.h"
#include "host/izbpresentation.h"
#include "host/izbslide.h"
#include "iconlable.h"
#include "menuwidgets/menudeactivatehide.h"
#include "pagemenurules.h"
#include "panelforgelog.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Keeps a strip of slide rows in step with a presentation owned by the host, and turns presses,
// menu choices and drags on those rows into requests to it. The row-building methods share
// makeRow, which gives the row a pixmap that its slide also gets. Deleting, moving or dragging
// changes the presentation first; setListItemSelected then matches rows to slides by position,
// renumbers them and moves the highlight. Slides behind existing rows are looked up through
// liveSlide before they go back to the host, because it may have freed them. The application has
// to be set before init, and init has to run before rows are made, since rows are set up from its
// map.
const QSize kRowSize(224, 123);
const QSize kThumbnailSize(200, 113);
const QSize kMenuIconSize(15, 15);

}

ZBThumbnailListWidget::ZBThumbnailListWidget(QWidget *parent)
    : QListWidget(nullptr)
{
    Q_UNUSED(parent)
    PanelForge::registerHostMetaTypes();
    setFocusPolicy(Qt::NoFocus);
    setSelectionRectVisible(true);
    setSpacing(0);
    setFixedWidth(240);
    // With this policy a right click is reported as customContextMenuRequested, which the
    // connection to ProvideContextMenu depends on.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDropIndicatorShown(true);
    setDragEnabled(true);
    // The list reorders its own rows on a drop. The presentation learns of it only through the
    // model's rowsMoved signal, connected below.
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::TargetMoveAction);
    setStyleSheet(QStringLiteral("QListWidget{background-color:rgba(0,0,0,0);border:no;}"
                                 "QListWidget::item{background-color:rgba(0,0,0,0);}"
                                 "QListWidget::item:selected{background-color:rgba(0,0,0,0);}"));
    connect(this, &QWidget::customContextMenuRequested, this, &ZBThumbnailListWidget::ProvideContextMenu);
    // A press comes before any drag it starts, so slotFind can record the row order that rowsMoved
    // later needs.
    connect(this, &QListWidget::itemPressed, this, &ZBThumbnailListWidget::slotFind);
    connect(model(), &QAbstractItemModel::rowsMoved, this, &ZBThumbnailListWidget::rowsMoved);
}

ZBThumbnailListWidget::~ZBThumbnailListWidget()
{
    // The rows go while the list is whole; the pixmaps after them.
    clearList();
}

void ZBThumbnailListWidget::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBThumbnailListWidget::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pIApp, "ZBThumbnailListWidget::init"))
        return;
    m_initMap = map;
    // Inserted after the host's map is copied, so the frame's values replace any "imageDir" or
    // "AppName" the caller passed.
    m_initMap.insert(QStringLiteral("imageDir"), PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir));
    m_initMap.insert(QStringLiteral("AppName"), PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::AppName));
}

void ZBThumbnailListWidget::retranslateUi()
{
}

QIcon ZBThumbnailListWidget::rowMenuIcon() const
{
    return QIcon(setToolButtonIcons(FrameListItem::iconPath(m_initMap), kMenuIconSize));
}

// bindPresentation passes the list as view and inserts nothing itself; the other callers pass null
// and insert the row at a chosen place. In both cases the caller must follow with
// setItemWidget(row, row), since one object serves as list entry and as widget.
FrameListItem *ZBThumbnailListWidget::makeRow(IZBSlide *slide, QListWidget *view, const QString &number, const QIcon &menuIcon)
{
    auto *row = new FrameListItem(slide, view);
    row->setup(m_initMap, menuIcon);
    row->setSizeHint(kRowSize);
    // The row and the slide keep bare pointers to this pixmap. Holding it by unique_ptr keeps its
    // address fixed when the vector grows; pixmaps stored by value would move and leave those
    // pointers dangling.
    m_thumbnails.push_back(std::make_unique<QPixmap>(kThumbnailSize));
    QPixmap *thumbnail = m_thumbnails.back().get();
    row->setIconPixmap(thumbnail);
    row->setIndex(number);
    if (slide) {
        // Stored as a QLabel pointer, so whoever reads the parameter needs to know only that type
        // and not the row's own label class.
        slide->setParameters(QStringLiteral("IconLabel"), QVariant::fromValue(static_cast<QLabel *>(row->iconLabel())));
        slide->setParameters(QStringLiteral("Thumbnail"), QVariant::fromValue(thumbnail));
    }
    // All rows share this slot, which finds out through sender() which button was clicked.
    connect(row->menuButton(), &QPushButton::clicked, this, &ZBThumbnailListWidget::PopupPageMenu);
    // Polished while it has no parent, the row is styled by the list's style
    // sheet once, when it joins the list; unpolished, its widgets would have
    // their style rules worked out on joining and again on being shown.
    row->ensurePolished();
    return row;
}

void ZBThumbnailListWidget::bindPresentation(IZBCanvas *canvas, IZBPresentation *presentation)
{
    // Both handles are replaced even when the presentation is null; in that case no rows are added
    // and liveSlide has no presentation to check against.
    m_pPresentation = PanelForge::HostPointer<IZBPresentation>(presentation);
    m_pCanvas = PanelForge::HostPointer<IZBCanvas>(canvas);
    if (!presentation)
        return;
    const int count = presentation->getSlideCount();
    const QIcon menuIcon = rowMenuIcon();
    for (int i = 0; i < count; ++i) {
        // Numbers count the slides from 1 whatever rows the list already has: three slides give
        // "1", "2" and "3".
        FrameListItem *row = makeRow(presentation->getSlide(i), this, QString::number(i + 1), menuIcon);
        setItemWidget(row, row);
    }
}

// The number is shown as given. pasteCurrentItem passes the zero-based row, which stands until
// setListItemSelected renumbers the rows.
FrameListItem *ZBThumbnailListWidget::processAddListItem(IZBSlide *slide, QListWidget *view, int number)
{
    return makeRow(slide, view, QString::number(number), rowMenuIcon());
}

void ZBThumbnailListWidget::processAddListItems(QVector<IZBSlide *> slides)
{
    const QIcon menuIcon = rowMenuIcon();
    for (int i = 0; i < slides.size(); ++i) {
        FrameListItem *row = makeRow(slides.at(i), nullptr, QString::number(i), menuIcon);
        // Inserting at i keeps the slides in order above the old rows: two slides put into a list
        // of three take rows 0 and 1, and the old rows start at 2.
        insertItem(i, row);
        setItemWidget(row, row);
    }
    // Sent once all the rows are in place, so a listener that calls back into the strip finds it
    // complete.
    if (!slides.isEmpty())
        emit sigCurrentListItemPressed(slides.first());
}

// Makes no row itself. The command goes to the host, and the code after it works on whatever rows
// the list has once the command returns.
void ZBThumbnailListWidget::addListItem(QString backColor)
{
    IZBCommandTarget *target = m_pIApp ? m_pIApp->getCommandTarget() : nullptr;
    if (!target) {
        qCWarning(lcPanelForge) << "ZBThumbnailListWidget::addListItem: no command target";
        return;
    }
    // Without a live canvas the list is still sent, but empty.
    QVector<IZBCanvas *> canvases;
    if (IZBCanvas *canvas = m_pCanvas.get())
        canvases << canvas;
    QVariantMap params;
    params.insert(QStringLiteral("canvases"), QVariant::fromValue(canvases));
    if (!backColor.isNull())
        params.insert(QStringLiteral("BackColor"), backColor);
    target->processCommand(QStringLiteral("ID_ZB_SLIDE_NEW"), params);

    qCDebug(lcPanelForge) << "ZBThumbnailListWidget::addListItem " << m_currentListItem;
    if (count() == 0)
        return;
    // Follow the new slide to the bottom only when the highlighted row was
    // the last one showing.
    int visibleBelow = 0;
    // Counts visible rows from the bottom up to and including the highlighted one. With five rows
    // showing, a highlight on the last gives 1 and the strip scrolls; on the fourth it gives 2 and
    // the view stays put. With no highlight the loop runs to the top and counts each visible row.
    for (int i = count() - 1; i >= 0; --i) {
        FrameListItem *row = rowAt(i);
        qCDebug(lcPanelForge) << "page :" << i << "pItem:" << row;
        if (row && row->isVisible())
            ++visibleBelow;
        if (row == m_currentListItem)
            break;
    }
    qCDebug(lcPanelForge) << "m_currentListItem == pItem :" << visibleBelow;
    if (visibleBelow == 1)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// The cast holds because the entries put into this list are FrameListItem objects. A number
// outside the list gives null.
FrameListItem *ZBThumbnailListWidget::rowAt(int row) const
{
    return static_cast<FrameListItem *>(item(row));
}

IZBSlide *ZBThumbnailListWidget::liveSlide(const FrameListItem *row) const
{
    // A null row gives null, so callers can pass m_currentListItem or a failed lookup without
    // testing it first.
    return row ? row->slide().live(m_pPresentation.get()) : nullptr;
}

QPixmap *ZBThumbnailListWidget::ownThumbnail(QPixmap *pixmap) const
{
    // Compares addresses only and never reads through the given pointer, so a stale one does no
    // harm here.
    const auto found = std::find_if(m_thumbnails.cbegin(), m_thumbnails.cend(),
                                    [pixmap](const std::unique_ptr<QPixmap> &own) { return own.get() == pixmap; });
    return found != m_thumbnails.cend() ? pixmap : nullptr;
}

void ZBThumbnailListWidget::setListItemSelected(IZBSlide *slide)
{
    IZBPresentation *presentation = m_pPresentation.get();
    if (!presentation)
        return;
    const int slideCount = presentation->getSlideCount();
    // Goes by slide count, not row count. Where there are more slides than rows, rowAt gives null
    // and the slide is passed over; no row is created here.
    for (int i = 0; i < slideCount; ++i) {
        FrameListItem *row = rowAt(i);
        if (!row)
            continue;
        IZBSlide *current = presentation->getSlide(i);
        row->setIndex(QString::number(i + 1));
        // Undoes the hiding done by deleteCurrentItem. After slide 2 of 4 is deleted, row 1 is
        // hidden; this pass shows it again with the former slide 3, row 2 takes slide 4, and row 3
        // is hidden as surplus.
        setRowHidden(i, false);
        // The row's old slide may be freed: its "ID" is the row's copy, and
        // another object under the same "ID" is taken over too.
        if (PanelForge::SlideHandle::idOf(current) != row->slideId() || current != row->getSlide()) {
            row->setSlide(current);
            if (current) {
                const QVariant thumbnail = current->getParameters(QStringLiteral("Thumbnail"));
                // The picture travels with the slide: if two slides swap places, their rows swap
                // pixmaps too. The slide must then be told its new label, or it would keep
                // pointing at the one in its former row.
                row->setIconPixmap(ownThumbnail(thumbnail.value<QPixmap *>()));
                current->setParameters(QStringLiteral("IconLabel"), QVariant::fromValue(static_cast<QLabel *>(row->iconLabel())));
            } else {
                row->setIconPixmap(nullptr);
            }
            row->iconLabel()->update();
        }
    }
    for (int i = slideCount; i < count(); ++i)
        setRowHidden(i, true);

    if (!slide) {
        if (m_currentListItem)
            m_currentListItem->setSelected(false);
        m_currentListItem = nullptr;
        setCurrentItem(nullptr);
        return;
    }
    // The lower of the two counts keeps rowAt from returning null below, and keeps surplus rows
    // out of the search.
    const int rows = qMin(slideCount, count());
    const QString id = PanelForge::SlideHandle::idOf(slide);
    for (int i = 0; i < rows; ++i) {
        FrameListItem *row = rowAt(i);
        // Matched by "ID", not by address. If no row matches, the method ends with the old
        // highlight unchanged.
        if (row->slideId() != id)
            continue;
        // The old row is cleared before the new one is set. They can be the same row, and the
        // reverse order would leave it unselected.
        if (m_currentListItem)
            m_currentListItem->setSelected(false);
        row->setSelected(true);
        m_currentListItem = row;
        setCurrentItem(row);
        emit sigRefreshSlideThumbnail(slide, QRectF(0, 0, 0, 0));
        return;
    }
}

QString ZBThumbnailListWidget::getCurrentIndex() const
{
    return m_currentListItem ? m_currentListItem->getIndex() : QString();
}

// Counts rows not hidden through setRowHidden; rows merely scrolled out of view are included.
int ZBThumbnailListWidget::getShowCount() const
{
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isRowHidden(i))
            ++shown;
    }
    return shown;
}

void ZBThumbnailListWidget::clearList()
{
    // The highlight and the pressed order hold bare row pointers, so they are dropped before the
    // rows they point to are deleted.
    m_currentListItem = nullptr;
    m_pPresentation = {};
    m_pCopySlide = {};
    m_pressedOrder.clear();
    // A row is the list entry and its own row widget at once: take it out
    // of the list, then delete it once.
    while (count() > 0)
        delete static_cast<FrameListItem *>(takeItem(count() - 1));
}

void ZBThumbnailListWidget::slotFind(QListWidgetItem *itemPressed)
{
    qCDebug(lcPanelForge) << "mousePressEvent:" << m_currentListItem;
    auto *row = static_cast<FrameListItem *>(itemPressed);
    // Pressing the row that is already highlighted reports nothing. The highlight itself does not
    // move here; that waits for setListItemSelected.
    IZBSlide *slide = row && row != m_currentListItem ? liveSlide(row) : nullptr;
    if (slide)
        emit sigCurrentListItemPressed(slide);
    // Recorded after the signal, so the order includes any change to the rows made by its
    // listeners.
    m_pressedOrder.clear();
    for (int i = 0; i < count(); ++i)
        m_pressedOrder << rowAt(i);
}

QMenu *ZBThumbnailListWidget::pageMenu() const
{
    return m_pPageMenu.data();
}

void ZBThumbnailListWidget::PopupPageMenu()
{
    emit signal_SetStatus_NoAnimationsRun();
    // Called directly rather than from a button's signal, sender() is null and no menu opens.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (button && dynamic_cast<FrameListItem *>(button->parentWidget()))
        setPageMenuPoint(QCursor::pos());
}

void ZBThumbnailListWidget::ProvideContextMenu(const QPoint &pos)
{
    // The position given is relative to the widget, but the menu opens at a screen position, so
    // the cursor's is used.
    Q_UNUSED(pos)
    setPageMenuPoint(QCursor::pos());
}

void ZBThumbnailListWidget::setPageMenuPoint(QPoint pt)
{
    emit signal_SetStatus_NoAnimationsRun();
    if (m_pPageMenu)
        m_pPageMenu->close();
    m_pPageMenu = new MenuDeactivateHide(this);
    m_pPageMenu->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setupPageMenu(m_pPageMenu);
    connect(m_pPageMenu, &QMenu::triggered, this, &ZBThumbnailListWidget::slotActionTriggerd);
    m_pPageMenu->show();
    m_pPageMenu->activateWindow();
    // Runs its own event loop until the menu closes, so slotActionTriggerd is called before this
    // returns. It sets m_pPageMenu to null, so the pointer must not be relied on after this line.
    m_pPageMenu->exec(pt);
}

int ZBThumbnailListWidget::currentNumber() const
{
    // An empty index converts to 0, so 0 stands for no highlighted row.
    return getCurrentIndex().toInt();
}

void ZBThumbnailListWidget::setupPageMenu(QMenu *menu)
{
    const QStringList ids = m_initMap.value(QStringLiteral("Menu_ID_List")).toStringList();
    QFont font = QApplication::font();
    const int fontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    // Qt accepts only a pixel size above 0, so otherwise the application font keeps its own size.
    if (fontHeight > 0)
        font.setPixelSize(fontHeight);
    menu->setFont(font);
    const bool prepare = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Mode) == QLatin1String("ID_MODE_PREPARE");
    const int current = currentNumber();
    const int shown = getShowCount();
    for (const QString &id : ids) {
        QAction *action = menu->addAction(PanelForge::identifierText(id));
        // The ID travels on the action and slotActionTriggerd reads it back, so the text shown
        // plays no part in choosing the command.
        action->setProperty("b_ID", id);
        action->setEnabled(PanelForge::pageMenuActionEnabled(id, prepare, current, shown));
    }
}

void ZBThumbnailListWidget::slotActionTriggerd(QAction *actionFrom)
{
    if (m_pPageMenu)
        m_pPageMenu->close();
    // Cleared before the command runs, so pageMenu already returns null if the host asks during
    // it.
    m_pPageMenu = nullptr;
    const QString id = actionFrom ? actionFrom->property("b_ID").toString() : QString();
    qCDebug(lcPanelForge) << "slotActionTriggerd:" << id;
    IZBSlide *slide = liveSlide(m_currentListItem);
    if (id == QLatin1String("ID_SLIDE_COPY"))
        copyCurrentItem(slide);
    else if (id == QLatin1String("ID_SLIDE_CUT"))
        cutCurrentItem(slide);
    else if (id == QLatin1String("ID_SLIDE_PASTE"))
        pasteCurrentItem();
    else if (id == QLatin1String("ID_SLIDE_DELETE"))
        deleteCurrentItem();
    else if (id == QLatin1String("ID_SLIDE_UP") || id == QLatin1String("ID_SLIDE_DOWN") || id == QLatin1String("ID_SLIDE_TOP")
             || id == QLatin1String("ID_SLIDE_BOTTOM"))
        moveCurrentSlide(id);
}

void ZBThumbnailListWidget::copyCurrentItem(IZBSlide *slide)
{
    m_pCopySlide = PanelForge::SlideHandle(slide);
}

void ZBThumbnailListWidget::cutCurrentItem(IZBSlide *slide)
{
    // The clipboard is filled first, while the slide still exists; the host may free it during the
    // deletion.
    m_pCopySlide = PanelForge::SlideHandle(slide);
    deleteCurrentItem();
}

void ZBThumbnailListWidget::deleteCurrentItem()
{
    IZBPresentation *presentation = m_pPresentation.get();
    IZBSlide *slide = liveSlide(m_currentListItem);
    if (!presentation || !slide)
        return;
    // Hidden before the host is called. If the host answers with setListItemSelected inside
    // deleteSlides, this row may already show the next slide, and hiding it afterwards would hide
    // the wrong one.
    setRowHidden(row(m_currentListItem), true);
    presentation->deleteSlides({slide});
}

void ZBThumbnailListWidget::pasteCurrentItem()
{
    IZBPresentation *presentation = m_pPresentation.get();
    IZBSlide *copied = m_pCopySlide.handle();
    if (!copied || !presentation)
        return;
    // A highlighted row whose slide has gone (deleted, not yet re-synced)
    // counts as none.
    IZBSlide *after = liveSlide(m_currentListItem);
    // Read before the host is called, which may move the highlight. With row 2 highlighted, two
    // pasted slides go to rows 3 and 4; with no live highlight, -1 makes the first one row 0.
    int position = after ? row(m_currentListItem) : -1;
    const QVector<IZBSlide *> inserted = presentation->pasteSlides(after, {copied});
    for (IZBSlide *slide : inserted) {
        ++position;
        FrameListItem *added = processAddListItem(slide, nullptr, position);
        insertItem(position, added);
        setItemWidget(added, added);
    }
    // Highlights the last pasted slide and also replaces the zero-based numbers given above.
    if (!inserted.isEmpty())
        setListItemSelected(inserted.last());
}

FrameListItem *ZBThumbnailListWidget::visibleRowFrom(int from, int step) const
{
    // The step must not be 0, or a hidden starting row would loop forever. A start outside the
    // list gives null at once.
    for (int i = from; i >= 0 && i < count(); i += step) {
        if (!isRowHidden(i))
            return rowAt(i);
    }
    return nullptr;
}

void ZBThumbnailListWidget::moveCurrentSlide(const QString &id)
{
    IZBPresentation *presentation = m_pPresentation.get();
    IZBSlide *moved = liveSlide(m_currentListItem);
    if (!presentation || !moved)
        return;
    const int position = row(m_currentListItem);
    qCDebug(lcPanelForge) << "ZBThumbnailListWidget count:" << count() << " currentRow:" << position;
    FrameListItem *reference = position > 0 ? m_currentListItem : nullptr;
    // The target is the row the slide is to come after, and null means the top, which is how
    // "ID_SLIDE_TOP" works without a branch. Moving up from row 3 searches from row 1, so the
    // slide lands between rows 1 and 2; from row 1 there is nothing to follow.
    FrameListItem *target = nullptr;
    if (id == QLatin1String("ID_SLIDE_UP"))
        target = position <= 1 ? nullptr : visibleRowFrom(position - 2, -1);
    else if (id == QLatin1String("ID_SLIDE_DOWN"))
        target = visibleRowFrom(position + 1, 1);
    else if (id == QLatin1String("ID_SLIDE_BOTTOM"))
        target = visibleRowFrom(count() - 1, -1);
    qCDebug(lcPanelForge) << "m_currentListItem:" << m_currentListItem << " itemTarget:" << target;
    presentation->updateSlidesZOrder({moved}, liveSlide(reference), liveSlide(target));
}

void ZBThumbnailListWidget::rowsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                                      const QModelIndex &destinationParent, int destinationRow)
{
    Q_UNUSED(sourceParent)
    Q_UNUSED(sourceEnd)
    Q_UNUSED(destinationParent)
    const int newRow = qMin(destinationRow, count());
    qCDebug(lcPanelForge) << "ZBThumbnailListWidget::rowsMoved. rowsMoved children().count:" << children().count()
                          << "nNewRow:" << newRow;
    IZBPresentation *presentation = m_pPresentation.get();
    // The slide moved is the highlighted row's, not one looked up from sourceStart. This relies on
    // the press before the drag having made the host highlight the dragged row.
    IZBSlide *moved = liveSlide(m_currentListItem);
    if (!presentation || !moved)
        return;
    const FrameListItem *before = sourceStart > 0 ? m_pressedOrder.value(sourceStart - 1) : nullptr;
    // Qt gives the destination as a row number from before the move, so it is looked up in the
    // order saved at the press; the list itself is already rearranged. Dropping row 0 between rows
    // 2 and 3 gives 3, and the target is old row 2. A drop at the top gives null.
    const FrameListItem *target = newRow > 0 ? m_pressedOrder.value(newRow - 1) : nullptr;
    presentation->updateSlidesZOrder({moved}, liveSlide(before), liveSlide(target));
}
