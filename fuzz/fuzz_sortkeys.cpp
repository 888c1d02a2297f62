// SPDX-License-Identifier: LGPL-2.1-or-later
// The laboratory's folder sort keys: any folder name gives a key without a
// crash, the same key each time, and a name holding no Chinese numeral is
// its own key.
#include "fuzzsupport.h"

#include "laboratorywidget/zblaboratorynavigation.h"

#include <cstdlib>

namespace {

bool holdsNumeral(const QString &name)
{
    // 零, 一 to 九 and 十.
    static const QString numerals = QString::fromUtf8("零一二三四五六七八九十");
    for (const QChar c : name) {
        if (numerals.contains(c))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ZBLaboratoryNavigation *navigation = [] {
        auto *made = new ZBLaboratoryNavigation(nullptr, QString());
        made->initNumeralTables();
        return made;
    }();
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString key = navigation->getSortKey(name);
    if (key != navigation->getSortKey(name))
        abort();
    if (!holdsNumeral(name) && key != name)
        abort();
    return 0;
}
