// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPLINEPOPUP_H
#define SETUPLINEPOPUP_H

#include "setup_setting/setuppopupframe.h"

// The six line widths in a column; each button's identifier is its icon
// name ("line_2px" ... "line_7px").
class SetupLinePopup : public SetupPopupFrame
{
    Q_OBJECT
public:
    SetupLinePopup(QWidget *parent, const QVariantMap &buttonMap, const QString &accent, int radius = 3);

    // The line width a name stands for (2 to 7), or 0 for another name.
    static int widthOf(const QString &name);
    // Marks the button of that width; any other width marks none.
    void markWidth(int width);
};

#endif
