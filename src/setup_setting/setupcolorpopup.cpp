// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/setupcolorpopup.h"

#include "menuwidgets/pickertables.h"
#include "setup_setting/setupbutton.h"
#include "setup_setting/setupstyles.h"

// Builds one button per palette entry in a three-column grid and later restyles every button to
// move the mark. m_buttons keeps the palette's order, so markColor can pair button and colour by
// index.
SetupColorPopup::SetupColorPopup(QWidget *parent, const QVariantMap &buttonMap, const QString &accent, int radius)
    : SetupPopupFrame(parent, QSize(88, 118), accent, radius)
{
    for (int i = 0; i < int(penColorPalette.size()); ++i) {
        // A step of 29 leaves one pixel between buttons of 28: entry 7 is column 1, row 2, placed
        // at (30, 59).
        const QRect place(1 + 29 * (i % 3), 1 + 29 * (i / 3), 28, 28);
        m_buttons << PanelForge::makeSetupButton(this, QStringLiteral("setcolorbtn"), QString(),
                                                 QLatin1String(penColorPalette[i]), buttonMap, place,
                                                 static_cast<SetupPopupFrame *>(this),
                                                 &SetupPopupFrame::clickPushbutton);
    }
}

void SetupColorPopup::markColor(const QString &color)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        // This comparison is case-sensitive, so color must be spelled as in the palette.
        const QString own = QLatin1String(penColorPalette[i]);
        m_buttons[i]->setStyleSheet(PanelForge::SetupStyle::colorButton(own, own == color, accent()));
    }
}
