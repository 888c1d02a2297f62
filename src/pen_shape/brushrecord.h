#ifndef BRUSHRECORD_H
#define BRUSHRECORD_H

#include <PanelForge/panelforge_export.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The brush record that the pen box and the host hand each other: a JSON
// object naming the current pen, {"CurBrush": pen id}, with one settings
// object per pen id. The members of a pen's object and their JSON types
// are fixed; the pen box edits the current pen through a value map keyed
// by the member names.
namespace BrushRecord {

enum class MemberType { Text, WholeNumber, Opacity, Flag };

// The ten pen ids, in the order of the pen-kind buttons: the one list of
// pens, for the pen box and the host alike.
PANELFORGE_EXPORT QStringList penIds();
PANELFORGE_EXPORT bool isPenId(const QString &id);
// The members of a pen's settings object in the order they are written;
// none for the gesture pen and for anything that is no pen id.
PANELFORGE_EXPORT QStringList members(const QString &penId);
PANELFORGE_EXPORT MemberType memberType(const QString &member);

// A member as the value map keeps it: a text, an int, a double or a bool.
// A missing member, or one of another JSON type, reads as "", 0, 0.0 or
// false; a number with a fraction reads into a whole-number member as 0.
PANELFORGE_EXPORT QVariant readMember(const QJsonObject &settings, const QString &member);
// A value map entry as the record carries it. A text that is no number
// writes 0 into a whole-number member; a missing value writes "", 0, 0.0
// or false.
PANELFORGE_EXPORT QJsonValue writeMember(const QString &member, const QVariant &value);
// The settings object of `penId` built from the value map.
PANELFORGE_EXPORT QJsonObject settingsFrom(const QString &penId, const QVariantMap &values);

}

#endif
