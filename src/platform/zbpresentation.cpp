// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/zbpresentation.h"

// Hands the parent to QObject, which deletes the presentation along with it.
ZBPresentation::ZBPresentation(QObject *parent)
    : QObject(parent)
{
}
