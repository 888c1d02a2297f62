// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleshortcutstore.h"

#include "host/izbframe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// Keeps lists of shortcuts in one JSON file, one member per user. Nothing is cached: each call
// asks the frame for folder and user and reads the file again, so a change of user counts from the
// next call. A file that cannot be opened or parsed reads as an empty object.
QJsonObject readLists(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

ExampleShortcutStore::ExampleShortcutStore(IZBFrame *frame)
    : m_frame(frame)
{
}

QString ExampleShortcutStore::filePath() const
{
    // The folder is joined as it is, so "configDir" has to end with a separator.
    return m_frame->getParameters(QStringLiteral("configDir")).toString() + QStringLiteral("Shortcuts.json");
}

QString ExampleShortcutStore::user() const
{
    return m_frame->getParameters(QStringLiteral("frameUser")).toString();
}

bool ExampleShortcutStore::hasList() const
{
    return readLists(filePath()).contains(user());
}

QString ExampleShortcutStore::load() const
{
    return readLists(filePath()).value(user()).toString();
}

bool ExampleShortcutStore::save(const QString &list) const
{
    const QString path = filePath();
    QFile existing(path);
    // A file that exists but cannot be read as lists is left for the user.
    if (existing.exists() && (!existing.open(QIODevice::ReadOnly) || !QJsonDocument::fromJson(existing.readAll()).isObject()))
        return false;
    // The other users' lists are read as well, because the whole file is written anew.
    QJsonObject lists = readLists(path);
    lists.insert(user(), list);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    const QByteArray bytes = QJsonDocument(lists).toJson();
    // The file is committed only after every byte was written; without the commit QSaveFile drops
    // what it wrote to its temporary file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
