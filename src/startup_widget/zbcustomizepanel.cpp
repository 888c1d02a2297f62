// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startup_widget/zbcustomizepanel.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/shadowcard.h"
#include "panelforgelog.h"
#include "startup_widget/draglistitem.h"
#include "startup_widget/startuptoolbarfile.h"
#include "startup_widget/toolbardragpayload.h"
#include "startup_widget/toolbarbuttons.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds a frameless dialog once, in init(), from the frame settings, and fills its command list
// from the toolbar file. The application must be set before init(), and the loading and text
// methods do nothing until the command list exists. Each row keeps its whole item map, so the data
// goes with the row and not just its text and icon. Opening and closing both go through
// sglDeletebutton, which keeps the toolbar's delete mode in step with the dialog. The mouse
// handlers replace the missing title bar of the window system and drag the window by any point
// that does not consume the press.
const QString kCatalogueMode = QStringLiteral("ID_Customize_Toolbar");
const QString kTitle = QStringLiteral("ID_CUSTOMIZE_TITLE");
const QString kAddToToolbar = QStringLiteral("ID_CUSTOMIZE_ADD_TO_TOOLBAR");
const QString kCategories = QStringLiteral("ID_CUSTOMIZE_CATEGORIES");
const QString kCommands = QStringLiteral("ID_CUSTOMIZE_COMMANDS");
const QString kMainToolbar = QStringLiteral("ID_CUSTOMIZE_MAIN_TOOLBAR");
const QString kExit = QStringLiteral("ID_SLIDE_EXIT_TRANSPARENT");
const QString kClose = QStringLiteral("ID_SYSTEM_SETUP_CLOSE");
const QString kSlatewise = QStringLiteral("Slatewise");

const QString kListSheet = QStringLiteral(
    "QListWidget:item{background-color: #969696;}"
    "QListWidget{background-color: #969696;font-size:%1px;border:1px solid #cfcfcf;border-radius:3px;}");

QLabel *captionLabel(QWidget *parent, const QString &objectName, int fontSize)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("QLabel{font-size:%1px;}").arg(fontSize));
    return label;
}

} // namespace

ZBCustomizePanel::ZBCustomizePanel(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
}

void ZBCustomizePanel::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBCustomizePanel::init()
{
    // m_pCommandList also serves as the "already built" mark, so a second call cannot add a second
    // set of widgets and connections. When canInit() refuses, the pointer stays null and init()
    // can be called again later.
    if (!PanelForge::canInit(m_pIApp, "ZBCustomizePanel::init") || m_pCommandList)
        return;
    // The panel's text is 2 pixels larger than the frame font; the heights and style sheets below
    // are derived from this value.
    m_nFontSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight) + 2;
    m_buttonSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    m_strAppName = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::AppName);
    const int f = m_nFontSize;
    const bool slatewise = m_strAppName == kSlatewise;

    // With a font height of 12 and a 40x40 button, f is 14 and the dialog is 440 wide and 6 * (14
    // + 40) + 100 = 424 high.
    setFixedSize(m_buttonSize.width() + 400, 6 * (f + m_buttonSize.height()) + 100);
    if (slatewise) {
        // The layout belongs to the card here, not to the dialog. Widgets created below with the
        // dialog as parent move into the card when the layout takes them in.
        m_pMainLayout = new QVBoxLayout(PanelForge::addShadowCard(this));
        m_pMainLayout->setSpacing(2);
        m_pMainLayout->setContentsMargins(0, 2, 0, 0);
    } else {
        // Lumora's layout also serves edition words the library does not
        // know.
        m_pMainLayout = new QVBoxLayout(this);
        m_pMainLayout->setSpacing(5);
        m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    }
    const QRect desktop = QApplication::desktop()->geometry();
    // The fixed size set above already counts in width() and height(), so centring works before
    // the first show. On a 1920x1080 desktop a 440x424 dialog goes to (740, 328).
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);

    const QString titleBackground = slatewise ? QStringLiteral("#ffffff") : QStringLiteral("#da3b01");
    const QString titleText = slatewise ? QStringLiteral("#333333") : QStringLiteral("#ffffff");
    const QString separatorColour = slatewise ? QStringLiteral("#cfcfcf") : QStringLiteral("#f0e8db");

    auto *titleBar = new QFrame(this);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setFixedHeight(f + 30);
    titleBar->setStyleSheet(QStringLiteral("QFrame{background-color: %1;}").arg(titleBackground));
    m_pTitleLabel = new QLabel(titleBar);
    m_pTitleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: %1px;color: %2;}").arg(f + 3).arg(titleText));

    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("QFrame{border:1px solid %1;}").arg(separatorColour));

    m_strImageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);
    m_pCloseButton = new QToolButton(titleBar);
    m_pCloseButton->setObjectName(QStringLiteral("closeButton"));
    const QPixmap closeIcon = ToolbarDragPayload::loadImage(
        QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, QStringLiteral("other"), kClose, QStringLiteral("png")));
    // loadImage() gives a null pixmap when the file cannot be used; the button then has no
    // picture, but its fixed size keeps it clickable.
    m_pCloseButton->setIcon(closeIcon);
    m_pCloseButton->setIconSize(closeIcon.size());
    m_pCloseButton->setFixedSize(f + 10, f + 10);
    m_pCloseButton->setStyleSheet(QStringLiteral("QToolButton{background-color:transparent;border-radius:3px;}"));
    connect(m_pCloseButton, &QToolButton::clicked, this, &ZBCustomizePanel::closebox);

    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(10, 0, 10, 0);
    titleLayout->setSpacing(10);
    titleLayout->addWidget(m_pTitleLabel);
    titleLayout->addStretch();
    titleLayout->addWidget(m_pCloseButton);

    m_pAddLabel = captionLabel(this, QStringLiteral("addLabel"), f + 2);
    m_pAddLabel->setAlignment(Qt::AlignCenter);
    m_pCategoriesCaption = captionLabel(this, QStringLiteral("categoriesCaption"), f + 2);
    m_pCommandsCaption = captionLabel(this, QStringLiteral("commandsCaption"), f + 2);

    m_pCategoriesList = new QListWidget(this);
    m_pCategoriesList->setObjectName(QStringLiteral("categoriesList"));
    m_pCategoriesList->setStyleSheet(kListSheet.arg(f));
    m_pCategoriesList->addItem(PanelForge::identifierText(kMainToolbar));

    m_pCommandList = new DragListItem(this);
    m_pCommandList->setObjectName(QStringLiteral("commandList"));
    m_pCommandList->init({{QStringLiteral("imageDir"), m_strImageDir}, {QStringLiteral("frameButtonSize"), m_buttonSize}});
    m_pCommandList->setIconSize(m_buttonSize);
    m_pCommandList->setStyleSheet(kListSheet.arg(f));

    auto *listLayout = new QVBoxLayout;
    listLayout->setContentsMargins(10, 0, 10, 0);
    // The stretch factors give the list about twenty times the height of its caption, as far as
    // their size limits allow.
    listLayout->addWidget(m_pCommandsCaption, 1);
    listLayout->addWidget(m_pCommandList, 20);

    // These two are in no layout. Without hide() they would appear with the dialog, at its top
    // left corner and over the other widgets.
    m_pCategoriesCaption->hide();
    m_pCategoriesList->hide();

    m_pExitButton = new QToolButton(this);
    m_pExitButton->setObjectName(QStringLiteral("exitButton"));
    m_pExitButton->setFixedHeight(f + 20);
    m_pExitButton->setStyleSheet(QStringLiteral("QToolButton{border:1px solid #cfcfcf;background-color:white;border-radius:2px;"
                                                "font-size:%1px;color:#333333;}")
                                     .arg(f));
    connect(m_pExitButton, &QToolButton::clicked, this, &ZBCustomizePanel::closebox);

    auto *bottomLayout = new QHBoxLayout;
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 10, 10, 10);
    bottomLayout->addStretch();
    bottomLayout->addWidget(m_pExitButton);

    m_pMainLayout->addWidget(titleBar);
    // Only the order differs: Slatewise draws the line directly under the title bar, the other
    // layout draws it under the add label.
    if (slatewise) {
        m_pMainLayout->addWidget(separator);
        m_pMainLayout->addWidget(m_pAddLabel);
    } else {
        m_pMainLayout->addWidget(m_pAddLabel);
        m_pMainLayout->addWidget(separator);
    }
    m_pMainLayout->addLayout(listLayout);
    m_pMainLayout->addLayout(bottomLayout);

    getSettingFromXML(kCatalogueMode);
    // This clears the list and loads it again, so the rows added by the call above are replaced
    // and not doubled.
    retranslateUi();
    connect(m_pCommandList, &QListWidget::itemPressed, m_pCommandList, &DragListItem::slotFind);
}

void ZBCustomizePanel::retranslateUi()
{
    if (!m_pCommandList)
        return;
    m_pExitButton->setText(PanelForge::identifierText(kExit));
    m_pTitleLabel->setText(PanelForge::identifierText(kTitle));
    m_pAddLabel->setText(PanelForge::identifierText(kAddToToolbar));
    m_pCategoriesCaption->setText(PanelForge::identifierText(kCategories));
    m_pCommandsCaption->setText(PanelForge::identifierText(kCommands));
    // getSettingFromXML() only appends, so without clear() each language change would add the
    // whole catalogue again. Rows take their text when they are created, which is why they are
    // rebuilt and not just renamed.
    m_pCommandList->clear();
    getSettingFromXML(kCatalogueMode);
    m_pCloseButton->setToolTip(PanelForge::identifierText(kClose));
}

void ZBCustomizePanel::getSettingFromXML(const QString &mode)
{
    if (!m_pCommandList)
        return;
    // Read afresh for each load, while m_strAppName keeps the value with which init() chose the
    // layout.
    const QString appName = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::AppName);
    bool ok = false;
    const QList<QVariantMap> items = StartupToolbarFile::forApplication(m_pIApp, appName).readItems(mode, &ok);
    // A failed read is logged and not reported to the caller; the list keeps the rows it had.
    if (!ok)
        qCDebug(lcPanelForge) << "ZBCustomizePanel::getSettingFromXML: no catalogue for" << mode;
    for (const QVariantMap &item : items) {
        const QString id = item.value(QStringLiteral("ID")).toString();
        // The row is created without a parent and belongs to the list from addItem() on. An icon
        // that cannot be loaded leaves a row with text only.
        auto *row = new QListWidgetItem(QIcon(ToolbarDragPayload::loadImage(find_id_path(id))),
                                        PanelForge::identifierText(id));
        // The complete map is stored, not only the "ID", so that whoever reads the row later has
        // the item's other entries too.
        row->setData(Qt::UserRole, item);
        m_pCommandList->addItem(row);
    }
}

QString ZBCustomizePanel::find_id_path(const QString &id)
{
    // Reading the directory on each call lets a changed setting take effect at the next reload,
    // without running init() again.
    m_strImageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);
    m_strIconPath = ToolbarButtons::iconPath(m_strImageDir, id);
    return m_strIconPath;
}

void ZBCustomizePanel::showbox(bool a)
{
    // The signal is sent for both values, but false does not hide an open dialog; closing it is
    // the work of closebox().
    emit sglDeletebutton(a);
    if (a)
        show();
}

void ZBCustomizePanel::closebox()
{
    // Both the close button and the exit button end here, so either one takes the toolbar out of
    // delete mode before the window goes.
    emit sglDeletebutton(false);
    close();
}

void ZBCustomizePanel::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = true;
    // The press is kept relative to the dialog's top left corner, which is the form the move
    // handler needs.
    m_ptPress = event->pos();
    QWidget::mousePressEvent(event);
}

void ZBCustomizePanel::mouseReleaseEvent(QMouseEvent *event)
{
    // The press flag stays set: moves only arrive while a button is held.
    Q_UNUSED(event)
}

void ZBCustomizePanel::mouseMoveEvent(QMouseEvent *event)
{
    // Subtracting the press offset keeps the grabbed point under the pointer. A press at (30, 10)
    // and a pointer now at (530, 310) on the screen put the corner at (500, 300). This fits
    // because a frameless window has no border between its position and its contents.
    if (m_bPressed)
        move(event->globalPos() - m_ptPress);
    QWidget::mouseMoveEvent(event);
}
