// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TREEMODEL_H
#define TREEMODEL_H

#include <PanelForge/panelforge_export.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

class TreeItem;

// The object animations of one slide. The root's only child is the group
// container; its children are the trigger groups ("activeItem" "slide",
// always the first, or the id of a trigger object, in the order they were
// made); their children are the animation records, in play order, each
// known by its "actionIndex".
//
// After every change the records get their "playnumber" again: the slide
// group counts from 0 and a trigger group from 1; every "click" record
// but the first of a trigger group starts the next number, any other mode
// takes the current one, and a record whose "valid" is not true changes
// nothing. An empty trigger group disappears. Records taken out stay
// alive (readable, no longer in the tree) until the model is destroyed.
class PANELFORGE_EXPORT TreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TreeModel(QObject *parent = nullptr);
    ~TreeModel() override;

    // Every record of those objects, valid or not, keyed by "actionIndex".
    QVariantMap getObjs_Aniamtions(const QStringList &objIds) const;
    // The item of a record map, found by its "actionIndex".
    TreeItem *getOneTreeItem_ObjAnimation(const QVariantMap &record) const;
    // With `byActionIndex` the record with that "actionIndex", otherwise the
    // first record (in play order) of the object with that id. Null when none.
    TreeItem *getOneTreeItem_ObjAnimation(const QString &key, bool byActionIndex) const;

    // Appends a record to the group its "activeItem" names ("slide" when
    // empty; a missing group is made at the end). An "actionIndex" that is
    // empty or already in the model is replaced by a fresh one, so callers
    // read the index back from the item. Never null.
    TreeItem *insertOneObjAnimation(const QVariantMap &record);
    // New records `added` replaced `replaced` ones: the replaced records of
    // objects that got one of the new records are removed; the others and
    // the new records stay where they are.
    void insertAnimationsHasOne(const QStringList &added, const QStringList &replaced);
    // With `action` "delete" removes those records; true when one was removed.
    bool setDeleteAnimations(const QStringList &actionIndexes, const QString &action);
    // Moves records to {"activeItem": group, "childnum": position from 1}.
    // The moved records, kept in play order, take the place of the record
    // at that position of the group: after it when it follows them in the
    // same group, before it otherwise; past the end they are appended.
    void changeAnimationsPos(const QStringList &actionIndexes, const QVariantMap &target);
    // Moves one record to the end of `trigger`'s group (made when missing).
    void changeActiveItem(const QString &actionIndex, const QString &trigger);
    // "click", "from_previous" or "from_previous_end".
    void changeActiveMode(const QStringList &actionIndexes, const QString &mode);

    // The options of an effect, the default first; empty when it has none.
    QStringList getValidEffectOptions(const QString &effectId) const;
    // Replaces one effect's options in this model (empty: none).
    void setValidEffectOptions(const QString &effectId, const QStringList &options);

    // The item of an index; the root for an invalid index.
    TreeItem *getItem(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // DisplayRole: a record's "actionIndex", a group's "activeItem".
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    TreeItem *container() const;
    TreeItem *group(const QString &trigger) const;
    TreeItem *groupOrNew(const QString &trigger);
    QList<TreeItem *> records() const;
    QList<TreeItem *> recordsOf(const QStringList &actionIndexes) const;
    QString freshActionIndex() const;

    QModelIndex indexOf(TreeItem *item) const;
    void attach(TreeItem *item, TreeItem *parent, int row);
    void detach(TreeItem *item);
    void dropEmptyGroups();
    void renumber();

    TreeItem *m_rootItem;
    QHash<QString, QStringList> m_effectOptions;
};

#endif
