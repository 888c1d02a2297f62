#include "pen_shape/zbpenboxpanel.h"

#include "pen_shape/brushrecord.h"
#include "pen_shape/penboxcontrols.h"
#include "pen_shape/penboxframetable.h"

#include <QComboBox>
#include <QFrame>
#include <QToolButton>

using namespace PenBoxControls;

QJsonObject ZBPenBoxPanel::getCurBrushJson()
{
    // Read through the writable index: a record without a current pen so
    // gets "CurBrush" null, and its values go to the pen with the empty name.
    const QString cur = m_jsonBrush[CurBrush].toString();
    m_jsonBrush.insert(cur, BrushRecord::settingsFrom(cur, m_mapValue));
    return m_jsonBrush;
}

void ZBPenBoxPanel::setBrushFromJson(QString penId)
{
    m_mapValue.clear();
    const QList<QFrame *> frames = penFrames();
    for (QFrame *frame : frames)
        frame->hide();

    const QJsonObject penObject = m_jsonBrush.value(penId).toObject();
    if (!BrushRecord::isPenId(penId))
        return;
    // Every member is read before any control is set, so that each record
    // sent while the controls take their values is already complete.
    for (const QString &member : BrushRecord::members(penId))
        m_mapValue.insert(member, BrushRecord::readMember(penObject, member));
    const QString color = m_mapValue.value(QStringLiteral("Color")).toString();
    const int width = m_mapValue.value(QStringLiteral("Width")).toInt();
    auto setColorAndWidth = [this, &color, width]() {
        setBtnChecked(ColorFrame, color);
        setSliderChangeValue(PenWidthFrame, width);
    };

    if (penId == QLatin1String("ID_ITEM_STROKE_SMOOTH")) {
        setColorAndWidth();
        setBtnChecked(SmoothFrame, m_mapValue.value(QStringLiteral("DashStyle")).toInt() == 1 ? SolidLine : DashedLine);
    } else if (penId == QLatin1String("ID_ITEM_GEOMETRY_FREEHAND") || penId == QLatin1String("ID_ITEM_STROKE_BRUSH")) {
        setColorAndWidth();
    } else if (penId == FluorescentPen) {
        setColorAndWidth();
        // Held to the slider's range first, so that no stored opacity
        // overflows on its way to a position.
        const double opacity = m_mapValue.value(QStringLiteral("Opacity")).toDouble() * 100;
        setSliderChangeValue(FluorescentFrame, qRound(qBound(0.0, opacity, 100.0)));
    } else if (penId == QLatin1String("ID_ITEM_STROKE_LASER")) {
        setColorAndWidth();
        setComboxValue(LaserFrame, penObject);
    } else if (penId == QLatin1String("ID_ITEM_STROKE_GESTURE")) {
        m_jsonBrush.insert(CurBrush, penId);
        emit signalSetCurrentBrush(getCurBrushJson());
    } else if (penId == HandwritingPen) {
        setBtnChecked(ColorFrame, color);
        setHandBtnChecked(HandButtonFrame, penObject);
        setComboxValue(HandComboFrame, penObject);
    } else if (penId == QLatin1String("ID_ITEM_STROKE_TEXTURE")) {
        setBtnChecked(TextureFrame, m_mapValue.value(QStringLiteral("DrawTexture")).toString());
        setSliderChangeValue(TextureWidthFrame, width);
    } else if (penId == QLatin1String("ID_ITEM_STROKE_PAI")) {
        setColorAndWidth();
        setBtnChecked(PalFrame, m_mapValue.value(QStringLiteral("Cap")).toString());
    } else if (penId == StampPen) {
        setBtnChecked(StampFrame, m_mapValue.value(QStringLiteral("Stamp")).toString());
        setSliderChangeValue(PenWidthFrame, width);
    }
    const QStringList shown = PenBoxFrameTable::framesShownFor(penId);
    for (QFrame *frame : frames) {
        if (shown.contains(controlId(frame)))
            frame->show();
    }
    // A stamp has no colour of its own: its width shows in the accent colour.
    if (penId == StampPen)
        setPreviewParameter(m_PenWidthFrame, QStringLiteral("m_setColor"), m_setCircleColor);
}

void ZBPenBoxPanel::setComboxValue(QString frameId, QJsonObject penObject)
{
    QFrame *frame = findFrameById(frameId);
    if (!frame)
        return;
    const QList<QComboBox *> combos = frame->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        const QString key = controlId(combo);
        if (key.isEmpty())
            continue;
        QString text = key == PixelSize || key == BlinkTime ? QString::number(penObject.value(key).toInt())
                                                              : penObject.value(key).toString();
        if (key == HandTime || key == BlinkTime)
            text += QLatin1Char('s');
        // A text that is none of the items leaves the choice as it is.
        combo->setCurrentText(text);
    }
}

void ZBPenBoxPanel::setHandBtnChecked(QString frameId, QJsonObject penObject)
{
    if (frameId != HandButtonFrame)
        return;
    QFrame *frame = findFrameById(frameId);
    if (!frame)
        return;
    const QString align = penObject.value(QStringLiteral("Align")).toString();
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        const QString id = controlId(button);
        if (isAlignmentButton(id))
            button->setChecked(align == id);
        for (const auto &style : textStyleButtons()) {
            if (style.first == id)
                button->setChecked(penObject.value(style.second).toBool());
        }
    }
}
