#ifndef TOOLBARMAINMENUSETUPANDQUICK_I_H
#define TOOLBARMAINMENUSETUPANDQUICK_I_H

#include <PanelForge/panelforge_export.h>
#include <PanelForge/setup_setting/setupsettings.h>

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class IZBApplication;
class QFrame;
class QLabel;
class QListWidget;
class QToolButton;
class SetupBasicPage;
class SetupPageWriter;
class SetupToolLists;
class toolbarPushButton;

// The second variant of the main menu's settings dialog: a title bar in the
// accent colour, controls in layouts, a shorter list of shortcut tools, and
// it can be dragged by its own area. Every change is written at once,
// including a new page proportion; there is no OK or Cancel.
class PANELFORGE_EXPORT MainMenuSetupAndQuick_I : public QDialog
{
    Q_OBJECT
public:
    explicit MainMenuSetupAndQuick_I(QWidget *parent = nullptr);
    ~MainMenuSetupAndQuick_I() override;

    // Must come before init: init and every handler reach the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Builds the dialog; "LUMORA_IN_MAINLAND" true offers Chinese as well.
    void init(const QVariantMap &map);
    // "start" loads every control from the frame; any other text does nothing.
    void stateInitialization(QString state);
    void retranslateUi();

    // Supplies the tool identifiers and texts; a derived dialog may offer others.
    virtual void initButtonInfo();
    void colorCycleChanges(QString color);
    void lineCycleChanges(QString name);
    void stateColorUpdate(QString color);

    // The top-left corner that centres a dialog of that size on a desktop
    // of that size.
    static QPoint centredPosition(const QSize &desktop, const QSize &dialog);

public Q_SLOTS:
    void comboboxShowPopup(QString strID, QVariantMap obj);
    void on_BackgroundBtn1_clicked(bool checked);
    void on_BackgroundBtn2_clicked(bool checked);
    void on_BackgroundBtn3_clicked(bool checked);
    void on_checkBox_clicked();
    QString selectpixmap(QString mystrID, QString mystrImage);
    void LanguagueBoxSelect(int index);
    void PageBoxSelect(QString arg1);
    void FontBoxSelect(QString arg1);
    void FontSizeBoxSelect(QString arg1);
    void AutoSaveBoxSelect(QString arg1);
    void SendListcurrentRowChanged(int index);
    void on_checkBox_ShowPageNumber_clicked();
    void on_checkBox_AutoSave_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QFrame *buildTitleBar();
    QFrame *buildShortcutPage();
    void connectBoxes();
    void showPage(bool basic);
    // Swatch n (0 to 2): checked writes its colour; the check mark follows.
    void backgroundClicked(int n, bool checked);
    void rebuildToolLists();
    QString toolIconPath(const QString &id);
    SetupPageWriter writer() const;

    QStringList m_listToolID;
    QStringList m_listToolText;
    QToolButton *m_pCloseButton = nullptr;
    toolbarPushButton *m_pBasicButton = nullptr;
    toolbarPushButton *m_pShortcutButton = nullptr;
    SetupBasicPage *m_pBasicPage = nullptr;
    QFrame *m_pShortcutPage = nullptr;
    // True while the colour pop-up serves the pen, false for the highlighter.
    bool m_bPenColor = true;
    QString m_strBackgroundImage;
    QString m_strImageDir;
    QString m_strIconPath;

    QString m_strLanguage;
    QString m_strProportion;
    QString m_strFont;
    QString m_strFontSize;
    QString m_strPenColor;
    QString m_strPaintColor;
    QString m_strLineShape;
    QString m_strAutoSaveTime;

    QSize m_buttonSize;
    int m_nFontHeight = 0;
    QListWidget *m_pKeyList = nullptr;
    QListWidget *m_pToolList = nullptr;
    std::unique_ptr<SetupToolLists> m_pToolLists;
    QPoint m_pressPos;
    bool m_bDragging = false;
    QLabel *m_pTitleLabel = nullptr;

    QStringList m_listLanguageCode;
    QStringList m_listLanguageName;
    IZBApplication *m_pIApp = nullptr;
    SetupSettings m_settings;
    QVariantMap m_initMap;
};

#endif
