// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef HOSTMETATYPES_H
#define HOSTMETATYPES_H

#include "host/izbslide.h"

namespace PanelForge {
// Registers the host pointer types that travel in queued signals; safe to
// call more than once.
void registerHostMetaTypes();
}

#endif
