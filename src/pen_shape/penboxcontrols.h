// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PENBOXCONTROLS_H
#define PENBOXCONTROLS_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

// How the pen box panel's controls name themselves: the frame that holds
// them in "FrameName", their own value in "ID".
namespace PenBoxControls {

// Gathers the texts by which controls, frames, pens and record members are recognised, with
// helpers that read a control's dynamic "ID" property and sort button ids into groups. The texts
// are matched exactly, so a changed spelling has to change wherever the same text is used.
inline const QString TitleFrame = QStringLiteral("m_TitleFrame");
inline const QString BtnFrame = QStringLiteral("m_BtnFrame");
inline const QString ColorFrame = QStringLiteral("m_ColorFrame");
inline const QString SmoothFrame = QStringLiteral("m_SmoothFrame");
inline const QString FluorescentFrame = QStringLiteral("m_FluorescentFrame");
inline const QString LaserFrame = QStringLiteral("m_LaserFrame");
inline const QString PalFrame = QStringLiteral("m_PalFrame");
inline const QString HandButtonFrame = QStringLiteral("m_HandFrame_Button");
inline const QString HandComboFrame = QStringLiteral("m_HandFrame_Combox");
inline const QString GestureFrame = QStringLiteral("m_GestureFrame");
inline const QString TextureFrame = QStringLiteral("m_TextureFrame");
// paintWidget picks its drawing by this text, "m_PenWidthFrame" or "m_FluorescentFrame", and holds
// its own copies of all three.
inline const QString TextureWidthFrame = QStringLiteral("m_TextureWidthFrame");
inline const QString StampFrame = QStringLiteral("m_StampFrame");
inline const QString PenWidthFrame = QStringLiteral("m_PenWidthFrame");

inline const QString CurBrush = QStringLiteral("CurBrush");
// The pen ids and the member names below repeat keys of BrushRecord's table and must stay equal to
// them.
inline const QString StampPen = QStringLiteral("ID_ITEM_STROKE_STAMP");
inline const QString FluorescentPen = QStringLiteral("ID_ITEM_STROKE_FLUORESCENT");
inline const QString HandwritingPen = QStringLiteral("ID_TOOL_HANDWRITINGRECO");
inline const QString BlinkTime = QStringLiteral("BlinkTime");
inline const QString PixelSize = QStringLiteral("HWPixelSize");
inline const QString HandTime = QStringLiteral("HWTime");

inline const QString ImageFolder = QStringLiteral("qml");
inline const QString IconFolder = QStringLiteral("64_64");

// Controls taken out of a gallery carry the integer 0 as their "ID", so
// only a text "ID" names a control.
inline QString controlId(const QObject *control)
{
    // The type is checked first because toString would turn the integer 0 into "0", which looks
    // like a real id. The control must not be null.
    const QVariant id = control->property("ID");
    return id.userType() == QMetaType::QString ? id.toString() : QString();
}

// Unlike comparing the result of controlId, this never matches a control without a text "ID", even
// when the id asked for is empty.
inline bool hasId(const QObject *control, const QString &id)
{
    const QVariant value = control->property("ID");
    return value.userType() == QMetaType::QString && value.toString() == id;
}

// The handwriting style buttons and the members that keep their state.
inline const QList<QPair<QString, QString>> &textStyleButtons()
{
    // Each pair is button id, then record member; BrushRecord treats these three members as flags.
    static const QList<QPair<QString, QString>> buttons{
        {QStringLiteral("ID_ITEM_TEXT_CHAR_BOLD"), QStringLiteral("bBold")},
        {QStringLiteral("ID_ITEM_TEXT_CHAR_UNDERLINE"), QStringLiteral("bUnderLine")},
        {QStringLiteral("ID_ITEM_TEXT_CHAR_ITALIC"), QStringLiteral("bItalic")}};
    return buttons;
}

inline bool isTextStyleButton(const QString &id)
{
    // Searching the shared list means a button added there is recognised here as well.
    for (const auto &button : textStyleButtons()) {
        if (button.first == id)
            return true;
    }
    return false;
}

// Alignment stays out of the style list because the record keeps it in the single text member
// "Align", not in one flag per button.
inline bool isAlignmentButton(const QString &id)
{
    return id == QLatin1String("ID_ITEM_TEXT_PARA_LEFT") || id == QLatin1String("ID_ITEM_TEXT_PARA_CENTER")
        || id == QLatin1String("ID_ITEM_TEXT_PARA_RIGHT");
}

}

#endif
