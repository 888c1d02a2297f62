// SPDX-License-Identifier: LGPL-2.1-or-later
#include "panelforgelog.h"

// Below warnings the lines are for developers: a host or a user turns them
// on with QT_LOGGING_RULES="panelforge.debug=true".
Q_LOGGING_CATEGORY(lcPanelForge, "panelforge", QtWarningMsg)
