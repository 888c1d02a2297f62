// The list page's selection, kept in step with the canvas both ways: what
// the user selects in the list is reported; what the host selects is shown
// and not sent back.
#include "objanimation/zbsetlistwidget.h"

#include "objanimation/zblistitemwidget.h"
#include "platform/treeitem.h"

#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QListWidget>

void ZBSetListWidget::makeCurrentAndSelect(ZBListItemWidget *row)
{
    m_ListWidget->setCurrentItem(row, QItemSelectionModel::NoUpdate);
    row->setSelected(true);
}

void ZBSetListWidget::slotItemSelectionChanged()
{
    if (m_ListWidget->selectedItems().isEmpty()) {
        if (!m_selectEffectList.isEmpty())
            selectedItemclear();
        return;
    }
    selectItemForSignal();
}

void ZBSetListWidget::selectItemForSignal()
{
    m_selectEffectList.clear();
    QStringList targets;
    for (int i = 0; i < m_ListWidget->count(); ++i) {
        ZBListItemWidget *row = rowAt(i);
        const TreeItem *record = row->m_bTriggerItem ? nullptr : row->treeItem();
        if (!record || !row->isSelected() || !record->data(QStringLiteral("valid")).toBool())
            continue;
        m_selectEffectList << record->data(QStringLiteral("actionIndex")).toString();
        targets << record->data(QStringLiteral("targetID")).toString();
    }
    if (m_bItemSelectedFlag) {
        m_bItemSelectedFlag = false;
        return;
    }
    m_addlistItem = targets;
    Q_EMIT signal_SetStatus_NoAnimationsRun();
    Q_EMIT signalEffcectWindowItemsSelect(m_selectEffectList);
    slot_Animations_finished();
}

void ZBSetListWidget::selectedItemclear()
{
    if (m_bResetSelected)
        return;
    m_selectEffectList.clear();
    m_addlistItem.clear();
    Q_EMIT signal_SetStatus_NoAnimationsRun();
    Q_EMIT signalEffcectWindowItemsSelect(m_selectEffectList);
    slot_Animations_finished();
}

void ZBSetListWidget::slotListItem(QListWidgetItem *item)
{
    ZBListItemWidget *row = rowOf(item);
    m_pCurItem = row;
    if (row && row->m_bTriggerItem)
        selectedItemclear();
}

void ZBSetListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (m_ListWidget && m_ListWidget->selectedItems().isEmpty() && !m_selectEffectList.isEmpty())
        selectedItemclear();
}

void ZBSetListWidget::slotEffcectItemsStart(ZBListItemWidget *item, const QVariantMap &params)
{
    // A row the list has let go of (the host rebuilt it inside one of the
    // row's commands) is no longer shown and selects nothing; nor does a
    // row whose record went with its model.
    if (!isListed(item) || !item->treeItem())
        return;
    m_ListWidget->clearSelection();
    m_selectEffectList = QStringList{item->treeItem()->data(QStringLiteral("actionIndex")).toString()};
    if (item != m_pCurItem) {
        m_pCurItem = item;
        Q_EMIT signal_SetStatus_NoAnimationsRun();
        Q_EMIT signalEffcectWindowItemsSelect(m_selectEffectList);
    }
    m_ListWidget->setCurrentItem(item);
    slot_Animations_finished();
    if (!params.isEmpty())
        Q_EMIT signalEffcectItemsStart(params);
}

void ZBSetListWidget::slotItemsSelect(const QVariantMap &params)
{
    m_selectEffectList.clear();
    m_ListWidget->clearSelection();
    m_addlistItem.clear();
    slot_Animations_finished();
    if (!params.isEmpty()) {
        m_bItemSelectedFlag = true;
        setSelectListItem(params);
    }
    // A request that matched no row must not swallow the user's next
    // selection.
    m_bItemSelectedFlag = false;
}

void ZBSetListWidget::setSelectListItem(const QVariantMap &params)
{
    m_addlistItem << params.keys();
    if (m_addlistItem.isEmpty())
        return;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        const QStringList wanted = it.value().toStringList();
        if (wanted.isEmpty())
            continue;
        for (int i = 0; i < m_ListWidget->count(); ++i) {
            ZBListItemWidget *row = rowAt(i);
            const TreeItem *record = row->m_bTriggerItem ? nullptr : row->treeItem();
            if (!record || record->data(QStringLiteral("targetID")).toString() != it.key()
                || !wanted.contains(record->data(QStringLiteral("actionIndex")).toString()))
                continue;
            m_bItemSelectedFlag = true;
            makeCurrentAndSelect(row);
        }
    }
    slot_Animations_finished();
}
