// SPDX-License-Identifier: LGPL-2.1-or-later
#include "animationmodelspec.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>


// Drives a TreeModel through its public calls and checks the outcome mostly as one line of text.
// fillAnimationModel turns short specs such as "b o2 click o9" (actionIndex, targetID, activeMode
// and an optional activeItem) into records, and describeAnimationModel writes the tree back as
// "slide: a=1 | o9: b=1", with play numbers. Every test builds its own model, so no state passes
// between them. Qt Test runs a slot once for each row of the slot of the same name ending in
// _data, whose column names and types must match the QFETCH lines.
class TestTreeModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void structureAndPlayNumbers_data();
    void structureAndPlayNumbers();
    void lookups();
    void deleteReportsOnlyRealRemovals();
    void changeAnimationsPos_data();
    void changeAnimationsPos();
    void changeActiveItem();
    void changeActiveMode();
    void haveValidItems_data();
    void haveValidItems();
    void insertAnimationsHasOneTouchesOnlyTheSameObjects();
    void duplicateActionIndexIsRepaired();
    void effectOptions();
    void staysAConsistentItemModel();
};

void TestTreeModel::structureAndPlayNumbers_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("expected");

    // The slide group is part of the description even when it holds no records; other groups show
    // up only once a record names them.
    QTest::newRow("empty") << QStringList() << "slide:";
    QTest::newRow("slide clicks and a chained one")
        << QStringList{"a o1 click", "b o2 click", "c o3 from_previous"} << "slide: a=1 b=2 c=2";
    // In the slide group a click adds one and the other modes repeat the current number, which
    // starts at 0. So a and b stay at 0 and the click of c gives 1.
    QTest::newRow("slide starting without a click counts from 0")
        << QStringList{"a o1 from_previous", "b o2 from_previous_end", "c o1 click"} << "slide: a=0 b=0 c=1";
    QTest::newRow("trigger group counts from 1")
        << QStringList{"a o1 click o9", "b o2 from_previous o9", "c o3 click o9", "d o3 from_previous_end o9"}
        << "slide: | o9: a=1 b=1 c=2 d=2";
    // A trigger group gives its first record 1 whatever its mode, since the click on the trigger
    // object starts it. Here a gets 1 without being a click, and b, a click, gets 2.
    QTest::newRow("trigger group starting without a click")
        << QStringList{"a o1 from_previous o9", "b o2 click o9"} << "slide: | o9: a=1 b=2";
    // Groups follow the order in which their trigger first appears, not the order of their names:
    // x brings o8 before y brings o7. The late z still joins o8.
    QTest::newRow("slide group first, new groups at the end")
        << QStringList{"x o1 click o8", "s o2 click", "y o3 click o7", "z o4 click o8"}
        << "slide: s=1 | o8: x=1 z=2 | o7: y=1";
    QTest::newRow("missing trigger goes to the slide group")
        << QStringList{"a o1 click", "b o2 click"} << "slide: a=1 b=2";
    // An invalid record is numbered but does not advance the count, even as a click: n repeats the
    // 1 of a, and b continues with 2.
    QTest::newRow("invalid record starts nothing")
        << QStringList{"a o1 click", "n o2 click invalid", "b o3 click"} << "slide: a=1 n=1 b=2";
}

void TestTreeModel::structureAndPlayNumbers()
{
    QFETCH(QStringList, records);
    QFETCH(QString, expected);
    TreeModel model;
    fillAnimationModel(model, records);
    QCOMPARE(describeAnimationModel(model), expected);
    for (const QString &spec : records) {
        // The first word of a spec is its actionIndex, and the true argument makes the lookup go
        // by that id.
        TreeItem *item = model.getOneTreeItem_ObjAnimation(spec.section(QLatin1Char(' '), 0, 0), true);
        QVERIFY(item);
        // The description above is text and would look the same for a number stored as a string,
        // so the stored type is checked on its own.
        QCOMPARE(item->data(QStringLiteral("playnumber")).type(), QVariant::Int);
    }
}

void TestTreeModel::lookups()
{
    TreeModel model;
    fillAnimationModel(model, {"a o1 click", "b o2 click o9", "c o1 click invalid", "d o3 click"});

    // The result maps each actionIndex to the record's own fields. Its keys come out sorted, as in
    // any QVariantMap, and the invalid c is included: validity does not filter this lookup.
    const QVariantMap found = model.getObjs_Aniamtions({"o1", "o2"});
    QCOMPARE(found.keys(), (QStringList{"a", "b", "c"}));
    QCOMPARE(found.value("b").toMap().value("targetID").toString(), QStringLiteral("o2"));
    QCOMPARE(found.value("c").toMap().value("valid").toBool(), false);
    QVERIFY(model.getObjs_Aniamtions({}).isEmpty());
    QVERIFY(model.getObjs_Aniamtions({"nobody"}).isEmpty());

    // A record map taken from the lookup can be handed back to find the tree item it came from.
    TreeItem *b = model.getOneTreeItem_ObjAnimation(found.value("b").toMap());
    QVERIFY(b);
    QCOMPARE(b->data("actionIndex").toString(), QStringLiteral("b"));
    QCOMPARE(model.getOneTreeItem_ObjAnimation(QStringLiteral("d"), true)->data("targetID").toString(), QStringLiteral("o3"));
    // With false the id is a targetID. Both a and c animate o1, and the first of them in the tree
    // is returned.
    QCOMPARE(model.getOneTreeItem_ObjAnimation(QStringLiteral("o1"), false)->data("actionIndex").toString(), QStringLiteral("a"));
    // An unknown id, an empty id and an empty record all give a null item, so callers have to test
    // the result before using it.
    QVERIFY(!model.getOneTreeItem_ObjAnimation(QStringLiteral("unknown"), true));
    QVERIFY(!model.getOneTreeItem_ObjAnimation(QString(), true));
    QVERIFY(!model.getOneTreeItem_ObjAnimation(QVariantMap()));
}

void TestTreeModel::deleteReportsOnlyRealRemovals()
{
    TreeModel model;
    fillAnimationModel(model, {"a o1 click", "b o2 click", "c o3 click", "t o4 click o9"});
    // QPointer turns null when its object is destroyed, which lets the checks further down tell a
    // detached item from a deleted one.
    QPointer<TreeItem> stale = model.getOneTreeItem_ObjAnimation(QStringLiteral("b"), true);

    // Only the "delete" mode removes anything. The next call can still report a removal of b, so
    // this one must have left it in place.
    QVERIFY(!model.setDeleteAnimations({"b"}, QStringLiteral("hide")));
    // t is the only record triggered by o9, so that group leaves the description with it, and c
    // moves up from 3 to 2.
    QVERIFY(model.setDeleteAnimations({"b", "t"}, QStringLiteral("delete")));
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: a=1 c=2"));
    // The result tells whether a record really went away: repeating the same ids or passing none
    // returns false.
    QVERIFY(!model.setDeleteAnimations({"b", "t"}, QStringLiteral("delete")));
    QVERIFY(!model.setDeleteAnimations({}, QStringLiteral("delete")));

    // A page may still hold the item of a removed record.
    QVERIFY(stale);
    // The detached item keeps its data but has no parent any more, and neither lookup by
    // actionIndex nor by targetID reaches it through the model.
    QCOMPARE(stale->data("targetID").toString(), QStringLiteral("o2"));
    QVERIFY(!stale->parentItem());
    QVERIFY(!model.getOneTreeItem_ObjAnimation(QStringLiteral("b"), true));
    QVERIFY(!model.getObjs_Aniamtions({"o2"}).contains("b"));
}

void TestTreeModel::changeAnimationsPos_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("childnum");
    QTest::addColumn<QString>("expected");

    const QStringList five{"a o1 click", "b o2 click", "c o3 click", "d o4 click", "e o5 click"};
    // childnum counts from 1 within the target group. Moving up, the record lands before the one
    // now at that place: b with 1 goes ahead of a.
    QTest::newRow("one up takes its neighbour's place") << five << QStringList{"b"} << "slide" << 1
                                                        << "slide: b=1 a=2 c=3 d=4 e=5";
    // Moving down, the record lands after the one now at that place: b with 3 passes c and ends up
    // third.
    QTest::newRow("one down takes its neighbour's place") << five << QStringList{"b"} << "slide" << 3
                                                          << "slide: a=1 c=2 b=3 d=4 e=5";
    QTest::newRow("two up") << five << QStringList{"c", "d"} << "slide" << 2 << "slide: a=1 c=2 d=3 b=4 e=5";
    // Records moved together keep their order in the tree, not that of the ids. Given c, b and
    // place 4, the pair settles behind d as b, c, filling places 3 and 4.
    QTest::newRow("two down, ids reversed") << five << QStringList{"c", "b"} << "slide" << 4
                                            << "slide: a=1 d=2 b=3 c=4 e=5";
    const QStringList two{"a o1 click", "b o2 click", "p o3 click o9", "q o4 click o9"};
    // Coming from another group, the records did not count in the target before. The slide group
    // holds two, so place 3 is the one after b. With both its records gone, o9 is no longer
    // listed.
    QTest::newRow("up across a border: last of the group above") << two << QStringList{"q", "p"} << "slide" << 3
                                                                 << "slide: a=1 b=2 p=3 q=4";
    QTest::newRow("down across a border: first of the group below") << two << QStringList{"b"} << "o9" << 1
                                                                    << "slide: a=1 | o9: b=1 p=2 q=3";
    QTest::newRow("up into the slide group's start") << two << QStringList{"p"} << "slide" << 1
                                                     << "slide: p=1 a=2 b=3 | o9: q=1";
    // A childnum beyond the group's size is not an error: 7 in a group of two puts a behind q.
    QTest::newRow("past the end appends") << two << QStringList{"a"} << "o9" << 7 << "slide: b=1 | o9: p=1 q=2 a=3";
    QTest::newRow("unknown ids change nothing") << two << QStringList{"zz"} << "slide" << 1
                                                << "slide: a=1 b=2 | o9: p=1 q=2";
}

void TestTreeModel::changeAnimationsPos()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, ids);
    QFETCH(QString, group);
    QFETCH(int, childnum);
    QFETCH(QString, expected);
    TreeModel model;
    fillAnimationModel(model, records);
    model.changeAnimationsPos(ids, {{"activeItem", group}, {"childnum", childnum}});
    QCOMPARE(describeAnimationModel(model), expected);
}

void TestTreeModel::changeActiveItem()
{
    TreeModel model;
    fillAnimationModel(model, {"a o1 click", "b o2 click", "c o3 click o9"});

    // A record given a new trigger goes to the end of that trigger's group, which is created if
    // needed. Both groups are renumbered, so b drops from 2 to 1.
    model.changeActiveItem(QStringLiteral("a"), QStringLiteral("o5"));
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: b=1 | o9: c=1 | o5: a=1"));
    // c was the last record of o9, so the group disappears from the description as c joins o5.
    model.changeActiveItem(QStringLiteral("c"), QStringLiteral("o5"));
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: b=1 | o5: a=1 c=2"));
    model.changeActiveItem(QStringLiteral("c"), QStringLiteral("slide"));
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: b=1 c=2 | o5: a=1"));

    // The list row writes the new trigger into the record before the model
    // is asked to move it.
    model.getOneTreeItem_ObjAnimation(QStringLiteral("b"), true)->setData(QStringLiteral("activeItem"), QStringLiteral("o5"));
    // The record already names o5 while its item still sits in the slide group. The move therefore
    // has to go by where the item is; comparing the record's activeItem with the new trigger would
    // find nothing to do.
    model.changeActiveItem(QStringLiteral("b"), QStringLiteral("o5"));
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: c=1 | o5: a=1 b=2"));
    model.changeActiveItem(QStringLiteral("b"), QStringLiteral("slide"));

    // An unknown record and an empty trigger are both ignored, so the description below is the one
    // left by moving b back to the end of the slide group.
    model.changeActiveItem(QStringLiteral("unknown"), QStringLiteral("o7"));
    model.changeActiveItem(QStringLiteral("b"), QString());
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: c=1 b=2 | o5: a=1"));
}

void TestTreeModel::changeActiveMode()
{
    TreeModel model;
    fillAnimationModel(model, {"a o1 click", "b o2 click", "c o3 click"});
    // Changing a mode renumbers the whole group: with only a left as a click, b and c fall back to
    // its 1.
    model.changeActiveMode({"b", "c"}, QStringLiteral("from_previous"));
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: a=1 b=1 c=1"));
    // Now no click is left in the slide group, so every number is 0 until c becomes a click again
    // and gets 1.
    model.changeActiveMode({"a"}, QStringLiteral("from_previous_end"));
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: a=0 b=0 c=0"));
    model.changeActiveMode({"c"}, QStringLiteral("click"));
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: a=0 b=0 c=1"));
    QCOMPARE(model.getOneTreeItem_ObjAnimation(QStringLiteral("a"), true)->data("activeMode").toString(),
             QStringLiteral("from_previous_end"));
}

void TestTreeModel::haveValidItems_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<bool>("slideValid");

    // The slide group exists in an empty model too, so the item can be asked and answers false.
    QTest::newRow("no records") << QStringList() << false;
    QTest::newRow("only invalid") << QStringList{"a o1 click slide invalid", "b o2 click slide invalid"} << false;
    QTest::newRow("one valid among invalid") << QStringList{"a o1 click slide invalid", "b o2 click"} << true;
}

void TestTreeModel::haveValidItems()
{
    QFETCH(QStringList, records);
    QFETCH(bool, slideValid);
    TreeModel model;
    fillAnimationModel(model, records);
    // The model has a single top row, and the groups are its children with the slide group first.
    TreeItem *slide = model.getItem(model.index(0, 0))->child(0);
    QCOMPARE(slide->haveValidItems(), slideValid);
}

void TestTreeModel::insertAnimationsHasOneTouchesOnlyTheSameObjects()
{
    TreeModel model;
    // All five records are in the tree before the call. The first list below names the new ones,
    // the second the candidates for removal.
    fillAnimationModel(model, {"r1 o1 click", "r2 o2 click", "r3 o3 click", "n1 o1 click", "n2 o2 from_previous"});
    model.insertAnimationsHasOne({"n1", "n2"}, {"r1", "r3", "n1"});
    // r1 was o1's and is replaced; r3 belongs to an object without a new
    // record and r2 was not named, so both stay; a new record is never removed.
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: r2=1 r3=2 n1=3 n2=3"));
}

void TestTreeModel::duplicateActionIndexIsRepaired()
{
    TreeModel model;
    TreeItem *first = model.insertOneObjAnimation(animationRecordSpec("42 o1 click"));
    // The expected warning has to be announced before the call that prints it. Qt Test also fails
    // the test if the message never comes, so the warning itself is part of what is checked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("actionIndex.*42.*taken"));
    TreeItem *second = model.insertOneObjAnimation(animationRecordSpec("42 o2 click"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("actionIndex.*taken"));
    // The leading space makes the first word empty, so this record arrives without an actionIndex
    // and has to be given one too.
    TreeItem *third = model.insertOneObjAnimation(animationRecordSpec(" o3 click"));

    const QString repaired = second->data("actionIndex").toString();
    const QString made = third->data("actionIndex").toString();
    QCOMPARE(first->data("actionIndex").toString(), QStringLiteral("42"));
    QVERIFY(repaired != QLatin1String("42") && !repaired.isEmpty() && !made.isEmpty() && made != repaired);
    // The earlier record keeps its id and the later one is changed, so each id leads to exactly
    // one item.
    QCOMPARE(model.getOneTreeItem_ObjAnimation(repaired, true), second);
    QCOMPARE(model.getOneTreeItem_ObjAnimation(QStringLiteral("42"), true), first);
    // The result is keyed by actionIndex, so two records sharing an id would fold into one entry
    // and the size would be below 3.
    QCOMPARE(model.getObjs_Aniamtions({"o1", "o2", "o3"}).size(), 3);
}

void TestTreeModel::effectOptions()
{
    TreeModel model;
    // Kept from the untouched model as the reference for the last comparison, made after this
    // model's entry has been emptied.
    const QStringList fly = model.getValidEffectOptions(QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN"));
    QVERIFY(fly.size() > 1);
    // removeDuplicates changes the list it is called on and returns how many entries it dropped,
    // hence the copy: fly must stay as it was.
    QCOMPARE(QStringList(fly).removeDuplicates(), 0);
    QVERIFY(!model.getValidEffectOptions(QStringLiteral("ID_OBJANIMATION_OUT_BLINDS")).isEmpty());
    QVERIFY(model.getValidEffectOptions(QStringLiteral("ID_OBJANIMATION_ENTER_FADE")).isEmpty());
    QVERIFY(model.getValidEffectOptions(QStringLiteral("unknown")).isEmpty());

    // Setting options works for an effect that had none, and an empty list takes away those an
    // effect had.
    model.setValidEffectOptions(QStringLiteral("ID_OBJANIMATION_ENTER_FADE"), {"O1", "O2"});
    QCOMPARE(model.getValidEffectOptions(QStringLiteral("ID_OBJANIMATION_ENTER_FADE")), (QStringList{"O1", "O2"}));
    model.setValidEffectOptions(QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN"), {});
    QVERIFY(model.getValidEffectOptions(QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN")).isEmpty());
    // Each model keeps its own table.
    QCOMPARE(TreeModel().getValidEffectOptions(QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN")), fly);
}

void TestTreeModel::staysAConsistentItemModel()
{
    TreeModel model;
    // The tester listens to the model's signals and checks its structure on each change, so it has
    // to be attached before the first record goes in. In this mode a broken rule counts as a test
    // failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 1);
    // An invalid index stands for the hidden root item, whose first child is the single top row.
    QCOMPARE(model.getItem(QModelIndex())->child(0), model.getItem(model.index(0, 0)));

    fillAnimationModel(model, {"a o1 click", "b o2 click o9", "c o3 click", "d o4 click o8"});
    // These steps cover a move across groups, a change of trigger and a removal. c goes ahead of b
    // in o9, b leaves for the slide group, and deleting d empties o8.
    model.changeAnimationsPos({"c"}, {{"activeItem", "o9"}, {"childnum", 1}});
    model.changeActiveItem(QStringLiteral("b"), QStringLiteral("slide"));
    model.setDeleteAnimations({"d"}, QStringLiteral("delete"));
    QCOMPARE(describeAnimationModel(model), QStringLiteral("slide: a=1 b=2 | o9: c=1"));

    // Row 0 under the top row is the slide group, so row 1 is o9. A group shows its trigger as its
    // text, a record its actionIndex.
    const QModelIndex group = model.index(1, 0, model.index(0, 0));
    QCOMPARE(model.data(group).toString(), QStringLiteral("o9"));
    QCOMPARE(model.data(model.index(0, 0, group)).toString(), QStringLiteral("c"));
    // parent must undo index: a view that goes down to c and back up has to arrive at the same
    // group.
    QCOMPARE(model.parent(model.index(0, 0, group)), group);
}

// The model needs no widgets, so this main creates only a QCoreApplication and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestTreeModel)
#include "tst_treemodel.moc"
