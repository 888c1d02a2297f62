#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"
#include "exampleslideview.h"
#include "host/izbslide.h"
#include "settingdockwidget.h"

#include <QHBoxLayout>
#include <QTimer>

#include <memory>

namespace {

// The slide setting dock beside a view of the example presentation's
// active slide, in preparation mode so that the background and the
// transition page both show. What a page changes on the slide is logged.
void openSlideSetting(DemoWindow &window)
{
    auto *frameWindow = window.findChild<QWidget *>(QStringLiteral("slideSettingDemo"));
    if (!frameWindow) {
        ExampleApplication *app = window.app();
        frameWindow = new QWidget(&window, Qt::Window);
        frameWindow->setObjectName(QStringLiteral("slideSettingDemo"));
        frameWindow->setWindowTitle(QStringLiteral("Slide setting dock"));

        auto *view = new ExampleSlideView(frameWindow);
        view->setCanvas(app->canvas());
        view->setMinimumSize(480, 270);

        app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
        auto *dock = new SettingDockWidget;
        dock->setParent(frameWindow);
        dock->setIZBApplication(app);
        QVariantMap map;
        if (app->frame()->getParameters(QStringLiteral("AppName")).toString() == QLatin1String("Lumora"))
            map.insert(QStringLiteral("IsLumora"), true);
        dock->init(map);
        dock->sltBindPresentation(app->canvas(), app->presentation());
        dock->slotStateChanged(QStringLiteral("frameMode"), QString(), QStringLiteral("ID_MODE_PREPARE"));
        dock->sltActiveSlide(app->canvas(), app->canvas()->getActiveSlide());

        auto *layout = new QHBoxLayout(frameWindow);
        layout->addWidget(view, 1);
        layout->addWidget(dock);

        // The example host does not notify its views; look at the slide now and then.
        auto *poll = new QTimer(frameWindow);
        auto last = std::make_shared<QStringList>();
        QObject::connect(poll, &QTimer::timeout, frameWindow, [&window, app, view, last]() {
            IZBSlide *slide = app->canvas()->getActiveSlide();
            if (!slide)
                return;
            QStringList now;
            for (const char *key : {"BackColor", "AttachFile", "EffectType"})
                now << slide->getParameters(QLatin1String(key)).toString();
            if (now == *last)
                return;
            *last = now;
            view->update();
            window.log(QStringLiteral("slide %1: BackColor %2, AttachFile \"%3\", EffectType %4")
                           .arg(slide->getParameters(QStringLiteral("ID")).toString(), now.at(0), now.at(1), now.at(2)));
        });
        poll->start(250);
    }
    frameWindow->show();
    frameWindow->raise();
}

}

static const DemoRegistration slideSetting({QStringLiteral("slidesetting"), QStringLiteral("Slide setting dock"), &openSlideSetting});
