// SPDX-License-Identifier: LGPL-2.1-or-later
#include "toolbarpanel/contentgrid.h"

namespace PanelForge {

// Makes the grid a child that content owns; show comes after setWindowFlags because changing the
// flags can hide a widget.
ZBToolbarButtonPanel *createContentGrid(QWidget *content, IZBApplication *app, const ButtonPanelSpec &spec)
{
    auto *grid = new ZBToolbarButtonPanel(content);
    grid->setWindowFlags(Qt::WindowFlags());
    grid->show();
    grid->setIZBApplication(app);
    grid->init(spec);
    return grid;
}

}
