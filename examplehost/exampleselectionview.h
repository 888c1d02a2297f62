// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLESELECTIONVIEW_H
#define EXAMPLESELECTIONVIEW_H

#include "exampleslideview.h"

class ExampleContextMenuHost;
class ExampleSlideSettingHost;

// The host's canvas with a selection: a click on an object selects it
// (with Shift or Ctrl it joins or leaves the selection), a right click on
// an object opens the context menu of the selection beside it (an object
// outside the selection is selected alone first), a double click follows
// the object's link. The selection is drawn as a frame in the accent
// colour.
class ExampleSelectionView : public ExampleSlideView
{
    Q_OBJECT
public:
    ExampleSelectionView(ExampleSlideSettingHost *slideHost, ExampleContextMenuHost *menuHost, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ExampleSlideSettingHost *m_slideHost;
    ExampleContextMenuHost *m_menuHost;
};

#endif
