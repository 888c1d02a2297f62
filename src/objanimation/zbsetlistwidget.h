// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSETLISTWIDGET_H
#define ZBSETLISTWIDGET_H

#include "objanimation/animationlistview.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class QFrame;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class TreeItem;
class TreeModel;
class ZBListItemWidget;

// The list page of the animation panel: every animation of the active slide
// in play order, first the ones that run with the slide, then one group per
// trigger object under a header row naming it. A button bar above plays,
// adds, changes and moves animations. The page keeps no animation data: the
// rows point into the slide's animation model, and every change is written
// there first and then reported through signalClickButton. When the host
// destroys the model (it replaced its document), its rows leave the list
// at once; the next model shown brings rows of its own.
//
// Rows never die while they may still be running one of their own slots:
// they are hidden, queued, taken out of the list and deleted once control
// is back in the event loop.
//
// The rules of play order and numbering (ListOrder), of the play button
// (ListPlay) and of the selection (ListSelection) are plain functions of
// the rows as the list holds them; the page applies them to its widgets.
// EffectMenu builds the add and change buttons' menu, ListRowSettings the
// maps the rows are built from.
class ZBSetListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBSetListWidget(QWidget *parent = nullptr);
    ~ZBSetListWidget() override;

    // Must come before init.
    void setIZBApplication(IZBApplication *app) { m_pIApp = app; }
    // "width": the page width, 260 when absent.
    void init(const QVariantMap &map);
    void retranslateUi();
    void setListScrollHeight();
    // Rebuilds the list from the active slide and selects what the slide's
    // "selectedAnimations" names.
    void updatesAniamtions();

    // The list height for a frame mode and the default screen's heights:
    // never below 0, 0 for a mode other than preparation and teaching.
    static int listHeightFor(const QString &frameMode, int availableHeight, int fullHeight, int buttonBlock,
                             int titleBarHeight);

    // The group look-ups; each first takes queued rows out of the list.
    int getTriggerItemIndex(const QString &trigger);
    int getTriggerItemCount(const QString &trigger);
    int getTriggerClickCount(const QString &trigger);
    void deleteTriggerItemIndex(const QString &trigger);
    void updateListItemPlayNumber(const QString &trigger);
    void deleteListItemIndex();
    ZBListItemWidget *insertListItem(int index, const QVariantMap &settings, TreeItem *item, bool isAnimation);

    // Moving, trigger changes and deletion.
    void setUpOrDownListItem(bool bisUp);
    void changedItemTrigger(const QString &trigger, ZBListItemWidget *row);
    void changedIndexRow(int oldRow, int newRow, int offset, int playNumber);
    void addTriggerItemIndex(const QString &trigger, ZBListItemWidget *row);

    // Adding, changing and playing.
    QMenu *createEffectMenu(const QVariantMap &map);
    void addAnimationItem(const QString &effectId, const QString &trigger);
    void selectItemForIndex(const QStringList &ids, const QString &effectId);
    void playSelectedAnimations();

    QListWidget *listWidget() const { return m_ListWidget; }
    QMenu *effectMenu() const { return m_pEffectMenu; }
    QStringList selectedEffects() const { return m_selectEffectList; }
    QStringList addTargets() const { return m_addlistItem; }

Q_SIGNALS:
    bool signalClickButton(const QString &strID, const QVariantMap &param);
    void signalShowEffcectWindow(bool bVisible);
    void signalEffcectItemsStart(const QVariantMap &params);
    void signalEffcectWindowItemsSelect(const QStringList &effectList);
    void signal_SetStatus_NoAnimationsRun();

public Q_SLOTS:
    void slot_Animations_finished();
    void slot_setAnimations_State(const QVariantMap &params);
    void slotActionTriggerd_Menu(QAction *actionFrom);
    void slotActionTriggerd(ZBListItemWidget *item, QAction *actionFrom);
    void slotEffcectItemsStart(ZBListItemWidget *item, const QVariantMap &params);
    void slotButtonClicked();
    void slotListItem(QListWidgetItem *item);
    void slotItemSelectionChanged();
    void slotItemsSelect(const QVariantMap &params);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int countListHeight() const;
    void onSetList(TreeModel *model);
    void watchModel(TreeModel *model);
    void modelDestroyed();
    void getObjs_Aniamtions();
    void updateListItemPlayNumbers();
    // Numbers the `count` rows after `header` (from the top for "slide").
    void numberGroupRows(const QString &trigger, int count, int header);
    void takeOutRow(ZBListItemWidget *row);
    void queueRow(ZBListItemWidget *row);
    // The row settings map of a record: its data, the display keys and
    // the effect's options.
    QVariantMap rowSettings(TreeItem *record, const QStringList &options) const;
    // The model's group container, or null.
    TreeItem *groupContainer() const;
    ZBListItemWidget *rowAt(int index) const;
    static ZBListItemWidget *rowOf(QListWidgetItem *item);
    bool isListed(ZBListItemWidget *row) const;
    // Current without touching the selection, then selected: earlier
    // selected rows stay selected.
    void makeCurrentAndSelect(ZBListItemWidget *row);
    void selectItemForSignal();
    void selectedItemclear();
    void setSelectListItem(const QVariantMap &params);
    void setPlayButtonId(const QString &id);
    void runRowAction(ZBListItemWidget *item, const QString &id, QAction *actionFrom);

    int m_nWidth = 260;
    IZBApplication *m_pIApp = nullptr;
    QToolButton *m_pPlayBtn = nullptr;
    QToolButton *m_pAddBtn = nullptr;
    QToolButton *m_pChangeBtn = nullptr;
    QToolButton *m_pUpBtn = nullptr;
    QToolButton *m_pDownBtn = nullptr;
    QList<ZBListItemWidget *> m_listItemIndexDelete;
    QList<QListWidgetItem *> m_selectedItems;
    QStringList m_selectEffectList;
    QStringList m_addlistItem;
    QFrame *m_pBtnFrame = nullptr;
    QPointer<QMenu> m_pEffectMenu;
    AnimationListView *m_ListWidget = nullptr;
    // Rows are deleted later; the guard drops one that went.
    QPointer<ZBListItemWidget> m_pCurItem;
    // The host may replace or destroy the slide's model.
    QPointer<TreeModel> m_pTreeModel;
    QMetaObject::Connection m_modelGone;
    QString m_strMenuType;
    QString m_strImageDir;
    QSize m_buttonSize{-1, -1};
    QSize m_buttonPlus{-1, -1};
    int m_nFontHeight = 0;
    bool m_bItemSelectedFlag = false;
    bool m_bResetSelected = false;
};

#endif
