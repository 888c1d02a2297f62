// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tools/zbscreenshottool.h"

#include "common/framekeys.h"
#include "common/toolbuttonicons.h"
#include "host/izbcanvas.h"
#include "panelforgelog.h"
#include "tools/capturedelivery.h"
#include "tools/zcapturetool.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

namespace {

// Runs a row of checkable buttons, each carrying its capture id in a dynamic property that decides
// what a click does. A whole-screen click finishes within onSelectItem: the path goes out through
// sigSendEventToApp and its delivery is left to the receiver. An area click only starts the
// overlay; its path arrives later in sltReceiveEvent, which brings the window back and delivers
// the file itself. The destination and canvases must therefore be up to date before an area
// capture ends.
const QString kWholeScreen = QStringLiteral("ID_TOOL_SCREENCAPTURER");
const QString kRectangle = QStringLiteral("ID_TOOL_SCREENCAPTURER_RECT");
const QString kFreeForm = QStringLiteral("ID_TOOL_SCREENCAPTURER_IRREGULAR");

const QString kModeButtonStyle = QStringLiteral(
    "QToolButton{background-color:#ffffff;border:0px solid #dbdbdb;color:#333333;}"
    "QToolButton:pressed{background-color:#dfdfdf;border:0px solid blue;color:#333333;}"
    "QToolButton:checked{background-color:#dfdfdf;border:0px solid orange;color:#333333;}"
    "QToolButton:hover:!pressed:!checked{background-color:#dfdfdf;border:0px solid #dbdbdb;color:#333333;}");

} // namespace

ZBScreenshotTool::ZBScreenshotTool(QWidget *parent)
    : QWidget(parent)
    , m_barSize(272, 104)
    , m_buttonSize(64, 64)
    , m_iconSize(64, 64)
    , m_modeIds({kWholeScreen, kRectangle, kFreeForm})
    , m_strDestination(QStringLiteral("ID_TOOL_SCREENCAPTURER_CUR_SLIDE"))
{
    setStyleSheet(QStringLiteral("QWidget{background-color:#ffffff;border:0px solid #cfcfcf;border-radius:4px}"));
    setFixedSize(m_barSize);
}

ZBScreenshotTool::~ZBScreenshotTool() = default;

void ZBScreenshotTool::initUI()
{
    m_pCaptureTool = std::make_unique<ZCaptureTool>();
    // Reads the temporary folder from the application right here, which is why m_pIApp has to be
    // set by now.
    m_pCaptureTool->setApp(m_pIApp);
    connect(m_pCaptureTool.get(), &ZCaptureTool::sigSendEventToApp, this, &ZBScreenshotTool::sltReceiveEvent);
    m_pCaptureTool->hide();

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(20);
    m_pLayout->setContentsMargins(20, 20, 20, 20);

    m_strToolsDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ToolsDir);
    for (const QString &id : qAsConst(m_modeIds)) {
        auto *button = new QToolButton(this);
        // Checkable but in no exclusive group: onSelectItem has to clear the other buttons by
        // hand.
        button->setCheckable(true);
        button->setStyleSheet(kModeButtonStyle);
        button->setIconSize(m_iconSize);
        button->setFixedSize(m_buttonSize);
        button->setContentsMargins(0, 0, 0, 0);
        button->setProperty("ID", id);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // No separator is added between folder and id, so the tools folder must end in a slash.
        button->setIcon(setToolButtonIcons(m_strToolsDir + id + QStringLiteral(".png"), m_iconSize));
        connect(button, &QToolButton::clicked, this, &ZBScreenshotTool::onSelectItem);
        m_modeButtons.append(button);
        m_pLayout->addWidget(button);
    }
}

void ZBScreenshotTool::setCheckState(bool checked)
{
    for (QToolButton *button : qAsConst(m_modeButtons))
        button->setChecked(checked);
    update();
}

void ZBScreenshotTool::sltChangeCanvases(QVector<IZBCanvas *> canvases, QObject *window)
{
    m_canvases = PanelForge::hostPointers(canvases);
    m_pWindow = window;
}

void ZBScreenshotTool::onSelectItem(bool checked)
{
    Q_UNUSED(checked)
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button || !m_pCaptureTool)
        return;
    // The top-level window around this row, so the whole panel disappears and not just the
    // buttons.
    QWidget *panel = window();
    // Out of the picture while the screen is photographed.
    panel->hide();
    // Whatever the click did, only the clicked button stays checked.
    setCheckState(false);
    button->setChecked(true);

    const QString id = button->property("ID").toString();
    if (id == kWholeScreen) {
        // The grab is over when this returns, so the panel may reappear before the result is sent.
        // A failed capture sends an empty path.
        const QString path = m_pCaptureTool->captureFullScreen();
        panel->show();
        emit sigSendEventToApp(kWholeScreen, path);
    } else if (id == kRectangle || id == kFreeForm) {
        // The mode goes first, because a newly created overlay is set up with it. The window then
        // stays hidden until sltReceiveEvent runs.
        m_pCaptureTool->setCaptureMode(id == kRectangle ? 0 : 1);
        m_pCaptureTool->startAreaCapture();
    }
}

void ZBScreenshotTool::sltReceiveEvent(QString path)
{
    setCheckState(false);
    qCDebug(lcPanelForge) << Q_FUNC_INFO << "sltReceiveEvent";
    // Comes before the path is checked: a cancelled capture reports an empty path and must bring
    // the panel back too.
    window()->show();
    if (!PanelForge::hasCaptureFile(path))
        return;
    PanelForge::deliverCapture(m_strDestination, path,
                               {m_pIApp, PanelForge::livePointers(m_canvases), m_pWindow.data(), this, &m_strSaveFile,
                                tr("PNG Images(*.png)")});
}

void ZBScreenshotTool::paintEvent(QPaintEvent *e)
{
    Q_UNUSED(e)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass does not paint its style sheet background by itself; without this the
    // white rounded bar would be missing.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
