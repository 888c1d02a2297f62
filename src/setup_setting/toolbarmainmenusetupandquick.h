#ifndef TOOLBARMAINMENUSETUPANDQUICK_H
#define TOOLBARMAINMENUSETUPANDQUICK_H

#include <PanelForge/panelforge_export.h>
#include <PanelForge/setup_setting/setupsettings.h>

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class IZBApplication;
class QFrame;
class QListWidget;
class QToolButton;
class SetupBasicPage;
class SetupPageWriter;
class SetupToolLists;
class toolbarPushButton;

// The main menu's settings dialog. Every control shows a frame setting and
// writes a change at once; there is no OK or Cancel. A new page proportion
// is confirmed in a ToolBarSlideRatio, which writes it.
class PANELFORGE_EXPORT MainMenuSetupAndQuick : public QDialog
{
    Q_OBJECT
public:
    explicit MainMenuSetupAndQuick(QWidget *parent = nullptr);
    ~MainMenuSetupAndQuick() override;

    // Must come before init: init and every handler reach the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Builds the dialog; no key of the map is read.
    void init(const QVariantMap &map);
    // "start" loads every control from the frame; any other text does nothing.
    void stateInitialization(QString state);
    void retranslateUi();

public Q_SLOTS:
    void comboboxShowPopup(QString strID, QVariantMap obj);
    void on_BackgroundBtn1_clicked(bool checked);
    void on_BackgroundBtn2_clicked(bool checked);
    void on_BackgroundBtn3_clicked(bool checked);
    void on_checkBox_clicked();
    void on_checkBox_AutoSave_clicked();
    void on_checkBox_curtain_clicked();
    QString selectpixmap(QString mystrID, QString mystrImage);
    void LanguagueBoxSelect(int index);
    void PageBoxSelect(const QString &arg1);
    void FontBoxSelect(const QString &arg1);
    void FontSizeBoxSelect(const QString &arg1);
    void AutoSaveBoxSelect(const QString &arg1);
    void SendListcurrentRowChanged(int index);
    void on_checkBox_ShowPageNumber_clicked();

private:
    void colorCycleChanges(QString color);
    void lineCycleChanges(QString name);
    void stateColorUpdate(QString color);
    // Swatch n (0 to 2): checked writes its colour; the check mark follows.
    void backgroundClicked(int n, bool checked);
    // The swatch n alone is chosen.
    void chooseBackground(int n);
    void showPage(bool basic);
    void buildShortcutPage();
    void connectBoxes();
    void setAutoSaveEnabled(bool on);
    void setCurtainEnabled(bool on);
    void rebuildToolLists();
    QString toolIconPath(const QString &id);
    SetupPageWriter writer() const;

    // Supplies the tool identifiers and texts; a derived dialog may offer others.
    virtual void initButtonInfo();

    QStringList m_listToolID;
    QStringList m_listToolText;
    QFrame *m_pCard = nullptr;
    SetupBasicPage *m_pBasicPage = nullptr;
    QFrame *m_pShortcutPage = nullptr;
    QListWidget *m_pKeyList = nullptr;
    QListWidget *m_pToolList = nullptr;
    toolbarPushButton *m_pBasicButton = nullptr;
    toolbarPushButton *m_pShortcutButton = nullptr;
    QToolButton *m_pCloseButton = nullptr;
    std::unique_ptr<SetupToolLists> m_pToolLists;

    QString m_strColorKey;
    QString m_strBackgroundImage;
    QString m_strImageDir;
    QString m_strIconPath;
    QString m_strCheckImage;

    QString m_strLanguage;
    QString m_strProportion;
    QString m_strFont;
    QString m_strFontSize;
    QString m_strPenColor;
    QString m_strPaintColor;
    QString m_strLineShape;
    QString m_strAutoSaveTime;
    QString m_strCurtainColor;

    QStringList m_listLanguageCode;
    QStringList m_listLanguageName;
    IZBApplication *m_pIApp = nullptr;
    SetupSettings m_settings;
    QVariantMap m_initMap;
};

#endif
