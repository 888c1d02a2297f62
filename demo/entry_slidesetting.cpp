#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"
#include "exampleobjectproperties.h"
#include "exampleprimitiveitem.h"
#include "exampleslide.h"
#include "exampleslideview.h"
#include "host/izbslide.h"
#include "platform/treemodel.h"
#include "settingdockwidget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <memory>

namespace {

// The slide view of the demo host: a click on an object selects it (Ctrl
// or Shift adds or takes it out again) and reports the selection to the
// dock as a host's canvas would, with the objects' animations as the
// effect selection.
class SelectableSlideView : public ExampleSlideView
{
public:
    SelectableSlideView(ExampleApplication *app, SettingDockWidget *dock, QWidget *parent)
        : ExampleSlideView(parent)
        , m_app(app)
        , m_dock(dock)
    {
        setCanvas(app->canvas());
    }

    // Selects `ids` and reports them as the canvas would.
    void select(const QStringList &ids)
    {
        m_selection = ids;
        update();
        IZBSlide *slide = m_app->canvas()->getActiveSlide();
        if (!slide)
            return;
        QVariantMap effects;
        auto *model = qobject_cast<TreeModel *>(slide->getParameters(QStringLiteral("ObjTreeModel")).value<QObject *>());
        const QVariantMap records = model ? model->getObjs_Aniamtions(m_selection) : QVariantMap();
        for (const QString &id : qAsConst(m_selection)) {
            QStringList indexes;
            for (const QVariant &record : records) {
                if (record.toMap().value(QStringLiteral("targetID")).toString() == id)
                    indexes << record.toMap().value(QStringLiteral("actionIndex")).toString();
            }
            effects.insert(id, indexes);
        }
        // The list page takes the selection from here when it is rebuilt.
        slide->setParameters(QStringLiteral("selectedAnimations"), effects);
        m_dock->setCurrectIndex(2, m_selection);
        m_dock->slotEffectsSelected(effects);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        IZBSlide *slide = m_app->canvas()->getActiveSlide();
        if (!slide)
            return;
        const bool adding = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        QStringList ids = adding ? m_selection : QStringList();
        for (IZBPrimitiveItem *item : slide->getItems()) {
            if (!item->getParameters(QStringLiteral("BoundingBox")).toRectF().contains(event->pos()))
                continue;
            const QString id = item->getParameters(QStringLiteral("ID")).toString();
            if (!ids.removeOne(id) || !adding)
                ids << id;
        }
        select(ids);
    }

    void paintEvent(QPaintEvent *event) override
    {
        ExampleSlideView::paintEvent(event);
        IZBSlide *slide = m_app->canvas()->getActiveSlide();
        if (!slide)
            return;
        QPainter painter(this);
        painter.setPen(QPen(QColor(0x3a, 0xa5, 0x01), 3));
        for (IZBPrimitiveItem *item : slide->getItems()) {
            if (m_selection.contains(item->getParameters(QStringLiteral("ID")).toString()))
                painter.drawRect(item->getParameters(QStringLiteral("BoundingBox")).toRectF());
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(10, height() - 30, width() - 20, 24), Qt::AlignLeft,
                         QStringLiteral("Click an object (Ctrl or Shift adds) to give it animations in the dock."));
    }

private:
    ExampleApplication *m_app;
    SettingDockWidget *m_dock;
    QStringList m_selection;
};

// Objects to animate on the active slide, made once.
void addExampleObjects(ExampleApplication *app)
{
    auto *slide = static_cast<ExampleSlide *>(app->canvas()->getActiveSlide());
    if (!slide || !slide->getItems().isEmpty())
        return;
    const struct
    {
        const char *id;
        const char *type;
        const char *name;
        QRectF bounds;
        void (*properties)(ExamplePrimitiveItem *);
    } objects[] = {{"rectangle", "Rect", "Rectangle", QRectF(30, 40, 150, 90), &ExampleObjectProperties::addRectangleProperties},
                   {"text", "Text", "Text", QRectF(210, 40, 150, 60), &ExampleObjectProperties::addTextProperties},
                   {"picture", "Rect", "Picture", QRectF(120, 150, 160, 80), &ExampleObjectProperties::addRectangleProperties}};
    for (const auto &object : objects) {
        ExamplePrimitiveItem *item = slide->addItem(QLatin1String(object.id), QLatin1String(object.type), object.bounds);
        item->setParameter(QStringLiteral("EffecttiveName"), QLatin1String(object.name));
        object.properties(item);
    }
}

// The host's side of playing: while animations play it offers the stop
// button and tells the dock when they have ended, after a while or at a
// stop. The pages keep the animation model and their list up to date.
void answerPlayCommand(SettingDockWidget *dock, QTimer *playing, const QString &id)
{
    const QString command = id.section(QLatin1Char(';'), 0, 0);
    if (command == QLatin1String("ID_OBJANIMATION_PLAY_STOP")) {
        playing->stop();
        dock->slot_animations_finished();
    } else if (command.startsWith(QLatin1String("ID_OBJANIMATION_PLAY_"))) {
        dock->slot_setAnimations_State({{QStringLiteral("ID"), 0}});
        playing->start();
    }
}

// The slide setting dock beside a view of the example presentation's
// active slide, in preparation mode so that the background, transition and
// animation pages all show. What a page changes on the slide is logged.
void openSlideSetting(DemoWindow &window)
{
    auto *frameWindow = window.findChild<QWidget *>(QStringLiteral("slideSettingDemo"));
    if (!frameWindow) {
        ExampleApplication *app = window.app();
        frameWindow = new QWidget(&window, Qt::Window);
        frameWindow->setObjectName(QStringLiteral("slideSettingDemo"));
        frameWindow->setWindowTitle(QStringLiteral("Slide setting dock"));
        addExampleObjects(app);

        auto *dock = new SettingDockWidget;
        dock->setParent(frameWindow);
        dock->setIZBApplication(app);
        QVariantMap map;
        if (app->frame()->getParameters(QStringLiteral("AppName")).toString() == QLatin1String("Lumora"))
            map.insert(QStringLiteral("IsLumora"), true);
        dock->init(map);
        dock->sltBindPresentation(app->canvas(), app->presentation());
        // The host tells the dock of every change of the frame's state.
        QObject::connect(app->frame(), &ZBFrame::sigStateChanged, dock, &SettingDockWidget::slotStateChanged);
        app->frame()->reportOpenGLSupport();
        app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
        dock->sltActiveSlide(app->canvas(), app->canvas()->getActiveSlide());

        auto *view = new SelectableSlideView(app, dock, frameWindow);
        view->setMinimumSize(480, 270);
        auto *playing = new QTimer(dock);
        playing->setSingleShot(true);
        playing->setInterval(1500);
        QObject::connect(playing, &QTimer::timeout, dock, &SettingDockWidget::slot_animations_finished);
        QObject::connect(dock, &SettingDockWidget::signalClickButton, frameWindow,
                         [&window, dock, playing](const QString &id, const QVariantMap &params) {
                             window.logCommand(QStringLiteral("setting dock"), id, params);
                             answerPlayCommand(dock, playing, id);
                             return true;
                         });
        QObject::connect(dock, &SettingDockWidget::signalEffcectItemsStart, frameWindow, [&window](const QVariantMap &params) {
            window.logCommand(QStringLiteral("setting dock"), QStringLiteral("preview"), params);
        });
        QObject::connect(dock, &SettingDockWidget::signalEffcectWindowItemsSelect, frameWindow, [&window](const QStringList &effects) {
            window.log(QStringLiteral("setting dock: animations chosen in the list: %1").arg(effects.join(QStringLiteral(", "))));
        });

        auto *layout = new QHBoxLayout(frameWindow);
        layout->addWidget(view, 1);
        layout->addWidget(dock);
        view->select({QStringLiteral("rectangle")});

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
