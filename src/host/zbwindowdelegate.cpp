// SPDX-License-Identifier: LGPL-2.1-or-later
#include "host/zbwindowdelegate.h"

// Hands ownership to `parent`, which deletes the window with itself.
ZBWindowDelegate::ZBWindowDelegate(QObject *parent)
    : QObject(parent)
{
}

ZBWindowDelegate::~ZBWindowDelegate() = default;
