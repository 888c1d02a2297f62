// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBPENBOXPANEL_H
#define ZBPENBOXPANEL_H

#include "pen_shape/penboxframetable.h"

#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

class FlowLayout;
class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QToolButton;

// The map that configures the pen box panel, filled by the pen box view:
//   "m_setFontSize" (int, text size in pixels), "m_setIconSize" (QSize),
//   "m_setDirPath" (image folder ending in a separator), "m_setCircleColor"
//   (accent), "m_setBackgroundColor", "m_setSelectColor", "m_setHoverColor",
//   "m_setFrameLanguage" ("zh_CN" puts texts under the pen-kind icons),
//   "LanguageList" (QStringList of the handwriting languages), "TextureList"
//   and "StampList" (lists of gallery entries {"value": image path, "type":
//   "down" for a deletable entry}), "m_ShadowEffect" (bool, a shorter title).
// A missing key reads as 0, an empty text or list, an invalid size or false.
using PenBoxPanelSpec = QVariantMap;

// The content of the pen box: a grid of pen kinds on the left and, on the
// right, the frames of controls that the current pen kind uses. Every
// control carries its frame's "ID" in "FrameName" and its own value in "ID";
// the panel finds its controls by those properties and keeps no list of
// them. Each stored value is sent out with the whole brush record.
class ZBPenBoxPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ZBPenBoxPanel(QWidget *parent);
    ~ZBPenBoxPanel() override;

    // Builds the panel once, with its fixed size, from a PenBoxPanelSpec.
    void initSetUpPanel(QVariantMap spec);

    // Takes the host's brush record whole and chooses its "CurBrush".
    void setPanelJson(QJsonObject record);
    // "DeviceLink" (bool: handwriting recognition is offered), "TextureList"
    // and "StampList". The galleries are not rebuilt from the lists.
    void updatePenboxParams(QVariantMap params);
    // Adds the gallery button of a copied picture and chooses it; `strName`
    // is "texture" or "stamp".
    void appendTexture(QString strIconPathFile, QString strName);

    // The first frame (labels included) among the descendants, depth first
    // in creation order, whose "ID" is `id`; kept in m_pFindFrame and
    // returned; null when none has it.
    QFrame *findFrameById(QString id);
    // Shows the delete button of the gallery entry `id` and hides the others.
    void showSelectedDeleteButton(QString frameId, QString id);
    // Takes a control out of its layout for good: hidden, with "ID" and
    // "FrameName" 0 so that nothing finds it again.
    void removeButtonFromLayout(QWidget *button, QLayout *layout);
    // One gallery button for the entry {"value", "type"} of a texture or
    // stamp frame, appended to `layout`.
    void createTextureButton(QFrame *frame, QLayout *layout, QVariantMap entry);

Q_SIGNALS:
    void signalAppendTexture(QString strIconPathFile, QString strName);
    void signalRemoveTexture(QString strPix, QString strName);
    void signalSetCurrentBrush(QJsonObject);

public Q_SLOTS:
    void slotSliderChangeValue(int nValue);
    void slotDownButton();
    void slotClickedButton();
    void slotComboxSelect(QString strText);

private:
    struct Gallery;

    // The brush record: the writer folds the value map into the current
    // pen's object, the reader loads a pen's object into the value map and
    // the controls and shows that pen's frames.
    QJsonObject getCurBrushJson();
    void setBrushFromJson(QString penId);
    void setComboxValue(QString frameId, QJsonObject penObject);
    void setHandBtnChecked(QString frameId, QJsonObject penObject);

    // Stores one value of the current pen and sends the whole record.
    void setBrushValue(QString key, QVariant value);
    // Makes the button `id` the chosen one of its frame and stores its value.
    void setBtnChecked(QString frameName, QString id);
    void setHandButtonChecked(const QList<QToolButton *> &buttons, const QString &id);
    void buttonChosen(const QString &frameName, const QString &id);
    void setSliderChangeValue(QString frameName, int nValue);
    void removeTextureButton(QString strPix, QString strName);
    bool openGallery(const QString &kind, Gallery *gallery);
    void closeGallery(const Gallery &gallery);
    void takeOutButtons(const Gallery &gallery, const QStringList &ids);
    void setPreviewParameter(QFrame *frame, const QString &key, const QVariant &value);
    QList<QFrame *> penFrames() const;

    // The frame builders. The frame table and the gallery make the
    // controls; these connect them to the slots.
    void createTitleFrame(QFrame *frame, QVariantMap spec);
    void createButtonFrame(QFrame *frame, QVariantMap spec);
    void createComboBoxFrame(QFrame *frame, QVariantMap spec);
    void createDropButton(QComboBox *combo);
    void createSliderFrame(QFrame *frame, QVariantMap spec);
    void createTextureFrame(QFrame *frame, FlowLayout *layout, QVariantMap spec);

    QFrame *createControlFrame(const QString &id, const QSize &size);
    // The field that keeps the control frame `id`; null for another id.
    QFrame **frameField(const QString &id);
    QString buttonStyle(PenBoxFrameTable::Style style) const;
    // The panel's sizes, colours and folders, for the frame builders.
    PenBoxFrameTable::PanelLook panelLook() const;

    QFrame *m_TitleFrame = nullptr;
    QFrame *m_FluorescentFrame = nullptr;
    QFrame *m_LaserFrame = nullptr;
    QFrame *m_HandFrame_Combox = nullptr;
    QFrame *m_TextureWidthFrame = nullptr;
    QFrame *m_PenWidthFrame = nullptr;
    QFrame *m_BtnFrame = nullptr;
    QFrame *m_ColorFrame = nullptr;
    QFrame *m_SmoothFrame = nullptr;
    QFrame *m_PalFrame = nullptr;
    QFrame *m_HandFrame_Button = nullptr;
    QFrame *m_GestureFrame = nullptr;
    QFrame *m_TextureFrame = nullptr;
    QFrame *m_StampFrame = nullptr;
    QFrame *m_pFindFrame = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    FlowLayout *m_pTextureLayout = nullptr;
    FlowLayout *m_pStampLayout = nullptr;
    int m_nCircleSize = 0;
    int m_setFontSize = 0;
    QSize m_setIconSize;
    QSize m_btnSize;
    QString m_setDirPath;
    QString m_setCircleColor;
    QString m_setBackgroundColor;
    QString m_setSelectColor;
    QString m_setHoverColor;
    QString m_setFrameLanguage;
    QString m_strTextureStyle;
    QStringList m_listLanguage;
    QVariantList m_listTexture;
    QVariantList m_listStamp;
    bool m_bDeviceLink = false;
    QJsonObject m_jsonBrush;
    QVariantMap m_mapValue;
};

#endif
