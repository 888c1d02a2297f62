// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef POPUPMESSAGEBOX_H
#define POPUPMESSAGEBOX_H

#include <PanelForge/common/deactivatehide.h>
#include <PanelForge/panelforge_export.h>

#include <QString>

class IZBApplication;
class QLabel;
class QToolButton;

// A small always-on-top note with one fixed message and a close button,
// framed as the edition's pop-ups are. It can be dragged by any point and
// sends nothing.
class PANELFORGE_EXPORT PopupMessageBox : public DeactivateHide
{
    Q_OBJECT
public:
    explicit PopupMessageBox(QWidget *parent = nullptr);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Builds the content once.
    void init();
    void retranslateUi();

private:
    IZBApplication *m_pIApp = nullptr;
    QString m_strAppName;
    QToolButton *m_pCloseButton = nullptr;
    QLabel *m_pTextLabel = nullptr;
    int m_nFontHeight = 0;
};

#endif
