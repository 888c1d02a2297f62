// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/setupbasicpage.h"

#include "common/checkedpicture.h"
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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The font sizes a user may type into the editable box.
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 200;

// Indexed like m_sectionLabels. The constructor passes the same ids to placeSection by number, so
// both places must stay in step, or a heading would change its meaning on retranslate.
const char *const kSectionIds[] = {"ID_SYSTEM_SETUP_LANGUAGE", "ID_SYSTEM_SETUP_PAGE_BACKGROUND", "ID_SYSTEM_SETUP_TEXT",
                                   "ID_SYSTEM_SETUP_DRAWING", "ID_SYSTEM_SETUP_TEACHING_BACKGROUND"};

// Freezes the size the widget has now, so its geometry must be set first. Returning the widget
// lets the call stand inside addWidget.
QWidget *fixed(QWidget *widget)
{
    widget->setFixedSize(widget->size());
    return widget;
}

// The layout has no parent; whoever calls this must add it to another layout, which then owns it.
QHBoxLayout *tightRow(int spacing)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

}

// Builds all controls at absolute positions for both variants. Grid then hands them to layouts at
// the very end, so the rectangles still matter there: they supply the sizes that fixed()
// preserves.
SetupBasicPage::SetupBasicPage(QWidget *parent, const QVariantMap &buttonMap, const QStringList &languageNames,
                               Variant variant)
    : QFrame(parent)
    , m_variant(variant)
    , m_buttonMap(buttonMap)
{
    const bool grid = m_variant == Variant::Grid;
    if (!grid)
        setGeometry(0, 55, 420, 480);
    // Created first, so that they lie beneath everything else.
    for (QLabel *&label : m_sectionLabels)
        label = new QLabel(this);

    for (int i = 0; i < 3; ++i) {
        // Swatches start at x = 40, 160 and 280 and carry the ids 0 to 2; the check marks below
        // continue with 3 to 5.
        m_swatches[i] = addButton(this, QString(), QStringLiteral("Setup_BackgroundBtn[%1]").arg(i),
                                  QRect(40 + 120 * i, 260, 100, 60));
        m_swatches[i]->setStyleSheet(PanelForge::SetupStyle::colorRow(
            QLatin1String(PanelForge::SetupStyle::backgroundColors[i]), cornerRadius()));
    }
    // Places the 14 pixel mark in the lower right corner of a 100x60 swatch: at 86, 46 it touches
    // both edges, at 85, 45 it leaves one pixel.
    const QRect checkMarkPlace = grid ? QRect(85, 45, 14, 14) : QRect(86, 46, 14, 14);
    // Each mark is a child of its swatch, so it moves and hides together with it.
    for (int i = 0; i < 3; ++i)
        m_checkMarks[i] = addButton(m_swatches[i], QStringLiteral("checkbox1"),
                                    QStringLiteral("Setup_BackgroundBtn[%1]").arg(i + 3), checkMarkPlace);

    placeSection(0, "ID_SYSTEM_SETUP_LANGUAGE", QRect(40, 10, 200, 20));
    m_pLanguageBox = new QComboBox(this);
    m_pLanguageBox->setObjectName(QStringLiteral("languageBox"));
    m_pLanguageBox->setGeometry(40, 35, 200, 30);
    fillLanguageBox(languageNames);
    // Must follow setGeometry, since the arrow's position is computed from the width of the box.
    addArrow(m_pLanguageBox, QStringLiteral("Setup_Languague"));

    placeSection(1, "ID_SYSTEM_SETUP_PAGE_BACKGROUND", QRect(280, 10, 100, 20));
    m_pProportionBox = new QComboBox(this);
    m_pProportionBox->setObjectName(QStringLiteral("proportionBox"));
    m_pProportionBox->setGeometry(280, 35, 100, 30);
    const char *context = grid ? "MainMenuSetupAndQuick_I" : "MainMenuSetupAndQuick";
    // The shown text is translated, while the item data keeps the plain ratio, so a choice can be
    // recognised in any language.
    for (const char *proportion : {"4:3", "16:9", "16:10"})
        m_pProportionBox->addItem(QCoreApplication::translate(context, proportion), QLatin1String(proportion));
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
    // Has to come before setValidator: a combo box has no line edit to validate until it is
    // editable.
    m_pFontSizeBox->setEditable(true);
    for (int size : QFontDatabase::standardSizes())
        m_pFontSizeBox->addItem(QString::number(size));
    // The box does not take ownership of a validator, so it is passed as the parent to have the
    // two deleted together.
    m_pFontSizeBox->setValidator(new QIntValidator(kMinFontSize, kMaxFontSize, m_pFontSizeBox));
    addArrow(m_pFontSizeBox, QStringLiteral("Setup_FontSize"));

    placeSection(3, "ID_SYSTEM_SETUP_DRAWING", QRect(40, 160, 200, 20));
    m_pPenRow = addButton(this, QStringLiteral("ID_SYSTEM_SETUP_LINE_COLOR"), QStringLiteral("Setup_DrawPenColor"),
                          QRect(40, 185, 90, 30));
    m_pPaintRow = addButton(this, QStringLiteral("ID_SYSTEM_SETUP_WATERING_COLOR"),
                            QStringLiteral("Setup_DrawWaterColor"), QRect(160, 185, 90, 30));
    m_pLineRow = addButton(this, QStringLiteral("ID_SYSTEM_SETUP_LINEAR"), QStringLiteral("Setup_DrawLineShape"),
                           QRect(280, 185, 90, 30));
    for (toolbarPushButton *row : {m_pPenRow, m_pPaintRow, m_pLineRow}) {
        row->setStyleSheet(PanelForge::SetupStyle::plainRow());
        row->setFlat(false);
    }

    // Both popups report through the page's own clickPushbutton, so a listener needs to connect to
    // the page only.
    m_pColorPopup = new SetupColorPopup(this, m_buttonMap, accent(), cornerRadius());
    m_pLinePopup = new SetupLinePopup(this, m_buttonMap, accent(), cornerRadius());
    // The casts give the braced list one common element type, which the loop needs to deduce it.
    for (SetupPopupFrame *popup : {static_cast<SetupPopupFrame *>(m_pColorPopup), static_cast<SetupPopupFrame *>(m_pLinePopup)})
        connect(popup, &SetupPopupFrame::clickPushbutton, this, &SetupBasicPage::clickPushbutton);

    placeSection(4, "ID_SYSTEM_SETUP_TEACHING_BACKGROUND", QRect(40, 235, 200, 20));

    if (!grid)
        buildCurtainControls();

    const int boxHeight = grid ? 20 : 30;
    m_pDeleteBox = addCheckBox("ID_SYSTEM_SETUP_OPENDELETE", QRect(40, 340, 200, boxHeight));
    m_pDeleteBox->setProperty("ID", QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE"));
    m_pDeleteBox->setChecked(true);
    m_pAutoSaveBox = addCheckBox("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED", QRect(40, 370, 200, boxHeight));
    m_pMinutesLabel = new QLabel(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_MINUTES")), this);
    m_pMinutesLabel->setGeometry(330, 370, 70, 30);
    m_pMinutesBox = new QComboBox(this);
    m_pMinutesBox->setObjectName(QStringLiteral("minutesBox"));
    m_pMinutesBox->setGeometry(250, 370, 70, 30);
    // Puts two entries ahead of the common ones, so "5" has index 2 in Grid and index 0 otherwise.
    // Look minutes up by text and not by position.
    if (grid)
        m_pMinutesBox->addItems({QStringLiteral("1"), QStringLiteral("3")});
    m_pMinutesBox->addItems({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("30"),
                             QStringLiteral("45"), QStringLiteral("60"), QStringLiteral("90")});
    // Stored because setMinutesEnabled switches the arrow too; it must be set before the call that
    // follows.
    m_pMinutesArrow = addArrow(m_pMinutesBox, QStringLiteral("Setup_AutoSave"));
    // Auto-save starts off here, so its minutes wait for it.
    setMinutesEnabled(!grid);
    m_pPageNumberBox = addCheckBox("ID_SYSTEM_SETUP_SHOWPAGENUMBER", QRect(40, 400, 200, 30));

    for (QCheckBox *box : {m_pDeleteBox, m_pAutoSaveBox, m_pPageNumberBox})
        box->setStyleSheet(PanelForge::SetupStyle::checkBoxIndicator());
    // Comes last, when every control exists and has its final size.
    if (grid)
        layOutAsGrid();
}

// Runs for the variant without a grid only, so code that uses m_pCurtainBox or m_pCurtainRow must
// allow for a page that never built them. The check box lies at the same spot as m_pDeleteBox,
// (40, 340).
void SetupBasicPage::buildCurtainControls()
{
    // Built and wired like the rest, but nothing in the dialog shows them.
    m_pCurtainBox = addCheckBox("ID_SYSTEM_SETUP_CURTAIN", QRect(40, 340, 200, 20));
    m_pCurtainBox->setChecked(false);
    m_pCurtainBox->hide();
    m_pCurtainRow = addButton(this, QStringLiteral("ID_SYSTEM_SETUP_CURTAIN"), QStringLiteral("Setup_Curtain"),
                              QRect(280, 380, 90, 30));
    m_pCurtainRow->setStyleSheet(PanelForge::SetupStyle::plainRow());
    m_pCurtainRow->setFlat(false);
    m_pCurtainRow->hide();
}

// Replaces the absolute positions with nested layouts: rows for the drawing buttons, swatches and
// auto-save controls go into one grid, and the grid into the page's vertical layout.
void SetupBasicPage::layOutAsGrid()
{
    // Each control keeps the size it was made with; the layouts place them.
    QHBoxLayout *drawing = tightRow(20);
    for (toolbarPushButton *button : {m_pPenRow, m_pPaintRow, m_pLineRow})
        drawing->addWidget(fixed(button), 0, Qt::AlignLeft);
    drawing->addStretch();
    // A hidden widget takes no room in a layout, so the line button moves up next to the pen
    // button.
    m_pPaintRow->hide();

    QHBoxLayout *swatchRow = tightRow(20);
    for (toolbarPushButton *swatch : m_swatches)
        swatchRow->addWidget(fixed(swatch), 0, Qt::AlignLeft);

    QHBoxLayout *autoSave = tightRow(10);
    autoSave->addWidget(fixed(m_pAutoSaveBox));
    autoSave->addStretch();
    autoSave->addWidget(fixed(m_pMinutesBox));
    autoSave->addWidget(m_pMinutesLabel);

    // These controls are hidden but not deleted, because retranslate, openListOf,
    // setMinutesEnabled and showCheckMark still use them. An explicit hide() also holds when the
    // page itself is shown later. The element type is spelled out because the list mixes labels,
    // boxes and buttons.
    for (QWidget *hidden : std::initializer_list<QWidget *> {m_pAutoSaveBox, m_pMinutesLabel, m_pMinutesBox, m_sectionLabels[1],
                                                            m_pProportionBox, m_sectionLabels[4], m_swatches[0], m_swatches[1],
                                                            m_swatches[2]})
        hidden->hide();

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(10);
    grid->addWidget(m_sectionLabels[0], 0, 0);
    grid->addWidget(m_sectionLabels[1], 0, 1);
    grid->addWidget(fixed(m_pLanguageBox), 1, 0);
    grid->addWidget(fixed(m_pProportionBox), 1, 1);
    grid->addWidget(m_sectionLabels[2], 2, 0);
    grid->addWidget(fixed(m_pFontBox), 3, 0);
    grid->addWidget(fixed(m_pFontSizeBox), 3, 1);
    grid->addWidget(m_sectionLabels[3], 4, 0);
    // Spans three columns, so that the row of buttons does not have to fit into the first column
    // alone.
    grid->addLayout(drawing, 5, 0, 1, 3);
    grid->addWidget(m_sectionLabels[4], 6, 0);
    // Takes rows 7 to 9, and the auto-save row takes 10 to 12, so the delete box can start at row
    // 13 without overlapping them.
    grid->addLayout(swatchRow, 7, 0, 3, 3);
    grid->addLayout(autoSave, 10, 0, 3, 3);
    grid->addWidget(fixed(m_pDeleteBox), 13, 0);
    grid->addWidget(fixed(m_pPageNumberBox), 18, 0);
    grid->setAlignment(Qt::AlignTop);

    // Installed on the page itself, which makes the layouts added to it move and own their parts;
    // the stretches keep the grid at the top.
    auto *page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addStretch();
    page->setContentsMargins(20, 0, 20, 0);
    page->addStretch();
}

QString SetupBasicPage::accent() const
{
    return m_variant == Variant::Grid ? QStringLiteral("#da3b01") : QStringLiteral("#3aa501");
}

// Sets the texts again in place. `languageNames` has to keep the order it had before, because the
// selected language is restored by its position.
void SetupBasicPage::retranslate(const QStringList &languageNames)
{
    for (int i = 0; i < 5; ++i)
        m_sectionLabels[i]->setText(PanelForge::identifierText(QLatin1String(kSectionIds[i])));
    m_pDeleteBox->setText(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_OPENDELETE")));
    m_pMinutesLabel->setText(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_MINUTES")));
    m_pAutoSaveBox->setText(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED")));
    m_pPageNumberBox->setText(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_SHOWPAGENUMBER")));

    // Refilling the box changes its current index several times. Blocked until the method ends,
    // the box does not report these changes as a language picked by the user.
    const QSignalBlocker blocker(m_pLanguageBox);
    // Read before the refill, since clear() resets the index.
    const int index = m_pLanguageBox->currentIndex();
    fillLanguageBox(languageNames);
    m_pLanguageBox->setCurrentIndex(index);
}

// Opens the drop-down list that belongs to an arrow button. False means that the id is not one of
// these arrows and no list was opened, so the caller can go on to handle it otherwise.
bool SetupBasicPage::openListOf(const QString &arrowId) const
{
    // The ids have to match those given to addArrow in the constructor letter for letter,
    // including the spelling "Setup_Languague".
    const struct
    {
        const char *id;
        QComboBox *box;
    } arrows[] = {{"Setup_Languague", m_pLanguageBox},
                  {"Setup_Proportion", m_pProportionBox},
                  {"Setup_Font", m_pFontBox},
                  {"Setup_FontSize", m_pFontSizeBox},
                  {"Setup_AutoSave", m_pMinutesBox}};
    for (const auto &arrow : arrows) {
        if (arrowId == QLatin1String(arrow.id)) {
            arrow.box->showPopup();
            return true;
        }
    }
    return false;
}

void SetupBasicPage::setMinutesEnabled(bool on) const
{
    // The arrow is a child of the box, but a child that was disabled explicitly stays disabled
    // when its parent is enabled. Both therefore have to be switched with the same value.
    m_pMinutesArrow->setEnabled(on);
    m_pMinutesBox->setEnabled(on);
}

// `i` is a swatch index from 0 to 2. The icon size follows the picture, so it is drawn unscaled,
// and a null picture leaves the mark empty.
void SetupBasicPage::showCheckMark(int i, const QString &path) const
{
    const QPixmap pixmap = PanelForge::CheckedPicture::pixmap(path);
    m_checkMarks.at(i)->setIcon(pixmap);
    m_checkMarks.at(i)->setIconSize(pixmap.size());
}

// Clears first, so that retranslate replaces the names instead of appending them. Afterwards the
// first name is current, if there is one.
void SetupBasicPage::fillLanguageBox(const QStringList &languageNames)
{
    m_pLanguageBox->clear();
    for (const QString &name : languageNames)
        m_pLanguageBox->addItem(PanelForge::identifierText(name));
}

// Common way to make this page's buttons. `parent` decides where the button sits, on the page, a
// swatch or a combo box, while the page stays the object whose clickPushbutton is passed along.
toolbarPushButton *SetupBasicPage::addButton(QWidget *parent, const QString &icon, const QString &id, const QRect &place)
{
    return PanelForge::makeSetupButton(parent, QString(), icon, id, m_buttonMap, place, this,
                                       &SetupBasicPage::clickPushbutton);
}

// Covers the right end of the box: 200 pixels wide gives x = 171, and the 28 pixel arrow ends one
// pixel before the edge. It assumes a box 30 pixels high.
toolbarPushButton *SetupBasicPage::addArrow(QComboBox *box, const QString &id)
{
    return addButton(box, QStringLiteral("down"), id, QRect(box->width() - 29, 1, 28, 28));
}

// Only fills and positions a label made at the start of the constructor, so the stacking order set
// there is kept.
QLabel *SetupBasicPage::placeSection(int i, const char *id, const QRect &place)
{
    QLabel *label = m_sectionLabels.at(i);
    label->setText(PanelForge::identifierText(QLatin1String(id)));
    label->setGeometry(place);
    return label;
}

// The id serves as both translation key and object name, so the box can still be found by name
// after its text has changed language.
QCheckBox *SetupBasicPage::addCheckBox(const char *id, const QRect &place)
{
    auto *box = new QCheckBox(PanelForge::identifierText(QLatin1String(id)), this);
    box->setObjectName(QLatin1String(id));
    box->setGeometry(place);
    return box;
}
