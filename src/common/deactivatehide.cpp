// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/deactivatehide.h"

#include <QEvent>

DeactivateHide::DeactivateHide(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    installEventFilter(this);
}

bool DeactivateHide::eventFilter(QObject *watched, QEvent *event)
{
    // Children get their own deactivation events; only the window's counts.
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return false;
}
