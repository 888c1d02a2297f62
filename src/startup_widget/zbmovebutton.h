// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBMOVEBUTTON_H
#define ZBMOVEBUTTON_H

#include <QPoint>
#include <QTimer>
#include <QToolButton>

// The tool button of which the floating main toolbar is made. Besides a
// click it knows two gestures: a press held for LongPressInterval and then
// moved reports the whole displacement from the press, so that the toolbar
// can follow the pointer; in delete mode a drag takes the button itself off
// the toolbar ("Drag-DeleteButton").
//
// It reads the dynamic properties "XMLData" (the button's item map) and
// "imageDir" (the path of its icon file), which its owner sets.
class ZBMoveButton : public QToolButton
{
    Q_OBJECT
public:
    static constexpr int LongPressInterval = 150;

    explicit ZBMoveButton(QWidget *parent);

    // Set once the long-press timer has fired; cleared by the next press
    // and by a left release. Owners ignore a click while it or delete mode
    // is set.
    bool isLongPressed() const { return m_bLongPress; }
    bool isDeleteMode() const { return m_bDeleteMode; }

    // When set, the button keeps repainting while a long-press move is
    // reported; otherwise its updates are off until the release.
    bool keepUpdates() const { return m_bKeepUpdates; }
    void setKeepUpdates(bool keep) { m_bKeepUpdates = keep; }

Q_SIGNALS:
    void signalBtnMousePress(QPoint pt);
    void signalBtnMouseMove(int dx, int dy);
    void signalBtnMouseRealease();
    // Sent when a delete-mode drag starts, before it runs: the owner takes
    // the button out of the toolbar.
    void sglDragButtonDelete();

public Q_SLOTS:
    void slotDeletebutton(bool bflag);
    void MousePressTime();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void reportMove(QMouseEvent *event);
    void startDeleteDrag(QMouseEvent *event);

    QPoint m_ptPress;
    bool m_bDeleteMode = false;
    bool m_bLongPress = false;
    bool m_bKeepUpdates = false;
    QPoint m_ptGlobalPress;
    bool m_bMoved = false;
    // One timer for every press: a timer left from an earlier tap must not
    // turn the next press into a long press.
    QTimer m_longPressTimer;
};

#endif
