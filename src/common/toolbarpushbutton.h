// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARPUSHBUTTON_H
#define TOOLBARPUSHBUTTON_H

#include <PanelForge/panelforge_export.h>

#include <QPushButton>
#include <QString>
#include <QVariantMap>

// The flat push button of the settings menus and dialogs. It reports a
// click with its command identifier and screen position, but only for the
// setup family ("Setup...") and the two picker buttons ("setcolorbtn",
// "setlinebtn"); other owners use its clicked() directly.
class PANELFORGE_EXPORT toolbarPushButton : public QPushButton
{
    Q_OBJECT
public:
    toolbarPushButton(QWidget *parent, QString text, QString icon, QString id);

    // Reads "imageDir" from `map`, shows the text and the icon
    // imageDir + "other/" + icon + ".png" at the picture's own size.
    void init(const QVariantMap &map);

Q_SIGNALS:
    void clickPushbutton(QString strID, QVariantMap obj);

public Q_SLOTS:
    // Derived buttons may report a click differently.
    virtual void signalClickedButton();

private:
    QString m_strID;
    QString m_strText;
    QString m_strIcon;
    QVariantMap m_mapInit;
};

#endif
