// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBCUSTOMIZEPANEL_H
#define ZBCUSTOMIZEPANEL_H

#include <PanelForge/panelforge_export.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class DragListItem;
class IZBApplication;
class QLabel;
class QListWidget;
class QToolButton;
class QVBoxLayout;

// The frameless dialog in which the user changes the main toolbar's
// buttons: it lists the commands of the layout file's "ID_Customize_Toolbar"
// mode, each draggable onto the toolbar. While it is shown the toolbar's
// buttons are in delete mode and can be dragged off; sglDeletebutton says
// so, and the host connects it to OVMMainToolbar::sglDeletebutton.
class PANELFORGE_EXPORT ZBCustomizePanel : public QWidget
{
    Q_OBJECT
public:
    explicit ZBCustomizePanel(QWidget *parent = nullptr);

    // Every frame setting is read through the application; give it before
    // init.
    void setIZBApplication(IZBApplication *app);
    // Builds the dialog, centred on the desktop, and loads the catalogue.
    void init();
    // Re-applies the texts and reloads the catalogue, so rows dragged
    // onto the toolbar come back.
    void retranslateUi();
    // Appends one row per item of `mode`, whatever its "show" value; a
    // file or mode that cannot be read adds nothing.
    void getSettingFromXML(const QString &mode);
    // imageDir + "64_64/" + id + ".png".
    QString find_id_path(const QString &id);

public Q_SLOTS:
    // Sends the delete mode; shows the dialog only for true.
    void showbox(bool a);
    void closebox();

Q_SIGNALS:
    void sglDeletebutton(bool bflag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString m_strImageDir;
    QString m_strIconPath;
    bool m_bPressed = false;
    QPoint m_ptPress;
    QLabel *m_pAddLabel = nullptr;
    QLabel *m_pCategoriesCaption = nullptr;
    QLabel *m_pCommandsCaption = nullptr;
    QListWidget *m_pCategoriesList = nullptr;
    DragListItem *m_pCommandList = nullptr;
    QToolButton *m_pCloseButton = nullptr;
    QToolButton *m_pExitButton = nullptr;
    QSize m_buttonSize = QSize(-1, -1);
    int m_nFontSize = 0;
    QString m_strAppName;
    QVBoxLayout *m_pMainLayout = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    IZBApplication *m_pIApp = nullptr;
};

#endif
