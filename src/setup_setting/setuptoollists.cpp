// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/setuptoollists.h"

#include "common/checkedpicture.h"
#include "common/framesetting.h"

#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>

// Fills two list widgets from parallel lists of identifiers and texts, with icons looked up
// through a function the caller passes in. Position decides the role: indexes below toolCount are
// tools, and index toolCount is the key's own entry. The list widgets are borrowed, while the
// items added to them belong to them.
SetupToolLists::SetupToolLists(QListWidget *keyList, QListWidget *toolList)
    : m_pKeyList(keyList)
    , m_pToolList(toolList)
{
}

QStringList SetupToolLists::translated(const QStringList &ids)
{
    QStringList texts;
    for (const QString &id : ids)
        texts << PanelForge::identifierText(id);
    return texts;
}

void SetupToolLists::fill(const QStringList &ids, const QStringList &texts, int toolCount, const IconPath &iconPath) const
{
    for (int i = 0; i <= toolCount && i < ids.size(); ++i) {
        // A text list shorter than the identifiers gives an empty text here instead of an invalid
        // access.
        auto *item = new QListWidgetItem(iconAt(iconPath(ids.at(i))), texts.value(i));
        if (i < toolCount)
            m_pToolList->addItem(item);
        else
            m_pKeyList->insertItem(0, item);
    }
}

QIcon SetupToolLists::iconAt(const QString &path)
{
    // A missing picture gives an item without an icon.
    return PanelForge::CheckedPicture::icon(path);
}

void SetupToolLists::rebuild(const QStringList &ids, const QStringList &texts, int toolCount, const QString &k1,
                             const IconPath &iconPath) const
{
    // Clearing and refilling would otherwise report row changes as if the user had picked a tool.
    // The key list is not blocked.
    const QSignalBlocker blocker(m_pToolList);
    m_pToolList->clear();
    m_pKeyList->clear();
    for (int i = 0; i <= toolCount && i < ids.size(); ++i) {
        const QIcon icon = iconAt(iconPath(ids.at(i)));
        const QString text = texts.value(i);
        if (i < toolCount)
            m_pToolList->addItem(new QListWidgetItem(icon, text));
        // The key list needs an item of its own, since an item can belong to one list only. If no
        // identifier equals k1, the key list stays empty.
        if (ids.at(i) == k1)
            m_pKeyList->addItem(new QListWidgetItem(icon, text));
    }
}

void SetupToolLists::showKeyTool(const QString &iconPath, const QString &text) const
{
    m_pKeyList->insertItem(0, new QListWidgetItem(iconAt(iconPath), text));
    // The new item at row 0 has pushed the old one to row 1. takeItem hands over ownership, hence
    // the delete; with no old item it returns null, which delete accepts.
    delete m_pKeyList->takeItem(1);
}
