#include "startup_widget/toolbarmetrics.h"

#include "host/izbapplication.h"
#include "host/izbframe.h"

ToolbarMetrics ToolbarMetrics::fromApplication(IZBApplication *app)
{
    ToolbarMetrics metrics;
    metrics.appName = frameSetting(app, QStringLiteral("AppName")).toString();
    metrics.fontHeight = frameSetting(app, QStringLiteral("frameFontHeight")).toInt();
    metrics.buttonSize = frameSetting(app, QStringLiteral("frameButtonSize")).toSize();
    metrics.buttonPlus = frameSetting(app, QStringLiteral("frameButtonPlus")).toSize();
    return metrics;
}

QVariant ToolbarMetrics::frameSetting(IZBApplication *app, const QString &key)
{
    IZBFrame *frame = app ? app->getFrame() : nullptr;
    return frame ? frame->getParameters(key) : QVariant();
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
