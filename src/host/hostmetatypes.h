#ifndef HOSTMETATYPES_H
#define HOSTMETATYPES_H

#include "host/izbslide.h"

namespace PanelForge {
// Registers the host pointer types that travel in queued signals; safe to
// call more than once.
void registerHostMetaTypes();
}

#endif
