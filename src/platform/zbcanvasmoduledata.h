// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBCANVASMODULEDATA_H
#define ZBCANVASMODULEDATA_H

#include <PanelForge/panelforge_export.h>

#include <QJsonObject>
#include <QObject>
#include <QPen>

// The drawing settings of one canvas: the last brush record it was handed.
class PANELFORGE_EXPORT ZBCanvasModuleData : public QObject
{
    Q_OBJECT
public:
    explicit ZBCanvasModuleData(QObject *parent = nullptr);

    QJsonObject brushRecord() const { return m_record; }
    // The pen of the record's current brush: its "Color" and "Width", drawn
    // solid with round ends. A width below 1 draws 1 pixel wide; a colour
    // that does not parse draws black.
    QPen pen() const;

public Q_SLOTS:
    void sltReceiveBrushData(QJsonObject record);

private:
    QJsonObject m_record;
};

#endif
