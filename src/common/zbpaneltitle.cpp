// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/zbpaneltitle.h"

#include "common/checkedpicture.h"
#include "common/framesetting.h"
#include "common/stylesheetpaint.h"
#include "panelforgelog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

ZBPanelTitle::ZBPanelTitle(QWidget *parent)
    : QWidget(parent)
    , m_strTitle(QStringLiteral("title"))
    , m_strSubtitle(QStringLiteral("subtitle"))
{
    // The bar filters its own events, which is how eventFilter() sees its window lose activation.
    installEventFilter(this);

    m_pTitleLabel = new QLabel(PanelForge::identifierText(m_strTitle), this);
    m_pSubtitleLabel = new QLabel(PanelForge::identifierText(m_strSubtitle), this);

    m_pNailButton = new QPushButton(this);
    m_pNailButton->setIcon(PanelForge::CheckedPicture::icon(m_strNailIcon));
    m_pNailButton->setFlat(true);
    m_pCloseButton = new QPushButton(this);
    m_pCloseButton->setFlat(true);
    for (QPushButton *button : {m_pNailButton, m_pCloseButton}) {
        button->setIconSize(QSize(30, 30));
        button->setStyleSheet(QStringLiteral("QPushButton{background-color:transparent;border-radius:0px;}"));
    }

    auto *labels = new QHBoxLayout;
    labels->setSpacing(34);
    labels->addWidget(m_pTitleLabel);
    labels->addWidget(m_pSubtitleLabel);

    m_pMainLayout = new QHBoxLayout;
    m_pMainLayout->setSpacing(10);
    m_pMainLayout->setContentsMargins(10, 10, 10, 10);
    // Stretch 5 against 50 gives most of the spare width to the gap, which keeps the buttons at
    // the right edge.
    m_pMainLayout->addLayout(labels, 5);
    m_pMainLayout->addStretch(50);
    m_pMainLayout->addWidget(m_pNailButton);
    m_pMainLayout->addWidget(m_pCloseButton);
    setLayout(m_pMainLayout);

    setObjectName(QStringLiteral("ZBPanelTitle"));
}

void ZBPanelTitle::init(const QVariantMap &map)
{
    m_mapInit = map;
    const QString imageDir = map.value(QStringLiteral("imageDir")).toString();
    // The names are appended without a separator, so "imageDir" has to end in "/": "/img/" gives
    // "/img/qml/ID_CUSTOM_NAIL.png".
    m_strNailIcon = imageDir + QStringLiteral("qml/ID_CUSTOM_NAIL.png");
    m_strNailedIcon = imageDir + QStringLiteral("qml/ID_CUSTOM_NAILD.png");
    m_pNailButton->setIcon(PanelForge::CheckedPicture::icon(m_bNailed ? m_strNailedIcon : m_strNailIcon));
    m_pCloseButton->setIcon(PanelForge::CheckedPicture::icon(map.value(QStringLiteral("btnCloseIcon")).toString()));

    m_pTitleLabel->setFixedHeight(30);
    // This sheet reaches the children too, but the labels' own sheets below win over it, so their
    // font size and colour do not follow the map.
    setStyleSheet(map.value(QStringLiteral("TitlePanel_StyleSheet")).toString());
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 16px; color: #444444}"));
    m_pSubtitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 16px; color: #ffffff}"));
}

void ZBPanelTitle::setTitle(QString title, QString subtitle)
{
    m_strTitle = title;
    m_strSubtitle = subtitle;
    m_pTitleLabel->setText(m_strTitle);
    m_pSubtitleLabel->setText(m_strSubtitle);
}

// Changes the flag and the icon without emitting a signal, so a panel that keeps its own copy of
// the state has to read isNailed() afterwards, as ZBPanelWithNail does.
void ZBPanelTitle::setNailed(bool nailed)
{
    m_bNailed = nailed;
    m_pNailButton->setIcon(PanelForge::CheckedPicture::icon(m_bNailed ? m_strNailedIcon : m_strNailIcon));
}

bool ZBPanelTitle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        qCDebug(lcPanelForge) << "ZBPanelTitle::eventFilter:" << m_bNailed;
        // click() runs the connected slots before it returns: in a ZBPanelWithNail, sltClose() has
        // already hidden the panel when the filter ends.
        if (!m_bNailed)
            m_pCloseButton->click();
        // The event stops here for a pinned bar as well, so the bar's own event() does not receive
        // it.
        return true;
    }
    return false;
}

void ZBPanelTitle::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = true;
    m_pressPos = event->pos();
    QWidget::mousePressEvent(event);
}

void ZBPanelTitle::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

// The offset is measured from the press point, not from the last move. Pressed at (20, 10) and now
// at (25, 12), it reports (5, 2); once the receiver has moved the panel by that much, the pointer
// is over (20, 10) again, so the next offset starts from zero.
void ZBPanelTitle::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bPressed)
        emit sigPositionChanged(event->pos().x() - m_pressPos.x(), event->pos().y() - m_pressPos.y());
    QWidget::mouseMoveEvent(event);
}

// A QWidget subclass does not draw its style sheet's background by itself.
void ZBPanelTitle::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    PanelForge::paintStyleSheet(this);
}
