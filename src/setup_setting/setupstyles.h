// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPSTYLES_H
#define SETUPSTYLES_H

#include <QString>

#include <array>

// The looks the settings dialogs share. Each takes the dialog's accent
// colour where the marks show it.
namespace PanelForge {
namespace SetupStyle {

// The teaching background colours of the three swatches, in order.
inline constexpr std::array<const char *, 3> backgroundColors = {"#e3e3e3", "#1f482a", "#333333"};

// A colour button of the colour pop-up: the marked one with a 3 px accent
// border, the others with a border in their own colour.
QString colorButton(const QString &color, bool marked, const QString &accent);
// A row that shows the colour chosen for it, and a swatch of that colour.
QString colorRow(const QString &color, int radius = 3);
// A row before it shows a colour.
QString plainRow();
// A line button of the line pop-up, filled with the accent when marked.
QString lineButton(bool marked, const QString &accent);
// A page button: accent border when its page shows.
QString pageButton(bool selected, const QString &accent);
// A page button filled with the accent when its page shows.
QString filledPageButton(bool selected, const QString &accent);
// The check-box indicator pictures of the application's resources.
QString checkBoxIndicator();

}
}

#endif
