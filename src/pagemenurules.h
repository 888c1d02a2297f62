// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PAGEMENURULES_H
#define PAGEMENURULES_H

#include <QString>

namespace PanelForge {

// Whether the slide strip's page menu offers `id` enabled: cut, copy and
// paste only in the prepare mode, up and top not on the first slide (nor
// without a highlighted row, number 0), down and bottom not on the last
// shown slide; every other identifier is enabled.
bool pageMenuActionEnabled(const QString &id, bool prepareMode, int currentNumber, int shownRows);

}

#endif
