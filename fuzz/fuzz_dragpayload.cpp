// SPDX-License-Identifier: LGPL-2.1-or-later
// A toolbar drag from any program: the bytes under the list button
// format, decoded as a drop decodes them, and the drag picture read the
// way it is read on request.
#include "fuzzsupport.h"
#include "startup_widget/toolbardragpayload.h"

#include <QMimeData>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QMimeData mimeData;
    mimeData.setData(ToolbarDragPayload::listButtonFormat(),
                     QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const std::optional<ToolbarDragPayload> payload = ToolbarDragPayload::fromMimeData(&mimeData);
    if (payload)
        payload->readImage();
    return 0;
}
