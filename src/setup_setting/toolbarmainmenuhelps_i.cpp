// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/toolbarmainmenuhelps_i.h"

// The maker's web address, set when the library is configured.
#ifndef PANELFORGE_MAKER_WEBSITE
#define PANELFORGE_MAKER_WEBSITE ""
#endif

// Describes the title bar form of the help page as a set of values that the constructor passes to
// the shared base class. It runs before that base is built, so it is static and works on a local
// value only.
HelpAboutPage::Variant MainMenuHelps_I::titleBarVariant()
{
    Variant variant;
    variant.size = QSize(420, 540);
    variant.card = false;
    variant.headingStyle = QStringLiteral("QLabel{font-size: 18px;color: #ffffff;}");
    variant.closeStyle = QStringLiteral("QToolButton{background-color:transparent;border-radius:3px;}");
    variant.accent = QStringLiteral("#da3b01");
    variant.elideManualText = false;
    variant.title = {QStringLiteral("Title"), QStringLiteral("Lumora")};
    variant.version = {QStringLiteral("Version"), QStringLiteral("5.0.2.Beta.20160420-2")};
    // The macro must expand to a quoted string literal, because QStringLiteral builds its data at
    // compile time and cannot take a variable.
    variant.copyrightLine = {QStringLiteral("Website"), QStringLiteral(PANELFORGE_MAKER_WEBSITE)};
    variant.fallbackManual = QStringLiteral("/Help_en.pdf");
    variant.versionFileInExePath = true;
    return variant;
}

MainMenuHelps_I::MainMenuHelps_I(QWidget *parent)
    : HelpAboutPage(parent, titleBarVariant())
{
}

MainMenuHelps_I::~MainMenuHelps_I() = default;
