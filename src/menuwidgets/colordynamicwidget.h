// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef COLORDYNAMICWIDGET_H
#define COLORDYNAMICWIDGET_H

#include "menuwidgets/dynamicpickerbox.h"

// The pen colour picker: the twelve palette colours, optionally followed
// by a "transparent" button. Each button carries its colour in "varColor"
// (a QColor, or the string "transparent").
class ColorDynamicWidget : public DynamicPickerBox
{
    Q_OBJECT
public:
    explicit ColorDynamicWidget(QWidget *parent);

    // Keys: "btnWidth" (button side, 32), "imageDir", "isShape" (add the
    // transparent button), "isOther" with "Column" (buttons per row; one
    // below 1 keeps the usual six).
    void init(const QVariantMap &map);
    // Marks the button of `value` (a colour or a colour name); a colour
    // with partial alpha marks the button of the same red, green and blue.
    void showObjCurrentStatus(QVariant value);

Q_SIGNALS:
    void signalSetNewColor(QVariant varColor);

protected:
    const char *valueProperty() const override;
    void reportChoice(const QVariant &value) override;

private:
    bool m_bShape = false;
};

#endif
