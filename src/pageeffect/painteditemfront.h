// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PAINTEDITEMFRONT_H
#define PAINTEDITEMFRONT_H

#include <QImage>
#include <QQuickPaintedItem>

// The transition scene's picture of the slide being entered, copied from the setting dock
// when the item is created and stretched over the whole item.
class PaintedItemFront : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit PaintedItemFront(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

private:
    QImage m_image;
};

#endif
