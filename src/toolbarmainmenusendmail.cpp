// SPDX-License-Identifier: LGPL-2.1-or-later
#include "toolbarmainmenusendmail.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/popupchrome.h"
#include "common/windowdrag.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Builds a small frameless window of mail commands and reports which one was clicked. The
// constructor fills the identifier list and sets the window flags; init then reads sizes, edition
// name and icon folder from the frame, makes one button per identifier and arranges them to suit
// the edition. The identifier list and the button list run in parallel, and retranslateUi depends
// on that order. A click reaches btnPanelClicked, which passes the button's identifier on.
ToolbarMainMenuSendMail::ToolbarMainMenuSendMail(QWidget *parent)
    : DeactivateHide(parent)
{
    new WindowDrag(this);
    initButtonInfo();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void ToolbarMainMenuSendMail::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ToolbarMainMenuSendMail::initButtonInfo()
{
    // Appends to the list, and the constructor has already made the one call needed: init makes a
    // button per entry, while its height is worked out for three.
    m_listID << QStringLiteral("IDR_ZB_SENDMAIL_ZBTX") << QStringLiteral("IDR_ZB_SENDMAIL_PDF")
             << QStringLiteral("IDR_ZB_SENDMAIL_PPT");
}

QString ToolbarMainMenuSendMail::selectpixmap(QString name, QString folder)
{
    m_strImageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);
    // The image folder must end in its own separator, since none is put between it and the folder
    // name. All four parts go into one arg call, so a percent sign in a path is not taken for a
    // placeholder.
    m_strIconPath = QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, folder, name, QStringLiteral("png"));
    return m_strIconPath;
}

void ToolbarMainMenuSendMail::init()
{
    // The title label is made on the first run, so it doubles as the mark that the content exists,
    // and a second call adds nothing.
    if (!PanelForge::canInit(m_pIApp, "ToolbarMainMenuSendMail::init") || m_pTitleLabel)
        return;
    m_nFontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    m_buttonSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    // One font height is added both ways: a button size of 64 by 64 with font height 16 gives an
    // 80 by 80 cell, and so a window 280 wide and 16 + 100 + 240 = 356 high.
    m_cellSize = m_buttonSize + QSize(m_nFontHeight, m_nFontHeight);
    m_strAppName = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::AppName);
    const QString accent = m_strAppName == QLatin1String("Slatewise") ? QStringLiteral("#3aa501") : QStringLiteral("#da3b01");

    // The cell's width sets the height too: the cells are square.
    setFixedSize(m_cellSize.width() + 200, m_nFontHeight + 100 + 3 * m_cellSize.width());

    m_pTitleLabel = new QLabel(PanelForge::identifierText(QStringLiteral("IDR_ZB_SENDMAIL")), this);
    // selectpixmap reads the image folder the close button's icon lies in.
    selectpixmap(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"), QStringLiteral("other"));
    m_pCloseButton = PopupChrome::addCloseButton(this, this, m_strImageDir, m_nFontHeight);
    m_pCloseButton->setAutoRaise(true);
    m_pCloseButton->setStyleSheet(QStringLiteral("QToolButton{background-color:transparent;border-radius:3px;}"));
    QFrame *separator = PopupChrome::addSeparator(this);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(10, 10, 10, 10);
    const QString buttonStyle =
        QStringLiteral("QToolButton{background-color: transparent;border:1px solid #e5e5e5;border-radius:2px; "
                       "font-size: %1px; color: #333333;}"
                       "QToolButton:pressed{background-color: transparent; border:1px solid %2;}")
            .arg(m_nFontHeight)
            .arg(accent);
    for (const QString &id : qAsConst(m_listID)) {
        QToolButton *button = PopupChrome::addCommandButton(this, id, QSize(m_cellSize.width() + 160, m_cellSize.height()),
                                                            selectpixmap(id, QStringLiteral("64_64")), m_buttonSize,
                                                            buttonStyle);
        column->addWidget(button, 0, Qt::AlignCenter);
        connect(button, &QToolButton::clicked, this, &ToolbarMainMenuSendMail::btnPanelClicked);
        m_buttons << button;
    }

    if (m_strAppName == QLatin1String("Lumora")) {
        m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 16px;color: #ffffff;}"));
        QFrame *titleBar = PopupChrome::addLumoraTitleBar(this, m_nFontHeight);
        auto *titleLayout = static_cast<QHBoxLayout *>(titleBar->layout());
        titleLayout->addWidget(m_pTitleLabel);
        titleLayout->addStretch();
        titleLayout->addWidget(m_pCloseButton);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(titleBar);
        layout->addWidget(separator);
        layout->addLayout(column);
    } else if (m_strAppName == QLatin1String("Slatewise")) {
        m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 16px;color: #333333;}"));
        QFrame *card = PopupChrome::addSlatewiseCard(
            this, QStringLiteral("QFrame{background-color: rgb(255, 255, 255);border-radius:5px}"));
        auto *top = new QHBoxLayout;
        top->setContentsMargins(20, 10, 10, 10);
        top->setSpacing(0);
        top->addWidget(m_pTitleLabel);
        top->addStretch();
        top->addWidget(m_pCloseButton);
        // The layout belongs to the card, so the title, separator and buttons become children of
        // the card.
        auto *layout = new QVBoxLayout(card);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addLayout(top);
        layout->addWidget(separator);
        layout->addLayout(column);
    } else {
        // No widget took this layout, so it is freed here. Deleting a layout leaves its widgets
        // alive, and m_buttons stays usable for retranslateUi below.
        delete column;
    }
    retranslateUi();
}

void ToolbarMainMenuSendMail::retranslateUi()
{
    // Before init there are no widgets; once the title label exists the close button does too,
    // because init makes both before it calls here.
    if (!m_pTitleLabel)
        return;
    m_pTitleLabel->setText(PanelForge::identifierText(QStringLiteral("IDR_ZB_SENDMAIL")));
    m_pCloseButton->setToolTip(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_CLOSE")));
    for (int i = 0; i < m_buttons.size() && i < m_listID.size(); ++i)
        m_buttons.at(i)->setText(PanelForge::identifierText(m_listID.at(i)));
}

void ToolbarMainMenuSendMail::btnPanelClicked(bool bChecked)
{
    Q_UNUSED(bChecked)
    const QString id = PopupChrome::clickedCommand(sender());
    if (id.isEmpty())
        return;
    // Receivers connected directly run here, while the pop-up is still visible.
    emit signalClickButton(id, QVariantMap());
    hide();
}
