// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pageeffect/zbeffectwidget.h"

#include "pageeffect/painteditemback.h"
#include "pageeffect/painteditemfront.h"
#include "panelforgelog.h"

#include <QQmlContext>
#include <QQuickWidget>
#include <QUrl>
#include <QtQml>

ZBEffectWidget::ZBEffectWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ZBEffectWidget::~ZBEffectWidget() = default;

void ZBEffectWidget::registerSceneTypes()
{
    static const bool registered = [] {
        qmlRegisterType<PaintedItemBack>("PaintedItemBack", 1, 0, "PaintedItemBack");
        qmlRegisterType<PaintedItemFront>("PaintedItemFront", 1, 0, "PaintedItemFront");
        return true;
    }();
    Q_UNUSED(registered)
}

void ZBEffectWidget::setSendFinish(bool send)
{
    m_bSendFinish = send;
}

void ZBEffectWidget::initWindows(QString id, QRect rect)
{
    qCDebug(lcPanelForge) << "---------ZBEffectWidget::initWindows-----new QQuickWidget-----";
    m_nSceneWidth = rect.width();
    m_nSceneHeight = rect.height();
    m_strID = id;
    m_rect = rect;

    // The running scene goes now, so its motion can no longer end the new playback.
    delete m_pQuickWidget;
    m_pQuickWidget = new QQuickWidget(this);
    m_pQuickWidget->rootContext()->setContextProperty(QStringLiteral("effectObj"), this);
    m_pQuickWidget->setSource(QUrl(QStringLiteral("qrc:/pageeffect/app.qml")));
    if (m_pQuickWidget->status() == QQuickWidget::Error) {
        qCWarning(lcPanelForge) << "ZBEffectWidget: the transition scene did not load" << m_pQuickWidget->errors();
        hidePageEffect();
    }
}

void ZBEffectWidget::screenSizeToShow()
{
    qCDebug(lcPanelForge) << "---------ZBEffectWidget-----show----";
    // Without a scene (it failed to load) there is nothing to show.
    if (!m_pQuickWidget)
        return;
    setGeometry(m_rect);
    emit getMyIDtoChange();
    // An identifier without a motion ends the playback while it starts.
    if (m_pQuickWidget)
        show();
}

int ZBEffectWidget::getMyWidth()
{
    return m_nSceneWidth;
}

int ZBEffectWidget::getMyHeight()
{
    return m_nSceneHeight;
}

QString ZBEffectWidget::getMyID()
{
    return m_strID;
}

void ZBEffectWidget::hidePageEffect()
{
    qCDebug(lcPanelForge) << "---------ZBEffectWidget-----close----";
    hide();
    if (m_pQuickWidget) {
        // The scene may be calling in from its own animation; it goes once that returns.
        m_pQuickWidget->deleteLater();
        m_pQuickWidget = nullptr;
    }
    if (m_bSendFinish)
        emit signalEffectWidgetFinish();
}
