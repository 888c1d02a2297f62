#ifndef PANELFORGELOG_H
#define PANELFORGELOG_H

#include "panelforge_export.h"

#include <QLoggingCategory>

// Every debug line of the library goes through this category
// ("panelforge"), so a host can silence it with QT_LOGGING_RULES.
PANELFORGE_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcPanelForge)

#endif
