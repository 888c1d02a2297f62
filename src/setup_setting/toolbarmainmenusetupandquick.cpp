// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/toolbarmainmenusetupandquick.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/toolbarpushbutton.h"
#include "panelforgelog.h"
#include "setup_setting/setupbasicpage.h"
#include "setup_setting/setupstyles.h"
#include "setup_setting/toolbarslideratio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QListWidget>
#include <QToolButton>

#include <iterator>


namespace {

// The tools the key K1 can start: the first entries of the identifier list.
constexpr int kToolCount = 11;

// Builds a settings dialog with a basic page and a shortcut page on one card, then loads stored
// values into it and writes changes back. init creates the widgets, stateInitialization fills them
// from the settings, and retranslateUi renews the texts; init has to come first, since the others
// work on the widgets it makes. The order of this table matters: entries 0 to 10 are the tools for
// K1 and entry 11, at index kToolCount, is the key's own entry. A new tool must go before that
// entry, with kToolCount raised to match.
const char *const kIdentifiers[] = {
    "ID_ITEM_STROKE_SMOOTH", "ID_ITEM_STROKE_FLUORESCENT", "ID_TOOL_COMPASS", "ID_TOOL_RULER",
    "ID_TOOL_3060TRIANGLE", "ID_TOOL_4545TRIANGLE", "ID_TOOL_PROTRACTOR", "ID_TOOL_SPOTLIGHT", "ID_TOOL_CURTAIN",
    "ID_TOOL_SCREENKEYBOARD", "ID_TOOL_CLOCK_TIMER", "ID_SYSTEM_SETUP_K1", "ID_SYSTEM_SETUP_BASIC",
    "ID_SYSTEM_SETUP_SHORTCUT_KEY", "ID_SYSTEM_SETUP_CLOSE", "ID_SYSTEM_SETUP_LANGUAGE", "ID_SYSTEM_SETUP_CHINESE",
    "ID_SYSTEM_SETUP_ENGLISH", "ID_SYSTEM_SETUP_RUSSIAN", "ID_SYSTEM_SETUP_PAGE_BACKGROUND", "ID_SYSTEM_SETUP_TEXT",
    "ID_SYSTEM_SETUP_DRAWING", "ID_SYSTEM_SETUP_LINE_COLOR", "ID_SYSTEM_SETUP_WATERING_COLOR",
    "ID_SYSTEM_SETUP_LINEAR", "ID_SYSTEM_SETUP_TEACHING_BACKGROUND", "ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED",
    "ID_SYSTEM_SETUP_MINUTES"};

// Set on the dialog, these rules also reach its child widgets; a style sheet set on a child itself
// wins where the two conflict.
const QString kDialogStyle = QStringLiteral(
    "QLabel{font-size: 15px;border-radius:3px}QRadioButton{font-size: 13px;}QCheckBox{font-size: 15px;}"
    "QListWidget{font-size: 14px;border:1px solid #cfcfcf;border-radius:3px;}"
    "QComboBox{border:1px solid #cfcfcf;font-size: 15px;color: #333333;border-radius:3px}"
    "QComboBox QAbstractItemView::item{height:28px}QComboBox::drop-down{border:0px}"
    "QComboBox QAbstractItemView{selection-color:#ffffff;selection-background-color:#3aa501;}"
    "QListWidget::item{font-size: 14px;width:150px;height:40px;}");

}

MainMenuSetupAndQuick::MainMenuSetupAndQuick(QWidget *parent)
    : SetupDialogBase(parent, kToolCount)
{
}

MainMenuSetupAndQuick::~MainMenuSetupAndQuick() = default;

void MainMenuSetupAndQuick::initButtonInfo()
{
    appendTools(kIdentifiers, int(std::size(kIdentifiers)));
}

void MainMenuSetupAndQuick::init(const QVariantMap &map)
{
    if (!beginInit(map, "MainMenuSetupAndQuick::init"))
        return;
    m_strImageDir = m_settings.text(PanelForge::FrameKeys::ImageDir);
    m_initMap.insert(QStringLiteral("imageDir"), m_strImageDir);
    initButtonInfo();
    // Codes and names are parallel lists: the name at an index must label the code at the same
    // index.
    m_listLanguageCode = QStringList {QStringLiteral("zh_CN"), QStringLiteral("en_US")};
    m_listLanguageName = QStringList {QStringLiteral("ID_SYSTEM_SETUP_CHINESE"), QStringLiteral("ID_SYSTEM_SETUP_ENGLISH")};

    setFixedSize(430, 550);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Lets the desktop show through around the card, so that the margin holds nothing but the
    // shadow.
    setAttribute(Qt::WA_TranslucentBackground);

    // An opaque card with round corners and a soft shadow in the margin.
    m_pCard = new QFrame(this);
    // The card leaves 5 pixels free on each side of the 430 by 550 window (5 + 420 + 5 = 430), and
    // the shadow is drawn there.
    m_pCard->setGeometry(5, 5, 420, 540);
    m_pCard->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(255, 255, 255);border-radius:5px}"));
    auto *shadow = new QGraphicsDropShadowEffect(m_pCard);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(10);
    m_pCard->setGraphicsEffect(shadow);

    buildPageButtons(m_pCard, QRect(50, 10, 160, 32), QRect(210, 10, 160, 32));
    buildCloseButton(m_pCard, QStringLiteral("QToolButton{background-color:#ffffff;border-radius:3px;}"))
        ->setGeometry(380, 10, 30, 30);

    // A child of the dialog and not of the card, so its position counts from the window's corner:
    // y 54 is y 49 within the card. Being created after the card, it is stacked above it.
    auto *separator = new QFrame(this);
    separator->setGeometry(5, 54, 420, 1);
    separator->setStyleSheet(QStringLiteral("QFrame{border:1px solid #cfcfcf}"));

    setBasicPage(new SetupBasicPage(m_pCard, buttonMap(), m_listLanguageName));
    // clicked comes from the user's action and not from setChecked, so loading the stored state
    // does not write it back.
    connect(m_pBasicPage->curtainBox(), &QCheckBox::clicked, this, &MainMenuSetupAndQuick::on_checkBox_curtain_clicked);
    m_strCheckImage = QStringLiteral("checkbox1");

    buildShortcutPage();
    setStyleSheet(kDialogStyle);
    showPage(true);
    connectBoxes();
    // Comes last because it sets texts on the page buttons, the close button and the pages, which
    // must all exist by then.
    retranslateUi();
}

void MainMenuSetupAndQuick::buildShortcutPage()
{
    auto *page = new QFrame(m_pCard);
    // These coordinates count from the card, so the page starts at y 60 of the window, below the
    // separator, and ends at y 535 of the card's 540.
    page->setGeometry(0, 55, 420, 480);
    buildToolLists(page, QSize(32, 32));
    m_pKeyList->setGeometry(20, 20, 154, 420);
    m_pToolList->setGeometry(184, 20, 218, 420);
}

QString MainMenuSetupAndQuick::pageButtonStyle(bool selected) const
{
    // The accent comes from the basic page, so no style can be asked for before setBasicPage has
    // run.
    return PanelForge::SetupStyle::pageButton(selected, m_pBasicPage->accent());
}

void MainMenuSetupAndQuick::on_checkBox_curtain_clicked()
{
    const bool on = m_pBasicPage->curtainBox()->isChecked();
    m_settings.writeSwitch(PanelForge::FrameKeys::OpenCurtain, on);
    setCurtainEnabled(on);
}

// Shared by the click handler and the loading of stored values, so that the row follows the box in
// both cases.
void MainMenuSetupAndQuick::setCurtainEnabled(bool on)
{
    m_pBasicPage->curtainRow()->setEnabled(on);
}

void MainMenuSetupAndQuick::PageBoxSelect(const QString &arg1)
{
    const QString old = m_settings.text(PanelForge::FrameKeys::Proportion);
    qCDebug(lcPanelForge) << "PageBoxSelect frameProportion old:" << old << " new:" << arg1;
    // Choosing the stored proportion again opens nothing.
    if (old == arg1)
        return;
    // The proportion is not written here. The new window gets the wanted value, the old value and
    // the combo box, and show returns without waiting for an answer. As a child of this dialog it
    // is deleted with it at the latest.
    auto *ratio = new ToolBarSlideRatio(this, arg1);
    ratio->setIZBApplication(m_pIApp);
    ratio->init(QVariantMap());
    ratio->m_pProportionBox = m_pBasicPage->proportionBox();
    ratio->m_strOldProportion = old;
    ratio->show();
}

void MainMenuSetupAndQuick::stateInitialization(QString state)
{
    if (!readCurrentValues(state))
        return;
    m_strCurtainColor = m_settings.text(PanelForge::FrameKeys::DrawCurtain);
    loadSwitches();
    // Only the text "0" means off; a missing or different value checks the box.
    m_pBasicPage->curtainBox()->setChecked(m_settings.text(PanelForge::FrameKeys::OpenCurtain) != QLatin1String("0"));
    // setChecked does not emit clicked, so the row has to be brought in line by hand.
    setCurtainEnabled(m_pBasicPage->curtainBox()->isChecked());
    loadAutoSave();
    loadKeyTool(m_listToolID.size());
    loadLanguageAndBoxes();
    m_pBasicPage->minutesBox()->setCurrentText(m_strAutoSaveTime);
    loadMarks();
}

void MainMenuSetupAndQuick::retranslateUi()
{
    // Nothing to translate before init has built the dialog.
    if (!m_pBasicPage)
        return;
    qCDebug(lcPanelForge) << "MainMenuSetupAndQuick::retranslateUi.";
    const auto setPageText = [](toolbarPushButton *button, const char *id) {
        const QString text = PanelForge::identifierText(QLatin1String(id));
        button->setToolTip(text);
        // Applies the style sheet font first; otherwise the text would be measured in a font that
        // the button does not draw with.
        button->ensurePolished();
        // Keeps 10 pixels free: a button 160 wide gets a text of at most 150, shortened with an
        // ellipsis if needed. The tool tip still holds the full text.
        button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width() - 10));
    };
    setPageText(m_pBasicButton, "ID_SYSTEM_SETUP_BASIC");
    setPageText(m_pShortcutButton, "ID_SYSTEM_SETUP_SHORTCUT_KEY");
    m_pCloseButton->setToolTip(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_CLOSE")));

    retranslatePages();
    qCDebug(lcPanelForge) << "MainMenuSetupAndQuick::retranslateUi. end";
}
