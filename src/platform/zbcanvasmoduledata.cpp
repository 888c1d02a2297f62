// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/zbcanvasmoduledata.h"

#include "platform/platformcalllog.h"

#include <QColor>

// Keeps the last brush record whole and works the pen out anew on each request, so a new record
// takes effect at the next pen() call.
ZBCanvasModuleData::ZBCanvasModuleData(QObject *parent)
    : QObject(parent)
{
}

QPen ZBCanvasModuleData::pen() const
{
    // "CurBrush" holds the key of another entry in the same record. If either is missing the
    // object is empty, which ends in a black pen 1 pixel wide.
    const QJsonObject current = m_record.value(m_record.value(QStringLiteral("CurBrush")).toString()).toObject();
    QColor colour(current.value(QStringLiteral("Color")).toString());
    if (!colour.isValid())
        colour = Qt::black;
    const int width = qMax(1, current.value(QStringLiteral("Width")).toInt());
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void ZBCanvasModuleData::sltReceiveBrushData(QJsonObject record)
{
    PlatformCallLog::record(QStringLiteral("sltReceiveBrushData"), {{QStringLiteral("record"), record.toVariantMap()}});
    m_record = record;
}
