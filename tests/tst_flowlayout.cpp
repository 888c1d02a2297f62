// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/flowlayout.h"

#include <QProxyStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

namespace {

// A style whose layout gaps the test chooses.
class GapStyle : public QProxyStyle
{
public:
    // Metrics other than the two spacings come from Fusion, not from the platform's default style.
    // Giving the two pairs different numbers lets a test tell which of the two questions the
    // layout asked.
    GapStyle(int metricH, int metricV, int layoutH, int layoutV)
        : QProxyStyle(QStringLiteral("Fusion"))
        , m_metricH(metricH)
        , m_metricV(metricV)
        , m_layoutH(layoutH)
        , m_layoutV(layoutV)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_LayoutHorizontalSpacing)
            return m_metricH;
        if (metric == PM_LayoutVerticalSpacing)
            return m_metricV;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation orientation,
                      const QStyleOption *, const QWidget *) const override
    {
        return orientation == Qt::Horizontal ? m_layoutH : m_layoutV;
    }

private:
    int m_metricH;
    int m_metricV;
    int m_layoutH;
    int m_layoutV;
};

// A shown container, so that its children count as visible layout items.
struct Panel
{
    Panel(int margin, int hSpacing, int vSpacing, const QList<QSize> &sizes, QStyle *style = nullptr)
    {
        // The member must be set before the loop, because addChild reads it. setStyle takes no
        // ownership, so the style has to outlive the panel.
        if (style) {
            this->style = style;
            widget.setStyle(style);
        }
        layout = new FlowLayout(&widget, margin, hSpacing, vSpacing);
        for (const QSize &size : sizes)
            addChild(size);
        widget.show();
    }

    QWidget *addChild(const QSize &size)
    {
        auto *child = new QWidget(&widget);
        // Qt does not hand a style set with setStyle down to child widgets, so the child needs it
        // too; the gap between two items may be asked of the items' own style.
        if (style)
            child->setStyle(style);
        // A bare QWidget has no size hint of its own; equal minimum and maximum sizes give its
        // item exactly this size.
        child->setFixedSize(size);
        child->show();
        layout->addWidget(child);
        children.append(child);
        return child;
    }

    // Calls the layout directly, so the rectangle need not match the widget's real size and no
    // event loop has to run before the positions are read. They come back in the order of
    // `children`.
    QList<QPoint> placeIn(const QRect &rect)
    {
        layout->setGeometry(rect);
        QList<QPoint> positions;
        for (QWidget *child : qAsConst(children))
            positions.append(child->pos());
        return positions;
    }

    QWidget widget;
    FlowLayout *layout = nullptr;
    QStyle *style = nullptr;
    // Borrowed pointers; `widget` is the parent and deletes them. A test that takes an item out of
    // the layout must drop its entry here too, or placeIn still reports it.
    QList<QWidget *> children;
};

} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wrapping_data();
    void wrapping();
    void heightForWidth_data();
    void heightForWidth();
    void emptyLayout();
    void minimumSizeHoldsTheLargestItem();
    void indexesOutOfRange();
    void takeAtPassesOwnership();
    void hiddenItemTakesNoRoom();
    void negativeGapsFollowTheParent();
    void resizingTheParentReflows();
};

void TestFlowLayout::wrapping_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QList<QPoint>>("positions");

    const QSize cell(30, 30);
    // With margin 3, the last usable column of width 70 is 66. The second cell starts at 3 + 30 +
    // 1 = 34 and ends at 64, which fits; the third would end at 65 + 30 = 95, so it moves down to
    // y = 3 + 30 + 1 = 34.
    QTest::newRow("third wraps") << 3 << 1 << QList<QSize>{cell, cell, cell} << QRect(0, 0, 70, 100)
                                 << QList<QPoint>{{3, 3}, {34, 3}, {3, 34}};
    // An item wraps once its end passes the last pixel column of the
    // effective rectangle.
    QTest::newRow("fits with a spare pixel") << 3 << 1 << QList<QSize>{cell, cell} << QRect(0, 0, 68, 100)
                                             << QList<QPoint>{{3, 3}, {34, 3}};
    // Width 67 makes 63 the last usable column, and 34 + 30 = 64 passes it. Width 68 above makes
    // it 64, which is not passed.
    QTest::newRow("wraps without one") << 3 << 1 << QList<QSize>{cell, cell} << QRect(0, 0, 67, 100)
                                       << QList<QPoint>{{3, 3}, {3, 34}};
    QTest::newRow("wide item alone") << 3 << 1 << QList<QSize>{cell, {100, 20}, cell} << QRect(0, 0, 70, 100)
                                     << QList<QPoint>{{3, 3}, {3, 34}, {3, 55}};
    // An item that starts a line stays there however wide it is, so no empty line comes before it;
    // the next one goes to y = 3 + 20 + 1 = 24.
    QTest::newRow("wide first item not wrapped") << 3 << 1 << QList<QSize>{{100, 20}, cell} << QRect(0, 0, 70, 100)
                                                 << QList<QPoint>{{3, 3}, {3, 24}};
    // The second item ends at 22 + 20 = 42, exactly the last usable column (44 - 2), so it stays.
    // The third starts below the taller neighbour, at 2 + 25 = 27.
    QTest::newRow("line height is the tallest") << 2 << 0 << QList<QSize>{{20, 10}, {20, 25}, {20, 10}}
                                                << QRect(0, 0, 45, 100)
                                                << QList<QPoint>{{2, 2}, {22, 2}, {2, 27}};
    QTest::newRow("offset rectangle") << 3 << 1 << QList<QSize>{cell, cell, cell} << QRect(10, 20, 70, 100)
                                      << QList<QPoint>{{13, 23}, {44, 23}, {13, 54}};
}

void TestFlowLayout::wrapping()
{
    QFETCH(int, margin);
    QFETCH(int, spacing);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QRect, rect);
    QFETCH(QList<QPoint>, positions);

    Panel panel(margin, spacing, spacing, sizes);
    QCOMPARE(panel.placeIn(rect), positions);
    for (int i = 0; i < sizes.size(); ++i)
        QCOMPARE(panel.children.at(i)->size(), sizes.at(i));
}

void TestFlowLayout::heightForWidth_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    const QSize cell(30, 30);
    const QList<QSize> three{cell, cell, cell};
    QTest::newRow("two lines") << three << 70 << 3 + 30 + 1 + 30 + 3;
    QTest::newRow("one line") << three << 200 << 3 + 30 + 3;
    QTest::newRow("one per line") << three << 40 << 3 + 30 + 1 + 30 + 1 + 30 + 3;
    QTest::newRow("narrower than an item") << three << 10 << 3 + 30 + 1 + 30 + 1 + 30 + 3;
    QTest::newRow("empty") << QList<QSize>{} << 70 << 6;
}

void TestFlowLayout::heightForWidth()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(int, width);
    QFETCH(int, height);

    Panel panel(3, 1, 1, sizes);
    // This rectangle holds all the cells on one line. If heightForWidth moved anything, the third
    // cell would go from (65, 3) to (3, 34) at width 70.
    const QList<QPoint> before = panel.placeIn(QRect(0, 0, 1000, 1000));
    QVERIFY(panel.layout->hasHeightForWidth());
    QCOMPARE(panel.layout->heightForWidth(width), height);
    // Asking moves nothing.
    QList<QPoint> after;
    for (QWidget *child : qAsConst(panel.children))
        after.append(child->pos());
    QCOMPARE(after, before);
}

void TestFlowLayout::emptyLayout()
{
    FlowLayout layout(nullptr, 3, 1, 1);
    QCOMPARE(layout.count(), 0);
    // 5 is what the -1 of a default QSize gives with both margins of 3 added, while heightForWidth
    // counts from zero and gives 6.
    QCOMPARE(layout.minimumSize(), QSize(5, 5));
    QCOMPARE(layout.sizeHint(), QSize(5, 5));
    QCOMPARE(layout.heightForWidth(100), 6);
    QCOMPARE(layout.expandingDirections(), Qt::Orientations());
    QCOMPARE(layout.contentsMargins(), QMargins(3, 3, 3, 3));
}

void TestFlowLayout::minimumSizeHoldsTheLargestItem()
{
    // The width comes from the first item and the height from the second, so the result fits no
    // single item; the 4 is twice the margin.
    Panel panel(2, 1, 1, {{30, 10}, {12, 40}, {20, 20}});
    QCOMPARE(panel.layout->minimumSize(), QSize(30 + 4, 40 + 4));
    QCOMPARE(panel.layout->sizeHint(), panel.layout->minimumSize());
}

void TestFlowLayout::indexesOutOfRange()
{
    Panel panel(3, 1, 1, {{30, 30}, {30, 30}});
    QCOMPARE(panel.layout->count(), 2);
    QVERIFY(!panel.layout->itemAt(-1));
    QVERIFY(!panel.layout->itemAt(2));
    QVERIFY(!panel.layout->takeAt(-1));
    QVERIFY(!panel.layout->takeAt(2));
    QCOMPARE(panel.layout->count(), 2);
    QCOMPARE(panel.layout->itemAt(1)->widget(), panel.children.at(1));
}

void TestFlowLayout::takeAtPassesOwnership()
{
    Panel panel(3, 1, 1, {{30, 30}, {30, 30}, {30, 30}});
    QLayoutItem *taken = panel.layout->takeAt(0);
    QVERIFY(taken);
    QCOMPARE(taken->widget(), panel.children.at(0));
    QCOMPARE(panel.layout->count(), 2);
    QCOMPARE(panel.layout->itemAt(0)->widget(), panel.children.at(1));
    // Deleting the layout item leaves its widget alive as a child of the panel's widget, which is
    // why its pointer must leave `children` before placeIn runs.
    delete taken;

    panel.children.removeFirst();
    QCOMPARE(panel.placeIn(QRect(0, 0, 70, 100)), (QList<QPoint>{{3, 3}, {34, 3}}));
}

void TestFlowLayout::hiddenItemTakesNoRoom()
{
    // A hidden widget's item has an empty size hint, but like every item it
    // keeps its gap.
    Panel panel(3, 1, 1, {{30, 30}, {30, 30}, {30, 30}});
    panel.children.at(1)->hide();
    panel.layout->setGeometry(QRect(0, 0, 70, 100));
    QCOMPARE(panel.children.at(2)->pos(), QPoint(3 + 30 + 1 + 1, 3));
    QCOMPARE(panel.layout->heightForWidth(70), 3 + 30 + 3);
}

void TestFlowLayout::negativeGapsFollowTheParent()
{
    // The parent widget's style metric decides the gap.
    {
        GapStyle style(7, 9, 100, 100);
        Panel panel(0, -1, -1, {{30, 30}, {30, 30}}, &style);
        QCOMPARE(panel.layout->horizontalSpacing(), 7);
        QCOMPARE(panel.layout->verticalSpacing(), 9);
        // The second item would end at 30 + 7 + 30 = 67, past column 49, so it wraps to y = 30 + 9
        // = 39. The 100s of layoutSpacing must not show up while the metrics are not negative.
        QCOMPARE(panel.placeIn(QRect(0, 0, 50, 100)), (QList<QPoint>{{0, 0}, {0, 39}}));
        QCOMPARE(panel.placeIn(QRect(0, 0, 100, 100)), (QList<QPoint>{{0, 0}, {37, 0}}));
    }
    // A style without a metric leaves it to the items' own style; a gap
    // that stays negative counts as none, so lines never overlap.
    {
        GapStyle style(-1, -1, 4, -1);
        Panel panel(0, -1, -1, {{30, 30}, {30, 30}, {30, 30}}, &style);
        QCOMPARE(panel.layout->horizontalSpacing(), -1);
        // Across, the items' style gives 4, so the second starts at 34. Down, both sources say -1,
        // which counts as 0, so the next line starts at 30.
        QCOMPARE(panel.placeIn(QRect(0, 0, 70, 100)), (QList<QPoint>{{0, 0}, {34, 0}, {0, 30}}));
    }
    // A parent layout gives its own spacing.
    {
        QWidget widget;
        auto *box = new QVBoxLayout(&widget);
        box->setSpacing(5);
        auto *flow = new FlowLayout(nullptr, 0, -1, -1);
        box->addLayout(flow);
        QCOMPARE(flow->horizontalSpacing(), 5);
        QCOMPARE(flow->verticalSpacing(), 5);
    }
    // Without a parent nobody decides.
    FlowLayout orphan(nullptr, 0, -1, -1);
    QCOMPARE(orphan.horizontalSpacing(), -1);
    QCOMPARE(orphan.verticalSpacing(), -1);
}

void TestFlowLayout::resizingTheParentReflows()
{
    Panel panel(3, 1, 1, {{30, 30}, {30, 30}, {30, 30}});
    panel.widget.resize(200, 100);
    // The resize reaches the layout through events, so the check polls while the event loop runs.
    // At width 200 the third cell sits at 3 + 2 * 31 = 65.
    QTRY_COMPARE(panel.children.at(2)->pos(), QPoint(65, 3));
    panel.widget.resize(70, 100);
    QTRY_COMPARE(panel.children.at(2)->pos(), QPoint(3, 34));
}

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
