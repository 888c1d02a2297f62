// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DEMOWINDOW_H
#define DEMOWINDOW_H

#include <QMainWindow>
#include <QPointer>
#include <QVariantMap>

class ExampleApplication;
class ExampleContextMenuHost;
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

    ExampleApplication *app() const { return m_app; }
    void log(const QString &line);
    // One line in the log for a command, request or record the host got.
    void logCommand(const QString &source, const QString &id, const QVariantMap &params);
    // Logs what the context menu's host refused and the links it followed.
    void logMenuHost(ExampleContextMenuHost *host);
    // The floating main toolbar over the canvas, in teaching mode.
    void showMainToolbar();
    // The toolbar of showMainToolbar, null before it was first shown.
    OVMMainToolbar *mainToolbar() const;
    // Shows the tool tip of the toolbar's first command button, so a
    // screenshot shows the translated text.
    void showFirstToolTip();
    // Taps the toolbar's pen button, which opens the pen box.
    void openPenBox();

private:
    ExampleApplication *m_app;
    QPlainTextEdit *m_log;
    QPointer<OVMMainToolbar> m_mainToolbar;
    QPointer<ZBPenBoxView> m_penBox;
    ExamplePenBoxHost *m_penHost = nullptr;
};

#endif
