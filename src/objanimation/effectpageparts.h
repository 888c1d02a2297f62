// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EFFECTPAGEPARTS_H
#define EFFECTPAGEPARTS_H

#include <QString>

class QLabel;

// What the effect pages of the object page share of their looks.
namespace PanelForge {

// The duration slider: a grey groove, a white handle ringed in the accent
// green, the part before it filled green.
QString durationSliderStyleSheet();

// The captions of the duration and effect rows and the no-option text.
void retranslateEffectCaptions(QLabel *duration, QLabel *effect, QLabel *none);

}

#endif
