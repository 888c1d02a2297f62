// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef HELPABOUTPAGE_H
#define HELPABOUTPAGE_H

#include <PanelForge/panelforge_export.h>

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class IZBApplication;
class QLabel;
class QMessageBox;
class QToolButton;

// What the two help and about pages share: a fixed-size top-level window
// with the version lines of "version.ini", a button that opens the user's
// manual for the frame's language, dragging from anywhere and hiding when
// the window loses activation. Each page gives its looks, its version file
// and its manual fallback.
class PANELFORGE_EXPORT HelpAboutPage : public QWidget
{
    Q_OBJECT
public:
    // Runs the missing-manual warning like QMessageBox::exec.
    using WarningRunner = std::function<int(QMessageBox &box)>;

    ~HelpAboutPage() override;

    void setIZBApplication(IZBApplication *app);
    // Builds the page; needs the application interface.
    void init(const QVariantMap &map);
    // The translated texts, and the version file read again.
    void retranslateUi();
    bool eventFilter(QObject *watched, QEvent *event) override;

    // An empty runner brings back the real message box.
    void setWarningRunner(WarningRunner runner);

public Q_SLOTS:
    // Opens the manual for the frame's language, else the page's fallback.
    void UserManualBtnClicked();
    // imageDir + "other/" + mystrID + ".png".
    QString selectpixmap(QString mystrID);

protected:
    // One version line: its key in "version.ini" and what shows without it.
    struct VersionKey
    {
        QString key;
        QString fallback;
    };

    struct Variant
    {
        QSize size;
        // A shadowed white card with a lined header; otherwise an opaque
        // window under a coloured title bar.
        bool card = true;
        QString headingStyle;
        QString closeStyle;
        QString accent;
        // The manual button's text elided to its width, the whole text as
        // its tool tip; otherwise the whole text and no tool tip.
        bool elideManualText = true;
        VersionKey title;
        VersionKey version;
        VersionKey copyrightLine;
        // Opened when no manual exists in the user's language.
        QString fallbackManual;
        // Where "version.ini" lies: beside the application, or in the
        // init map's "ExePath" folder.
        bool versionFileInExePath = false;
    };

    HelpAboutPage(QWidget *parent, const Variant &variant);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    QToolButton *m_pUserManualBtn = nullptr;
    QToolButton *m_pCloseBtn = nullptr;
    QLabel *m_pHelpLabel = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pVersionLabel = nullptr;
    QLabel *m_pCopyrightLabel = nullptr;
    QLabel *m_pCopyrightLineLabel = nullptr;
    QLabel *m_pLogoLabel = nullptr;
    int m_nFontHeight = 0;
    QString m_strImageDir;
    QString m_strPixmapPath;
    QPoint m_dragOffset;
    bool m_bPressed = false;
    QVariantMap m_initMap;
    IZBApplication *m_pIApp = nullptr;
    // The host's window the warnings go over; the page is not its child.
    QPointer<QWidget> m_pParentWidget;

private:
    void ReadSettings();
    void WriteSettings();
    QString versionFilePath() const;
    void buildChildren();
    QLayout *buildHeader();
    void layOut(QLayout *header);
    QString manualCandidate() const;
    void warnMissingManual();

    Variant m_variant;
    WarningRunner m_warningRunner;
};

#endif
