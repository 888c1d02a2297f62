// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef FILEMENU_H
#define FILEMENU_H

#include <PanelForge/panelforge_export.h>

#include <QMenu>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class IZBApplication;

// The main toolbar's File menu: items and up to three sub-menus (subjects,
// file, print) built from the host's identifier lists. A chosen item sends
// its identifier by signalClickButton; a subject item instead stores the
// subject in the frame and only retitles the subject item. The menu hides
// when its window loses activation, except while the pointer works in one
// of its sub-menus.
class PANELFORGE_EXPORT ZBFileMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ZBFileMenu(QWidget *parent = nullptr);
    ~ZBFileMenu() override;

    // Must come before init, refresh, retranslateUi and any trigger.
    void setIZBApplication(IZBApplication *app);
    // Keys: "IDList" (without it nothing is built), "SubjectIDList",
    // "FileIDList", "printList" (string lists), "PixmapPostfix" (default
    // "png"). A later call appends to what an earlier one built.
    void init(const QVariantMap &map);
    // Outside lesson preparation the send-mail item and the file items
    // other than import and export are disabled; the cloud items also need
    // a non-empty first comma-separated field of `strInfo`.
    void refresh(QString strInfo);
    void customize(bool bEnable);
    // Retitles the subject item; nothing is stored.
    void selectedSubjectName(QString strSubject);
    void retranslateUi();

Q_SIGNALS:
    // The result is not read by any caller.
    bool signalClickButton(QString strID, QVariantMap param);

public Q_SLOTS:
    void slotActionTriggerd(QAction *actionFrom);
    // From a sub-menu: true when its window was activated, false when the
    // pointer left it or it was deactivated.
    void slotEnterMenu(bool bEnter);

protected:
    bool getInitParameters(QVariantMap param);
    void setMenuIconSize(QMenu *menu, int size);
    void hideSubMenus();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addItem(QMenu *menu, const QString &id);
    void fillSubMenu(QAction *parentItem, const QStringList &ids);
    QString subjectItemText(const QString &subject) const;

    QStringList IDList;
    QStringList SubjectIDList;
    QStringList FileIDList;
    QStringList printList;
    QString m_strPixmapPath;
    QString m_strPixmapPostfix = QStringLiteral("png");
    QSize m_setIconSize;
    int m_nFontHeight = 12;
    IZBApplication *m_pIApp = nullptr;
};

#endif
