// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbdiroperate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Lists the folders or files directly inside a folder, as bare names or with the path in front.
// Links are limited: listDirs() leaves them out, and listFiles() keeps a file link only if its
// target lies below the listed folder. That check compares canonical paths with a slash after the
// root, so "/a/bc/x" does not count as inside "/a/b"; a broken link resolves to an empty path and
// fails.
bool resolvesInside(const QFileInfo &link, const QDir &folder)
{
    const QString target = QFileInfo(link.symLinkTarget()).canonicalFilePath();
    const QString root = folder.canonicalPath();
    return !target.isEmpty() && !root.isEmpty() && target.startsWith(root + QLatin1Char('/'));
}

} // namespace

ZBDirOperate::ZBDirOperate(QWidget *parent)
    : QWidget(nullptr)
{
    // The parent is not used, so no parent deletes this object.
    Q_UNUSED(parent)
}

ZBDirOperate::~ZBDirOperate() = default;

QStringList ZBDirOperate::listDirs(const QString &path, bool withPath)
{
    const QDir dir(path);
    // QDir takes an empty path as the current folder, hence the separate test.
    if (path.isEmpty() || !dir.exists())
        return {};
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    if (!withPath)
        return names;
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : names)
        paths.append(path + QLatin1Char('/') + name);
    return paths;
}

QStringList ZBDirOperate::listFiles(const QString &path, const QString &suffix, bool withPath)
{
    const QDir dir(path);
    if (path.isEmpty() || !dir.exists())
        return {};
    QStringList files;
    const QFileInfoList entries = dir.entryInfoList();
    for (const QFileInfo &entry : entries) {
        // The suffix is given without its dot and matches in either case: "swf" finds "A.SWF".
        if (!entry.isFile() || entry.suffix().compare(suffix, Qt::CaseInsensitive) != 0)
            continue;
        if (entry.isSymLink() && !resolvesInside(entry, dir))
            continue;
        files.append(withPath ? entry.path() + QLatin1Char('/') + entry.fileName() : entry.fileName());
    }
    return files;
}

bool ZBDirOperate::isFileExist(const QString &path)
{
    return QFile::exists(path);
}
