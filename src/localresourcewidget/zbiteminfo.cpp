// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbiteminfo.h"

namespace {

// Registers the type during static initialisation, with no explicit call needed.
void registerItemInfo()
{
    qRegisterMetaType<ZBItemInfo>("ZBItemInfo");
}

}

Q_CONSTRUCTOR_FUNCTION(registerItemInfo)
