// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zblocalimageresourcepanel.h"

#include "common/framekeys.h"
#include "common/initguard.h"
#include "common/stylesheetpaint.h"
#include "common/zbpaneltitle.h"
#include "host/izbapplication.h"
#include "host/izbmodulemanager.h"
#include "localresourcewidget/zblocalinmageresourcewidget.h"
#include "panelforgelog.h"

#include <QJsonObject>

// Connects the image library's content to the host application. setIZBApplication comes first,
// then init, which adds the frame's values to the caller's map and builds a fresh content widget
// from it. A path chosen in that widget arrives in sltLocalImageResourceWidgetPath, which passes
// it to the host's module manager.
ZBLocalImageResourcePanel::ZBLocalImageResourcePanel(QWidget *parent)
    : ZBPanelWithNail(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void ZBLocalImageResourcePanel::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBLocalImageResourcePanel::init(const QVariantMap &map)
{
    // A refusal leaves the earlier map and content untouched.
    if (!PanelForge::canInit(m_pIApp, "ZBLocalImageResourcePanel::init"))
        return;
    m_map = map;
    // Inserted after the copy, so the frame's values replace entries of the same name in the
    // caller's map.
    m_map.insert(QStringLiteral("imageDir"), PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir));
    m_map.insert(QStringLiteral("fontSize"), PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight));
    m_pTitle->init(m_map);

    // A second init replaces the content, which the panel's layout owns.
    if (m_pLocalImageResourceWidget) {
        // Taken out of the panel while it still exists, then deleted; its signal connection goes
        // with it.
        setContentPanel(nullptr);
        delete m_pLocalImageResourceWidget;
    }
    m_pLocalImageResourceWidget = new ZBLocalImageResourceWidget;
    m_pLocalImageResourceWidget->init(m_map);
    setContentPanel(m_pLocalImageResourceWidget);
    connect(m_pLocalImageResourceWidget, &ZBLocalImageResourceWidget::sigSendEventToApp, this,
            &ZBLocalImageResourcePanel::sltLocalImageResourceWidgetPath);
}

void ZBLocalImageResourcePanel::sltLocalImageResourceWidgetPath(QString path)
{
    qCDebug(lcPanelForge) << "sltLocalImageResourceWidgetPath: " << path;
    const QJsonObject request{{QStringLiteral("fun"), QStringLiteral("directCreate")},
                              {QStringLiteral("saveType"), QStringLiteral("local")},
                              {QStringLiteral("MultiMediaFile"), path},
                              {QStringLiteral("relativePath"), QString()}};
    IZBModuleManager *modules = m_pIApp ? m_pIApp->getModuleManager() : nullptr;
    if (modules) {
        // The letter case is ignored, so "Logo.SWF" also goes to the material action instead of
        // becoming an image box.
        if (path.endsWith(QLatin1String(".swf"), Qt::CaseInsensitive)) {
            modules->executeAction(QStringLiteral("ID_RESOURCE_SYSTEM_MATERIAL"), {{QStringLiteral("path"), path}});
        } else {
            // createItem takes an address for the new item; the result is not used here.
            IZBPrimitiveItem *item = nullptr;
            modules->createItem(QStringLiteral("ID_ITEM_IMAGEBOX"), request, &item);
        }
    }
    // Reached without a module manager too: nothing is created then, but an unpinned panel still
    // hides.
    if (!m_bNailed)
        hide();
}

void ZBLocalImageResourcePanel::paintEvent(QPaintEvent *event)
{
    PanelForge::paintStyleSheet(this);
    QWidget::paintEvent(event);
}
