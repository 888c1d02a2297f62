#ifndef ZBTOOLBELTFUNCTIONS_H
#define ZBTOOLBELTFUNCTIONS_H

#include "panelforge_export.h"

// Operating-system helpers of the tool library.
class PANELFORGE_EXPORT ZBToolbeltFunctions
{
public:
    // Switches the platform's press-and-hold gesture (a long touch acting
    // as a right click) for one native window. This system has no such
    // gesture, so only the call is noted.
    static void togglePressAndHold(unsigned int windowId);
};

#endif
