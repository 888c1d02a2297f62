// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETTINGDYNAMICWIDGET_H
#define SETTINGDYNAMICWIDGET_H

#include <QGroupBox>
#include <QSize>
#include <QStringList>
#include <QVariantMap>

class IZBApplication;

// The setting dock's slide transition page: one checkable button per
// transition the system offers. A click reports the transition; the dock
// stores it on the slide, and tells the page which one to show as current.
class SettingDynamicWidget : public QGroupBox
{
    Q_OBJECT
public:
    // The dock places the page into its tool box; `parent` is not used.
    explicit SettingDynamicWidget(QWidget *parent = nullptr);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    void init(const QVariantMap &map);
    void retranslateUi();
    // Checks the button of `id` alone; an unknown id unchecks them all.
    void setCurrentButton(QString id);

    // The transitions in button order.
    static QStringList effectIds();
    // The fixed button size for a frame's icon size, font height and
    // tool-button style.
    static QSize buttonSize(const QSize &iconSize, int fontHeight, int toolButtonStyle);

public Q_SLOTS:
    void slotButtonClicked();

Q_SIGNALS:
    bool signalClickButton(QString strID, QVariantMap param);

private:
    QStringList m_listEffectIDs;
    QStringList m_listEffectNames;
    IZBApplication *m_pIApp = nullptr;
    int m_nWidth = 260;
    int m_nToolBtnStyle = Qt::ToolButtonTextUnderIcon;
    QSize m_btnSize;
    QString m_strBackgroundColor;
};

#endif
