// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/helpaboutpage.h"

#include "common/cancelwarning.h"
#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/initguard.h"
#include "common/shadowcard.h"
#include "common/toolbuttonicons.h"
#include "panelforgelog.h"
#include "platform/zbtoolbeltfunctions.h"
#include "common/languagecode.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Section of "version.ini" that holds the version lines. With the group open, a key such as
// "Title" is looked up as "versionInformation/Title".
const char VersionGroup[] = "versionInformation";

// The label belongs to `parent` and starts without text; the object name lets style sheets and
// findChild address it.
QLabel *centredLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The page is created without a Qt parent, so destroying the host window does not delete it and
// its creator has to manage its lifetime. `parent` is only remembered for placing warnings, in a
// QPointer that turns null if that window goes away.
HelpAboutPage::HelpAboutPage(QWidget *parent, const Variant &variant)
    : QWidget(nullptr)
    , m_pParentWidget(parent)
    , m_variant(variant)
{
}

HelpAboutPage::~HelpAboutPage() = default;

void HelpAboutPage::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void HelpAboutPage::setWarningRunner(WarningRunner runner)
{
    m_warningRunner = std::move(runner);
}

// Can be called again: size, flags, position and settings are applied each time, while the
// children are built on the first successful call only. If canInit refuses, nothing is changed and
// the page stays unbuilt.
void HelpAboutPage::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pIApp, "HelpAboutPage::init"))
        return;
    // Kept because versionFilePath may need "ExePath" from it whenever the version file is read
    // again, long after init.
    m_initMap = map;
    setFixedSize(m_variant.size);
    // Changing window flags hides a window that is already visible, so the page has to be shown
    // after init.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The page filters its own events, which is how eventFilter sees the loss of activation.
    // Installing the same filter again does not make it run twice.
    installEventFilter(this);
    // Must precede the build, as the close button and the title bar derive their size from it.
    m_nFontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);

    const QDesktopWidget *desktop = QApplication::desktop();
    // Uses the fixed size set above: a 420 wide page on a 1920 wide desktop starts at x = 750.
    move((desktop->width() - width()) / 2, (desktop->height() - height()) / 2);

    // The page is built once; a later init only reads its settings again.
    if (!m_pUserManualBtn) {
        // buildChildren sets m_pUserManualBtn, the pointer tested above, and so closes this branch
        // for later calls. The widgets must exist before buildHeader and layOut place them, and
        // connecting here keeps one click from opening the manual twice.
        buildChildren();
        layOut(buildHeader());
        connect(m_pUserManualBtn, &QToolButton::clicked, this, &HelpAboutPage::UserManualBtnClicked);
    }
    ReadSettings();
    retranslateUi();
}

// Creates the widgets without placing them. Most texts are left out on purpose: retranslateUi and
// ReadSettings fill them in.
void HelpAboutPage::buildChildren()
{
    m_pHelpLabel = centredLabel(this, QStringLiteral("helpHeading"));
    m_pTitleLabel = centredLabel(this, QStringLiteral("helpTitle"));
    m_pVersionLabel = centredLabel(this, QStringLiteral("helpVersion"));
    m_pCopyrightLabel = centredLabel(this, QStringLiteral("helpCopyright"));
    m_pCopyrightLineLabel = centredLabel(this, QStringLiteral("helpCopyrightLine"));
    m_pLogoLabel = centredLabel(this, QStringLiteral("helpLogo"));
    // Overrides the centring from centredLabel, since the heading stands at the left end of the
    // header row.
    m_pHelpLabel->setAlignment(Qt::AlignLeft);
    m_pHelpLabel->setStyleSheet(m_variant.headingStyle);

    m_pCloseBtn = new QToolButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("helpClose"));
    m_pCloseBtn->setFixedSize(m_nFontHeight + 10, m_nFontHeight + 10);
    const QPixmap close = PanelForge::CheckedPicture::pixmap(selectpixmap(QStringLiteral("ID_SYSTEM_SETUP_CLOSE")));
    m_pCloseBtn->setIcon(close);
    m_pCloseBtn->setIconSize(close.size());
    m_pCloseBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pCloseBtn->setStyleSheet(m_variant.closeStyle);
    // close() hides the page and, unless Qt::WA_DeleteOnClose is set on it, leaves the object
    // alive, so it can be shown again without being rebuilt.
    connect(m_pCloseBtn, &QToolButton::clicked, this, &QWidget::close);

    m_pLogoLabel->setPixmap(PanelForge::CheckedPicture::pixmap(selectpixmap(QStringLiteral("help_Logo"))));

    m_pUserManualBtn = new QToolButton(this);
    m_pUserManualBtn->setObjectName(QStringLiteral("helpManual"));
    const QPixmap manual = setToolButtonIcons(selectpixmap(QStringLiteral("ID_SYSTEM_HELP_USERSMANUAL")), QSize(32, 32));
    // Without a picture the button keeps no icon and shows its text alone.
    if (!manual.isNull())
        m_pUserManualBtn->setIcon(manual);
    m_pUserManualBtn->setIconSize(QSize(32, 32));
    m_pUserManualBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pUserManualBtn->setAutoRaise(true);
    m_pUserManualBtn->setStyleSheet(
        QStringLiteral("QToolButton{background-color:#ffffff;border:1px solid %1;color: %1;font-size: 16px;border-radius:5px;}"
                       "QToolButton:pressed{background-color:%1;border:1px solid %1;color: #ffffff;}")
            .arg(m_variant.accent));

    // Applies to the labels inside the page. A widget's own style sheet wins over its ancestor's,
    // which is why the title can still have its 24px font.
    setStyleSheet(QStringLiteral("QLabel{color: #333333;font-size: 14px;}"));
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{color: #333333;font-size: 24px}"));
}

// Returns a layout that has no parent yet. layOut has to add it to the column, which then takes
// ownership and moves the header's widgets to the right parent.
QLayout *HelpAboutPage::buildHeader()
{
    if (m_variant.card) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(10, 10, 10, 10);
        row->addWidget(m_pHelpLabel);
        row->addStretch();
        row->addWidget(m_pCloseBtn);
        auto *line = new QFrame(this);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("QFrame{border:1px solid #cfcfcf}"));
        auto *header = new QVBoxLayout;
        header->setSpacing(0);
        header->setContentsMargins(0, 0, 0, 0);
        header->addLayout(row);
        header->addWidget(line);
        return header;
    }
    auto *titleBar = new QFrame(this);
    titleBar->setObjectName(QStringLiteral("helpTitleBar"));
    titleBar->setFixedSize(420, m_nFontHeight + 30);
    // QLabel derives from QFrame, so this rule also reaches the heading label inside the bar and
    // gives it the accent as background, unless its own style says otherwise.
    titleBar->setStyleSheet(QStringLiteral("QFrame{background-color: %1;}").arg(m_variant.accent));
    // Installing the row on the bar makes the heading and the close button children of the bar.
    auto *row = new QHBoxLayout(titleBar);
    row->addWidget(m_pHelpLabel);
    row->addStretch();
    row->addWidget(m_pCloseBtn);
    auto *header = new QVBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(titleBar);
    return header;
}

void HelpAboutPage::layOut(QLayout *header)
{
    auto *manualRow = new QHBoxLayout;
    manualRow->setContentsMargins(0, 0, 0, 0);
    manualRow->addStretch();
    manualRow->addWidget(m_pUserManualBtn);
    manualRow->addStretch();

    QVBoxLayout *column = nullptr;
    if (m_variant.card) {
        column = new QVBoxLayout(PanelForge::addShadowCard(this));
        m_pCopyrightLineLabel->setFixedHeight(30);
    } else {
        column = new QVBoxLayout(this);
    }
    column->setSpacing(10);
    column->setContentsMargins(0, 0, 0, 20);
    column->addLayout(header);
    // A card gets one stretch above the logo and two below the manual button, so the block floats
    // somewhat above the middle. Without a card the logo follows the title bar directly.
    if (m_variant.card)
        column->addStretch();
    column->addWidget(m_pLogoLabel);
    column->addWidget(m_pTitleLabel);
    column->addWidget(m_pVersionLabel);
    column->addLayout(manualRow);
    column->addStretch();
    if (m_variant.card)
        column->addStretch();
    column->addWidget(m_pCopyrightLabel);
    column->addWidget(m_pCopyrightLineLabel);
}

void HelpAboutPage::retranslateUi()
{
    // Nothing to translate before init has built the page.
    if (!m_pCloseBtn)
        return;
    m_pCloseBtn->setToolTip(QObject::tr("ID_SYSTEM_SETUP_CLOSE"));
    m_pHelpLabel->setText(QObject::tr("ID_SYSTEM_HELP"));
    const QString manual = QObject::tr("ID_SYSTEM_HELP_USERSMANUAL");
    if (m_variant.elideManualText) {
        // The elided text fits the width the button has at the time of this call; the tool tip
        // keeps the full name readable.
        m_pUserManualBtn->setToolTip(manual);
        m_pUserManualBtn->setText(
            m_pUserManualBtn->fontMetrics().elidedText(manual, Qt::ElideRight, m_pUserManualBtn->width()));
    } else {
        m_pUserManualBtn->setText(manual);
    }
    ReadSettings();
}

// Reads the image folder afresh on each call and also stores the folder and the path in members,
// so it is not const. The folder must end with a separator: "img/" and "help_Logo" give
// "img/other/help_Logo.png".
QString HelpAboutPage::selectpixmap(QString mystrID)
{
    m_strImageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);
    m_strPixmapPath = QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, QStringLiteral("other"), mystrID, QStringLiteral("png"));
    return m_strPixmapPath;
}

// Adds the separator itself, so the folder comes without one. A variant that uses "ExePath" relies
// on the map given to init, which therefore has to contain that key.
QString HelpAboutPage::versionFilePath() const
{
    const QString folder = m_variant.versionFileInExePath ? m_initMap.value(QStringLiteral("ExePath")).toString()
                                                          : QCoreApplication::applicationDirPath();
    return folder + QStringLiteral("/version.ini");
}

void HelpAboutPage::ReadSettings()
{
    const QString path = versionFilePath();
    qCDebug(lcPanelForge) << "ReadSettings" << path;
    QSettings settings(path, QSettings::IniFormat);
    // Set before the first value is read, so that non-ASCII text in the file is decoded as UTF-8.
    settings.setIniCodec("UTF-8");
    // Whatever a damaged file does not yield shows its default.
    settings.beginGroup(QLatin1String(VersionGroup));
    // The fallback stands in for an absent key only; a key that is present with an empty value
    // shows an empty line.
    const auto value = [&](const VersionKey &key) { return settings.value(key.key, key.fallback).toString(); };
    m_pTitleLabel->setText(value(m_variant.title));
    m_pVersionLabel->setText(value(m_variant.version));
    m_pCopyrightLineLabel->setText(value(m_variant.copyrightLine));
    settings.endGroup();
}

void HelpAboutPage::WriteSettings()
{
    const QString path = versionFilePath();
    QSettings settings(path, QSettings::IniFormat);
    settings.clear();
    settings.setIniCodec("UTF-8");
    settings.beginGroup(QLatin1String(VersionGroup));
    settings.setValue(QStringLiteral("Title"), m_pTitleLabel->text());
    settings.setValue(QStringLiteral("version"), m_pVersionLabel->text());
    settings.setValue(QStringLiteral("Version"), m_pVersionLabel->text());
    settings.setValue(QStringLiteral("Period"), m_pCopyrightLineLabel->text());
    settings.setValue(QStringLiteral("Website"), m_pCopyrightLineLabel->text());
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcPanelForge) << "HelpAboutPage: could not write" << path;
}

// Picks the file in two steps, language first and fallback second. The fallback is returned
// without a check, so the caller has to test that it exists.
QString HelpAboutPage::manualCandidate() const
{
    const QString helpDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::HelpDir);
    const QString language = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Language);
    // The language comes from the settings file and becomes part of the
    // file name: one that could name a file elsewhere takes the fallback.
    if (!PanelForge::isPlainLanguageCode(language)) {
        qCWarning(lcPanelForge) << "HelpAboutPage: refused the language code" << language;
        return helpDir + m_variant.fallbackManual;
    }
    // English has a short file name, whatever the case of the code: "en_us" gives "/Help_en.pdf",
    // while "de_DE" gives "/Help_de_DE.pdf".
    QString candidate = language.compare(QLatin1String("en_US"), Qt::CaseInsensitive) == 0
                            ? helpDir + QStringLiteral("/Help_en.pdf")
                            : helpDir + QStringLiteral("/Help_") + language + QStringLiteral(".pdf");
    qCDebug(lcPanelForge) << "UserManual helpDir:" << candidate;
    // isFile() also rejects a folder of that name. The fallback is appended directly to helpDir,
    // so it has to start with its own separator.
    if (!QFileInfo(candidate).isFile())
        candidate = helpDir + m_variant.fallbackManual;
    return candidate;
}

void HelpAboutPage::UserManualBtnClicked()
{
    const QString candidate = manualCandidate();
    // Covers the unchecked fallback: if neither manual exists, the user gets a warning and nothing
    // is opened.
    if (!QFileInfo(candidate).isFile()) {
        warnMissingManual();
        return;
    }
    qCDebug(lcPanelForge) << "helpDir" << candidate;
    ZBToolbeltFunctions functions;
    functions.executeExe(QStringLiteral("open"), candidate, QString(""), QString());
}

// The box goes over the host's window because this page hides itself once another window takes the
// activation. The runner is passed on so that a caller can replace the modal box.
void HelpAboutPage::warnMissingManual()
{
    PanelForge::showCancelWarning(m_pParentWidget, QString(), QObject::tr("ID_WARNINGBOX_HELPFILES"), QObject::tr("ID_ZB_ITEM_CANCEL"),
                                  m_warningRunner);
}

bool HelpAboutPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        // Returning true ends the handling of this event. Every other event passes through with
        // false, which the page needs in order to work normally, as the filter sees all its
        // events.
        return true;
    }
    return false;
}

// Remembers where inside the page the drag began. Labels leave mouse presses unhandled, so these
// reach the page too, and it can be dragged by its texts.
void HelpAboutPage::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = true;
    m_dragOffset = event->pos();
    QWidget::mousePressEvent(event);
}

void HelpAboutPage::mouseMoveEvent(QMouseEvent *event)
{
    // Keeps the grabbed point under the cursor: pressed at (30, 20) inside the page, a cursor at
    // global (150, 130) puts the page's corner at (120, 110).
    if (m_bPressed)
        move(event->globalPos() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void HelpAboutPage::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}
