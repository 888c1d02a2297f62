// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBWINDOWDELEGATE_H
#define ZBWINDOWDELEGATE_H

#include <PanelForge/panelforge_export.h>

#include <QObject>
#include <QString>
#include <QVariantMap>

class IZBCanvas;

// A window of the host. It is a QObject so that the pointer handed around
// as QObject* (canvas change signal, capture tools) reaches it by qobject_cast.
// The widgets given a window keep it watched: the host may destroy it at any
// time, and they go on without it.
class PANELFORGE_EXPORT ZBWindowDelegate : public QObject
{
    Q_OBJECT
public:
    explicit ZBWindowDelegate(QObject *parent = nullptr);
    ~ZBWindowDelegate() override;

    // Base map of a command for this window.
    virtual QVariantMap getCommandParameters() = 0;
    // May be null.
    virtual IZBCanvas *getCanvas() = 0;
    virtual void sendCommand(QString command, QVariantMap parameters) = 0;
};

#endif
