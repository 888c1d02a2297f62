// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DRAGLISTITEM_H
#define DRAGLISTITEM_H

#include <QListWidget>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariantMap>

class QDropEvent;

// The customize dialog's catalogue: each row carries a command's item map
// (Qt::UserRole) and is dragged onto the main toolbar as a
// "Drag-ListButton". It takes drops only from another such list.
class DragListItem : public QListWidget
{
    Q_OBJECT
public:
    explicit DragListItem(QWidget *parent = nullptr);

    // "imageDir" (the folder of the row pictures) and "frameButtonSize";
    // the drag image is half that size for buttons wider than 32.
    void init(const QVariantMap &map);

    QSize dragSize() const { return m_dragSize; }
    // Rows are taken only from another catalogue list, never from this
    // one or from the toolbar.
    bool acceptsDropFrom(const QObject *source) const;

public Q_SLOTS:
    // A row was pressed: remember where, so the drag's hot spot follows
    // the pointer's travel from there.
    void slotFind(QListWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void startRowDrag(const QPoint &globalPos);

    QPoint m_ptDragAnchor;
    QSize m_dragSize = QSize(-1, -1);
    QString m_strImageDir;
    QPoint m_ptPress;
};

#endif
