// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PENBOXGALLERY_H
#define PENBOXGALLERY_H

#include "pen_shape/penboxframetable.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QFrame;
class QLayout;
class QToolButton;

// One of the pen box's two picture galleries, textures or stamps: how the
// panel shows it and how the view keeps its pictures. Both sides take the
// limits from here, so the gallery and the list the host keeps agree.
// A gallery entry is a map {"value": picture path, "type": "down" for an
// entry with a delete button}; the entry's picture path is its button's ID.
class PenBoxGallery
{
public:
    // The add button's entry value, a picture of the image folder.
    static QString addPath(const QString &imageDir);
    // An entry that gets a delete button (the add entry never does).
    static QVariantMap userEntry(const QString &value);
    // Whether a list of entries holds one of picture path `value`.
    static bool listHolds(const QVariantList &list, const QString &value);
    // The picture paths of the gallery buttons in `layout`, in layout
    // order, the add button left out.
    static QStringList entriesIn(const QLayout *layout, const QString &imageDir);

    struct Button
    {
        QToolButton *button = nullptr;
        QToolButton *deleteButton = nullptr; // null when it has none
    };
    // The gallery button of `entry` in `frame` with the style `style`,
    // appended to `layout`: the add entry's button is not checkable, and
    // another entry of type "down" gets a delete button. A frame that is
    // no gallery gets a plain button.
    static Button buildButton(QFrame *frame, QLayout *layout, const QVariantMap &entry,
                              const PenBoxFrameTable::PanelLook &panel, const QString &style);

    // The gallery of kind "texture" or "stamp", or of the frame that shows
    // it; null for anything else.
    static const PenBoxGallery *forKind(const QString &kind);
    static const PenBoxGallery *forFrame(const QString &frameId);

    QString kind() const { return m_kind; }
    QString frameId() const { return m_frameId; }
    // The pen that draws with the gallery's pictures and the member of its
    // settings that names the chosen one.
    QString penId() const { return m_penId; }
    QString member() const { return m_member; }
    // The sub-folder of the configuration folder holding the user's copies.
    QString folderName() const { return m_folderName; }
    // The most buttons the gallery holds, the add button counted.
    int limit() const { return m_limit; }
    // The built-in entries at the start of the list, never removed.
    int builtInCount() const { return m_builtInCount; }
    // The built-in picture chosen when the chosen one is deleted.
    QString fallbackPath(const QString &imageDir) const;
    // Whether a gallery of `buttonCount` buttons has room for the add button.
    bool hasRoomForAdd(int buttonCount) const { return buttonCount < m_limit; }
    // The entry chosen once an entry is deleted: the fallback picture when
    // `entries` hold it, else the first of them; empty when none is left.
    QString choiceAfterRemoval(const QStringList &entries, const QString &imageDir) const;

private:
    PenBoxGallery(const QString &kind, const QString &frameId, const QString &penId, const QString &member,
                  const QString &folderName, int limit, int builtInCount, const QString &fallbackName);

    QString m_kind;
    QString m_frameId;
    QString m_penId;
    QString m_member;
    QString m_folderName;
    int m_limit;
    int m_builtInCount;
    QString m_fallbackName;
};

#endif
