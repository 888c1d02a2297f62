// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/folderlisting.h"

#include <algorithm>

#ifdef Q_OS_LINUX
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#else
#include <QDirIterator>
#endif

namespace {

#ifdef Q_OS_LINUX
// Hidden on this system means a name that starts with a dot.
void list(const QString &path, QVector<FolderListing::Entry> &entries)
{
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return;
    const QString folder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        bool isDir = entry->d_type == DT_DIR;
        if (!isDir && entry->d_type != DT_REG) {
            // A link, or a file system that leaves the type out: kept when
            // it is a folder or a file, or a link to anything there is.
            const QFileInfo info(folder + name);
            if (!info.exists() || !(info.isDir() || info.isFile() || info.isSymLink()))
                continue;
            isDir = info.isDir();
        }
        entries.push_back({name, name.toLower(), isDir});
    }
    ::closedir(dir);
}
#else
void list(const QString &path, QVector<FolderListing::Entry> &entries)
{
    QDirIterator it(path, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        entries.push_back({name, name.toLower(), it.fileInfo().isDir()});
    }
}
#endif

} // namespace

QVector<FolderListing::Entry> FolderListing::sorted(const QString &path)
{
    QVector<Entry> entries;
    list(path, entries);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int order = a.lowerName.compare(b.lowerName);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return entries;
}
