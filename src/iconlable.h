// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ICONLABLE_H
#define ICONLABLE_H

#include <QLabel>
#include <QVariantMap>

class QPixmap;

// The thumbnail picture of one strip row: the slide's pixmap inside a
// two-pixel frame whose colour tells whether the row is highlighted.
class IconLable : public QLabel
{
    Q_OBJECT
public:
    // `map` gives the frame colours "PenColorSelected" and "PenColorUnselected".
    explicit IconLable(const QVariantMap &map, QWidget *parent = nullptr);

    // Not owned; null paints nothing at all.
    void setPixmapPointer(QPixmap *pixmap) { m_pPixmap = pixmap; }
    QPixmap *pixmapPointer() const { return m_pPixmap; }
    void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap *m_pPixmap = nullptr;
    bool m_bSelected = false;
    QVariantMap m_map;
};

#endif
