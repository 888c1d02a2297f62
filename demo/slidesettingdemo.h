// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SLIDESETTINGDEMO_H
#define SLIDESETTINGDEMO_H

#include <QWidget>

class DemoWindow;
class ExampleContextMenuHost;
class ExampleSelectionView;
class ExampleSlideSettingHost;
class QLabel;
class QPushButton;
class SettingDockWidget;

// The slide setting widgets at work over the host window's canvas: the
// active slide of the example presentation, whose objects are selected by
// a click (Shift or Ctrl adds), the setting dock beside it acting on the
// selection, the context menu on a right click, and a bar to switch
// between preparation and teaching and to turn pages (with the slide's
// transition in teaching mode). What the host receives is logged.
class SlideSettingDemo : public QWidget
{
    Q_OBJECT
public:
    // The demo of `window`, made at the first call, shown in `mode`.
    static SlideSettingDemo *open(DemoWindow &window, const QString &mode);

    ExampleSlideSettingHost *slideHost() const { return m_slideHost; }
    ExampleContextMenuHost *menuHost() const { return m_menuHost; }
    ExampleSelectionView *view() const { return m_view; }
    SettingDockWidget *dock() const { return m_dock; }

    void setMode(const QString &mode);
    // The rectangle and the text selected, as a click and a Shift-click
    // make it.
    void selectFirstTwo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SlideSettingDemo(DemoWindow &window);
    QWidget *makeBar();
    void connectLog();
    void showPageNumber();

    DemoWindow &m_window;
    SettingDockWidget *m_dock;
    ExampleSlideSettingHost *m_slideHost;
    ExampleContextMenuHost *m_menuHost;
    ExampleSelectionView *m_view;
    QPushButton *m_prepare = nullptr;
    QPushButton *m_teaching = nullptr;
    QLabel *m_page = nullptr;
};

#endif
