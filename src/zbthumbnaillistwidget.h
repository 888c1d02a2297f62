// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBTHUMBNAILLISTWIDGET_H
#define ZBTHUMBNAILLISTWIDGET_H

#include <PanelForge/common/hostpointer.h>
#include <PanelForge/common/slidehandle.h>
#include <PanelForge/panelforge_export.h>

#include <QList>
#include <QListWidget>
#include <QModelIndex>
#include <QPointer>
#include <QRectF>
#include <QVariantMap>
#include <QVector>

#include <memory>
#include <vector>

class FrameListItem;
class IZBApplication;
class IZBCanvas;
class IZBPresentation;
class IZBSlide;
class MenuDeactivateHide;
class QAction;
class QIcon;
class QMenu;
class QPixmap;

// The vertical strip of slide thumbnails beside the canvas. Every row hands
// its slide an empty pixmap ("Thumbnail") and its picture label
// ("IconLabel"); the host draws the slide into the pixmap. The strip owns
// the pixmaps and frees them when it is destroyed. Its page menu cuts,
// copies, pastes, deletes and moves slides on the bound presentation, and a
// row dragged to another place moves its slide there; the host answers
// every change with setListItemSelected, and the rows follow.
//
// The strip reads no slide the host may have freed (see IZBSlide): a row
// keeps its slide's "ID", and a slide goes back to the host only while
// the bound presentation still holds it (or, being a QObject, exists).
class PANELFORGE_EXPORT ZBThumbnailListWidget : public QListWidget
{
    Q_OBJECT
public:
    // The parent is not used: the strip starts as a window of its own until
    // the host places it.
    explicit ZBThumbnailListWidget(QWidget *parent = nullptr);
    ~ZBThumbnailListWidget() override;

    // Must come before init, addListItem and the page menu.
    void setIZBApplication(IZBApplication *app);
    // Keys "Menu_ID_List", "ItemSelectedStyleSheet", "PenColorSelected",
    // "PenColorUnselected"; "imageDir" and "AppName" come from the frame.
    void init(const QVariantMap &map);
    // Appends one row per slide; rows already there stay (clearList first
    // to show another presentation).
    void bindPresentation(IZBCanvas *canvas, IZBPresentation *presentation);
    // Inserts rows for `slides` at the top, numbered from 0 until the next
    // setListItemSelected, and reports the first as pressed.
    void processAddListItems(QVector<IZBSlide *> slides);
    // Asks the host for a new slide; "BackColor" is sent unless null.
    void addListItem(QString backColor = QString());
    // Brings the rows in line with the presentation's slides by position,
    // hides the surplus and highlights the row of `slide` (null: none).
    void setListItemSelected(IZBSlide *slide);
    FrameListItem *getCurrentItem() const { return m_currentListItem; }
    QString getCurrentIndex() const;
    int getShowCount() const;
    // Removes every row and forgets the presentation and the clipboard.
    void clearList();
    void retranslateUi();

    void copyCurrentItem(IZBSlide *slide);
    // The highlighted row's slide is deleted, whatever slide is passed.
    void cutCurrentItem(IZBSlide *slide);
    void deleteCurrentItem();
    void pasteCurrentItem();

    // The page menu while it is open, else null.
    QMenu *pageMenu() const;
    // The clipboard's slide as copied or cut, or null.
    IZBSlide *copiedSlide() const { return m_pCopySlide.handle(); }

Q_SIGNALS:
    void sigCurrentListItemPressed(IZBSlide *slide);
    void sigRefreshSlideThumbnail(IZBSlide *slide, QRectF rect);
    void signal_SetStatus_NoAnimationsRun();

public Q_SLOTS:
    void setPageMenuPoint(QPoint pt);
    void PopupPageMenu();
    void slotActionTriggerd(QAction *actionFrom);
    void rowsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd, const QModelIndex &destinationParent,
                   int destinationRow);
    void slotFind(QListWidgetItem *itemPressed);
    void ProvideContextMenu(const QPoint &pos);

protected:
    FrameListItem *processAddListItem(IZBSlide *slide, QListWidget *view, int number);

private:
    FrameListItem *makeRow(IZBSlide *slide, QListWidget *view, const QString &number, const QIcon &menuIcon);
    // The rows' page-menu picture, read once for each batch of rows.
    QIcon rowMenuIcon() const;
    FrameListItem *rowAt(int row) const;
    // The row's slide while the bound presentation holds it, else null.
    IZBSlide *liveSlide(const FrameListItem *row) const;
    // `pixmap` when this strip made it, else null: a row paints through the
    // pointer a slide hands back long after the slide handed it.
    QPixmap *ownThumbnail(QPixmap *pixmap) const;
    // The first row not hidden from `from` on, stepping by `step`.
    FrameListItem *visibleRowFrom(int from, int step) const;
    void setupPageMenu(QMenu *menu);
    void moveCurrentSlide(const QString &id);
    int currentNumber() const;

    QPointer<MenuDeactivateHide> m_pPageMenu;
    FrameListItem *m_currentListItem = nullptr;
    PanelForge::HostPointer<IZBPresentation> m_pPresentation;
    PanelForge::HostPointer<IZBCanvas> m_pCanvas;
    // A cut slide is no longer in the presentation: it is handed back to
    // the host's paste as it was taken, unread.
    PanelForge::SlideHandle m_pCopySlide;
    QVariantMap m_initMap;
    IZBApplication *m_pIApp = nullptr;
    QList<FrameListItem *> m_pressedOrder;
    // Every thumbnail ever handed to a slide; slides may hold them as long
    // as the strip lives.
    std::vector<std::unique_ptr<QPixmap>> m_thumbnails;
};

#endif
