// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LINKDIALOGLOOK_H
#define LINKDIALOGLOOK_H

#include <QString>

namespace PanelForge {

// The look of the link dialog in a product edition: its title, its theme
// colour and the style sheets of its buttons and page list.
struct LinkDialogLook
{
    // "Lumora" exactly: the title stands on a coloured bar.
    bool lumora = false;
    // "Slatewise" in any case: the green theme, with the tools in one row;
    // otherwise orange-red, the tools on a grid of three columns.
    bool green = false;
    QString accent;
    QString tabStyle;
    // Browse, Delete, OK and Cancel.
    QString buttonStyle;
    QString toolStyle;
    QString comboStyle;
    QString listStyle;

    // `appName` is the frame setting "AppName"; the style sheets' font size
    // is `fontHeight` pixels.
    static LinkDialogLook forEdition(const QString &appName, int fontHeight);
};

}

#endif
