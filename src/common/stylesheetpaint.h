// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef STYLESHEETPAINT_H
#define STYLESHEETPAINT_H

class QWidget;

namespace PanelForge {

// Paints a plain QWidget the way its style sheet describes (background,
// borders); a plain QWidget ignores those otherwise. Call it from the
// widget's own paintEvent, with nothing else painted.
void paintStyleSheet(QWidget *widget);

}

#endif
