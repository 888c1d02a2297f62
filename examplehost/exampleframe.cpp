#include "exampleframe.h"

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
    FrameSettings.insert(key, value);
}

void ExampleFrame::setFrameMode(const QString &mode)
{
    const QString previous = m_strFrameMode;
    m_strPreMode = previous;
    m_strFrameMode = mode;
    emit sigStateChanged(QStringLiteral("frameMode"), previous, mode);
}
