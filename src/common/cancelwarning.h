// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CANCELWARNING_H
#define CANCELWARNING_H

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace PanelForge {

// Shows a modal warning kept above other windows, whose single button,
// Cancel, is also the default; the answer is ignored. `runner`, when set,
// runs the box in place of QDialog::exec, so tests see it without a modal
// loop.
void showCancelWarning(QWidget *parent, const QString &title, const QString &text, const QString &cancelText,
                       const std::function<int(QMessageBox &box)> &runner);

}

#endif
