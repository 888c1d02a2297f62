// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/popupanchor.h"

#include <QPoint>
#include <QWidget>

namespace PopupAnchor {

namespace {

QVariantMap cornerOf(const QWidget *button)
{
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    return {{QStringLiteral("x"), corner.x()}, {QStringLiteral("y"), corner.y()}};
}

}

QVariantMap fullForm(const QWidget *button, const QWidget *reference)
{
    if (!button)
        return {};
    if (!reference)
        reference = button;
    QVariantMap anchor = cornerOf(button);
    anchor.insert(QStringLiteral("width"), button->width());
    anchor.insert(QStringLiteral("height"), button->height());
    const int middle = reference->mapToGlobal(QPoint(0, 0)).y() + reference->height() / 2;
    const bool above = anchor.value(QStringLiteral("y")).toInt() < middle;
    anchor.insert(QStringLiteral("position"), above ? QStringLiteral("top") : QStringLiteral("bottom"));
    return anchor;
}

QVariantMap shortForm(const QWidget *button)
{
    if (!button)
        return {};
    QVariantMap anchor = cornerOf(button);
    anchor.insert(QStringLiteral("position"), QStringLiteral("bottom"));
    return anchor;
}

}
