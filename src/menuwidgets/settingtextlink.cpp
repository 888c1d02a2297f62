// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/settingtextlink.h"

#include "common/checkedpicture.h"
#include "common/shadowcard.h"
#include "panelforgelog.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Builds a fixed-size text pop-up on a shadowed card and shows whatever text it is given. The
// constructor sets the window's behaviour, init creates the contents once, and setTextValue fills
// the text area that init made. Losing activation merely hides the window, while closing it
// destroys it. The mouse handlers share a pressed flag and a press position to drag the frameless
// window.
const QSize kPopupSize(360, 260);
}

SettingTextLink::SettingTextLink(QWidget *parent)
    : QWidget(parent)
{
    // close() deletes the object, so it must be created with new, and a pointer kept by the caller
    // dangles after the close button is used.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    installEventFilter(this);
}

QPoint SettingTextLink::openingPosition(const QSize &desktop)
{
    // The fifth is taken from the free width, not the whole: 1920 x 1080 gives (1560 / 5, 820 / 2)
    // = (312, 410).
    return QPoint((desktop.width() - kPopupSize.width()) / 5, (desktop.height() - kPopupSize.height()) / 2);
}

void SettingTextLink::init(const QVariantMap &map)
{
    // The text area doubles as the built flag, so a repeated call changes nothing, not even the
    // stored map.
    if (m_pTextEdit)
        return;
    setFixedSize(kPopupSize);
    // White, rounded, 5 pixels inside the translucent window, with a shadow.
    QFrame *inner = PanelForge::addShadowCard(this);

    move(openingPosition(QApplication::desktop()->geometry().size()));

    m_pTitleLabel = new QLabel(inner);
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    m_pTitleLabel->setText(QObject::tr("ID_ZB_ITEM_TEXT_LINK"));
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size:16px;color:#333333;}"));
    m_pTitleLabel->setFixedHeight(40);

    m_pCloseBtn = new QToolButton(inner);
    m_pCloseBtn->setObjectName(QStringLiteral("closeButton"));
    // One arg call with four strings fills all places at once, so a "%1" inside the folder name is
    // not replaced again. The folder must end in a slash: "icons/" gives
    // "icons/other/ID_SYSTEM_SETUP_CLOSE.png".
    const QPixmap close = PanelForge::CheckedPicture::pixmap(
        QStringLiteral("%1%2/%3.%4")
            .arg(map.value(QStringLiteral("imageDir")).toString(), QStringLiteral("other"),
                 QStringLiteral("ID_SYSTEM_SETUP_CLOSE"), QStringLiteral("png")));
    m_pCloseBtn->setIcon(close);
    m_pCloseBtn->setIconSize(close.size());
    m_pCloseBtn->setFixedSize(30, 30);
    m_pCloseBtn->setAutoRaise(true);
    m_pCloseBtn->setStyleSheet(QStringLiteral("QToolButton{border-radius:2px;padding: 0px,0px,0px,0px; }"));
    connect(m_pCloseBtn, &QToolButton::clicked, this, &QWidget::close);

    m_pTitleLayout = new QHBoxLayout;
    m_pTitleLayout->setSpacing(0);
    m_pTitleLayout->setContentsMargins(20, 10, 10, 0);
    m_pTitleLayout->addWidget(m_pTitleLabel);
    m_pTitleLayout->addStretch();
    m_pTitleLayout->addWidget(m_pCloseBtn);

    m_pLine = new QFrame(inner);
    m_pLine->setFixedHeight(1);
    m_pLine->setStyleSheet(QStringLiteral("QFrame{background-color:#cfcfcf;}"));

    m_pTextEdit = new QPlainTextEdit(inner);
    m_pTextEdit->setReadOnly(true);
    m_pTextEdit->setStyleSheet(QStringLiteral("QPlainTextEdit{border:NO;font-size:16px;color:#333333;}"));
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(20, 0, 10, 20);
    body->addWidget(m_pTextEdit);

    m_pMainLayout = new QVBoxLayout(inner);
    m_pMainLayout->setSpacing(5);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->addLayout(m_pTitleLayout);
    m_pMainLayout->addWidget(m_pLine);
    m_pMainLayout->addLayout(body);

    m_mapInit = map;
}

void SettingTextLink::setTextValue(QString text)
{
    m_strText = text;
    // Before init the text is stored but not shown, and init does not pick it up.
    if (!m_pTextEdit)
        return;
    m_pTextEdit->setPlainText(m_strText);
    qCDebug(lcPanelForge) << "SettingTextLink::setTextValue " << m_pTextEdit->toPlainText();
}

bool SettingTextLink::eventFilter(QObject *obj, QEvent *event)
{
    // The window is its own filter; swallowing the event here ends its handling after the hide.
    if (obj == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return false;
}

void SettingTextLink::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = true;
    m_pressPos = event->pos();
    QWidget::mousePressEvent(event);
}

void SettingTextLink::mouseMoveEvent(QMouseEvent *event)
{
    // The press position is the offset inside the window, so subtracting it gives the new top-left
    // corner.
    if (m_bPressed)
        move(event->globalPos() - m_pressPos);
    QWidget::mouseMoveEvent(event);
}

void SettingTextLink::mouseReleaseEvent(QMouseEvent *event)
{
    // A later move without a button must not drag the window on.
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}
