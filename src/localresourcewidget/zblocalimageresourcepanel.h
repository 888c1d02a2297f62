// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBLOCALIMAGERESOURCEPANEL_H
#define ZBLOCALIMAGERESOURCEPANEL_H

#include <PanelForge/common/zbpanelwithnail.h>
#include <PanelForge/panelforge_export.h>

#include <QString>
#include <QVariantMap>

class IZBApplication;
class ZBLocalImageResourceWidget;

// The local image library: a floating, pinnable panel with the library's
// folder tree and the chosen folder's pictures. A click on a picture puts
// it on the current slide (a Flash file goes to the host's material
// action); the panel then hides unless it is pinned.
class PANELFORGE_EXPORT ZBLocalImageResourcePanel : public ZBPanelWithNail
{
    Q_OBJECT
public:
    explicit ZBLocalImageResourcePanel(QWidget *parent = nullptr);

    // Before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Keys: "imageLib" (the library's root folder) and those of the title
    // bar; the frame's "imageDir" and "frameFontHeight" are added.
    void init(const QVariantMap &map);

    ZBLocalImageResourceWidget *contentWidget() const { return m_pLocalImageResourceWidget; }

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void sltLocalImageResourceWidgetPath(QString path);

private:
    ZBLocalImageResourceWidget *m_pLocalImageResourceWidget = nullptr;
    QVariantMap m_map;
    IZBApplication *m_pIApp = nullptr;
};

#endif
