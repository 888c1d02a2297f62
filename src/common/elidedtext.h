// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ELIDEDTEXT_H
#define ELIDEDTEXT_H

#include <QString>

class QWidget;

namespace PanelForge {

// `text` elided at the right to `widget`'s width less `margin`, measured in
// the font the widget draws with: a style sheet's font applies only once
// the widget is polished, so it is polished first.
QString elidedToWidth(QWidget *widget, const QString &text, int margin);

}

#endif
