// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSCREENGRABBER_H
#define ZBSCREENGRABBER_H

#include <PanelForge/panelforge_export.h>

#include <QPixmap>

#include <functional>

class QScreen;

// Photographs the primary screen. Tests replace the photograph, since an
// offscreen screen gives none.
class PANELFORGE_EXPORT ZBScreenGrabber
{
public:
    // The whole primary screen (its grabWindow(0)); null without a screen.
    // `screen`, when given, receives the primary screen or null.
    static QPixmap grabPrimaryScreen(QScreen **screen = nullptr);

    // Answers every grab instead of the screen; an empty function clears it.
    using GrabOverride = std::function<QPixmap()>;
    static void setGrabOverride(GrabOverride grab);
};

#endif
