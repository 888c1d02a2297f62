#include "setup_setting/setupsettings.h"

#include "common/framesetting.h"
#include "host/izbapplication.h"
#include "host/izbframe.h"

SetupSettings::SetupSettings(IZBApplication *app)
    : m_pIApp(app)
{
}

QString SetupSettings::text(const QString &key) const
{
    return PanelForge::frameSetting(m_pIApp, key).toString();
}

bool SetupSettings::flag(const QString &key) const
{
    return PanelForge::frameSetting(m_pIApp, key).toBool();
}

int SetupSettings::number(const QString &key) const
{
    return PanelForge::frameSetting(m_pIApp, key).toInt();
}

void SetupSettings::writeText(const QString &key, const QString &value) const
{
    write(key, QVariant(value));
}

void SetupSettings::writeSwitch(const QString &key, bool on) const
{
    write(key, QVariant(on ? QStringLiteral("1") : QStringLiteral("0")));
}

void SetupSettings::writeFlag(const QString &key, bool on) const
{
    write(key, QVariant(on));
}

bool SetupSettings::writeNumber(const QString &key, const QString &text, int min, int max) const
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < min || value > max)
        return false;
    write(key, QVariant(value));
    return true;
}

void SetupSettings::writeLineWidth(int width) const
{
    writeText(QStringLiteral("frameDrawLineShape"), QString::number(width));
}

void SetupSettings::write(const QString &key, const QVariant &value) const
{
    if (IZBFrame *frame = m_pIApp ? m_pIApp->getFrame() : nullptr)
        frame->setParameters(key, value);
}
