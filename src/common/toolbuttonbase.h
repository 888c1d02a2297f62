// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBUTTONBASE_H
#define TOOLBUTTONBASE_H

#include <PanelForge/panelforge_export.h>

#include <QString>
#include <QToolButton>
#include <QVariantMap>

class IZBFrame;

// A tool button sized, iconed and lettered from the frame's metrics, so that
// it matches the toolbar buttons at every screen size.
class PANELFORGE_EXPORT ToolButtonBase : public QToolButton
{
    Q_OBJECT
public:
    ToolButtonBase(QWidget *parent, QString text, QString icon);

    // Stores the frame (not owned) and loads the button's own icon.
    void setIZBFrame(IZBFrame *frame);
    // Loads the icon `name` from the frame's image folder and resizes the
    // button from the frame's current metrics; the kept icon name stays.
    void setToolbuttonIcons(QString name);
    // The short anchor map: global "x", "y" and "position" "bottom".
    QVariantMap getParam();

private:
    QString m_strText;
    QString m_strIcon;
    QString m_strIconPath;
    QString m_strImageDir;
    IZBFrame *m_pFrame = nullptr;
};

#endif
