// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CONTENTGRID_H
#define CONTENTGRID_H

#include "toolbarpanel/zbtoolbarbuttonpanel.h"

class IZBApplication;
class QWidget;

namespace PanelForge {

// The button grid of a nail panel's content: a plain, shown child of
// `content`, built from `spec` with the frame of `app`.
ZBToolbarButtonPanel *createContentGrid(QWidget *content, IZBApplication *app, const ButtonPanelSpec &spec);

}

#endif
