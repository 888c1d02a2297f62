// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARPOSITIONREPORT_H
#define TOOLBARPOSITIONREPORT_H

#include <PanelForge/panelforge_export.h>

#include <QPoint>
#include <QVariantMap>

// What the main toolbar tells its host about where it is, so the host can
// follow it: sent as a QVariantMap with signalToolBarMouseMove.
struct PANELFORGE_EXPORT ToolbarPositionReport
{
    // "Points": the bar's new top-left position after a move; (-1, -1)
    // for a report that does not come from a move.
    QPoint points = QPoint(-1, -1);
    // "Align": the side of the file button on which the switch button
    // sits (Qt::AlignLeft, AlignRight, AlignTop or AlignBottom).
    int align = Qt::AlignRight;
    // "Hide": set only in the report sent just before the bar hides
    // itself to turn.
    bool hide = false;

    QVariantMap toMap() const;
    // Missing entries keep the defaults above.
    static ToolbarPositionReport fromMap(const QVariantMap &map);
};

#endif
