#include "host/zbwindowdelegate.h"

ZBWindowDelegate::ZBWindowDelegate(QObject *parent)
    : QObject(parent)
{
}

ZBWindowDelegate::~ZBWindowDelegate() = default;
