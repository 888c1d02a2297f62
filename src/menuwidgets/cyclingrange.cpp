// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/cyclingrange.h"

namespace PanelForge {

// Keeps IDs with their texts and the values as two parallel lists, and steps through them by
// index, wrapping at the end.
CyclingRange::CyclingRange(QStringList ids, QVariantList values)
    : m_ids(std::move(ids))
    , m_values(std::move(values))
{
}

CyclingRange CyclingRange::fromRanges(const QVector<ZBPropertyRange> &ranges)
{
    QStringList ids;
    QVariantList values;
    for (const ZBPropertyRange &range : ranges) {
        ids << QStringLiteral("%1;%2").arg(range.m_strRangeID, range.m_strText);
        values << range.m_varValue;
    }
    return CyclingRange(ids, values);
}

int CyclingRange::startIndex(const QVariant &current) const
{
    const int index = m_values.indexOf(current);
    // For values 1, 2, 3 a current 3 gives (2 + 1) % 3 = 0. An empty list takes the -1 branch, so
    // the modulo never divides by zero.
    return index < 0 ? -1 : (index + 1) % m_values.size();
}

int CyclingRange::nextIndex(int shown) const
{
    if (m_ids.isEmpty())
        return -1;
    return (shown + 1) % m_ids.size();
}

std::optional<CyclingView> CyclingRange::viewAt(int index) const
{
    if (index < 0 || index >= m_ids.size() || m_ids.size() != m_values.size())
        return std::nullopt;
    const QString &entry = m_ids.at(index);
    const int split = entry.indexOf(QLatin1Char(';'));
    // Index 0 takes the last value as its status. An entry without a semicolon serves whole as
    // both name and text.
    return CyclingView{entry.left(split), entry.mid(split + 1), m_values.at(index > 0 ? index - 1 : m_values.size() - 1)};
}

}
