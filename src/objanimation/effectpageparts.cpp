// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/effectpageparts.h"

#include "common/framesetting.h"

#include <QLabel>

namespace PanelForge {

// Supplies the slider style and the translated captions that effect pages share, so that they look
// and read alike.
QString durationSliderStyleSheet()
{
    // The handle is 20 plus two 3px borders, 26 in all, so a radius of 13 makes it round. Margins
    // of -10 let it overhang the 6px groove: 6 + 20 = 26.
    return QStringLiteral("QSlider::groove:horizontal{background-color:grey;border:0px solid %1;height:6px;margin:0px 0px;left:12px;right:12px;}"
                          "QSlider::handle:horizontal{background-color:#ffffff;border:3px solid %2;border-radius:13px;width:20;height:20;margin:-10px -2px -10px -2px;}"
                          "QSlider::sub-page:horizontal{background-color:%3;}"
                          "QSlider::add-page:horizontal{width:0px;}")
        .arg(QStringLiteral("#FF7F24"), QStringLiteral("#3aa501"), QStringLiteral("#3aa501"));
}

// Can be called again after a language change; all three labels must exist.
void retranslateEffectCaptions(QLabel *duration, QLabel *effect, QLabel *none)
{
    duration->setText(identifierText(QStringLiteral("ID_OBJANIMATION_LABEL_DURATION")));
    effect->setText(identifierText(QStringLiteral("ID_OBJANIMATION_LABEL_EFFECT")));
    none->setText(identifierText(QStringLiteral("ID_OBJANIMATION_LABEL_NONE")));
}

}
