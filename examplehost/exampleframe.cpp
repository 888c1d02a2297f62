// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleframe.h"

// Supplies the frame's identity, mode and user at construction, then records setting writes and
// announces changes by signals. Reads ask the base class first and fall back to a few host
// defaults.
ExampleFrame::ExampleFrame(const QString &appName)
{
    m_strAppName = appName;
    m_strVendorDir = QStringLiteral("PanelForgeExample");
    m_strMainDirSuffix = QStringLiteral("/");
    m_strFrameMode = QStringLiteral("ID_MODE_TEACHING");
    m_strFrameUser = QStringLiteral("teacher");
}

void ExampleFrame::setParameters(QString key, QVariant value)
{
    // Stored and logged before the signal, so a slot that reads settings() or writes() finds the
    // new value.
    FrameSettings.insert(key, value);
    m_writes.append({key, value});
    emit parameterWritten(key, value);
}

QVariant ExampleFrame::getParameters(QString key)
{
    const QVariant value = ZBFrame::getParameters(key);
    // Any valid answer wins over the defaults below, including an empty string or 0.
    if (value.isValid())
        return value;
    if (key == QLatin1String("OfficeType"))
        return QString();
    if (key == QLatin1String("imageLib"))
        return applicationFolder(QStringLiteral("imageLib/"));
    if (key == QLatin1String("experiment"))
        return applicationFolder(QStringLiteral("experiment/"));
    return QVariant();
}

void ExampleFrame::setFrameMode(const QString &mode)
{
    // The old mode is copied before it is overwritten, because both m_strPreMode and the signal
    // need it.
    const QString previous = m_strFrameMode;
    m_strPreMode = previous;
    m_strFrameMode = mode;
    emit sigStateChanged(QStringLiteral("frameMode"), previous, mode);
}

void ExampleFrame::reportOpenGLSupport(bool supported)
{
    // At the first report the previous value is an invalid QVariant, not false.
    const QVariant previous = m_openGLSupport;
    m_openGLSupport = supported;
    emit sigStateChanged(QStringLiteral("frameSupportOpgl"), previous, supported);
}
