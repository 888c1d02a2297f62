#include "panelforgelog.h"

Q_LOGGING_CATEGORY(lcPanelForge, "panelforge")
