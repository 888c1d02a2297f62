// SPDX-License-Identifier: LGPL-2.1-or-later
#include "popupmessagebox.h"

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

// Builds a frameless tool window holding one message and a close button. The application has to be
// set before init, which reads the font height, edition name and image directory from the frame,
// creates the label and button, and then arranges them in the layout of the edition. retranslateUi
// fills in the texts, both at the end of init and on later calls.
PopupMessageBox::PopupMessageBox(QWidget *parent)
    : DeactivateHide(parent)
{
    new WindowDrag(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void PopupMessageBox::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void PopupMessageBox::init()
{
    // The label doubles as the mark that init has run. Without this test a second call would
    // create the widgets again.
    if (!PanelForge::canInit(m_pIApp, "PopupMessageBox::init") || m_pTextLabel)
        return;
    m_nFontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    m_strAppName = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::AppName);
    // Only the height follows the font: a font height of 20 gives 300 by 160 pixels.
    setFixedSize(300, m_nFontHeight + 140);

    m_pTextLabel = new QLabel(this);
    // Set on the pop-up itself, the sheet reaches the label as a descendant, also after a layout
    // has moved it into the card.
    setStyleSheet(QStringLiteral("QLabel{font-size: %1px; color: #333333;}").arg(m_nFontHeight));
    m_pCloseButton = PopupChrome::addCloseButton(
        this, this, PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir), m_nFontHeight);
    m_pCloseButton->setStyleSheet(QStringLiteral("QToolButton{background-color:transparent;border-radius:0px;}"));

    if (m_strAppName == QLatin1String("Lumora")) {
        QFrame *titleBar = PopupChrome::addLumoraTitleBar(this, m_nFontHeight);
        // The cast is unchecked, so addLumoraTitleBar has to return a frame whose layout is a
        // QHBoxLayout.
        auto *titleLayout = static_cast<QHBoxLayout *>(titleBar->layout());
        titleLayout->addStretch();
        titleLayout->addWidget(m_pCloseButton);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(titleBar);
        // This stretch and the one after the label share the free height, which keeps the message
        // centred below the title bar.
        layout->addStretch();
        layout->addWidget(m_pTextLabel, 0, Qt::AlignCenter);
        layout->addStretch();
    } else if (m_strAppName == QLatin1String("Slatewise")) {
        QFrame *card = PopupChrome::addSlatewiseCard(this, QStringLiteral("QFrame{background-color: #ffffff;border-radius:5px;}"));
        auto *top = new QHBoxLayout;
        top->setContentsMargins(10, 10, 10, 10);
        top->addStretch();
        top->addWidget(m_pCloseButton);
        // The layout belongs to the card, not to the pop-up, so the widgets added to it become the
        // card's children.
        auto *layout = new QVBoxLayout(card);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addLayout(top);
        layout->addWidget(PopupChrome::addSeparator(this));
        layout->addStretch();
        layout->addWidget(m_pTextLabel, 0, Qt::AlignCenter);
        layout->addStretch();
    }
    // Has to come last, as it writes to both the label and the close button.
    retranslateUi();
}

void PopupMessageBox::retranslateUi()
{
    if (!m_pTextLabel)
        return;
    m_pTextLabel->setText(PanelForge::identifierText(QStringLiteral("ID_NOTATION_POPUP_MESSAGEBOX")));
    m_pCloseButton->setToolTip(PanelForge::identifierText(QStringLiteral("ID_SYSTEM_SETUP_CLOSE")));
}
