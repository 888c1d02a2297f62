// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARMAINMENUHELPS_H
#define TOOLBARMAINMENUHELPS_H

#include <PanelForge/setup_setting/helpaboutpage.h>

// The help and about page on a shadowed white card; its version file lies
// beside the application.
class PANELFORGE_EXPORT MainMenuHelps : public HelpAboutPage
{
    Q_OBJECT
public:
    // The page is a window of its own: `parent` only parents the warning
    // about a missing manual.
    explicit MainMenuHelps(QWidget *parent = nullptr);
    ~MainMenuHelps() override;

private:
    static Variant cardVariant();
};

#endif
