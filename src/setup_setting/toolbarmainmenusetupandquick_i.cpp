// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/toolbarmainmenusetupandquick_i.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/toolbarpushbutton.h"
#include "common/windowdrag.h"
#include "panelforgelog.h"
#include "setup_setting/setupbasicpage.h"
#include "setup_setting/setupstyles.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>


namespace {

// The tools the key K1 can start: the first entries of the identifier list.
constexpr int kToolCount = 6;

const char *const kIdentifiers[] = {"ID_ITEM_STROKE_SMOOTH", "ID_ITEM_STROKE_FLUORESCENT", "ID_TOOL_SPOTLIGHT",
                                    "ID_TOOL_CURTAIN",       "ID_TOOL_SCREENKEYBOARD",     "ID_TOOL_CLOCK_TIMER",
                                    "ID_SYSTEM_SETUP_K1"};

const QString kDialogStyle = QStringLiteral(
    "QLabel{font-size: 14px;color: #333333;}QRadioButton{font-size: 13px;}"
    "QCheckBox{font-size: 14px;color: #333333;}"
    "QListWidget{font-size: 14px;background-color: #969696;border:1px solid #cfcfcf;border-radius:1px;}"
    "QListWidget::item{font-size: 14px;background-color: #969696;}"
    "QComboBox{font-size: 14px;border:1px solid #cfcfcf;border-radius:1px;}QComboBox::drop-down{border:0px}"
    "QComboBox QAbstractItemView::item{height:28px}"
    "QComboBox QAbstractItemView{selection-color:#ffffff;selection-background-color:#da3b01;}");

}

MainMenuSetupAndQuick_I::MainMenuSetupAndQuick_I(QWidget *parent)
    : SetupDialogBase(parent, kToolCount)
{
    new WindowDrag(this);
    // The colour pop-up serves the pen until the highlighter row opens it.
    m_pColorKey = &PanelForge::FrameKeys::DrawPenColor;
}

MainMenuSetupAndQuick_I::~MainMenuSetupAndQuick_I() = default;

void MainMenuSetupAndQuick_I::initButtonInfo()
{
    appendTools(kIdentifiers, int(std::size(kIdentifiers)));
}

QPoint MainMenuSetupAndQuick_I::centredPosition(const QSize &desktop, const QSize &dialog)
{
    return QPoint((desktop.width() - dialog.width()) / 2, (desktop.height() - dialog.height()) / 2);
}

void MainMenuSetupAndQuick_I::init(const QVariantMap &map)
{
    if (!beginInit(map, "MainMenuSetupAndQuick_I::init"))
        return;
    initButtonInfo();

    setFixedSize(420, 540);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    move(centredPosition(QApplication::desktop()->size(), size()));

    m_nFontHeight = m_settings.number(PanelForge::FrameKeys::FontHeight);
    m_buttonSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    m_strImageDir = m_settings.text(PanelForge::FrameKeys::ImageDir);

    QFrame *titleBar = buildTitleBar();

    buildPageButtons(this, QRect(0, 0, 170, 30), QRect(0, 0, 170, 30));
    auto *pageButtons = new QHBoxLayout;
    pageButtons->setSpacing(0);
    pageButtons->setContentsMargins(0, 0, 0, 0);
    pageButtons->addStretch();
    for (toolbarPushButton *button : {m_pBasicButton, m_pShortcutButton}) {
        button->setFixedSize(170, 30);
        pageButtons->addWidget(button);
    }
    pageButtons->addStretch();

    auto *separator = new QFrame(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("QFrame{border:1px solid #f0e8db}"));

    m_listLanguageCode.clear();
    m_listLanguageName.clear();
    if (m_initMap.value(QStringLiteral("LUMORA_IN_MAINLAND")).toBool()) {
        m_listLanguageCode << QStringLiteral("zh_CN");
        m_listLanguageName << QStringLiteral("ID_SYSTEM_SETUP_CHINESE");
    }
    m_listLanguageCode << QStringLiteral("en_US");
    m_listLanguageName << QStringLiteral("ID_SYSTEM_SETUP_ENGLISH");

    setBasicPage(new SetupBasicPage(this, buttonMap(), m_listLanguageName, SetupBasicPage::Variant::Grid));
    m_strBackgroundImage = QStringLiteral("checkbox1");

    QFrame *shortcutPage = buildShortcutPage();
    for (QFrame *page : {static_cast<QFrame *>(m_pBasicPage), shortcutPage})
        page->setFixedSize(420, 420);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar);
    layout->addLayout(pageButtons);
    layout->addWidget(separator);
    layout->addWidget(m_pBasicPage);
    layout->addWidget(shortcutPage);
    layout->addStretch();

    setStyleSheet(kDialogStyle);
    showPage(true);
    retranslateUi();
    connectBoxes();
}

QFrame *MainMenuSetupAndQuick_I::buildTitleBar()
{
    auto *titleBar = new QFrame(this);
    titleBar->setFixedSize(420, m_nFontHeight + 30);
    titleBar->setStyleSheet(QStringLiteral("QFrame{background-color: #da3b01;}"));
    m_pTitleLabel = new QLabel(titleBar);
    m_pTitleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 18px;color: #ffffff;}"));

    buildCloseButton(titleBar, QStringLiteral("QToolButton{background-color:transparent;border-radius:3px;}"))
        ->setFixedSize(m_nFontHeight + 10, m_nFontHeight + 10);

    auto *layout = new QHBoxLayout(titleBar);
    layout->addWidget(m_pTitleLabel);
    layout->addStretch();
    layout->addWidget(m_pCloseButton);
    return titleBar;
}

QFrame *MainMenuSetupAndQuick_I::buildShortcutPage()
{
    auto *page = new QFrame(this);
    buildToolLists(page, m_buttonSize);

    auto *layout = new QHBoxLayout(page);
    layout->setSpacing(5);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(m_pKeyList, 1);
    layout->addWidget(m_pToolList, 1);
    return page;
}

QString MainMenuSetupAndQuick_I::pageButtonStyle(bool selected) const
{
    return PanelForge::SetupStyle::filledPageButton(selected, m_pBasicPage->accent());
}

bool MainMenuSetupAndQuick_I::handleOwnIdentifier(const QString &strID)
{
    if (strID != QLatin1String("Setup_Close"))
        return false;
    close();
    return true;
}

void MainMenuSetupAndQuick_I::PageBoxSelect(const QString &arg1)
{
    m_settings.writeText(PanelForge::FrameKeys::Proportion, arg1);
}

void MainMenuSetupAndQuick_I::stateInitialization(QString state)
{
    if (!readCurrentValues(state))
        return;
    loadSwitches();
    loadKeyTool(kToolCount + 1);
    loadLanguageAndBoxes();
    loadAutoSave();
    m_pBasicPage->minutesBox()->setCurrentText(m_strAutoSaveTime);
    loadMarks();
}

void MainMenuSetupAndQuick_I::retranslateUi()
{
    // Nothing to translate before init has built the dialog.
    if (!m_pBasicPage)
        return;
    qCDebug(lcPanelForge) << "MainMenuSetupAndQuick_I::retranslateUi.";
    m_pTitleLabel->setText(PanelForge::identifierText(QStringLiteral("IDR_SETUP")));
    m_pBasicButton->setText(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_BASIC")));
    m_pShortcutButton->setText(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_SHORTCUT_KEY")));
    retranslatePages();
    m_pCloseButton->setToolTip(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_CLOSE")));
    qCDebug(lcPanelForge) << "MainMenuSetupAndQuick_I::retranslateUi. end";
}
