// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/qtmyiconstyle.h"

// Answers the small icon metric with a stored size and hands every other metric to the proxied
// style.
QTMyIconStyle::QTMyIconStyle(QObject *parent)
{
    // The base constructor takes a style, not an owner.
    setParent(parent);
}

void QTMyIconStyle::setIconSize(int size)
{
    m_nIconSize = size;
}

int QTMyIconStyle::pixelMetric(QStyle::PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return m_nIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
