// The list page's changes of play order: moving the selection up and down
// across trigger groups, another trigger or trigger mode for one animation,
// and deleting it.
#include "objanimation/zbsetlistwidget.h"

#include "objanimation/zblistitemwidget.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"

#include <QAction>
#include <QListWidget>

#include <algorithm>

namespace {

const QString kSlide = QStringLiteral("slide");
const QString kActiveItem = QStringLiteral("activeItem");
const QString kActiveMode = QStringLiteral("activeMode");
const QString kActionIndex = QStringLiteral("actionIndex");
const QString kTrigger = QStringLiteral("ID_OBJANIMATION_ITEM_TRIGGER");
const QString kDelete = QStringLiteral("ID_OBJANIMATION_ITEM_DELETE");
// The part of a command id behind this prefix, in lower case, is the mode handed to the model:
// ID_OBJANIMATION_ACTIVEMODE_CLICK gives "click".
const QString kModePrefix = QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_");

// Takes the list by value and turns the copy round, so the member lists passed in keep their own
// order.
template<typename T>
QList<T> reversed(QList<T> list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

} // namespace

// Moves the whole selection one step, with a single row deciding the target: the first selected
// entry going up, the last one going down. The rows are not moved by hand. The model changes its
// order, the list is rebuilt from it, and the old selection is put back by id.
void ZBSetListWidget::setUpOrDownListItem(bool bisUp)
{
    // Kept by value so the same animations can be selected again after the rebuild, whatever the
    // signal and the rebuild do to m_selectEffectList.
    const QStringList selection = m_selectEffectList;
    m_selectedItems = m_ListWidget->selectedItems();
    if (m_selectedItems.isEmpty() || !m_pTreeModel)
        return;
    ZBListItemWidget *moving = rowOf(bisUp ? m_selectedItems.first() : m_selectedItems.last());
    if (!moving || moving->m_bTriggerItem)
        return;
    int neighbourRow = m_ListWidget->row(moving) + (bisUp ? -1 : 1);
    if (neighbourRow < 0 || neighbourRow >= m_ListWidget->count())
        return;
    ZBListItemWidget *neighbour = rowAt(neighbourRow);
    bool crossing = false;
    bool toSlide = false;
    // A header next to the moving row means the step leaves its group, so the row beyond the
    // header is the real neighbour. Going down, a header at the very end has nothing beyond it and
    // the move stops. Going up, a header in row 0 means no slide animation is listed yet; the
    // index becomes -1 and the target is the slide group itself.
    if (neighbour->m_bTriggerItem) {
        crossing = true;
        neighbourRow += bisUp ? -1 : 1;
        if (neighbourRow >= m_ListWidget->count())
            return;
        if (neighbourRow < 0)
            toSlide = true;
        else
            neighbour = rowAt(neighbourRow);
    }
    // Two headers in a row leave no animation to take a position from, so nothing moves.
    if (!toSlide && neighbour->m_bTriggerItem)
        return;

    // The same flag orders both the positions reported to the host and the ids given to the model,
    // so the two lists must keep using it together.
    const bool backwards = !bisUp || crossing;
    QVariantList changes;
    for (QListWidgetItem *selected : backwards ? reversed(m_selectedItems) : m_selectedItems) {
        const ZBListItemWidget *row = rowOf(selected);
        const TreeItem *record = row && !row->m_bTriggerItem ? row->treeItem() : nullptr;
        if (!record)
            continue;
        // Read before the model moves anything, because afterwards the record would give its new
        // place. A move into the empty slide group reports child number 0 in place of the record's
        // own.
        const QVariantMap position{{kActiveItem, record->data(kActiveItem)},
                                   {QStringLiteral("childnum"), toSlide ? 0 : record->childNumber()}};
        changes << QVariantMap{{record->data(kActionIndex).toString(), position}};
    }
    QVariantMap target{{kActiveItem, kSlide}, {QStringLiteral("childnum"), 1}};
    if (!toSlide) {
        const TreeItem *next = neighbour->treeItem();
        // With the neighbour at child number 4 the target is 5. It is 6 when the row moves up and
        // is itself child 0 of its parent.
        const int behind = bisUp && moving->treeItem()->childNumber() == 0 ? 2 : 1;
        target = {{kActiveItem, next->data(kActiveItem)}, {QStringLiteral("childnum"), next->childNumber() + behind}};
    }
    // The rebuild replaces the rows, so no pointers to list items may be held across it.
    m_selectedItems.clear();

    // The host learns where the animations were; the model moves them after.
    Q_EMIT signalClickButton(QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED"), {{QStringLiteral("change_pos"), changes}});
    // The host may destroy its model while handling the signal; the guarded pointer is then null.
    if (!m_pTreeModel)
        return;
    m_pTreeModel->changeAnimationsPos(backwards ? reversed(m_selectEffectList) : m_selectEffectList, target);
    updatesAniamtions();
    selectItemForIndex(selection, QString());
}

// Runs a command from a row's own menu. The row first becomes the only selection and the host is
// told. A null action ends there, so the call then just selects.
void ZBSetListWidget::slotActionTriggerd(ZBListItemWidget *item, QAction *actionFrom)
{
    if (!item || !item->treeItem())
        return;
    TreeItem *record = item->treeItem();
    m_selectEffectList.clear();
    m_ListWidget->clearSelection();
    if (isListed(item))
        m_ListWidget->setCurrentItem(item);
    // Written after the list's selection has changed, so that the ids name exactly this row's
    // record whatever that change did to them.
    m_selectEffectList = QStringList{record->data(kActionIndex).toString()};
    m_addlistItem = QStringList{record->data(QStringLiteral("targetID")).toString()};
    Q_EMIT signal_SetStatus_NoAnimationsRun();
    Q_EMIT signalEffcectWindowItemsSelect(m_selectEffectList);
    if (!actionFrom || !m_pTreeModel)
        return;
    // Rows still queued from an earlier command leave first, so the row indexes used by the
    // command count live rows.
    deleteListItemIndex();
    runRowAction(item, actionFrom->property("ID").toString(), actionFrom);
    slot_Animations_finished();
}

void ZBSetListWidget::runRowAction(ZBListItemWidget *item, const QString &id, QAction *actionFrom)
{
    TreeItem *record = item->treeItem();
    const QString actionIndex = record->data(kActionIndex).toString();
    // The host may have rebuilt the list inside the row's own command: the
    // model change still applies, and a rebuild shows it.
    const bool listed = isListed(item);
    // The group the row belonged to, noted before the command changes or deletes the record, since
    // its remaining rows need new play numbers at the end.
    QString regroup;
    if (id == kTrigger) {
        regroup = item->property("activeItem_old").toString();
        const QString trigger = actionFrom->property("activeItem").toString();
        if (!listed) {
            m_pTreeModel->changeActiveItem(actionIndex, trigger);
            updatesAniamtions();
            return;
        }
        changedItemTrigger(trigger, item);
        // Two groups change here: the one the row joins is numbered now, the one it left by the
        // call at the end.
        updateListItemPlayNumber(trigger);
    } else if (id.contains(kModePrefix)) {
        regroup = record->data(kActiveItem).toString();
        const QString mode = QString(id).remove(kModePrefix).toLower();
        // Hands over the old mode, so it has to run before the model takes the new one. The model
        // and the row's place in the list are both checked again afterwards, as "listed" may no
        // longer hold.
        item->setSignalClickButton(kActiveMode, record->data(kActiveMode).toString());
        if (!m_pTreeModel)
            return;
        m_pTreeModel->changeActiveMode({actionIndex}, mode);
        if (!isListed(item)) {
            updatesAniamtions();
            return;
        }
    } else if (id == kDelete) {
        regroup = record->data(kActiveItem).toString();
        if (listed) {
            // The row is queued, not deleted, because its own slot is still on the call stack.
            queueRow(item);
            item->setProperty("activeItem", QString());
        }
        m_pTreeModel->setDeleteAnimations({actionIndex}, QStringLiteral("delete"));
        Q_EMIT signalClickButton(kDelete, {{kDelete, QStringList{actionIndex}}});
        if (!listed)
            updatesAniamtions();
    }
    updateListItemPlayNumber(regroup);
}

// Puts the animation into the group of the given trigger, creating the group when it has no header
// index yet, and changes the model last.
void ZBSetListWidget::changedItemTrigger(const QString &trigger, ZBListItemWidget *row)
{
    const int header = getTriggerItemIndex(trigger);
    const int count = getTriggerItemCount(trigger);
    // Must follow the first look-up: that call takes queued rows out and can shift every index.
    // The later look-up finds the queue already empty, so this position stays right.
    const int position = m_ListWidget->row(row);
    const int clicks = getTriggerClickCount(trigger);
    if (header > -1)
        changedIndexRow(position, header, count, clicks);
    else
        addTriggerItemIndex(trigger, row);
    m_pTreeModel->changeActiveItem(row->treeItem()->data(kActionIndex).toString(), trigger);
}

QVariantMap ZBSetListWidget::replacementSettings(ZBListItemWidget *row)
{
    // The row's data as it hands it over, and the options its menu offers.
    QVariantMap settings = row->getItemData();
    settings.insert(QStringLiteral("m_effectOptionList"), row->m_rowMap.value(QStringLiteral("m_effectOptionList")));
    return settings;
}

// Replaces the row instead of moving it: a new row over the same record goes in at newRow +
// offset, and the old one is queued. An oldRow without a row changes nothing.
void ZBSetListWidget::changedIndexRow(int oldRow, int newRow, int offset, int playNumber)
{
    ZBListItemWidget *row = rowAt(oldRow);
    if (!row)
        return;
    QVariantMap settings = replacementSettings(row);
    queueRow(row);
    row->setProperty("activeItem", QString());
    settings.insert(QStringLiteral("playnumber"), playNumber);
    // The old row is only queued, so its record can still be read from it here.
    ZBListItemWidget *moved = insertListItem(newRow + offset, settings, row->treeItem(), true);
    m_ListWidget->setCurrentItem(moved);
}

// Starts a group that has no rows yet, with this animation as its first member.
void ZBSetListWidget::addTriggerItemIndex(const QString &trigger, ZBListItemWidget *row)
{
    queueRow(row);
    QVariantMap settings = replacementSettings(row);
    TreeItem *record = row->treeItem();
    record->setData(kActiveItem, trigger);
    const QString mode = record->data(kActiveMode).toString();
    settings.insert(kActiveItem, trigger);
    // The first row of a group is number 1, except on the slide, where an animation that does not
    // wait for a click gets 0.
    settings.insert(QStringLiteral("playnumber"), trigger == kSlide && mode != QLatin1String("click") ? 0 : 1);
    // Slide animations stand at the top without a header row, so index 0 is enough.
    if (trigger == kSlide) {
        insertListItem(0, settings, record, true);
        return;
    }
    // A new trigger group goes to the end: with 5 entries in the list, the header is inserted at 5
    // and the animation at 6. The header has no record behind it, hence the null item.
    const int last = m_ListWidget->count();
    insertListItem(last, {{kActiveItem, trigger}, {QStringLiteral("m_setFontSize"), m_nFontHeight}}, nullptr, false);
    ZBListItemWidget *moved = insertListItem(last + 1, settings, record, true);
    m_ListWidget->clearSelection();
    m_ListWidget->setCurrentItem(moved);
    moved->setSelected(true);
}
