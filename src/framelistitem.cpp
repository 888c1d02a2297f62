#include "framelistitem.h"

#include "common/toolbuttonicons.h"
#include "iconlable.h"

#include <QHBoxLayout>
#include <QLabel>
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

void FrameListItem::setup(const QVariantMap &map)
{
    m_map = map;
    m_strImageDir = map.value(QStringLiteral("imageDir")).toString();
    m_strAppName = map.value(QStringLiteral("AppName")).toString();
    const QString name = m_strAppName == QLatin1String("Lumora") ? QStringLiteral("page_more") : QStringLiteral("page_menu");
    m_strIconPath = QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, QStringLiteral("other"), name, QStringLiteral("png"));
    setupUi();
}

void FrameListItem::setupUi()
{
    m_pMenuButton = new QPushButton(this);
    m_pMenuButton->setFixedSize(15, 15);
    m_pMenuButton->hide();
    m_pMenuButton->setIcon(QIcon(setToolButtonIcons(m_strIconPath, QSize(15, 15))));
    m_pMenuButton->setIconSize(QSize(15, 15));

    m_pIndexLabel = new QLabel(this);
    m_pIndexLabel->setFixedWidth(20);
    m_pIndexLabel->setAlignment(Qt::AlignCenter);
    m_pIndexLabel->setStyleSheet(QStringLiteral("QLabel{font-size:12px;}"));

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

    setStyleSheet(QStringLiteral("QFrame{background-color:rgba(0,0,0,0);}"));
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
