// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLESHAPEHOST_H
#define EXAMPLESHAPEHOST_H

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class OVMMainToolbar;
class ZBPenBoxNotation;

// The host's side of the shapes: the main toolbar's shape button (the
// last shape, or the shape box while a shape is active) makes that shape
// the active module and opens the shape box beside the button; every
// record the box sends is applied (kept) and its shape reported back to the
// toolbar.
class ExampleShapeHost : public QObject
{
    Q_OBJECT
public:
    // Without a toolbar only the box's records are applied.
    ExampleShapeHost(OVMMainToolbar *toolbar, ZBPenBoxNotation *box, QObject *parent = nullptr);

    // The shape box's init map: nine shapes in three rows, widths 1 to 30
    // in the edition's accent colour, a title with a close button, on a
    // white card with a shadow.
    static QVariantMap shapeSpec(const QString &appName);
    // Every shape with a line colour, width and fill; the segment current.
    static QJsonObject startRecord();
    static QStringList shapeIds();

    // Hands the box the current record and opens it beside the button the
    // anchor map describes.
    void openBox(const QVariantMap &anchor);

    QJsonObject currentRecord() const { return m_record; }
    QString currentShape() const;
    int recordCount() const { return m_nRecords; }

Q_SIGNALS:
    void shapeApplied(const QJsonObject &record);

private:
    void onToolbarCommand(const QString &id, const QVariantMap &anchor);
    void onRecord(const QJsonObject &record);
    void reportShape();

    QPointer<OVMMainToolbar> m_toolbar;
    QPointer<ZBPenBoxNotation> m_box;
    QJsonObject m_record;
    int m_nRecords = 0;
};

#endif
