// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tools/zbscreenshottoolpanel.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/toolbuttonicons.h"
#include "host/izbcanvas.h"
#include "tools/capturedelivery.h"
#include "tools/zbscreenshottool.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds a frameless top-level window with the row of capture modes above the destination radios,
// and keeps the two in step. A whole-screen path comes up from the row through onSelectItem and is
// delivered in onCaptureScreen by the checked radio. Area captures are delivered by the row
// itself, which learns the destination from sltChangeCapture. Canvases and window are stored here
// and also forwarded, so that both routes serve the same target. init needs the application
// pointer, builds the widgets once and then lets showButton limit the destinations to the current
// mode.
const QString kCurrentSlide = QStringLiteral("ID_TOOL_SCREENCAPTURER_CUR_SLIDE");
const QString kNextSlide = QStringLiteral("ID_TOOL_SCREENCAPTURER_NEXT_SLIDE");
const QString kSaveExternal = QStringLiteral("ID_TOOL_SCREENCAPTURER_SAVE_EXTERNAL");

bool isSlideMode(const QString &mode)
{
    return mode == QLatin1String("ID_MODE_PREPARE") || mode == QLatin1String("ID_MODE_TEACHING");
}

} // namespace

ZBScreenshotToolpanel::ZBScreenshotToolpanel(QWidget *parent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_panelSize(292, 274)
    , m_closeSize(40, 40)
{
    Q_UNUSED(parent)
    setStyleSheet(QStringLiteral("QWidget{background-color:#00ff0000;border:0px solid #cfcfcf;}"));
    // Without this attribute the parts of the window outside the frame could not let the desktop
    // show through.
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(0, 0, m_panelSize.width(), m_panelSize.height());
    setFixedSize(m_panelSize);
}

ZBScreenshotToolpanel::~ZBScreenshotToolpanel() = default;

void ZBScreenshotToolpanel::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBScreenshotToolpanel::init(const QVariantMap &map)
{
    // An existing layout marks a finished init. A later call is dropped together with its map, so
    // a change of mode has to go through showButton.
    if (!PanelForge::canInit(m_pIApp, "ZBScreenshotToolpanel::init") || m_pMainLayout)
        return;
    m_initMap = map;
    initUI();
    showButton();
}

void ZBScreenshotToolpanel::initUI()
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setContentsMargins(0, 20, 20, 0);

    // Must exist before createNewUI, which puts it into the framed layout.
    m_pScreenshotTool = new ZBScreenshotTool(this);
    m_pScreenshotTool->setApp(m_pIApp);
    m_pScreenshotTool->initUI();
    connect(m_pScreenshotTool, &ZBScreenshotTool::sigSendEventToApp, this, &ZBScreenshotToolpanel::onSelectItem);

    createNewUI();

    // Created after the frame, so it is stacked above it and stays clickable where the two
    // overlap.
    m_pCloseBtn = new QToolButton(this);
    m_pCloseBtn->setFixedSize(m_closeSize);
    // Placed by hand outside the layout: 292 - 40 puts it at x = 252, over the frame's top right
    // corner.
    m_pCloseBtn->move(m_panelSize.width() - m_closeSize.width(), 0);
    m_pCloseBtn->setStyleSheet(QStringLiteral("QToolButton{background-color:#00ff0000;border:0px solid #cfcfcf}"));
    // Holds the full path of the close icon, not just the folder.
    m_strToolsDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ToolsDir)
        + QStringLiteral("ID_GENERALTOOL_CLOSE.png");
    m_pCloseBtn->setIcon(setToolButtonIcons(m_strToolsDir, m_closeSize));
    m_pCloseBtn->setIconSize(m_closeSize);
    connect(m_pCloseBtn, &QToolButton::clicked, this, &ZBScreenshotToolpanel::onClickClose);
}

void ZBScreenshotToolpanel::createNewUI()
{
    m_destinationIds = QStringList{kCurrentSlide, kNextSlide, kSaveExternal};

    auto *radios = new QWidget(this);
    radios->setStyleSheet(QStringLiteral("QWidget{background-color:#ffffff;border:0px solid #cfcfcf;border-radius:0px}"));
    auto *radioLayout = new QVBoxLayout(radios);
    radioLayout->setContentsMargins(20, 10, 20, 10);
    radioLayout->setSpacing(20);

    // Replaces the style sheet set in the constructor, as a widget holds only one.
    setStyleSheet(QStringLiteral("QRadioButton{background-color:transparent; color:#333333; font-size: 14px;}"));

    for (const QString &id : qAsConst(m_destinationIds)) {
        auto *radio = new QRadioButton(PanelForge::identifierText(id), radios);
        // The object name carries the destination id. Delivery and retranslation both read it
        // back, so it must stay equal to the entry in m_destinationIds.
        radio->setObjectName(id);
        radioLayout->addWidget(radio);
        // The first radio is checked before its signal is connected, so the row is not told. It
        // needs no telling, because it starts out with the same current-slide destination.
        if (m_radioButtons.isEmpty())
            radio->setChecked(true);
        m_radioButtons.append(radio);
        connect(radio, &QRadioButton::toggled, this, &ZBScreenshotToolpanel::sltChangeCapture);
    }

    auto *frame = new QWidget(this);
    frame->setFixedSize(276, 254);
    frame->setStyleSheet(QStringLiteral("QWidget{background-color:#ffffff;border:2px solid #cfcfcf;border-radius:4px}"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->setSpacing(0);
    auto *line = new QFrame(frame);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    frameLayout->addWidget(m_pScreenshotTool);
    frameLayout->addWidget(line);
    frameLayout->addWidget(radios);
    m_pMainLayout->addWidget(frame);
}

void ZBScreenshotToolpanel::showButton()
{
    const QString mode = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Mode);
    const QString previous = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::PreMode);
    // Annotating with ID_MODE_TEACHING as the previous mode offers the slides; annotating over a
    // mode that is neither prepare nor teaching leaves only the file.
    const bool slidesOffered =
        isSlideMode(mode) || (mode == QLatin1String("ID_SLIDE_NEW_TRANSPARENT") && isSlideMode(previous));
    for (int i = 0; i < m_radioButtons.size(); ++i) {
        QRadioButton *radio = m_radioButtons.at(i);
        const bool offered = slidesOffered || m_destinationIds.at(i) == kSaveExternal;
        // Not checkable also clears the check.
        radio->setCheckable(offered);
        radio->setEnabled(offered);
    }
    // Checking the radio emits toggled, which carries the file destination on to the row. When
    // slides are offered again later, this choice stays checked until the user picks another.
    if (!slidesOffered && m_radioButtons.size() == m_destinationIds.size())
        m_radioButtons.at(m_destinationIds.indexOf(kSaveExternal))->setChecked(true);
}

void ZBScreenshotToolpanel::setCanvas(IZBCanvas *canvas, QObject *window)
{
    m_canvases = PanelForge::hostPointers(QVector<IZBCanvas *>{canvas});
    m_pWindow = window;
    if (m_pScreenshotTool)
        m_pScreenshotTool->sltChangeCanvases({canvas}, window);
}

void ZBScreenshotToolpanel::sltChangeCanvases(QVector<IZBCanvas *> canvases, QObject *window)
{
    m_canvases = PanelForge::hostPointers(canvases);
    m_pWindow = window;
    // Unlike setCanvas, a switch of canvases also puts the panel away.
    hide();
    if (m_pScreenshotTool)
        m_pScreenshotTool->sltChangeCanvases(canvases, window);
}

void ZBScreenshotToolpanel::setCheckState(bool checked)
{
    if (m_pScreenshotTool)
        m_pScreenshotTool->setCheckState(checked);
}

void ZBScreenshotToolpanel::onCaptureScreen(QString path)
{
    // The mode buttons are released even when the path turns out to be empty.
    setCheckState(false);
    QString destination;
    for (QRadioButton *radio : qAsConst(m_radioButtons)) {
        if (radio->isChecked()) {
            destination = radio->objectName();
            break;
        }
    }
    // No radio is checked while none has been built; the capture then goes nowhere.
    if (destination.isEmpty() || !PanelForge::hasCaptureFile(path))
        return;
    PanelForge::deliverCapture(destination, path,
                               {m_pIApp, PanelForge::livePointers(m_canvases), m_pWindow.data(), this, &m_strSaveFile,
                                tr("PNG Images(*.png)")});
}

void ZBScreenshotToolpanel::sltChangeCapture()
{
    auto *radio = qobject_cast<QRadioButton *>(sender());
    // Runs for the radio losing its check as well. Qt unchecks the old one before the new one
    // reports, so the id set last is that of the new choice.
    if (radio && m_pScreenshotTool)
        m_pScreenshotTool->setDestination(radio->objectName());
}

void ZBScreenshotToolpanel::retranslateUi()
{
    for (QRadioButton *radio : qAsConst(m_radioButtons))
        radio->setText(PanelForge::identifierText(radio->objectName()));
}

void ZBScreenshotToolpanel::onSelectItem(QString btntype, QString path)
{
    // Area captures must not be delivered here, since the row has already handed them over itself.
    if (btntype == QLatin1String("ID_TOOL_SCREENCAPTURER"))
        onCaptureScreen(path);
}

void ZBScreenshotToolpanel::onClickClose(bool checked)
{
    Q_UNUSED(checked)
    hide();
}

void ZBScreenshotToolpanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_lastGlobalPos = event->globalPos();
        m_bDragging = true;
    }
}

void ZBScreenshotToolpanel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bDragging)
        return;
    // Moves by the distance since the last event: from (100, 100) to (110, 95) shifts the window
    // by (10, -5). Global positions are needed because local ones change as the window moves.
    move(pos() + event->globalPos() - m_lastGlobalPos);
    m_lastGlobalPos = event->globalPos();
}

// The button is not examined, so releasing a different one ends the drag as well.
void ZBScreenshotToolpanel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_bDragging = false;
}

// Swallowed on purpose of the override: QWidget's default would call mousePressEvent and start a
// drag.
void ZBScreenshotToolpanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void ZBScreenshotToolpanel::paintEvent(QPaintEvent *e)
{
    Q_UNUSED(e)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
