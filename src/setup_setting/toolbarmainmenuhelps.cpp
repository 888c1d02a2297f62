// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/toolbarmainmenuhelps.h"

// Collects the sizes, styles and texts of the card form of the help page and hands them to the
// shared base class, which gets them once, at construction. The function is static because it runs
// before the base object exists, so it must not use any member of the page.
HelpAboutPage::Variant MainMenuHelps::cardVariant()
{
    Variant variant;
    variant.size = QSize(430, 550);
    variant.card = true;
    variant.headingStyle = QStringLiteral("QLabel{font-size: 18px;color: #333333;}");
    variant.closeStyle = QStringLiteral("QToolButton{background-color:transparent;border-radius:0px;}");
    variant.accent = QStringLiteral("#3aa501");
    variant.elideManualText = true;
    variant.title = {QStringLiteral("Title"), QStringLiteral("Lumora")};
    variant.version = {QStringLiteral("version"), QStringLiteral("5.0.1.Beta.20160420-2")};
    variant.copyrightLine = {QStringLiteral("Period"), QStringLiteral("2015-2016")};
    variant.fallbackManual = QStringLiteral("/Help_zh_CN.pdf");
    return variant;
}

MainMenuHelps::MainMenuHelps(QWidget *parent)
    : HelpAboutPage(parent, cardVariant())
{
}

MainMenuHelps::~MainMenuHelps() = default;
