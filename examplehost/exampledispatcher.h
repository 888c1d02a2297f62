// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEDISPATCHER_H
#define EXAMPLEDISPATCHER_H

#include "host/izbdispatcher.h"
#include "recordingcommandtarget.h"

#include <QVector>

// Records module switches of a canvas.
class ExampleDispatcher : public IZBDispatcher
{
public:
    // Recorded without "params", unlike a switch.
    void setDefaultModule(QString moduleId, QString itemId) override;
    // Returns `moduleId` unchanged.
    QString switchModule(QString moduleId, QString itemId, QVariantMap params) override;

    // A copy: calls recorded later don't appear in it.
    QVector<RecordedCall> calls() const { return m_calls; }

private:
    // Both methods append here, so their relative order is kept.
    QVector<RecordedCall> m_calls;
};

#endif
