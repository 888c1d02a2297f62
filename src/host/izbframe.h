// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBFRAME_H
#define IZBFRAME_H

#include <QObject>
#include <QString>
#include <QVariant>

// The frame-wide settings store as every widget sees it. A widget keeps the
// frame it is given (setIZBFrame, or through IZBApplication): it outlives
// the widgets.
class IZBFrame
{
public:
    virtual ~IZBFrame() = default;
    virtual QObject *getObject() = 0;
    virtual void setParameters(QString key, QVariant value) = 0;
    virtual QVariant getParameters(QString key) = 0;
};

#define IZBFrame_iid "org.panelforge.PanelForge.IZBFrame/1.0"
Q_DECLARE_INTERFACE(IZBFrame, IZBFrame_iid)

#endif
