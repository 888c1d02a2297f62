#ifndef DEMOWINDOW_H
#define DEMOWINDOW_H

#include <QMainWindow>
#include <QPointer>
#include <QVariantMap>

class ExampleApplication;
class ExamplePenBoxHost;
class OVMMainToolbar;
class ZBPenBoxView;
class QPlainTextEdit;

// The host's window: its centre stands in for the canvas, the log below
// shows every command the host receives.
class DemoWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit DemoWindow(ExampleApplication *app, QWidget *parent = nullptr);

    void log(const QString &line);
    // The floating main toolbar over the canvas, in teaching mode.
    void showMainToolbar();
    // Shows the tool tip of the toolbar's first command button, so a
    // screenshot shows the translated text.
    void showFirstToolTip();
    // Taps the toolbar's pen button, which opens the pen box.
    void openPenBox();

private:
    void logCommand(const QString &source, const QString &id, const QVariantMap &params);

    ExampleApplication *m_app;
    QPlainTextEdit *m_log;
    QPointer<OVMMainToolbar> m_mainToolbar;
    QPointer<ZBPenBoxView> m_penBox;
    ExamplePenBoxHost *m_penHost = nullptr;
};

#endif
