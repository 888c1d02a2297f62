// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/menuentryplan.h"

#include "common/commoneditproperties.h"
#include "host/izbprimitiveitem.h"

#include <QColor>
#include <QObject>

#include <algorithm>

namespace PanelForge {

namespace {

// Turns the selected objects into two ready lists of menu entries, all within the constructor. The
// shared records of each level come from commonEditProperties; the first level then passes through
// firstLevelRecords, which settles membership and order, while the second goes on unchanged. Both
// end in plan, which keeps the order it is given and adds what each entry needs from the objects'
// current values. The helpers are static and keep no state between calls.
const QString kDelete = QStringLiteral("ID_ZB_ITEM_EDIT_DELETE");
const QString kGroup = QStringLiteral("ID_EDIT_ITEM_GROUP");
const QString kUngroup = QStringLiteral("ID_EDIT_ITEM_UNGROUP");
const QString kVisible = QStringLiteral("ID_EDIT_ITEM_VISIBLE");
const QString kMore = QStringLiteral("ID_ZB_ITEM_EDIT_MORE");

// One of the menu's own entries: its identifier is also its text key.
ZBEditProperty fixedRecord(const QString &name, const QString &type, const QString &id, int state, bool hideMenu)
{
    ZBEditProperty record;
    record.PropertyName = name;
    record.PropertyType = type;
    record.m_strTextKey = id;
    // The text is looked up at run time under the QObject context; without a translation the
    // identifier itself is shown.
    record.m_strDisplayText = QObject::tr(id.toUtf8().constData());
    record.ID = id;
    record.m_State = state;
    record.bHideMenu = hideMenu;
    return record;
}

}

MenuEntryPlan::MenuEntryPlan(const QVector<IZBPrimitiveItem *> &items, const QString &mode)
{
    const QVector<ZBEditProperty> shared = commonEditProperties(items, 0);
    QStringList types;
    // The types only decide on group and ungroup, and firstLevelRecords returns before reading
    // them when nothing is shared.
    if (!shared.isEmpty()) {
        for (IZBPrimitiveItem *item : items)
            types << item->getParameters(QStringLiteral("Type")).toString();
    }
    m_entries = plan(firstLevelRecords(shared, types, mode), 0, items);

    const QVector<ZBEditProperty> more = commonEditProperties(items, 1);
    if (mode != QLatin1String("ID_MODE_TEACHING"))
        m_moreEntries = plan(more, 1, items);
}

ZBEditProperty MenuEntryPlan::moreRecord()
{
    return fixedRecord(QStringLiteral("m_bMenuMore"), QStringLiteral("int"), kMore, 1, false);
}

QVector<ZBEditProperty> MenuEntryPlan::firstLevelRecords(QVector<ZBEditProperty> shared, const QStringList &types, const QString &mode)
{
    // With nothing shared the fixed entries have no place: the insert
    // positions below would lie before the start.
    const int count = shared.size();
    if (count == 0)
        return {};
    const bool teaching = mode == QLatin1String("ID_MODE_TEACHING");

    // Group and ungroup go in at pos: the slot delete leaves, or, without a delete record, just
    // before the last record.
    int pos = count - 1;
    ZBEditProperty deleteRecord;
    bool hasDelete = false;
    for (int i = 0; i < shared.size(); ++i) {
        if (shared.at(i).ID.contains(kDelete, Qt::CaseInsensitive)) {
            deleteRecord = shared.takeAt(i);
            hasDelete = true;
            pos = i;
            break;
        }
    }

    int groupable = 0;
    bool hasGroup = false;
    for (const QString &type : types) {
        // A group counts as groupable too. A mind map plus one group gives groupable 1 and
        // hasGroup true, so only ungroup is offered.
        if (type.compare(QLatin1String("ZBMindMapItem"), Qt::CaseInsensitive) != 0)
            ++groupable;
        if (type.compare(QLatin1String("ZBGroupItem"), Qt::CaseInsensitive) == 0)
            hasGroup = true;
    }
    // Advancing pos past the new record puts ungroup behind group when both are added.
    if (groupable > 1)
        shared.insert(pos++, fixedRecord(QStringLiteral("Group"), QStringLiteral("int"), kGroup, 0, true));
    if (hasGroup)
        shared.insert(pos, fixedRecord(QStringLiteral("Ungroup"), QStringLiteral("int"), kUngroup, 0, true));
    // count is still the size before delete was taken out and group added. From A, B, delete
    // (count 3) with two groupable objects, the list is A, B, group; visible goes in at 2, giving
    // A, B, visible, group, and delete follows.
    if (!teaching && mode != QLatin1String("ID_SLIDE_NEW_TRANSPARENT"))
        shared.insert(count - 1, fixedRecord(QStringLiteral("Visible"), QStringLiteral("bool"), kVisible, 10, false));
    if (hasDelete)
        shared.append(deleteRecord);

    if (teaching) {
        static const QStringList kept{QStringLiteral("ID_ZB_ITEM_EDIT_ZORDER"), QStringLiteral("ID_ZB_ITEM_DRAGCLONE"), kDelete};
        // This runs after the inserts, so it also drops group and ungroup. The order of the kept
        // records does not change.
        shared.erase(std::remove_if(shared.begin(), shared.end(),
                                    [](const ZBEditProperty &record) { return !kept.contains(record.ID); }),
                     shared.end());
    }
    return shared;
}

QVector<PlannedEntry> MenuEntryPlan::plan(const QVector<ZBEditProperty> &records, int level, const QVector<IZBPrimitiveItem *> &items)
{
    // Null for an empty selection, hence the test before its value is read.
    IZBPrimitiveItem *first = items.value(0);
    QVector<PlannedEntry> entries;
    bool groupSeparator = false;
    for (const ZBEditProperty &record : records) {
        PlannedEntry entry;
        entry.record = record;
        entry.level = level;
        entry.hasSubMenu = hasSubMenu(record);
        // Delete stands apart; so do group and ungroup, behind one
        // separator when both are there.
        entry.separatorBefore = record.ID.contains(kDelete, Qt::CaseInsensitive);
        // The ungroup identifier does not contain the group one, so the two substring tests stay
        // distinct. Since group comes first, its flag stops ungroup from getting a second
        // separator.
        if (record.ID.contains(kGroup, Qt::CaseInsensitive) || (record.ID.contains(kUngroup, Qt::CaseInsensitive) && !groupSeparator)) {
            entry.separatorBefore = true;
            groupSeparator = true;
        }
        if (first && !record.PropertyName.isEmpty())
            entry.current = first->getParameters(record.PropertyName);
        if (record.m_State == 0) {
            entry.range = CyclingRange::fromRanges(record.m_vecRanges);
            // The start index is a position in the range, so the range must be filled first.
            entry.startIndex = entry.range.startIndex(entry.current);
        }
        if (record.m_State == 10) {
            QVariantList visible;
            for (IZBPrimitiveItem *item : items)
                visible << item->getParameters(QStringLiteral("Visible"));
            entry.showEnabled = visibleChoiceEnabled(visible, true);
            entry.hideEnabled = visibleChoiceEnabled(visible, false);
        }
        entries << entry;
    }
    return entries;
}

bool MenuEntryPlan::hasSubMenu(const ZBEditProperty &record)
{
    if (record.PropertyName.compare(QLatin1String("m_bMenuMore"), Qt::CaseInsensitive) == 0)
        return true;
    return record.m_State == 1 || record.m_State == 2 || record.m_State == 3 || record.m_State == 10;
}

bool MenuEntryPlan::visibleChoiceEnabled(const QVariantList &visible, bool show)
{
    const QVariant first = visible.value(0);
    const bool allEqual = std::all_of(visible.cbegin(), visible.cend(), [&first](const QVariant &state) { return state == first; });
    // With all objects visible, show is disabled and hide enabled. Mixed values, or a first value
    // that is invalid, leave both enabled.
    return !(allEqual && first.isValid()) || first.toBool() != show;
}

QString MenuEntryPlan::commandState(const QVariant &status, int state)
{
    if (!status.isValid())
        return QString::number(state);
    // "#00ff0000" has alpha 0 and becomes "transparent"; "#ff0000" is opaque and passes through.
    // Text that is no colour gives an invalid QColor, whose alpha is 255, so it passes through as
    // well.
    if (state == 2 && QColor(status.toString()).alpha() == 0)
        return QStringLiteral("transparent");
    return status.toString();
}

}
