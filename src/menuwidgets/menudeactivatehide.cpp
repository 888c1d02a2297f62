// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/menudeactivatehide.h"

#include <QEvent>

MenuDeactivateHide::MenuDeactivateHide(QWidget *parent)
    : QMenu(parent)
{
    installEventFilter(this);
    setAttribute(Qt::WA_DeleteOnClose);
}

bool MenuDeactivateHide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        close();
        return true;
    }
    return false;
}
