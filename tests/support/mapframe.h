// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef MAPFRAME_H
#define MAPFRAME_H

#include "host/izbframe.h"

#include <QVariantMap>

// A frame that answers exactly the settings it was given, each with the
// type it was given: no defaults, no derived keys, no checks.
class MapFrame : public IZBFrame
{
public:
    QObject *getObject() override { return nullptr; }
    void setParameters(QString key, QVariant value) override { m_settings.insert(key, value); }
    QVariant getParameters(QString key) override { return m_settings.value(key); }

private:
    QVariantMap m_settings;
};

#endif
