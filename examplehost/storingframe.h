// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef STORINGFRAME_H
#define STORINGFRAME_H

#include "zbframe.h"

// A frame that keeps every setting it is given, as a host's frame does,
// and nothing more: no record of the writes, no signals. What the settings
// file reader is measured and fuzzed with; header only, so that the fuzz
// targets need not build the rest of the example host.
class StoringFrame : public ZBFrame
{
public:
    explicit StoringFrame(const QString &vendorDir)
    {
        m_strAppName = QStringLiteral("Lumora");
        m_strVendorDir = vendorDir;
    }

    void setParameters(QString key, QVariant value) override
    {
        FrameSettings.insert(key, value);
    }

    QString path()
    {
        return settingsFilePath();
    }
};

#endif
