// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ANIMATIONLISTVIEW_H
#define ANIMATIONLISTVIEW_H

#include <QListWidget>

// The animation list's view. Its rows are item widgets; a plain item view
// shows every one of them, so showing or activating a long list touches
// thousands of widgets nobody sees. This view shows the row widgets that lie
// in or near the viewport and keeps the others hidden until they scroll in;
// items, order, selection and geometry are the plain view's.
class AnimationListView : public QListWidget
{
    Q_OBJECT

public:
    explicit AnimationListView(QWidget *parent = nullptr);

    // Gives the row at `item` its widget, hidden until it comes into view.
    void setRowWidget(QListWidgetItem *item, QWidget *widget);

protected:
    void showEvent(QShowEvent *event) override;
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void placeRowWidgets();
};

#endif
