// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/slidehandle.h"

#include "host/izbpresentation.h"
#include "host/izbslide.h"

namespace PanelForge {

SlideHandle::SlideHandle(IZBSlide *slide)
    : m_slide(slide)
    , m_id(idOf(slide))
{
}

QString SlideHandle::idOf(IZBSlide *slide)
{
    return slide ? slide->getParameters(QStringLiteral("ID")).toString() : QString();
}

IZBSlide *SlideHandle::live(IZBPresentation *presentation, IZBSlide *active) const
{
    IZBSlide *slide = m_slide.get();
    if (!slide || m_slide.isWatched())
        return slide;
    // Compared as addresses only; the "ID" is read from the host's own
    // slide, in case a freed slide's address went to a new one.
    if (slide == active && idOf(active) == m_id)
        return active;
    const int count = presentation ? presentation->getSlideCount() : 0;
    for (int i = 0; i < count; ++i) {
        IZBSlide *candidate = presentation->getSlide(i);
        if (candidate == slide && idOf(candidate) == m_id)
            return candidate;
    }
    return nullptr;
}

}
