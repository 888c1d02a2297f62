// SPDX-License-Identifier: LGPL-2.1-or-later
#include "toolbarpanel/zbtoolbartitlepanel.h"

#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/framesetting.h"
#include "panelforgelog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Turns a map of options into a finished title bar: init has getInitParameters read the options,
// fill in defaults and fix the size, then creates the label, the close button if one is named, and
// the line. The frame values come through the application pointer, so that has to be set first.
// The panel keeps the identifiers rather than the translated texts, which lets setTitle and
// retranslateUi look the texts up again later. A click on the close button is only passed on as a
// signal; the panel hides nothing itself.
ZBToolbarTitlePanel::ZBToolbarTitlePanel(QWidget *parent)
    : QWidget(parent)
    , m_pParent(parent)
{
    // The background comes from a style sheet on a plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
}

void ZBToolbarTitlePanel::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

// Runs at the start of init, because the widgets built there take their sizes, colours and
// identifiers from the members set here. The font size is the one value that comes from the frame
// while its neighbours come from the map.
void ZBToolbarTitlePanel::getInitParameters(QVariantMap map)
{
    // Appended without a separator, so the result is a subfolder only if the frame's value ends
    // with a slash.
    m_strIconDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir) + QStringLiteral("other");
    m_strPixmapPostfix = map.value(QStringLiteral("PixmapPostfix")).toString();
    m_setFontSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    m_setFontColor = map.value(QStringLiteral("FontColor")).toString();
    m_setBackgroundColor = map.value(QStringLiteral("BackgroundColor")).toString();
    m_TitleID = map.value(QStringLiteral("TitleID")).toString();
    m_CloseBtnID = map.value(QStringLiteral("CloseBtnID")).toString();
    qCDebug(lcPanelForge) << "ZBToolbarTitlePanel::getInitParameters" << m_strPixmapPostfix << m_setFontSize
                          << m_setFontColor << m_setBackgroundColor << m_TitleID << m_CloseBtnID;

    if (m_strPixmapPostfix.isEmpty()) {
        qCDebug(lcPanelForge) << "ZBToolbarTitlePanel: postfix png";
        m_strPixmapPostfix = QStringLiteral("png");
    }
    // The height, the label's font and the button's size are all computed from this number, so a
    // zero would collapse the bar.
    if (m_setFontSize == 0) {
        qCDebug(lcPanelForge) << "ZBToolbarTitlePanel: font size 12";
        m_setFontSize = 12;
    }
    if (m_setFontColor.isEmpty()) {
        qCDebug(lcPanelForge) << "ZBToolbarTitlePanel: font colour #333333";
        m_setFontColor = QStringLiteral("#333333");
    }
    if (m_setBackgroundColor.isEmpty()) {
        qCDebug(lcPanelForge) << "ZBToolbarTitlePanel: background #f0f0f0";
        m_setBackgroundColor = QStringLiteral("#f0f0f0");
    }
    if (m_TitleID.isEmpty())
        qCDebug(lcPanelForge) << "ZBToolbarTitlePanel: no title";

    const QString edition = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::AppName);
    const int parentWidth = m_pParent ? m_pParent->width() : width();
    // At font size 12 the first edition gets a height of 36 and the second one of 42. For another
    // name no size is fixed and the layouts decide. The width is read once, so the parent should
    // already have its final width.
    if (edition == QLatin1String("Lumora"))
        setFixedSize(parentWidth, 3 * m_setFontSize);
    else if (edition == QLatin1String("Slatewise"))
        setFixedSize(parentWidth, m_setFontSize + 30);
    qCDebug(lcPanelForge) << "ZBToolbarTitlePanel size:" << size();
    setPanelBackgroundColor(m_setBackgroundColor);
}

// Call it once per panel: each call creates the widgets and the top layout anew, and a widget can
// hold only one layout.
void ZBToolbarTitlePanel::init(const QVariantMap &map)
{
    getInitParameters(map);
    const int f = m_setFontSize;

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setAlignment(Qt::AlignVCenter);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 20, 0);
    // The stretch of 1 against the button's 0 gives the label all spare width and keeps the button
    // at the right edge.
    row->addWidget(m_pTitleLabel, 1);
    m_pTitleLabel->setText(PanelForge::identifierText(m_TitleID));
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: %1px;color: %2;}").arg(f + 2).arg(m_setFontColor));

    // Without an identifier m_pCloseButton stays null, which is why retranslateUi tests it.
    if (!m_CloseBtnID.isEmpty()) {
        const QString path = QStringLiteral("%1/%2.%3").arg(m_strIconDir, m_CloseBtnID, m_strPixmapPostfix);
        qCDebug(lcPanelForge) << "ZBToolbarTitlePanel close icon:" << path;
        m_pCloseButton = new QToolButton(this);
        m_pCloseButton->setStyleSheet(QStringLiteral("QToolButton{background-color:transparent;border:1px solid transparent;}"));
        m_pCloseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_pCloseButton->setIcon(PanelForge::CheckedPicture::icon(path));
        // At font size 12 the icon is 22 wide and the button 24, which leaves one pixel on each
        // side for the transparent border.
        m_pCloseButton->setIconSize(QSize(f + 10, f + 10));
        m_pCloseButton->setFixedSize(f + 12, f + 12);
        m_pCloseButton->setAutoRaise(true);
        m_pCloseButton->setCheckable(false);
        m_pCloseButton->setToolTip(PanelForge::identifierText(m_CloseBtnID));
        row->addWidget(m_pCloseButton, 0);
        connect(m_pCloseButton, &QToolButton::clicked, this, &ZBToolbarTitlePanel::slotClickedClose);
    }

    m_pLine = new QFrame(this);
    m_pLine->setFixedHeight(1);
    m_pLine->setStyleSheet(QStringLiteral("QFrame{background-color: #bfbfbf;}"));

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // The row has no parent until this call hands it to the top layout.
    m_pLayout->addLayout(row);
    m_pLayout->addWidget(m_pLine);
}

// Before init only the identifier is stored, and init then replaces it with the one from the map;
// a title meant to last is set afterwards.
void ZBToolbarTitlePanel::setTitle(const QString &titleID)
{
    m_TitleID = titleID;
    if (m_pTitleLabel)
        m_pTitleLabel->setText(PanelForge::identifierText(m_TitleID));
}

void ZBToolbarTitlePanel::retranslateUi()
{
    if (m_pTitleLabel)
        m_pTitleLabel->setText(PanelForge::identifierText(m_TitleID));
    if (m_pCloseButton)
        m_pCloseButton->setToolTip(PanelForge::identifierText(m_CloseBtnID));
}

// The selector names the class, so the colour does not spread to the label and the button as a
// bare declaration would. Each call replaces the panel's whole style sheet.
void ZBToolbarTitlePanel::setPanelBackgroundColor(const QString &color)
{
    setStyleSheet(QStringLiteral("ZBToolbarTitlePanel{background-color: %1;}").arg(color));
}

void ZBToolbarTitlePanel::slotClickedClose(bool bChecked)
{
    Q_UNUSED(bChecked)
    emit siganlClickedCloseWidget();
}
