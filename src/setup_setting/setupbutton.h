// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPBUTTON_H
#define SETUPBUTTON_H

#include "common/toolbarpushbutton.h"

#include <QRect>

namespace PanelForge {

// A settings dialog's button: made, given the dialog's button map
// {"imageDir": ...} and placed; its clicks go to `slot` (a dispatch or a
// relaying signal). The object name is the identifier, so it can be found.
template <typename Receiver>
toolbarPushButton *makeSetupButton(QWidget *parent, const QString &text, const QString &icon, const QString &id,
                                   const QVariantMap &buttonMap, const QRect &geometry, Receiver *receiver,
                                   void (Receiver::*slot)(QString, QVariantMap))
{
    auto *button = new toolbarPushButton(parent, text, icon, id);
    button->setObjectName(id);
    button->init(buttonMap);
    button->setGeometry(geometry);
    QObject::connect(button, &toolbarPushButton::clickPushbutton, receiver, slot);
    return button;
}

}

#endif
