// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PICKERTABLES_H
#define PICKERTABLES_H

#include <array>

// The twelve pen colours, in the order every colour choice offers them.
inline constexpr std::array<const char *, 12> penColorPalette = {
    "#333333", "#213faf", "#eb4849", "#fa8f27", "#fce51d", "#62de62",
    "#24ccfd", "#0186d5", "#f251d5", "#7b17b5", "#999999", "#ffffff"};

// The six line-width icon names; each is also the icon file's base name,
// and its number is the width in pixels (entry i stands for i + 2).
inline constexpr std::array<const char *, 6> lineWidthIconNames = {
    "line_2px", "line_3px", "line_4px", "line_5px", "line_6px", "line_7px"};

#endif
