// SPDX-License-Identifier: LGPL-2.1-or-later
// The start-up layout file: any bytes as the user's copy, read for the
// teaching mode as the toolbar and the customize dialog read it, then the
// checks the toolbar applies to each item.
#include "fuzzsupport.h"
#include "startup_widget/startuptoolbarfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const StartupToolbarFile file(Fuzz::workFolder(), QStringLiteral("Lumora"));
    Fuzz::writeFile(file.userPath(), QByteArray(reinterpret_cast<const char *>(data), int(size)));
    bool ok = false;
    const QList<QVariantMap> items = file.readItems(QStringLiteral("ID_MODE_TEACHING"), &ok);
    for (const QVariantMap &item : items)
        StartupToolbarFile::isPlainIdentifier(item.value(QStringLiteral("ID")).toString());
    StartupToolbarFile::columnLimit(QStringLiteral("ID_MODE_TEACHING"), items.size(), 9);
    return 0;
}
