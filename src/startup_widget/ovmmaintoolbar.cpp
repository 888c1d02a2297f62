// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startup_widget/ovmmaintoolbar.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "panelforgelog.h"
#include "startup_widget/maintoolbargeometry.h"
#include "startup_widget/ovmtoolbardetails.h"
#include "startup_widget/toolbarbuttons.h"
#include "startup_widget/toolbarmetrics.h"
#include "startup_widget/toolbarpositionreport.h"
#include "startup_widget/zbmovebutton.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QMouseEvent>

namespace {

// Builds the bar from a command panel and up to two menu buttons, then moves, collapses and turns
// them as one. initWidget finishes the panel before the layout, because the bar takes its size
// from it. Clicks on the file and switch buttons go into the panel's btnClicked, which sends a
// command back up or asks for a collapse. Background drags arrive as the bar's own mouse events,
// button drags through the slotBtnMouse slots; both keep their start in m_ptStart, but with
// different meanings. In either case the moves are computed from what the press stored.
const QString kTeachingMode = QStringLiteral("ID_MODE_TEACHING");
const QString kTeachingCollapseMode = QStringLiteral("ID_MODE_TEACHING_COLLAPSE");
const QString kAnnotationMode = QStringLiteral("ID_SLIDE_NEW_TRANSPARENT");
const QString kFile = QStringLiteral("IDR_MAIN_MENU_FILE");
const QString kSwitch = QStringLiteral("IDR_MAIN_MENU_SWITCH");
const QString kExpand = QStringLiteral("IDR_MAIN_MENU_EXPAND");
const QString kRetract = QStringLiteral("IDR_MAIN_MENU_RETRACT");
// Serves twice: in m_ptStart it means that no drag is running, and in a report it stands in for a
// position when the bar's size changed rather than a drag moving it.
const QPoint kNoPoint(-1, -1);

// Scoped to the bar and its own menu buttons: the command panel's own
// sheet decides its buttons' looks anyway, and a rule reaching through to
// every one of them only costs each a second match.
const QString kLumoraSheet = QStringLiteral(
    "OVMMainToolbar, OVMMainToolbar > ZBMoveButton{background-color:transparent;font-size: %1px;color: #333333;}"
    "OVMMainToolbar > ZBMoveButton{border:2px solid #696969;background-color:#ffffff;color #333333;}"
    "OVMMainToolbar > ZBMoveButton:pressed{background-color:#ffffff;border:5px solid #da3b01;}"
    "OVMMainToolbar > ZBMoveButton:checked{background-color:#ffffff;border:5px solid #da3b01;}");
const QString kSlatewiseSheet = QStringLiteral(
    "OVMMainToolbar, OVMMainToolbar > ZBMoveButton{background-color:transparent;font-size: %1px;color: #333333;}"
    "OVMMainToolbar > ZBMoveButton{border:1px solid #696969;background-color:#ffffff;color #333333;}"
    "OVMMainToolbar > ZBMoveButton:pressed{background-color:#ffffff;border:3px solid #3aa501;}"
    "OVMMainToolbar > ZBMoveButton:checked{background-color:#ffffff;border:3px solid #3aa501;}");

} // namespace

OVMMainToolbar::OVMMainToolbar(QWidget *parent, QString mode)
    : QWidget(parent)
    , m_strMode(std::move(mode))
{
    setAcceptDrops(true);
}

void OVMMainToolbar::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void OVMMainToolbar::initWidget()
{
    // An existing panel marks the bar as built, so a second call returns here instead of adding a
    // second set of buttons and connections.
    if (!PanelForge::canInit(m_pIApp, "OVMMainToolbar::initWidget") || m_pPanel)
        return;
    const ToolbarMetrics metrics = ToolbarMetrics::fromApplication(m_pIApp);
    m_strAppName = metrics.appName;
    m_nFontHeight = metrics.fontHeight;
    m_buttonSize = metrics.buttonSize;
    m_buttonPlus = metrics.buttonPlus;
    m_menuButtonSize = metrics.cellSize();

    const QString fontHeight = QString::number(m_nFontHeight);
    if (metrics.isSlatewise()) {
        // The Slatewise annotation bar gets neither sheet nor translucent background here, whereas
        // the other branch sets both for whatever mode it is given.
        if (m_strMode != kAnnotationMode) {
            setStyleSheet(kSlatewiseSheet.arg(fontHeight));
            setAttribute(Qt::WA_TranslucentBackground);
        }
    } else {
        // Lumora, and any edition word the library does not know.
        setStyleSheet(kLumoraSheet.arg(fontHeight));
        setAttribute(Qt::WA_TranslucentBackground);
    }
    m_bTransparent = m_strMode == kAnnotationMode;

    // init() loads the buttons and fixes the panel's size, which setupUI reads, so it has to
    // finish before the layout is made.
    m_pPanel = new OVMToolbarDetails(this, m_strMode);
    m_pPanel->setIZBApplication(m_pIApp);
    m_pPanel->init();

    m_pGridLayout = new QGridLayout(this);
    // The same spacing is handed to the MainToolbarGeometry functions, which take no margin
    // argument. A different spacing here, or a margin other than zero, would put the buttons off
    // the places those functions compute.
    m_pGridLayout->setSpacing(m_nSpacing);
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);

    setupUI(m_strMode);

    connect(m_pPanel, &OVMToolbarDetails::signalClickButton, this, &OVMMainToolbar::signalClickButton);
    // Connected after init(), so the size signal sent while the panel loads does not arrive here;
    // setupUI has set the first size itself. From now on a panel that grows, shrinks or turns
    // re-sizes the bar.
    connect(m_pPanel, &OVMToolbarDetails::sigPanelSizeChange, this, &OVMMainToolbar::slotPanelSizeChange);
    connect(m_pPanel, &OVMToolbarDetails::sglClickedRefreshBtn, this, &OVMMainToolbar::slotClickedRefreshBtn);
    connect(this, &OVMMainToolbar::sglDeletebutton, m_pPanel, &OVMToolbarDetails::sglDeletebutton);
    // The panel passes its buttons' drag signals on as its own, so in these slots sender() is the
    // panel and not the button that was pressed.
    connect(m_pPanel, &OVMToolbarDetails::signalBtnMousePress, this, &OVMMainToolbar::slotBtnMousePress);
    connect(m_pPanel, &OVMToolbarDetails::signalBtnMouseMove, this, &OVMMainToolbar::slotBtnMouseMove);
    connect(m_pPanel, &OVMToolbarDetails::signalBtnMouseRealease, this, &OVMMainToolbar::slotBtnMouseRealease);

    retranslateUi();
}

void OVMMainToolbar::setupUI(const QString &mode)
{
    const QSize panel = m_pPanel->size();
    const int s = m_nSpacing;
    if (mode == kTeachingMode || mode == kTeachingCollapseMode) {
        m_pFileButton = new ZBMoveButton(this);
        createButton(m_pFileButton, kFile);
        m_pSwitchButton = new ZBMoveButton(this);
        createButton(m_pSwitchButton, kSwitch);
        m_pSwitchButton->setKeepUpdates(true);
        // The panel's click handler sends the file command like any other
        // and turns the switch into a collapse or restore.
        connect(m_pFileButton, &QToolButton::clicked, m_pPanel, &OVMToolbarDetails::btnClicked);
        connect(m_pSwitchButton, &QToolButton::clicked, m_pPanel, &OVMToolbarDetails::btnClicked);

        // File button, panel and switch button in one row match the initial m_nAlign of
        // Qt::AlignRight. rotateWidgets replaces these cells, so a change here needs the same
        // change in MainToolbarGeometry::gridCells.
        m_pGridLayout->addWidget(m_pFileButton, 0, 0, Qt::AlignCenter);
        m_pGridLayout->addWidget(m_pPanel, 0, 1, Qt::AlignCenter);
        m_pGridLayout->addWidget(m_pSwitchButton, 0, 2, Qt::AlignCenter);

        connect(this, &OVMMainToolbar::slgPreNextBtnEnable, m_pPanel, &OVMToolbarDetails::slotPreNextBtnEnable);
        connect(this, &OVMMainToolbar::signalsUpdateBtnModuleState, m_pPanel,
                &OVMToolbarDetails::slotScanButtonState_Pen);
        connect(this, &OVMMainToolbar::signalsUpdateBtnShapeState, m_pPanel,
                &OVMToolbarDetails::slotScanButtonState_Shape);
        connect(this, &OVMMainToolbar::slgGetCurrentIndex, m_pPanel, &OVMToolbarDetails::slotGetCurrentIndex);
        connect(this, &OVMMainToolbar::signalIndexSlideOrSetup, m_pPanel, &OVMToolbarDetails::slotIndexSlideOrSetup);

        setFixedHeight(panel.height());
        // Each menu button adds its width and one spacing. A panel 400 wide with buttons 50 wide
        // and a spacing of 1 gives 400 + 2 * 51 = 502.
        setFixedWidth(panel.width() + 2 * (s + m_menuButtonSize.width()));
        return;
    }
    // An unknown mode leaves all four menu button pointers null, which is why retranslateUi,
    // slotButtonClicked and rotateWidgets test them before use.
    if (mode != kAnnotationMode) {
        qCDebug(lcPanelForge) << "OVMMainToolbar::setupUI: no layout for mode" << mode;
        return;
    }

    if (m_strAppName == QLatin1String("Slatewise")) {
        m_pExpandButton = new ZBMoveButton(this);
        createButton(m_pExpandButton, kExpand);
        m_pRetractButton = new ZBMoveButton(this);
        createButton(m_pRetractButton, kRetract);
        m_pExpandButton->setKeepUpdates(true);
        m_pRetractButton->setKeepUpdates(true);
        connect(m_pExpandButton, &QToolButton::clicked, this, &OVMMainToolbar::slotButtonClicked);
        connect(m_pRetractButton, &QToolButton::clicked, this, &OVMMainToolbar::slotButtonClicked);

        m_pGridLayout->addWidget(m_pPanel, 0, 0, Qt::AlignCenter);
        m_pGridLayout->addWidget(m_pExpandButton, 0, 1, Qt::AlignCenter);
        m_pGridLayout->addWidget(m_pRetractButton, 0, 2, Qt::AlignCenter);
        // Expand and retract take turns: the panel starts out shown, so retract is the one on
        // view, and the width below counts a single menu button.
        m_pExpandButton->hide();

        setFixedHeight(panel.height());
        setFixedWidth(panel.width() + s + 10 + m_menuButtonSize.width());
    } else {
        m_pGridLayout->addWidget(m_pPanel, 0, 0);
        setFixedSize(panel);
    }
    // These states replace the page and shape ones of the teaching modes. One sigUpdateButtonState
    // runs two panel slots, which cover different buttons.
    connect(this, &OVMMainToolbar::signalsUpdateBtnModuleState, m_pPanel, &OVMToolbarDetails::slotScanButtonState_Pen);
    connect(this, &OVMMainToolbar::sigUpdateButtonState, m_pPanel, &OVMToolbarDetails::slotScanButtonState_Embed);
    connect(this, &OVMMainToolbar::sigUpdateButtonState, m_pPanel, &OVMToolbarDetails::slotScanButtonState_Other);
}

void OVMMainToolbar::createButton(ZBMoveButton *button, const QString &id)
{
    button->setProperty("XMLData", QVariantMap{{QStringLiteral("ID"), id}});
    // The size is fixed before setBtnIcon, since a lettered button fits its label to its own
    // width.
    button->setFixedSize(m_menuButtonSize);
    setBtnIcon(id, button);
    button->setAutoRaise(true);
    button->setAcceptDrops(false);
    connect(button, &ZBMoveButton::signalBtnMousePress, this, &OVMMainToolbar::slotBtnMousePress);
    connect(button, &ZBMoveButton::signalBtnMouseMove, this, &OVMMainToolbar::slotBtnMouseMove);
    connect(button, &ZBMoveButton::signalBtnMouseRealease, this, &OVMMainToolbar::slotBtnMouseRealease);
}

void OVMMainToolbar::setBtnIcon(const QString &id, QToolButton *button)
{
    if (m_strAppName == QLatin1String("Slatewise"))
        ToolbarButtons::setTextUnderIcon(button, id, m_nFontHeight);
    const QString path = ToolbarButtons::iconPath(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir), id);
    // The picture is loaded at m_buttonSize while the button itself measures m_menuButtonSize, the
    // cell size that the panel's buttons have too.
    ToolbarButtons::loadIcon(button, path, m_buttonSize);
}

void OVMMainToolbar::retranslateButton(ZBMoveButton *button)
{
    ToolbarButtons::setLabel(button, PanelForge::identifierText(ToolbarButtons::commandId(button)));
}

void OVMMainToolbar::retranslateUi()
{
    if (m_pPanel)
        m_pPanel->retranslateUi();
    // Which of these exist depends on mode and edition; a Lumora annotation bar has none.
    for (ZBMoveButton *button : {m_pFileButton, m_pSwitchButton, m_pExpandButton, m_pRetractButton}) {
        if (button)
            retranslateButton(button);
    }
}

void OVMMainToolbar::setNewSubject(const QString &subject)
{
    // A subject given before initWidget is dropped, not kept for later.
    if (m_pPanel)
        m_pPanel->setNewSubject(subject);
}

void OVMMainToolbar::reportPosition(const QPoint &points)
{
    ToolbarPositionReport report;
    report.points = points;
    report.align = m_nAlign;
    emit signalToolBarMouseMove(report.toMap());
}

// Sizes the bar with the current m_nAlign, so whoever changes the alignment must store it before
// the panel sends its new size. The report carries (-1, -1), as no drag is behind it.
void OVMMainToolbar::slotPanelSizeChange(QSize size)
{
    setFixedSize(MainToolbarGeometry::barSize(m_nAlign, size, m_menuButtonSize, m_nSpacing));
    reportPosition(kNoPoint);
}

void OVMMainToolbar::slotClickedRefreshBtn()
{
    if (!m_pPanel)
        return;
    // Both sizes are read before anything changes. The hidden panel keeps its size, and that lets
    // a restore compute the full bar again from the collapsed one.
    const QSize panel = m_pPanel->size();
    const QRect bar = geometry();
    QRect target;
    // isHidden, not isVisible: the bar itself may not be shown yet.
    if (!m_pPanel->isHidden()) {
        m_pPanel->hide();
        target = MainToolbarGeometry::collapsed(m_nAlign, bar, panel, m_menuButtonSize, m_nSpacing);
        setFixedSize(target.size());
    } else {
        // Re-sizes the bar and sends a first report before the corner is set, so a restore reports
        // twice and a collapse once. The target below still starts from the collapsed rectangle
        // saved in `bar`.
        slotPanelSizeChange(panel);
        target = MainToolbarGeometry::restored(m_nAlign, bar, panel, m_menuButtonSize, m_nSpacing);
        m_pPanel->show();
    }
    setGeometry(target.x(), target.y(), width(), height());
    reportPosition(kNoPoint);
}

void OVMMainToolbar::slotButtonClicked()
{
    auto *button = qobject_cast<ZBMoveButton *>(sender());
    // A long press that dragged the bar can end in a click as well, and that click must not fold
    // the panel away.
    if (!button || button->isLongPressed() || button->isDeleteMode() || !m_pPanel || !m_pExpandButton
        || !m_pRetractButton)
        return;
    // The corner is read before the width changes and moved by exactly the panel's width. With a
    // panel of 400, a button of 50 and a spacing of 1, an expanded bar at x 600 is 456 wide and
    // ends at 1056; retracted it stands at x 1000, is 56 wide and ends at 1056 too.
    int x = geometry().x();
    const int y = geometry().y();
    const int panelWidth = m_pPanel->width();
    const int mw = m_menuButtonSize.width();
    const QString id = ToolbarButtons::commandId(button);
    // The right edge stays put while the panel comes and goes.
    if (id == kExpand) {
        setFixedWidth(panelWidth + m_nSpacing + 5 + mw);
        x -= panelWidth;
        m_pPanel->show();
        m_pExpandButton->hide();
        m_pRetractButton->show();
    } else if (id == kRetract) {
        m_pPanel->hide();
        setFixedWidth(mw + 5 + m_nSpacing);
        x += panelWidth;
        m_pExpandButton->show();
        m_pRetractButton->hide();
    }
    setGeometry(x, y, width(), height());
}

void OVMMainToolbar::slotBtnMousePress(QPoint pt)
{
    const QSize panel = m_pPanel ? m_pPanel->size() : QSize();
    // Taken at the press, while bar and panel still have their old layout. rotateWidgets later
    // puts the file button's centre back on this point.
    m_ptPivot = MainToolbarGeometry::pivotPoint(m_nAlign, globalFrameOrigin(), panel, m_menuButtonSize, m_nSpacing);
    m_ptPress = pt;
    // Command buttons reach here through the panel, which is no tool
    // button: only the bar's own switch button turns it.
    m_bSwitchPressed = qobject_cast<QToolButton *>(sender()) && ToolbarButtons::commandId(sender()) == kSwitch;
    // This is a position in the parent's coordinates, unlike the offset mousePressEvent stores.
    // slotBtnMouseMove adds plain differences to it and passes the sum to move(), so no mapping is
    // needed.
    m_ptStart = pos();
}

void OVMMainToolbar::slotBtnMouseMove(int dx, int dy)
{
    setCursor(Qt::SizeAllCursor);
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button || ToolbarButtons::commandId(button) != kSwitch) {
        // dx and dy count from the press and not from the last move, so they are added to the
        // fixed start: from (200, 100), a move of (30, -10) gives (230, 90), however many events
        // came between.
        const QPoint position = m_ptStart + QPoint(dx, dy);
        ToolbarPositionReport report;
        report.points = position;
        report.align = m_nAlign;
        // Sent before move(), so a host that handles it directly still finds the bar at its
        // previous place and must read the new one from the report.
        emit signalToolBarMouseMove(report.toMap());
        move(position);
        return;
    }
    // Cleared by a completed turn, so the rest of the same drag does nothing until the switch
    // button is pressed again.
    if (!m_bSwitchPressed)
        return;
    const QPoint pointer = m_ptPress + QPoint(dx, dy);
    // The switch button's corner is read afresh on each move. A result of 0 means no side has been
    // reached. If rotateWidgets refuses the turn, m_bSwitchPressed stays set and the next move
    // tries again.
    if (const int side = MainToolbarGeometry::turnSideAt(pointer, button->mapToGlobal(QPoint(0, 0)), m_menuButtonSize))
        rotateWidgets(side, 0);
}

void OVMMainToolbar::slotBtnMouseRealease()
{
    // The drag state is cleared before processEvents, which can deliver further input before it
    // returns; that input must find the old drag over.
    m_bSwitchPressed = false;
    setCursor(Qt::ArrowCursor);
    m_ptStart = kNoPoint;
    update();
    QCoreApplication::processEvents();
}

bool OVMMainToolbar::PositionEstimate(int align)
{
    // Screen -1 asks Qt for the primary screen, and its size alone is used, not its position on
    // the desktop.
    const QSize screen = QApplication::desktop()->screenGeometry(-1).size();
    return MainToolbarGeometry::isTurnRefused(m_nAlign, align, QRect(globalFrameOrigin(), size()), screen);
}

void OVMMainToolbar::reportTurn(bool hide)
{
    // No position is filled in: this report tells the host the new alignment and whether the bar
    // is about to hide or has come back.
    ToolbarPositionReport report;
    report.align = m_nAlign;
    report.hide = hide;
    emit signalToolBarMouseMove(report.toMap());
}

void OVMMainToolbar::rotateWidgets(int align, int)
{
    // A bar without file and switch buttons, such as the annotation bar, cannot turn, nor can a
    // collapsed one. PositionEstimate compares `align` with the old m_nAlign and therefore has to
    // run before the assignment below.
    if (align == m_nAlign || !m_pPanel || m_pPanel->isHidden() || !m_pFileButton || !m_pSwitchButton
        || PositionEstimate(align))
        return;
    m_nAlign = align;

    // The panel's size change re-sizes the bar for the new alignment and
    // sends the first report.
    m_pPanel->hide();
    const QSize panel = m_pPanel->setSideColumns(align);
    m_pPanel->show();

    reportTurn(true);
    hide();
    const MainToolbarGeometry::GridCells cells = MainToolbarGeometry::gridCells(align);
    // removeWidget takes a widget out of the layout without deleting it or changing its parent; it
    // frees the old cells before the new ones are filled.
    for (QWidget *widget : {static_cast<QWidget *>(m_pFileButton), static_cast<QWidget *>(m_pPanel),
                            static_cast<QWidget *>(m_pSwitchButton)})
        m_pGridLayout->removeWidget(widget);
    // GridCells stores (row, column), so x() is the row here and y() the column, the reverse of
    // the usual reading of a QPoint.
    m_pGridLayout->addWidget(m_pFileButton, cells.file.x(), cells.file.y(), Qt::AlignCenter);
    m_pGridLayout->addWidget(m_pPanel, cells.panel.x(), cells.panel.y(), Qt::AlignCenter);
    m_pGridLayout->addWidget(m_pSwitchButton, cells.switchButton.x(), cells.switchButton.y(), Qt::AlignCenter);

    // Done while the bar is hidden and already has its new size, so it reappears in its final
    // place. `panel` is the size after the turn, not the one at the press.
    moveToGlobal(MainToolbarGeometry::turnedTopLeft(align, m_ptPivot, panel, m_menuButtonSize, m_nSpacing));
    show();
    reportTurn(false);
    // One turn per long press.
    m_bSwitchPressed = false;
}

QPoint OVMMainToolbar::globalFrameOrigin() const
{
    // A window's position is global even if it has a parent, so isWindow() is asked first; mapping
    // it through the parent would add the parent's offset again. moveToGlobal makes the same
    // distinction in reverse.
    if (isWindow() || !parentWidget())
        return frameGeometry().topLeft();
    return parentWidget()->mapToGlobal(pos());
}

void OVMMainToolbar::moveToGlobal(const QPoint &global)
{
    if (isWindow() || !parentWidget())
        move(global);
    else
        move(parentWidget()->mapFromGlobal(global));
}

void OVMMainToolbar::mousePressEvent(QMouseEvent *event)
{
    // Stores where inside the bar it was grabbed: a press at (510, 320) on a bar at (500, 300)
    // gives (10, 20). A pointer at (600, 400) then puts the corner at (590, 380).
    if (event->button() == Qt::LeftButton)
        m_ptStart = event->globalPos() - globalFrameOrigin();
    QWidget::mousePressEvent(event);
}

void OVMMainToolbar::mouseMoveEvent(QMouseEvent *event)
{
    // In a move event button() names no button, so the held ones are read from buttons(). The
    // second test drops moves that have no press of the bar's own before them.
    if ((event->buttons() & Qt::LeftButton) && m_ptStart != kNoPoint) {
        // The annotation bar floats over live content and keeps painting;
        // the others freeze until the release.
        if (!m_bTransparent && updatesEnabled())
            setUpdatesEnabled(false);
        setCursor(Qt::SizeAllCursor);
        moveToGlobal(event->globalPos() - m_ptStart);
        // Here the bar has already moved, and pos() is relative to the parent when the bar sits
        // inside another widget.
        reportPosition(pos());
    }
    QWidget::mouseMoveEvent(event);
}

void OVMMainToolbar::mouseReleaseEvent(QMouseEvent *event)
{
    // Runs for whichever button is released, ahead of the left button test, so a frozen bar does
    // not stay frozen.
    if (!updatesEnabled())
        setUpdatesEnabled(true);
    if (event->button() == Qt::LeftButton) {
        setCursor(Qt::ArrowCursor);
        m_ptStart = kNoPoint;
    }
    QWidget::mouseReleaseEvent(event);
}
