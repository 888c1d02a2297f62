// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tools/zcapturetool.h"

#include "common/framekeys.h"
#include "common/savefile.h"
#include "panelforgelog.h"
#include "platform/zbscreengrabber.h"
#include "tools/zbareascreenshot.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDesktopWidget>

// Takes whole-screen pictures itself and leaves area captures to an overlay that it creates on
// first use and then keeps. The results travel differently: captureFullScreen returns its path
// directly, while the overlay's path comes later and is passed on from signal to signal. setApp
// has to come first, because it reads the temporary folder once and supplies the pointer a new
// overlay receives.
ZCaptureTool::ZCaptureTool(QWidget *parent)
    : QWidget(nullptr)
{
    Q_UNUSED(parent)
}

ZCaptureTool::~ZCaptureTool() = default;

void ZCaptureTool::setApp(IZBApplication *app)
{
    m_pIApp = app;
    m_strTempDir = PanelForge::frameValue(app, PanelForge::FrameKeys::TempDir);
}

QString ZCaptureTool::captureFullScreen()
{
    const QString path = ZBAreaScreenShot::screenshotFileName(m_strTempDir, QDateTime::currentDateTime());
    QApplication::desktop()->update();
    QScreen *screen = nullptr;
    const QPixmap picture = ZBScreenGrabber::grabPrimaryScreen(&screen);
    if (!screen || picture.isNull()) {
        qCWarning(lcPanelForge) << "ZCaptureTool: the screen gave no picture";
        return QString();
    }
    m_fullScreenPixmap = picture;
    // With an empty folder the path would begin with "/ScreenShot_" and point at the root of the
    // file system.
    if (m_strTempDir.isEmpty()) {
        qCWarning(lcPanelForge) << "ZCaptureTool: no temporary folder to save the screenshot in";
        return QString();
    }
    // Encoded in memory first, so a picture that cannot be encoded never touches the disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_fullScreenPixmap.save(&buffer, "PNG") || !PanelForge::saveFile(path, bytes))
        return QString();
    return path;
}

void ZCaptureTool::setCaptureMode(int mode)
{
    // Remembered even without an overlay, because startAreaCapture needs it when it creates one.
    m_nCaptureMode = mode;
    if (m_pAreaShot)
        m_pAreaShot->initButtons(mode);
}

void ZCaptureTool::startAreaCapture()
{
    if (!m_pAreaShot) {
        // No event is processed before the grab: the picture shows the
        // desktop, not the overlay.
        m_pAreaShot = std::make_unique<ZBAreaScreenShot>();
        m_pAreaShot->setApp(m_pIApp);
        m_pAreaShot->grabScreen();
        m_pAreaShot->initButtons(m_nCaptureMode);
        connect(m_pAreaShot.get(), &ZBAreaScreenShot::sigSendEventToApp, this, &ZCaptureTool::sigSendEventToApp);
    } else {
        // setCaptureMode has already given this overlay its mode; only the picture is out of date.
        m_pAreaShot->grabScreen();
    }
    m_pAreaShot->raise();
    m_pAreaShot->show();
}

void ZCaptureTool::initCaptureTool(QWidget *parent)
{
    Q_UNUSED(parent)
}

QWidget *ZCaptureTool::getCaptureTool()
{
    return nullptr;
}

QImage ZCaptureTool::getCapturedImg()
{
    return m_pAreaShot ? m_pAreaShot->getImage() : QImage();
}

bool ZCaptureTool::isCaptureSucceed()
{
    return false;
}
