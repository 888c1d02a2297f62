// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LISTPLAY_H
#define LISTPLAY_H

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The play rules of the animation list: what the play button offers for a
// selection and for the host's play state, and the play commands it sends.
namespace ListPlay {

// "ID_OBJANIMATION_PLAY_STOP": the button while the host plays.
QString stopId();
// Nothing selected: play all; one: play from it on; more: play them.
QString idForSelection(int selected);
// The host's play state {"ID": 0 stop, 1 selected, 2 since, 3 all} (a
// missing "ID" reads 0); "" for any other state, which changes nothing.
QString idForState(const QVariantMap &params);
// A play id ("ID_OBJANIMATION_PLAY_" ...), and whether a click on it
// starts playback: all but stop do.
bool isPlayId(const QString &id);
bool startsPlayback(const QString &id);

// The play command of `id`, an empty-field property command, and its
// parameters {"actionIndex_start": the animations to play}.
QString command(const QString &id);
QVariantMap parameters(const QStringList &actionIndexes);

}

#endif
