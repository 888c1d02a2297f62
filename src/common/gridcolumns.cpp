// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/gridcolumns.h"

#include <QtGlobal>

namespace PanelForge {

int dockGridColumns(int pageWidth, int buttonWidth)
{
    const int step = buttonWidth + 2;
    if (step <= 0)
        return 1;
    return qMax(1, (pageWidth - 40) / step);
}

}
