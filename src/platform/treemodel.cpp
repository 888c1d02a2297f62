// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/treemodel.h"

#include "panelforgelog.h"
#include "platform/treeitem.h"
#include "platform/uniqueid.h"

#include <algorithm>

namespace {

// Keeps animation records in a tree of root, container, groups and records, and numbers them for
// playing. Operations find records by walking the groups, then change the tree through attach()
// and detach(), which wrap each step in the row signals that views rely on. Where a group may have
// been emptied, dropEmptyGroups() runs next, and renumber() comes last. Items are taken out rather
// than deleted, so lists of pointers gathered before a change can be used throughout it.
const QString kActionIndex = QStringLiteral("actionIndex");
const QString kActiveItem = QStringLiteral("activeItem");
const QString kActiveMode = QStringLiteral("activeMode");
const QString kTargetId = QStringLiteral("targetID");
const QString kPlayNumber = QStringLiteral("playnumber");
const QString kSlide = QStringLiteral("slide");
const QString kClick = QStringLiteral("click");

// The options our effects offer, the default first. Effects not named here
// (fades, bounces, erasures, paths, property effects) have none.
QHash<QString, QStringList> defaultEffectOptions()
{
    const QStringList directions = {QStringLiteral("ID_OBJANIMATION_OPTION_FROM_BOTTOM"),
                                    QStringLiteral("ID_OBJANIMATION_OPTION_FROM_LEFT"),
                                    QStringLiteral("ID_OBJANIMATION_OPTION_FROM_RIGHT"),
                                    QStringLiteral("ID_OBJANIMATION_OPTION_FROM_TOP")};
    const QStringList orientations = {QStringLiteral("ID_OBJANIMATION_OPTION_HORIZONTAL"),
                                      QStringLiteral("ID_OBJANIMATION_OPTION_VERTICAL")};
    const QStringList inOut = {QStringLiteral("ID_OBJANIMATION_OPTION_IN"), QStringLiteral("ID_OBJANIMATION_OPTION_OUT")};
    return {
        {QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN"), directions},
        {QStringLiteral("ID_OBJANIMATION_ENTER_BLINDS"), orientations},
        {QStringLiteral("ID_OBJANIMATION_OUT_BLINDS"), orientations},
        {QStringLiteral("ID_OBJANIMATION_ENTER_CLEAVE"), orientations},
        {QStringLiteral("ID_OBJANIMATION_OUT_CLEAVE"), orientations},
        {QStringLiteral("ID_OBJANIMATION_ENTER_CIRCLE"), inOut},
        {QStringLiteral("ID_OBJANIMATION_OUT_CIRCLE"), inOut},
        {QStringLiteral("ID_OBJANIMATION_ENTER_ZOOM"), inOut},
        {QStringLiteral("ID_OBJANIMATION_OUT_ZOOM"), inOut},
    };
}

}

TreeModel::TreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_rootItem(new TreeItem({}, this))
    , m_effectOptions(defaultEffectOptions())
{
    // Built without row signals, since nothing can be connected to the model yet. The slide group
    // goes in first, and as new groups are appended and dropEmptyGroups() spares it, it stays at
    // row 0.
    auto *groups = new TreeItem({}, this);
    m_rootItem->insertChild(0, groups);
    groups->insertChild(0, new TreeItem({{kActiveItem, kSlide}}, this));
}

TreeModel::~TreeModel() = default;

TreeItem *TreeModel::container() const
{
    // Never null: the constructor puts the container there, and detach() is called for groups and
    // records alone.
    return m_rootItem->child(0);
}

TreeItem *TreeModel::group(const QString &trigger) const
{
    TreeItem *groups = container();
    for (int i = 0; i < groups->childCount(); ++i) {
        if (groups->child(i)->data(kActiveItem).toString() == trigger)
            return groups->child(i);
    }
    return nullptr;
}

TreeItem *TreeModel::groupOrNew(const QString &trigger)
{
    if (TreeItem *found = group(trigger))
        return found;
    auto *made = new TreeItem({{kActiveItem, trigger}}, this);
    // The caller has to put a record into the new group before dropEmptyGroups() runs, or the
    // group is taken out again.
    attach(made, container(), container()->childCount());
    return made;
}

QList<TreeItem *> TreeModel::records() const
{
    QList<TreeItem *> all;
    TreeItem *groups = container();
    for (int g = 0; g < groups->childCount(); ++g) {
        const TreeItem *grp = groups->child(g);
        for (int r = 0; r < grp->childCount(); ++r)
            all << grp->child(r);
    }
    return all;
}

QList<TreeItem *> TreeModel::recordsOf(const QStringList &actionIndexes) const
{
    QList<TreeItem *> found;
    // Walking the tree instead of the given list puts the result in play order, counts an index
    // given twice once and skips unknown ones.
    for (TreeItem *item : records()) {
        if (actionIndexes.contains(item->data(kActionIndex).toString()))
            found << item;
    }
    return found;
}

QString TreeModel::freshActionIndex() const
{
    QString id;
    do {
        id = makeUniqueId();
    } while (getOneTreeItem_ObjAnimation(id, true));
    return id;
}

QVariantMap TreeModel::getObjs_Aniamtions(const QStringList &objIds) const
{
    QVariantMap found;
    for (const TreeItem *item : records()) {
        // The map sorts by "actionIndex", so play order is lost here. The values are copies that
        // do not follow later changes.
        if (objIds.contains(item->data(kTargetId).toString()))
            found.insert(item->data(kActionIndex).toString(), item->getAllData());
    }
    return found;
}

TreeItem *TreeModel::getOneTreeItem_ObjAnimation(const QVariantMap &record) const
{
    return getOneTreeItem_ObjAnimation(record.value(kActionIndex).toString(), true);
}

TreeItem *TreeModel::getOneTreeItem_ObjAnimation(const QString &key, bool byActionIndex) const
{
    // A record lacking the field reads as an empty string and would match an empty key, so that
    // key is turned down first.
    if (key.isEmpty())
        return nullptr;
    const QString &field = byActionIndex ? kActionIndex : kTargetId;
    for (TreeItem *item : records()) {
        if (item->data(field).toString() == key)
            return item;
    }
    return nullptr;
}

TreeItem *TreeModel::insertOneObjAnimation(const QVariantMap &record)
{
    QVariantMap data = record;
    const QString wanted = data.value(kActionIndex).toString();
    // Checked before the item joins the tree; afterwards the lookup would find the item itself.
    if (wanted.isEmpty() || getOneTreeItem_ObjAnimation(wanted, true)) {
        const QString fresh = freshActionIndex();
        // Indexes of an earlier run can meet this run's counter again.
        qCWarning(lcPanelForge) << "TreeModel::insertOneObjAnimation: actionIndex" << wanted << "is taken, using" << fresh;
        data.insert(kActionIndex, fresh);
    }
    if (data.value(kActiveItem).toString().isEmpty())
        data.insert(kActiveItem, kSlide);

    // Inserting cannot empty a group, so renumber() is enough here.
    auto *item = new TreeItem(data, this);
    TreeItem *grp = groupOrNew(data.value(kActiveItem).toString());
    attach(item, grp, grp->childCount());
    renumber();
    return item;
}

void TreeModel::insertAnimationsHasOne(const QStringList &added, const QStringList &replaced)
{
    QStringList objects;
    for (const TreeItem *item : recordsOf(added))
        objects << item->data(kTargetId).toString();
    QStringList gone;
    for (const TreeItem *item : recordsOf(replaced)) {
        // An index in both lists is kept. With "7" on object A added and "3" on A and "4" on B
        // replaced, only "3" goes: B received no new record.
        if (!added.contains(item->data(kActionIndex).toString()) && objects.contains(item->data(kTargetId).toString()))
            gone << item->data(kActionIndex).toString();
    }
    setDeleteAnimations(gone, QStringLiteral("delete"));
}

bool TreeModel::setDeleteAnimations(const QStringList &actionIndexes, const QString &action)
{
    if (action != QLatin1String("delete"))
        return false;
    // Gathered before the first detach(), which changes the very lists that the walk goes through.
    const QList<TreeItem *> doomed = recordsOf(actionIndexes);
    for (TreeItem *item : doomed)
        detach(item);
    if (doomed.isEmpty())
        return false;
    dropEmptyGroups();
    renumber();
    return true;
}

void TreeModel::changeAnimationsPos(const QStringList &actionIndexes, const QVariantMap &target)
{
    const QList<TreeItem *> moving = recordsOf(actionIndexes);
    const QString trigger = target.value(kActiveItem).toString();
    if (moving.isEmpty() || trigger.isEmpty())
        return;
    TreeItem *grp = groupOrNew(trigger);
    // A missing or zero "childnum" gives -1, for which child() is null; the row below is then
    // bound to 0, the front of the group.
    const int position = target.value(QStringLiteral("childnum")).toInt() - 1;
    TreeItem *anchor = moving.contains(grp->child(position)) ? nullptr : grp->child(position);
    // Decided while the records are still in place, because detach() clears their parent and
    // shifts the rows of those behind them. An anchor that is itself being moved is no fixed
    // point, so the plain position is used instead.
    const bool after = anchor && moving.first()->parentItem() == grp && anchor->childNumber() > moving.first()->childNumber();

    for (TreeItem *item : moving)
        detach(item);
    // In A B C D, moving A to 3 has C as anchor, behind A: once A is out, C is at row 1, so A goes
    // to row 2, giving B C A D. Moving D to 2 has B as anchor, ahead of D, so D takes row 1: A D B
    // C.
    int row = anchor ? anchor->childNumber() + (after ? 1 : 0) : qBound(0, position, grp->childCount());
    for (TreeItem *item : moving) {
        // Written before attach(), so a view reacting to the inserted row already reads the right
        // group.
        item->setData(kActiveItem, trigger);
        attach(item, grp, row++);
    }
    dropEmptyGroups();
    renumber();
}

void TreeModel::changeActiveItem(const QString &actionIndex, const QString &trigger)
{
    TreeItem *item = getOneTreeItem_ObjAnimation(actionIndex, true);
    // The group the record sits in decides, not its "activeItem": the list
    // row writes the new trigger into the record before the model moves it.
    const TreeItem *current = item ? item->parentItem() : nullptr;
    if (!item || trigger.isEmpty() || (current && current->data(kActiveItem).toString() == trigger))
        return;
    // Leaves the old group in place even if this was its last record; dropEmptyGroups() removes it
    // once the record has its new parent.
    detach(item);
    TreeItem *grp = groupOrNew(trigger);
    item->setData(kActiveItem, trigger);
    attach(item, grp, grp->childCount());
    dropEmptyGroups();
    renumber();
}

void TreeModel::changeActiveMode(const QStringList &actionIndexes, const QString &mode)
{
    for (TreeItem *item : recordsOf(actionIndexes))
        item->setData(kActiveMode, mode);
    renumber();
}

QStringList TreeModel::getValidEffectOptions(const QString &effectId) const
{
    return m_effectOptions.value(effectId);
}

void TreeModel::setValidEffectOptions(const QString &effectId, const QStringList &options)
{
    // An effect without an entry reads as an empty list, so removing the entry is enough to say it
    // has no options.
    if (options.isEmpty())
        m_effectOptions.remove(effectId);
    else
        m_effectOptions.insert(effectId, options);
}

TreeItem *TreeModel::getItem(const QModelIndex &index) const
{
    // Indexes made by this model carry their item as internal pointer. Items live as long as the
    // model, so even an index gone stale points to a live item.
    if (index.isValid() && index.model() == this)
        return static_cast<TreeItem *>(index.internalPointer());
    return m_rootItem;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // getItem() would take another model's index for the root, so such a parent is refused here.
    // Rows out of range, negative ones included, end in a null child.
    if (column != 0 || (parent.isValid() && parent.model() != this))
        return {};
    TreeItem *child = getItem(parent)->child(row);
    return child ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    return indexOf(getItem(index)->parentItem());
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children. The invalid index has column -1, passes, and stands for the
    // root.
    if (parent.column() > 0)
        return 0;
    return getItem(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QVariant TreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const TreeItem *item = getItem(index);
    const QVariant actionIndex = item->data(kActionIndex);
    return actionIndex.isValid() ? actionIndex : item->data(kActiveItem);
}

QModelIndex TreeModel::indexOf(TreeItem *item) const
{
    if (!item || item == m_rootItem)
        return {};
    // The item must be in the tree: for one taken out, childNumber() gives 0, which is no real
    // row.
    return createIndex(item->childNumber(), 0, item);
}

void TreeModel::attach(TreeItem *item, TreeItem *parent, int row)
{
    // The item must have no parent at this point, as insertChild() does not unlink it from an
    // earlier one. The row runs from 0 to the parent's child count, and the announcement has to
    // precede the change.
    beginInsertRows(indexOf(parent), row, row);
    parent->insertChild(row, item);
    endInsertRows();
}

void TreeModel::detach(TreeItem *item)
{
    TreeItem *parent = item->parentItem();
    if (!parent)
        return;
    // Read while the item is still linked, since takeChild() clears its parent.
    const int row = item->childNumber();
    beginRemoveRows(indexOf(parent), row, row);
    parent->takeChild(item);
    endRemoveRows();
}

void TreeModel::dropEmptyGroups()
{
    TreeItem *groups = container();
    // Runs from the end, so taking a group out does not shift the rows still to be visited.
    for (int g = groups->childCount() - 1; g >= 0; --g) {
        TreeItem *grp = groups->child(g);
        if (grp->childCount() == 0 && grp->data(kActiveItem).toString() != kSlide)
            detach(grp);
    }
}

void TreeModel::renumber()
{
    TreeItem *groups = container();
    for (int g = 0; g < groups->childCount(); ++g) {
        TreeItem *grp = groups->child(g);
        const bool slide = grp->data(kActiveItem).toString() == kSlide;
        // Valid records with the modes click, from_previous, click get 1, 1, 2 in the slide group,
        // and click, click, from_previous get 1, 2, 2 in a trigger group. A record that is not
        // valid takes the current number and leaves `first` set, so the next valid click of a
        // trigger group still gets 1.
        int number = slide ? 0 : 1;
        bool first = true;
        for (int r = 0; r < grp->childCount(); ++r) {
            TreeItem *item = grp->child(r);
            if (item->data(QStringLiteral("valid")).toBool()) {
                // A trigger object's click starts its group's first record.
                if (item->data(kActiveMode).toString() == kClick && (slide || !first))
                    ++number;
                first = false;
            }
            // setData() returns 0 for an unchanged number, so views are told only about records
            // whose number moved.
            if (item->setData(kPlayNumber, number)) {
                const QModelIndex changed = indexOf(item);
                emit dataChanged(changed, changed);
            }
        }
    }
}
