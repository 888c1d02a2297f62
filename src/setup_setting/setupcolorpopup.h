// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPCOLORPOPUP_H
#define SETUPCOLORPOPUP_H

#include "setup_setting/setuppopupframe.h"

// The twelve pen colours in four rows of three. Each button's identifier
// is its colour, so a click reports "#rrggbb".
class SetupColorPopup : public SetupPopupFrame
{
    Q_OBJECT
public:
    SetupColorPopup(QWidget *parent, const QVariantMap &buttonMap, const QString &accent, int radius = 3);

    // Marks the button of that colour; a colour outside the palette marks none.
    void markColor(const QString &color);
};

#endif
