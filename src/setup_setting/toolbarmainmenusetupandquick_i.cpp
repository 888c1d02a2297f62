#include "setup_setting/toolbarmainmenusetupandquick_i.h"

#include "common/checkedpicture.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/toolbarpushbutton.h"
#include "panelforgelog.h"
#include "setup_setting/setupbasicpage.h"
#include "setup_setting/setupbutton.h"
#include "setup_setting/setupcolorpopup.h"
#include "setup_setting/setupcombobox.h"
#include "setup_setting/setuplinepopup.h"
#include "setup_setting/setuppagewriter.h"
#include "setup_setting/setupstyles.h"
#include "setup_setting/setuptoollists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopWidget>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>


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

using PanelForge::connectEntry;
using PanelForge::selectEntry;

MainMenuSetupAndQuick_I::MainMenuSetupAndQuick_I(QWidget *parent)
    : QDialog(parent)
{
}

MainMenuSetupAndQuick_I::~MainMenuSetupAndQuick_I() = default;

void MainMenuSetupAndQuick_I::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
    m_settings.setApplication(app);
}

void MainMenuSetupAndQuick_I::initButtonInfo()
{
    for (const char *id : kIdentifiers)
        m_listToolID << QLatin1String(id);
    m_listToolText << SetupToolLists::translated(m_listToolID);
}

QPoint MainMenuSetupAndQuick_I::centredPosition(const QSize &desktop, const QSize &dialog)
{
    return QPoint((desktop.width() - dialog.width()) / 2, (desktop.height() - dialog.height()) / 2);
}

void MainMenuSetupAndQuick_I::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pIApp, "MainMenuSetupAndQuick_I::init") || m_pBasicPage)
        return;
    m_initMap = map;
    initButtonInfo();

    setFixedSize(420, 540);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    move(centredPosition(QApplication::desktop()->size(), size()));

    m_nFontHeight = m_settings.number(QStringLiteral("frameFontHeight"));
    m_buttonSize = PanelForge::frameSetting(m_pIApp, QStringLiteral("frameButtonSize")).toSize();
    m_strImageDir = m_settings.text(QStringLiteral("imageDir"));
    const QVariantMap buttonMap {{QStringLiteral("imageDir"), m_strImageDir}};

    QFrame *titleBar = buildTitleBar();

    m_pBasicButton = PanelForge::makeSetupButton(this, PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_BASIC")),
                                                 QString(), QStringLiteral("Setup_Basic"), buttonMap, QRect(0, 0, 170, 30),
                                                 this, &MainMenuSetupAndQuick_I::comboboxShowPopup);
    m_pShortcutButton = PanelForge::makeSetupButton(
        this, PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_SHORTCUT_KEY")), QString(),
        QStringLiteral("Setup_Shortcut"), buttonMap, QRect(0, 0, 170, 30), this, &MainMenuSetupAndQuick_I::comboboxShowPopup);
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

    m_pBasicPage = new SetupBasicPage(this, buttonMap, m_listLanguageName, SetupBasicPage::Variant::Grid);
    connect(m_pBasicPage, &SetupBasicPage::clickPushbutton, this, &MainMenuSetupAndQuick_I::comboboxShowPopup);
    connect(m_pBasicPage->deleteGestureBox(), &QCheckBox::clicked, this, &MainMenuSetupAndQuick_I::on_checkBox_clicked);
    connect(m_pBasicPage->autoSaveBox(), &QCheckBox::clicked, this, &MainMenuSetupAndQuick_I::on_checkBox_AutoSave_clicked);
    connect(m_pBasicPage->pageNumberBox(), &QCheckBox::clicked, this,
            &MainMenuSetupAndQuick_I::on_checkBox_ShowPageNumber_clicked);
    m_strBackgroundImage = QStringLiteral("checkbox1");

    m_pShortcutPage = buildShortcutPage();
    for (QFrame *page : {static_cast<QFrame *>(m_pBasicPage), m_pShortcutPage})
        page->setFixedSize(420, 420);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar);
    layout->addLayout(pageButtons);
    layout->addWidget(separator);
    layout->addWidget(m_pBasicPage);
    layout->addWidget(m_pShortcutPage);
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

    m_pCloseButton = new QToolButton(titleBar);
    m_pCloseButton->setObjectName(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"));
    m_pCloseButton->setFixedSize(m_nFontHeight + 10, m_nFontHeight + 10);
    m_pCloseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QPixmap closePixmap = PanelForge::CheckedPicture::pixmap(
        selectpixmap(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"), QStringLiteral("other")));
    m_pCloseButton->setIcon(closePixmap);
    m_pCloseButton->setIconSize(closePixmap.size());
    m_pCloseButton->setStyleSheet(QStringLiteral("QToolButton{background-color:transparent;border-radius:3px;}"));
    connect(m_pCloseButton, &QToolButton::clicked, this, &QDialog::close);

    auto *layout = new QHBoxLayout(titleBar);
    layout->addWidget(m_pTitleLabel);
    layout->addStretch();
    layout->addWidget(m_pCloseButton);
    return titleBar;
}

QFrame *MainMenuSetupAndQuick_I::buildShortcutPage()
{
    auto *page = new QFrame(this);
    m_pKeyList = new QListWidget(page);
    m_pKeyList->setObjectName(QStringLiteral("keyList"));
    m_pToolList = new QListWidget(page);
    m_pToolList->setObjectName(QStringLiteral("toolList"));
    for (QListWidget *list : {m_pKeyList, m_pToolList})
        list->setIconSize(m_buttonSize);
    m_pToolLists = std::make_unique<SetupToolLists>(m_pKeyList, m_pToolList);
    m_pToolLists->fill(m_listToolID, m_listToolText, kToolCount, [this](const QString &id) { return toolIconPath(id); });
    connect(m_pToolList, &QListWidget::currentRowChanged, this, &MainMenuSetupAndQuick_I::SendListcurrentRowChanged);

    auto *layout = new QHBoxLayout(page);
    layout->setSpacing(5);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(m_pKeyList, 1);
    layout->addWidget(m_pToolList, 1);
    return page;
}

void MainMenuSetupAndQuick_I::connectBoxes()
{
    connect(m_pBasicPage->languageBox(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainMenuSetupAndQuick_I::LanguagueBoxSelect);
    // The proportion's item data is the untranslated text the host reads.
    connectEntry(m_pBasicPage->proportionBox(), this, [this](const QString &text) { PageBoxSelect(text); }, Qt::UserRole);
    connectEntry(m_pBasicPage->fontBox(), this, [this](const QString &text) { FontBoxSelect(text); });
    connectEntry(m_pBasicPage->fontSizeBox(), this, [this](const QString &text) { FontSizeBoxSelect(text); });
    connectEntry(m_pBasicPage->minutesBox(), this, [this](const QString &text) { AutoSaveBoxSelect(text); });
}

QString MainMenuSetupAndQuick_I::toolIconPath(const QString &id)
{
    return selectpixmap(id, m_settings.text(QStringLiteral("frameButtonDir")));
}

void MainMenuSetupAndQuick_I::showPage(bool basic)
{
    m_pBasicPage->setVisible(basic);
    m_pShortcutPage->setVisible(!basic);
    m_pBasicButton->setStyleSheet(PanelForge::SetupStyle::filledPageButton(basic, m_pBasicPage->accent()));
    m_pShortcutButton->setStyleSheet(PanelForge::SetupStyle::filledPageButton(!basic, m_pBasicPage->accent()));
}

void MainMenuSetupAndQuick_I::comboboxShowPopup(QString strID, QVariantMap obj)
{
    if (m_pBasicPage->openListOf(strID))
        return;
    if (strID == QLatin1String("Setup_DrawPenColor") || strID == QLatin1String("Setup_DrawWaterColor")) {
        m_bPenColor = strID == QLatin1String("Setup_DrawPenColor");
        colorCycleChanges(m_bPenColor ? m_strPenColor : m_strPaintColor);
        m_pBasicPage->colorPopup()->openAt(obj);
        return;
    }
    if (strID == QLatin1String("Setup_DrawLineShape")) {
        m_pBasicPage->linePopup()->openAt(obj);
        return;
    }
    for (int n = 0; n < 3; ++n) {
        if (strID == QStringLiteral("Setup_BackgroundBtn[%1]").arg(n) || strID == QStringLiteral("Setup_BackgroundBtn[%1]").arg(n + 3)) {
            // The chosen swatch first, then the others.
            static const int order[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
            for (int i = 0; i < 3; ++i)
                backgroundClicked(order[n][i], i == 0);
            return;
        }
    }
    if (strID == QLatin1String("Setup_Basic") || strID == QLatin1String("Setup_Shortcut")) {
        showPage(strID == QLatin1String("Setup_Basic"));
        return;
    }
    if (strID == QLatin1String("Setup_Close")) {
        close();
        return;
    }
    if (strID.startsWith(QLatin1Char('#')))
        stateColorUpdate(strID);
    else if (strID.startsWith(QLatin1String("line")))
        lineCycleChanges(strID);
    m_pBasicPage->colorPopup()->hide();
    m_pBasicPage->linePopup()->hide();
}

void MainMenuSetupAndQuick_I::on_BackgroundBtn1_clicked(bool checked)
{
    backgroundClicked(0, checked);
}

void MainMenuSetupAndQuick_I::on_BackgroundBtn2_clicked(bool checked)
{
    backgroundClicked(1, checked);
}

void MainMenuSetupAndQuick_I::on_BackgroundBtn3_clicked(bool checked)
{
    backgroundClicked(2, checked);
}

void MainMenuSetupAndQuick_I::backgroundClicked(int n, bool checked)
{
    if (checked)
        m_settings.writeText(QStringLiteral("frameSlideBackColor"), QLatin1String(PanelForge::SetupStyle::backgroundColors[n]));
    m_strBackgroundImage = checked ? QStringLiteral("checkbox2") : QStringLiteral("checkbox1");
    m_pBasicPage->showCheckMark(n, selectpixmap(m_strBackgroundImage, QStringLiteral("other")));
}

QString MainMenuSetupAndQuick_I::selectpixmap(QString mystrID, QString mystrImage)
{
    m_strImageDir = m_settings.text(QStringLiteral("imageDir"));
    m_strIconPath = QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, mystrImage, mystrID, QStringLiteral("png"));
    return m_strIconPath;
}

void MainMenuSetupAndQuick_I::colorCycleChanges(QString color)
{
    m_pBasicPage->colorPopup()->markColor(color);
}

void MainMenuSetupAndQuick_I::stateColorUpdate(QString color)
{
    colorCycleChanges(color);
    QString &current = m_bPenColor ? m_strPenColor : m_strPaintColor;
    current = color;
    toolbarPushButton *row = m_bPenColor ? m_pBasicPage->penRow() : m_pBasicPage->paintRow();
    row->setStyleSheet(PanelForge::SetupStyle::colorRow(color, m_pBasicPage->cornerRadius()));
    m_settings.writeText(m_bPenColor ? QStringLiteral("frameDrawPenColor") : QStringLiteral("frameDrawPaintColor"), color);
}

void MainMenuSetupAndQuick_I::lineCycleChanges(QString name)
{
    writer().lineChosen(name);
}

void MainMenuSetupAndQuick_I::on_checkBox_clicked()
{
    writer().deleteGestureClicked(sender());
}

void MainMenuSetupAndQuick_I::on_checkBox_AutoSave_clicked()
{
    writer().autoSaveClicked();
}

void MainMenuSetupAndQuick_I::on_checkBox_ShowPageNumber_clicked()
{
    writer().pageNumberClicked();
}

void MainMenuSetupAndQuick_I::LanguagueBoxSelect(int index)
{
    const QString code = writer().languageChosen(m_listLanguageCode, index);
    if (code.isEmpty())
        return;
    m_strLanguage = code;
    qCDebug(lcPanelForge) << "LanguagueBoxSelect: " << m_strLanguage;
}

void MainMenuSetupAndQuick_I::PageBoxSelect(QString arg1)
{
    m_settings.writeText(QStringLiteral("frameProportion"), arg1);
}

void MainMenuSetupAndQuick_I::FontBoxSelect(QString arg1)
{
    m_settings.writeText(QStringLiteral("frameFont"), arg1);
}

void MainMenuSetupAndQuick_I::FontSizeBoxSelect(QString arg1)
{
    // The box is editable: a typed text that is no size is not written.
    writer().fontSizeChosen(arg1);
}

void MainMenuSetupAndQuick_I::AutoSaveBoxSelect(QString arg1)
{
    writer().minutesChosen(arg1);
}

void MainMenuSetupAndQuick_I::SendListcurrentRowChanged(int index)
{
    if (index < 0 || index >= kToolCount || index >= m_listToolID.size())
        return;
    const QString id = m_listToolID.at(index);
    m_pToolLists->showKeyTool(toolIconPath(id), PanelForge::identifierText(id));
    m_settings.writeText(QStringLiteral("ID_SYSTEM_SETUP_K1"), id);
}

void MainMenuSetupAndQuick_I::stateInitialization(QString state)
{
    if (state != QLatin1String("start") || !m_pBasicPage)
        return;
    m_strLanguage = m_settings.text(QStringLiteral("frameLanguage"));
    m_strProportion = m_settings.text(QStringLiteral("frameProportion"));
    m_strFont = m_settings.text(QStringLiteral("frameFont"));
    m_strFontSize = m_settings.text(QStringLiteral("frameFontSize"));
    m_strPenColor = m_settings.text(QStringLiteral("frameDrawPenColor"));
    m_strPaintColor = m_settings.text(QStringLiteral("frameDrawPaintColor"));
    m_strLineShape = m_settings.text(QStringLiteral("frameDrawLineShape"));
    m_strAutoSaveTime = m_settings.text(QStringLiteral("frameAutoSaveTime"));
    const QString k1 = m_settings.text(QStringLiteral("ID_SYSTEM_SETUP_K1"));
    const QString autoSave = m_settings.text(QStringLiteral("frameAutoSave"));
    const QString showPageNumber = m_settings.text(QStringLiteral("frameShowPageNumber"));

    m_pBasicPage->pageNumberBox()->setChecked(showPageNumber == QLatin1String("1"));
    m_pBasicPage->deleteGestureBox()->setChecked(m_settings.flag(QStringLiteral("frameOpenGesture")));
    for (int i = 0; i <= kToolCount && i < m_listToolID.size(); ++i) {
        if (m_listToolID.at(i) == k1)
            m_pToolLists->showKeyTool(toolIconPath(k1), PanelForge::identifierText(k1));
    }

    qCDebug(lcPanelForge) << "current language:" << m_strLanguage;
    for (int j = 0; j < m_listLanguageCode.size(); ++j) {
        if (m_listLanguageCode.at(j) == m_strLanguage)
            m_pBasicPage->languageBox()->setCurrentText(PanelForge::identifierText(m_listLanguageName.value(j)));
    }
    selectEntry(m_pBasicPage->proportionBox(), m_strProportion);
    m_pBasicPage->fontBox()->setCurrentText(m_strFont);
    // Editable: this only shows the text, and writes nothing.
    m_pBasicPage->fontSizeBox()->setCurrentText(m_strFontSize);

    qCDebug(lcPanelForge) << "autoSave = " << autoSave;
    qCDebug(lcPanelForge) << "autoSaveTime = " << m_strAutoSaveTime;
    const bool autoSaveOn = autoSave == QLatin1String("1");
    m_pBasicPage->autoSaveBox()->setChecked(autoSaveOn);
    m_pBasicPage->setMinutesEnabled(autoSaveOn);
    m_pBasicPage->minutesBox()->setCurrentText(m_strAutoSaveTime);

    const int radius = m_pBasicPage->cornerRadius();
    m_pBasicPage->penRow()->setStyleSheet(PanelForge::SetupStyle::colorRow(m_strPenColor, radius));
    m_pBasicPage->paintRow()->setStyleSheet(PanelForge::SetupStyle::colorRow(m_strPaintColor, radius));
    m_pBasicPage->linePopup()->markWidth(m_strLineShape.toInt());

    writer().loadBackground([this](int n, bool checked) { backgroundClicked(n, checked); });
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
    m_pBasicPage->retranslate(m_listLanguageName);
    rebuildToolLists();
    m_pCloseButton->setToolTip(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_CLOSE")));
    qCDebug(lcPanelForge) << "MainMenuSetupAndQuick_I::retranslateUi. end";
}

void MainMenuSetupAndQuick_I::rebuildToolLists()
{
    // The texts follow the language now in force.
    m_listToolText = SetupToolLists::translated(m_listToolID);
    m_pToolLists->rebuild(m_listToolID, m_listToolText, kToolCount, m_settings.text(QStringLiteral("ID_SYSTEM_SETUP_K1")),
                          [this](const QString &id) { return toolIconPath(id); });
}

void MainMenuSetupAndQuick_I::mousePressEvent(QMouseEvent *event)
{
    // Only presses no control has taken reach the dialog itself.
    m_bDragging = true;
    m_pressPos = event->pos();
    QDialog::mousePressEvent(event);
}

void MainMenuSetupAndQuick_I::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        move(event->globalPos() - m_pressPos);
    QDialog::mouseMoveEvent(event);
}

void MainMenuSetupAndQuick_I::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

SetupPageWriter MainMenuSetupAndQuick_I::writer() const
{
    return SetupPageWriter(m_pBasicPage, &m_settings);
}
