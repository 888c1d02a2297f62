// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CANVASPLACEHOLDER_H
#define CANVASPLACEHOLDER_H

#include <QRect>
#include <QString>
#include <QVariant>

class DemoWindow;
class QLabel;

namespace DemoHost {

// A framed, tinted label over the host window's canvas standing for an
// item the host made.
QLabel *showCanvasPlaceholder(DemoWindow &window, const QString &text, const QRect &geometry);
// Stores `subject` as the frame's "frameSubject", logs it and returns the
// subject it replaced, for the widgets' slotStateChanged.
QVariant storeSubject(DemoWindow &window, const QString &subject);

}

#endif
