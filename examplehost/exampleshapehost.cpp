// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleshapehost.h"

#include "examplepenboxhost.h"
#include "pen_shape/shapebrushrecord.h"
#include "pen_shape/zbpenboxnotation.h"
#include "startup_widget/ovmmaintoolbar.h"


namespace {

// Links a toolbar's shape button with a shape box through one JSON record, which names the current
// shape and has an entry for each shape. A toolbar command may change the current shape and then
// opens the box with the record. A record coming back from the box replaces the stored one and is
// passed on to the toolbar and to the listeners of shapeApplied.
const QString kShapeButton = QStringLiteral("IDR_MENU_SHAPE");

}

// `toolbar` may be null, but `box` is connected without a check and must exist. Both are held as
// QPointer, so later calls see null once either is destroyed.
ExampleShapeHost::ExampleShapeHost(OVMMainToolbar *toolbar, ZBPenBoxNotation *box, QObject *parent)
    : QObject(parent)
    , m_toolbar(toolbar)
    , m_box(box)
    , m_record(startRecord())
{
    if (toolbar)
        connect(toolbar, &OVMMainToolbar::signalClickButton, this, &ExampleShapeHost::onToolbarCommand);
    connect(box, &ZBPenBoxNotation::sigNotationBrush, this, &ExampleShapeHost::onRecord);
    // Until a shape is chosen the toolbar's shape button names the last one.
    if (m_toolbar)
        emit m_toolbar->signalsUpdateBtnShapeState(QString(), currentShape());
}

QStringList ExampleShapeHost::shapeIds()
{
    // The first id is the shape startRecord makes current. The same list gives the buttons of the
    // box and the ids onToolbarCommand accepts, so a shape added here reaches all three.
    return {QStringLiteral("ID_MATH_2D_SEGMENT"),
            QStringLiteral("ID_MATH_2D_SEGMENT_WITH1ARROW"),
            QStringLiteral("ID_MATH_2D_SEGMENT_XU"),
            QStringLiteral("ID_MATH_2D_CIRCLE"),
            QStringLiteral("ID_MATH_2D_ELLIPSE"),
            QStringLiteral("ID_MATH_2D_RECTANGLE"),
            QStringLiteral("ID_MATH_2D_NormalQuadrilateral"),
            QStringLiteral("ID_MATH_2D_EQUILATERAL_TRIANGLE"),
            QStringLiteral("ID_MATH_2D_NormalTrilateral")};
}

QVariantMap ExampleShapeHost::shapeSpec(const QString &appName)
{
    // Every name other than "Lumora", an empty one included, gets "#3aa501".
    const QString accent = appName == QLatin1String("Lumora") ? QStringLiteral("#da3b01") : QStringLiteral("#3aa501");
    return {{QStringLiteral("isShape"), true},
            {QStringLiteral("Button"), QVariantMap{{QStringLiteral("IDList"), shapeIds()},
                                                   {QStringLiteral("Column"), 3},
                                                   {QStringLiteral("isShape"), true},
                                                   {QStringLiteral("BackgroundColor"), QStringLiteral("#ffffff")}}},
            {QStringLiteral("Slider"), QVariantMap{{QStringLiteral("RadiusSize"), 3},
                                                   {QStringLiteral("SliderMinimum"), 1},
                                                   {QStringLiteral("SliderMaximum"), 30},
                                                   {QStringLiteral("CircleColor"), accent}}},
            {QStringLiteral("Title"), QVariantMap{{QStringLiteral("TitleID"), kShapeButton},
                                                  {QStringLiteral("CloseBtnID"), QStringLiteral("ID_POPUP_CLOSE")},
                                                  {QStringLiteral("BackgroundColor"), QStringLiteral("#ffffff")}}},
            {QStringLiteral("BackgroundColor"), QStringLiteral("#ffffff")},
            {QStringLiteral("ShadowEffect"), true}};
}

QJsonObject ExampleShapeHost::startRecord()
{
    QJsonObject record{{ShapeBrushRecord::currentMember(true), shapeIds().first()}};
    for (const QString &shape : shapeIds())
        record.insert(shape, ShapeBrushRecord::shapeEntry(QStringLiteral("#333333"), 3, QStringLiteral("transparent")));
    return record;
}

QString ExampleShapeHost::currentShape() const
{
    // Gives an empty string when the record names no shape; reportShape then sends nothing.
    return m_record.value(ShapeBrushRecord::currentMember(true)).toString();
}

void ExampleShapeHost::onToolbarCommand(const QString &id, const QVariantMap &anchor)
{
    // The signal brings the toolbar's other commands too; the shape button and the listed shapes
    // are let through.
    if (!m_box || (id != kShapeButton && !shapeIds().contains(id)))
        return;
    // A shape id becomes current before the box opens, while the shape button itself leaves the
    // current shape alone. "ID_MATH_2D_CIRCLE" changes just that member; the entries with colour
    // and width stay.
    if (id != kShapeButton)
        m_record.insert(ShapeBrushRecord::currentMember(true), id);
    openBox(anchor);
}

void ExampleShapeHost::openBox(const QVariantMap &anchor)
{
    if (!m_box)
        return;
    // The record goes in before the box is shown, so that it opens with the current shape.
    m_box->setJsonObj(m_record);
    m_box->showPenBoxNotation(QVariantMap());
    ExamplePenBoxHost::showBeside(m_box, anchor, m_box->size());
}

void ExampleShapeHost::onRecord(const QJsonObject &record)
{
    // The whole record is replaced, not merged, so a shape missing from the new one is lost here
    // too. It is stored before reportShape, which reads the shape from it.
    m_record = record;
    ++m_nRecords;
    reportShape();
    emit shapeApplied(record);
}

void ExampleShapeHost::reportShape()
{
    const QString shape = currentShape();
    if (m_toolbar && !shape.isEmpty())
        emit m_toolbar->signalsUpdateBtnShapeState(shape, shape);
}
