#ifndef TOOLBARMAINMENUHELPS_H
#define TOOLBARMAINMENUHELPS_H

#include <PanelForge/setup_setting/helpaboutpage.h>

// The help and about page on a shadowed white card; its version file lies
// beside the application.
class PANELFORGE_EXPORT MainMenuHelps : public HelpAboutPage
{
    Q_OBJECT
public:
    // The page is a window of its own: `parent` only parents the warning
    // about a missing manual.
    explicit MainMenuHelps(QWidget *parent = nullptr);
    ~MainMenuHelps() override;

public Q_SLOTS:
    void UserManualBtnClicked() override;
    // imageDir + "other/" + mystrID + ".png".
    QString selectpixmap(QString mystrID) override;

private:
    void ReadSettings() override;
    void WriteSettings();
    QString versionFilePath() const;
    static Variant cardVariant();
};

#endif
