// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CYCLINGRANGE_H
#define CYCLINGRANGE_H

#include "host/zbeditproperty.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace PanelForge {

// What a cycling entry shows at one index of its range.
struct CyclingView
{
    // The range ID, also the name of the entry's picture.
    QString iconName;
    QString text;
    // "ObjStatus": the value in force, the one before the value shown.
    QVariant status;
};

// The values a cycling entry (kind 0) steps through on its clicks, as its
// "range_listID" ("<range ID>;<text>" per value) and "range_listValue"
// properties hold them. The entry always shows the value after the one in
// force, so that a click makes the shown value the one in force.
class CyclingRange
{
public:
    CyclingRange() = default;
    CyclingRange(QStringList ids, QVariantList values);
    static CyclingRange fromRanges(const QVector<ZBPropertyRange> &ranges);

    const QStringList &ids() const { return m_ids; }
    const QVariantList &values() const { return m_values; }
    bool isEmpty() const { return m_ids.isEmpty() && m_values.isEmpty(); }

    // The index an entry first shows for the object's value `current`: the
    // one after it, 0 after the last; -1 when `current` is not in the range
    // (the entry keeps its record's text and icon).
    int startIndex(const QVariant &current) const;
    // The index a click moves on to from `shown`, 0 after the last; -1
    // without a range (the click changes nothing).
    int nextIndex(int shown) const;
    // What the entry shows at `index`; none when the index lies outside the
    // range or the two lists differ in length (the entry then keeps what it
    // shows).
    std::optional<CyclingView> viewAt(int index) const;

private:
    QStringList m_ids;
    QVariantList m_values;
};

}

#endif
