// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleslidesettinghost.h"

#include "exampleapplication.h"
#include "exampleobjectproperties.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "platform/zbcanvas.h"
#include "settingdockwidget.h"

#include <QTimer>
#include <QToolBox>
#include <QToolButton>

namespace {

// Drives a settings dock for the host: it forwards the dock's commands, tells it about the active
// slide, the selection and page turns, and passes on slide parameter changes as signals. setUp
// connects everything and sets a watcher on the slides, which the destructor removes. The
// selection is a list of ids, looked up on the active slide at each use, so no object pointers are
// kept. A click goes through objectAt and clickAt to select, which updates the slide, then the
// dock, then the listeners.
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");
// The dock's page of object animations, in preparation mode.
const int kAnimationPage = 2;

TreeModel *animationModel(IZBSlide *slide)
{
    // The result is null without a slide, without the parameter, or when the object is of another
    // type.
    return slide ? qobject_cast<TreeModel *>(slide->getParameters(QStringLiteral("ObjTreeModel")).value<QObject *>()) : nullptr;
}

}

ExampleSlideSettingHost::ExampleSlideSettingHost(ExampleApplication *app, SettingDockWidget *dock, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_dock(dock)
    , m_playing(new QTimer(this))
{
    m_playing->setSingleShot(true);
    m_playing->setInterval(1500);
    // The timeout comes 1500 ms after a play command unless setPlayTime changed that, and tells
    // the dock that the animations have ended.
    connect(m_playing, &QTimer::timeout, this, [this]() {
        if (m_dock)
            m_dock->slot_animations_finished();
    });
}

ExampleSlideSettingHost::~ExampleSlideSettingHost()
{
    // The watchers capture this object, so they must go before it does. The application and its
    // presentation have to be alive at this point.
    watchSlides(false);
}

QVariantMap ExampleSlideSettingHost::initMap(ExampleApplication *app)
{
    QVariantMap map;
    // The key is left out, not set to false, for other names.
    if (app->frame()->getParameters(QStringLiteral("AppName")).toString() == QLatin1String("Lumora"))
        map.insert(QStringLiteral("IsLumora"), true);
    return map;
}

void ExampleSlideSettingHost::setUp(ZBCanvas *canvas, const QVariantMap &map)
{
    m_dock->setIZBApplication(m_app);
    m_dock->setZBCanvas(canvas);
    m_dock->init(map);
    m_dock->sltBindPresentation(m_app->canvas(), m_app->presentation());
    connect(m_dock, &SettingDockWidget::signalClickButton, this, &ExampleSlideSettingHost::onCommand);
    // Every change of the frame's state, also the first mode, completes
    // the dock's pages; transitions play once OpenGL is reported usable.
    connect(m_app->frame(), &ZBFrame::sigStateChanged, m_dock, &SettingDockWidget::slotStateChanged);
    // Comes after the connection above, so that a state change it causes reaches the dock.
    m_app->frame()->reportOpenGLSupport();
    // The signal tells only of later changes, so the mode already set is handed over directly,
    // with an invalid old value.
    m_dock->slotStateChanged(QStringLiteral("frameMode"), QVariant(), m_app->frame()->getParameters(QStringLiteral("frameMode")));
    m_dock->sltActiveSlide(m_app->canvas(), m_app->canvas()->getActiveSlide());
    // Watching starts last, so parameters set on the slides during the setup are not signalled.
    watchSlides(true);
}

void ExampleSlideSettingHost::watchSlides(bool watch)
{
    ExamplePresentation *presentation = m_app->presentation();
    for (int i = 0; i < presentation->getSlideCount(); ++i) {
        // The cast relies on the presentation making its slides as ExampleSlide or a class derived
        // from it.
        auto *slide = static_cast<ExampleSlide *>(presentation->getSlide(i));
        if (!watch) {
            slide->setParameterWatcher({});
            continue;
        }
        slide->setParameterWatcher([this](ExampleSlide *changed, const QString &key, const QVariant &value) {
            const QString id = changed->getParameters(QStringLiteral("ID")).toString();
            emit slideChanged(id, key, value);
            // Only the value 1 starts the animations. The slide has stored the value and
            // slideChanged has been sent by then.
            if (key == QLatin1String("ID_SLIDE_FOLLOW_OBJANIMATION") && value.toInt() == 1)
                emit followingAnimationsStarted(id, followingAnimations(changed->treeModel()));
        });
    }
}

bool ExampleSlideSettingHost::onCommand(const QString &id, const QVariantMap &params)
{
    // The command target gets every command first, whether or not playing is handled below.
    m_app->commandTarget()->processCommand(id, params);
    // Only the part before the first semicolon is compared: "ID_OBJANIMATION_PLAY_STOP;x" counts
    // as the stop command.
    const QString command = id.section(QLatin1Char(';'), 0, 0);
    // The stop command also begins with the prefix tested below, so it has to be checked first;
    // otherwise it would start the timer.
    if (command == QLatin1String("ID_OBJANIMATION_PLAY_STOP")) {
        m_playing->stop();
        m_dock->slot_animations_finished();
    } else if (command.startsWith(QLatin1String("ID_OBJANIMATION_PLAY_"))) {
        // Playing: the list offers the stop button until the end.
        m_dock->slot_setAnimations_State({{QStringLiteral("ID"), 0}});
        // A second play command while the timer runs starts the wait over.
        m_playing->start();
    }
    // True for every id, so it does not tell whether the command was known.
    return true;
}

void ExampleSlideSettingHost::select(const QStringList &ids)
{
    // The ids are not checked; one that is not on the active slide stays in the list but yields no
    // object in selectedObjects.
    m_selection = ids;
    IZBSlide *slide = m_app->canvas()->getActiveSlide();
    TreeModel *model = animationModel(slide);
    const QVariantMap records = model ? model->getObjs_Aniamtions(m_selection) : QVariantMap();
    QVariantMap effects;
    // Collects the action indexes per object. With "rectangle" and "text" selected and two records
    // for "rectangle" with indexes 1 and 4, the map holds "rectangle" with 1 and 4 and "text" with
    // an empty list.
    for (const QString &id : qAsConst(m_selection)) {
        QStringList indexes;
        for (const QVariant &record : records) {
            const QVariantMap fields = record.toMap();
            if (fields.value(QStringLiteral("targetID")).toString() == id)
                indexes << fields.value(QStringLiteral("actionIndex")).toString();
        }
        effects.insert(id, indexes);
    }
    if (slide) {
        // The list page takes the selection from here when it is rebuilt.
        slide->setParameters(QStringLiteral("selectedAnimations"), effects);
    }
    // A selection brings the animation page forward; none leaves the page
    // in front as it is.
    QStringList selected = m_selection;
    m_dock->setCurrectIndex(selected.isEmpty() ? m_dock->toolBox()->currentIndex() : kAnimationPage, selected);
    m_dock->slotEffectsSelected(effects);
    // Sent last, so the listeners find the slide and the dock already up to date.
    emit selectionChanged(m_selection);
}

ExamplePrimitiveItem *ExampleSlideSettingHost::objectAt(const QPointF &pos) const
{
    IZBSlide *slide = m_app->canvas()->getActiveSlide();
    if (!slide)
        return nullptr;
    const QVector<IZBPrimitiveItem *> items = slide->getItems();
    // Searched from the end, so where objects overlap the one added last is hit.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        auto *item = static_cast<ExamplePrimitiveItem *>(*it);
        if (item->getParameters(QStringLiteral("Visible")).toBool() && item->bounds().contains(pos))
            return item;
    }
    return nullptr;
}

void ExampleSlideSettingHost::clickAt(const QPointF &pos, bool adding)
{
    ExamplePrimitiveItem *hit = objectAt(pos);
    // Without `adding` the list starts empty: a click on an object selects it alone, and a click
    // beside all objects clears the selection. With `adding` such a click keeps it.
    QStringList ids = adding ? m_selection : QStringList();
    // removeOne tests and removes in one step. With a and b selected, an adding click on b leaves
    // a, and one on c gives a, b, c.
    if (hit && !ids.removeOne(hit->id()))
        ids << hit->id();
    select(ids);
}

QVector<ExamplePrimitiveItem *> ExampleSlideSettingHost::selectedObjects() const
{
    QVector<ExamplePrimitiveItem *> objects;
    IZBSlide *slide = m_app->canvas()->getActiveSlide();
    if (!slide)
        return objects;
    // The result follows the order of the slide's items, not the order of selecting.
    for (IZBPrimitiveItem *item : slide->getItems()) {
        auto *object = static_cast<ExamplePrimitiveItem *>(item);
        if (m_selection.contains(object->id()))
            objects << object;
    }
    return objects;
}

int ExampleSlideSettingHost::currentPage() const
{
    IZBSlide *active = m_app->canvas()->getActiveSlide();
    ExamplePresentation *presentation = m_app->presentation();
    for (int i = 0; i < presentation->getSlideCount(); ++i) {
        // Compared by address; without an active slide nothing matches and the result is -1.
        if (presentation->getSlide(i) == active)
            return i;
    }
    return -1;
}

void ExampleSlideSettingHost::turnPage(int step)
{
    ExamplePresentation *presentation = m_app->presentation();
    const int count = presentation->getSlideCount();
    const int from = currentPage();
    // The test for zero slides must come first, since it guards the remainder. A step of whole
    // rounds would end on the same slide and does nothing.
    if (count == 0 || from < 0 || step % count == 0)
        return;
    // A remainder in C++ keeps the sign, so the count is added before the second one. From slide 0
    // of 3 with step -1: -1 % 3 = -1, then 2, the last slide.
    const int to = ((from + step) % count + count) % count;
    // select works on the active slide, so this comes before the switch and empties
    // "selectedAnimations" on the slide being left.
    select({});
    if (m_app->frame()->getParameters(QStringLiteral("frameMode")).toString() == kTeaching)
        m_dock->slotToNextPage(step);
    // The dock is told while the old slide is still the active one.
    m_dock->sltDeactiveSlide(m_app->canvas(), presentation->getSlide(from));
    m_app->canvas()->setActiveIndex(to);
    // The entered slide must show before the dock takes its picture.
    if (QWidget *widget = m_app->canvasWidget())
        widget->repaint();
    m_dock->sltActiveSlide(m_app->canvas(), presentation->getSlide(to));
}

QToolButton *ExampleSlideSettingHost::dockButton(const QString &id) const
{
    // Searches all levels below the dock and takes the first match; null when no button has the
    // id.
    for (QToolButton *button : m_dock->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

void ExampleSlideSettingHost::bringForward(QWidget *widget)
{
    // Climbs through all ancestors, so that with nested tool boxes each one shows the page holding
    // the widget.
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto *box = qobject_cast<QToolBox *>(parent);
        // `box` is null for an ancestor that is no tool box, and the loop then does not run.
        for (int i = 0; box && i < box->count(); ++i) {
            if (box->widget(i)->isAncestorOf(widget))
                box->setCurrentIndex(i);
        }
    }
}

void ExampleSlideSettingHost::setPlayTime(int msec)
{
    // If the timer is running, the wait starts over with the new length.
    m_playing->setInterval(msec);
}

QStringList ExampleSlideSettingHost::followingAnimations(TreeModel *model)
{
    QStringList indexes;
    // The groups sit below the first child of the item returned for an invalid index; without a
    // model or that child the result is empty.
    TreeItem *groups = model ? model->getItem(QModelIndex())->child(0) : nullptr;
    for (int g = 0; groups && g < groups->childCount(); ++g) {
        const TreeItem *group = groups->child(g);
        if (group->data(QStringLiteral("activeItem")).toString() != QLatin1String("slide"))
            continue;
        for (int r = 0; r < group->childCount(); ++r) {
            const TreeItem *record = group->child(r);
            // Of three valid records with play numbers 0, 1, 0 and action indexes 3, 4, 5, the
            // result names 3 and 5.
            if (record->data(QStringLiteral("valid")).toBool() && record->data(QStringLiteral("playnumber")).toInt() == 0)
                indexes << record->data(QStringLiteral("actionIndex")).toString();
        }
    }
    return indexes;
}

void ExampleSlideSettingHost::addLessonObjects(ExamplePresentation *presentation)
{
    const struct
    {
        // An index into the presentation, not an id; objects for a slide that does not exist are
        // skipped.
        int slide;
        const char *id;
        const char *type;
        const char *name;
        QRectF bounds;
        void (*properties)(ExamplePrimitiveItem *);
    } objects[] = {{0, "rectangle", "Rect", "Rect_1", QRectF(40, 60, 180, 110), &ExampleObjectProperties::addRectangleProperties},
                   {0, "text", "Text", "Text_2", QRectF(270, 60, 200, 70), &ExampleObjectProperties::addTextProperties},
                   {1, "circle", "Rect", "Rect_3", QRectF(120, 90, 200, 120), &ExampleObjectProperties::addRectangleProperties}};
    QVector<ExampleSlide *> furnished;
    for (const auto &object : objects) {
        auto *slide = static_cast<ExampleSlide *>(presentation->getSlide(object.slide));
        // A slide that had objects before the call is left alone, so a second call adds nothing.
        // `furnished` lets "text" join "rectangle" on slide 0, which is no longer empty by then.
        if (!slide || (!slide->getItems().isEmpty() && !furnished.contains(slide)))
            continue;
        furnished << slide;
        // The slide owns the item; the pointer is used here just to complete it.
        ExamplePrimitiveItem *item = slide->addItem(QLatin1String(object.id), QLatin1String(object.type), object.bounds);
        item->setParameter(QStringLiteral("EffecttiveName"), QLatin1String(object.name));
        object.properties(item);
    }
}
