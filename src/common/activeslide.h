// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ACTIVESLIDE_H
#define ACTIVESLIDE_H

class IZBApplication;
class IZBSlide;
class TreeModel;

namespace PanelForge {

// The main canvas's active slide, walked afresh: application, window,
// canvas 0, active slide. Null when any link is missing.
IZBSlide *activeSlide(IZBApplication *app);

// A slide's animation model (its "ObjTreeModel"); null without a slide or
// when the slide hands out none.
TreeModel *slideTreeModel(IZBSlide *slide);

// The animation model of the active slide, or null.
TreeModel *activeTreeModel(IZBApplication *app);

}

#endif
