// SPDX-License-Identifier: LGPL-2.1-or-later
// The laboratory's resource records: any lines of text, in any of the
// caption modes, make buttons without a crash, one per record of three or
// four fields, each carrying its whole record.
#include "fuzzsupport.h"

#include "localresourcewidget/zbcustomtoolbuttonforqml.h"
#include "localresourcewidget/zboperatefileresource.h"

#include <QToolButton>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    // The first bytes choose the modes, the rest are the records.
    const int textMode = data[0] % 4;
    const int nameMode = data[1] % 3;
    const int nameLimit = int(data[2] % 3) - 1;
    const int fontSize = data[3] % 40;
    QString text;
    if (!Fuzz::text(data + 4, size - 4, &text))
        return 0;
    const QStringList records = text.split(QLatin1Char('\n'));

    ZBOperateFileResource resources;
    const QList<QToolButton *> buttons =
        resources.createResourceButtons(records, textMode, nameMode, nameLimit, QSize(94, 94), QSize(60, 60), fontSize);
    int usable = 0;
    for (const QString &record : records) {
        const int fields = record.count(QLatin1Char(',')) + 1;
        usable += fields == 3 || fields == 4 ? 1 : 0;
    }
    if (buttons.size() != usable)
        abort();
    for (QToolButton *button : buttons) {
        const auto *cell = qobject_cast<ZBCustomToolButtonForQML *>(button);
        if (!cell || !records.contains(cell->getCustomProperty(QStringLiteral("fileName")).toString()))
            abort();
    }
    qDeleteAll(buttons);
    return 0;
}
