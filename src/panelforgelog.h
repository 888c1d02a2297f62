// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PANELFORGELOG_H
#define PANELFORGELOG_H

#include <QLoggingCategory>

// Every line the library logs goes through this category ("panelforge");
// only warnings and above are on unless QT_LOGGING_RULES turns more on.
Q_DECLARE_LOGGING_CATEGORY(lcPanelForge)

#endif
