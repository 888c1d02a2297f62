// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LISTGROUPS_H
#define LISTGROUPS_H

#include <QHash>
#include <QString>

class QListWidget;

// Where the trigger groups stand in the animation list, from one walk of
// it for all of them: how many rows carry each trigger (the rows'
// "activeItem") and the first header row naming each trigger.
struct ListGroups
{
    QHash<QString, int> counts;
    QHash<QString, int> headers;

    static ListGroups of(const QListWidget *list);
    int count(const QString &trigger) const { return counts.value(trigger); }
    // -1 for a trigger without a header row.
    int header(const QString &trigger) const { return headers.value(trigger, -1); }
};

#endif
