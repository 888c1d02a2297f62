// SPDX-License-Identifier: LGPL-2.1-or-later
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

// How the pen box's controls show the members and give them back.
// "DashStyle" is 1 for the solid line style "line_5px" and 0 for any other;
// any "DashStyle" but 1 shows as the dashed line style "imaginary-line_5px".
PANELFORGE_EXPORT int dashStyleOf(const QString &lineStyle);
PANELFORGE_EXPORT QString lineStyleOf(int dashStyle);
// "Opacity" is the slider position 1 to 100 divided by 100 in single
// precision; an opacity shows at the nearest position, held to 0 to 100.
PANELFORGE_EXPORT float opacityAt(int position);
PANELFORGE_EXPORT int opacityPosition(double opacity);
// A combo box shows "HWPixelSize" and "BlinkTime" as whole numbers in
// decimal, other members as their text, and the times "HWTime" and
// "BlinkTime" with an "s"; the value it gives back loses every "s".
PANELFORGE_EXPORT QString comboText(const QJsonObject &settings, const QString &member);
PANELFORGE_EXPORT QString comboValue(const QString &member, QString text);

}

#endif
