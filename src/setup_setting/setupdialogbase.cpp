// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/setupdialogbase.h"

#include "common/checkedpicture.h"
#include "common/framekeys.h"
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

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>

using PanelForge::connectEntry;
using PanelForge::selectEntry;

// Turns clicks and box changes on the settings pages into frame settings, and loads those settings
// back into the controls. A dialog's init starts with beginInit and lists its tools before
// buildToolLists; setBasicPage must precede connectBoxes and everything that loads. Button clicks
// meet in comboboxShowPopup, which tells them apart by identifier, while boxes and check boxes
// have slots of their own. Changes are stored through m_settings, directly or by a
// SetupPageWriter. For loading, readCurrentValues first copies settings into the string members,
// from which later steps set the controls. m_pColorKey links opening the colour pop-up to the pick
// that follows.
SetupDialogBase::SetupDialogBase(QWidget *parent, int toolCount)
    : QDialog(parent)
    , m_nToolCount(toolCount)
{
}

// Defaulted here rather than in the header because the unique_ptr needs the complete
// SetupToolLists type to delete it, and the header only declares that class.
SetupDialogBase::~SetupDialogBase() = default;

void SetupDialogBase::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
    // The settings object needs the same application as m_pIApp, so the two are set together.
    m_settings.setApplication(app);
}

bool SetupDialogBase::beginInit(const QVariantMap &map, const char *where)
{
    // The basic page doubles as the mark of a built dialog: once setBasicPage has stored it, a
    // second init is refused and the first map stays in m_initMap.
    if (!PanelForge::canInit(m_pIApp, where) || m_pBasicPage)
        return false;
    m_initMap = map;
    return true;
}

void SetupDialogBase::appendTools(const char *const *ids, int count)
{
    for (int i = 0; i < count; ++i)
        m_listToolID << QLatin1String(ids[i]);
    m_listToolText << SetupToolLists::translated(m_listToolID);
}

// Carries m_strImageDir as it stands at the moment of the call. selectpixmap refreshes that member
// from the settings, so a button made before the folder is known gets an empty one.
QVariantMap SetupDialogBase::buttonMap() const
{
    return QVariantMap {{QStringLiteral("imageDir"), m_strImageDir}};
}

// Both buttons report to comboboxShowPopup, where their identifiers decide which page showPage
// brings up.
void SetupDialogBase::buildPageButtons(QWidget *parent, const QRect &basic, const QRect &shortcut)
{
    m_pBasicButton = PanelForge::makeSetupButton(parent, PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_BASIC")),
                                                 QString(), QStringLiteral("Setup_Basic"), buttonMap(), basic, this,
                                                 &SetupDialogBase::comboboxShowPopup);
    m_pShortcutButton = PanelForge::makeSetupButton(
        parent, PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_SHORTCUT_KEY")), QString(),
        QStringLiteral("Setup_Shortcut"), buttonMap(), shortcut, this, &SetupDialogBase::comboboxShowPopup);
}

QToolButton *SetupDialogBase::buildCloseButton(QWidget *parent, const QString &style)
{
    m_pCloseButton = new QToolButton(parent);
    m_pCloseButton->setObjectName(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"));
    m_pCloseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QPixmap closePixmap = PanelForge::CheckedPicture::pixmap(
        selectpixmap(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"), QStringLiteral("other")));
    m_pCloseButton->setIcon(closePixmap);
    // Without this the button would scale the picture to the style's default icon size.
    m_pCloseButton->setIconSize(closePixmap.size());
    m_pCloseButton->setStyleSheet(style);
    connect(m_pCloseButton, &QToolButton::clicked, this, &QDialog::close);
    return m_pCloseButton;
}

void SetupDialogBase::setBasicPage(SetupBasicPage *page)
{
    m_pBasicPage = page;
    connect(m_pBasicPage, &SetupBasicPage::clickPushbutton, this, &SetupDialogBase::comboboxShowPopup);
    // These use clicked, not toggled: setChecked does not emit clicked, so loadSwitches and
    // loadAutoSave can set the boxes without running the handlers that store a change.
    connect(m_pBasicPage->deleteGestureBox(), &QCheckBox::clicked, this, &SetupDialogBase::on_checkBox_clicked);
    connect(m_pBasicPage->autoSaveBox(), &QCheckBox::clicked, this, &SetupDialogBase::on_checkBox_AutoSave_clicked);
    connect(m_pBasicPage->pageNumberBox(), &QCheckBox::clicked, this, &SetupDialogBase::on_checkBox_ShowPageNumber_clicked);
}

// Needs m_listToolID and m_listToolText filled beforehand, since the rows are made from them. Both
// list widgets belong to page through Qt's parent ownership; m_pToolLists only works on them.
void SetupDialogBase::buildToolLists(QFrame *page, const QSize &iconSize)
{
    m_pShortcutPage = page;
    m_pKeyList = new QListWidget(page);
    m_pKeyList->setObjectName(QStringLiteral("keyList"));
    m_pToolList = new QListWidget(page);
    m_pToolList->setObjectName(QStringLiteral("toolList"));
    for (QListWidget *list : {m_pKeyList, m_pToolList})
        list->setIconSize(iconSize);
    m_pToolLists = std::make_unique<SetupToolLists>(m_pKeyList, m_pToolList);
    // The key list starts with the key's own entry; retranslateUi then
    // shows the tool K1 starts in its place.
    m_pToolLists->fill(m_listToolID, m_listToolText, m_nToolCount, [this](const QString &id) { return toolIconPath(id); });
    // Connected after the fill, so row changes during filling cannot reach the handler and
    // overwrite the stored K1.
    connect(m_pToolList, &QListWidget::currentRowChanged, this, &SetupDialogBase::SendListcurrentRowChanged);
}

void SetupDialogBase::connectBoxes()
{
    // The language goes by row number because its code is looked up at the same position in
    // m_listLanguageCode. Unlike the boxes below, this connection also passes on the -1 of a
    // cleared box.
    connect(m_pBasicPage->languageBox(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SetupDialogBase::LanguagueBoxSelect);
    // The proportion's item data is the untranslated text the host reads.
    connectEntry(m_pBasicPage->proportionBox(), this, [this](const QString &text) { PageBoxSelect(text); }, Qt::UserRole);
    // Selecting another entry from code raises the same signal as a user's choice, so once
    // connected, a load that changes the current index also runs these handlers.
    connectEntry(m_pBasicPage->fontBox(), this, [this](const QString &text) { FontBoxSelect(text); });
    connectEntry(m_pBasicPage->fontSizeBox(), this, [this](const QString &text) { FontSizeBoxSelect(text); });
    connectEntry(m_pBasicPage->minutesBox(), this, [this](const QString &text) { AutoSaveBoxSelect(text); });
}

// The icon folder is read from the settings on each call, so a changed button folder takes effect
// the next time an icon is looked up.
QString SetupDialogBase::toolIconPath(const QString &id)
{
    return selectpixmap(id, m_settings.text(PanelForge::FrameKeys::ButtonDir));
}

// Keeps one page visible and its button styled as selected. Both pages and both buttons must exist
// by then.
void SetupDialogBase::showPage(bool basic)
{
    m_pBasicPage->setVisible(basic);
    m_pShortcutPage->setVisible(!basic);
    m_pBasicButton->setStyleSheet(pageButtonStyle(basic));
    m_pShortcutButton->setStyleSheet(pageButtonStyle(!basic));
}

// Returning false lets comboboxShowPopup go on with the identifiers it knows itself.
bool SetupDialogBase::handleOwnIdentifier(const QString &)
{
    return false;
}

void SetupDialogBase::comboboxShowPopup(QString strID, QVariantMap obj)
{
    // Whatever opens something must return before the end of this method, where both pop-ups are
    // hidden; otherwise the pop-up would vanish at once. The tests run left to right and stop at
    // the first that handles the identifier.
    if (m_pBasicPage->openListOf(strID) || openColorPopup(strID, obj) || handleOwnIdentifier(strID))
        return;
    if (strID == QLatin1String("Setup_DrawLineShape")) {
        m_pBasicPage->linePopup()->openAt(obj);
        return;
    }
    // Two identifiers lead to each swatch, n and n + 3: "Setup_BackgroundBtn[1]" and
    // "Setup_BackgroundBtn[4]" both choose swatch 1.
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
    // Pop-up buttons report their value as the identifier: a colour begins with '#', a line choice
    // with "line".
    if (strID.startsWith(QLatin1Char('#')))
        stateColorUpdate(strID);
    else if (strID.startsWith(QLatin1String("line")))
        lineCycleChanges(strID);
    // Reached after a pick, which closes the pop-up it came from, and also for an identifier
    // nobody handled.
    m_pBasicPage->colorPopup()->hide();
    m_pBasicPage->linePopup()->hide();
}

bool SetupDialogBase::openColorPopup(const QString &strID, const QVariantMap &anchor)
{
    // Each entry ties a row's identifier to the colour it shows now and the key it is stored
    // under. "Setup_DrawWaterColor", for example, marks m_strPaintColor and directs the next pick
    // to DrawPaintColor.
    const struct
    {
        const char *id;
        const QString *color;
        const PanelForge::TextKey *key;
        toolbarPushButton *row;
    } colorRows[] = {{"Setup_DrawPenColor", &m_strPenColor, &PanelForge::FrameKeys::DrawPenColor, m_pBasicPage->penRow()},
                     {"Setup_DrawWaterColor", &m_strPaintColor, &PanelForge::FrameKeys::DrawPaintColor, m_pBasicPage->paintRow()},
                     {"Setup_Curtain", &m_strCurtainColor, &PanelForge::FrameKeys::DrawCurtain, m_pBasicPage->curtainRow()}};
    for (const auto &row : colorRows) {
        // A page without curtain controls does not know their identifier.
        if (row.row && strID == QLatin1String(row.id)) {
            m_pBasicPage->colorPopup()->markColor(*row.color);
            m_pBasicPage->colorPopup()->openAt(anchor);
            // The pop-up later reports just a colour, so the row that opened it has to be
            // remembered here for stateColorUpdate.
            m_pColorKey = row.key;
            return true;
        }
    }
    return false;
}

void SetupDialogBase::chooseBackground(int n)
{
    // The chosen swatch first, then the others in the order they were
    // always cleared in.
    static const int order[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
    // Only the first call passes true and writes a colour; the other two just clear their marks.
    // For n = 2 the calls are (2, true), (1, false), (0, false).
    for (int i = 0; i < 3; ++i)
        backgroundClicked(order[n][i], i == 0);
}

// The slot names count from one, the swatches from zero. These slots change their own swatch alone
// and leave the other marks as they are, unlike chooseBackground.
void SetupDialogBase::on_BackgroundBtn1_clicked(bool checked)
{
    backgroundClicked(0, checked);
}

void SetupDialogBase::on_BackgroundBtn2_clicked(bool checked)
{
    backgroundClicked(1, checked);
}

void SetupDialogBase::on_BackgroundBtn3_clicked(bool checked)
{
    backgroundClicked(2, checked);
}

void SetupDialogBase::backgroundClicked(int n, bool checked)
{
    // n indexes the colour table unchecked, so it must be 0 to 2. Unchecking writes nothing.
    // loadMarks comes through here too, so a swatch checked while loading writes its colour as
    // well.
    if (checked)
        m_settings.writeText(PanelForge::FrameKeys::SlideBackColor, QLatin1String(PanelForge::SetupStyle::backgroundColors[n]));
    m_strBackgroundImage = checked ? QStringLiteral("checkbox2") : QStringLiteral("checkbox1");
    m_pBasicPage->showCheckMark(n, selectpixmap(m_strBackgroundImage, QStringLiteral("other")));
}

QString SetupDialogBase::selectpixmap(QString mystrID, QString mystrImage)
{
    m_strImageDir = m_settings.text(PanelForge::FrameKeys::ImageDir);
    // No separator is put after the image folder, so the setting must end with one: "/img/",
    // "other" and "A" give "/img/other/A.png". The path is built without looking whether the file
    // exists.
    m_strIconPath = QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, mystrImage, mystrID, QStringLiteral("png"));
    return m_strIconPath;
}

void SetupDialogBase::colorCycleChanges(QString color)
{
    m_pBasicPage->colorPopup()->markColor(color);
}

// Handles a pick from the colour pop-up: moves the mark there, then updates the remembered colour,
// the row's look and the setting together, so that the next opening marks the new colour.
void SetupDialogBase::stateColorUpdate(QString color)
{
    colorCycleChanges(color);
    const QString style = PanelForge::SetupStyle::colorRow(color, m_pBasicPage->cornerRadius());
    const struct
    {
        const PanelForge::TextKey *key;
        QString *current;
        toolbarPushButton *row;
    } rows[] = {{&PanelForge::FrameKeys::DrawPenColor, &m_strPenColor, m_pBasicPage->penRow()},
                {&PanelForge::FrameKeys::DrawPaintColor, &m_strPaintColor, m_pBasicPage->paintRow()},
                {&PanelForge::FrameKeys::DrawCurtain, &m_strCurtainColor, m_pBasicPage->curtainRow()}};
    for (const auto &row : rows) {
        // Keys are compared by address, which works because both tables point at the same
        // FrameKeys objects. While m_pColorKey is still null no row matches and nothing is
        // written.
        if (row.row && m_pColorKey == row.key) {
            *row.current = color;
            row.row->setStyleSheet(style);
            m_settings.writeText(*m_pColorKey, color);
        }
    }
}

void SetupDialogBase::lineCycleChanges(QString name)
{
    writer().lineChosen(name);
}

void SetupDialogBase::on_checkBox_clicked()
{
    // sender() is valid only inside a slot that a signal has started, so it is taken here and
    // handed over; a direct call passes null.
    writer().deleteGestureClicked(sender());
}

void SetupDialogBase::on_checkBox_AutoSave_clicked()
{
    writer().autoSaveClicked();
}

void SetupDialogBase::on_checkBox_ShowPageNumber_clicked()
{
    writer().pageNumberClicked();
}

void SetupDialogBase::LanguagueBoxSelect(int index)
{
    const QString code = writer().languageChosen(m_listLanguageCode, index);
    // An empty code means that no language was chosen, and m_strLanguage keeps its previous value.
    if (code.isEmpty())
        return;
    m_strLanguage = code;
    qCDebug(lcPanelForge) << "LanguagueBoxSelect: " << m_strLanguage;
}

void SetupDialogBase::FontBoxSelect(const QString &arg1)
{
    m_settings.writeText(PanelForge::FrameKeys::Font, arg1);
}

void SetupDialogBase::FontSizeBoxSelect(const QString &arg1)
{
    // The box is editable: a typed text that is no size is not written.
    writer().fontSizeChosen(arg1);
}

void SetupDialogBase::AutoSaveBoxSelect(const QString &arg1)
{
    writer().minutesChosen(arg1);
}

void SetupDialogBase::SendListcurrentRowChanged(int index)
{
    // Qt reports row -1 when the list has no current item. Rows from m_nToolCount on are not tools
    // K1 can start: with a count of 10, row 10 is the key's own entry and is ignored.
    if (index < 0 || index >= m_nToolCount || index >= m_listToolID.size())
        return;
    const QString id = m_listToolID.at(index);
    m_pToolLists->showKeyTool(toolIconPath(id), PanelForge::identifierText(id));
    m_settings.writeText(PanelForge::FrameKeys::SetupK1, id);
}

// Must run before the other loading steps, which use these copies instead of reading the settings
// again. The result tells the caller whether to go on.
bool SetupDialogBase::readCurrentValues(const QString &state)
{
    if (state != QLatin1String("start") || !m_pBasicPage)
        return false;
    m_strLanguage = m_settings.text(PanelForge::FrameKeys::Language);
    m_strProportion = m_settings.text(PanelForge::FrameKeys::Proportion);
    m_strFont = m_settings.text(PanelForge::FrameKeys::Font);
    m_strFontSize = m_settings.text(PanelForge::FrameKeys::FontSize);
    m_strPenColor = m_settings.text(PanelForge::FrameKeys::DrawPenColor);
    m_strPaintColor = m_settings.text(PanelForge::FrameKeys::DrawPaintColor);
    m_strLineShape = m_settings.text(PanelForge::FrameKeys::DrawLineShape);
    m_strAutoSaveTime = m_settings.text(PanelForge::FrameKeys::AutoSaveTime);
    return true;
}

void SetupDialogBase::loadSwitches()
{
    m_pBasicPage->deleteGestureBox()->setChecked(m_settings.flag(PanelForge::FrameKeys::OpenGesture));
    // Only the exact text "1" counts as on, so a missing or different value leaves the box
    // unchecked.
    m_pBasicPage->pageNumberBox()->setChecked(m_settings.text(PanelForge::FrameKeys::ShowPageNumber) == QLatin1String("1"));
}

void SetupDialogBase::loadAutoSave()
{
    const QString autoSave = m_settings.text(PanelForge::FrameKeys::AutoSave);
    qCDebug(lcPanelForge) << "autoSave = " << autoSave;
    qCDebug(lcPanelForge) << "autoSaveTime = " << m_strAutoSaveTime;
    const bool autoSaveOn = autoSave == QLatin1String("1");
    m_pBasicPage->autoSaveBox()->setChecked(autoSaveOn);
    // setChecked raises no clicked signal, so the minutes controls have to be matched to the box
    // here.
    m_pBasicPage->setMinutesEnabled(autoSaveOn);
}

void SetupDialogBase::loadKeyTool(int count)
{
    const QString k1 = m_settings.text(PanelForge::FrameKeys::SetupK1);
    // The list is bounded as well as count, so a count larger than the list is harmless. A K1
    // outside this range leaves the key entry as it was.
    for (int i = 0; i < count && i < m_listToolID.size(); ++i) {
        if (m_listToolID.at(i) == k1)
            m_pToolLists->showKeyTool(toolIconPath(k1), PanelForge::identifierText(k1));
    }
}

void SetupDialogBase::loadLanguageAndBoxes()
{
    qCDebug(lcPanelForge) << "current language:" << m_strLanguage;
    for (int j = 0; j < m_listLanguageCode.size(); ++j) {
        // Codes and names run in parallel: the position of the stored code gives the name's
        // identifier, whose translation is the text the box shows. An unknown code selects nothing
        // here.
        if (m_listLanguageCode.at(j) == m_strLanguage)
            m_pBasicPage->languageBox()->setCurrentText(PanelForge::identifierText(m_listLanguageName.value(j)));
    }
    selectEntry(m_pBasicPage->proportionBox(), m_strProportion);
    m_pBasicPage->fontBox()->setCurrentText(m_strFont);
    // Editable: this only shows the text, and writes nothing.
    m_pBasicPage->fontSizeBox()->setCurrentText(m_strFontSize);
}

void SetupDialogBase::loadMarks()
{
    const int radius = m_pBasicPage->cornerRadius();
    m_pBasicPage->penRow()->setStyleSheet(PanelForge::SetupStyle::colorRow(m_strPenColor, radius));
    m_pBasicPage->paintRow()->setStyleSheet(PanelForge::SetupStyle::colorRow(m_strPaintColor, radius));
    if (m_pBasicPage->curtainRow())
        m_pBasicPage->curtainRow()->setStyleSheet(PanelForge::SetupStyle::colorRow(m_strCurtainColor, radius));
    // toInt gives 0 for an empty or non-numeric text, so markWidth then receives 0.
    m_pBasicPage->linePopup()->markWidth(m_strLineShape.toInt());

    writer().loadBackground([this](int n, bool checked) { backgroundClicked(n, checked); });
}

void SetupDialogBase::retranslatePages()
{
    m_pBasicPage->retranslate(m_listLanguageName);
    rebuildToolLists();
}

// Runs after a language change; the stored K1 is passed along so the key's entry can show its tool
// again.
void SetupDialogBase::rebuildToolLists()
{
    // The texts follow the language now in force.
    m_listToolText = SetupToolLists::translated(m_listToolID);
    m_pToolLists->rebuild(m_listToolID, m_listToolText, m_nToolCount, m_settings.text(PanelForge::FrameKeys::SetupK1),
                          [this](const QString &id) { return toolIconPath(id); });
}

// Makes a short-lived writer for each call. It receives the page pointer as it is now, so handlers
// that use it must not run before setBasicPage.
SetupPageWriter SetupDialogBase::writer() const
{
    return SetupPageWriter(m_pBasicPage, &m_settings);
}
