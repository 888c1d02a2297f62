// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zbpopupview.h"

#include "common/cancelwarning.h"
#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/toolbuttonicons.h"
#include "host/izbapplication.h"
#include "host/izbcanvas.h"
#include "host/izbcommandtarget.h"
#include "host/izbmodulemanager.h"
#include "host/izbprimitiveitem.h"
#include "host/zbwindowdelegate.h"
#include "panelforgelog.h"
#include "platform/zbtoolbeltfunctions.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMatrix>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Shows the current subject's tools in a frameless tool window and turns a click on one into an
// action. init reads sizes and paths from the application's frame, builds the title bar and then
// calls getActionList, which looks up the subject and hands its groups to creatButtonPanel.
// setIndexFrameVisible opens one group, sizes the panel and has adoptButtonPanel put it in the
// scroll area. Clicks go through executionAction to the dictionary, a module action or placeItem.
// setIZBApplication must come before init, and setWindowDelegate before a tool that creates an
// item is used.
const QString kDictionary = QStringLiteral("ID_LETTER_SHI_ZI");
const QString kNail = QStringLiteral("ID_CUSTOM_NAIL");
const QString kNailed = QStringLiteral("ID_CUSTOM_NAILD");
// A heading and its group frame carry the same "type" value, which is how setIndexFrameVisible
// finds the pair. "ID" sits on each tool button and is read back in on_subjectBtn_clicked.
const char *const kTypeProperty = "type";
const char *const kIdProperty = "ID";

const char *const kScrollBarStyle =
    "QScrollBar:vertical{width:16px;background:rgba(0,0,0,0%);margin:0px,0px,0px,0px;padding-top:18px;padding-bottom:18px;}"
    "QScrollBar::handle:vertical{width:16px;background:rgba(0,0,0,25%);min-height:20;}"
    "QScrollBar::handle:vertical:hover{width:16px;background:rgba(0,0,0,50%);min-height:20;}"
    "QScrollBar::add-line:vertical{height:16px;width:16px;border-image:url(:/Image/sliderimage/scroll_down_non.png);subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical{height:16px;width:16px;border-image:url(:/Image/sliderimage/scroll_up_non.png);subcontrol-position:top;}"
    "QScrollBar::add-line:vertical:hover{height:16px;width:16px;border-image:url(:/Image/sliderimage/scroll_down.png);subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical:hover{height:16px;width:16px;border-image:url(:/Image/sliderimage/scroll_up.png);subcontrol-position:top;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgba(0,0,0,10%);}";

// These ids run through the module manager's executeAction with an empty map and put nothing on
// the canvas; an id missing here ends up in placeItem instead.
bool isLetterAction(const QString &id)
{
    return id == QLatin1String("ID_LETTER_YIN_BIAO") || id == QLatin1String("ID_LETTER_BI_HUA")
        || id == QLatin1String("ID_LETTER_PIN_YIN");
}

// The dictionary's folder comes from a settings value anyone with write
// access to it can change, so only a real program file is started.
bool isStartableProgram(const QString &file)
{
    // A relative path would be resolved against the working directory, so it is refused. isFile
    // also turns away a directory, which can count as executable on some systems.
    const QFileInfo info(file);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

// The icon size follows the picture, so it is drawn unscaled; a null pixmap would give a size of 0
// x 0 and no visible icon.
void setIconAtOwnSize(QToolButton *button, const QString &path)
{
    const QPixmap pixmap = PanelForge::CheckedPicture::pixmap(path);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
}

// Yields the headings and group frames only. The search must not go deeper: the tool buttons
// inside the frames are QToolButtons too and would be taken for headings.
QList<QWidget *> directChildren(QWidget *panel)
{
    return panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

ZBSubjectView::ZBSubjectView(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    // The widget filters its own events, so eventFilter sees the window's deactivation before the
    // normal handling does.
    installEventFilter(this);
    // Style sheets pass down to children, so the scroll area created later in init gets these
    // scroll bars.
    setStyleSheet(QLatin1String(kScrollBarStyle));
}

ZBSubjectView::~ZBSubjectView() = default;

// Only the pointer is kept and nothing here deletes it, so the application has to outlive its use
// by the pop-up. The delegate, by contrast, sits in a QPointer that turns null when the object
// goes.
void ZBSubjectView::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBSubjectView::setWindowDelegate(ZBWindowDelegate *delegate)
{
    m_pDelegate = delegate;
}

void ZBSubjectView::setRemain(bool remain)
{
    m_bRemain = remain;
}

void ZBSubjectView::setWarningRunner(WarningRunner runner)
{
    m_warningRunner = std::move(runner);
}

void ZBSubjectView::init(const QVariantMap &map)
{
    // The scroll area, made near the end of init, doubles as the mark that the window is built: a
    // second call returns here and changes nothing.
    Q_UNUSED(map)
    if (!PanelForge::canInit(m_pIApp, "ZBSubjectView::init") || m_pScrollArea)
        return;
    m_strImageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);
    m_btnSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    m_nFontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    // One font height is added on every side of the button: a 48 x 48 button with font height 16
    // gives a cell of 80 x 80.
    m_cellSize = QSize(m_btnSize.width() + 2 * m_nFontHeight, m_btnSize.height() + 2 * m_nFontHeight);
    m_nSpacing = 10;
    m_nColumns = 5;
    m_nTitleHeight = m_nFontHeight + 40;
    // The width is made to fit one group exactly. With 80-pixel cells it is 5 * 80 + 100 = 500;
    // the panel takes 480 of that, its side margins leave 460, and a group frame needs 5 * (80 +
    // 10) + 10 = 460. A change to the columns, spacing or margins has to keep this sum.
    setFixedSize(5 * m_cellSize.width() + 100, 6 * (m_cellSize.height() + 20));

    m_strHeadingStyle = QStringLiteral("QToolButton{font-size: %1px;color: #333333;background-color: #ffffff;"
                                       "border: 0px solid #ffffff;padding: 0px 0px 0px 0px;}")
                            .arg(m_nFontHeight);
    const bool wide = m_btnSize.width() > 48;
    // The multi-argument arg fills every occurrence of a place marker, so the pressed state shares
    // the border width and radius of the normal one. Buttons wider than 48 pixels get a 2-pixel
    // border and radius 3, others 1 and 2.
    m_strToolStyle = QStringLiteral("QToolButton{background-color: #ffffff;border: %1px solid #cfcfcf;border-radius: %2px;"
                                    "font-size: %3px;color: #333333;padding: 0px 0px 0px 0px;}"
                                    "QToolButton:pressed{background-color: #ffffff;border: %1px solid #3aa501;"
                                    "border-radius: %2px;}")
                         .arg(wide ? QStringLiteral("2") : QStringLiteral("1"), wide ? QStringLiteral("3") : QStringLiteral("2"),
                              QString::number(m_nFontHeight));
    // Both icon paths must be set before getActionList below, since createHeading and
    // setIndexFrameVisible load them.
    m_strExpandIcon = QStringLiteral(":/Image/sliderimage/ID_CUSTOM_EXPAND.png");
    m_strCollapseIcon = QStringLiteral(":/Image/sliderimage/ID_CUSTOM_COLLAPSE.png");

    auto *titleFrame = new QFrame(this);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setFixedSize(width(), m_nTitleHeight);
    titleFrame->setStyleSheet(QStringLiteral("QFrame{background-color: #ffffff;border: 1px solid #cfcfcf;}"));

    m_pTitleLabel = new QLabel(titleFrame);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{background-color: #ffffff;font-size: %1px;color: #333333;"
                                                "border: 1px solid transparent;}")
                                     .arg(m_nFontHeight + 2));

    m_pHoldButton = createTitleButton(titleFrame, QStringLiteral("qml"), m_bHold ? kNailed : kNail);
    m_pHoldButton->setObjectName(QStringLiteral("holdButton"));
    connect(m_pHoldButton, &QToolButton::clicked, this, &ZBSubjectView::on_holdBtn_clicked);
    QToolButton *closeButton = createTitleButton(titleFrame, QStringLiteral("other"), QStringLiteral("ID_SYSTEM_SETUP_CLOSE"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Closing only hides the window; the groups and the pin state are still there when it is shown
    // again.
    connect(closeButton, &QToolButton::clicked, this, &QWidget::hide);

    auto *titleLayout = new QHBoxLayout(titleFrame);
    titleLayout->setSpacing(10);
    titleLayout->addWidget(m_pTitleLabel);
    titleLayout->addStretch();
    titleLayout->addWidget(m_pHoldButton);
    titleLayout->addWidget(closeButton);

    // Runs after the sizes, styles and title label are ready, because building the panel uses
    // them. The scroll area does not exist yet, so adoptButtonPanel does nothing during this call
    // and the panel stays a plain child until it is adopted below.
    getActionList();

    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setAutoFillBackground(true);
    m_pScrollArea->setWidgetResizable(true);
    // The scroll area takes what the title bar leaves: with a window height of 600 and a title of
    // 16 + 40 = 56 it is 544 high, the same figure setIndexFrameVisible uses as the visible area.
    m_pScrollArea->setFixedHeight(height() - titleFrame->height());
    m_pScrollArea->setFixedWidth(width());
    m_pScrollArea->setStyleSheet(QStringLiteral("QScrollArea{border: 1px solid #cfcfcf;}"));
    adoptButtonPanel();

    titleFrame->move(0, 0);
    m_pScrollArea->move(0, m_nTitleHeight);
}

// No slash is put between the image directory and the folder, so the directory value has to bring
// its own: "/img/" with "qml" and "a" gives "/img/qml/a.png". All parts are filled in one pass, so
// a "%1" inside a name is left alone.
QString ZBSubjectView::iconPath(const QString &folder, const QString &name) const
{
    return QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, folder, name, QStringLiteral("png"));
}

QToolButton *ZBSubjectView::createTitleButton(QWidget *parent, const QString &folder, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(m_nFontHeight + 10, m_nFontHeight + 10);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QStringLiteral("QToolButton{background-color:transparent;border-radius:3px;}"));
    setIconAtOwnSize(button, iconPath(folder, name));
    return button;
}

// The button is tested because slotStateChanged can arrive before init has made it. The pin state
// itself is still kept, and init picks the matching icon from it.
void ZBSubjectView::showHoldIcon()
{
    if (m_pHoldButton)
        setIconAtOwnSize(m_pHoldButton, iconPath(QStringLiteral("qml"), m_bHold ? kNailed : kNail));
}

// Fills two fields for getActionList: the subject's identifier, which selects the actions, and the
// title text shown to the user.
void ZBSubjectView::setCurrentSubject()
{
    m_strSubjectName = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Subject);
    const QString language = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Language);
    const QString subject = PanelForge::identifierText(m_strSubjectName);
    const QString suffix = PanelForge::identifierText(QStringLiteral("IDR_SUBJECT"));
    // Chinese writes the two words as one.
    m_strSubjectTitle = language == QLatin1String("zh_CN") ? subject + suffix : subject + QLatin1Char(' ') + suffix;
    qCDebug(lcPanelForge) << "ZBSubjectView::setCurrentSubject" << m_strSubjectName;
}

void ZBSubjectView::getActionList()
{
    setCurrentSubject();
    // Without an application or module manager the list is empty, but the panel is still rebuilt,
    // so the tools of the earlier subject do not stay on show.
    IZBModuleManager *modules = m_pIApp ? m_pIApp->getModuleManager() : nullptr;
    const QList<QVariant> actions = modules ? modules->getSubjectActions(m_strSubjectName) : QList<QVariant>();
    creatButtonPanel(m_strSubjectTitle, actions);
}

// Builds a fresh panel each time instead of refilling the old one. The old panel's children are
// hidden and scheduled for deletion first; the old panel itself is released when adoptButtonPanel
// swaps it out of the scroll area.
void ZBSubjectView::creatButtonPanel(QString title, QList<QVariant> actions)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setText(title);
    // Summed up again heading by heading in the loop; a value left from the earlier panel would
    // make the new one too high.
    m_nHeadingsHeight = 0;
    resetButtonPanel();
    // Before the scroll area exists nothing else releases an earlier panel.
    if (!m_pScrollArea && m_pButtonPanel)
        m_pButtonPanel->deleteLater();

    m_pButtonPanel = new QFrame(this);
    m_pButtonPanel->setStyleSheet(QStringLiteral("QFrame{background-color: #ffffff;}"));
    // The 20 pixels left free hold the vertical scroll bar, which the style sheet makes 16 wide.
    m_pButtonPanel->setFixedWidth(width() - 20);
    m_pButtonPanel->setFixedHeight(height() - m_nTitleHeight);
    auto *layout = new QVBoxLayout(m_pButtonPanel);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 0, 10, 0);

    for (const QVariant &action : actions) {
        // Each action is a map with "type", the group's caption, and "data", the list of its
        // tools. The caption is also the key that ties heading and frame together, so it should
        // differ from group to group.
        const QVariantMap group = action.toMap();
        const QString type = group.value(QStringLiteral("type")).toString();
        QToolButton *heading = createHeading(type);
        m_nHeadingsHeight += heading->height();
        layout->addWidget(heading, 0);
        layout->addWidget(createGroupFrame(type, group.value(QStringLiteral("data")).toList()), 4);
    }
    layout->addStretch();

    // With groups present the first one opens, and that call also adopts the panel. An empty list
    // has no group to open, so the panel is adopted directly; otherwise the old one would stay in
    // the scroll area.
    if (actions.isEmpty())
        adoptButtonPanel();
    else
        setIndexFrameVisible(actions.first().toMap().value(QStringLiteral("type")).toString(), true);
}

QToolButton *ZBSubjectView::createHeading(const QString &type)
{
    auto *heading = new QToolButton(m_pButtonPanel);
    heading->setProperty(kTypeProperty, type);
    heading->setText(type);
    heading->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Being checkable, the heading has already flipped its state when clicked is emitted, so
    // on_checkBox_clicked can read the wanted state from it.
    heading->setCheckable(true);
    setIconAtOwnSize(heading, m_strExpandIcon);
    heading->setFixedSize(m_nColumns * (m_cellSize.width() + m_nSpacing) + m_nSpacing, 2 * m_nFontHeight + 10);
    heading->setStyleSheet(m_strHeadingStyle);
    connect(heading, &QToolButton::clicked, this, &ZBSubjectView::on_checkBox_clicked);
    return heading;
}

QFrame *ZBSubjectView::createGroupFrame(const QString &type, const QList<QVariant> &tools)
{
    // Rounds up to whole rows: 7 tools in 5 columns give (7 + 4) / 5 = 2, and no tools give 4 / 5
    // = 0. With 80-pixel cells two rows make a frame 2 * 90 + 10 = 190 high, while an empty group
    // keeps only the 10 pixels of margin.
    const int rows = (tools.size() + m_nColumns - 1) / m_nColumns;
    auto *frame = new QFrame(m_pButtonPanel);
    frame->setProperty(kTypeProperty, type);
    frame->setFixedSize(m_nColumns * (m_cellSize.width() + m_nSpacing) + m_nSpacing,
                        rows * (m_cellSize.height() + m_nSpacing) + m_nSpacing);
    frame->setStyleSheet(QStringLiteral("QFrame{background-color: transparent;}"));

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(m_nSpacing);
    grid->setVerticalSpacing(m_nSpacing);
    auto *outer = new QHBoxLayout(frame);
    outer->setSpacing(0);
    outer->setContentsMargins(m_nSpacing, m_nSpacing, m_nSpacing, m_nSpacing);
    outer->addLayout(grid);
    // The stretch takes the spare width, so a group with fewer tools than columns stays at the
    // left.
    outer->addStretch();

    for (int j = 0; j < tools.size(); ++j) {
        const QVariantMap tool = tools.at(j).toMap();
        const QString id = tool.value(QStringLiteral("id")).toString();
        const QString label = tool.value(QStringLiteral("label")).toString();
        auto *button = new QToolButton(frame);
        button->setProperty(kIdProperty, id);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(setToolButtonIcons(iconPath(QStringLiteral("64_64"), id), m_btnSize)));
        button->setIconSize(m_btnSize);
        button->setAutoRaise(true);
        button->setCheckable(false);
        button->setFixedSize(m_cellSize);
        button->setStyleSheet(m_strToolStyle);
        // The style sheet's font size decides where the label is cut.
        button->ensurePolished();
        // The tool tip holds the whole label, since the text under the icon may be cut with an
        // ellipsis.
        button->setToolTip(label);
        button->setText(button->fontMetrics().elidedText(label, Qt::ElideRight, button->width() - 5));
        connect(button, &QToolButton::clicked, this, &ZBSubjectView::on_subjectBtn_clicked);
        // Fills row by row: with 5 columns, tool 7 lands in row 1, column 2, both counted from 0.
        grid->addWidget(button, j / m_nColumns, j % m_nColumns, Qt::AlignCenter);
    }
    return frame;
}

// Empties the panel but keeps the panel object. Hiding takes effect at once, while the deletion
// waits for the event loop.
void ZBSubjectView::resetButtonPanel()
{
    if (!m_pButtonPanel)
        return;
    // Later, not now: the tool whose click led here may still be running.
    for (QWidget *child : directChildren(m_pButtonPanel)) {
        child->hide();
        child->deleteLater();
    }
}

// Puts the current panel in the scroll area and retires the one shown before. It returns early
// when there is nothing to swap, so setIndexFrameVisible can call it on every toggle.
void ZBSubjectView::adoptButtonPanel()
{
    if (!m_pScrollArea || !m_pButtonPanel || m_pScrollArea->widget() == m_pButtonPanel)
        return;
    // setWidget would delete the old panel on the spot, perhaps while a click from one of its
    // buttons is still being handled. takeWidget hands it back first, so it can be deleted later.
    QWidget *previous = m_pScrollArea->takeWidget();
    m_pScrollArea->setWidget(m_pButtonPanel);
    if (previous) {
        // Kept a child until it goes, so that it never outlives the pop-up.
        previous->setParent(this);
        previous->hide();
        previous->deleteLater();
    }
}

// Opens or closes the group of the given type and closes all others, so at most one is open. The
// panel's height is then worked out anew, which decides whether the scroll area scrolls.
void ZBSubjectView::setIndexFrameVisible(QString type, bool visible)
{
    if (!m_pButtonPanel)
        return;
    int openHeight = 0;
    for (QWidget *child : directChildren(m_pButtonPanel)) {
        const QString childType = child->property(kTypeProperty).toString();
        if (auto *heading = qobject_cast<QToolButton *>(child)) {
            if (childType == type) {
                // setChecked does not emit clicked, so correcting the headings here does not lead
                // back into on_checkBox_clicked.
                heading->setChecked(visible);
                setIconAtOwnSize(heading, visible ? m_strCollapseIcon : m_strExpandIcon);
            } else if (!childType.isEmpty()) {
                heading->setChecked(false);
                setIconAtOwnSize(heading, m_strExpandIcon);
            }
        } else if (qobject_cast<QFrame *>(child)) {
            if (childType == type) {
                child->setVisible(visible);
                // The frame has a fixed size, so its height is valid even when it has not been
                // shown yet.
                openHeight = child->height();
            } else {
                child->hide();
            }
        }
    }

    const int contentHeight = m_nHeadingsHeight + (visible ? openHeight : 0);
    const int visibleArea = height() - m_nTitleHeight;
    // The panel never gets smaller than the visible area, so its white background fills the
    // window. With three headings of 42 and an open frame of 190 the content is 316, below 544,
    // and the panel is 544 high. With a six-row frame of 550 it is 676, so the panel becomes 686
    // and scrolls, the extra 10 being room at the end.
    m_pButtonPanel->setFixedHeight(contentHeight > visibleArea ? contentHeight + 10 : visibleArea);
    adoptButtonPanel();
}

// A click on the open heading arrives with it unchecked, so its group closes and none is left
// open.
void ZBSubjectView::on_checkBox_clicked()
{
    auto *heading = qobject_cast<QToolButton *>(sender());
    if (heading)
        setIndexFrameVisible(heading->property(kTypeProperty).toString(), heading->isChecked());
}

void ZBSubjectView::on_holdBtn_clicked()
{
    m_bHold = !m_bHold;
    showHoldIcon();
}

void ZBSubjectView::on_subjectBtn_clicked()
{
    // sender is null when the slot is called directly and not through a signal; nothing runs then.
    if (QObject *button = sender())
        executionAction(button->property(kIdProperty).toString());
}

// The dictionary comes first because it needs no module manager. The check that follows covers
// both remaining routes, and placeItem relies on it when it uses the application and its module
// manager without testing them.
void ZBSubjectView::executionAction(QString id)
{
    if (id == kDictionary) {
        startDictionary();
        return;
    }
    IZBModuleManager *modules = m_pIApp ? m_pIApp->getModuleManager() : nullptr;
    if (!modules) {
        qCWarning(lcPanelForge) << "ZBSubjectView::executionAction: no module manager for" << id;
        return;
    }
    if (isLetterAction(id)) {
        modules->executeAction(id, QVariantMap());
        return;
    }
    placeItem(id);
}

void ZBSubjectView::startDictionary()
{
    // System scope reads the machine-wide settings, which on Windows is the local-machine part of
    // the registry. A missing value gives an empty path.
    const QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Scholaro"),
                             QStringLiteral("Dictionary"));
    const QString installPath = settings.value(QStringLiteral("InstallPath")).toString();
    qCDebug(lcPanelForge) << "InstallPath::" << installPath;
    const QString program = installPath + QStringLiteral("/Glossarion.exe");
    // The empty path needs its own test: joined with the file name it would point to the root
    // directory instead of to no program.
    if (installPath.isEmpty() || !isStartableProgram(program)) {
        showDictionaryWarning();
        return;
    }
    // "runas" is the Windows shell's verb for starting a program with elevated rights.
    ZBToolbeltFunctions().executeExe(QStringLiteral("runas"), program, QStringLiteral(""), QString());
}

void ZBSubjectView::showDictionaryWarning()
{
    PanelForge::showCancelWarning(nullptr, PanelForge::identifierText(QStringLiteral("ID_ZB_FAIL")),
                                  PanelForge::identifierText(QStringLiteral("ID_SUBJECTTOOL_FIND_Glossarion_FAIL")),
                                  PanelForge::identifierText(QStringLiteral("ID_ZB_ITEM_CANCEL")), m_warningRunner);
}

// Asks the module manager for an item and centres it on the canvas; if none comes back, the id
// goes to the host's command target. Both ways need the delegate, for the canvas or for the
// command parameters, so it is checked before anything is created.
void ZBSubjectView::placeItem(const QString &id)
{
    if (!m_pDelegate) {
        qCWarning(lcPanelForge) << "ZBSubjectView::executionAction: no window delegate for" << id;
        return;
    }
    // Starts as null, so a module manager that sets nothing is recognised and the command route is
    // taken.
    IZBPrimitiveItem *item = nullptr;
    m_pIApp->getModuleManager()->createItem(id, QJsonObject{{QStringLiteral("fun"), QStringLiteral("directCreate")}}, &item);
    if (!item) {
        const QVariantMap params = m_pDelegate->getCommandParameters();
        qCDebug(lcPanelForge) << "qm.unite:" << params;
        if (IZBCommandTarget *target = m_pIApp->getCommandTarget())
            target->processCommand(id, params);
        else
            qCWarning(lcPanelForge) << "ZBSubjectView::executionAction: no command target for" << id;
        return;
    }

    IZBCanvas *canvas = m_pDelegate->getCanvas();
    // The canvas is reached through an interface, so its widget comes from a cast; without the
    // widget there is no size to centre in.
    auto *canvasWidget = canvas ? qobject_cast<QWidget *>(canvas->getObject()) : nullptr;
    if (!canvasWidget) {
        qCWarning(lcPanelForge) << "ZBSubjectView::executionAction: no canvas for the item" << id;
        return;
    }
    // The item's centre goes to the canvas's centre, taken in whole pixels.
    const QRectF box = item->getParameters(QStringLiteral("BoundingBox")).toRectF();
    QMatrix matrix;
    // For a canvas 801 x 600 and a box at (10, 20) of size 100 x 50, the centre of the box is (60,
    // 45). Integer division gives 400 and 300, so the item moves by (340, 255).
    matrix.translate(canvasWidget->width() / 2 - (box.x() + box.width() * 0.5),
                     canvasWidget->height() / 2 - (box.y() + box.height() * 0.5));
    canvas->addItem(item, {{QStringLiteral("switchModule"), QStringLiteral("ID_MODULE_SELECT")},
                           {QStringLiteral("switchItem"), QStringLiteral("ID_ITEM_STROKE_SELECT")},
                           {QStringLiteral("addSelection"), true},
                           {QStringLiteral("combineMatrix"), QVariant::fromValue(matrix)}});
}

// Reacts to two kinds of state change and ignores the rest. The transparent slide mode takes the
// pop-up away even when pinned, and the pin is released with it; a new subject rebuilds the
// groups.
void ZBSubjectView::slotStateChanged(QString type, QVariant previous, QVariant current)
{
    Q_UNUSED(previous)
    if (type == QLatin1String("frameMode")) {
        if (current.toString() == QLatin1String("ID_SLIDE_NEW_TRANSPARENT")) {
            m_bHold = false;
            showHoldIcon();
            hide();
        }
    } else if (type == QLatin1String("frameSubject")) {
        // The host has stored the new subject in the frame already.
        getActionList();
    }
}

// m_bRemain is tested before the pin, so the pin decides only after setRemain(false). The
// deactivation event is consumed in every case, and the widget's own handling does not see it.
bool ZBSubjectView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        if (m_bRemain)
            show();
        else if (!m_bHold)
            hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ZBSubjectView::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = true;
    // The position is relative to the window, so it is the offset that has to stay under the
    // cursor during the drag.
    m_pressPos = event->pos();
    QWidget::mousePressEvent(event);
}

void ZBSubjectView::mouseMoveEvent(QMouseEvent *event)
{
    // Pressed at (30, 20) with the cursor now at (530, 320) on the screen, the window's corner
    // goes to (500, 300).
    if (m_bPressed)
        move(event->globalPos() - m_pressPos);
    QWidget::mouseMoveEvent(event);
}

void ZBSubjectView::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}
