// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARMAINMENUSENDMAIL_H
#define TOOLBARMAINMENUSENDMAIL_H

#include <PanelForge/common/deactivatehide.h>
#include <PanelForge/panelforge_export.h>

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class IZBApplication;
class QLabel;
class QToolButton;

// The send-by-mail pop-up: one button per attachment format (lesson file,
// PDF, PPT). A choice goes out by signalClickButton with an empty map, and
// then the pop-up hides. It can be dragged by any point.
class PANELFORGE_EXPORT ToolbarMainMenuSendMail : public DeactivateHide
{
    Q_OBJECT
public:
    explicit ToolbarMainMenuSendMail(QWidget *parent = nullptr);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Builds the content once.
    void init();
    void initButtonInfo();
    void retranslateUi();

Q_SIGNALS:
    void signalClickButton(QString strID, QVariantMap param);

private Q_SLOTS:
    void btnPanelClicked(bool bChecked = false);

private:
    QString selectpixmap(QString name, QString folder);

    IZBApplication *m_pIApp = nullptr;
    QString m_strAppName;
    QToolButton *m_pCloseButton = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QString m_strIconPath;
    QString m_strImageDir;
    QList<QToolButton *> m_buttons;
    int m_nFontHeight = 0;
    QSize m_cellSize;
    QSize m_buttonSize;
    QStringList m_listID;
};

#endif
