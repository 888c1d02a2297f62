// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"

#include <QStringList>

#include <algorithm>

QVector<DemoEntry> &DemoRegistry::storage()
{
    static QVector<DemoEntry> all;
    return all;
}

QVector<DemoEntry> DemoRegistry::entries()
{
    QVector<DemoEntry> sorted = storage();
    std::sort(sorted.begin(), sorted.end(), [](const DemoEntry &a, const DemoEntry &b) {
        return a.title.localeAwareCompare(b.title) < 0;
    });
    return sorted;
}

const DemoEntry *DemoRegistry::find(const QString &key)
{
    for (const DemoEntry &entry : storage()) {
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

QStringList DemoRegistry::keys()
{
    QStringList all;
    for (const DemoEntry &entry : entries())
        all << entry.key;
    return all;
}

const DemoState *DemoEntry::state(const QString &name) const
{
    for (const DemoState &candidate : states) {
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

QStringList DemoEntry::stateNames() const
{
    QStringList names;
    for (const DemoState &candidate : states)
        names << candidate.name;
    return names;
}

DemoRegistration::DemoRegistration(DemoEntry entry)
{
    DemoRegistry::storage().append(std::move(entry));
}
