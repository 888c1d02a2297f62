// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZCAPTURETOOL_H
#define ZCAPTURETOOL_H

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class IZBApplication;
class ZBAreaScreenShot;

// The invisible relay between the capture panel's mode row and the
// screen: it takes the whole-screen picture, starts the area overlay and
// re-emits the overlay's result. It has no parent widget; its creator
// deletes it, and it deletes its overlay.
class ZCaptureTool : public QWidget
{
    Q_OBJECT
public:
    // The parent is not used: the relay is never part of a window.
    explicit ZCaptureTool(QWidget *parent = nullptr);
    ~ZCaptureTool() override;

    void setApp(IZBApplication *app);
    // Photographs the primary screen into a screenshot file; its path, or
    // empty when no picture could be taken or saved.
    QString captureFullScreen();
    // Overlay mode of the next area capture (0 rectangle, 1 free-form);
    // an existing overlay takes it at once.
    void setCaptureMode(int mode);
    int captureMode() const { return m_nCaptureMode; }
    // Creates the overlay the first time, photographs the screen and shows it.
    void startAreaCapture();
    // Null until the first area capture.
    ZBAreaScreenShot *areaShot() const { return m_pAreaShot.get(); }

Q_SIGNALS:
    void sigSendEventToApp(QString path);

public Q_SLOTS:
    void initCaptureTool(QWidget *parent);
    QWidget *getCaptureTool();
    QImage getCapturedImg();
    bool isCaptureSucceed();

private:
    IZBApplication *m_pIApp = nullptr;
    std::unique_ptr<ZBAreaScreenShot> m_pAreaShot;
    QPixmap m_fullScreenPixmap;
    QString m_strTempDir;
    int m_nCaptureMode = 0;
};

#endif
