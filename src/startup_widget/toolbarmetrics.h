// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARMETRICS_H
#define TOOLBARMETRICS_H

#include <QSize>
#include <QString>
#include <QVariant>

class IZBApplication;

// The frame settings that size the main toolbar's buttons, read at once.
struct ToolbarMetrics
{
    QString appName;
    int fontHeight = 0;
    QSize buttonSize;
    QSize buttonPlus;

    // "AppName", "frameFontHeight", "frameButtonSize", "frameButtonPlus".
    static ToolbarMetrics fromApplication(IZBApplication *app);

    bool isSlatewise() const;
    // The fixed size of every toolbar button. Slatewise adds 2 and
    // "frameButtonPlus" to the icon size; Lumora, and any edition word the
    // library does not know, adds the font height, so that no button is
    // left without a size.
    QSize cellSize() const;
};

#endif
