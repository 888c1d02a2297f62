#include "localresourcewidget/zbiteminfo.h"

namespace {

void registerItemInfo()
{
    qRegisterMetaType<ZBItemInfo>("ZBItemInfo");
}

}

Q_CONSTRUCTOR_FUNCTION(registerItemInfo)
