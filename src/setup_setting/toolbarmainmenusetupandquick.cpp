#include "setup_setting/toolbarmainmenusetupandquick.h"

#include "common/checkedpicture.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/toolbarpushbutton.h"
#include "panelforgelog.h"
#include "setup_setting/setupbasicpage.h"
#include "setup_setting/setupbutton.h"
#include "setup_setting/setupcombobox.h"
#include "setup_setting/setupcolorpopup.h"
#include "setup_setting/setuplinepopup.h"
#include "setup_setting/setuppagewriter.h"
#include "setup_setting/setupstyles.h"
#include "setup_setting/setuptoollists.h"
#include "setup_setting/toolbarslideratio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>


namespace {

// The tools the key K1 can start: the first entries of the identifier list.
constexpr int kToolCount = 11;

const char *const kIdentifiers[] = {
    "ID_ITEM_STROKE_SMOOTH", "ID_ITEM_STROKE_FLUORESCENT", "ID_TOOL_COMPASS", "ID_TOOL_RULER",
    "ID_TOOL_3060TRIANGLE", "ID_TOOL_4545TRIANGLE", "ID_TOOL_PROTRACTOR", "ID_TOOL_SPOTLIGHT", "ID_TOOL_CURTAIN",
    "ID_TOOL_SCREENKEYBOARD", "ID_TOOL_CLOCK_TIMER", "ID_SYSTEM_SETUP_K1", "ID_SYSTEM_SETUP_BASIC",
    "ID_SYSTEM_SETUP_SHORTCUT_KEY", "ID_SYSTEM_SETUP_CLOSE", "ID_SYSTEM_SETUP_LANGUAGE", "ID_SYSTEM_SETUP_CHINESE",
    "ID_SYSTEM_SETUP_ENGLISH", "ID_SYSTEM_SETUP_RUSSIAN", "ID_SYSTEM_SETUP_PAGE_BACKGROUND", "ID_SYSTEM_SETUP_TEXT",
    "ID_SYSTEM_SETUP_DRAWING", "ID_SYSTEM_SETUP_LINE_COLOR", "ID_SYSTEM_SETUP_WATERING_COLOR",
    "ID_SYSTEM_SETUP_LINEAR", "ID_SYSTEM_SETUP_TEACHING_BACKGROUND", "ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED",
    "ID_SYSTEM_SETUP_MINUTES"};

const QString kDialogStyle = QStringLiteral(
    "QLabel{font-size: 15px;border-radius:3px}QRadioButton{font-size: 13px;}QCheckBox{font-size: 15px;}"
    "QListWidget{font-size: 14px;border:1px solid #cfcfcf;border-radius:3px;}"
    "QComboBox{border:1px solid #cfcfcf;font-size: 15px;color: #333333;border-radius:3px}"
    "QComboBox QAbstractItemView::item{height:28px}QComboBox::drop-down{border:0px}"
    "QComboBox QAbstractItemView{selection-color:#ffffff;selection-background-color:#3aa501;}"
    "QListWidget::item{font-size: 14px;width:150px;height:40px;}");

}

using PanelForge::connectEntry;
using PanelForge::selectEntry;

MainMenuSetupAndQuick::MainMenuSetupAndQuick(QWidget *parent)
    : QDialog(parent)
{
}

MainMenuSetupAndQuick::~MainMenuSetupAndQuick() = default;

void MainMenuSetupAndQuick::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
    m_settings.setApplication(app);
}

void MainMenuSetupAndQuick::initButtonInfo()
{
    for (const char *id : kIdentifiers)
        m_listToolID << QLatin1String(id);
    m_listToolText << SetupToolLists::translated(m_listToolID);
}

void MainMenuSetupAndQuick::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pIApp, "MainMenuSetupAndQuick::init") || m_pBasicPage)
        return;
    m_initMap = map;
    m_strImageDir = m_settings.text(QStringLiteral("imageDir"));
    m_initMap.insert(QStringLiteral("imageDir"), m_strImageDir);
    initButtonInfo();
    m_listLanguageCode = QStringList {QStringLiteral("zh_CN"), QStringLiteral("en_US")};
    m_listLanguageName = QStringList {QStringLiteral("ID_SYSTEM_SETUP_CHINESE"), QStringLiteral("ID_SYSTEM_SETUP_ENGLISH")};

    setFixedSize(430, 550);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // An opaque card with round corners and a soft shadow in the margin.
    m_pCard = new QFrame(this);
    m_pCard->setGeometry(5, 5, 420, 540);
    m_pCard->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(255, 255, 255);border-radius:5px}"));
    auto *shadow = new QGraphicsDropShadowEffect(m_pCard);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(10);
    m_pCard->setGraphicsEffect(shadow);

    const QVariantMap buttonMap {{QStringLiteral("imageDir"), m_strImageDir}};
    m_pBasicButton = PanelForge::makeSetupButton(m_pCard, PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_BASIC")),
                                                 QString(), QStringLiteral("Setup_Basic"), buttonMap,
                                                 QRect(50, 10, 160, 32), this, &MainMenuSetupAndQuick::comboboxShowPopup);
    m_pShortcutButton = PanelForge::makeSetupButton(
        m_pCard, PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_SHORTCUT_KEY")), QString(),
        QStringLiteral("Setup_Shortcut"), buttonMap, QRect(210, 10, 160, 32), this,
        &MainMenuSetupAndQuick::comboboxShowPopup);

    m_pCloseButton = new QToolButton(m_pCard);
    m_pCloseButton->setObjectName(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"));
    m_pCloseButton->setGeometry(380, 10, 30, 30);
    m_pCloseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QPixmap closePixmap = PanelForge::CheckedPicture::pixmap(
        selectpixmap(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"), QStringLiteral("other")));
    m_pCloseButton->setIcon(closePixmap);
    m_pCloseButton->setIconSize(closePixmap.size());
    m_pCloseButton->setStyleSheet(QStringLiteral("QToolButton{background-color:#ffffff;border-radius:3px;}"));
    connect(m_pCloseButton, &QToolButton::clicked, this, &QDialog::close);

    auto *separator = new QFrame(this);
    separator->setGeometry(5, 54, 420, 1);
    separator->setStyleSheet(QStringLiteral("QFrame{border:1px solid #cfcfcf}"));

    m_pBasicPage = new SetupBasicPage(m_pCard, buttonMap, m_listLanguageName);
    connect(m_pBasicPage, &SetupBasicPage::clickPushbutton, this, &MainMenuSetupAndQuick::comboboxShowPopup);
    connect(m_pBasicPage->deleteGestureBox(), &QCheckBox::clicked, this, &MainMenuSetupAndQuick::on_checkBox_clicked);
    connect(m_pBasicPage->autoSaveBox(), &QCheckBox::clicked, this, &MainMenuSetupAndQuick::on_checkBox_AutoSave_clicked);
    connect(m_pBasicPage->pageNumberBox(), &QCheckBox::clicked, this,
            &MainMenuSetupAndQuick::on_checkBox_ShowPageNumber_clicked);
    connect(m_pBasicPage->curtainBox(), &QCheckBox::clicked, this, &MainMenuSetupAndQuick::on_checkBox_curtain_clicked);
    m_strCheckImage = QStringLiteral("checkbox1");

    buildShortcutPage();
    setStyleSheet(kDialogStyle);
    showPage(true);
    connectBoxes();
    retranslateUi();
}

void MainMenuSetupAndQuick::buildShortcutPage()
{
    m_pShortcutPage = new QFrame(m_pCard);
    m_pShortcutPage->setGeometry(0, 55, 420, 480);
    m_pKeyList = new QListWidget(m_pShortcutPage);
    m_pKeyList->setObjectName(QStringLiteral("keyList"));
    m_pKeyList->setGeometry(20, 20, 154, 420);
    m_pToolList = new QListWidget(m_pShortcutPage);
    m_pToolList->setObjectName(QStringLiteral("toolList"));
    m_pToolList->setGeometry(184, 20, 218, 420);
    for (QListWidget *list : {m_pKeyList, m_pToolList})
        list->setIconSize(QSize(32, 32));
    m_pToolLists = std::make_unique<SetupToolLists>(m_pKeyList, m_pToolList);
    // The key list starts with the key's own entry; retranslateUi then
    // shows the tool K1 starts in its place.
    m_pToolLists->fill(m_listToolID, m_listToolText, kToolCount, [this](const QString &id) { return toolIconPath(id); });
    connect(m_pToolList, &QListWidget::currentRowChanged, this, &MainMenuSetupAndQuick::SendListcurrentRowChanged);
}

void MainMenuSetupAndQuick::connectBoxes()
{
    connect(m_pBasicPage->languageBox(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainMenuSetupAndQuick::LanguagueBoxSelect);
    // The proportion's item data is the untranslated text the host reads.
    connectEntry(m_pBasicPage->proportionBox(), this, [this](const QString &text) { PageBoxSelect(text); }, Qt::UserRole);
    connectEntry(m_pBasicPage->fontBox(), this, [this](const QString &text) { FontBoxSelect(text); });
    connectEntry(m_pBasicPage->fontSizeBox(), this, [this](const QString &text) { FontSizeBoxSelect(text); });
    connectEntry(m_pBasicPage->minutesBox(), this, [this](const QString &text) { AutoSaveBoxSelect(text); });
}

QString MainMenuSetupAndQuick::toolIconPath(const QString &id)
{
    return selectpixmap(id, m_settings.text(QStringLiteral("frameButtonDir")));
}

void MainMenuSetupAndQuick::showPage(bool basic)
{
    m_pBasicPage->setVisible(basic);
    m_pShortcutPage->setVisible(!basic);
    m_pBasicButton->setStyleSheet(PanelForge::SetupStyle::pageButton(basic, m_pBasicPage->accent()));
    m_pShortcutButton->setStyleSheet(PanelForge::SetupStyle::pageButton(!basic, m_pBasicPage->accent()));
}

void MainMenuSetupAndQuick::comboboxShowPopup(QString strID, QVariantMap obj)
{
    if (m_pBasicPage->openListOf(strID))
        return;
    const struct
    {
        const char *id;
        const QString *color;
        const char *key;
    } colorRows[] = {{"Setup_DrawPenColor", &m_strPenColor, "frameDrawPenColor"},
                     {"Setup_DrawWaterColor", &m_strPaintColor, "frameDrawPaintColor"},
                     {"Setup_Curtain", &m_strCurtainColor, "frameDrawCurtain"}};
    for (const auto &row : colorRows) {
        if (strID == QLatin1String(row.id)) {
            m_pBasicPage->colorPopup()->markColor(*row.color);
            m_pBasicPage->colorPopup()->openAt(obj);
            m_strColorKey = QLatin1String(row.key);
            return;
        }
    }
    if (strID == QLatin1String("Setup_DrawLineShape")) {
        m_pBasicPage->linePopup()->openAt(obj);
        return;
    }
    for (int n = 0; n < 3; ++n) {
        if (strID == QStringLiteral("Setup_BackgroundBtn[%1]").arg(n) || strID == QStringLiteral("Setup_BackgroundBtn[%1]").arg(n + 3)) {
            chooseBackground(n);
            return;
        }
    }
    if (strID == QLatin1String("Setup_Basic") || strID == QLatin1String("Setup_Shortcut")) {
        showPage(strID == QLatin1String("Setup_Basic"));
        return;
    }
    if (strID.startsWith(QLatin1Char('#')))
        stateColorUpdate(strID);
    else if (strID.startsWith(QLatin1String("line")))
        lineCycleChanges(strID);
    m_pBasicPage->colorPopup()->hide();
    m_pBasicPage->linePopup()->hide();
}

void MainMenuSetupAndQuick::chooseBackground(int n)
{
    // The chosen swatch first, then the others in the order they were
    // always cleared in.
    static const int order[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
    for (int i = 0; i < 3; ++i)
        backgroundClicked(order[n][i], i == 0);
}

void MainMenuSetupAndQuick::on_BackgroundBtn1_clicked(bool checked)
{
    backgroundClicked(0, checked);
}

void MainMenuSetupAndQuick::on_BackgroundBtn2_clicked(bool checked)
{
    backgroundClicked(1, checked);
}

void MainMenuSetupAndQuick::on_BackgroundBtn3_clicked(bool checked)
{
    backgroundClicked(2, checked);
}

void MainMenuSetupAndQuick::backgroundClicked(int n, bool checked)
{
    if (checked)
        m_settings.writeText(QStringLiteral("frameSlideBackColor"), QLatin1String(PanelForge::SetupStyle::backgroundColors[n]));
    m_strBackgroundImage = checked ? QStringLiteral("checkbox2") : QStringLiteral("checkbox1");
    m_pBasicPage->showCheckMark(n, selectpixmap(m_strBackgroundImage, QStringLiteral("other")));
}

QString MainMenuSetupAndQuick::selectpixmap(QString mystrID, QString mystrImage)
{
    m_strImageDir = m_settings.text(QStringLiteral("imageDir"));
    m_strIconPath = QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, mystrImage, mystrID, QStringLiteral("png"));
    return m_strIconPath;
}

void MainMenuSetupAndQuick::colorCycleChanges(QString color)
{
    m_pBasicPage->colorPopup()->markColor(color);
}

void MainMenuSetupAndQuick::stateColorUpdate(QString color)
{
    colorCycleChanges(color);
    const QString style = PanelForge::SetupStyle::colorRow(color);
    const struct
    {
        const char *key;
        QString *current;
        toolbarPushButton *row;
    } rows[] = {{"frameDrawPenColor", &m_strPenColor, m_pBasicPage->penRow()},
                {"frameDrawPaintColor", &m_strPaintColor, m_pBasicPage->paintRow()},
                {"frameDrawCurtain", &m_strCurtainColor, m_pBasicPage->curtainRow()}};
    for (const auto &row : rows) {
        if (m_strColorKey == QLatin1String(row.key)) {
            *row.current = color;
            row.row->setStyleSheet(style);
            m_settings.writeText(m_strColorKey, color);
        }
    }
}

void MainMenuSetupAndQuick::lineCycleChanges(QString name)
{
    writer().lineChosen(name);
}

void MainMenuSetupAndQuick::on_checkBox_clicked()
{
    writer().deleteGestureClicked(sender());
}

void MainMenuSetupAndQuick::on_checkBox_AutoSave_clicked()
{
    writer().autoSaveClicked();
}

void MainMenuSetupAndQuick::setAutoSaveEnabled(bool on)
{
    m_pBasicPage->setMinutesEnabled(on);
}

void MainMenuSetupAndQuick::on_checkBox_curtain_clicked()
{
    const bool on = m_pBasicPage->curtainBox()->isChecked();
    m_settings.writeSwitch(QStringLiteral("frameOpenCurtain"), on);
    setCurtainEnabled(on);
}

void MainMenuSetupAndQuick::setCurtainEnabled(bool on)
{
    m_pBasicPage->curtainRow()->setEnabled(on);
}

void MainMenuSetupAndQuick::on_checkBox_ShowPageNumber_clicked()
{
    writer().pageNumberClicked();
}

void MainMenuSetupAndQuick::LanguagueBoxSelect(int index)
{
    const QString code = writer().languageChosen(m_listLanguageCode, index);
    if (code.isEmpty())
        return;
    m_strLanguage = code;
    qCDebug(lcPanelForge) << "LanguagueBoxSelect: " << m_strLanguage;
}

void MainMenuSetupAndQuick::PageBoxSelect(const QString &arg1)
{
    const QString old = m_settings.text(QStringLiteral("frameProportion"));
    qCDebug(lcPanelForge) << "PageBoxSelect frameProportion old:" << old << " new:" << arg1;
    if (old == arg1)
        return;
    auto *ratio = new ToolBarSlideRatio(this, arg1);
    ratio->setIZBApplication(m_pIApp);
    ratio->init(QVariantMap());
    ratio->m_pProportionBox = m_pBasicPage->proportionBox();
    ratio->m_strOldProportion = old;
    ratio->show();
}

void MainMenuSetupAndQuick::FontBoxSelect(const QString &arg1)
{
    m_settings.writeText(QStringLiteral("frameFont"), arg1);
}

void MainMenuSetupAndQuick::FontSizeBoxSelect(const QString &arg1)
{
    // The box is editable: a typed text that is no size is not written.
    writer().fontSizeChosen(arg1);
}

void MainMenuSetupAndQuick::AutoSaveBoxSelect(const QString &arg1)
{
    writer().minutesChosen(arg1);
}

void MainMenuSetupAndQuick::SendListcurrentRowChanged(int index)
{
    if (index < 0 || index >= kToolCount || index >= m_listToolID.size())
        return;
    const QString id = m_listToolID.at(index);
    m_pToolLists->showKeyTool(toolIconPath(id), PanelForge::identifierText(id));
    m_settings.writeText(QStringLiteral("ID_SYSTEM_SETUP_K1"), id);
}

void MainMenuSetupAndQuick::stateInitialization(QString state)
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
    m_strCurtainColor = m_settings.text(QStringLiteral("frameDrawCurtain"));
    const QString k1 = m_settings.text(QStringLiteral("ID_SYSTEM_SETUP_K1"));
    const QString openCurtain = m_settings.text(QStringLiteral("frameOpenCurtain"));
    const QString autoSave = m_settings.text(QStringLiteral("frameAutoSave"));
    const QString showPageNumber = m_settings.text(QStringLiteral("frameShowPageNumber"));

    m_pBasicPage->deleteGestureBox()->setChecked(m_settings.flag(QStringLiteral("frameOpenGesture")));
    m_pBasicPage->curtainBox()->setChecked(openCurtain != QLatin1String("0"));
    setCurtainEnabled(m_pBasicPage->curtainBox()->isChecked());

    qCDebug(lcPanelForge) << "autoSave = " << autoSave;
    qCDebug(lcPanelForge) << "autoSaveTime = " << m_strAutoSaveTime;
    const bool autoSaveOn = autoSave == QLatin1String("1");
    m_pBasicPage->autoSaveBox()->setChecked(autoSaveOn);
    setAutoSaveEnabled(autoSaveOn);
    m_pBasicPage->pageNumberBox()->setChecked(showPageNumber == QLatin1String("1"));

    for (const QString &id : qAsConst(m_listToolID)) {
        if (id == k1)
            m_pToolLists->showKeyTool(toolIconPath(id), PanelForge::identifierText(k1));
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
    m_pBasicPage->minutesBox()->setCurrentText(m_strAutoSaveTime);

    m_pBasicPage->penRow()->setStyleSheet(PanelForge::SetupStyle::colorRow(m_strPenColor));
    m_pBasicPage->paintRow()->setStyleSheet(PanelForge::SetupStyle::colorRow(m_strPaintColor));
    m_pBasicPage->curtainRow()->setStyleSheet(PanelForge::SetupStyle::colorRow(m_strCurtainColor));
    m_pBasicPage->linePopup()->markWidth(m_strLineShape.toInt());

    writer().loadBackground([this](int n, bool checked) { backgroundClicked(n, checked); });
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
        button->ensurePolished();
        button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width() - 10));
    };
    setPageText(m_pBasicButton, "ID_SYSTEM_SETUP_BASIC");
    setPageText(m_pShortcutButton, "ID_SYSTEM_SETUP_SHORTCUT_KEY");
    m_pCloseButton->setToolTip(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_CLOSE")));

    m_pBasicPage->retranslate(m_listLanguageName);
    rebuildToolLists();
    qCDebug(lcPanelForge) << "MainMenuSetupAndQuick::retranslateUi. end";
}

void MainMenuSetupAndQuick::rebuildToolLists()
{
    // The texts follow the language now in force.
    m_listToolText = SetupToolLists::translated(m_listToolID);
    m_pToolLists->rebuild(m_listToolID, m_listToolText, kToolCount, m_settings.text(QStringLiteral("ID_SYSTEM_SETUP_K1")),
                          [this](const QString &id) { return toolIconPath(id); });
}

SetupPageWriter MainMenuSetupAndQuick::writer() const
{
    return SetupPageWriter(m_pBasicPage, &m_settings);
}
