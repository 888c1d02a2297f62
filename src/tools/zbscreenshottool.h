// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSCREENSHOTTOOL_H
#define ZBSCREENSHOTTOOL_H

#include "common/hostpointer.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class IZBApplication;
class IZBCanvas;
class QHBoxLayout;
class QToolButton;
class ZCaptureTool;

// The capture panel's row of mode buttons: whole screen, rectangle and
// free-form. It starts a capture and delivers the result of an area
// capture to the destination it was last told.
class ZBScreenshotTool : public QWidget
{
    Q_OBJECT
public:
    explicit ZBScreenshotTool(QWidget *parent = nullptr);
    ~ZBScreenshotTool() override;

    // Must come before initUI.
    void setApp(IZBApplication *app) { m_pIApp = app; }
    void initUI();
    void setCheckState(bool checked);
    void setDestination(const QString &destination) { m_strDestination = destination; }
    QString destination() const { return m_strDestination; }
    // Null before initUI.
    ZCaptureTool *captureTool() const { return m_pCaptureTool.get(); }

Q_SIGNALS:
    void sigSendEventToApp(QString type, QString path);

public Q_SLOTS:
    void sltChangeCanvases(QVector<IZBCanvas *> canvases, QObject *window);

protected Q_SLOTS:
    void paintEvent(QPaintEvent *e) override;

private Q_SLOTS:
    void onSelectItem(bool checked);
    void sltReceiveEvent(QString path);

private:
    IZBApplication *m_pIApp = nullptr;
    std::unique_ptr<ZCaptureTool> m_pCaptureTool;
    QHBoxLayout *m_pLayout = nullptr;
    QSize m_barSize;
    QSize m_buttonSize;
    QSize m_iconSize;
    QStringList m_modeIds;
    QList<QToolButton *> m_modeButtons;
    QString m_strToolsDir;
    // Handed back to the host with a new slide; a canvas or window that is
    // destroyed meanwhile is left out.
    QVector<PanelForge::HostPointer<IZBCanvas>> m_canvases;
    QPointer<QObject> m_pWindow;
    QString m_strDestination;
    QString m_strSaveFile;
};

#endif
