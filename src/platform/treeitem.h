// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TREEITEM_H
#define TREEITEM_H

#include <PanelForge/panelforge_export.h>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class TreeModel;

// One node of an animation model: the group container, a trigger group or
// an animation record, each carrying keyed data. The model owns every item
// (as its QObject children), also the ones it has taken out of the tree, so
// a pointer handed out earlier stays readable until the model goes.
class PANELFORGE_EXPORT TreeItem : public QObject
{
    Q_OBJECT
public:
    QVariant data(const QString &key) const;
    // 1 when the value changed, 0 when the item held it already. The keys
    // that place a record ("activeItem", "activeMode", "playnumber") follow
    // the model's operations; writing them here does not move the record.
    int setData(const QString &key, const QVariant &value);
    QVariantMap getAllData() const { return m_itemData; }

    // Null outside the range.
    TreeItem *child(int i) const;
    int childCount() const { return m_childItems.size(); }
    // Position under the parent from 0; 0 for an item out of the tree.
    int childNumber() const;
    // Null for the root and for an item the model has taken out.
    TreeItem *parentItem() const { return m_parentItem; }
    // A group: one of its records has "valid" true.
    bool haveValidItems() const;

private:
    friend class TreeModel;

    TreeItem(const QVariantMap &data, TreeModel *owner);

    void insertChild(int row, TreeItem *item);
    void takeChild(TreeItem *item);

    QVariantMap m_itemData;
    TreeItem *m_parentItem = nullptr;
    QVector<TreeItem *> m_childItems;
};

#endif
