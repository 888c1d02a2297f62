// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settingbackgroundwidget.h"

#include "host/izbapplication.h"
#include "host/izbframe.h"
#include "host/izbpresentation.h"
#include "host/izbslide.h"
#include "panelforgelog.h"
#include "settingbackgroundbtn.h"
#include "common/checkedpicture.h"
#include "common/elidedtext.h"
#include "common/framekeys.h"
#include "common/gridcolumns.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the slide background page and turns choices on it into updateSlides calls on the
// presentation. init reads the frame and the caller's map, then builds the colour, picture and
// notebook sections from top to bottom. Colour clicks arrive in slots, picture and notebook
// presses in eventFilter, and both go through updateCurrentSlide to the current slide. The page
// also remembers the colour, the chosen file, the mode button and an index for each kind;
// allAppLicationClicked puts the changes for the whole presentation together from these.
const char kTextButtonSheet[] = "QToolButton{color:#333333;font-size: %1px;border:1px solid %2;border-radius:2px;background-color:#ffffff;"
                                "color: %3;}QToolButton:pressed{background-color:%4;color: #ffffff;}";
const char kGrey[] = "#d4d4d4";

// The first arg() fills %1 with the font height. The call with three strings then fills %2 to %4
// in one go, so border, text and pressed background share one colour.
QString textButtonSheet(int fontHeight, const QString &color)
{
    return QString::fromLatin1(kTextButtonSheet).arg(fontHeight).arg(color, color, color);
}

// The identifier itself is the source text, looked up in the context of QObject. Without a
// matching translation the identifier is what appears.
QString translated(const QString &id)
{
    return QObject::tr(qPrintable(id));
}

// The translation as tool tip and, elided to the button, as its text.
void setElidedText(QToolButton *button, const QString &text)
{
    button->setToolTip(text);
    button->setText(PanelForge::elidedToWidth(button, text, 5));
}

}

// The swatch is created here and not in init, so setSwatchColor has a button to paint even before
// the page is built. The page starts without a parent.
SettingBackgroundWidget::SettingBackgroundWidget(SettingDockWidget *dock)
    : QWidget(nullptr)
    , m_pDock(dock)
    , m_pCurrentColorBtn(new QToolButton(this))
{
    m_pCurrentColorBtn->setObjectName(QStringLiteral("currentColorButton"));
    // The page's own style sheet paints its background.
    setAttribute(Qt::WA_StyledBackground);
    qCDebug(lcPanelForge) << "new SettingBackgroundWidget. end.";
}

void SettingBackgroundWidget::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

// Joined by plain appending, so the frame's image directory has to end in a slash. The id is the
// plain identifier, without the size suffix of the thumbnails.
QString SettingBackgroundWidget::backgroundFilePath(QString id) const
{
    return PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir) + QStringLiteral("other/") + id + QStringLiteral(".png");
}

// The 36 colours fill six rows of six. Buttons are matched to a slide's colour by exact text, so
// the lower-case spelling is part of each value.
QStringList SettingBackgroundWidget::backgroundColorPalette()
{
    return {QStringLiteral("#fe0000"), QStringLiteral("#ff9000"), QStringLiteral("#ffff01"), QStringLiteral("#0eac00"),
            QStringLiteral("#005fb3"), QStringLiteral("#6000a0"), QStringLiteral("#f2f2f2"), QStringLiteral("#d0cecf"),
            QStringLiteral("#fbe6d5"), QStringLiteral("#fff2cd"), QStringLiteral("#deeaf6"), QStringLiteral("#e2f0d9"),
            QStringLiteral("#d8d8d8"), QStringLiteral("#afabaa"), QStringLiteral("#f8cbac"), QStringLiteral("#ffe59a"),
            QStringLiteral("#bdd7ee"), QStringLiteral("#c5e0b3"), QStringLiteral("#bfbfbf"), QStringLiteral("#74706f"),
            QStringLiteral("#f4b184"), QStringLiteral("#fed966"), QStringLiteral("#9cc2e6"), QStringLiteral("#a8cf8c"),
            QStringLiteral("#a5a5a5"), QStringLiteral("#3a3839"), QStringLiteral("#c55a12"), QStringLiteral("#bf9100"),
            QStringLiteral("#2f74b5"), QStringLiteral("#538136"), QStringLiteral("#0c0c0c"), QStringLiteral("#171516"),
            QStringLiteral("#843c0c"), QStringLiteral("#805f00"), QStringLiteral("#1f4e7a"), QStringLiteral("#365624")};
}

// The order matters: index 0 is treated as "no picture" when a choice is applied, so that entry
// has to stay first. The identifiers are also the file names of the pictures.
QStringList SettingBackgroundWidget::pictureIds()
{
    return {QStringLiteral("ID_SLIDE_BACKGROUND_NO"),   QStringLiteral("ID_SLIDE_BACKGROUND_ONE"),
            QStringLiteral("ID_SLIDE_BACKGROUND_THREE"), QStringLiteral("ID_SLIDE_BACKGROUND_FOUR"),
            QStringLiteral("ID_SLIDE_BACKGROUND_FIVE"),  QStringLiteral("ID_SLIDE_BACKGROUND_SIX")};
}

// As with the pictures, index 0 has to stay the "no" entry. The Lumora list is cut from the front
// of the full one, so reordering the first two entries changes what that edition offers.
QStringList SettingBackgroundWidget::notebookIds(bool lumora)
{
    const QStringList ids = {QStringLiteral("ID_SLIDE_NOTEBOOK_NO"),   QStringLiteral("ID_SLIDE_NOTEBOOK_STAFF"),
                             QStringLiteral("ID_SLIDE_NOTEBOOK_TIAN"), QStringLiteral("ID_SLIDE_NOTEBOOK_MI"),
                             QStringLiteral("ID_SLIDE_NOTEBOOK_COMPOSITION"), QStringLiteral("ID_SLIDE_NOTEBOOK_PINYIN"),
                             QStringLiteral("ID_SLIDE_NOTEBOOK_NOTE"), QStringLiteral("ID_SLIDE_NOTEBOOK_WORD"),
                             QStringLiteral("ID_SLIDE_NOTEBOOK_KAI"),  QStringLiteral("ID_SLIDE_NOTEBOOK_ENGLISH")};
    return lumora ? ids.mid(0, 2) : QStringList(ids);
}

// To be called once, after setIZBApplication: it installs the page's layout and appends to the
// button lists without clearing them. Sizes, style sheets, font and edition are settled first
// because the section builders read them from the members.
void SettingBackgroundWidget::init(const QVariantMap &map)
{
    const int f = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    const QSize iconSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    // Tells a key that is present from one that is absent. A stored 0 or empty string is valid and
    // is used as it is; only a missing key, or one holding an invalid QVariant, falls back to the
    // default.
    const auto has = [&map](const char *key) { return map.value(QLatin1String(key)).isValid(); };

    m_nWidth = has("width") ? map.value(QStringLiteral("width")).toInt() : 260;
    m_nToolBtnStyle = has("ToolBtnStyle") ? map.value(QStringLiteral("ToolBtnStyle")).toInt() : int(Qt::ToolButtonTextUnderIcon);
    // Text under the icon needs a second font height: with a 64 by 64 icon and a font height of 20
    // the button is 84 by 104, in the other styles 84 by 84.
    m_btnSize = m_nToolBtnStyle == Qt::ToolButtonTextUnderIcon ? QSize(iconSize.width() + f, iconSize.height() + 2 * f)
                                                               : QSize(iconSize.width() + f, iconSize.height() + f);

    m_strBackgroundColor = has("BackgroundColor") ? map.value(QStringLiteral("BackgroundColor")).toString() : QStringLiteral("#f0f0f0");
    setStyleSheet(QStringLiteral("SettingBackgroundWidget{background-color: %1;border-radius: 0px;border: 0px solid;font-size: %2px;}"
                                 "QLabel{font-size: %3px;}QRadioButton{font-size: %4px;}")
                      .arg(m_strBackgroundColor)
                      .arg(f)
                      .arg(f + 2)
                      .arg(f + 2));
    m_strButtonColor = has("ButtonColor") ? map.value(QStringLiteral("ButtonColor")).toString() : QStringLiteral("#3aa501");
    // Has to be known before the sections are built, as it picks the frame colour of checked
    // palette buttons and the length of the notebook list.
    m_bIsLumora = has("IsLumora") && map.value(QStringLiteral("IsLumora")).toBool();

    // Both sheets are kept ready because switchMode swaps them on the file button when it enables
    // or disables it.
    m_strBtnStyle = textButtonSheet(f, m_strButtonColor);
    m_strBtnStyleDisabled = textButtonSheet(f, QLatin1String(kGrey));

    const QString imageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);
    m_buttonFont = QApplication::font();
    // A missing font height keeps the application's size.
    if (f > 0)
        m_buttonFont.setPixelSize(f);
    // Fills the list that both the palette's buttons and the later lookup by index use.
    m_listColors = backgroundColorPalette();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 10, 0, 0);
    page->setSpacing(10);
    buildColorSection(page, f);
    const auto separator = [this, page]() {
        auto *line = new QFrame(this);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("QFrame{background-color:#cfcfcf;}"));
        page->addWidget(line);
    };
    separator();
    buildPictureSection(page, f, imageDir);
    separator();
    buildNotebookSection(page, iconSize, imageDir);

    m_pAllApplyBtn = new QToolButton(this);
    m_pAllApplyBtn->setObjectName(QStringLiteral("allApplyButton"));
    // Leaves 30 pixels on either side when centred: the default width of 260 gives a button 200
    // wide.
    m_pAllApplyBtn->setFixedSize(m_nWidth - 60, 2 * f);
    m_pAllApplyBtn->setText(translated(QStringLiteral("ID_SLIDE_ALLAPPLICATION")));
    m_pAllApplyBtn->setStyleSheet(m_strBtnStyle);
    connect(m_pAllApplyBtn, &QToolButton::clicked, this, &SettingBackgroundWidget::allAppLicationClicked);
    page->addWidget(m_pAllApplyBtn, 0, Qt::AlignHCenter);
    // Takes up the spare height, so the sections stay together at the top.
    page->addStretch();
}

// Places the label, the dialog button and the swatch above the palette, and settles the starting
// colour. If the frame's slide colour is in the palette, its button is checked and
// m_strCurrentColor is set. Otherwise that member is left alone, and allAppLicationClicked falls
// back to the frame's colour if it is empty.
void SettingBackgroundWidget::buildColorSection(QBoxLayout *page, int f)
{
    m_pPureColorLabel = new QLabel(translated(QStringLiteral("ID_SLIDE_PUREBACKGROUND")), this);

    m_pColorPaletteBtn = new QToolButton(this);
    m_pColorPaletteBtn->setObjectName(QStringLiteral("colorDialogButton"));
    m_pColorPaletteBtn->setIconSize(QSize(2 * f, 2 * f));
    m_pColorPaletteBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QString iconPath = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir) + QStringLiteral("64_64/ZIDI_DESKTOP_FORMAT_COLOR_NOR.png");
    const QPixmap colorIcon = PanelForge::CheckedPicture::scaled(iconPath, QSize(2 * f, 2 * f), Qt::IgnoreAspectRatio,
                                                                 PanelForge::CheckedPicture::kIconSide);
    // A picture that could not be loaded leaves the button without an icon.
    if (!colorIcon.isNull())
        m_pColorPaletteBtn->setIcon(QIcon(colorIcon));
    m_pColorPaletteBtn->setStyleSheet(
        QStringLiteral("QToolButton{color:#333333;font-size: %1px;border:none solid %2;border-radius:2px;background-color:#ffffff;color: %3;}"
                       "QToolButton:pressed{background-color:%4;color: #ffffff;}")
            .arg(f)
            .arg(QLatin1String(kGrey), QLatin1String(kGrey), QLatin1String(kGrey)));
    connect(m_pColorPaletteBtn, &QToolButton::clicked, this, &SettingBackgroundWidget::SltcolorPalettleToolBtn);

    const QString slideBackColor = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::SlideBackColor);
    // The swatch only displays a colour, so it must not take a checked state when pressed.
    m_pCurrentColorBtn->setCheckable(false);
    m_pCurrentColorBtn->setChecked(false);
    m_pCurrentColorBtn->setIconSize(QSize(2 * f, 2 * f));
    m_pCurrentColorBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pCurrentColorBtn->setStyleSheet(
        QStringLiteral("QToolButton{color:#333333;font-size: %1px;border:none solid %2;border-radius:2px;background-color:%3;color: %4;}")
            .arg(f)
            .arg(QLatin1String(kGrey), slideBackColor, QLatin1String(kGrey)));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    row->addWidget(m_pPureColorLabel);
    row->addWidget(m_pColorPaletteBtn);
    row->addWidget(m_pCurrentColorBtn);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(2, 0, 2, 0);
    grid->setSpacing(1);
    // Follows the edition alone; a "ButtonColor" in the map does not change the frame of a checked
    // palette button.
    const QString accent = m_bIsLumora ? QStringLiteral("#da3b01") : QStringLiteral("#3aa501");
    for (int i = 0; i < m_listColors.size(); ++i) {
        const QString &color = m_listColors.at(i);
        auto *button = new SettingBackgroundBtn(SettingBackgroundBtn::PaletteColor, color, QString());
        button->setFixedSize(32, 32);
        button->setFont(m_buttonFont);
        button->setStyleSheet(QStringLiteral("QToolButton{background-color:%1}QToolButton:checked{border:4px solid %2;}").arg(color, accent));
        if (color == slideBackColor) {
            button->setChecked(true);
            m_strCurrentColor = color;
            setSwatchColor(color);
        }
        connect(button, &QToolButton::clicked, this, &SettingBackgroundWidget::sltPureColorBtnClicked);
        // Six to a row: index 13 lands in row 2, column 1, both counted from 0.
        grid->addWidget(button, i / 6, i % 6, Qt::AlignCenter);
        // Kept in the order of m_listColors, since sltPureColorBtnClicked uses a button's index
        // here to find its colour there.
        m_pColorBtns << button;
    }

    auto *section = new QVBoxLayout;
    section->setContentsMargins(10, 0, 10, 0);
    section->addLayout(row);
    section->addLayout(grid);
    section->setAlignment(grid, Qt::AlignCenter);
    // The palette buttons were made without a parent. Joining the page's layout makes them
    // children of this widget, which then owns them.
    page->addLayout(section);
}

// Sets the page up in picture mode, with the radio button and the first picture checked. It also
// creates the placeholders of both kinds, which switchMode needs later.
void SettingBackgroundWidget::buildPictureSection(QBoxLayout *page, int f, const QString &imageDir)
{
    m_pPictureRadio = new QRadioButton(translated(QStringLiteral("ID_SLIDE_PICTUREBACKGROUND")), this);
    m_pPictureRadio->setObjectName(QStringLiteral("pictureRadio"));
    m_pPictureRadio->setChecked(true);
    connect(m_pPictureRadio, &QRadioButton::clicked, this, &SettingBackgroundWidget::sltPicBtnClicked);

    m_pPictureScanBtn = new QToolButton(this);
    m_pPictureScanBtn->setObjectName(QStringLiteral("pictureScanButton"));
    m_pPictureScanBtn->setFixedSize(4 * f, 2 * f);
    m_pPictureScanBtn->setText(translated(QStringLiteral("ID_SLIDE_PICTURESCANBTN")));
    m_pPictureScanBtn->setStyleSheet(m_strBtnStyle);
    connect(m_pPictureScanBtn, &QToolButton::clicked, this, &SettingBackgroundWidget::sltChoosePicture);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pPictureRadio);
    row->addStretch();
    row->addWidget(m_pPictureScanBtn);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    m_listPictureIds = pictureIds();
    for (int i = 0; i < m_listPictureIds.size(); ++i) {
        // The suffix belongs to the thumbnail only. ID_SLIDE_BACKGROUND_ONE shows
        // ID_SLIDE_BACKGROUND_ONE_96X54.png, while applying it uses ID_SLIDE_BACKGROUND_ONE.png;
        // that is why the plain identifiers are read from m_listPictureIds and not from the
        // button's id().
        auto *button = new SettingBackgroundBtn(SettingBackgroundBtn::Picture, m_listPictureIds.at(i) + QStringLiteral("_96X54"), imageDir);
        button->setFixedSize(100, 60);
        // Picture presses are handled in eventFilter, so no clicked signal is connected here.
        button->installEventFilter(this);
        button->setFont(m_buttonFont);
        grid->addWidget(button, i / 2, i % 2, Qt::AlignCenter);
        m_pPictureBtns << button;
    }
    m_pPictureBtns.first()->setChecked(true);

    // m_pModeBtn points to one of these while a mode is set but no button has been pressed in it.
    // The mode can then be read from type() without a test for null.
    m_pHiddenPictureBtn = new SettingBackgroundBtn(SettingBackgroundBtn::Picture, QString(), QString());
    m_pHiddenNotebookBtn = new SettingBackgroundBtn(SettingBackgroundBtn::Notebook, QString(), QString());
    for (SettingBackgroundBtn *placeholder : {m_pHiddenPictureBtn, m_pHiddenNotebookBtn}) {
        // No layout adopts the placeholders, so they get their parent by hand. Without one they
        // would be top-level widgets that nobody deletes.
        placeholder->setParent(this);
        placeholder->hide();
    }
    m_pModeBtn = m_pHiddenPictureBtn;

    auto *section = new QVBoxLayout;
    section->setContentsMargins(10, 0, 10, 0);
    section->addLayout(row);
    section->addLayout(grid);
    section->setAlignment(grid, Qt::AlignCenter);
    page->addLayout(section);
}

// Builds the notebook buttons disabled, since the page starts in picture mode; switchMode enables
// them. Identifiers, texts and buttons are kept in three lists of the same order.
void SettingBackgroundWidget::buildNotebookSection(QBoxLayout *page, const QSize &iconSize, const QString &imageDir)
{
    // Shares its parent with the picture radio button. Radio buttons with the same parent exclude
    // each other in Qt, so no button group is needed.
    m_pNotebookRadio = new QRadioButton(translated(QStringLiteral("ID_SLIDE_SUBJECTBTN")), this);
    m_pNotebookRadio->setObjectName(QStringLiteral("notebookRadio"));
    m_pNotebookRadio->setChecked(false);
    connect(m_pNotebookRadio, &QRadioButton::clicked, this, &SettingBackgroundWidget::sltSubBtnClicked);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pNotebookRadio);
    page->addLayout(row);

    m_listNotebookIds = notebookIds(m_bIsLumora);
    m_listNotebookTexts.clear();
    for (const QString &id : qAsConst(m_listNotebookIds))
        m_listNotebookTexts << translated(id);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 10, 0);
    grid->setSpacing(2);
    // Used as a divisor below, so it has to be at least 1.
    const int columns = PanelForge::dockGridColumns(m_nWidth, m_btnSize.width());
    for (int i = 0; i < m_listNotebookIds.size(); ++i) {
        auto *button = new SettingBackgroundBtn(SettingBackgroundBtn::Notebook, m_listNotebookIds.at(i), imageDir);
        button->setText(m_listNotebookTexts.at(i));
        button->setEnabled(false);
        button->setIconSize(iconSize);
        // Replaces the style set by the button's constructor with the one the caller asked for in
        // "ToolBtnStyle".
        button->setToolButtonStyle(Qt::ToolButtonStyle(m_nToolBtnStyle));
        button->setFixedSize(m_btnSize);
        button->installEventFilter(this);
        button->setFont(m_buttonFont);
        grid->addWidget(button, i / columns, i % columns);
        m_pNotebookBtns << button;
    }
    page->addLayout(grid);
}

// Starts from the identifiers again, because the text on a button may be elided and cannot serve
// as a source. Unlike init, it fits the button texts to their width and puts the full text in the
// tool tip.
void SettingBackgroundWidget::retranslateUi()
{
    // The label is made in init, so before that there is nothing to relabel.
    if (!m_pPureColorLabel)
        return;
    m_pPureColorLabel->setText(translated(QStringLiteral("ID_SLIDE_PUREBACKGROUND")));
    m_pPictureRadio->setText(translated(QStringLiteral("ID_SLIDE_PICTUREBACKGROUND")));
    m_pNotebookRadio->setText(translated(QStringLiteral("ID_SLIDE_SUBJECTBTN")));
    setElidedText(m_pPictureScanBtn, translated(QStringLiteral("ID_SLIDE_PICTURESCANBTN")));
    setElidedText(m_pAllApplyBtn, translated(QStringLiteral("ID_SLIDE_ALLAPPLICATION")));
    m_listNotebookTexts.clear();
    for (int i = 0; i < m_pNotebookBtns.size(); ++i) {
        m_listNotebookTexts << translated(m_listNotebookIds.at(i));
        setElidedText(m_pNotebookBtns.at(i), m_listNotebookTexts.last());
    }
}

// The functions are kept and asked again at each use, so the page follows a change of slide
// without being told and stores no slide pointer. An empty function counts as having no
// presentation or no slide.
void SettingBackgroundWidget::setSlideSources(PresentationSource presentation, SlideSource slide)
{
    m_presentationSource = std::move(presentation);
    m_slideSource = std::move(slide);
}

IZBPresentation *SettingBackgroundWidget::presentation() const
{
    return m_presentationSource ? m_presentationSource() : nullptr;
}

IZBSlide *SettingBackgroundWidget::currentSlide() const
{
    return m_slideSource ? m_slideSource() : nullptr;
}

// Both are needed: the change concerns the slide but is carried out by the presentation.
bool SettingBackgroundWidget::hasCurrentSlide() const
{
    return presentation() && currentSlide();
}

// Sends one property of the current slide to the presentation. Pressing the first colour, for
// instance, sends "ID" with the slide's own ID and "BackColor" with the single value #fe0000.
// Without a slide nothing is sent and the result is false, so callers need no test of their own
// just to be able to call it.
bool SettingBackgroundWidget::updateCurrentSlide(const QString &key, const QVariantList &values)
{
    if (!hasCurrentSlide())
        return false;
    IZBSlide *slide = currentSlide();
    QVariantMap changes;
    changes.insert(QStringLiteral("ID"), QVariantList{slide->getParameters(QStringLiteral("ID"))});
    changes.insert(key, values);
    presentation()->updateSlides({slide}, changes);
    return true;
}

// Paints the swatch and no more: the slide and m_strCurrentColor are left to the caller.
void SettingBackgroundWidget::setSwatchColor(const QString &color)
{
    m_pCurrentColorBtn->setStyleSheet(QStringLiteral("QToolButton{color:#333333;border:none solid %1;border-radius:2px;background-color:%2;color: %3;}")
                                          .arg(QLatin1String(kGrey), color, QLatin1String(kGrey)));
}

// Null unchecks the whole palette. setChecked does not send clicked, so this cannot lead back into
// sltPureColorBtnClicked.
void SettingBackgroundWidget::checkPaletteButton(const SettingBackgroundBtn *checked)
{
    for (SettingBackgroundBtn *button : qAsConst(m_pColorBtns))
        button->setChecked(button == checked);
}

// Displays a colour without applying it; neither the slide nor m_strCurrentColor is touched. A
// colour outside the palette leaves no button checked.
void SettingBackgroundWidget::showSlideColor(const QString &color)
{
    setSwatchColor(color);
    for (SettingBackgroundBtn *button : qAsConst(m_pColorBtns))
        button->setChecked(button->id() == color);
}

void SettingBackgroundWidget::grabScreenWidgetToSlider(QString path)
{
    updateCurrentSlide(QStringLiteral("AttachFile"), {path});
}

void SettingBackgroundWidget::sltPureColorBtnClicked()
{
    // sender() is null when the slot is called directly instead of through a signal.
    auto *pressed = dynamic_cast<SettingBackgroundBtn *>(sender());
    if (!pressed)
        return;
    // Without a slide to dress the press changes nothing, not even the check.
    if (!hasCurrentSlide()) {
        // A checkable button has already toggled by the time it sends clicked, so toggling it once
        // more restores the earlier state.
        pressed->setChecked(!pressed->isChecked());
        return;
    }
    const int i = m_pColorBtns.indexOf(pressed);
    if (i < 0)
        return;
    m_strCurrentColor = m_listColors.at(i);
    // Also checks the pressed button again if it was the checked one, which the click has just
    // switched off.
    checkPaletteButton(pressed);
    updateCurrentSlide(QStringLiteral("BackColor"), {m_strCurrentColor});
    setSwatchColor(m_strCurrentColor);
}

// A runner, when set, takes the place of the modal exec(); its result is read as a dialog code in
// the same way.
int SettingBackgroundWidget::runColorDialog(QColorDialog &dialog)
{
    return m_colorDialogRunner ? m_colorDialogRunner(dialog) : dialog.exec();
}

// Lets the user pick a colour outside the palette. Slide, swatch and remembered colour change only
// after the dialog was accepted with a valid colour.
void SettingBackgroundWidget::SltcolorPalettleToolBtn(bool flag)
{
    Q_UNUSED(flag)
    if (!hasCurrentSlide())
        return;
    QColorDialog dialog(QColor(0, 255, 0));
    // The buttons below are relabelled, so the dialog must be our own widget.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (auto *box = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
            ok->setText(translated(QStringLiteral("ID_ZB_ITEM_OK")));
        if (QPushButton *cancel = box->button(QDialogButtonBox::Cancel))
            cancel->setText(translated(QStringLiteral("ID_ZB_ITEM_CANCEL")));
    }
    // Qt offers no accessor for the screen colour button, so it is found by its English label.
    // Searching within the text allows for a mnemonic mark in it; if Qt's own texts are translated
    // there is no match and the label stays as it is.
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        qCDebug(lcPanelForge) << "btn->text():" << button->text() << button->objectName();
        if (button->text().contains(QLatin1String("Pick Screen Color"))) {
            button->setText(translated(QStringLiteral("ID_Pick_Screen_Color")));
            break;
        }
    }
    if (runColorDialog(dialog) != QDialog::Accepted)
        return;
    const QColor color = dialog.selectedColor();
    // selectedColor() is set when the dialog itself is accepted. A runner that returns Accepted
    // without accepting the dialog ends here.
    if (!color.isValid())
        return;
    // Two hexadecimal digits for each channel, without alpha: red 255, green 144 and blue 0 give
    // #FF9000.
    const QString name = QString::asprintf("#%02X%02X%02X", color.red(), color.green(), color.blue());
    updateCurrentSlide(QStringLiteral("BackColor"), {name});
    setSwatchColor(name);
    // A colour from the dialog leaves the palette unchecked, even if one of its buttons has the
    // same colour.
    checkPaletteButton(nullptr);
    m_strCurrentColor = name;
}

// An empty result means that no file was chosen, as with getOpenFileName. A chooser function, when
// set, gets the same start folder and filter.
QString SettingBackgroundWidget::chooseFile()
{
    const QString startDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::OpenOrSaveDir);
    const QString filter = QStringLiteral("Images (*.png *.jpeg *.jpg)");
    if (m_fileChooser)
        return m_fileChooser(this, startDir, filter);
    return QFileDialog::getOpenFileName(this, QString(), startDir, filter);
}

void SettingBackgroundWidget::sltChoosePicture(bool)
{
    if (!hasCurrentSlide())
        return;
    const QString path = chooseFile();
    if (path.isEmpty())
        return;
    // Remembers the folder under the key that chooseFile reads, so the next choice starts there. A
    // cancelled choice has returned before this and leaves the folder alone.
    if (IZBFrame *frame = m_pIApp ? m_pIApp->getFrame() : nullptr)
        frame->setParameters(PanelForge::FrameKeys::OpenOrSaveDir.text, QFileInfo(path).path());
    updateCurrentSlide(QStringLiteral("AttachFile"), {path});
    // From now on this file comes before the mode's own picture in allAppLicationClicked, until a
    // picture or notebook press or a change of mode clears it.
    m_strPicturePath = path;
    // The chosen file is none of the ready-made backgrounds, so no button may stay checked.
    for (SettingBackgroundBtn *button : m_pNotebookBtns + m_pPictureBtns)
        button->setChecked(false);
}

// Handles presses on picture and notebook buttons before the buttons see them. Returning true
// swallows the press, so the button does not toggle by itself and the check marks are set here
// alone. Palette buttons and other events take the normal way.
bool SettingBackgroundWidget::eventFilter(QObject *obj, QEvent *event)
{
    auto *pressed = event->type() == QEvent::MouseButtonPress ? dynamic_cast<SettingBackgroundBtn *>(obj) : nullptr;
    if (!pressed || (pressed->type() != SettingBackgroundBtn::Picture && pressed->type() != SettingBackgroundBtn::Notebook))
        return QWidget::eventFilter(obj, event);

    const bool picture = pressed->type() == SettingBackgroundBtn::Picture;
    QRadioButton *radio = picture ? m_pPictureRadio : m_pNotebookRadio;
    // A filter is asked before the button looks at its own enabled state, so presses on the
    // disabled buttons of the other mode arrive here too and have to be turned away.
    if (!radio->isChecked()) {
        pressed->setChecked(false);
        return false;
    }
    // Swallowed without effect: with no slide to change, the check marks should not move either.
    if (!hasCurrentSlide())
        return true;
    // Buttons and identifiers are in the same order, so one index serves both lists.
    const QVector<SettingBackgroundBtn *> &buttons = picture ? m_pPictureBtns : m_pNotebookBtns;
    const QStringList &ids = picture ? m_listPictureIds : m_listNotebookIds;
    for (int i = 0; i < buttons.size(); ++i) {
        SettingBackgroundBtn *button = buttons.at(i);
        if (button != pressed) {
            button->setChecked(false);
            continue;
        }
        (picture ? m_nPictureIndex : m_nNotebookIndex) = i;
        button->setChecked(true);
        // From here the mode is read from the pressed button, which has the same type as the
        // placeholder it replaces.
        m_pModeBtn = button;
        QVariantList files{backgroundFilePath(ids.at(i))};
        // The first entry of each kind stands for no picture.
        if (i == 0)
            files << QString();
        updateCurrentSlide(QStringLiteral("AttachFile"), files);
        // The press overrides a file chosen earlier, which allAppLicationClicked would otherwise
        // still prefer.
        m_strPicturePath.clear();
    }
    return true;
}

// Makes the buttons of one kind available and disables the others. It sends nothing to the slide;
// that waits for a press on a button or for allAppLicationClicked. The index goes back to 0 and a
// chosen file is forgotten, so the new mode starts from its first entry.
void SettingBackgroundWidget::switchMode(int kind)
{
    // Choosing the mode that is already set must not reset its index or drop a chosen file.
    if (m_pModeBtn->type() == kind)
        return;
    const bool picture = kind == SettingBackgroundBtn::Picture;
    const QVector<SettingBackgroundBtn *> &chosen = picture ? m_pPictureBtns : m_pNotebookBtns;
    const QVector<SettingBackgroundBtn *> &other = picture ? m_pNotebookBtns : m_pPictureBtns;
    m_pModeBtn->setChecked(false);
    for (SettingBackgroundBtn *button : chosen)
        button->setEnabled(true);
    // Nothing has been pressed in the new mode yet, so the placeholder carries its type.
    m_pModeBtn = picture ? m_pHiddenPictureBtn : m_pHiddenNotebookBtn;
    if (!chosen.isEmpty())
        chosen.first()->setChecked(true);
    (picture ? m_nPictureIndex : m_nNotebookIndex) = 0;
    m_strPicturePath.clear();
    for (SettingBackgroundBtn *button : other)
        button->setEnabled(false);
    // Choosing a file is part of picture mode, so the button is disabled and greyed in notebook
    // mode.
    m_pPictureScanBtn->setEnabled(picture);
    m_pPictureScanBtn->setStyleSheet(picture ? m_strBtnStyle : m_strBtnStyleDisabled);
}

void SettingBackgroundWidget::sltPicBtnClicked(bool checked)
{
    // A click on a radio button that is already on also arrives with true; switchMode then returns
    // early.
    if (checked)
        switchMode(SettingBackgroundBtn::Picture);
}

void SettingBackgroundWidget::sltSubBtnClicked(bool checked)
{
    if (checked)
        switchMode(SettingBackgroundBtn::Notebook);
}

// Sends the remembered colour and background to the slides of the presentation in a single call.
// It needs no current slide, only a presentation that yields at least one slide.
void SettingBackgroundWidget::allAppLicationClicked()
{
    IZBPresentation *presentation = this->presentation();
    if (!presentation)
        return;
    QVector<IZBSlide *> slides;
    QVariantList ids;
    const int count = presentation->getSlideCount();
    for (int i = 0; i < count; ++i) {
        IZBSlide *slide = presentation->getSlide(i);
        // Skipping a null slide before either list grows keeps `ids` and `slides` in step, entry
        // for entry.
        if (!slide)
            continue;
        ids << slide->getParameters(QStringLiteral("ID"));
        slides << slide;
    }
    if (slides.isEmpty())
        return;

    // Empty as long as no colour was picked here and the frame's colour was not found in the
    // palette.
    if (m_strCurrentColor.isEmpty())
        m_strCurrentColor = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::SlideBackColor);
    const QVariantList colors{m_strCurrentColor};
    qCDebug(lcPanelForge) << "colors=" << colors;

    QVariantList files;
    // A file chosen by the user comes first; the button indexes count only without one.
    if (!m_strPicturePath.isEmpty()) {
        files << m_strPicturePath;
    } else {
        const bool picture = m_pModeBtn->type() == SettingBackgroundBtn::Picture;
        const int index = picture ? m_nPictureIndex : m_nNotebookIndex;
        // value() gives an empty string for an index outside the list, where at() would assert.
        files << backgroundFilePath((picture ? m_listPictureIds : m_listNotebookIds).value(index));
        if (index == 0)
            files << backgroundFilePath(QString());
    }

    QVariantMap changes;
    // There is one ID for each slide but a single colour for all of them: three slides give three
    // IDs and one "BackColor" entry.
    changes.insert(QStringLiteral("ID"), ids);
    changes.insert(QStringLiteral("BackColor"), colors);
    changes.insert(QStringLiteral("AttachFile"), files);
    presentation->updateSlides(slides, changes);
}
