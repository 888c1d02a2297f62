// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SHAPEBOXGEOMETRY_H
#define SHAPEBOXGEOMETRY_H

// The size rules of the shape and notation box, for any picker, tab and
// title height.
namespace ShapeBoxGeometry {

// The side B of the width preview's box: the frame's button width, or 16
// below 32.
int buttonSide(int frameButtonWidth);
// The preview circle's box: 40 above a side of 32, else 30.
int previewIconSize(int side);
// The height H of the box's content: in the shape variant tabs + picker +
// 80 raised to a multiple of 3 (three rows of tools), in the pen variant
// picker + 80 raised to an even number (two rows).
int contentHeight(bool shape, int tabsHeight, int pickerHeight);
// The fixed height of one tool button for the content height H.
int toolButtonHeight(bool shape, int contentHeight);
// The box's height before the shadow card's 10 pixels come off.
int boxHeight(int titleHeight, int side, int contentHeight);

}

#endif
