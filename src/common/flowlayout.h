// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef FLOWLAYOUT_H
#define FLOWLAYOUT_H

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items left to right in their size hints and starts a new line
// when the next item would cross the right edge, so that a panel of buttons
// reflows when its width changes. The height therefore depends on the width.
class FlowLayout : public QLayout
{
public:
    // A negative spacing lets the parent widget's style (or the parent
    // layout) decide the gap.
    FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // The gaps as the parent decides them; -1 when nobody does.
    int horizontalSpacing() const;
    int verticalSpacing() const;

private:
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem *> m_listItems;
    int m_nHorizontalSpacing;
    int m_nVerticalSpacing;
};

#endif
