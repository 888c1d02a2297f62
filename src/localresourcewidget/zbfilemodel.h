// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBFILEMODEL_H
#define ZBFILEMODEL_H

#include <QFileSystemModel>

// The folder tree's model: one column, no icons, and an expansion mark
// only where a folder really holds a subfolder.
class ZBFileModel : public QFileSystemModel
{
    Q_OBJECT
public:
    explicit ZBFileModel(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
