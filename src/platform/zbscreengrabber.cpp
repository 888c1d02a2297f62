// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/zbscreengrabber.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {

// Takes the picture from a replacement function if one is set and from the primary screen
// otherwise. The function lives in a static local, so one setting holds for the whole process
// until it is replaced.
ZBScreenGrabber::GrabOverride &grabOverride()
{
    static ZBScreenGrabber::GrabOverride grab;
    return grab;
}

} // namespace

QPixmap ZBScreenGrabber::grabPrimaryScreen(QScreen **screen)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    // Filled in before the override is asked, so the caller learns the screen either way.
    if (screen)
        *screen = primary;
    if (grabOverride())
        return grabOverride()();
    return primary ? primary->grabWindow(0) : QPixmap();
}

void ZBScreenGrabber::setGrabOverride(GrabOverride grab)
{
    grabOverride() = std::move(grab);
}
