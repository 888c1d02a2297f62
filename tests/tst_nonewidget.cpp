// SPDX-License-Identifier: LGPL-2.1-or-later
// The none and multi pages, driven through the stand-in host whose slides
// own the animation models the pages remove records from.
#include "animationfixture.h"
#include "objanimation/zbnonewidget.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QButtonGroup>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString kNone = QStringLiteral("ID_OBJANIMATION_NONE");
const QString kMulti = QStringLiteral("ID_OBJANIMATION_MULTI");
// The full command id that the pages report. The parameter map sent with it uses just the part
// before the first semicolon as its key.
const QString kDelete = QStringLiteral("ID_OBJANIMATION_ITEM_DELETE;PropertyName:;PropertyType:;State:");

}

class TestNoneWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void buttonsAndSharedGroup();
    void pageWithoutButtons();
    void nonePageRemovesTheGivenAnimations();
    void nonePageWithNothingGiven();
    void multiPageRemovesEveryValidAnimation();
    void multiButtonOnlyMarks();
    void withoutModelNothingIsReported();

private:
    // The returned page belongs to m_objectPage, so tests do not delete it.
    ZBNoneWidget *makePage(const QStringList &ids);
    // The string by which the model finds an animation, and which the pages put in their removal
    // lists.
    QString index(TreeItem *item) const { return item->data("actionIndex").toString(); }

    std::unique_ptr<AnimationHost> m_host;
    std::unique_ptr<QWidget> m_objectPage;
    // Owned by m_objectPage, so it goes away with that widget in cleanup() and is made anew in
    // init().
    QButtonGroup *m_group = nullptr;
    // Every signal of the pages under test, in emission order.
    QVariantList m_signals;
};

// The same test object serves all the test functions, so the recorded signals have to be cleared
// here along with building a new host.
void TestNoneWidget::init()
{
    m_host = std::make_unique<AnimationHost>();
    QVERIFY(m_host->isValid());
    m_objectPage = std::make_unique<QWidget>();
    m_group = new QButtonGroup(m_objectPage.get());
    m_signals.clear();
}

// The pages go first, since they were given the host's application and must not outlive it.
void TestNoneWidget::cleanup()
{
    m_objectPage.reset();
    m_host.reset();
}

// Builds a page with one button per id. The pages made in one test share m_group, so checking a
// button on one page unchecks the button on another, as within a single page.
ZBNoneWidget *TestNoneWidget::makePage(const QStringList &ids)
{
    const QVariantMap spec{{"IDList", ids},
                           {"Column", QStringLiteral("3")},
                           {"spacing", 0},
                           {"margins", 0},
                           {"buttonFixedWidth", 86},
                           {"btnGroup", QVariant::fromValue<QObject *>(m_group)},
                           {"ToolBtnStyle", 3},
                           {"ButtonStyleSheet", "QToolButton{border: 0px;}QToolButton:checked{border:3px solid #58b919}"}};
    auto *page = new ZBNoneWidget(m_objectPage.get());
    page->setIZBApplication(m_host->app());
    page->init({{"Button", spec}, {"Title", QVariantMap()}, {"BackgroundColor", "#ffffff"}});
    // Connected after init(), so nothing emitted while the page is built is recorded. Each signal
    // becomes a list that starts with its name, which lets one comparison of m_signals check which
    // signals came, in what order and with what arguments.
    connect(page, &ZBNoneWidget::signalClickButton, this,
            [this](const QString &id, const QVariantMap &param) { m_signals << QVariant(QVariantList{"command", id, param}); });
    connect(page, &ZBNoneWidget::sigCurStrID, this, [this](const QString &id, const QStringList &indexes, const QStringList &items) {
        m_signals << QVariant(QVariantList{"sigCurStrID", id, indexes, items});
    });
    connect(page, &ZBNoneWidget::sigNoneCoverface, this, [this](const QStringList &items, const QVariantMap &records) {
        m_signals << QVariant(QVariantList{"sigNoneCoverface", items, records});
    });
    return page;
}

// The page's own button list decides what is marked: with kNone alone that button is checked, with
// kMulti present the multi button is.
void TestNoneWidget::buttonsAndSharedGroup()
{
    ZBNoneWidget *none = makePage({kNone});
    ZBNoneWidget *multi = makePage({kNone, kMulti});
    QCOMPARE(none->findChildren<QToolButton *>().size(), 1);
    QCOMPARE(multi->findChildren<QToolButton *>().size(), 2);
    // No layout: the buttons sit at the page's corner at their own size.
    QVERIFY(!none->layout());
    QCOMPARE(none->findChild<ZBToolbarButtonPanel *>()->pos(), QPoint(0, 0));
    QCOMPARE(idButton(none, kNone)->toolTip(), kNone);

    QVariantMap records;
    none->setCurrectState({"0o1"}, records);
    QVERIFY(idButton(none, kNone)->isChecked());
    // Checking the multi button on the second page has to uncheck the none button on the first,
    // through the shared group.
    multi->setCurrectState({"0o1"}, records);
    QVERIFY(idButton(multi, kMulti)->isChecked());
    QVERIFY(!idButton(none, kNone)->isChecked());

    // An identifier the page has no button for checks nothing.
    none->setUIStatus("ID_OBJANIMATION_ENTER_FADE");
    QVERIFY(idButton(multi, kMulti)->isChecked());
    none->setUIStatus(kNone);
    QVERIFY(idButton(none, kNone)->isChecked());
    QVERIFY(!idButton(multi, kMulti)->isChecked());
}

// Covers a spec with no "Button" entry and one with an empty entry. The later calls must cope with
// a page that has no button to check.
void TestNoneWidget::pageWithoutButtons()
{
    for (const QVariantMap &map : {QVariantMap(), QVariantMap{{"Button", QVariantMap()}}}) {
        auto *page = new ZBNoneWidget(m_objectPage.get());
        page->setIZBApplication(m_host->app());
        page->init(map);
        QVariantMap records{{"x", QVariantMap{{"valid", true}, {"actionIndex", "x"}}}};
        page->retranslateUi();
        page->setCurrectState({"0o1"}, records);
        page->setUIStatus(kNone);
        QVERIFY(page->findChildren<QToolButton *>().isEmpty());
    }
}

// Two objects are selected but only the first animation is given, so the second shows whether the
// page removes more than it was told to.
void TestNoneWidget::nonePageRemovesTheGivenAnimations()
{
    TreeItem *first = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    TreeItem *other = m_host->insertRecord("0o2", "ID_OBJANIMATION_OUT_FADE");
    ZBNoneWidget *page = makePage({kNone});
    QVariantMap records = m_host->model()->getObjs_Aniamtions({"0o1", "0o2"});
    page->setCurrectState({"0o1", "0o2"}, records);
    // The none page removes what it was given when it was opened, not the
    // whole selection.
    page->setCurStrID({index(first)});
    QVERIFY(clickIdButton(page, kNone));

    QVERIFY(!m_host->model()->getOneTreeItem_ObjAnimation(index(first), true));
    QVERIFY(m_host->model()->getOneTreeItem_ObjAnimation(index(other), true));
    // The delete command comes before sigCurStrID. The command names just the removed animation,
    // while the signal also carries both selected objects.
    const QVariantList expected{QVariantList{"command", kDelete, QVariantMap{{"ID_OBJANIMATION_ITEM_DELETE", QStringList{index(first)}}}},
                                QVariantList{"sigCurStrID", kNone, QStringList{index(first)}, QStringList{"0o1", "0o2"}}};
    QCOMPARE(m_signals, expected);
    QVERIFY(idButton(page, kNone)->isChecked());

    // The list is kept: a second press reports the same removal again,
    // though the model has nothing left to remove.
    m_signals.clear();
    QVERIFY(clickIdButton(page, kNone));
    QCOMPARE(m_signals, expected);
    QVERIFY(m_host->model()->getOneTreeItem_ObjAnimation(index(other), true));
}

// With no list given the page does not fall back on the selection's animations. It still reports,
// with an empty removal list, and the model keeps its record.
void TestNoneWidget::nonePageWithNothingGiven()
{
    TreeItem *kept = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    ZBNoneWidget *page = makePage({kNone});
    QVariantMap records = m_host->model()->getObjs_Aniamtions({"0o1"});
    page->setCurrectState({"0o1"}, records);
    QVERIFY(clickIdButton(page, kNone));

    QVERIFY(m_host->model()->getOneTreeItem_ObjAnimation(index(kept), true));
    QCOMPARE(m_signals, (QVariantList{QVariantList{"command", kDelete, QVariantMap{{"ID_OBJANIMATION_ITEM_DELETE", QStringList()}}},
                                      QVariantList{"sigCurStrID", kNone, QStringList(), QStringList{"0o1"}}}));
}

// With the multi button on the page, the none button works on the records passed to
// setCurrectState(), not on a list from setCurStrID().
void TestNoneWidget::multiPageRemovesEveryValidAnimation()
{
    TreeItem *entry = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    TreeItem *invalid = m_host->insertRecord("0o1", "ID_OBJANIMATION_NONE");
    TreeItem *exit = m_host->insertRecord("0o2", "ID_OBJANIMATION_OUT_ZOOM");
    TreeItem *unselected = m_host->insertRecord("0o3", "ID_OBJANIMATION_OUT_ZOOM");
    ZBNoneWidget *page = makePage({kNone, kMulti});
    QVariantMap records = m_host->model()->getObjs_Aniamtions({"0o1", "0o2"});
    // Two records of "0o1" and one of "0o2"; the animation of "0o3" is outside the selection.
    QCOMPARE(records.size(), 3);
    page->setCurrectState({"0o1", "0o2"}, records);
    QVERIFY(clickIdButton(page, kNone));

    QVERIFY(!m_host->model()->getOneTreeItem_ObjAnimation(index(entry), true));
    QVERIFY(!m_host->model()->getOneTreeItem_ObjAnimation(index(exit), true));
    // The record with the none effect is not valid, so it is skipped and stays in the model, as
    // does the unselected one.
    QVERIFY(m_host->model()->getOneTreeItem_ObjAnimation(index(invalid), true));
    QVERIFY(m_host->model()->getOneTreeItem_ObjAnimation(index(unselected), true));
    // Records are visited in key order, and the key is the "actionIndex".
    QStringList removed{index(entry), index(exit)};
    // Sorted like the keys of a QVariantMap, so the expected list does not depend on which index
    // the host gave to which record.
    removed.sort();
    // sigNoneCoverface takes the place of sigCurStrID here. It carries all three records,
    // including the invalid one that was not removed.
    QCOMPARE(m_signals, (QVariantList{QVariantList{"command", kDelete, QVariantMap{{"ID_OBJANIMATION_ITEM_DELETE", removed}}},
                                      QVariantList{"sigNoneCoverface", QStringList{"0o1", "0o2"}, records}}));
    QVERIFY(idButton(page, kNone)->isChecked());
}

// Pressing the multi button reports nothing and removes nothing, even though a valid animation is
// selected.
void TestNoneWidget::multiButtonOnlyMarks()
{
    TreeItem *entry = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    ZBNoneWidget *page = makePage({kNone, kMulti});
    QVariantMap records = m_host->model()->getObjs_Aniamtions({"0o1"});
    page->setCurrectState({"0o1"}, records);
    QVERIFY(clickIdButton(page, kMulti));
    QVERIFY(m_signals.isEmpty());
    QVERIFY(m_host->model()->getOneTreeItem_ObjAnimation(index(entry), true));
}

// Both pages get their data while a slide is active, so the missing model is the sole reason for
// their silence. A removal that did not happen must not be reported either.
void TestNoneWidget::withoutModelNothingIsReported()
{
    TreeItem *entry = m_host->insertRecord("0o1", "ID_OBJANIMATION_ENTER_FADE");
    ZBNoneWidget *none = makePage({kNone});
    ZBNoneWidget *multi = makePage({kNone, kMulti});
    QVariantMap records = m_host->model()->getObjs_Aniamtions({"0o1"});
    none->setCurStrID({index(entry)});
    multi->setCurrectState({"0o1"}, records);
    // No active slide, so no model to remove from.
    m_host->app()->canvas()->setActiveIndex(-1);
    QVERIFY(clickIdButton(none, kNone));
    QVERIFY(clickIdButton(multi, kNone));

    QVERIFY(m_signals.isEmpty());
    // The host still reaches the slide's model without an active slide, so the record can be
    // looked up.
    QVERIFY(m_host->model()->getOneTreeItem_ObjAnimation(index(entry), true));
}

QTEST_MAIN(TestNoneWidget)
#include "tst_nonewidget.moc"
