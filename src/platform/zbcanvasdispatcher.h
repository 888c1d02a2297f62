// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBCANVASDISPATCHER_H
#define ZBCANVASDISPATCHER_H

#include "host/izbdispatcher.h"
#include <PanelForge/panelforge_export.h>

// The module dispatcher of a memo canvas: it keeps which module and item
// the pointer works with, and the parameters of the last switch.
class PANELFORGE_EXPORT ZBCanvasDispatcher : public IZBDispatcher
{
public:
    void setDefaultModule(QString moduleId, QString itemId) override;
    // Returns the module that was active before.
    QString switchModule(QString moduleId, QString itemId, QVariantMap params) override;

    QString moduleId() const { return m_moduleId; }
    QString itemId() const { return m_itemId; }
    QVariantMap parameters() const { return m_params; }

private:
    QString m_moduleId;
    QString m_itemId;
    QVariantMap m_params;
};

#endif
