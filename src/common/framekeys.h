// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef FRAMEKEYS_H
#define FRAMEKEYS_H

#include "common/framesetting.h"

#include <QLatin1String>
#include <QSize>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <type_traits>

class IZBApplication;
class IZBFrame;

namespace PanelForge {

// One frame setting: the key the host and the settings file know it by,
// the type its readers take it as and what they get when the frame has no
// value for it. The value itself stays as the frame holds it (often the
// text the settings file gave) and is converted at each read.
template<typename T>
struct FrameKey
{
    static_assert(std::is_same<T, QString>::value || std::is_same<T, int>::value || std::is_same<T, bool>::value
                      || std::is_same<T, QSize>::value,
                  "a frame setting is a text, a number, a flag or a size");
    // A text's fallback is kept as Latin-1, so that the table is constant.
    using Fallback = std::conditional_t<std::is_same<T, QString>::value, QLatin1String, T>;

    template<std::size_t N>
    constexpr FrameKey(const char (&key)[N], Fallback missing)
        : text(key, int(N) - 1)
        , fallback(missing)
    {
    }

    // The fallback for an invalid value; otherwise the value converted as
    // QVariant converts: a text that is not a number reads as 0, a value
    // that does not convert reads as an empty text or an invalid size.
    T read(const QVariant &value) const
    {
        if (!value.isValid())
            return T(fallback);
        if constexpr (std::is_same<T, QString>::value)
            return value.toString();
        else if constexpr (std::is_same<T, int>::value)
            return value.toInt();
        else if constexpr (std::is_same<T, bool>::value)
            return value.toBool();
        else
            return value.toSize();
    }

    QLatin1String text;
    Fallback fallback;
};

using TextKey = FrameKey<QString>;
using NumberKey = FrameKey<int>;
using FlagKey = FrameKey<bool>;
using SizeKey = FrameKey<QSize>;

// What an invalid value reads as: a null text, an invalid size.
constexpr QLatin1String NoText;
constexpr QSize NoSize;

// Every frame setting the library reads or writes.
namespace FrameKeys {

// Folders, names and state the frame derives.
inline constexpr TextKey AppName{"AppName", NoText};
inline constexpr TextKey TempDir{"tempDir", NoText};
inline constexpr TextKey ConfigDir{"configDir", NoText};
inline constexpr TextKey HelpDir{"helpDir", NoText};
inline constexpr TextKey ImageDir{"imageDir", NoText};
inline constexpr TextKey ToolsDir{"toolsDir", NoText};
inline constexpr TextKey OtherDir{"otherDir", NoText};
inline constexpr TextKey Mode{"frameMode", NoText};
inline constexpr TextKey PreMode{"frame_PreMode", NoText};
inline constexpr TextKey User{"frameUser", NoText};
inline constexpr SizeKey ButtonSize{"frameButtonSize", NoSize};
inline constexpr TextKey ButtonDir{"frameButtonDir", NoText};
inline constexpr NumberKey FontHeight{"frameFontHeight", 0};
inline constexpr NumberKey ButtonFont{"frameButtonFont", 0};
inline constexpr SizeKey ButtonPlus{"frameButtonPlus", NoSize};
inline constexpr TextKey OpenOrSaveDir{"frameOpenOrSaveDir", NoText};

// Stored settings, kept in the settings file.
inline constexpr TextKey Language{"frameLanguage", NoText};
inline constexpr TextKey Proportion{"frameProportion", NoText};
inline constexpr TextKey ChangeType{"frameChangeType", NoText};
inline constexpr TextKey Font{"frameFont", NoText};
inline constexpr TextKey FontSize{"frameFontSize", NoText};
inline constexpr TextKey DrawPenColor{"frameDrawPenColor", NoText};
inline constexpr TextKey DrawPaintColor{"frameDrawPaintColor", NoText};
inline constexpr TextKey DrawCurtain{"frameDrawCurtain", NoText};
inline constexpr TextKey DrawLineShape{"frameDrawLineShape", NoText};
inline constexpr TextKey AutoSave{"frameAutoSave", NoText};
inline constexpr TextKey AutoSaveTime{"frameAutoSaveTime", NoText};
inline constexpr TextKey SlideBackColor{"frameSlideBackColor", NoText};
inline constexpr TextKey SetupK1{"ID_SYSTEM_SETUP_K1", NoText};
inline constexpr FlagKey OpenGesture{"frameOpenGesture", false};
inline constexpr TextKey OpenCurtain{"frameOpenCurtain", NoText};
inline constexpr TextKey Subject{"frameSubject", NoText};
inline constexpr TextKey ShowPageNumber{"frameShowPageNumber", NoText};

// Answered by the host's frame only.
inline constexpr TextKey OfficeType{"OfficeType", NoText};
inline constexpr TextKey ImageLib{"imageLib", NoText};
inline constexpr TextKey Experiment{"experiment", NoText};

}

// The setting as the frame holds it, asked afresh; invalid without an
// application, a frame or a value.
template<typename T>
QVariant frameVariant(IZBApplication *app, const FrameKey<T> &key)
{
    return frameSetting(app, key.text);
}

template<typename T>
QVariant frameVariant(IZBFrame *frame, const FrameKey<T> &key)
{
    return frameSetting(frame, key.text);
}

// The setting as its key's type.
template<typename T>
T frameValue(IZBApplication *app, const FrameKey<T> &key)
{
    return key.read(frameVariant(app, key));
}

template<typename T>
T frameValue(IZBFrame *frame, const FrameKey<T> &key)
{
    return key.read(frameVariant(frame, key));
}

}

#endif
