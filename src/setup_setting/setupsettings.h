// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPSETTINGS_H
#define SETUPSETTINGS_H

#include <PanelForge/panelforge_export.h>

#include <QString>
#include <QVariant>

class IZBApplication;

namespace PanelForge {
template<typename T>
struct FrameKey;
}

// The frame settings a settings dialog reads and writes, asked of the
// application's frame at every access. Writes keep the type the host
// relies on; reads convert, since a settings file gives back texts.
class PANELFORGE_EXPORT SetupSettings
{
public:
    explicit SetupSettings(IZBApplication *app = nullptr);

    void setApplication(IZBApplication *app) { m_pIApp = app; }

    // The keys are those of common/framekeys.h.
    QString text(const PanelForge::FrameKey<QString> &key) const;
    bool flag(const PanelForge::FrameKey<bool> &key) const;
    int number(const PanelForge::FrameKey<int> &key) const;

    void writeText(const PanelForge::FrameKey<QString> &key, const QString &value) const;
    // A switch: the text "1" or "0".
    void writeSwitch(const PanelForge::FrameKey<QString> &key, bool on) const;
    // A bool, such as "frameOpenGesture".
    void writeFlag(const PanelForge::FrameKey<bool> &key, bool on) const;
    // An int, when text is a decimal number from min to max; otherwise
    // nothing is written and the result is false. Its readers take it as
    // a text, as the settings file gives it back.
    bool writeNumber(const PanelForge::FrameKey<QString> &key, const QString &text, int min, int max) const;
    // "frameDrawLineShape" as the text of the width, "2" to "7".
    void writeLineWidth(int width) const;

private:
    void write(const QString &key, const QVariant &value) const;

    IZBApplication *m_pIApp;
};

#endif
