// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbdirview.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

namespace {

// Turns a click in the folder tree into the path of a folder worth showing. The constructor sends
// the view's clicks to sltExpandFolder, which checks the folder on disk through holdsOnlyFolders
// and then reports it, ignores it or moves one level down. A reported folder also becomes the
// current row, so the highlight may sit deeper than the click; sltClearSelectedIndex takes it away
// again.
const char kVerticalBar[] =
    "QScrollBar:vertical{width:8px;background:rgba(0,0,0,0%);margin:0px,10px,0px,10px;padding-top:2px;padding-bottom:2px;}"
    "QScrollBar::handle:vertical{width:8px;background:rgba(0,0,0,25%); border-radius:3px;min-height:50;}"
    "QScrollBar::handle:vertical:hover{width:8px;background:rgba(0,0,0,50%); border-radius:3px;min-height:50;}"
    "QScrollBar::add-line:vertical{height:0px;width:8px;subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical{height:0px;width:8px;subcontrol-position:top;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgba(0,0,0,10%);border-radius:3px;}";

const char kHorizontalBar[] =
    "QScrollBar:horizontal{height:8px;background:rgba(0,0,0,0%);padding-right:2px;padding-left:2px;}"
    "QScrollBar::handle:horizontal{height:8px;background:rgba(0,0,0,25%); border-radius:3px;min-width:50;}"
    "QScrollBar::handle:horizontal:hover{height:8px;background:rgba(0,0,0,50%); border-radius:3px;min-width:50;}"
    "QScrollBar::add-line:horizontal{width:0px;height:8px;subcontrol-position:right;}"
    "QScrollBar::sub-line:horizontal{width:0px;height:8px;subcontrol-position:left;}"
    "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:rgba(0,0,0,10%);border-radius:3px;}";

// A folder whose entries are all folders, with at least one of them.
bool holdsOnlyFolders(const QString &path)
{
    // Read from disk, not from the model, whose filter may leave files out. Hidden entries are not
    // listed, so a folder with one hidden file beside its subfolders still counts as folders only.
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.isEmpty())
        return false;
    for (const QFileInfo &entry : entries) {
        if (!entry.isDir())
            return false;
    }
    return true;
}

} // namespace

ZBDirView::ZBDirView(QWidget *parent)
    : QTreeView(parent)
{
    setExpandsOnDoubleClick(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    connect(this, &QTreeView::clicked, this, &ZBDirView::sltExpandFolder);
    verticalScrollBar()->setStyleSheet(QLatin1String(kVerticalBar));
    horizontalScrollBar()->setStyleSheet(QLatin1String(kHorizontalBar));
}

void ZBDirView::sltExpandFolder(const QModelIndex &index)
{
    auto *fileModel = qobject_cast<QFileSystemModel *>(model());
    QModelIndex current = index;
    // Each round goes to a child of the last folder, so the loop ends at the latest where the
    // expanded rows end. An invalid index, or a model of another type, reports nothing.
    while (current.isValid() && fileModel) {
        const QString path = fileModel->filePath(current);
        // Empty folders end up here too. With A holding only B, and B holding a picture, a click
        // on an expanded A reports B.
        if (!holdsOnlyFolders(path)) {
            emit sigPictureUpdated(path);
            setCurrentIndex(current);
            return;
        }
        if (!isExpanded(current))
            return;
        // The row drawn below an expanded folder is its first subfolder,
        // once the model has loaded it; before that there is none to pass to.
        const QModelIndex below = indexBelow(current);
        current = below.parent() == current ? below : QModelIndex();
    }
}

void ZBDirView::sltClearSelectedIndex()
{
    setCurrentIndex(QModelIndex());
    // No selection model exists until a model is set.
    if (selectionModel())
        selectionModel()->clearSelection();
}
