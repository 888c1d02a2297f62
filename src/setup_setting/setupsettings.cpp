// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/setupsettings.h"

#include "common/framekeys.h"
#include "host/izbapplication.h"
#include "host/izbframe.h"

// Passes typed reads and writes of settings through to the application's frame and keeps no copy
// of any value. Writers choose the stored type, text, bool or int, and then share one private
// write. The application pointer is borrowed and may be null.
SetupSettings::SetupSettings(IZBApplication *app)
    : m_pIApp(app)
{
}

QString SetupSettings::text(const PanelForge::TextKey &key) const
{
    return PanelForge::frameValue(m_pIApp, key);
}

bool SetupSettings::flag(const PanelForge::FlagKey &key) const
{
    return PanelForge::frameValue(m_pIApp, key);
}

int SetupSettings::number(const PanelForge::NumberKey &key) const
{
    return PanelForge::frameValue(m_pIApp, key);
}

void SetupSettings::writeText(const PanelForge::TextKey &key, const QString &value) const
{
    write(key.text, QVariant(value));
}

void SetupSettings::writeSwitch(const PanelForge::TextKey &key, bool on) const
{
    write(key.text, QVariant(on ? QStringLiteral("1") : QStringLiteral("0")));
}

void SetupSettings::writeFlag(const PanelForge::FlagKey &key, bool on) const
{
    write(key.text, QVariant(on));
}

bool SetupSettings::writeNumber(const PanelForge::TextKey &key, const QString &text, int min, int max) const
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // With limits 1 and 200, "12" is written as the int 12, while "0", "201" and "abc" are
    // refused. A number beyond the int range also clears ok.
    if (!ok || value < min || value > max)
        return false;
    write(key.text, QVariant(value));
    return true;
}

void SetupSettings::writeLineWidth(int width) const
{
    writeText(PanelForge::FrameKeys::DrawLineShape, QString::number(width));
}

void SetupSettings::write(const QString &key, const QVariant &value) const
{
    // Without an application or a frame the write is dropped silently, so even a true result from
    // writeNumber does not prove that a value was stored.
    if (IZBFrame *frame = m_pIApp ? m_pIApp->getFrame() : nullptr)
        frame->setParameters(key, value);
}
