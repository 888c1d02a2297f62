// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEWINDOWDELEGATE_H
#define EXAMPLEWINDOWDELEGATE_H

#include "host/izbwindow.h"
#include "host/zbwindowdelegate.h"
#include "recordingcommandtarget.h"

// The host's window: it hands out its canvas and records window commands.
class ExampleWindowDelegate : public ZBWindowDelegate, public IZBWindow
{
    Q_OBJECT
public:
    // `canvas` is kept as a bare pointer and never deleted here, so it must stay alive as long as
    // getCanvas() is used.
    explicit ExampleWindowDelegate(IZBCanvas *canvas, QObject *parent = nullptr);

    QVariantMap getCommandParameters() override;
    IZBCanvas *getCanvas() override;
    IZBCanvas *getCanvas(int index) override;
    void sendCommand(QString command, QVariantMap parameters) override;

    // Returns a copy: commands sent later don't appear in it. The list only grows, as nothing here
    // empties it.
    QVector<RecordedCall> calls() const { return m_calls; }

Q_SIGNALS:
    void commandSent(const QString &command, const QVariantMap &parameters);

private:
    IZBCanvas *m_canvas;
    QVector<RecordedCall> m_calls;
};

#endif
