#include "localresourcewidget/zbgridpanel.h"

#include "common/checkedpicture.h"
#include "common/stylesheetpaint.h"
#include "localresourcewidget/thumbnailloader.h"
#include "localresourcewidget/zbcustomtoolbuttonforqml.h"
#include "localresourcewidget/zbscrollarea.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"
#include "panelforgelog.h"

#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>

namespace {

const QSize kCellSize(120, 110);
const QSize kIconSize(110, 100);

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
    m_pScrollArea->setFixedWidth(m_pGridLayoutWidget->width() + 10);
    m_pLayout->addWidget(m_pScrollArea);
}

void ZBGridPanel::sltDirPathChanged(const QString &path)
{
    const bool root = QDir(path).isRoot();
    qCDebug(lcPanelForge) << "ZBGridPanel::sltDirPathChanged: " << path << " bRoot:" << root;
    if (root || path == m_strDirPath)
        return;
    qCDebug(lcPanelForge) << "ZBGridPanel::refreshGrid ";
    m_strDirPath = path;
    refreshGrid();
}

void ZBGridPanel::refreshGrid()
{
    m_pLoader->cancel();
    m_itemInfos.clear();
    m_pictureCells.clear();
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
    const qreal ratio = devicePixelRatioF();
    m_pLoader->request(pictures, kIconSize * ratio, ratio);
}

void ZBGridPanel::findAvaliableImage(const QString &path)
{
    QSet<QString> visited;
    QFileInfoList found;
    collect(path, visited, found);

    // Only the pictures' headers are read here, all at once; the
    // thumbnails follow.
    QStringList pictures;
    for (const QFileInfo &entry : qAsConst(found)) {
        if (isPictureName(entry.fileName().toLower()))
            pictures << entry.absoluteFilePath();
    }
    const QVector<bool> accepted = m_pLoader->acceptablePictures(pictures);
    int picture = 0;
    for (const QFileInfo &entry : qAsConst(found)) {
        if (!isPictureName(entry.fileName().toLower())) {
            qCDebug(lcPanelForge) << "swf " << entry.fileName() << entry.absoluteFilePath();
            m_itemInfos << ZBItemInfo{entry.fileName(), flashIcon(), entry.absoluteFilePath()};
        } else if (accepted.at(picture++)) {
            m_pictureCells << m_itemInfos.size();
            m_itemInfos << ZBItemInfo{QString(), QIcon(), entry.absoluteFilePath()};
        }
    }
}

void ZBGridPanel::collect(const QString &path, QSet<QString> &visited, QFileInfoList &found)
{
    // Folder links are followed, but each folder is listed once: a link to
    // one of its own parents would otherwise never end.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);

    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            collect(entry.absoluteFilePath(), visited, found);
            continue;
        }
        const QString lowerName = entry.fileName().toLower();
        if (isPictureName(lowerName) || lowerName.endsWith(QLatin1String(".swf")))
            found << entry;
    }
}

QIcon ZBGridPanel::flashIcon()
{
    if (!m_bFlashIconRead) {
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
    const int cell = m_pictureCells.value(index, -1);
    const QList<QWidget *> cells = m_pGridLayoutWidget->cells();
    if (cell < 0 || cell >= cells.size() || pixmap.isNull())
        return;
    ZBItemInfo &info = m_itemInfos[cell];
    info.icon = QIcon(pixmap);
    if (auto *button = qobject_cast<ZBCustomToolButtonForQML *>(cells.at(cell)))
        button->setIcon(info.icon);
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
