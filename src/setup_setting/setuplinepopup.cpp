// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/setuplinepopup.h"

#include "menuwidgets/pickertables.h"
#include "setup_setting/setupbutton.h"
#include "setup_setting/setupstyles.h"

// Fills the frame with one button per icon name, and afterwards translates between those names and
// line widths. Position i stands for width i + 2 in both directions, so the name table must stay
// in ascending order from 2 px. Six rows of 28 pixels fill the frame height of 168 exactly.
SetupLinePopup::SetupLinePopup(QWidget *parent, const QVariantMap &buttonMap, const QString &accent, int radius)
    : SetupPopupFrame(parent, QSize(88, 168), accent, radius)
{
    for (int i = 0; i < int(lineWidthIconNames.size()); ++i) {
        const QString name = QLatin1String(lineWidthIconNames[i]);
        m_buttons << PanelForge::makeSetupButton(this, QStringLiteral("setlinebtn"), name, name, buttonMap,
                                                 QRect(0, 28 * i, 88, 28), static_cast<SetupPopupFrame *>(this),
                                                 &SetupPopupFrame::clickPushbutton);
    }
}

int SetupLinePopup::widthOf(const QString &name)
{
    for (int i = 0; i < int(lineWidthIconNames.size()); ++i) {
        if (name == QLatin1String(lineWidthIconNames[i]))
            return i + 2;
    }
    return 0;
}

void SetupLinePopup::markWidth(int width)
{
    // Restyles every button, so the earlier mark goes; width 4 marks index 2.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setStyleSheet(PanelForge::SetupStyle::lineButton(i + 2 == width, accent()));
}
