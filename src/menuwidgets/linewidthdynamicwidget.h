// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LINEWIDTHDYNAMICWIDGET_H
#define LINEWIDTHDYNAMICWIDGET_H

#include "menuwidgets/dynamicpickerbox.h"

// The line-width picker: one column of six buttons for 2 to 7 pixels, each
// carrying its width as an int in "varLineWidth".
class LineWidthDynamicWidget : public DynamicPickerBox
{
    Q_OBJECT
public:
    explicit LineWidthDynamicWidget(QWidget *parent);

    // Keys: "btnWidth" (the height of a button, 32) and "imageDir".
    void init(const QVariantMap &map);
    // Marks the button of the width `value` (2 and 2.0 alike).
    void showObjCurrentStatus(QVariant value);

Q_SIGNALS:
    void signalSetNewLineWidth(QVariant varColor);

protected:
    const char *valueProperty() const override;
    void reportChoice(const QVariant &value) override;
};

#endif
