#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"
#include "exampleslideview.h"
#include "host/izbslide.h"
#include "platform/zbcanvas.h"
#include "settingdockwidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const kTransitions[] = {
    "ID_SLIDE_EFFECT_PHDC", "ID_SLIDE_EFFECT_XWKB", "ID_SLIDE_EFFECT_HZZK", "ID_SLIDE_EFFECT_HZSS", "ID_SLIDE_EFFECT_HZDC",
    "ID_SLIDE_EFFECT_QC",   "ID_SLIDE_EFFECT_HZQC", "ID_SLIDE_EFFECT_XXJK", "ID_SLIDE_EFFECT_XSJK", "ID_SLIDE_EFFECT_XZJK",
    "ID_SLIDE_EFFECT_XYJK", "ID_SLIDE_EFFECT_ZXJK", "ID_SLIDE_EFFECT_ZSJK", "ID_SLIDE_EFFECT_YXJK", "ID_SLIDE_EFFECT_YSJK",
    "ID_SLIDE_EFFECT_XXTJ", "ID_SLIDE_EFFECT_XSTJ", "ID_SLIDE_EFFECT_XYTJ", "ID_SLIDE_EFFECT_XZTJ", "ID_SLIDE_EFFECT_XXFG",
    "ID_SLIDE_EFFECT_XSFG", "ID_SLIDE_EFFECT_XZFG", "ID_SLIDE_EFFECT_XYFG", "ID_SLIDE_EFFECT_ZXFG", "ID_SLIDE_EFFECT_ZSFG",
    "ID_SLIDE_EFFECT_YXFG", "ID_SLIDE_EFFECT_YSFG", "ID_SLIDE_EFFECT_NO"};

// Teaching with the slide setting dock: each page turn plays the entered
// slide's transition over the slide view, and its end releases the slide's
// animations. The transition of the next slide is chosen in the list.
void openTransitions(DemoWindow &window)
{
    auto *frameWindow = window.findChild<QWidget *>(QStringLiteral("transitionsDemo"));
    if (!frameWindow) {
        ExampleApplication *app = window.app();
        frameWindow = new QWidget(&window, Qt::Window);
        frameWindow->setObjectName(QStringLiteral("transitionsDemo"));
        frameWindow->setWindowTitle(QStringLiteral("Page transitions in teaching mode"));

        auto *view = new ExampleSlideView(frameWindow);
        view->setCanvas(app->canvas());
        view->setMinimumSize(640, 360);
        auto *canvas = new ZBCanvas(frameWindow);
        canvas->setWidget(view);
        // The dock takes its pictures from the widget the canvas names.
        app->setCanvasWidget(view);

        app->frame()->setFrameMode(QStringLiteral("ID_MODE_TEACHING"));
        auto *dock = new SettingDockWidget;
        dock->setParent(frameWindow);
        dock->setIZBApplication(app);
        dock->setZBCanvas(canvas);
        dock->init(QVariantMap());
        dock->sltBindPresentation(app->canvas(), app->presentation());
        dock->slotStateChanged(QStringLiteral("frameSupportOpgl"), QVariant(), true);
        dock->slotStateChanged(QStringLiteral("frameSubject"), QVariant(), QVariant());
        dock->sltActiveSlide(app->canvas(), app->canvas()->getActiveSlide());

        auto *choice = new QComboBox(frameWindow);
        for (const char *id : kTransitions)
            choice->addItem(QLatin1String(id));
        auto *previous = new QPushButton(QStringLiteral("Previous page"), frameWindow);
        auto *next = new QPushButton(QStringLiteral("Next page"), frameWindow);
        auto index = std::make_shared<int>(0);
        auto turn = [&window, app, dock, choice, index](int step) {
            const int count = app->presentation()->getSlideCount();
            const int target = (*index + step + count) % count;
            IZBSlide *left = app->presentation()->getSlide(*index);
            IZBSlide *entered = app->presentation()->getSlide(target);
            entered->setParameters(QStringLiteral("EffectType"), choice->currentText());
            entered->setParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION"), QVariant());
            // The host's order for a page turn: arm, leave while shown, enter once shown.
            dock->slotToNextPage(step);
            dock->sltDeactiveSlide(app->canvas(), left);
            *index = target;
            app->canvas()->setActiveIndex(target);
            app->canvasWidget()->repaint();
            dock->sltActiveSlide(app->canvas(), entered);
            window.log(QStringLiteral("page %1 with %2").arg(target + 1).arg(choice->currentText()));
        };
        QObject::connect(previous, &QPushButton::clicked, frameWindow, [turn]() { turn(-1); });
        QObject::connect(next, &QPushButton::clicked, frameWindow, [turn]() { turn(1); });

        auto *buttons = new QHBoxLayout;
        buttons->addWidget(choice, 1);
        buttons->addWidget(previous);
        buttons->addWidget(next);
        auto *column = new QVBoxLayout;
        column->addWidget(view, 1);
        column->addLayout(buttons);
        auto *layout = new QHBoxLayout(frameWindow);
        layout->addLayout(column, 1);
        layout->addWidget(dock);
    }
    frameWindow->show();
    frameWindow->raise();
}

}

static const DemoRegistration transitions({QStringLiteral("transitions"), QStringLiteral("Page transitions"), &openTransitions});
