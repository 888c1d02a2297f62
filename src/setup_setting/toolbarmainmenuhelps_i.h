// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARMAINMENUHELPS_I_H
#define TOOLBARMAINMENUHELPS_I_H

#include <PanelForge/setup_setting/helpaboutpage.h>

// The help and about page under a coloured title bar; its version file
// lies in the init map's "ExePath" folder.
class PANELFORGE_EXPORT MainMenuHelps_I : public HelpAboutPage
{
    Q_OBJECT
public:
    // The page is a window of its own: `parent` only parents the warning
    // about a missing manual.
    explicit MainMenuHelps_I(QWidget *parent = nullptr);
    ~MainMenuHelps_I() override;

private:
    static Variant titleBarVariant();
};

#endif
