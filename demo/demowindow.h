#ifndef DEMOWINDOW_H
#define DEMOWINDOW_H

#include <QMainWindow>

class ExampleApplication;
class QPlainTextEdit;

// The host's window: its centre stands in for the canvas, the log below
// shows every command the host receives.
class DemoWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit DemoWindow(ExampleApplication *app, QWidget *parent = nullptr);

    void log(const QString &line);

private:
    ExampleApplication *m_app;
    QPlainTextEdit *m_log;
};

#endif
