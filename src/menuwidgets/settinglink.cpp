// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/settinglink.h"

#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/toolbarpushbutton.h"
#include "host/izbframe.h"
#include "menuwidgets/linkdialoglook.h"
#include "menuwidgets/linktabbuilder.h"
#include "menuwidgets/linkvalue.h"
#include "panelforgelog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopWidget>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds a link dialog with five tabs in code and passes one link value through it. init reads the
// frame's settings and creates the widgets, setPageRange and setLinkValue load them, and the OK
// and Delete slots emit the resulting kind and value. The tab index ties the parts together: it is
// the button's group id, the stack page and the case number in the switches. setPageRange and
// setLinkValue return early when init has not run; the slots use the widgets without such a check.
const QSize kDialogSize(490, 343);
// Used for the style sheets when no frame tells the font height.
const int kDefaultFontHeight = 14;

// The format is set before the text, so no text is ever examined for markup by this label.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Translations and host texts are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

}

SettingLink::SettingLink(QWidget *parent)
    : QWidget(parent)
{
}

SettingLink::~SettingLink() = default;

void SettingLink::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

// The pointer is read while init runs, so a frame set after that leaves the built dialog as it is.
void SettingLink::setIZBFrame(IZBFrame *frame)
{
    m_pFrame = frame;
}

// Keeps the two lists parallel: a text has the index of its identifier. An override must keep this
// and fill each position read later (LinkFileId + i, NumberId, PageId, OkId, CancelId), because
// at() requires a valid index.
void SettingLink::initButtonInfo()
{
    m_listIds = PanelForge::linkDialogIdentifiers();
    m_listTexts.clear();
    for (const QString &id : qAsConst(m_listIds))
        m_listTexts << PanelForge::identifierText(id);
}

// The parts are joined without adding a separator after the folder, so imageDir must end in a
// slash: "icons/" and "X" give "icons/64_64/X.png".
QString SettingLink::find_id_path(QString id)
{
    return m_mapInit.value(QStringLiteral("imageDir")).toString() + QStringLiteral("64_64/") + id + QStringLiteral(".png");
}

QPoint SettingLink::openingPosition(const QSize &desktop)
{
    // A desktop of 1920 x 1080 gives (1430 / 2, 737 / 2), which integer division makes (715, 368).
    return QPoint((desktop.width() - kDialogSize.width()) / 2, (desktop.height() - kDialogSize.height()) / 2);
}

void SettingLink::readSettings()
{
    // The application's frame, when there is one, answers over the frame
    // given directly.
    auto read = [this](const auto &key) {
        QVariant value = PanelForge::frameVariant(m_pFrame, key);
        if (m_pIApp)
            value = PanelForge::frameVariant(m_pIApp, key);
        // The generic lambda returns whatever type the key's read gives, so one look-up serves the
        // font height and both strings.
        return key.read(value);
    };
    m_nFontHeight = read(PanelForge::FrameKeys::FontHeight);
    // Zero and negative heights are replaced, so the look is always built from a positive size.
    if (m_nFontHeight < 1)
        m_nFontHeight = kDefaultFontHeight;
    m_strAppName = read(PanelForge::FrameKeys::AppName);
    m_strFrameImageDir = read(PanelForge::FrameKeys::ImageDir);
}

void SettingLink::init(const QVariantMap &map)
{
    // The title label doubles as the built flag: a second call leaves here before it can replace
    // the map or create the widgets and connections again.
    if (m_pTitleLabel)
        return;
    m_mapInit = map;
    // The order matters: the look is chosen from the name and font height that readSettings
    // stores, and the build methods further down index the lists that initButtonInfo fills.
    initButtonInfo();
    readSettings();
    const PanelForge::LinkDialogLook look = PanelForge::LinkDialogLook::forEdition(m_strAppName, m_nFontHeight);
    m_strComboStyle = look.comboStyle;
    m_strListStyle = look.listStyle;

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The dialog filters its own events, so eventFilter sees WindowDeactivate before the widget's
    // normal handling does.
    installEventFilter(this);
    setFixedSize(kDialogSize);
    move(openingPosition(QApplication::desktop()->geometry().size()));
    setAttribute(Qt::WA_TranslucentBackground);

    auto *inner = new QFrame(this);
    // The frame starts 5 pixels in and ends on the dialog's right and bottom edges: 5 + 485 = 490
    // and 5 + 338 = 343. A change to kDialogSize must be carried over here by hand.
    inner->setGeometry(5, 5, 485, 338);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(20, 0, 10, 0);
    m_pTitleLabel = plainLabel(QObject::tr("ID_ZB_ITEM_LINK"), inner);
    m_pTitleLabel->setFixedHeight(52);
    titleRow->addWidget(m_pTitleLabel);
    titleRow->addStretch();
    m_pCloseBtn = new QToolButton(inner);
    m_pCloseBtn->setObjectName(QStringLiteral("closeButton"));
    m_pCloseBtn->setFixedSize(30, 30);
    m_pCloseBtn->setAutoRaise(true);
    m_pCloseBtn->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent;}"));
    const QPixmap close = PanelForge::CheckedPicture::pixmap(m_mapInit.value(QStringLiteral("imageDir")).toString()
                                                             + QStringLiteral("other/ID_SYSTEM_SETUP_CLOSE.png"));
    m_pCloseBtn->setIcon(close);
    m_pCloseBtn->setIconSize(close.size());
    titleRow->addWidget(m_pCloseBtn);

    auto *titleFrame = new QFrame(inner);
    auto *mainLayout = new QVBoxLayout(inner);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    // The title frame has two roles. Here it is a 52 pixel coloured bar that holds the title row;
    // in the other branch the row goes straight into the main layout and the frame shrinks to a 1
    // pixel line below it.
    if (look.lumora) {
        inner->setStyleSheet(QStringLiteral("QFrame{background-color: #ffffff;}"));
        titleFrame->setFixedHeight(52);
        titleFrame->setStyleSheet(QStringLiteral("QFrame{background-color: #da3b01;}"));
        titleFrame->setLayout(titleRow);
        m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 18px;color:#ffffff;}"));
    } else {
        auto *shadow = new QGraphicsDropShadowEffect(inner);
        shadow->setOffset(0, 0);
        shadow->setColor(Qt::black);
        shadow->setBlurRadius(10);
        inner->setGraphicsEffect(shadow);
        inner->setStyleSheet(QStringLiteral("QFrame{background-color: #ffffff;border-radius:3px}"));
        titleFrame->setFixedHeight(1);
        titleFrame->setStyleSheet(QStringLiteral("QFrame{background-color:#cfcfcf;}"));
        m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 18px;color:#333333;}"));
        mainLayout->addLayout(titleRow);
    }
    mainLayout->addWidget(titleFrame);

    auto *content = new QHBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(buildTabs(look.tabStyle));
    // The stack must exist before buildPages, which hands it to the tab builder.
    m_pStack = new QStackedWidget(inner);
    buildPages(look);
    content->addWidget(m_pStack);
    // Joining the main layout also reparents the tab column, created as a child of the dialog, to
    // the inner frame.
    mainLayout->addLayout(content);
    mainLayout->addWidget(buildBottom(look.buttonStyle));

    // The dialog sets no delete-on-close attribute itself, so closing just hides it and the same
    // widgets serve the next opening. The connections come last because they need the buttons
    // stored by the build methods.
    connect(m_pCloseBtn, &QToolButton::clicked, this, &QWidget::close);
    connect(m_pCancelBtn, &QToolButton::clicked, this, &QWidget::close);
    connect(m_pDeleteBtn, &QToolButton::clicked, this, &SettingLink::slotDeleteClicked);
    connect(m_pOkBtn, &QToolButton::clicked, this, &SettingLink::slotLinkClicked);
    connect(m_pScanBtn, &QToolButton::clicked, this, &SettingLink::slotFindFilePath);
    connect(m_pComboDownBtn, &QPushButton::clicked, this, &SettingLink::slotcomboboxShowPopup);
    connect(m_pTabBtns[0], &QToolButton::clicked, this, &SettingLink::slotButton_0_clicked);
    connect(m_pTabBtns[1], &QToolButton::clicked, this, &SettingLink::slotButton_1_clicked);
    connect(m_pTabBtns[2], &QToolButton::clicked, this, &SettingLink::slotButton_2_clicked);
    connect(m_pTabBtns[3], &QToolButton::clicked, this, &SettingLink::slotButton_3_clicked);
    connect(m_pTabBtns[4], &QToolButton::clicked, this, &SettingLink::slotButton_4_clicked);
}

// Tab i takes its identifier, text and icon from position LinkFileId + i, so the five link
// identifiers must stand next to each other in tab order. The same i becomes the group id and the
// place in m_pTabBtns, which has room for five buttons.
QWidget *SettingLink::buildTabs(const QString &tabStyle)
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabGroup = new QButtonGroup(this);
    m_pTabGroup->setExclusive(true);
    for (int i = 0; i < PanelForge::kLinkTabCount; ++i) {
        auto *tab = new QToolButton(column);
        tab->setObjectName(QStringLiteral("tab_%1").arg(i));
        tab->setCheckable(true);
        // The identifier is kept as a property on the button, apart from its translated text.
        tab->setProperty("ID", m_listIds.at(PanelForge::LinkFileId + i));
        tab->setText(m_listTexts.at(PanelForge::LinkFileId + i));
        tab->setFixedSize(100, 56);
        tab->setIcon(PanelForge::CheckedPicture::icon(find_id_path(m_listIds.at(PanelForge::LinkFileId + i))));
        tab->setIconSize(QSize(32, 32));
        tab->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tab->setStyleSheet(tabStyle);
        m_pTabGroup->addButton(tab, i);
        layout->addWidget(tab);
        m_pTabBtns[i] = tab;
    }
    return column;
}

// The build calls run in tab order, from file (0) to tool (4), the numbering that the switches on
// the stack's index rely on. The builder lives for this call alone, so the pointers needed later
// are copied into members here, and its lambda may capture this.
void SettingLink::buildPages(const PanelForge::LinkDialogLook &look)
{
    PanelForge::LinkTabBuilder builder(m_pStack, look, m_listIds, m_listTexts, [this](const QString &id) { return find_id_path(id); });
    const PanelForge::LinkTabBuilder::FileTab file = builder.buildFileTab();
    m_pFileEdit = file.edit;
    m_pScanBtn = file.scan;
    m_pWebEdit = builder.buildWebTab();
    m_pTextEdit = builder.buildTextTab();
    // This tab gets the image folder read from the frame, while find_id_path uses the folder given
    // to init.
    const PanelForge::LinkTabBuilder::PageTab pages = builder.buildPageTab(m_strFrameImageDir);
    m_pPageCombo = pages.combo;
    m_pComboDownBtn = pages.down;
    const PanelForge::LinkTabBuilder::ToolTab tools = builder.buildToolTab(this);
    m_pToolGroup = tools.group;
    // std::copy does not check the target's size: the builder's list must fit the four places of
    // m_pToolBtns. It must also fill them all, since uncheckTools visits each one without a null
    // check.
    std::copy(tools.tools.cbegin(), tools.tools.cend(), m_pToolBtns);
    for (int i = 0; i < PanelForge::kLinkTabCount; ++i) {
        m_pPages[i] = builder.page(i);
        m_pPageLabels[i] = builder.label(i);
    }
}

QFrame *SettingLink::buildBottom(const QString &buttonStyle)
{
    auto *bottom = new QFrame(this);
    bottom->setFixedHeight(60);
    bottom->setStyleSheet(QStringLiteral("QFrame{background-color: #f7f7f7;border:1px solid #cfcfcf}"));
    auto *row = new QHBoxLayout(bottom);
    row->setSpacing(10);
    row->setContentsMargins(20, 0, 20, 0);
    // The stretch goes in first and takes the spare width, so the buttons added after it sit at
    // the right end of the bar.
    row->addStretch();
    m_pBottomGroup = new QButtonGroup(this);
    m_pBottomGroup->setExclusive(true);
    // This text is looked up directly, whereas OK and Cancel take theirs from m_listTexts, so an
    // override of initButtonInfo can change those two but not this one.
    m_pDeleteBtn = PanelForge::LinkTabBuilder::borderedButton(bottom, PanelForge::identifierText(QStringLiteral("ID_ZB_ITEM_EDIT_DELETE")),
                                                              72, 30, buttonStyle);
    m_pDeleteBtn->setObjectName(QStringLiteral("deleteButton"));
    m_pOkBtn = PanelForge::LinkTabBuilder::borderedButton(bottom, m_listTexts.at(PanelForge::OkId), 72, 30, buttonStyle);
    m_pOkBtn->setObjectName(QStringLiteral("okButton"));
    m_pCancelBtn = PanelForge::LinkTabBuilder::borderedButton(bottom, m_listTexts.at(PanelForge::CancelId), 72, 30, buttonStyle);
    m_pCancelBtn->setObjectName(QStringLiteral("cancelButton"));
    for (QToolButton *button : {m_pDeleteBtn, m_pOkBtn, m_pCancelBtn}) {
        m_pBottomGroup->addButton(button);
        row->addWidget(button);
    }
    return bottom;
}

QString SettingLink::pageEntryText(int number) const
{
    return PanelForge::linkPageEntryText(m_listTexts.at(PanelForge::NumberId), number, m_listTexts.at(PanelForge::PageId));
}

// Makes one entry per map item and numbers them from 1, without looking at the keys: a range of
// three items gives entries with the data 1, 2 and 3.
void SettingLink::setPageRange(QVariantMap range)
{
    m_mapPageRange = range;
    qCDebug(lcPanelForge) << "SettingLink::setPageRange start " << range;
    // Before init the range is stored but no entries are made, and init does not add them later.
    if (!m_pPageCombo)
        return;
    // Without this, each further opening would append its pages to those of the previous one.
    m_pPageCombo->clear();
    // The page number travels as the entry's data: the visible text is a
    // translation and may hold blanks of its own.
    for (int n = 1; n <= m_mapPageRange.size(); ++n)
        m_pPageCombo->addItem(pageEntryText(n), n);
}

// Sets page and button together, because checking a button in code emits no clicked signal and so
// would not turn the stack. The index must be 0 to 4, as it is also used on m_pTabBtns unchecked.
void SettingLink::showPage(int index)
{
    if (!m_pStack)
        return;
    m_pStack->setCurrentIndex(index);
    m_pTabBtns[index]->setChecked(true);
}

// Empties the editors and the tool choice before it fills the tab of the given kind, since the
// dialog is reused and an earlier object's text would otherwise remain on the other tabs. For a
// page link setPageRange must come first, because the value is looked up in that range.
void SettingLink::setLinkValue(QString kind, QVariant value)
{
    qCDebug(lcPanelForge) << "SettingLink::setLinkValue start " << kind << value;
    if (!m_pStack)
        return;
    m_pFileEdit->clear();
    m_pWebEdit->clear();
    m_pTextEdit->clear();
    uncheckTools();
    m_linkValue = value;

    switch (PanelForge::linkTabOfKind(kind)) {
    case 0:
        showPage(0);
        m_pFileEdit->setText(value.toString());
        break;
    case 1:
        showPage(1);
        m_pWebEdit->setText(value.toString());
        break;
    case 2:
        showPage(2);
        // Plain text mode keeps markup in the value visible as typed, and toPlainText returns it
        // on OK.
        m_pTextEdit->setPlainText(value.toString());
        break;
    case 3: {
        showPage(3);
        const int page = PanelForge::linkPageOfValue(m_mapPageRange, value);
        // This count feeds the log alone: one line for each entry before the match, so page 3 logs
        // two, or one for each item of the range when nothing matches.
        const int misses = page > 0 ? page - 1 : m_mapPageRange.size();
        for (int n = 0; n < misses; ++n)
            qCDebug(lcPanelForge) << "SettingLink::setLinkValue::PAGINATION " << m_pPageCombo->currentText();
        // findData compares with the number that setPageRange stored in each entry, so the row is
        // found whatever the translated text looks like. Without a match the selection is left
        // alone.
        if (page > 0)
            m_pPageCombo->setCurrentIndex(m_pPageCombo->findData(page));
        break;
    }
    case 4: {
        qCDebug(lcPanelForge) << "SettingLink::ID_ZB_ITEM_LINK_TOOLS " << kind << value;
        showPage(4);
        // A negative result means that the value names no tool; all buttons then stay unchecked,
        // as uncheckTools left them.
        const int tool = PanelForge::linkToolOfValue(value);
        if (tool >= 0)
            m_pToolBtns[tool]->setChecked(true);
        break;
    }
    default:
        showPage(0);
        break;
    }
}

void SettingLink::uncheckTools()
{
    // An exclusive group keeps one button checked; lift it to clear all.
    m_pToolGroup->setExclusive(false);
    for (QToolButton *tool : m_pToolBtns)
        tool->setChecked(false);
    // Exclusivity has to return, or later clicks could leave several tools checked while OK reads
    // a single checkedId.
    m_pToolGroup->setExclusive(true);
}

// The click has already checked the button within its exclusive group, so this slot and its four
// siblings just turn the stack.
void SettingLink::slotButton_0_clicked()
{
    m_pStack->setCurrentIndex(0);
}

void SettingLink::slotButton_1_clicked()
{
    m_pStack->setCurrentIndex(1);
}

void SettingLink::slotButton_2_clicked()
{
    m_pStack->setCurrentIndex(2);
}

void SettingLink::slotButton_3_clicked()
{
    m_pStack->setCurrentIndex(3);
}

void SettingLink::slotButton_4_clicked()
{
    m_pStack->setCurrentIndex(4);
}

void SettingLink::slotFindFilePath()
{
    const QString caption;
    const QString dir;
    const QString filter = QStringLiteral("Files(*.txt)");
    const QString path = m_fileChooser ? m_fileChooser(this, caption, dir, filter)
                                       : QFileDialog::getOpenFileName(this, caption, dir, filter);
    // The file dialog took the activation, which hid this dialog.
    show();
    // A cancelled choice keeps the path already in the field; the dialog has been shown again by
    // then in either case.
    if (path.isEmpty())
        return;
    qCDebug(lcPanelForge) << "slotFindFilePath: " << path;
    // The link itself is unchanged so far; m_linkValue takes the path when OK is clicked.
    m_pFileEdit->setText(path);
}

void SettingLink::slotcomboboxShowPopup()
{
    m_pPageCombo->showPopup();
}

// Resets the stored link and the input of the shown tab, then emits the empty kind with an invalid
// value. Inputs on the other tabs stay as they are, and the page tab, which falls to the default
// case, keeps its selected row.
void SettingLink::slotDeleteClicked()
{
    m_linkValue = QVariant();
    m_strLinkType.clear();
    switch (m_pStack->currentIndex()) {
    case 0:
        m_pFileEdit->clear();
        break;
    case 1:
        m_pWebEdit->clear();
        break;
    case 2:
        m_pTextEdit->clear();
        break;
    case 4:
        uncheckTools();
        break;
    default:
        break;
    }
    qCDebug(lcPanelForge) << "slotDeleteClicked()" << m_strLinkType << m_linkValue;
    emit signalLinkInfo(m_strLinkType, m_linkValue);
    hide();
}

// Reads the shown tab alone and derives the kind from the same index, so kind and value belong
// together. An empty text field is reported as an empty string under its kind, which differs from
// the invalid value that Delete sends.
void SettingLink::slotLinkClicked()
{
    const int page = m_pStack->currentIndex();
    switch (page) {
    case 0:
        m_linkValue = m_pFileEdit->text();
        break;
    case 1:
        m_linkValue = m_pWebEdit->text();
        break;
    case 2:
        m_linkValue = m_pTextEdit->toPlainText();
        break;
    case 3:
        if (m_pPageCombo->currentIndex() >= 0) {
            // The number comes from the entry's data and is turned back into the value that the
            // range stores for that page.
            const int number = m_pPageCombo->currentData().toInt();
            qCDebug(lcPanelForge) << " content:" << QString::number(number);
            m_linkValue = PanelForge::linkValueOfPage(m_mapPageRange, number);
        }
        break;
    case 4: {
        // With no tool checked the id is negative, and the dialog closes without a signal. The ids
        // given to the tool buttons must therefore be 0 or higher.
        const int tool = m_pToolGroup->checkedId();
        if (tool < 0) {
            close();
            return;
        }
        m_linkValue = PanelForge::linkValueOfTool(tool);
        qCDebug(lcPanelForge) << "slotLinkClicked()" << m_linkValue;
        break;
    }
    // An empty stack has the index -1 and ends here, with nothing emitted and the dialog still
    // open.
    default:
        return;
    }
    m_strLinkType = PanelForge::linkKindOfTab(page);
    if (page < 4)
        qCDebug(lcPanelForge) << "SettingLink. emit signalLinkInfo()" << m_strLinkType << m_linkValue;
    // Directly connected receivers run before the dialog is hidden.
    emit signalLinkInfo(m_strLinkType, m_linkValue);
    hide();
}

// Returning true stops the deactivation event after the hide; all other events go on to their
// normal handling.
bool SettingLink::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return false;
}

void SettingLink::mousePressEvent(QMouseEvent *event)
{
    // The position is relative to the dialog. As the window has no frame, it equals the pointer's
    // distance from the window's top-left corner, which mouseMoveEvent subtracts.
    m_pressPos = event->pos();
    m_bPressed = true;
    QWidget::mousePressEvent(event);
}

void SettingLink::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void SettingLink::mouseMoveEvent(QMouseEvent *event)
{
    // Pressed at (40, 20) and dragged to the global point (500, 300), the window moves to (460,
    // 280), so the grabbed spot stays under the pointer.
    if (m_bPressed)
        move(event->globalPos() - m_pressPos);
    QWidget::mouseMoveEvent(event);
}
