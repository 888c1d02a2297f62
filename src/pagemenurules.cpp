// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pagemenurules.h"

namespace PanelForge {

// Matches the exact identifier against fixed groups and keeps no state, so the answer holds only
// for the mode, number and count passed in.
bool pageMenuActionEnabled(const QString &id, bool prepareMode, int currentNumber, int shownRows)
{
    if (id == QLatin1String("ID_SLIDE_CUT") || id == QLatin1String("ID_SLIDE_COPY") || id == QLatin1String("ID_SLIDE_PASTE"))
        return prepareMode;
    if (id == QLatin1String("ID_SLIDE_UP") || id == QLatin1String("ID_SLIDE_TOP"))
        return currentNumber > 1;
    // With no highlighted row, 0 against 5 shown rows still gives true.
    if (id == QLatin1String("ID_SLIDE_DOWN") || id == QLatin1String("ID_SLIDE_BOTTOM"))
        return currentNumber != shownRows;
    return true;
}

}
