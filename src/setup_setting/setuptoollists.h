// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPTOOLLISTS_H
#define SETUPTOOLLISTS_H

#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;

// The shortcut page's two lists: the tools the key K1 can start and the
// key list, which shows the one tool K1 starts now.
class SetupToolLists
{
public:
    // Icon path of a tool identifier.
    using IconPath = std::function<QString(const QString &id)>;

    SetupToolLists(QListWidget *keyList, QListWidget *toolList);

    // The visible texts of the identifiers, in the language now in force.
    static QStringList translated(const QStringList &ids);

    // The first filling: tool i (icon, texts[i]) for i below toolCount in
    // the tool list, and the key's own entry, identifier toolCount, in the
    // key list.
    void fill(const QStringList &ids, const QStringList &texts, int toolCount, const IconPath &iconPath) const;

    // Empties both lists, then appends tool i (icon, texts[i]) for i below
    // toolCount to the tool list, and to the key list the entry among the
    // first toolCount + 1 identifiers that equals k1. The tool list reports
    // no row change meanwhile.
    void rebuild(const QStringList &ids, const QStringList &texts, int toolCount, const QString &k1,
                 const IconPath &iconPath) const;
    // The key list's item becomes this one.
    void showKeyTool(const QString &iconPath, const QString &text) const;

    static QIcon iconAt(const QString &path);

private:
    QListWidget *m_pKeyList;
    QListWidget *m_pToolList;
};

#endif
