// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBDIROPERATE_H
#define ZBDIROPERATE_H

#include <QString>
#include <QStringList>
#include <QWidget>

// Folder helpers of the resource panels: the subfolders of a folder, its
// files of one suffix, and whether a path exists. Never shown; it is not
// parented to the widget handed to it, so its creator deletes it.
class ZBDirOperate : public QWidget
{
    Q_OBJECT
public:
    explicit ZBDirOperate(QWidget *parent = nullptr);
    ~ZBDirOperate() override;

    // Subfolder names sorted by name (case-sensitive), without "." and ".."
    // and without folder links, so a listing never leads out of `path`.
    // With `withPath` each is `path` + "/" + name.
    static QStringList listDirs(const QString &path, bool withPath);
    // Files whose suffix equals `suffix` in any letter case, sorted by name
    // ignoring case. A file link is taken only when it resolves inside
    // `path`. With `withPath` each is the folder's path + "/" + file name.
    static QStringList listFiles(const QString &path, const QString &suffix, bool withPath);
    static bool isFileExist(const QString &path);
};

#endif
