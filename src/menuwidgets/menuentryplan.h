// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef MENUENTRYPLAN_H
#define MENUENTRYPLAN_H

#include "host/zbeditproperty.h"
#include "menuwidgets/cyclingrange.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

class IZBPrimitiveItem;

namespace PanelForge {

// One entry of the object context menu as the selection makes it, before
// any widget exists.
struct PlannedEntry
{
    ZBEditProperty record;
    // 0 in the menu itself, 1 in the "more" sub-menu.
    int level = 0;
    bool separatorBefore = false;
    bool hasSubMenu = false;
    // The first object's value of the record's property: what a picker, a
    // visible sub-menu or a cycling entry starts from.
    QVariant current;
    // Kind 0 only: the values a click steps through, and the index shown
    // first (-1: the record's own text and icon).
    CyclingRange range;
    int startIndex = -1;
    // Kind 10 only: whether its show and hide entries are enabled.
    bool showEnabled = true;
    bool hideEnabled = true;
};

// The entries of the object context menu for one selection: the editable
// properties all selected objects share, with the menu's own entries (group,
// ungroup, visible) placed among them, and the shared properties of the
// second level for its "more" sub-menu. The objects are read here only,
// once, when the menu is built.
class MenuEntryPlan
{
public:
    // `mode` is the frame mode: teaching keeps only the z-order, drag-clone
    // and delete entries and offers no "more".
    MenuEntryPlan(const QVector<IZBPrimitiveItem *> &items, const QString &mode);

    // The menu's own entries, in order; empty when the objects share nothing.
    const QVector<PlannedEntry> &entries() const { return m_entries; }
    // The entries of the "more" sub-menu; empty: the menu has no "more".
    const QVector<PlannedEntry> &moreEntries() const { return m_moreEntries; }

    // The record of the "more" entry.
    static ZBEditProperty moreRecord();
    // The first level from the records all objects share and the objects'
    // "Type"s: the delete record moved to the end, group after the shared
    // records before delete (more than one object other than a mind map),
    // ungroup there too (any group among them), visible before the last
    // shared record (neither teaching nor a transparent slide), and in
    // teaching only the z-order, drag-clone and delete records. Nothing
    // shared: nothing at all.
    static QVector<ZBEditProperty> firstLevelRecords(QVector<ZBEditProperty> shared, const QStringList &types, const QString &mode);
    // An entry owns a sub-menu when it is "more" or of kind 1, 2, 3 or 10.
    static bool hasSubMenu(const ZBEditProperty &record);
    // Whether the visible sub-menu's show (or hide) entry is enabled for
    // objects of these "Visible" values: when they are all alike, the entry
    // that would change nothing is not.
    static bool visibleChoiceEnabled(const QVariantList &visible, bool show);
    // The State of an entry's property command: its "ObjStatus" as a string,
    // its kind's number without one, "transparent" for a colour (kind 2)
    // with no opacity.
    static QString commandState(const QVariant &status, int state);

private:
    static QVector<PlannedEntry> plan(const QVector<ZBEditProperty> &records, int level, const QVector<IZBPrimitiveItem *> &items);

    QVector<PlannedEntry> m_entries;
    QVector<PlannedEntry> m_moreEntries;
};

}

#endif
