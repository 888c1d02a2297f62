// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SCREENSHOTTOUR_H
#define SCREENSHOTTOUR_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class DemoWindow;
class QWidget;

// Opens every widget of the demo's registry, one after the other, then
// each of its states, and saves a picture of each into a folder: of what
// the step showed (its windows and what it put on the canvas), or of the
// whole screen when it showed nothing new. What a step showed is hidden
// again before the next one; the application quits when the last picture
// is saved.
class ScreenshotTour : public QObject
{
    Q_OBJECT
public:
    ScreenshotTour(DemoWindow &window, const QString &folder);

    void start();

private:
    struct Step
    {
        QString name;
        std::function<void(DemoWindow &)> open;
        // Null for the widget as it opens.
        std::function<void(DemoWindow &)> state;
    };

    // What shows besides the host window: windows of their own, widgets
    // on the canvas, docks.
    struct Shown
    {
        QVector<QPointer<QWidget>> windows;
        QVector<QPointer<QWidget>> onCanvas;
        QVector<QPointer<QWidget>> docks;
    };

    void runStep();
    void saveStep();
    Shown shownNow() const;
    // What shows now and did not before the step.
    Shown shownByStep() const;

    DemoWindow &m_window;
    QString m_folder;
    QVector<Step> m_steps;
    int m_current = 0;
    int m_failed = 0;
    Shown m_before;
};

#endif
