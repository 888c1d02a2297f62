// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LISTBAR_H
#define LISTBAR_H

#include <QString>

class QFrame;
class QToolButton;
class QWidget;

// The bar above the animation list: play, add, change and the two move
// buttons, each with its "ID", laid out in their frame. The page connects
// their clicks and gives them their texts.
struct ListBar
{
    QFrame *frame = nullptr;
    QToolButton *play = nullptr;
    QToolButton *add = nullptr;
    QToolButton *change = nullptr;
    QToolButton *up = nullptr;
    QToolButton *down = nullptr;

    // The move buttons' pictures come from `imageDir`'s "other" folder.
    static ListBar build(QWidget *parent, int width, const QString &imageDir);
};

#endif
