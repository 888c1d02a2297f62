// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PAINTEDITEMBACK_H
#define PAINTEDITEMBACK_H

#include <QImage>
#include <QQuickPaintedItem>

// The transition scene's picture of the slide being left, copied from the setting dock
// when the item is created and stretched over the whole item.
class PaintedItemBack : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit PaintedItemBack(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

private:
    QImage m_image;
};

#endif
