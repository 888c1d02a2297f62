// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSCREENSHOTTOOLPANEL_H
#define ZBSCREENSHOTTOOLPANEL_H

#include <PanelForge/common/hostpointer.h>
#include <PanelForge/panelforge_export.h>

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

class IZBApplication;
class IZBCanvas;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class ZBScreenshotTool;

// The floating window of the screen capture tool: three capture modes
// (whole screen, rectangle, free-form), three destinations (the current
// slide, a new slide, a file the user picks) and a close button. A
// finished capture is a PNG in the temporary folder that the panel hands
// to the host by the chosen destination; in screen annotation mode the
// host window first leaves that mode for the two slide destinations.
// Always a top-level tool window: the parent is not used, the host deletes it.
class PANELFORGE_EXPORT ZBScreenshotToolpanel : public QWidget
{
    Q_OBJECT
public:
    explicit ZBScreenshotToolpanel(QWidget *parent = nullptr);
    ~ZBScreenshotToolpanel() override;

    // Must come before init.
    void setIZBApplication(IZBApplication *app);
    void init(const QVariantMap &map);
    // Offers all destinations in the prepare and teaching modes (also when
    // annotating over one of them), otherwise only saving to a file.
    void showButton();
    // `window` is the host's ZBWindowDelegate, passed as a QObject.
    void setCanvas(IZBCanvas *canvas, QObject *window);
    void setCheckState(bool checked);
    // Delivers a finished capture file by the checked destination radio.
    void onCaptureScreen(QString path);
    void retranslateUi();

Q_SIGNALS:
    void sigSendEventToApp(QString btntype, QString path);

public Q_SLOTS:
    void sltChangeCapture();
    void sltChangeCanvases(QVector<IZBCanvas *> canvases, QObject *window);

protected Q_SLOTS:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void onSelectItem(QString btntype, QString path);
    void onClickClose(bool checked);

private:
    void initUI();
    void createNewUI();

    QVBoxLayout *m_pMainLayout = nullptr;
    QSize m_panelSize;
    QSize m_closeSize;
    ZBScreenshotTool *m_pScreenshotTool = nullptr;
    QToolButton *m_pCloseBtn = nullptr;
    QString m_strToolsDir;
    QPoint m_lastGlobalPos;
    bool m_bDragging = false;
    QStringList m_destinationIds;
    QList<QRadioButton *> m_radioButtons;
    // Handed back to the host with a new slide; a canvas or window that is
    // destroyed meanwhile is left out.
    QVector<PanelForge::HostPointer<IZBCanvas>> m_canvases;
    QPointer<QObject> m_pWindow;
    QString m_strSaveFile;
    QVariantMap m_initMap;
    IZBApplication *m_pIApp = nullptr;
};

#endif
