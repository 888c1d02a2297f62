// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARMAINMENUSETUPANDQUICK_H
#define TOOLBARMAINMENUSETUPANDQUICK_H

#include <PanelForge/panelforge_export.h>
#include <PanelForge/setup_setting/setupdialogbase.h>

#include <QString>
#include <QStringList>
#include <QVariantMap>

class QFrame;

// The main menu's settings dialog. Every control shows a frame setting and
// writes a change at once; there is no OK or Cancel. A new page proportion
// is confirmed in a ToolBarSlideRatio, which writes it.
class PANELFORGE_EXPORT MainMenuSetupAndQuick : public SetupDialogBase
{
    Q_OBJECT
public:
    explicit MainMenuSetupAndQuick(QWidget *parent = nullptr);
    ~MainMenuSetupAndQuick() override;

    // Builds the dialog; no key of the map is read.
    void init(const QVariantMap &map) override;
    // "start" loads every control from the frame; any other text does nothing.
    void stateInitialization(QString state) override;
    void retranslateUi() override;

public Q_SLOTS:
    void on_checkBox_curtain_clicked();
    // Opens a ToolBarSlideRatio for a proportion other than the stored one.
    void PageBoxSelect(const QString &arg1) override;

private:
    QString pageButtonStyle(bool selected) const override;
    void buildShortcutPage();
    void setCurtainEnabled(bool on);

    // Supplies the tool identifiers and texts; a derived dialog may offer others.
    virtual void initButtonInfo();

    QFrame *m_pCard = nullptr;
    QString m_strCheckImage;
};

#endif
