// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"
#include "slidesettingdemo.h"

namespace {

// Teaching with the slide setting dock: each page turn plays the entered
// slide's transition over the slide view, and its end releases the slide's
// animations. Slides without a transition get one here; the transition
// page chooses others in preparation mode.
void openTransitions(DemoWindow &window)
{
    const char *const transitions[] = {"ID_SLIDE_EFFECT_HZZK", "ID_SLIDE_EFFECT_PHDC", "ID_SLIDE_EFFECT_XXJK"};
    ExamplePresentation *presentation = window.app()->presentation();
    for (int i = 0; i < presentation->getSlideCount(); ++i) {
        IZBSlide *slide = presentation->getSlide(i);
        if (slide->getParameters(QStringLiteral("EffectType")).toString().isEmpty())
            slide->setParameters(QStringLiteral("EffectType"), QLatin1String(transitions[i % 3]));
    }
    SlideSettingDemo::open(window, QStringLiteral("ID_MODE_TEACHING"));
}

}

static const DemoRegistration transitions({QStringLiteral("transitions"), QStringLiteral("Page transitions"), &openTransitions});
