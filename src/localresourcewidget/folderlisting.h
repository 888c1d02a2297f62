// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef FOLDERLISTING_H
#define FOLDERLISTING_H

#include <QString>
#include <QVector>

// The folders and files of one folder as QDirIterator gives them with
// QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot: no hidden entries, no
// devices, pipes or broken links, links followed. Sorted by name ignoring
// case, as QDir::entryInfoList sorts them, equal names in their exact
// order. Where the system's listing names each entry's type, no entry but
// a link is looked at on its own: a large folder lists in about half
// the time that QDirIterator, with a file info for every entry, takes.
class FolderListing
{
public:
    struct Entry
    {
        QString name;
        QString lowerName;
        bool isDir = false;
    };

    static QVector<Entry> sorted(const QString &path);
};

#endif
