// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startup_widget/toolbarpositionreport.h"

namespace {

// Converts a report to and from a QVariantMap, with both directions sharing these keys so that
// they cannot drift apart.
const QString kPoints = QStringLiteral("Points");
const QString kAlign = QStringLiteral("Align");
const QString kHide = QStringLiteral("Hide");

} // namespace

QVariantMap ToolbarPositionReport::toMap() const
{
    return {{kPoints, points}, {kAlign, align}, {kHide, hide}};
}

ToolbarPositionReport ToolbarPositionReport::fromMap(const QVariantMap &map)
{
    ToolbarPositionReport report;
    // A "Points" entry that is present but not convertible gives (0, 0), not the (-1, -1)
    // fallback.
    report.points = map.value(kPoints, report.points).toPoint();
    report.align = map.value(kAlign, report.align).toInt();
    report.hide = map.value(kHide, report.hide).toBool();
    return report;
}
