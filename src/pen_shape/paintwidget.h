// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PAINTWIDGET_H
#define PAINTWIDGET_H

#include <QDateTime>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class QPaintEvent;
class QPainter;
class QRect;

// The round preview at the left end of a slider row: the width of a pen, the
// opacity of the highlighter or the width of a texture pen, chosen by the ID
// of the frame it belongs to.
//
// It is configured by one map (the preview spec):
//   "ID"             frame ID: "m_PenWidthFrame", "m_FluorescentFrame" or
//                    "m_TextureWidthFrame"; anything else paints nothing
//   "m_setIconSize"  QSize of the circle box (30 x 30 when absent)
//   "m_setFixSize"   QSize of the widget (0 x 0 when absent)
//   "m_setDirPath"   texture image file
//   "m_setColor"     pen colour ("#3aa501" when absent)
//   "m_setBackColor" background colour ("#ffffff" when absent)
//   "m_nValue"       initial value, shown as given (30 when absent)
// Further keys are kept and handed back by getParams().
class paintWidget : public QWidget
{
    Q_OBJECT
public:
    explicit paintWidget(QWidget *parent = nullptr);

    // Replaces every field, the shown value included.
    void init(QVariantMap spec);
    // The last spec, with "m_nValue" kept up to date by onValueChanged, so
    // that an owner can change one key and hand the map back to init().
    QVariantMap getParams() const;

public Q_SLOTS:
    // Connected to the slider's valueChanged(int).
    void onValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPenWidth(QPainter &painter) const;
    void paintFluorescent(QPainter &painter) const;
    void paintTextureWidth(QPainter &painter) const;
    void paintWholeBox(QPainter &painter, const QString &color) const;
    void paintOutsideDisc(QPainter &painter) const;
    void paintOutline(QPainter &painter) const;
    QRect circleBox() const;
    // The disc diameter, kept within the circle box so the covering ring
    // never gets a negative width.
    int discDiameter() const;
    // The texture scaled to the circle box, read again only when the path,
    // the box or the file's modification time changes.
    const QPixmap &texture() const;

    QVariantMap m_params;
    QSize m_iconSize;
    QSize m_fixSize;
    QSize m_offset;
    QString m_strDirPath;
    QString m_strColor;
    QString m_strBackColor;
    QString m_strID;
    int m_nValue = 0;

    mutable QPixmap m_texture;
    mutable QString m_texturePath;
    mutable QSize m_textureSize;
    mutable QDateTime m_textureTime;
};

#endif
