// SPDX-License-Identifier: LGPL-2.1-or-later
#include "framelistitem.h"

#include "iconlable.h"

#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

FrameListItem::FrameListItem(IZBSlide *slide, QListWidget *view)
    : QFrame(nullptr)
    , QListWidgetItem(view, QListWidgetItem::Type)
    , m_pSlide(slide)
{
}

FrameListItem::~FrameListItem()
{
    if (QListWidget *view = listWidget())
        view->takeItem(view->row(this));
}

QString FrameListItem::iconPath(const QVariantMap &map)
{
    const QString name = map.value(QStringLiteral("AppName")).toString() == QLatin1String("Lumora") ? QStringLiteral("page_more")
                                                                                                    : QStringLiteral("page_menu");
    return QStringLiteral("%1%2/%3.%4")
        .arg(map.value(QStringLiteral("imageDir")).toString(), QStringLiteral("other"), name, QStringLiteral("png"));
}

void FrameListItem::setup(const QVariantMap &map, const QIcon &menuIcon)
{
    m_map = map;
    m_strImageDir = map.value(QStringLiteral("imageDir")).toString();
    m_strAppName = map.value(QStringLiteral("AppName")).toString();
    m_strIconPath = iconPath(map);
    setupUi(menuIcon);
}

void FrameListItem::setupUi(const QIcon &menuIcon)
{
    // The row is styled through palettes and fonts, not style sheets of its
    // own: under the list's style sheet, a sheet per row has each widget of
    // the row restyled several times, and filling a long strip would spend
    // most of its time on that. The row and its labels have a clear
    // background, set before the labels exist so that they inherit it.
    QPalette clear;
    clear.setBrush(QPalette::Window, Qt::transparent);
    setPalette(clear);

    m_pMenuButton = new QPushButton(this);
    m_pMenuButton->setFixedSize(15, 15);
    m_pMenuButton->hide();
    m_pMenuButton->setIcon(menuIcon);
    m_pMenuButton->setIconSize(QSize(15, 15));

    // The number is 12 pixels high until a highlight gives its label a
    // style sheet.
    m_pIndexLabel = new QLabel(this);
    m_pIndexLabel->setFixedWidth(20);
    m_pIndexLabel->setAlignment(Qt::AlignCenter);
    QFont numberFont;
    numberFont.setPixelSize(12);
    m_pIndexLabel->setFont(numberFont);

    auto *column = new QVBoxLayout;
    column->addWidget(m_pMenuButton, 0, Qt::AlignRight);
    column->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    column->addWidget(m_pIndexLabel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_pIconLabel = new IconLable(m_map, this);
    m_pIconLabel->setFixedWidth(200);

    auto *row = new QHBoxLayout(this);
    row->addLayout(column);
    row->addWidget(m_pIconLabel);
    row->setContentsMargins(0, 5, 0, 5);
    row->setSpacing(0);

    setFixedWidth(224);
}

void FrameListItem::setIconPixmap(QPixmap *pixmap)
{
    if (m_pIconLabel)
        m_pIconLabel->setPixmapPointer(pixmap);
}

QPixmap *FrameListItem::iconPixmap() const
{
    return m_pIconLabel ? m_pIconLabel->pixmapPointer() : nullptr;
}

void FrameListItem::setIndex(const QString &index)
{
    if (m_pIndexLabel)
        m_pIndexLabel->setText(index);
}

QString FrameListItem::getIndex() const
{
    return m_pIndexLabel ? m_pIndexLabel->text() : QString();
}

void FrameListItem::setSelected(bool selected)
{
    if (!m_pIconLabel)
        return;
    m_pMenuButton->setVisible(selected);
    m_pIconLabel->setSelected(selected);
    m_pIndexLabel->setStyleSheet(selected ? m_map.value(QStringLiteral("ItemSelectedStyleSheet")).toString()
                                          : QStringLiteral("QLabel{color:#333333;font-size:12px;}"));
}
