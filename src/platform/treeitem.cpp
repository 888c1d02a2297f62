// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/treeitem.h"

#include "platform/treemodel.h"

// Keeps one node's keyed data and its links to parent and children. Linking here emits no row
// signals and renumbers nothing; the model does both around these calls. Each item is a QObject
// child of the model, wherever it sits in the tree.
TreeItem::TreeItem(const QVariantMap &data, TreeModel *owner)
    : QObject(owner)
    , m_itemData(data)
{
}

QVariant TreeItem::data(const QString &key) const
{
    return m_itemData.value(key);
}

int TreeItem::setData(const QString &key, const QVariant &value)
{
    const auto it = m_itemData.constFind(key);
    // A key that is missing counts as a change even when the value is invalid, so it gets stored.
    if (it != m_itemData.constEnd() && it.value() == value)
        return 0;
    m_itemData.insert(key, value);
    return 1;
}

TreeItem *TreeItem::child(int i) const
{
    return m_childItems.value(i, nullptr);
}

int TreeItem::childNumber() const
{
    return m_parentItem ? m_parentItem->m_childItems.indexOf(const_cast<TreeItem *>(this)) : 0;
}

bool TreeItem::haveValidItems() const
{
    for (const TreeItem *item : m_childItems) {
        if (item->data(QStringLiteral("valid")).toBool())
            return true;
    }
    return false;
}

void TreeItem::insertChild(int row, TreeItem *item)
{
    item->m_parentItem = this;
    m_childItems.insert(row, item);
}

void TreeItem::takeChild(TreeItem *item)
{
    m_childItems.removeOne(item);
    item->m_parentItem = nullptr;
}
