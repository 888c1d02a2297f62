#include "setup_setting/setupbasicpage.h"

#include "common/framesetting.h"
#include "setup_setting/setupbutton.h"
#include "setup_setting/setupcolorpopup.h"
#include "setup_setting/setuplinepopup.h"
#include "setup_setting/setupstyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QIntValidator>
#include <QLabel>

namespace {

// The font sizes a user may type into the editable box.
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 200;

}

SetupBasicPage::SetupBasicPage(QWidget *parent, const QVariantMap &buttonMap, const QStringList &languageNames)
    : QFrame(parent)
    , m_buttonMap(buttonMap)
{
    setGeometry(0, 55, 420, 480);
    // Created first, so that they lie beneath everything else.
    for (QLabel *&label : m_sectionLabels)
        label = new QLabel(this);

    std::array<toolbarPushButton *, 3> swatches {};
    for (int i = 0; i < 3; ++i) {
        swatches[i] = addButton(this, QString(), QStringLiteral("Setup_BackgroundBtn[%1]").arg(i),
                                QRect(40 + 120 * i, 260, 100, 60));
        swatches[i]->setStyleSheet(PanelForge::SetupStyle::colorRow(QLatin1String(PanelForge::SetupStyle::backgroundColors[i])));
    }
    for (int i = 0; i < 3; ++i)
        m_checkMarks[i] = addButton(swatches[i], QStringLiteral("checkbox1"),
                                    QStringLiteral("Setup_BackgroundBtn[%1]").arg(i + 3), QRect(86, 46, 14, 14));

    placeSection(0, "ID_SYSTEM_SETUP_LANGUAGE", QRect(40, 10, 200, 20));
    m_pLanguageBox = new QComboBox(this);
    m_pLanguageBox->setObjectName(QStringLiteral("languageBox"));
    m_pLanguageBox->setGeometry(40, 35, 200, 30);
    fillLanguageBox(languageNames);
    addArrow(m_pLanguageBox, QStringLiteral("Setup_Languague"));

    placeSection(1, "ID_SYSTEM_SETUP_PAGE_BACKGROUND", QRect(280, 10, 100, 20));
    m_pProportionBox = new QComboBox(this);
    m_pProportionBox->setObjectName(QStringLiteral("proportionBox"));
    m_pProportionBox->setGeometry(280, 35, 100, 30);
    for (const char *proportion : {"4:3", "16:9", "16:10"})
        m_pProportionBox->addItem(QCoreApplication::translate("MainMenuSetupAndQuick", proportion), QLatin1String(proportion));
    addArrow(m_pProportionBox, QStringLiteral("Setup_Proportion"));

    placeSection(2, "ID_SYSTEM_SETUP_TEXT", QRect(40, 85, 200, 20));
    m_pFontBox = new QFontComboBox(this);
    m_pFontBox->setObjectName(QStringLiteral("fontBox"));
    m_pFontBox->setEditable(false);
    m_pFontBox->setGeometry(40, 110, 200, 30);
    addArrow(m_pFontBox, QStringLiteral("Setup_Font"));

    m_pFontSizeBox = new QComboBox(this);
    m_pFontSizeBox->setObjectName(QStringLiteral("fontSizeBox"));
    m_pFontSizeBox->setGeometry(280, 110, 100, 30);
    m_pFontSizeBox->setEditable(true);
    for (int size : QFontDatabase::standardSizes())
        m_pFontSizeBox->addItem(QString::number(size));
    m_pFontSizeBox->setValidator(new QIntValidator(kMinFontSize, kMaxFontSize, m_pFontSizeBox));
    addArrow(m_pFontSizeBox, QStringLiteral("Setup_FontSize"));

    placeSection(3, "ID_SYSTEM_SETUP_DRAWING", QRect(40, 160, 200, 20));
    m_pPenRow = addButton(this, QStringLiteral("ID_SYSTEM_SETUP_LINE_COLOR"), QStringLiteral("Setup_DrawPenColor"),
                          QRect(40, 185, 90, 30));
    m_pPaintRow = addButton(this, QStringLiteral("ID_SYSTEM_SETUP_WATERING_COLOR"),
                            QStringLiteral("Setup_DrawWaterColor"), QRect(160, 185, 90, 30));
    toolbarPushButton *lineRow = addButton(this, QStringLiteral("ID_SYSTEM_SETUP_LINEAR"),
                                           QStringLiteral("Setup_DrawLineShape"), QRect(280, 185, 90, 30));
    for (toolbarPushButton *row : {m_pPenRow, m_pPaintRow, lineRow}) {
        row->setStyleSheet(PanelForge::SetupStyle::plainRow());
        row->setFlat(false);
    }

    m_pColorPopup = new SetupColorPopup(this, m_buttonMap, accent());
    m_pLinePopup = new SetupLinePopup(this, m_buttonMap, accent());
    for (SetupPopupFrame *popup : {static_cast<SetupPopupFrame *>(m_pColorPopup), static_cast<SetupPopupFrame *>(m_pLinePopup)})
        connect(popup, &SetupPopupFrame::clickPushbutton, this, &SetupBasicPage::clickPushbutton);

    placeSection(4, "ID_SYSTEM_SETUP_TEACHING_BACKGROUND", QRect(40, 235, 200, 20));

    // Built and wired like the rest, but nothing in the dialog shows them.
    m_pCurtainBox = addCheckBox("ID_SYSTEM_SETUP_CURTAIN", QRect(40, 340, 200, 20));
    m_pCurtainBox->setChecked(false);
    m_pCurtainBox->hide();
    m_pCurtainRow = addButton(this, QStringLiteral("ID_SYSTEM_SETUP_CURTAIN"), QStringLiteral("Setup_Curtain"),
                              QRect(280, 380, 90, 30));
    m_pCurtainRow->setStyleSheet(PanelForge::SetupStyle::plainRow());
    m_pCurtainRow->setFlat(false);
    m_pCurtainRow->hide();

    m_pDeleteBox = addCheckBox("ID_SYSTEM_SETUP_OPENDELETE", QRect(40, 340, 200, 30));
    m_pDeleteBox->setProperty("ID", QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"));
    m_pDeleteBox->setChecked(true);
    m_pAutoSaveBox = addCheckBox("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED", QRect(40, 370, 200, 30));
    m_pMinutesLabel = new QLabel(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_MINUTES")), this);
    m_pMinutesLabel->setGeometry(330, 370, 70, 30);
    m_pMinutesBox = new QComboBox(this);
    m_pMinutesBox->setObjectName(QStringLiteral("minutesBox"));
    m_pMinutesBox->setGeometry(250, 370, 70, 30);
    m_pMinutesBox->addItems({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("30"),
                             QStringLiteral("45"), QStringLiteral("60"), QStringLiteral("90")});
    m_pMinutesArrow = addArrow(m_pMinutesBox, QStringLiteral("Setup_AutoSave"));
    m_pPageNumberBox = addCheckBox("ID_SYSTEM_SETUP_SHOWPAGENUMBER", QRect(40, 400, 200, 30));

    for (QCheckBox *box : {m_pDeleteBox, m_pAutoSaveBox, m_pPageNumberBox})
        box->setStyleSheet(PanelForge::SetupStyle::checkBoxIndicator());
}

QString SetupBasicPage::accent()
{
    return QStringLiteral("#3aa501");
}

void SetupBasicPage::fillLanguageBox(const QStringList &languageNames)
{
    m_pLanguageBox->clear();
    for (const QString &name : languageNames)
        m_pLanguageBox->addItem(PanelForge::identifierText(name));
}

toolbarPushButton *SetupBasicPage::addButton(QWidget *parent, const QString &icon, const QString &id, const QRect &place)
{
    return PanelForge::makeSetupButton(parent, QString(), icon, id, m_buttonMap, place, this,
                                       &SetupBasicPage::clickPushbutton);
}

toolbarPushButton *SetupBasicPage::addArrow(QComboBox *box, const QString &id)
{
    return addButton(box, QStringLiteral("down"), id, QRect(box->width() - 29, 1, 28, 28));
}

QLabel *SetupBasicPage::placeSection(int i, const char *id, const QRect &place)
{
    QLabel *label = m_sectionLabels.at(i);
    label->setText(PanelForge::identifierText(QLatin1String(id)));
    label->setGeometry(place);
    return label;
}

QCheckBox *SetupBasicPage::addCheckBox(const char *id, const QRect &place)
{
    auto *box = new QCheckBox(PanelForge::identifierText(QLatin1String(id)), this);
    box->setObjectName(QLatin1String(id));
    box->setGeometry(place);
    return box;
}
