#ifndef DURATIONSLIDERSHEET_H
#define DURATIONSLIDERSHEET_H

#include <QString>

namespace PanelForge {

// The look of the effect pages' duration slider: a grey groove, a white
// handle ringed in the accent green, the part before it filled green.
QString durationSliderStyleSheet();

}

#endif
