// SPDX-License-Identifier: LGPL-2.1-or-later
// The settings file as the frame loads it at start: any bytes in the
// user's configuration file, read by getSettingFromXML into a frame that
// keeps what it is given, as a host's frame does; then the language the
// file names goes through the translation switch.
#include "fuzzsupport.h"
#include "storingframe.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StoringFrame frame(QStringLiteral("Fuzz"));
    Fuzz::writeFile(frame.path(), QByteArray(reinterpret_cast<const char *>(data), int(size)));
    frame.getSettingFromXML();
    frame.switchQM(frame.getParameters(QStringLiteral("frameLanguage")).toString());
    return 0;
}
