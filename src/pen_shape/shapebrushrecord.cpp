// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/shapebrushrecord.h"

#include <QStringList>

namespace ShapeBrushRecord {

// The two names differ in the case of their first letter, and JSON member names are
// case-sensitive. The member lies in the same object as the entries keyed by tool id.
QString currentMember(bool shape)
{
    return shape ? QStringLiteral("curShape") : QStringLiteral("CurBrush");
}

QJsonObject penEntry(const QString &color, int width)
{
    return {{QStringLiteral("Color"), color}, {QStringLiteral("Width"), width}};
}

QJsonObject shapeEntry(const QString &lineColor, int width, const QString &fillColor)
{
    return {{QStringLiteral("LineColor"), lineColor},
            {QStringLiteral("ArtObj_Width"), width},
            {QStringLiteral("ArtObj_Color"), fillColor}};
}

// The match is exact and case-sensitive. An id may be in neither this list nor that of isSegment;
// callers must not take "not closed" to mean "segment". The list is static, so it is built once,
// on the first call.
bool isClosedShape(const QString &id)
{
    static const QStringList closed{QStringLiteral("ID_MATH_2D_CIRCLE"),
                                    QStringLiteral("ID_MATH_2D_ELLIPSE"),
                                    QStringLiteral("ID_MATH_2D_RECTANGLE"),
                                    QStringLiteral("ID_MATH_2D_NormalQuadrilateral"),
                                    QStringLiteral("ID_MATH_2D_EQUILATERAL_TRIANGLE"),
                                    QStringLiteral("ID_MATH_2D_NormalTrilateral")};
    return closed.contains(id);
}

// ZBPenBoxNotation hides the fill tab for these ids, so a new line type without an inside belongs
// here.
bool isSegment(const QString &id)
{
    static const QStringList segments{QStringLiteral("ID_MATH_2D_SEGMENT"),
                                      QStringLiteral("ID_MATH_2D_SEGMENT_WITH1ARROW"),
                                      QStringLiteral("ID_MATH_2D_SEGMENT_XU")};
    return segments.contains(id);
}

}
