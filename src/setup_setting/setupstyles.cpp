// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/setupstyles.h"

namespace PanelForge {
namespace SetupStyle {

// Builds style sheet texts from colours, radii and marked states; the functions keep no state and
// touch no widget. The caller sets the returned text on a widget and must ask again when the mark
// or the accent changes. Colours go into the text unchecked, so they must be in a form that Qt
// style sheets accept.
QString colorButton(const QString &color, bool marked, const QString &accent)
{
    if (marked)
        return QStringLiteral("QPushButton{background-color: %1;border:3px solid %2;}"
                              "QPushButton:pressed {border: 1px solid #cfcfcf;}")
            .arg(color, accent);
    // Both border sides use %1, so the 2 px border is invisible against the fill.
    return QStringLiteral("QPushButton{background-color: %1;border:2px solid %1;}"
                          "QPushButton:pressed {border: 1px solid #cfcfcf;}")
        .arg(color);
}

QString colorRow(const QString &color, int radius)
{
    // The calls to arg fill the lowest placeholder first, so the colour must come before the
    // radius.
    return QStringLiteral("QPushButton{background-color: %1;border:1px solid #cfcfcf;border-radius:%2px}")
        .arg(color)
        .arg(radius);
}

QString plainRow()
{
    return QStringLiteral("QPushButton{border:1px solid #cfcfcf;border-radius:3px}");
}

QString lineButton(bool marked, const QString &accent)
{
    // An unmarked button is white, border included; a marked one shows the accent in both places.
    const QString fill = marked ? accent : QStringLiteral("#ffffff");
    return QStringLiteral("QPushButton{background-color: %1;border:1px solid %1;}").arg(fill);
}

QString pageButton(bool selected, const QString &accent)
{
    return QStringLiteral("QPushButton{border:1px solid %1;font-size: 15px;border-radius:2px}")
        .arg(selected ? accent : QStringLiteral("#cfcfcf"));
}

QString filledPageButton(bool selected, const QString &accent)
{
    if (selected)
        return QStringLiteral("QPushButton{background-color: %1;font-size: 15px;color: #ffffff;border-radius:1px}").arg(accent);
    return QStringLiteral("QPushButton{background-color: #f0e8db;font-size: 15px;color: #333333;border-radius:1px}");
}

QString checkBoxIndicator()
{
    const QString normal = QStringLiteral("url(:/Image/sliderimage/checkbox_normal.png)");
    const QString down = QStringLiteral("url(:/Image/sliderimage/checkbox_down.png)");
    // The indeterminate state shows the same picture as unchecked, and hovering or disabling an
    // unchecked box does not change its picture.
    return QStringLiteral("QCheckBox::indicator:unchecked{image:%1;}"
                          "QCheckBox::indicator:unchecked:hover{image:%1;}"
                          "QCheckBox::indicator:unchecked:disabled{image:%1;}"
                          "QCheckBox::indicator:indeterminate{image:%1;}"
                          "QCheckBox::indicator:checked{image:%2;}")
        .arg(normal, down);
}

}
}
