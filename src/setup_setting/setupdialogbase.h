// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPDIALOGBASE_H
#define SETUPDIALOGBASE_H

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
class QRect;
class QSize;
class QToolButton;
class SetupBasicPage;
class SetupPageWriter;
class SetupToolLists;
class toolbarPushButton;

// What the settings dialogs share: the frame settings, the basic page with
// its pop-ups, the shortcut page's tool lists and the slots behind them.
// Each dialog builds its own frame around these and decides how a new page
// proportion is committed; every other change is written at once.
class PANELFORGE_EXPORT SetupDialogBase : public QDialog
{
    Q_OBJECT
public:
    ~SetupDialogBase() override;

    // Must come before init: init and every handler reach the frame through it.
    void setIZBApplication(IZBApplication *app);
    virtual void init(const QVariantMap &map) = 0;
    // "start" loads every control from the frame; any other text does nothing.
    virtual void stateInitialization(QString state) = 0;
    virtual void retranslateUi() = 0;

public Q_SLOTS:
    void comboboxShowPopup(QString strID, QVariantMap obj);
    void on_BackgroundBtn1_clicked(bool checked);
    void on_BackgroundBtn2_clicked(bool checked);
    void on_BackgroundBtn3_clicked(bool checked);
    void on_checkBox_clicked();
    void on_checkBox_AutoSave_clicked();
    QString selectpixmap(QString mystrID, QString mystrImage);
    void LanguagueBoxSelect(int index);
    // The proportion box's entry, untranslated: each dialog commits it its own way.
    virtual void PageBoxSelect(const QString &arg1) = 0;
    void FontBoxSelect(const QString &arg1);
    void FontSizeBoxSelect(const QString &arg1);
    void AutoSaveBoxSelect(const QString &arg1);
    void SendListcurrentRowChanged(int index);
    void on_checkBox_ShowPageNumber_clicked();

protected:
    // The first toolCount tool identifiers are the tools the key K1 can
    // start; the next one is the key itself.
    SetupDialogBase(QWidget *parent, int toolCount);

    // Building, for the dialogs' init.

    // False when there is no application or the dialog is built already.
    bool beginInit(const QVariantMap &map, const char *where);
    void appendTools(const char *const *ids, int count);
    // {"imageDir": the image folder}, given to every button of the dialog.
    QVariantMap buttonMap() const;
    // "Setup_Basic" and "Setup_Shortcut", placed at basic and shortcut.
    void buildPageButtons(QWidget *parent, const QRect &basic, const QRect &shortcut);
    // Icon only, the close picture at its own size; a click closes the dialog.
    QToolButton *buildCloseButton(QWidget *parent, const QString &style);
    // Connects the page's buttons and check boxes.
    void setBasicPage(SetupBasicPage *page);
    // The key list and the tool list, children of page.
    void buildToolLists(QFrame *page, const QSize &iconSize);
    void connectBoxes();
    void showPage(bool basic);

    // Loading, for the dialogs' stateInitialization: each runs the steps in
    // its own order.

    // False, and nothing read, unless state is "start" and the dialog is built.
    bool readCurrentValues(const QString &state);
    // The delete-gesture and page-number boxes.
    void loadSwitches();
    // The auto-save box as stored; the minutes box and its arrow follow it.
    void loadAutoSave();
    // The key list shows the tool among the first count identifiers that K1 names.
    void loadKeyTool(int count);
    void loadLanguageAndBoxes();
    // The colour rows, the line mark and the background swatch.
    void loadMarks();

    // The basic page and the tool lists in the language now in force.
    void retranslatePages();

    void colorCycleChanges(QString color);
    void lineCycleChanges(QString name);
    // Applies the colour to the row whose colour key is current.
    void stateColorUpdate(QString color);

    QStringList m_listToolID;
    QStringList m_listToolText;
    SetupBasicPage *m_pBasicPage = nullptr;
    QFrame *m_pShortcutPage = nullptr;
    QListWidget *m_pKeyList = nullptr;
    QListWidget *m_pToolList = nullptr;
    toolbarPushButton *m_pBasicButton = nullptr;
    toolbarPushButton *m_pShortcutButton = nullptr;
    QToolButton *m_pCloseButton = nullptr;

    // The frame key the next colour pick writes.
    const PanelForge::FrameKey<QString> *m_pColorKey = nullptr;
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
    QString m_strCurtainColor;

    QStringList m_listLanguageCode;
    QStringList m_listLanguageName;
    IZBApplication *m_pIApp = nullptr;
    SetupSettings m_settings;
    QVariantMap m_initMap;

private:
    // The page button style, selected or plain.
    virtual QString pageButtonStyle(bool selected) const = 0;
    // An identifier only this dialog's dispatch knows; true when handled.
    virtual bool handleOwnIdentifier(const QString &strID);

    bool openColorPopup(const QString &strID, const QVariantMap &anchor);
    // Swatch n (0 to 2): checked writes its colour; the check mark follows.
    void backgroundClicked(int n, bool checked);
    // The swatch n alone is chosen.
    void chooseBackground(int n);
    void rebuildToolLists();
    QString toolIconPath(const QString &id);
    SetupPageWriter writer() const;

    const int m_nToolCount;
    std::unique_ptr<SetupToolLists> m_pToolLists;
};

#endif
