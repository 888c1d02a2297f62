// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbgridpanel.h"

#include "common/checkedpicture.h"
#include "common/stylesheetpaint.h"
#include "localresourcewidget/folderlisting.h"
#include "localresourcewidget/thumbnailloader.h"
#include "localresourcewidget/zbscrollarea.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"
#include "panelforgelog.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Fills a grid with the pictures and Flash files found below one folder and adds the thumbnails as
// they arrive. init has to run first, because it creates the grid and scroll area that every
// refresh uses. A new path goes through sltDirPathChanged to refreshGrid, which rebuilds
// m_itemInfos and m_pictureCells together and then hands the picture paths to the loader.
// showThumbnail translates the loader's index back to a cell through m_pictureCells, so the two
// lists must stay in step. A click on a cell leaves the panel as the path of its file.
const QSize kCellSize(120, 110);
const QSize kIconSize(110, 100);

// Expects the name in lower case already; the comparison is case-sensitive, so "A.PNG" passes only
// as "a.png".
bool isPictureName(const QString &lowerName)
{
    for (const char *suffix : {".png", ".bmp", ".jpg", ".jpeg"}) {
        if (lowerName.endsWith(QLatin1String(suffix)))
            return true;
    }
    return false;
}

} // namespace

ZBGridPanel::ZBGridPanel(QWidget *parent, int columns, int second)
    : QWidget(parent)
    , m_pLayout(new QVBoxLayout(this))
    , m_pLoader(new ThumbnailLoader(this))
    , m_nColumnCount(columns)
    , m_nSecond(second)
{
    setObjectName(QStringLiteral("ZBGridPanel"));
    m_pLayout->setContentsMargins(0, 0, 20, 20);
    m_pLayout->setSpacing(0);
    connect(m_pLoader, &ThumbnailLoader::thumbnailReady, this, &ZBGridPanel::showThumbnail);
}

void ZBGridPanel::init(const QVariantMap &map)
{
    m_map = map;
    m_pGridLayoutWidget = new ZBTableWidgetFullGrid(this);
    m_pGridLayoutWidget->setFill(false);
    initPanel();
}

void ZBGridPanel::initPanel()
{
    // Dropping the connection first keeps it single if this runs again for the same grid;
    // otherwise one click would be reported twice.
    disconnect(m_pGridLayoutWidget, &ZBTableWidgetFullGrid::sigCellClicked, this, &ZBGridPanel::sltCurGridItemInfo);
    connect(m_pGridLayoutWidget, &ZBTableWidgetFullGrid::sigCellClicked, this, &ZBGridPanel::sltCurGridItemInfo);
    m_pGridLayoutWidget->setAreaSize(width(), height());
    m_pGridLayoutWidget->setColumnCount(m_nColumnCount);
    m_pGridLayoutWidget->setCellSize(kCellSize);
    m_pGridLayoutWidget->setIconSize(kIconSize);

    m_pScrollArea = new ZBScrollArea(this);
    qCDebug(lcPanelForge) << "m_pScrollArea height:" << height();
    m_pGridLayoutWidget->setObjectName(QStringLiteral("ZBGridPanel_m_pGridLayoutWidget"));
    m_pScrollArea->setWidget(m_pGridLayoutWidget);
    // The width is taken after the columns and cell size are set, with 10 pixels added beside the
    // grid.
    m_pScrollArea->setFixedWidth(m_pGridLayoutWidget->width() + 10);
    m_pLayout->addWidget(m_pScrollArea);
}

void ZBGridPanel::sltDirPathChanged(const QString &path)
{
    // A file system root is ignored, since refreshGrid descends into all subfolders and would walk
    // the whole drive. The folder already shown is ignored as well; to read it again, call
    // refreshGrid directly.
    const bool root = QDir(path).isRoot();
    qCDebug(lcPanelForge) << "ZBGridPanel::sltDirPathChanged: " << path << " bRoot:" << root;
    if (root || path == m_strDirPath)
        return;
    qCDebug(lcPanelForge) << "ZBGridPanel::refreshGrid ";
    // Stored before the refresh, which takes its folder from this member.
    m_strDirPath = path;
    refreshGrid();
}

void ZBGridPanel::refreshGrid()
{
    // The old request is cancelled before the lists are cleared, because its indexes refer to
    // them.
    m_pLoader->cancel();
    m_itemInfos.clear();
    m_pictureCells.clear();
    // Lets the next Flash file read the icon from disk again, once per refresh.
    m_bFlashIconRead = false;
    findAvaliableImage(m_strDirPath);

    m_pGridLayoutWidget->setCellSize(kCellSize);
    m_pGridLayoutWidget->setIconSize(kIconSize);
    m_pGridLayoutWidget->setChildrenInfo(m_itemInfos, false);
    m_pGridLayoutWidget->setExclusive(true);
    m_pScrollArea->sltOnContentSizeChanged();
    m_pScrollArea->resetScrollPosition();

    // The grid starts at its top left, so the visible cells are the first
    // ones and are decoded first.
    QStringList pictures;
    for (int index : qAsConst(m_pictureCells))
        pictures << m_itemInfos.at(index).path;
    // Decoded in device pixels to stay sharp: at a ratio of 2 the 110 x 100 icon is requested as
    // 220 x 200.
    const qreal ratio = devicePixelRatioF();
    m_pLoader->request(pictures, kIconSize * ratio, ratio);
}

void ZBGridPanel::findAvaliableImage(const QString &path)
{
    // The set lasts for one call, so calling this twice for the same folder appends its cells
    // twice.
    QSet<QString> visited;
    collect(QFileInfo(path).absoluteFilePath(), visited);
}

void ZBGridPanel::collect(const QString &path, QSet<QString> &visited)
{
    // Folder links are followed, but each folder is listed once: a link to
    // one of its own parents would otherwise never end.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The canonical path is empty when the folder does not exist.
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    // Marked before its entries are walked, so that a link back to it from below is already known.
    visited.insert(canonical);

    // `path` is absolute and clean, and so is each entry's path below; no
    // picture is read here: the decoder refuses what does not read or is
    // too large, and its cell is marked then.
    const QString folder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    for (const FolderListing::Entry &entry : FolderListing::sorted(path)) {
        const QString &name = entry.name;
        const QString &lowerName = entry.lowerName;
        if (entry.isDir) {
            collect(folder + name, visited);
        } else if (isPictureName(lowerName)) {
            // The size before the append is the new cell's position. Cells x.png, b.swf, c.png
            // give m_pictureCells 0 and 2, so thumbnail 1 belongs to cell 2.
            m_pictureCells << m_itemInfos.size();
            m_itemInfos << ZBItemInfo{QString(), QIcon(), folder + name};
        } else if (lowerName.endsWith(QLatin1String(".swf"))) {
            const QString entryPath = folder + name;
            qCDebug(lcPanelForge) << "swf " << name << entryPath;
            m_itemInfos << ZBItemInfo{name, flashIcon(), entryPath};
        }
    }
}

QIcon ZBGridPanel::flashIcon()
{
    // A flag rather than a null test, so a missing icon file is not tried again for each Flash
    // file.
    if (!m_bFlashIconRead) {
        // "imageDir" must end with a slash: "/opt/img/" gives
        // "/opt/img/64_64/ID_ZB_FILE_FLASH.png".
        const QString path = QStringLiteral("%1%2/%3.%4")
                                 .arg(m_map.value(QStringLiteral("imageDir")).toString(), QStringLiteral("64_64"),
                                      QStringLiteral("ID_ZB_FILE_FLASH"), QStringLiteral("png"));
        m_flashIcon = PanelForge::CheckedPicture::icon(path);
        m_bFlashIconRead = true;
    }
    return m_flashIcon;
}

void ZBGridPanel::showThumbnail(int index, const QPixmap &pixmap)
{
    // An index outside the list becomes -1 and is dropped.
    const int cell = m_pictureCells.value(index, -1);
    if (cell < 0 || cell >= m_itemInfos.size())
        return;
    if (pixmap.isNull()) {
        // Nothing to insert: the cell shows the mark and takes no click.
        m_pGridLayoutWidget->setCellIcon(cell, unreadableIcon());
        m_pGridLayoutWidget->setCellEnabled(cell, false);
        return;
    }
    // The panel's record and the cell share the one pixmap.
    ZBItemInfo &info = m_itemInfos[cell];
    info.icon = QIcon(pixmap);
    m_pGridLayoutWidget->setCellIcon(cell, info.icon);
}

QIcon ZBGridPanel::unreadableIcon()
{
    if (m_unreadableIcon.isNull())
        m_unreadableIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return m_unreadableIcon;
}

void ZBGridPanel::sltCurGridItemInfo(ZBItemInfo info)
{
    m_curItemInfo = info;
    emit sigCurGridItemInfo(info.path);
}

void ZBGridPanel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    PanelForge::paintStyleSheet(this);
}
