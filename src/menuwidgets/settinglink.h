// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETTINGLINK_H
#define SETTINGLINK_H

#include <PanelForge/panelforge_export.h>

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class IZBApplication;
class IZBFrame;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class toolbarPushButton;

namespace PanelForge {
struct LinkDialogLook;
}

// The hyperlink dialog of a canvas object: a frameless window with one tab
// per kind of link (file, web address, text, page, teaching tool). It shows
// the object's current link; OK reports the shown tab's link through
// signalLinkInfo and hides, Delete reports the empty kind with an invalid
// value. It moves by dragging anywhere on it and hides when its window
// loses activation.
//
// Order: setIZBFrame or setIZBApplication, init, then per opening
// setPageRange, setLinkValue, show.
class PANELFORGE_EXPORT SettingLink : public QWidget
{
    Q_OBJECT
public:
    // Asks for a file like QFileDialog::getOpenFileName; empty: none.
    using FileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)>;

    explicit SettingLink(QWidget *parent);
    ~SettingLink() override;

    // Not owned; either may stay null.
    void setIZBApplication(IZBApplication *app);
    void setIZBFrame(IZBFrame *frame);
    // Builds the dialog once; "imageDir" of `map` is the icon folder.
    void init(const QVariantMap &map);
    // Fills the identifier table and its translations.
    virtual void initButtonInfo();
    QString find_id_path(QString id);
    // Page numbers ("1", "2", ...) to the value a page link stores.
    void setPageRange(QVariantMap range);
    // Shows an existing link; an unknown or empty kind shows the file tab
    // empty.
    void setLinkValue(QString kind, QVariant value);

    bool eventFilter(QObject *obj, QEvent *event) override;

    // An empty chooser brings back the file dialog.
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    // Where the dialog opens on a desktop of `desktop`'s size: centred.
    static QPoint openingPosition(const QSize &desktop);

Q_SIGNALS:
    void signalLinkInfo(QString strID, QVariant var);

public Q_SLOTS:
    void slotButton_0_clicked();
    void slotButton_1_clicked();
    void slotButton_2_clicked();
    void slotButton_3_clicked();
    void slotButton_4_clicked();
    void slotFindFilePath();
    void slotcomboboxShowPopup();
    void slotDeleteClicked();
    void slotLinkClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void readSettings();
    QWidget *buildTabs(const QString &tabStyle);
    void buildPages(const PanelForge::LinkDialogLook &look);
    QFrame *buildBottom(const QString &buttonStyle);
    void showPage(int index);
    QString pageEntryText(int number) const;
    void uncheckTools();

    QVariant m_linkValue;
    QString m_strLinkType;
    QVariantMap m_mapPageRange;
    QPoint m_pressPos;
    bool m_bPressed = false;
    QStringList m_listIds;
    QStringList m_listTexts;
    QVariantMap m_mapInit;
    IZBFrame *m_pFrame = nullptr;
    QString m_strAppName;
    IZBApplication *m_pIApp = nullptr;

    int m_nFontHeight = 0;
    QString m_strFrameImageDir;
    QString m_strComboStyle;
    QString m_strListStyle;

    QLabel *m_pTitleLabel = nullptr;
    QToolButton *m_pCloseBtn = nullptr;
    QToolButton *m_pTabBtns[5] = {};
    QStackedWidget *m_pStack = nullptr;
    QFrame *m_pPages[5] = {};
    QLabel *m_pPageLabels[5] = {};
    QLineEdit *m_pFileEdit = nullptr;
    QToolButton *m_pScanBtn = nullptr;
    QLineEdit *m_pWebEdit = nullptr;
    QTextEdit *m_pTextEdit = nullptr;
    QComboBox *m_pPageCombo = nullptr;
    toolbarPushButton *m_pComboDownBtn = nullptr;
    QToolButton *m_pToolBtns[4] = {};
    QToolButton *m_pDeleteBtn = nullptr;
    QToolButton *m_pOkBtn = nullptr;
    QToolButton *m_pCancelBtn = nullptr;
    QButtonGroup *m_pTabGroup = nullptr;
    QButtonGroup *m_pToolGroup = nullptr;
    QButtonGroup *m_pBottomGroup = nullptr;
    FileChooser m_fileChooser;
};

#endif
