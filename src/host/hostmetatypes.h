#ifndef HOSTMETATYPES_H
#define HOSTMETATYPES_H

#include "panelforge_export.h"

#include <QMetaType>
#include <QPixmap>

// A slide's "Thumbnail" parameter travels as a pixmap pointer.
Q_DECLARE_METATYPE(QPixmap *)

namespace PanelForge {
// Registers the host pointer types that travel in queued signals; safe to
// call more than once.
PANELFORGE_EXPORT void registerHostMetaTypes();
}

#endif
