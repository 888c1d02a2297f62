// SPDX-License-Identifier: LGPL-2.1-or-later
#include "screenshottour.h"

#include "demoregistry.h"
#include "demowindow.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include <cstdio>

namespace {

// Time a step's widget has to show and lay itself out before its picture.
constexpr int kSettleMs = 700;
// Time for what a step hid to go before the next step.
constexpr int kLeaveMs = 150;
// Room around a framed widget, so its shadow and edges show.
constexpr int kMargin = 16;

// QTipLabel is private to Qt, so there is no public type to cast to and the class is told by its
// name.
bool isToolTip(const QWidget *widget)
{
    return widget->inherits("QTipLabel");
}

template<typename List>
bool holds(const List &list, const QWidget *widget)
{
    return std::any_of(list.cbegin(), list.cend(), [widget](const QPointer<QWidget> &held) { return held == widget; });
}

// Keeps the order of `now` and drops pointers whose widget has been deleted, so a dead widget
// never counts as new.
template<typename List>
List without(const List &now, const List &before)
{
    List left;
    for (const QPointer<QWidget> &widget : now) {
        if (widget && !holds(before, widget))
            left << widget;
    }
    return left;
}

// Unites the visible widgets' rectangles in screen coordinates. A window counts with its frame, a
// child by its mapped position. With nothing visible the result is a null rectangle, which
// saveStep() tests with isEmpty().
template<typename List>
QRect globalArea(const List &widgets)
{
    QRect area;
    for (const QPointer<QWidget> &widget : widgets) {
        if (!widget || !widget->isVisible())
            continue;
        area |= widget->isWindow() ? widget->frameGeometry() : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    return area;
}

// Hides but does not delete, so a later step can show the same widget again and have it count as
// new.
template<typename List>
void hideAll(const List &widgets)
{
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget)
            widget->hide();
    }
}

} // namespace

// The window owns the tour. A widget's plain step comes right before its states: key "a" with
// states "x" and "y" gives the steps "a", "a-x" and "a-y".
ScreenshotTour::ScreenshotTour(DemoWindow &window, const QString &folder)
    : QObject(&window)
    , m_window(window)
    , m_folder(folder)
{
    for (const DemoEntry &entry : DemoRegistry::entries()) {
        m_steps << Step{entry.key, entry.open, {}};
        for (const DemoState &state : entry.states)
            m_steps << Step{entry.key + QLatin1Char('-') + state.name, entry.open, state.show};
    }
}

// Call it with the event loop running, since exit() has no effect before that.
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

// Runs in turns with saveStep(): this opens step m_current, saveStep() takes the picture, moves
// m_current on and schedules the next call. Past the last step the application ends, with 1 if any
// picture failed.
void ScreenshotTour::runStep()
{
    if (m_current >= m_steps.size()) {
        QCoreApplication::exit(m_failed == 0 ? 0 : 1);
        return;
    }
    // Taken before the step opens anything, or its widgets would look as if they had been there
    // already.
    m_before = shownNow();
    // Set before the step opens anything, so that a widget that runs an
    // event loop of its own still gets its picture taken.
    QTimer::singleShot(kSettleMs, this, &ScreenshotTour::saveStep);
    const Step &step = m_steps.at(m_current);
    step.open(m_window);
    // A state builds on the widget just opened, so it runs after open() and shares its settling
    // time.
    if (step.state)
        step.state(m_window);
}

// Only direct children of the canvas and the window are listed, as inner widgets come and go with
// their parents. Tooltips are left out so that a stray one doesn't count as a step's own. A
// floating dock is a window too and so appears in both lists.
ScreenshotTour::Shown ScreenshotTour::shownNow() const
{
    Shown shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != &m_window && widget->isVisible() && !isToolTip(widget))
            shown.windows << widget;
    }
    for (QWidget *widget : m_window.centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (widget->isVisible())
            shown.onCanvas << widget;
    }
    for (QDockWidget *dock : m_window.findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (dock->isVisible())
            shown.docks << dock;
    }
    return shown;
}

ScreenshotTour::Shown ScreenshotTour::shownByStep() const
{
    const Shown now = shownNow();
    return {without(now.windows, m_before.windows), without(now.onCanvas, m_before.onCanvas),
            without(now.docks, m_before.docks)};
}

// Called by the timer runStep() set, while m_current still names the step that was opened.
void ScreenshotTour::saveStep()
{
    const Step &step = m_steps.at(m_current);
    const Shown shown = shownByStep();
    QScreen *screen = QGuiApplication::primaryScreen();
    QPixmap shot;
    if (screen) {
        // What the step showed of its own; a dock only when that is all;
        // the whole screen when it showed nothing new.
        QRect area = globalArea(shown.windows) | globalArea(shown.onCanvas);
        if (area.isEmpty())
            area = globalArea(shown.docks);
        // A widget at (100, 100) of 300 by 200 gives an area at (84, 84) of 332 by 232, cut off at
        // the screen's edges.
        area = area.isEmpty() ? screen->geometry()
                              : area.adjusted(-kMargin, -kMargin, kMargin, kMargin).intersected(screen->geometry());
        // Window 0 is the whole screen, so the picture includes whatever lies over the area.
        shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    // Numbers start at 1 and are padded to two digits, such as "01-", so that the files sort in
    // the order of the tour.
    const QString file = QDir(m_folder).filePath(QStringLiteral("%1-%2.png").arg(m_current + 1, 2, 10, QLatin1Char('0')).arg(step.name));
    // Without a screen the picture is null and counts as failed too. The tour goes on, and the
    // count decides the exit code.
    if (shot.isNull() || !shot.save(file, "PNG")) {
        fprintf(stderr, "no picture of %s\n", qPrintable(step.name));
        ++m_failed;
    }
    // Comes after the grab, and before the next step takes its own record of what shows.
    hideAll(shown.windows);
    hideAll(shown.onCanvas);
    hideAll(shown.docks);
    ++m_current;
    QTimer::singleShot(kLeaveMs, this, &ScreenshotTour::runStep);
}
