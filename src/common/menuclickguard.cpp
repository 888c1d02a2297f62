// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/menuclickguard.h"

#include <QEvent>
#include <QMenu>
#include <QWidget>

MenuClickGuard::MenuClickGuard(QWidget *widget)
    : QObject(widget)
{
    widget->installEventFilter(this);
}

bool MenuClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->isWindow() || !qobject_cast<QMenu *>(widget->window()))
        return false;
    event->accept();
    return true;
}
