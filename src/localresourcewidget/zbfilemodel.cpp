// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbfilemodel.h"

#include <QDirIterator>
#include <QPixmap>

ZBFileModel::ZBFileModel(QObject *parent)
    : QFileSystemModel(parent)
{
}

int ZBFileModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 1;
}

bool ZBFileModel::hasChildren(const QModelIndex &parent) const
{
    // The invisible top level (drives, or "/") has no folder path of its
    // own; the base class knows it has entries.
    if (!parent.isValid())
        return QFileSystemModel::hasChildren(parent);
    // Painting asks this of every visible folder: stop at the first
    // subfolder instead of listing the whole folder.
    QDirIterator it(filePath(parent), QDir::Dirs | QDir::NoDotAndDotDot);
    return it.hasNext();
}

QVariant ZBFileModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DecorationRole)
        return QPixmap();
    return QFileSystemModel::data(index, role);
}
