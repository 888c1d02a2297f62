// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startup_widget/toolbarmetrics.h"

#include "common/framekeys.h"

// Takes one snapshot of the frame settings and derives the button cell from it, so a later change
// needs a fresh snapshot.
ToolbarMetrics ToolbarMetrics::fromApplication(IZBApplication *app)
{
    ToolbarMetrics metrics;
    metrics.appName = PanelForge::frameValue(app, PanelForge::FrameKeys::AppName);
    metrics.fontHeight = PanelForge::frameValue(app, PanelForge::FrameKeys::FontHeight);
    metrics.buttonSize = PanelForge::frameValue(app, PanelForge::FrameKeys::ButtonSize);
    metrics.buttonPlus = PanelForge::frameValue(app, PanelForge::FrameKeys::ButtonPlus);
    return metrics;
}

bool ToolbarMetrics::isSlatewise() const
{
    return appName == QLatin1String("Slatewise");
}

QSize ToolbarMetrics::cellSize() const
{
    // With a 40x40 icon, "frameButtonPlus" (4, 4) and font height 12, this gives 46x46; the other
    // branch gives 52x52.
    if (isSlatewise())
        return buttonSize + QSize(2, 2) + buttonPlus;
    return buttonSize + QSize(fontHeight, fontHeight);
}
