// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/elidedtext.h"

#include <QFontMetrics>
#include <QWidget>

namespace PanelForge {

// Uses the widget's width at the time of the call, so a later resize needs a new call.
QString elidedToWidth(QWidget *widget, const QString &text, int margin)
{
    widget->ensurePolished();
    return widget->fontMetrics().elidedText(text, Qt::ElideRight, widget->width() - margin);
}

}
