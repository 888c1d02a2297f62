// SPDX-License-Identifier: LGPL-2.1-or-later
// What the property effect page offers for a selection, on its own: the
// buttons of the common colour and width properties, the settings maps
// of its button panel and pickers, and a button's "other_data".
#include "objanimation/propertybuttons.h"

#include <QtTest>

namespace {

// Builds small sets of edit properties, passes them through the PropertyButtons functions and
// compares the returned lists and maps with literal values. A property made without a text gets
// its ID plus _TEXT as the text key. PropertyType is QColor for every property made here, WIDTH
// and FONT included, so the type cannot be what sorts colours from widths. The tests share no
// state, so each can run alone.
ZBEditProperty makeProperty(const QString &id, int state, const QString &text = QString())
{
    ZBEditProperty made;
    made.ID = id;
    made.m_State = state;
    made.m_strTextKey = text.isEmpty() ? id + QStringLiteral("_TEXT") : text;
    made.PropertyName = id + QStringLiteral("_NAME");
    made.PropertyType = QStringLiteral("QColor");
    return made;
}

} // namespace

class TestPropertyButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttons_data();
    void buttons();
    void panelSpec();
    void pickerSpecs_data();
    void pickerSpecs();
    void widthPickerSpec();
    void buttonProperty();
};

void TestPropertyButtons::buttons_data()
{
    QTest::addColumn<QVector<ZBEditProperty>>("common");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("count");
    QTest::newRow("none") << QVector<ZBEditProperty>{} << QStringList() << QStringList() << 0;
    // A selection can have common properties and still get no button: states 1 and 0 stand here
    // beside IDs that are neither colour nor width.
    QTest::newRow("no colour or width")
        << QVector<ZBEditProperty>{makeProperty("FONT", 1), makeProperty("TEXT", 0)}
                                        << QStringList() << QStringList() << 0;
    // Colours first, each kind in the selection's order.
    QTest::newRow("two colours and a width")
        << QVector<ZBEditProperty>{makeProperty("WIDTH", 3, "W"), makeProperty("PEN", 2, "P"),
                                   makeProperty("FONT", 1), makeProperty("FILL", 2, "F")}
        << QStringList{"PEN", "FILL", "WIDTH"} << QStringList{"P", "F", "W"} << 3;
}

void TestPropertyButtons::buttons()
{
    QFETCH(QVector<ZBEditProperty>, common);
    const PropertyButtons::Lists lists = PropertyButtons::fromProperties(common);
    QTEST(lists.ids(), "ids");
    QTEST(lists.texts(), "texts");
    QTEST(lists.count(), "count");
    // ids() has to be the colours followed by the widths, so an index into it below
    // colorIds.size() is a colour. In the last row index 2 is WIDTH.
    QCOMPARE(lists.colorIds + lists.widthIds, lists.ids());
}

void TestPropertyButtons::panelSpec()
{
    // ToolBtnStyle starts as 1 to show that an existing value is overwritten with 3, while a key
    // the function does not write survives.
    QVariantMap params{{"ToolBtnStyle", 1}, {"BackgroundColor", "#ffffff"}};
    // The map is changed in place. The 72 comes back as btnheight; three columns of the resulting
    // 73 take 219, which fits in the 260 passed last.
    PropertyButtons::writePanelSpec(params, {"PEN", "WIDTH"}, {"P", "W"}, 72, 260);
    QCOMPARE(params.value("IDList").toStringList(), QStringList({"PEN", "WIDTH"}));
    QCOMPARE(params.value("textList").toStringList(), QStringList({"P", "W"}));
    QCOMPARE(params.value("isOther").toBool(), true);
    QCOMPARE(params.value("Column").toString(), QStringLiteral("3"));
    QCOMPARE(params.value("btnheight").toInt(), 72);
    QCOMPARE(params.value("buttonFixedWidth").toInt(), 73);
    QCOMPARE(params.value("ToolBtnStyle").toInt(), 3);
    QCOMPARE(params.value("ButtonStyleSheet").toString(),
             QStringLiteral("QToolButton{border: 0px solid #cfcfcf ;}QToolButton:checked{border:3px solid #58b919}"));
    // The page's own keys stay.
    QCOMPARE(params.value("BackgroundColor").toString(), QStringLiteral("#ffffff"));
}

void TestPropertyButtons::pickerSpecs_data()
{
    QTest::addColumn<int>("frameButtonHeight");
    QTest::addColumn<int>("side");
    // The side is not simply the frame's height: 30 drops to 16, while 32 and 40 are taken as they
    // are.
    QTest::newRow("30 high: 16") << 30 << 16;
    QTest::newRow("32 high: 32") << 32 << 32;
    QTest::newRow("40 high: 40") << 40 << 40;
}

void TestPropertyButtons::pickerSpecs()
{
    QFETCH(int, frameButtonHeight);
    const QVariantMap spec = PropertyButtons::colorPickerSpec(frameButtonHeight, QStringLiteral("/pictures/"));
    // Width and height are both held against the one column, so the buttons must be square.
    QTEST(spec.value("btnWidth").toInt(), "side");
    QTEST(spec.value("btnheight").toInt(), "side");
    QCOMPARE(spec.value("isOther").toBool(), true);
    QCOMPARE(spec.value("imageDir").toString(), QStringLiteral("/pictures/"));
    QCOMPARE(spec.value("Column").toString(), QStringLiteral("4"));
    // The order counts, since string lists compare element by element. Twelve ids in four columns
    // fill three rows.
    QCOMPARE(spec.value("IDList").toStringList(),
             QStringList({"#333333", "#213faf", "#eb4849", "#fa8f27", "#fce51d", "#62de62", "#24ccfd", "#0186d5",
                          "#f251d5", "#7b17b5", "#999999", "#ffffff"}));
}

void TestPropertyButtons::widthPickerSpec()
{
    const QVariantMap spec = PropertyButtons::widthPickerSpec(QSize(48, 40), QStringLiteral("/pictures/"));
    QCOMPARE(spec.value("IDList").toStringList(), QStringList({"2", "3", "4", "5", "6", "7"}));
    QCOMPARE(spec.value("Column").toString(), QStringLiteral("1"));
    QCOMPARE(spec.value("btnWidth").toInt(), 48);
    // The width follows the size passed in, the height does not: 48 x 40 goes in and 48 x 32 comes
    // out.
    QCOMPARE(spec.value("btnheight").toInt(), 32);
    QCOMPARE(spec.value("imageDir").toString(), QStringLiteral("/pictures/"));
}

void TestPropertyButtons::buttonProperty()
{
    const QVector<ZBEditProperty> common{makeProperty("PEN", 2, "P"), makeProperty("WIDTH", 3, "W")};
    const ZBEditProperty width = PropertyButtons::propertyOf(common, "WIDTH");
    QCOMPARE(width.m_State, 3);
    // An unknown ID yields a default property, not a failure, so a caller tells a miss by the
    // empty ID. State 0 alone does not prove one.
    QCOMPARE(PropertyButtons::propertyOf(common, "NONE").ID, QString());
    QCOMPARE(PropertyButtons::propertyOf(common, "NONE").m_State, 0);
    // Whole maps are compared, so an extra key fails as surely as a missing one. "text" carries
    // m_strTextKey, here "W".
    QCOMPARE(PropertyButtons::otherData("WIDTH", width),
             QVariantMap({{"ID", "WIDTH"},
                          {"State", 3},
                          {"PropertyName", "WIDTH_NAME"},
                          {"PropertyType", "QColor"},
                          {"text", "W"}}));
}

QTEST_MAIN(TestPropertyButtons)
#include "tst_propertybuttons.moc"
