// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSCROLLEDWIDGET_H
#define ZBSCROLLEDWIDGET_H

#include <QScroller>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;

// The inner widget of a ZBScrollArea: it owns the kinetic gesture, moves
// the content through a plain scroll area without bars and reports the
// content position, so that the overlay bars can follow.
class ZBScrolledWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBScrolledWidget(QWidget *parent = nullptr);

    QWidget *content() const { return m_pContent; }
    // The inner area takes `content` and owns it from then on.
    void setContent(QWidget *content);
    QScrollArea *innerArea() const { return m_pScrollArea; }

Q_SIGNALS:
    void sigVerticalY(int y);
    void sigHorizontalX(int x);
    void stateChanged(QScroller::State state);

public Q_SLOTS:
    void sltVerticalSliderValueChanged(int y);
    void sltHorizontalSliderValueChanged(int x);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_pContent = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
};

#endif
