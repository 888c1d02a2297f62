// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBTOOLBARTITLEPANEL_H
#define ZBTOOLBARTITLEPANEL_H

#include <QString>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class QFrame;
class QLabel;
class QToolButton;
class QVBoxLayout;

// The title bar of the pop-ups: a translated title, an optional close
// button and a grey line underneath. It takes its parent's width; its
// height follows the edition.
//
// Title map keys: "PixmapPostfix" ("png"), "FontColor" ("#333333"),
// "BackgroundColor" ("#f0f0f0"), "TitleID" (translation key of the title),
// "CloseBtnID" (icon name and tooltip key of the close button; empty: none).
class ZBToolbarTitlePanel : public QWidget
{
    Q_OBJECT
public:
    explicit ZBToolbarTitlePanel(QWidget *parent);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    void init(const QVariantMap &map);
    void setTitle(const QString &titleID);
    void retranslateUi();
    void setPanelBackgroundColor(const QString &color);

Q_SIGNALS:
    void siganlClickedCloseWidget();

public Q_SLOTS:
    void slotClickedClose(bool bChecked);

protected:
    void getInitParameters(QVariantMap map);

private:
    QWidget *m_pParent = nullptr;
    QString m_strIconDir;
    QString m_strPixmapPostfix;
    int m_setFontSize = 0;
    QString m_setFontColor;
    QString m_setBackgroundColor;
    QString m_TitleID;
    QString m_CloseBtnID;
    QLabel *m_pTitleLabel = nullptr;
    QToolButton *m_pCloseButton = nullptr;
    QFrame *m_pLine = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    IZBApplication *m_pIApp = nullptr;
};

#endif
