// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EFFECTMENU_H
#define EFFECTMENU_H

#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// The effect menu of the animation list's add and change buttons: which
// effects it offers, in which order, and how it is built.
namespace EffectMenu {

// The entry and exit effects, entries first; paths and property effects
// are not offered.
const QStringList &listEffects();

// Whether `id` is the first of its kind in a menu, with a separator
// before it (a leading separator is not shown).
bool startsKind(const QString &id);

// A menu, child of `parent`, with one entry per id: the picture
// "<imageDir>64_64/<id>.png", tr(id) and the dynamic property "ID"; its
// icons at twice the font height.
QMenu *build(QWidget *parent, const QStringList &ids, const QString &imageDir, int fontHeight);

}

#endif
