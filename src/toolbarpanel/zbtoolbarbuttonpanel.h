// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBTOOLBARBUTTONPANEL_H
#define ZBTOOLBARBUTTONPANEL_H

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class QGridLayout;
class QToolButton;

// The map that configures a button panel. Keys: "IDList" (QStringList),
// "Column" (int, also as a string), "textList" (QStringList), "margins",
// "spacing" (int, default 10), "PixmapPostfix" (default "png"), "FontHeight"
// (int), "FontColor" (default "#333333"), "BackgroundColor" (default
// "#f0f0f0"), "ToolBtnStyle" (Qt::ToolButtonStyle as int), "buttonFixedSize"
// (QSize), "buttonFixedWidth", "buttonFixedHeight" (int), "isShape" (bool),
// "btnGroup" (QButtonGroup* in a QVariant), "ButtonStyleSheet" (string).
// Other keys are ignored.
using ButtonPanelSpec = QVariantMap;

// A fixed-size grid of command buttons, one per identifier, with icons from
// the frame's image folder. Every click is reported as signalClickButton
// with the identifier and the button's anchor map; the panel runs nothing.
class ZBToolbarButtonPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ZBToolbarButtonPanel(QWidget *parent);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Builds the buttons once; the panel has its final size on return.
    void init(const QVariantMap &spec);

    void setButtonChecked(QString strID, bool bChecked);
    // Enables the "ID_ITEM_BOOKCUT" buttons only for a signed-in user.
    void setBookCutEnabled(QString user);
    void setPanelBackgroundColor(const QString &color);
    void retranslateUi();

Q_SIGNALS:
    void signalClickButton(QString strID, QVariantMap param);

public Q_SLOTS:
    void btnPanelClicked(bool bChecked);
    // Radio behaviour among the eraser and colour-kind buttons.
    void slotBtnChecked(QString strID);

protected:
    // Reads the spec and fixes the sizes; false when there is nothing to build.
    bool getInitParameters(QVariantMap spec);

private:
    QList<QToolButton *> buttons() const;

    QStringList m_Ids;
    QStringList m_textList;
    int m_nCountPerLine = 0;
    QString m_strIconDir;
    QString m_strPixmapPostfix;
    QSize m_setIconSize;
    int m_setFontSize = 0;
    QString m_strFontColor;
    QString m_strBackgroundColor;
    int m_nToolButtonStyle = Qt::ToolButtonIconOnly;
    int m_nMargins = 10;
    int m_nSpacing = 10;
    QSize m_setButtonSize;
    QGridLayout *m_pGridLayout = nullptr;
    bool m_bLumora = false;
    IZBApplication *m_pIApp = nullptr;
};

#endif
