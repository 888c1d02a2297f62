// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"
#include "examplecontextmenuhost.h"
#include "exampleprimitiveitem.h"
#include "exampleselectionview.h"
#include "exampleslidesettinghost.h"
#include "settingdockwidget.h"
#include "slidesettingdemo.h"

#include <QToolBox>
#include <QToolButton>

namespace {

const QString kPrepare = QStringLiteral("ID_MODE_PREPARE");

// The slide setting dock beside the selectable slide view, in preparation
// mode, so that the background, transition and animation pages all show.
void openSlideSetting(DemoWindow &window)
{
    SlideSettingDemo::open(window, kPrepare);
}

// The rectangle and the text given an entry animation from the animation
// page, as a click on the effect does while both are selected.
SlideSettingDemo *animateFirstTwo(DemoWindow &window)
{
    SlideSettingDemo *demo = SlideSettingDemo::open(window, kPrepare);
    demo->selectFirstTwo();
    if (QToolButton *fade = demo->slideHost()->dockButton(QStringLiteral("ID_OBJANIMATION_ENTER_FADE"))) {
        ExampleSlideSettingHost::bringForward(fade);
        fade->click();
    }
    return demo;
}

// The dock at work: the rectangle's entry animation on the animation page.
void showAnimatedObject(DemoWindow &window)
{
    animateFirstTwo(window)->slideHost()->select({QStringLiteral("rectangle")});
}

// The animation list with the two animations.
void showAnimationList(DemoWindow &window)
{
    SlideSettingDemo *demo = animateFirstTwo(window);
    for (QToolButton *button : demo->dock()->findChildren<QToolButton *>()) {
        if (button->text() == QObject::tr("ID_OBJANIMATION_UI_LIST"))
            button->click();
    }
}

// The transition page, with the slide's transition checked.
void showTransitionPage(DemoWindow &window)
{
    SlideSettingDemo *demo = SlideSettingDemo::open(window, kPrepare);
    if (QToolButton *none = demo->slideHost()->dockButton(QStringLiteral("ID_SLIDE_EFFECT_NO")))
        ExampleSlideSettingHost::bringForward(none);
}

// The background page: colours, pictures and notebooks.
void showBackgroundPage(DemoWindow &window)
{
    SlideSettingDemo::open(window, kPrepare)->dock()->toolBox()->setCurrentIndex(0);
}



// The context menu of the rectangle and the text, opened beside the
// rectangle as a right click on it does.
void showContextMenu(DemoWindow &window)
{
    SlideSettingDemo *demo = SlideSettingDemo::open(window, kPrepare);
    demo->selectFirstTwo();
    const QVector<ExamplePrimitiveItem *> selection = demo->slideHost()->selectedObjects();
    if (!selection.isEmpty())
        demo->menuHost()->openMenu(demo->view(), selection, selection.first()->bounds().toRect());
}

}

static const DemoRegistration slideSetting({QStringLiteral("slidesetting"), QStringLiteral("Slide setting dock"), &openSlideSetting,
                                            {{QStringLiteral("dock"), &showAnimatedObject},
                                             {QStringLiteral("list"), &showAnimationList},
                                             {QStringLiteral("transition"), &showTransitionPage},
                                             {QStringLiteral("background"), &showBackgroundPage},
                                             {QStringLiteral("contextmenu"), &showContextMenu}}});
