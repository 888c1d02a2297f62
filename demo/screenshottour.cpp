#include "screenshottour.h"

#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"

#include "localresourcewidget/zblocalimageresourcepanel.h"
#include "setup_setting/toolbarmainmenuhelps.h"
#include "setup_setting/toolbarmainmenuhelps_i.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"
#include "setup_setting/toolbarmainmenusetupandquick_i.h"
#include "tools/zbareascreenshot.h"
#include "tools/zbscreenshottoolpanel.h"
#include "zblaboratorynailpanel.h"
#include "zbshortcutbox.h"
#include "zbuniversaltoolnailpanel.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <cstdio>

namespace {

// Time a step's widget has to show and lay itself out before its picture.
constexpr int kSettleMs = 900;
// Room around a framed widget, so its shadow and edges show.
constexpr int kMargin = 16;

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void clickAt(QWidget *widget, const QPoint &pos)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void openEntry(DemoWindow &window, const char *key)
{
    if (const DemoEntry *entry = DemoRegistry::find(QLatin1String(key)))
        entry->open(window);
}

// Every widget of type T: some panels are windows without a parent.
template<typename T>
QList<T *> widgetsOf()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *typed = qobject_cast<T *>(widget))
            found << typed;
    }
    return found;
}

// The first visible widget of type T, else any.
template<typename T>
T *shown(DemoWindow &)
{
    const QList<T *> widgets = widgetsOf<T>();
    for (T *widget : widgets) {
        if (widget->isVisible())
            return widget;
    }
    return widgets.value(0);
}

template<typename T>
void hideShown(DemoWindow &)
{
    for (T *widget : widgetsOf<T>())
        widget->hide();
}

// The image library with one of its folders chosen, once the tree has
// listed it.
QWidget *poseImageLibrary(DemoWindow &window)
{
    openEntry(window, "imagelibrary");
    auto *panel = shown<ZBLocalImageResourcePanel>(window);
    auto *view = panel ? panel->findChild<QTreeView *>() : nullptr;
    auto *model = view ? qobject_cast<QFileSystemModel *>(view->model()) : nullptr;
    if (!model)
        return panel;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/library/Landscapes");
    QTimer::singleShot(kSettleMs / 2, view, [view, model, folder]() {
        const QModelIndex index = model->index(folder);
        view->scrollTo(index);
        clickAt(view->viewport(), view->visualRect(index).center());
    });
    return panel;
}

// The laboratory with the first chapter of the current subject open.
QWidget *poseLaboratory(DemoWindow &window)
{
    openEntry(window, "laboratory");
    auto *panel = shown<ZBLaboratoryNailPanel>(window);
    if (!panel)
        return nullptr;
    for (QToolButton *button : panel->findChildren<QToolButton *>()) {
        const QWidget *parent = button->parentWidget();
        if (button->isVisible() && parent && qstrcmp(parent->metaObject()->className(), "ZBLaboratoryNavigation") == 0) {
            button->click();
            break;
        }
    }
    return panel;
}

// The capture overlay over the whole screen with an area dragged out.
QWidget *poseCaptureOverlay(DemoWindow &window)
{
    openEntry(window, "capture");
    auto *overlay = shown<ZBAreaScreenShot>(window);
    if (!overlay)
        return nullptr;
    const QSize size = overlay->size();
    const QPoint from(size.width() * 3 / 10, size.height() / 4);
    const QPoint to(size.width() * 6 / 10, size.height() * 11 / 20);
    sendMouse(overlay, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        sendMouse(overlay, QEvent::MouseMove, from + (to - from) * i / 8, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    return nullptr;
}

// A settings dialog on its basic or its shortcut page.
template<typename Dialog>
QWidget *poseSettings(DemoWindow &window, const char *key, bool shortcutPage)
{
    openEntry(window, key);
    auto *dialog = shown<Dialog>(window);
    if (dialog && shortcutPage) {
        if (auto *button = dialog->template findChild<QPushButton *>(QStringLiteral("Setup_Shortcut")))
            button->click();
    }
    return dialog;
}

template<typename Dialog>
void leaveSettings(DemoWindow &)
{
    for (Dialog *dialog : widgetsOf<Dialog>()) {
        if (auto *button = dialog->template findChild<QPushButton *>(QStringLiteral("Setup_Basic")))
            button->click();
        dialog->hide();
    }
}

template<typename T>
QWidget *poseShown(DemoWindow &window, const char *key)
{
    openEntry(window, key);
    return shown<T>(window);
}

// The pop-up menu the File menu entry opened, if any.
QWidget *shownMenu()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QMenu *>(widget))
            return widget;
    }
    return nullptr;
}

} // namespace

ScreenshotTour::ScreenshotTour(DemoWindow &window, const QString &folder)
    : QObject(&window)
    , m_window(window)
    , m_folder(folder)
{
    addSteps();
}

void ScreenshotTour::addSteps()
{
    m_steps = {
        {QStringLiteral("imagelibrary"), &poseImageLibrary, &hideShown<ZBLocalImageResourcePanel>},
        {QStringLiteral("laboratory"), &poseLaboratory, &hideShown<ZBLaboratoryNailPanel>},
        {QStringLiteral("capture-overlay"), &poseCaptureOverlay, &hideShown<ZBAreaScreenShot>},
        {QStringLiteral("capture-panel"), [](DemoWindow &w) { return poseShown<ZBScreenshotToolpanel>(w, "capturepanel"); },
         &hideShown<ZBScreenshotToolpanel>},
        {QStringLiteral("settings-basic"),
         [](DemoWindow &w) { return poseSettings<MainMenuSetupAndQuick>(w, "settings", false); },
         &leaveSettings<MainMenuSetupAndQuick>},
        {QStringLiteral("settings-shortcuts"),
         [](DemoWindow &w) { return poseSettings<MainMenuSetupAndQuick>(w, "settings", true); },
         &leaveSettings<MainMenuSetupAndQuick>},
        {QStringLiteral("settings2-basic"),
         [](DemoWindow &w) { return poseSettings<MainMenuSetupAndQuick_I>(w, "settings2", false); },
         &leaveSettings<MainMenuSetupAndQuick_I>},
        {QStringLiteral("settings2-shortcuts"),
         [](DemoWindow &w) { return poseSettings<MainMenuSetupAndQuick_I>(w, "settings2", true); },
         &leaveSettings<MainMenuSetupAndQuick_I>},
        {QStringLiteral("help"), [](DemoWindow &w) { return poseShown<MainMenuHelps>(w, "help"); },
         &hideShown<MainMenuHelps>},
        {QStringLiteral("help2"), [](DemoWindow &w) { return poseShown<MainMenuHelps_I>(w, "help2"); },
         &hideShown<MainMenuHelps_I>},
        {QStringLiteral("universaltools"),
         [](DemoWindow &w) { return poseShown<ZBUniversalToolNailPanel>(w, "universaltools"); },
         &hideShown<ZBUniversalToolNailPanel>},
        {QStringLiteral("shortcuts"), [](DemoWindow &w) { return poseShown<ZBShortcutBox>(w, "shortcuts"); },
         &hideShown<ZBShortcutBox>},
        {QStringLiteral("filemenu"),
         [](DemoWindow &w) {
             openEntry(w, "filemenu");
             return shownMenu();
         },
         [](DemoWindow &) {
             if (QWidget *menu = shownMenu())
                 menu->hide();
         }},
    };
}

void ScreenshotTour::start()
{
    if (!QDir().mkpath(m_folder)) {
        fprintf(stderr, "cannot make the folder %s\n", qPrintable(m_folder));
        QCoreApplication::exit(1);
        return;
    }
    m_current = 0;
    runStep();
}

void ScreenshotTour::runStep()
{
    if (m_current >= m_steps.size()) {
        QCoreApplication::exit(m_failed == 0 ? 0 : 1);
        return;
    }
    m_framed = m_steps.at(m_current).pose(m_window);
    QTimer::singleShot(kSettleMs, this, &ScreenshotTour::saveStep);
}

void ScreenshotTour::saveStep()
{
    const Step &step = m_steps.at(m_current);
    QScreen *screen = QGuiApplication::primaryScreen();
    QPixmap shot;
    if (screen) {
        QRect area = screen->geometry();
        if (m_framed && m_framed->isVisible())
            area = m_framed->frameGeometry().adjusted(-kMargin, -kMargin, kMargin, kMargin).intersected(area);
        shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    const QString file = QDir(m_folder).filePath(QStringLiteral("%1-%2.png").arg(m_current + 1, 2, 10, QLatin1Char('0')).arg(step.name));
    if (shot.isNull() || !shot.save(file, "PNG")) {
        fprintf(stderr, "no picture of %s\n", qPrintable(step.name));
        ++m_failed;
    }
    step.leave(m_window);
    ++m_current;
    QTimer::singleShot(200, this, &ScreenshotTour::runStep);
}
