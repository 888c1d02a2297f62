#ifndef SCREENSHOTTOUR_H
#define SCREENSHOTTOUR_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class DemoWindow;
class QWidget;

// Opens the widgets a host shows most, one after the other, sets each up
// as a teacher would leave it (a folder chosen, a chapter open, an area
// selected, a settings page shown) and saves a picture of each into a
// folder; the application quits when the last one is saved.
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
        // Opens and arranges the widget; returns what the picture frames
        // (null: the whole screen).
        std::function<QWidget *(DemoWindow &)> pose;
        // Hides what the step showed.
        std::function<void(DemoWindow &)> leave;
    };

    void addSteps();
    void runStep();
    void saveStep();

    DemoWindow &m_window;
    QString m_folder;
    QVector<Step> m_steps;
    int m_current = 0;
    int m_failed = 0;
    QPointer<QWidget> m_framed;
};

#endif
