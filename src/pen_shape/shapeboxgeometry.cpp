// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/shapeboxgeometry.h"

namespace ShapeBoxGeometry {

int buttonSide(int frameButtonWidth)
{
    return frameButtonWidth < 32 ? 16 : frameButtonWidth;
}

int previewIconSize(int side)
{
    return side > 32 ? 40 : 30;
}

// With tabs of 28 and a picker of 200 the shape sum is 308, the rest is 2 and the result 309. The
// pen variant leaves the tabs out: a picker of 201 gives 281, raised to 282.
int contentHeight(bool shape, int tabsHeight, int pickerHeight)
{
    if (shape) {
        const int height = tabsHeight + pickerHeight + 80;
        const int rest = height % 3;
        return rest == 0 ? height : height + 3 - rest;
    }
    const int height = pickerHeight + 80;
    return height % 2 == 0 ? height : height + 1;
}

// Expects the rounded result of contentHeight. 309 gives 301 / 3 = 100 by integer division, and
// 282 gives 278 / 2 = 139.
int toolButtonHeight(bool shape, int contentHeight)
{
    return shape ? (contentHeight - 8) / 3 : (contentHeight - 4) / 2;
}

int boxHeight(int titleHeight, int side, int contentHeight)
{
    return titleHeight + side / 2 + contentHeight + 10;
}

}
