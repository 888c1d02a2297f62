/*
 * Turns clicks, slider moves and combo box choices into values of the current pen and sends the
 * brush record on after each stored value. A slot recognises its control by sender() and the
 * "FrameName" and "ID" properties; button choices then go through setBtnChecked to buttonChosen,
 * which picks the key to store and refreshes the previews. A record from the host takes the same
 * route: setPanelJson chooses the pen button, and that choice loads the pen. The slots need a
 * signal to call them, since sender() is null on a direct call and they then return without
 * effect.
 */
#include "pen_shape/zbpenboxpanel.h"

#include "common/framesetting.h"
#include "panelforgelog.h"
#include "pen_shape/paintwidget.h"
#include "pen_shape/penboxcontrols.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

using namespace PenBoxControls;

void ZBPenBoxPanel::setBrushValue(QString key, QVariant value)
{
    // The map is changed first because getCurBrushJson builds the record that is sent from it.
    m_mapValue.insert(key, value);
    emit signalSetCurrentBrush(getCurBrushJson());
}

void ZBPenBoxPanel::setBtnChecked(QString frameName, QString id)
{
    QFrame *frame = findFrameById(frameName);
    if (!frame)
        return;
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>();
    if (frameName == HandButtonFrame) {
        setHandButtonChecked(buttons, id);
        return;
    }
    // Every other button frame is a group of radio buttons.
    for (QToolButton *button : buttons) {
        if (hasId(button, HandwritingPen))
            button->setEnabled(m_bDeviceLink);
        if (hasId(button, id)) {
            // A click has already toggled a checkable button, so clicking the chosen one unchecks
            // it; this puts the check back. An id that no button carries leaves the group
            // unchecked and stores nothing.
            button->setChecked(true);
            buttonChosen(frameName, id);
        } else {
            button->setChecked(false);
            frame->update();
        }
    }
}

void ZBPenBoxPanel::setHandButtonChecked(const QList<QToolButton *> &buttons, const QString &id)
{
    // A style button has toggled itself already: all three store their state.
    if (isTextStyleButton(id)) {
        // Each match stores and sends separately, so one click sends one record per style button
        // found.
        for (const auto &style : textStyleButtons()) {
            for (QToolButton *button : buttons) {
                if (hasId(button, style.first))
                    setBrushValue(style.second, button->isChecked());
            }
        }
        return;
    }
    for (QToolButton *button : buttons) {
        const QString buttonId = controlId(button);
        if (!isAlignmentButton(buttonId))
            continue;
        button->setChecked(buttonId == id);
        if (buttonId == id)
            setBrushValue(QStringLiteral("Align"), id);
    }
}

void ZBPenBoxPanel::buttonChosen(const QString &frameName, const QString &id)
{
    if (frameName == BtnFrame) {
        // The current pen changes before its values are loaded; a value stored during the load
        // would otherwise be folded into the previous pen's object.
        m_jsonBrush.insert(CurBrush, id);
        if (m_pTitleLabel)
            m_pTitleLabel->setText(PanelForge::identifierText(id));
        setBrushFromJson(id);
    } else if (frameName == TextureFrame) {
        showSelectedDeleteButton(TextureFrame, id);
        // In a preview this key holds the path of one picture, not a folder.
        setPreviewParameter(m_TextureWidthFrame, QStringLiteral("m_setDirPath"), id);
        setBrushValue(QStringLiteral("DrawTexture"), id);
    } else if (frameName == StampFrame) {
        showSelectedDeleteButton(StampFrame, id);
        setBrushValue(QStringLiteral("Stamp"), id);
    } else if (frameName == ColorFrame) {
        setBrushValue(QStringLiteral("Color"), id);
        const QString cur = m_jsonBrush.value(CurBrush).toString();
        if (cur != StampPen)
            setPreviewParameter(m_PenWidthFrame, QStringLiteral("m_setColor"), id);
        if (cur == FluorescentPen)
            setPreviewParameter(m_FluorescentFrame, QStringLiteral("m_setColor"), id);
    } else if (frameName == SmoothFrame) {
        // Stored as a number, not as the button's id: 1 for SolidLine, 0 for any other button of
        // the frame.
        setBrushValue(QStringLiteral("DashStyle"), id == SolidLine ? 1 : 0);
    } else if (frameName == PalFrame) {
        setBrushValue(QStringLiteral("Cap"), id);
    }
}

void ZBPenBoxPanel::setPreviewParameter(QFrame *frame, const QString &key, const QVariant &value)
{
    if (!frame)
        return;
    const QList<paintWidget *> previews = frame->findChildren<paintWidget *>();
    for (paintWidget *preview : previews) {
        // Starts from the preview's present parameters, so that init gets the complete map with
        // just one key changed.
        QVariantMap params = preview->getParams();
        params.insert(key, value);
        preview->init(params);
        preview->update();
    }
}

// QSlider limits the value to its range, and the change then reaches slotSliderChangeValue, which
// stores it and updates the number. For FluorescentFrame the value is in hundredths: 45 means an
// opacity of 0.45.
void ZBPenBoxPanel::setSliderChangeValue(QString frameName, int nValue)
{
    qCDebug(lcPanelForge) << "nValue" << nValue;
    QFrame *frame = findFrameById(frameName);
    if (!frame)
        return;
    // Only a slider that moves reports its value.
    const QList<QSlider *> sliders = frame->findChildren<QSlider *>();
    for (QSlider *slider : sliders)
        slider->setValue(nValue);
}

void ZBPenBoxPanel::setPanelJson(QJsonObject record)
{
    // The record must be in place before the choice, because buttonChosen writes into it. If it
    // names a pen without a button, the pen buttons end up unchecked and no pen is loaded.
    m_jsonBrush = record;
    setBtnChecked(BtnFrame, record.value(CurBrush).toString());
}

void ZBPenBoxPanel::updatePenboxParams(QVariantMap params)
{
    // All three keys are read on each call, so a map that lacks one switches handwriting off or
    // empties that list. Callers have to pass the full set.
    m_bDeviceLink = params.value(QStringLiteral("DeviceLink")).toBool();
    if (m_BtnFrame) {
        const QList<QToolButton *> buttons = m_BtnFrame->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            if (hasId(button, HandwritingPen))
                button->setEnabled(m_bDeviceLink);
        }
    }
    m_listTexture = params.value(QStringLiteral("TextureList")).toList();
    m_listStamp = params.value(QStringLiteral("StampList")).toList();
}

void ZBPenBoxPanel::slotSliderChangeValue(int nValue)
{
    auto *slider = qobject_cast<QSlider *>(sender());
    if (!slider)
        return;
    const QString frameName = slider->property("FrameName").toString();
    QFrame *frame = findFrameById(frameName);
    QString number;
    if (frameName == FluorescentFrame) {
        // A slider at 45 stores 0.45 as a float; six significant digits keep its rounding error
        // out of the label, which shows "0.45".
        const float opacity = nValue / 100.0f;
        setBrushValue(QStringLiteral("Opacity"), opacity);
        number = QString::number(opacity, 'g', 6);
    } else {
        setBrushValue(QStringLiteral("Width"), nValue);
        number = QString::number(nValue);
    }
    // The value is already stored here; the frame is needed only for the number label.
    if (!frame)
        return;
    const QList<QLabel *> labels = frame->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (hasId(label, QStringLiteral("m_lableNumber")))
            label->setText(number);
    }
}

void ZBPenBoxPanel::slotDownButton()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    QFrame *frame = findFrameById(button->property("FrameName").toString());
    if (!frame)
        return;
    const QString id = controlId(button);
    const QList<QComboBox *> combos = frame->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        // createDropButton gave the button the ID of its combo box, so the match opens just that
        // one.
        if (hasId(combo, id))
            combo->showPopup();
    }
}

void ZBPenBoxPanel::slotClickedButton()
{
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    const QString frameName = button->property("FrameName").toString();
    const QString strID = controlId(button);
    qCDebug(lcPanelForge) << "---------------------------strID" << strID;

    if (frameName != TextureFrame && frameName != StampFrame) {
        setBtnChecked(frameName, strID);
        return;
    }
    const QString kind = frameName == TextureFrame ? QStringLiteral("texture") : QStringLiteral("stamp");
    if (strID == addButtonPath()) {
        emit signalAppendTexture(QStringLiteral("fileDialog"), kind);
    } else if (strID == QLatin1String("delete")) {
        // The view deletes the picture first and hands back its list; the
        // button goes only when the entry left that list, so the gallery
        // keeps matching what the host holds.
        const QString pix = button->property("parentName").toString();
        // The comparison works only if the receiver updates the list before the emit returns, as
        // with a direct connection. Under a queued one the entry would still be listed and its
        // button would stay.
        const bool listed = listHolds(kind, pix);
        emit signalRemoveTexture(pix, kind);
        if (listed && !listHolds(kind, pix))
            removeTextureButton(pix, kind);
    } else {
        setBtnChecked(frameName, strID);
    }
}

void ZBPenBoxPanel::slotComboxSelect(QString strText)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString key = controlId(combo);
    // The times are shown with a unit but stored without it: "3s" becomes "3".
    if (key == BlinkTime || key == HandTime)
        strText.remove(QLatin1Char('s'));
    setBrushValue(key, strText);
}
