// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBDIRVIEW_H
#define ZBDIRVIEW_H

#include <QString>
#include <QTreeView>

// The folder tree's view. A click on a folder reports it, unless the
// folder holds subfolders and no file: then an expanded one passes the
// click on to its first subfolder and a collapsed one ignores it.
class ZBDirView : public QTreeView
{
    Q_OBJECT
public:
    explicit ZBDirView(QWidget *parent = nullptr);

public Q_SLOTS:
    void sltExpandFolder(const QModelIndex &index);
    void sltClearSelectedIndex();

Q_SIGNALS:
    void sigPictureUpdated(QString path);
};

#endif
