// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/uniqueid.h"

#include <QDateTime>

namespace {

// Adds a counter to the clock, so calls within one millisecond still differ.
qint32 s_idCounter = 1;

}

QString makeUniqueId()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch() + qint64(++s_idCounter));
}
