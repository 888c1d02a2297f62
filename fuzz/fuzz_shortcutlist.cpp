// SPDX-License-Identifier: LGPL-2.1-or-later
// The shortcut box's list reader: a stored list of any text loads without
// a crash, and the list the box hands back loads to itself again.
#include "fuzzsupport.h"

#include "exampleapplication.h"
#include "zbshortcutbox.h"

#include <cstdlib>

namespace {

QString roundTrip(IZBApplication *host, const QString &list)
{
    ZBShortcutBox box;
    box.setIZBApplication(host);
    box.init({{QStringLiteral("ShortCutPath"), list}});
    return box.getInfoFromBox();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ExampleApplication *host = new ExampleApplication;
    QString list;
    if (!Fuzz::text(data, size, &list))
        return 0;
    const QString stored = roundTrip(host, list);
    if (roundTrip(host, stored) != stored)
        abort();
    return 0;
}
