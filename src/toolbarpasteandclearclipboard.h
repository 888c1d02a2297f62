// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARPASTEANDCLEARCLIPBOARD_H
#define TOOLBARPASTEANDCLEARCLIPBOARD_H

#include <PanelForge/panelforge_export.h>

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class IZBFrame;
class QToolButton;
class ToolButtonBase;

// The paste pop-up: paste and clear-clipboard side by side. A click sends
// the command with the button's anchor map and leaves the pop-up open;
// unlike the other pop-ups it stays when its window loses activation.
class PANELFORGE_EXPORT ToolbarPasteAndClearClipBoard : public QWidget
{
    Q_OBJECT
public:
    explicit ToolbarPasteAndClearClipBoard(QWidget *parent = nullptr);

    // The frame (not owned); must come before init, which reads it.
    void setIZBFrame(IZBFrame *frame);
    // Builds the content once; no key of the map is read.
    void init(const QVariantMap &map);
    void retranslateUi();

Q_SIGNALS:
    void signalClickButton(QString strID, QVariantMap param);

private Q_SLOTS:
    void btnPanelClicked(bool bChecked = false);

private:
    void initButtonInfo();
    ToolButtonBase *addCommandButton(int index, Qt::ToolButtonStyle style);

    QToolButton *m_pCloseButton = nullptr;
    QSize m_buttonSize;
    int m_nFontHeight = 0;
    QStringList m_listID;
    QStringList m_listText;
    bool m_bLumora = false;
    QVariantMap m_map;
    IZBFrame *m_pFrame = nullptr;
};

#endif
