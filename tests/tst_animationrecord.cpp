// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/propertycommand.h"
#include "objanimation/animationrecord.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "platform/uniqueid.h"

#include <QDateTime>
#include <QSet>
#include <QtTest>

// Qt Test runs the slots in the order they are declared here, which is what the rule about the
// first slot relies on. The tests work on records and a TreeModel without any widget, so the
// program runs without a GUI application.
class TestAnimationRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Must run first: it sees the counter's first use in this process.
    void firstIdOfARunAddsTwo();
    void idsInOneMillisecondDifferByOne();
    void durationText_data();
    void durationText();
    void recordOfAnEffect();
    void insertForObjects_data();
    void insertForObjects();
    void insertWithoutModel();
    void firstValidInKeyOrder();
    void changeKeysReportsPreviousValues();
    void commands();
};

void TestAnimationRecord::firstIdOfARunAddsTwo()
{
    // The clock is read before and after the call, as it may tick in between. An id made from the
    // time plus 2 must lie between before + 2 and after + 2.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    bool ok = false;
    const qint64 id = makeUniqueId().toLongLong(&ok);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(ok);
    QVERIFY2(id >= before + 2 && id <= after + 2, qPrintable(QString::number(id - before)));
}

void TestAnimationRecord::idsInOneMillisecondDifferByOne()
{
    bool sameMillisecond = false;
    // The difference of 1 only holds when both ids are made in the same millisecond. If the clock
    // has moved on by the third reading, the pair proves nothing and another is tried, up to 1000
    // times.
    for (int attempt = 0; attempt < 1000 && !sameMillisecond; ++attempt) {
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
        const qint64 a = makeUniqueId().toLongLong();
        const qint64 b = makeUniqueId().toLongLong();
        if (QDateTime::currentMSecsSinceEpoch() != t0)
            continue;
        sameMillisecond = true;
        QCOMPARE(b - a, qint64(1));
    }
    // Without this check the test would pass even if no attempt had ever fitted into one
    // millisecond.
    QVERIFY(sameMillisecond);

    // A tight loop makes many ids within one millisecond, so the clock alone couldn't keep all
    // 5000 apart.
    QSet<QString> seen;
    for (int i = 0; i < 5000; ++i)
        seen.insert(makeUniqueId());
    QCOMPARE(seen.size(), 5000);
}

void TestAnimationRecord::durationText_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("text");
    // The slider counts tenths of a second, and the text carries no trailing zero: 15 becomes
    // "1.5", but 10 becomes "1" and not "1.0".
    QTest::newRow("shortest") << 1 << "0.1";
    QTest::newRow("three tenths") << 3 << "0.3";
    QTest::newRow("whole second") << 10 << "1";
    QTest::newRow("one and a half") << 15 << "1.5";
    QTest::newRow("longest") << 50 << "5";
}

void TestAnimationRecord::durationText()
{
    QFETCH(int, slider);
    QFETCH(QString, text);
    QCOMPARE(AnimationRecord::durationText(slider), text);
    // Reading the text back must give the slider's value, so no precision is lost on the way
    // through the record.
    QCOMPARE(text.toFloat(), float(slider / 10.0));
}

void TestAnimationRecord::recordOfAnEffect()
{
    const QVariantMap fade = AnimationRecord::forEffect(QStringLiteral("ID_OBJANIMATION_ENTER_FADE"), QStringLiteral("0.5"));
    // The whole map is compared, so an additional key fails the test just as a missing one does.
    // Numbers such as duration and delay are stored as text.
    const QVariantMap expected{{"activeItem", "slide"},     {"valid", true},         {"loopState", "0"},
                               {"run", 0},                  {"scale", "1.0"},        {"duration", "0.5"},
                               {"delay", "0"},              {"interactiveType", "ID_OBJANIMATION_ENTER_FADE"},
                               {"activeMode", "click"}};
    QCOMPARE(fade, expected);
    // Comparing QVariants can convert between types, so an equal map doesn't prove the stored
    // types. They are checked on their own.
    QCOMPARE(fade.value("run").type(), QVariant::Int);
    QCOMPARE(fade.value("valid").type(), QVariant::Bool);

    // The "none" effect still gets a record, but one marked as invalid.
    const QVariantMap none = AnimationRecord::forEffect(QStringLiteral("ID_OBJANIMATION_NONE"), QStringLiteral("1"));
    QCOMPARE(none.value("valid").toBool(), false);
}

void TestAnimationRecord::insertForObjects_data()
{
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QString>("option");

    // The record from forEffect() holds no option. The expected one is the effect's default,
    // filled in on insertion, and it is empty for an effect that has no options.
    QTest::newRow("one object, effect with options")
        << QStringList{"o1"} << "ID_OBJANIMATION_ENTER_FLYIN" << "ID_OBJANIMATION_OPTION_FROM_BOTTOM";
    QTest::newRow("three objects, effect without options")
        << QStringList{"o1", "o2", "o3"} << "ID_OBJANIMATION_ENTER_FADE" << "";
    // With no objects nothing is inserted: both sizes are 0 and the loop over the items doesn't
    // run.
    QTest::newRow("no object") << QStringList() << "ID_OBJANIMATION_ENTER_FADE" << "";
}

void TestAnimationRecord::insertForObjects()
{
    QFETCH(QStringList, objects);
    QFETCH(QString, effect);
    QFETCH(QString, option);

    TreeModel model;
    // Two earlier clicks, so the new chain starts at play number 3.
    for (const QString &id : {QStringLiteral("old1"), QStringLiteral("old2")}) {
        QVariantMap old = AnimationRecord::forEffect(effect, QStringLiteral("1"));
        old.insert("targetID", id);
        // The records need different action indexes, since the model finds a record by its index.
        old.insert("actionIndex", makeUniqueId());
        model.insertOneObjAnimation(old);
    }

    QVariantMap record = AnimationRecord::forEffect(effect, QStringLiteral("0.3"));
    const QList<TreeItem *> items = AnimationRecord::insertForObjects(&model, record, objects);

    QCOMPARE(items.size(), objects.size());
    // The play number is set on the inserted records only and must not leak into the caller's
    // template.
    QVERIFY(!record.contains("playnumber"));
    const QStringList indexes = AnimationRecord::actionIndexes(items);
    // Putting the indexes into a set drops duplicates, so an equal size means that each object got
    // an index of its own.
    QCOMPARE(QSet<QString>(indexes.begin(), indexes.end()).size(), objects.size());
    // With three objects, o1 starts on the click and o2 and o3 follow with "from_previous". All
    // three share play number 3, because one click plays the whole chain.
    for (int i = 0; i < items.size(); ++i) {
        const QVariantMap data = items.at(i)->getAllData();
        QCOMPARE(data.value("targetID").toString(), objects.at(i));
        QCOMPARE(data.value("activeMode").toString(), i == 0 ? QStringLiteral("click") : QStringLiteral("from_previous"));
        QCOMPARE(data.value("playnumber").toInt(), 3);
        QCOMPARE(data.value("effectoption").toString(), option);
        QCOMPARE(data.value("duration").toString(), QStringLiteral("0.3"));
        QCOMPARE(data.value("interactiveType").toString(), effect);
        QCOMPARE(model.getOneTreeItem_ObjAnimation(indexes.at(i), true), items.at(i));
    }
}

void TestAnimationRecord::insertWithoutModel()
{
    QVariantMap record = AnimationRecord::forEffect(QStringLiteral("ID_OBJANIMATION_ENTER_FADE"), QStringLiteral("1"));
    // Without a model the insertion gives an empty list and the option lookup an empty text, so
    // callers get nothing to work on rather than a crash.
    QVERIFY(AnimationRecord::insertForObjects(nullptr, record, {"o1"}).isEmpty());
    QCOMPARE(AnimationRecord::defaultEffectOption(nullptr, QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN")), QString());
}

void TestAnimationRecord::firstValidInKeyOrder()
{
    // QVariantMap sorts by key, whatever the order written here. "100" comes first but is invalid,
    // so "200" wins over "300".
    const QVariantMap records{{"300", QVariantMap{{"valid", true}, {"targetID", "late"}}},
                              {"100", QVariantMap{{"valid", false}, {"targetID", "none"}}},
                              {"200", QVariantMap{{"valid", true}, {"targetID", "first"}}}};
    QCOMPARE(AnimationRecord::firstValid(records).value("targetID").toString(), QStringLiteral("first"));
    QVERIFY(AnimationRecord::firstValid({{"100", QVariantMap{{"valid", false}}}}).isEmpty());
    QVERIFY(AnimationRecord::firstValid({}).isEmpty());
}

void TestAnimationRecord::changeKeysReportsPreviousValues()
{
    TreeModel model;
    QVariantMap record = AnimationRecord::forEffect(QStringLiteral("ID_OBJANIMATION_ENTER_FADE"), QStringLiteral("2"));
    // value(0) gives a null pointer if nothing was inserted, which the next check reports. at(0)
    // would assert instead.
    TreeItem *item = AnimationRecord::insertForObjects(&model, record, {"o1"}).value(0);
    QVERIFY(item);

    // The result holds the old values of the keys that really changed, which is what is needed to
    // put the record back.
    const QVariantMap previous = AnimationRecord::changeKeys(
        item, {{"duration", "0.5"}, {"interactiveType", "ID_OBJANIMATION_ENTER_ZOOM"}, {"delay", "0"}});
    // "delay" kept its value, so it is not reported.
    QCOMPARE(previous, (QVariantMap{{"duration", "2"}, {"interactiveType", "ID_OBJANIMATION_ENTER_FADE"}}));
    QCOMPARE(item->data("duration").toString(), QStringLiteral("0.5"));
    QCOMPARE(item->data("interactiveType").toString(), QStringLiteral("ID_OBJANIMATION_ENTER_ZOOM"));
    // A null item changes nothing and reports no previous values.
    QVERIFY(AnimationRecord::changeKeys(nullptr, {{"duration", "1"}}).isEmpty());

    const QString index = item->data("actionIndex").toString();
    // The previous values are wrapped twice, under the record's index and then under
    // "change_common". The old duration "2" must still be found at the bottom.
    const QVariantMap common = AnimationRecord::changeCommonParameters({{index, previous}});
    QCOMPARE(common.keys(), QStringList{"change_common"});
    QCOMPARE(common.value("change_common").toMap().value(index).toMap().value("duration").toString(), QStringLiteral("2"));
}

void TestAnimationRecord::commands()
{
    QCOMPARE(AnimationRecord::addItemCommand(), QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM;PropertyName:;PropertyType:;State:"));
    QCOMPARE(AnimationRecord::changedCommand(), QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED;PropertyName:;PropertyType:;State:"));
    QCOMPARE(PanelForge::propertyCommand("ID_ZB_ITEM_LINE_COLOR", "LineColor", "QColor", "#ff0000"),
             QStringLiteral("ID_ZB_ITEM_LINE_COLOR;PropertyName:LineColor;PropertyType:QColor;State:#ff0000"));
    // Field texts holding %-markers must not be read as arguments.
    QCOMPARE(PanelForge::propertyCommand("X", "%2", "%1", ""), QStringLiteral("X;PropertyName:%2;PropertyType:%1;State:"));

    QCOMPARE(AnimationRecord::addItemParameters({"1", "2"}),
             (QVariantMap{{"ID_OBJANIMATION_ITEM_ADDITEM", QStringList{"1", "2"}}}));
    // The first list holds the added records and the second the deleted ones, so swapping the
    // arguments would turn the change round.
    const QVariantMap more = AnimationRecord::changeMoreParameters({"3", "4"}, {"1"});
    QCOMPARE(more.keys(), QStringList{"change_more"});
    QCOMPARE(more.value("change_more").toMap(), (QVariantMap{{"add", QStringList{"3", "4"}}, {"delete", QStringList{"1"}}}));
}

QTEST_GUILESS_MAIN(TestAnimationRecord)
#include "tst_animationrecord.moc"
