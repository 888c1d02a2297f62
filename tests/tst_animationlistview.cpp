// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/animationlistview.h"

#include <QLabel>
#include <QScrollBar>
#include <QtTest>

// The list shows the row widgets in and near its viewport and keeps the
// others hidden; every row must be there, in place, once it scrolls in.
class TestAnimationListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsShowWhereTheyAreSeen_data();
    void rowsShowWhereTheyAreSeen();
    void hiddenItemHidesItsRow();
    void rowAddedToAShownListShowsAtOnce();

private:
    static QWidget *rowWidget(AnimationListView &list, int row) { return list.itemWidget(list.item(row)); }
    static void fill(AnimationListView &list, int rows);
};

void TestAnimationListView::fill(AnimationListView &list, int rows)
{
    for (int i = 0; i < rows; ++i) {
        // Building the item with the list as parent appends it at once, so setRowWidget() gets an
        // item that already has its row. The fixed height of 40 pixels is what the row counts in
        // the tests rest on.
        auto *item = new QListWidgetItem(&list);
        item->setSizeHint(QSize(200, 40));
        list.setRowWidget(item, new QLabel(QString::number(i)));
    }
}

void TestAnimationListView::rowsShowWhereTheyAreSeen_data()
{
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("at the top") << false;
    QTest::newRow("scrolled to the end") << true;
}

void TestAnimationListView::rowsShowWhereTheyAreSeen()
{
    QFETCH(bool, scrolled);
    AnimationListView list;
    // At 40 pixels a row, a height of 209 shows about six rows, while 300 rows need 12000 pixels.
    // Nearly the whole list is therefore out of view.
    list.resize(220, 209);
    fill(list, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    if (scrolled) {
        list.scrollToBottom();
        QCoreApplication::processEvents();
    }
    const QRect viewport = list.viewport()->rect();
    int shown = 0;
    for (int row = 0; row < list.count(); ++row) {
        // visualItemRect() answers in viewport coordinates, so it can be compared directly with
        // the viewport's rectangle and with the row widget's geometry.
        const QRect place = list.visualItemRect(list.item(row));
        QWidget *widget = rowWidget(list, row);
        // Every row in view is shown where its item lies.
        if (place.intersects(viewport)) {
            QVERIFY2(widget->isVisible(), qPrintable(QString::number(row)));
            QCOMPARE(widget->geometry(), place);
        }
        shown += widget->isVisible() ? 1 : 0;
    }
    // The rest wait: a screen's margin is shown, not the whole list.
    QVERIFY(shown > 0);
    // 30 rows are 1200 pixels, several times the viewport's height, which leaves room for the
    // margin but not for a list that shows everything.
    QVERIFY(shown < 30);
    QCOMPARE(rowWidget(list, 0)->isVisible(), !scrolled);
    QCOMPARE(rowWidget(list, list.count() - 1)->isVisible(), scrolled);
}

void TestAnimationListView::hiddenItemHidesItsRow()
{
    AnimationListView list;
    list.resize(220, 209);
    fill(list, 3);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.item(1)->setHidden(true);
    // The list may react to a hidden item only once events are processed, so these checks retry
    // instead of looking once.
    QTRY_VERIFY(!rowWidget(list, 1)->isVisible());
    QVERIFY(rowWidget(list, 2)->isVisible());
    // Row 2 has to close the gap, so its widget must follow the item to its new place.
    QTRY_COMPARE(rowWidget(list, 2)->geometry(), list.visualItemRect(list.item(2)));
    list.item(1)->setHidden(false);
    QTRY_VERIFY(rowWidget(list, 1)->isVisible());
}

void TestAnimationListView::rowAddedToAShownListShowsAtOnce()
{
    AnimationListView list;
    list.resize(220, 209);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    fill(list, 1);
    // No events are processed between adding the row and this check, so the widget has to be
    // visible as soon as fill() returns.
    QVERIFY(rowWidget(list, 0)->isVisible());
}

QTEST_MAIN(TestAnimationListView)
#include "tst_animationlistview.moc"
