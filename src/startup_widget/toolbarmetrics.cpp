#include "startup_widget/toolbarmetrics.h"

#include "common/framesetting.h"

ToolbarMetrics ToolbarMetrics::fromApplication(IZBApplication *app)
{
    ToolbarMetrics metrics;
    metrics.appName = PanelForge::frameSetting(app, QStringLiteral("AppName")).toString();
    metrics.fontHeight = PanelForge::frameSetting(app, QStringLiteral("frameFontHeight")).toInt();
    metrics.buttonSize = PanelForge::frameSetting(app, QStringLiteral("frameButtonSize")).toSize();
    metrics.buttonPlus = PanelForge::frameSetting(app, QStringLiteral("frameButtonPlus")).toSize();
    return metrics;
}

bool ToolbarMetrics::isSlatewise() const
{
    return appName == QLatin1String("Slatewise");
}

QSize ToolbarMetrics::cellSize() const
{
    if (isSlatewise())
        return buttonSize + QSize(2, 2) + buttonPlus;
    return buttonSize + QSize(fontHeight, fontHeight);
}
