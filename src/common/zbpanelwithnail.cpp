// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/zbpanelwithnail.h"

#include "common/zbpaneltitle.h"
#include "panelforgelog.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

ZBPanelWithNail::ZBPanelWithNail(QWidget *parent)
    : QWidget(parent)
    , m_pParent(parent)
{
    m_pTitle = new ZBPanelTitle(this);
    m_pTitle->setFixedHeight(52);

    m_pLayout = new QVBoxLayout;
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pTitle);
    m_pLayout->addStretch(1);
    setLayout(m_pLayout);
    m_pLayout->setContentsMargins(1, 1, 1, 1);
    setObjectName(QStringLiteral("ZBPanelWithNail"));

    connect(m_pTitle->closeButton(), &QPushButton::clicked, this, &ZBPanelWithNail::sltClose);
    connect(m_pTitle->nailButton(), &QPushButton::clicked, this, &ZBPanelWithNail::sltNailButtonClicked);
    connect(m_pTitle, &ZBPanelTitle::sigPositionChanged, this, &ZBPanelWithNail::sltPositionChanged);
}

// The title outlives this part of the panel: it goes with the QWidget part,
// and the window's deactivation it may see then closes through its button.
// That must no longer reach the panel's slots.
ZBPanelWithNail::~ZBPanelWithNail()
{
    disconnect(m_pTitle->closeButton(), nullptr, this, nullptr);
    disconnect(m_pTitle->nailButton(), nullptr, this, nullptr);
    disconnect(m_pTitle, nullptr, this, nullptr);
}

void ZBPanelWithNail::setContentPanel(QWidget *content)
{
    if (m_pContent)
        m_pLayout->removeWidget(m_pContent);
    m_pContent = content;
    if (!m_pContent)
        return;
    // One pixel less than a resize gives; the first resize evens it out.
    m_pContent->setFixedHeight(qMax(0, contentHeight() - 1));
    m_pLayout->insertWidget(1, m_pContent, 1);
}

int ZBPanelWithNail::contentHeight() const
{
    // The layout's margins count too: without them the layout's minimum
    // would exceed the panel, which would grow on every resize.
    const QMargins margins = m_pLayout->contentsMargins();
    return qMax(0, height() - m_pTitle->height() - margins.top() - margins.bottom());
}

void ZBPanelWithNail::setTitle(QString title)
{
    m_pTitle->setTitle(title, QString());
}

void ZBPanelWithNail::setTitle(QString title, QString subtitle)
{
    m_pTitle->setTitle(title, subtitle);
}

void ZBPanelWithNail::sltPositionChanged(int dx, int dy)
{
    // A pinned panel sits inside its parent, an unpinned one is a window.
    const QPoint origin = m_bNailed ? pos() : mapToGlobal(QPoint(0, 0));
    move(origin + QPoint(dx, dy));
}

void ZBPanelWithNail::sltNailButtonClicked()
{
    m_pTitle->setNailed(!m_pTitle->isNailed());
    m_bNailed = m_pTitle->isNailed();
}

void ZBPanelWithNail::sltClose()
{
    m_pTitle->setNailed(true);
    sltNailButtonClicked();
    hide();
    qCDebug(lcPanelForge) << "sltClose.";
}

void ZBPanelWithNail::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
    painter.end();
    QWidget::paintEvent(event);
}

void ZBPanelWithNail::resizeEvent(QResizeEvent *event)
{
    if (m_pContent) {
        m_pContent->adjustSize();
        m_pContent->setFixedHeight(contentHeight());
    }
    QWidget::resizeEvent(event);
}
