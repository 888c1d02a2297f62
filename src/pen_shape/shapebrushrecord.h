// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SHAPEBRUSHRECORD_H
#define SHAPEBRUSHRECORD_H

#include <PanelForge/panelforge_export.h>

#include <QJsonObject>
#include <QString>

// The record the shape and notation box hands the host. The pen form names
// the current pen in "CurBrush" and keeps {"Color", "Width"} per pen id; the
// shape form names the current shape in "curShape" and keeps {"LineColor",
// "ArtObj_Width", "ArtObj_Color"} per shape id, segments included. Colours
// are "#rrggbb" or "transparent"; widths are whole numbers.
namespace ShapeBrushRecord {

// The member that names the current tool.
PANELFORGE_EXPORT QString currentMember(bool shape);
// A whole entry of the form; it replaces any entry the tool had.
PANELFORGE_EXPORT QJsonObject penEntry(const QString &color, int width);
PANELFORGE_EXPORT QJsonObject shapeEntry(const QString &lineColor, int width, const QString &fillColor);

// The shapes with an inside, which take a fill colour.
PANELFORGE_EXPORT bool isClosedShape(const QString &id);
// The lines, which have no fill tab.
PANELFORGE_EXPORT bool isSegment(const QString &id);

}

#endif
