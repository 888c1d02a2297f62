// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zblocalinmageresourcewidget.h"

#include "common/checkedpicture.h"
#include "common/stylesheetpaint.h"
#include "localresourcewidget/zbgridpanel.h"
#include "localresourcewidget/zbtreewidget.h"
#include "panelforgelog.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace {

// Places a folder tree of fixed width beside a picture grid and keeps both in step with the
// widget's height. init stores the map and creates the layout before it builds the two children,
// which depend on both. A folder chosen in the tree goes straight to the grid, and a file clicked
// in the grid leaves through sigSendEventToApp. Heights are set by hand, first while building and
// then in resizeEvent.
constexpr int kTreeWidth = 204;
// Height the grid gives up against the tree: in a widget 500 pixels high the tree gets 500 and the
// grid 480.
constexpr int kGridBottomRoom = 20;

// %1 and %2 are the marks of open and closed folders, %3 and %4 the same for selected rows, %5 the
// font size and %6 the row height.
const char kTreeSheet[] =
    "QTreeView{border:0px solid gray;color:#333333;font-size: %5px; outline: none;show-decoration-selected: 1;}"
    "QTreeView::item{height: %6px; color: #333333;font-size: %5px;}"
    "QTreeView::item:selected{color: #3aa501;}"
    "QTreeView::branch{image: none;background: white;}"
    "QTreeView::branch:open:has-children:!has-siblings,QTreeView::branch:open:has-children:has-siblings{background: white;image: %1;}"
    "QTreeView::branch:open:has-children:!has-siblings:selected,QTreeView::branch:open:has-children:has-siblings:selected{image: %3;}"
    "QTreeView::branch:has-children:!has-siblings:closed,QTreeView::branch:closed:has-children:has-siblings{background: white;image: %2;}"
    "QTreeView::branch:has-children:!has-siblings:closed:selected,QTreeView::branch:closed:has-children:has-siblings:selected{image: %4;}";

} // namespace

ZBLocalImageResourceWidget::ZBLocalImageResourceWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ZBLocalImageResourceWidget::init(const QVariantMap &map)
{
    m_map = map;
    m_strLibImagePath = map.value(QStringLiteral("imageLib")).toString();
    qCDebug(lcPanelForge) << "strLIBIMAGE_PATH:" << m_strLibImagePath;

    m_pLayout = new QHBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(20);
    // Qt refuses a second layout on the same widget, so init runs once per instance; the panel
    // creates a new widget for each of its own init calls.
    setLayout(m_pLayout);

    initTreeWidget();
    initGridPanel();
    // Connected after both parts are built, so a folder the tree might announce during its setup
    // does not reach the grid.
    connect(m_pTreeWidget, &ZBTreeWidget::sigDirPathChanged, m_pGridPanel, &ZBGridPanel::sltDirPathChanged);
    // This sheet also reaches all child widgets; a sheet set on a child itself wins over it there.
    setStyleSheet(QStringLiteral("QWidget{background-color: #ffffff;}"));
}

void ZBLocalImageResourceWidget::initTreeWidget()
{
    m_pTreeWidget = new ZBTreeWidget(this);
    m_pTreeWidget->setFixedHeight(height());
    m_pTreeWidget->setFixedWidth(kTreeWidth);
    m_pTreeWidget->init();
    m_pTreeWidget->setRootPath(m_strLibImagePath);
    m_pTreeWidget->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    m_pTreeWidget->setHeaderHidden(true);
    m_pTreeWidget->setRootIndex(m_strLibImagePath);
    m_pTreeWidget->setCurrentIndex(m_strLibImagePath);

    const QString imageDir = m_map.value(QStringLiteral("imageDir")).toString();
    // The path is simply joined, so "imageDir" has to end with a slash.
    const QString down = PanelForge::CheckedPicture::styleUrl(imageDir + QStringLiteral("qml/ID_CUSTOM_DOWN.png"));
    const QString right = PanelForge::CheckedPicture::styleUrl(imageDir + QStringLiteral("qml/ID_CUSTOM_RIGHT.png"));
    const int fontSize = m_map.value(QStringLiteral("fontSize")).toInt();
    // The first arg fills %1 to %4 in one pass. Each later one replaces the lowest number left, so
    // their order matters: a font size of 14 goes to %5 and 24 to %6.
    m_pTreeWidget->setDirViewStyleSheet(
        QString::fromLatin1(kTreeSheet).arg(down, right, down, right).arg(fontSize).arg(fontSize + 10));

    // The name must be set before the sheet below, which reads it back as its selector and so
    // keeps the borders off the child widgets.
    m_pTreeWidget->setObjectName(QStringLiteral("systemTreeWidget"));
    m_pTreeWidget->setStyleSheet(QStringLiteral("QWidget#%1{border-left:0px solid #dbdbdb;border-right:1px solid #dbdbdb;"
                                                "border-top:0px solid #dbdbdb;border-bottom:1px solid #dbdbdb;}")
                                     .arg(m_pTreeWidget->objectName()));
    m_pLayout->addWidget(m_pTreeWidget);
}

void ZBLocalImageResourceWidget::initGridPanel()
{
    m_pGridPanel = new ZBGridPanel(this, 4, 4);
    m_pGridPanel->init(m_map);
    connect(m_pGridPanel, &ZBGridPanel::sigCurGridItemInfo, this, &ZBLocalImageResourceWidget::sltSelectItemPath);
    // A widget lower than 20 pixels would give a negative height, so it stops at 0.
    m_pGridPanel->setFixedHeight(qMax(0, height() - kGridBottomRoom));
    // Replaces the name given in the panel's constructor; style rules have to select the new one.
    m_pGridPanel->setObjectName(QStringLiteral("systemGridPanel"));
    m_pGridPanel->setStyleSheet(QStringLiteral("QWidget#systemGridPanel{border:0px solid #dbdbdb;}"));
    // The stretch of 1 gives the grid's side the width left by the tree, and the alignment centres
    // the panel there instead of stretching it.
    m_pLayout->addWidget(m_pGridPanel, 1, Qt::AlignCenter);
}

void ZBLocalImageResourceWidget::sltSelectItemPath(const QString &path)
{
    emit sigSendEventToApp(path);
}

void ZBLocalImageResourceWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    PanelForge::paintStyleSheet(this);
}

void ZBLocalImageResourceWidget::resizeEvent(QResizeEvent *event)
{
    // Before init there is nothing to size.
    if (m_pGridPanel && m_pTreeWidget) {
        m_pGridPanel->setFixedHeight(qMax(0, event->size().height() - kGridBottomRoom));
        m_pTreeWidget->setFixedHeight(event->size().height());
    }
    QWidget::resizeEvent(event);
}
