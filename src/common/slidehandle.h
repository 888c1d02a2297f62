// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SLIDEHANDLE_H
#define SLIDEHANDLE_H

#include <PanelForge/common/hostpointer.h>
#include <PanelForge/panelforge_export.h>

#include <QString>

class IZBPresentation;
class IZBSlide;

namespace PanelForge {

// A slide kept between calls, which the host may have freed since: its
// "ID" is kept as a value, a slide that is a QObject is watched, and any
// other slide is read only while the host still hands it out.
class PANELFORGE_EXPORT SlideHandle
{
public:
    SlideHandle() = default;
    // Reads the slide's "ID" now, while the caller knows it alive.
    explicit SlideHandle(IZBSlide *slide);

    QString id() const { return m_id; }
    // The slide as it was handed over, to compare and to hand back to the
    // host, never to read: null once a QObject slide is destroyed, left
    // dangling by any other slide the host freed.
    IZBSlide *handle() const { return m_slide.get(); }
    // The slide when it is known alive: a QObject slide until destroyed,
    // any other while it is `active` or one of `presentation`'s slides,
    // with the same "ID" (null ones are skipped). Null otherwise.
    IZBSlide *live(IZBPresentation *presentation, IZBSlide *active = nullptr) const;

    // A slide's "ID" as a string; empty for none.
    static QString idOf(IZBSlide *slide);

private:
    HostPointer<IZBSlide> m_slide;
    QString m_id;
};

}

#endif
