// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef GRIDCOLUMNS_H
#define GRIDCOLUMNS_H

namespace PanelForge {
// How many buttons of `buttonWidth` (plus 2 pixels of spacing) fit a dock
// page of `pageWidth` less its 40-pixel margin; at least one, so that a
// narrow page or a wide button never leaves a grid without columns.
int dockGridColumns(int pageWidth, int buttonWidth);
}

#endif
