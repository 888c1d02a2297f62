// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARMAINMENUSETUPANDQUICK_I_H
#define TOOLBARMAINMENUSETUPANDQUICK_I_H

#include <PanelForge/panelforge_export.h>
#include <PanelForge/setup_setting/setupdialogbase.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariantMap>

class QFrame;
class QLabel;

// The second variant of the main menu's settings dialog: a title bar in the
// accent colour, controls in layouts, a shorter list of shortcut tools, and
// it can be dragged by its own area. Every change is written at once,
// including a new page proportion; there is no OK or Cancel.
class PANELFORGE_EXPORT MainMenuSetupAndQuick_I : public SetupDialogBase
{
    Q_OBJECT
public:
    explicit MainMenuSetupAndQuick_I(QWidget *parent = nullptr);
    ~MainMenuSetupAndQuick_I() override;

    // Builds the dialog; "LUMORA_IN_MAINLAND" true offers Chinese as well.
    void init(const QVariantMap &map) override;
    // "start" loads every control from the frame; any other text does nothing.
    void stateInitialization(QString state) override;
    void retranslateUi() override;

    // Supplies the tool identifiers and texts; a derived dialog may offer others.
    virtual void initButtonInfo();
    using SetupDialogBase::colorCycleChanges;
    using SetupDialogBase::lineCycleChanges;
    using SetupDialogBase::stateColorUpdate;

    // The top-left corner that centres a dialog of that size on a desktop
    // of that size.
    static QPoint centredPosition(const QSize &desktop, const QSize &dialog);

public Q_SLOTS:
    // Written at once.
    void PageBoxSelect(const QString &arg1) override;

private:
    QString pageButtonStyle(bool selected) const override;
    // "Setup_Close" closes the dialog.
    bool handleOwnIdentifier(const QString &strID) override;
    QFrame *buildTitleBar();
    QFrame *buildShortcutPage();

    QSize m_buttonSize;
    int m_nFontHeight = 0;
    QLabel *m_pTitleLabel = nullptr;
};

#endif
