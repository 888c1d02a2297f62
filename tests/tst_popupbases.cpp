// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/deactivatehide.h"
#include "menuwidgets/menudeactivatehide.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "menuwidgets/zbremainmenu.h"
#include "menuwidgets/zbsubmenu.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Sends a bare event of the given type straight to `target`. The call is synchronous, so
// visibility changes and emitted signals can be checked as soon as it returns, and the event can
// live on the stack because sendEvent() takes no ownership. The result tells whether the receiver
// consumed the event.
bool deliver(QObject *target, QEvent::Type type)
{
    QEvent event(type);
    return QCoreApplication::sendEvent(target, &event);
}

// Releases the mouse over the middle of `action` (or at `pos` without one).
void releaseOver(QMenu &menu, QAction *action, QPoint pos = QPoint())
{
    // actionGeometry() is in the menu's own coordinates, which is what mouseRelease() expects.
    if (action)
        pos = menu.actionGeometry(action).center();
    // Only the release is sent, with no press before it. QTest reads a null `pos` as the centre of
    // the widget, so (0, 0) can't be aimed at this way.
    QTest::mouseRelease(&menu, Qt::LeftButton, Qt::NoModifier, pos);
}

} // namespace

// The pop-up and menu bases: hiding and deleting on deactivation, the
// sub-menu's enter and leave reports, menus that stay open after a choice
// and the menu icon style.
class TestPopupBases : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void deactivateHideHidesOnItsOwnDeactivation();
    void menuDeactivateHideDeletesItself();
    void subMenuEvents_data();
    void subMenuEvents();
    void subMenuReleaseTriggersAndStaysOpen();
    void remainMenuRelease_data();
    void remainMenuRelease();
    void iconStyleMetric();
    void iconStyleIsFreedWithItsMenu();
};

void TestPopupBases::deactivateHideHidesOnItsOwnDeactivation()
{
    DeactivateHide popup;
    // Freed by `popup`. It stands in for inner widgets whose own deactivation must leave the popup
    // open.
    auto *child = new QWidget(&popup);
    QVERIFY(popup.windowFlags().testFlag(Qt::Tool));
    QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    deliver(child, QEvent::WindowDeactivate);
    QVERIFY(popup.isVisible());
    // Here the return value counts too: the popup has to consume the event as well as hide.
    QVERIFY(deliver(&popup, QEvent::WindowDeactivate));
    QVERIFY(!popup.isVisible());

    // Only hidden: it comes back.
    popup.show();
    QVERIFY(popup.isVisible());
}

void TestPopupBases::menuDeactivateHideDeletesItself()
{
    QWidget owner;
    // The menu must be on the heap because it deletes itself. QPointer turns null when that
    // happens, which is how the test sees it, and `owner` frees the menu if a check fails earlier.
    QPointer<MenuDeactivateHide> menu = new MenuDeactivateHide(&owner);
    menu->addAction(QStringLiteral("entry"));
    menu->popup(QPoint(10, 10));
    QVERIFY(menu->isVisible());

    // The opposite event comes first, to show that not just any window event deletes the menu.
    deliver(menu, QEvent::WindowActivate);
    QVERIFY(menu);
    QVERIFY(deliver(menu, QEvent::WindowDeactivate));
    // Deferred deletes posted at the current loop level are not run by processEvents(), so they
    // are flushed by type. Without this line the pointer would still be set at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isNull());
}

void TestPopupBases::subMenuEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("consumed");
    // The arguments signalEnterMenu is expected to carry, one bool per emission in order. An empty
    // list means no emission at all.
    QTest::addColumn<QVariantList>("reports");

    QTest::newRow("activate") << int(QEvent::WindowActivate) << true << QVariantList{true};
    QTest::newRow("leave") << int(QEvent::Leave) << true << QVariantList{false};
    QTest::newRow("deactivate") << int(QEvent::WindowDeactivate) << true << QVariantList{false};
    // False here means that the return value is left unchecked, not that the event must go
    // unhandled.
    QTest::newRow("enter") << int(QEvent::Enter) << false << QVariantList{};
}

void TestPopupBases::subMenuEvents()
{
    QFETCH(int, type);
    QFETCH(bool, consumed);
    QFETCH(QVariantList, reports);

    ZBSubMenu menu;
    QSignalSpy spy(&menu, &ZBSubMenu::signalEnterMenu);
    const bool handled = deliver(&menu, QEvent::Type(type));
    // The menu handles other events itself; only the reported ones are
    // known to be consumed.
    if (consumed)
        QVERIFY(handled);
    // Flattens the emissions into one list, so a single comparison checks number, order and
    // values. For "leave", one emission of false gives {false}; a second emission would make the
    // list longer and fail.
    QVariantList got;
    for (const QList<QVariant> &args : spy)
        got << args.at(0);
    QCOMPARE(got, reports);
}

void TestPopupBases::subMenuReleaseTriggersAndStaysOpen()
{
    ZBSubMenu menu;
    QAction *plain = menu.addAction(QStringLiteral("plain"));
    QAction *disabled = menu.addAction(QStringLiteral("disabled"));
    disabled->setEnabled(false);
    // The menu has to be open before the releases, both for the entries to have a place and for
    // the visibility check to mean anything.
    menu.popup(QPoint(10, 10));
    QSignalSpy plainSpy(plain, &QAction::triggered);
    QSignalSpy disabledSpy(disabled, &QAction::triggered);

    releaseOver(menu, plain);
    QCOMPARE(plainSpy.count(), 1);
    // A plain QMenu closes once an entry is chosen; this one must not.
    QVERIFY(menu.isVisible());

    releaseOver(menu, disabled);
    QCOMPARE(disabledSpy.count(), 0);
}

void TestPopupBases::remainMenuRelease_data()
{
    // Holds the object name by which remainMenuRelease() finds the entry to release over.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("triggered");
    QTest::addColumn<bool>("open");

    // An ordinary entry is triggered whatever its "bHideMenu"; the receiver
    // decides about hiding.
    QTest::newRow("plain") << "plain" << true << true;
    QTest::newRow("plain, bHideMenu") << "plainHide" << true << true;
    QTest::newRow("sub-menu") << "sub" << false << true;
    QTest::newRow("separator") << "separator" << false << true;
    QTest::newRow("disabled") << "disabled" << false << true;
    QTest::newRow("hidden") << "hidden" << false << true;
}

void TestPopupBases::remainMenuRelease()
{
    QFETCH(QString, entry);
    QFETCH(bool, triggered);
    QFETCH(bool, open);

    ZBRemainMenu menu;
    QAction *plain = menu.addAction(QStringLiteral("plain"));
    plain->setObjectName(QStringLiteral("plain"));
    QAction *plainHide = menu.addAction(QStringLiteral("plainHide"));
    plainHide->setObjectName(QStringLiteral("plainHide"));
    plainHide->setProperty("bHideMenu", true);
    auto *sub = new QMenu(&menu);
    sub->addAction(QStringLiteral("inner"));
    // This action belongs to `sub`, not directly to `menu`. The lookup by name still finds it,
    // because findChild() searches grandchildren too.
    QAction *subEntry = menu.addMenu(sub);
    subEntry->setObjectName(QStringLiteral("sub"));
    QAction *separator = menu.addSeparator();
    separator->setObjectName(QStringLiteral("separator"));
    QAction *disabled = menu.addAction(QStringLiteral("disabled"));
    disabled->setObjectName(QStringLiteral("disabled"));
    disabled->setEnabled(false);
    QAction *hidden = menu.addAction(QStringLiteral("hidden"));
    hidden->setObjectName(QStringLiteral("hidden"));
    menu.popup(QPoint(10, 10));

    QAction *target = menu.findChild<QAction *>(entry);
    QVERIFY(target);
    // An entry hidden after the menu opened still has its old place.
    const QPoint pos = menu.actionGeometry(target).center();
    // Hidden only in its own row, so the other rows work on an unchanged menu.
    if (target == hidden)
        hidden->setVisible(false);
    QSignalSpy spy(target, &QAction::triggered);
    // The saved position is passed instead of the action, since releaseOver() would otherwise ask
    // for the geometry again after the entry was hidden.
    releaseOver(menu, nullptr, pos);
    // An exact count, so an entry triggered twice by one release fails as well.
    QCOMPARE(spy.count(), triggered ? 1 : 0);
    QCOMPARE(menu.isVisible(), open);
}

void TestPopupBases::iconStyleMetric()
{
    // Declared before the menu so that it outlives it: setStyle() takes no ownership.
    QTMyIconStyle style;
    style.setIconSize(32);
    QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 32);
    const QStyle *base = QApplication::style();
    // Every metric tried here must come through unchanged from the application's style; only the
    // small icon size is replaced.
    for (QStyle::PixelMetric metric : {QStyle::PM_LargeIconSize, QStyle::PM_ButtonMargin, QStyle::PM_MenuHMargin})
        QCOMPARE(style.pixelMetric(metric), base->pixelMetric(metric));

    QMenu menu;
    menu.setStyle(&style);
    QCOMPARE(menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu), 32);
    menu.setStyle(nullptr);
}

void TestPopupBases::iconStyleIsFreedWithItsMenu()
{
    // Lives outside the block so that it can be read after the menu is gone.
    QPointer<QTMyIconStyle> style;
    {
        ZBRemainMenu menu;
        // With a style sheet set, Qt wraps the widget's style in an internal one. The style must
        // be freed in that arrangement too.
        menu.setStyleSheet(QStringLiteral("QMenu{background: #f0f0f0;}"));
        // The parent is what frees the style, as setStyle() leaves ownership with the caller.
        // Children are deleted directly, so no events need flushing before the final check.
        style = new QTMyIconStyle(&menu);
        style->setIconSize(24);
        menu.setStyle(style);
        menu.addAction(QStringLiteral("entry"));
        menu.popup(QPoint(10, 10));
    }
    QVERIFY(style.isNull());
}

QTEST_MAIN(TestPopupBases)
#include "tst_popupbases.moc"
