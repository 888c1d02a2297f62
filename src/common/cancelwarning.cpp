// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/cancelwarning.h"

#include <QMessageBox>
#include <QPushButton>

namespace PanelForge {

// Builds the warning on the stack and runs it through runner or exec. The box is destroyed on
// return, so a runner must not keep the reference.
void showCancelWarning(QWidget *parent, const QString &title, const QString &text, const QString &cancelText,
                       const std::function<int(QMessageBox &box)> &runner)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Cancel, parent,
                    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    box.setDefaultButton(QMessageBox::Cancel);
    // The constructor was given Cancel, so this button exists.
    box.button(QMessageBox::Cancel)->setText(cancelText);
    if (runner)
        runner(box);
    else
        box.exec();
}

}
