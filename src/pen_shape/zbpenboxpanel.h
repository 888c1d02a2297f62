#ifndef ZBPENBOXPANEL_H
#define ZBPENBOXPANEL_H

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
    struct ButtonLook;

    void createTitleFrame(QFrame *frame, QVariantMap spec);
    void createButtonFrame(QFrame *frame, QVariantMap spec);
    void createComboBoxFrame(QFrame *frame, QVariantMap spec);
    void createDropButton(QComboBox *combo);
    void createSliderFrame(QFrame *frame, QVariantMap spec);
    void createTextureFrame(QFrame *frame, FlowLayout *layout, QVariantMap spec);

    QFrame *createControlFrame(const QString &id, const QSize &size);
    ButtonLook buttonLook(const QString &frameId) const;
    void applyButtonText(QToolButton *button, const QString &frameId, const QString &item) const;
    QString imagePath(const QString &folder, const QString &name) const;
    QString addButtonPath() const;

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
