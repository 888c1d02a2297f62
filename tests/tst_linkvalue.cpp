// SPDX-License-Identifier: LGPL-2.1-or-later
// The rules of an object's hyperlink apart from the link dialog: which tab
// shows which kind, how page and tool links map to their entries and back,
// how a kind is stored on the object, and the dialog's look per edition.
// No GUI runs here.
#include "menuwidgets/linkdialoglook.h"
#include "menuwidgets/linkvalue.h"

#include <QtTest>

using namespace PanelForge;

// Feeds fixed tables of values through the link functions and compares the results; no dialog
// object is built. Each slot ending in _data fills the rows that Qt Test hands one by one to the
// slot of the same name without the ending. The tab and tool slots check both directions from one
// row, so the forward and the reverse mapping can't drift apart. What has no counterpart comes
// back as -1 for a tab or tool, 0 for a page, and an empty text or invalid variant for a value.
class TestLinkValue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void identifierTable();
    void tabOfKind_data();
    void tabOfKind();
    void pageOfValue_data();
    void pageOfValue();
    void valueOfPage();
    void toolOfValue_data();
    void toolOfValue();
    void storedKinds_data();
    void storedKinds();
    void look_data();
    void look();
};

void TestLinkValue::identifierTable()
{
    const QStringList &ids = linkDialogIdentifiers();
    QCOMPARE(ids.size(), 21);
    QCOMPARE(ids.at(InputFileId), QStringLiteral("ID_ZB_ITEM_INPUT_FILE"));
    QCOMPARE(ids.at(ScanId), QStringLiteral("ID_ZB_ITEM_SCAN"));
    QCOMPARE(ids.at(OkId), QStringLiteral("ID_ZB_ITEM_OK"));
    QCOMPARE(ids.at(CancelId), QStringLiteral("ID_ZB_ITEM_CANCEL"));
    // The entry right behind the tools that have a button. toolOfValue() expects -1 for the same
    // identifier, so it must stay outside the counted range.
    QCOMPARE(ids.at(FirstToolId + kLinkToolCount), QStringLiteral("ID_TOOL_VestaVK"));
    QCOMPARE(ids.at(NumberId), QStringLiteral("ID_ZB_ITEM_NUMBER"));
    QCOMPARE(ids.at(PageId), QStringLiteral("ID_ZB_ITEM_PAGE"));
    // The number is set between the two texts with one blank on each side.
    QCOMPARE(linkPageEntryText("Page no.", 7, "of the slides"), QStringLiteral("Page no. 7 of the slides"));
}

void TestLinkValue::tabOfKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("tab");

    QTest::newRow("file") << "ID_ZB_ITEM_LINK_FILE" << 0;
    QTest::newRow("web") << "ID_ZB_ITEM_LINK_WEB" << 1;
    QTest::newRow("text") << "ID_ZB_ITEM_LINK_TEXT" << 2;
    QTest::newRow("page") << "ID_ZB_ITEM_LINK_PAGINATION" << 3;
    QTest::newRow("tools") << "ID_ZB_ITEM_LINK_TOOLS" << 4;
    QTest::newRow("audio has no tab") << "ID_ZB_ITEM_LINK_AUDIO" << -1;
    QTest::newRow("empty") << QString() << -1;
    // Kinds are compared exactly, so a lower-case spelling finds no tab.
    QTest::newRow("case counts") << "id_zb_item_link_web" << -1;
    QTest::newRow("another identifier of the table") << "ID_TOOL_CURTAIN" << -1;
}

void TestLinkValue::tabOfKind()
{
    QFETCH(QString, kind);
    QFETCH(int, tab);

    QCOMPARE(linkTabOfKind(kind), tab);
    // For the rows with -1 the way back gives an empty text and not the kind: audio goes to -1,
    // and -1 goes to nothing.
    QCOMPARE(linkKindOfTab(tab), tab >= 0 ? kind : QString());
}

void TestLinkValue::pageOfValue_data()
{
    QTest::addColumn<QVariantMap>("pages");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("page");

    // Pages 1 and 3 hold the same slide, so a search that started at the high end would answer 3
    // instead of 1.
    const QVariantMap pages{{"1", "slide-a"}, {"2", "slide-b"}, {"3", "slide-a"}};
    QTest::newRow("first match wins") << pages << QVariant("slide-a") << 1;
    QTest::newRow("second") << pages << QVariant("slide-b") << 2;
    QTest::newRow("none") << pages << QVariant("slide-c") << 0;
    QTest::newRow("no pages") << QVariantMap{} << QVariant("slide-a") << 0;
    // Only the keys 1 to the number of pages are looked at.
    QTest::newRow("key past the count") << QVariantMap{{"1", "x"}, {"5", "y"}} << QVariant("y") << 0;
    // The stored value is the number 7 and the one searched for is text; a difference in type
    // alone must not prevent a match.
    QTest::newRow("a number as text") << QVariantMap{{"1", 7}} << QVariant("7") << 1;
}

void TestLinkValue::pageOfValue()
{
    QFETCH(QVariantMap, pages);
    QFETCH(QVariant, value);
    QFETCH(int, page);

    QCOMPARE(linkPageOfValue(pages, value), page);
}

void TestLinkValue::valueOfPage()
{
    const QVariantMap pages{{"1", "slide-a"}, {"2", 42}};
    QCOMPARE(linkValueOfPage(pages, 1), QVariant("slide-a"));
    QCOMPARE(linkValueOfPage(pages, 2), QVariant(42));
    QVERIFY(!linkValueOfPage(pages, 3).isValid());
    // Pages count from 1. The 0 that linkPageOfValue() returns for no match therefore leads to an
    // invalid value here and not to the first page.
    QVERIFY(!linkValueOfPage(pages, 0).isValid());
}

void TestLinkValue::toolOfValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("tool");

    QTest::newRow("curtain") << QVariant("ID_TOOL_CURTAIN") << 0;
    QTest::newRow("spotlight") << QVariant("ID_TOOL_SPOTLIGHT") << 1;
    QTest::newRow("screen capture") << QVariant("ID_TOOL_SCREENCAPTURER") << 2;
    QTest::newRow("timer") << QVariant("ID_TOOL_CLOCK_TIMER") << 3;
    QTest::newRow("keyboard has no button") << QVariant("ID_TOOL_VestaVK") << -1;
    QTest::newRow("a link kind") << QVariant("ID_ZB_ITEM_LINK_TOOLS") << -1;
    QTest::newRow("none") << QVariant() << -1;
}

void TestLinkValue::toolOfValue()
{
    QFETCH(QVariant, value);
    QFETCH(int, tool);

    QCOMPARE(linkToolOfValue(value), tool);
    // Tool 0 is a valid position, so the reverse check starts at 0 and a negative number means no
    // tool.
    QCOMPARE(linkValueOfTool(tool), tool >= 0 ? value.toString() : QString());
}

void TestLinkValue::storedKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");

    QTest::newRow("file") << "ID_ZB_ITEM_LINK_FILE" << "ACTION_OPENFILE";
    QTest::newRow("web") << "ID_ZB_ITEM_LINK_WEB" << "ACTION_OPENWEB";
    QTest::newRow("text") << "ID_ZB_ITEM_LINK_TEXT" << "ACTION_TOOLTIP";
    QTest::newRow("page") << "ID_ZB_ITEM_LINK_PAGINATION" << "ACTION_GOTOSLIDE";
    QTest::newRow("audio") << "ID_ZB_ITEM_LINK_AUDIO" << "ACTION_OPENAUDIO";
    QTest::newRow("tools") << "ID_ZB_ITEM_LINK_TOOLS" << "ACTION_OPENTOOL";
}

void TestLinkValue::storedKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, action);

    // Each kind needs one action and the look-up runs both ways, so a list longer than its partner
    // would leave an entry without a counterpart.
    QCOMPARE(linkKinds().size(), linkActions().size());
    QCOMPARE(pairedLinkEntry(linkKinds(), linkActions(), kind), action);
    QCOMPARE(pairedLinkEntry(linkActions(), linkKinds(), action), kind);
    // Unknown and empty ones are stored as nothing.
    QCOMPARE(pairedLinkEntry(linkKinds(), linkActions(), action), QString());
    QCOMPARE(pairedLinkEntry(linkActions(), linkKinds(), QString()), QString());
}

void TestLinkValue::look_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<bool>("lumora");
    QTest::addColumn<bool>("green");

    QTest::newRow("Slatewise") << "Slatewise" << false << true;
    QTest::newRow("slatewise in any case") << "sLATEWISE" << false << true;
    // Slatewise matches in any case but without trimming: one trailing blank already gives the
    // plain look.
    QTest::newRow("not with a blank") << "Slatewise " << false << false;
    QTest::newRow("Lumora") << "Lumora" << true << false;
    QTest::newRow("Lumora only as written") << "lumora" << false << false;
    QTest::newRow("no edition") << QString() << false << false;
}

void TestLinkValue::look()
{
    QFETCH(QString, appName);
    QFETCH(bool, lumora);
    QFETCH(bool, green);

    const LinkDialogLook look = LinkDialogLook::forEdition(appName, 17);
    QCOMPARE(look.lumora, lumora);
    QCOMPARE(look.green, green);
    // The accent follows green alone, so Lumora and an unknown edition share #da3b01.
    QCOMPARE(look.accent, green ? QStringLiteral("#3aa501") : QStringLiteral("#da3b01"));
    // Each sheet must hold the look's own accent and not the other one; a colour written into a
    // sheet as a constant would fail for one of the editions.
    const QString other = green ? QStringLiteral("#da3b01") : QStringLiteral("#3aa501");
    for (const QString &style : {look.tabStyle, look.buttonStyle, look.toolStyle, look.comboStyle, look.listStyle}) {
        QVERIFY2(style.contains(QLatin1String("font-size:17px")), qPrintable(style));
        QVERIFY2(style.contains(look.accent), qPrintable(style));
        QVERIFY2(!style.contains(other), qPrintable(style));
    }
}

QTEST_GUILESS_MAIN(TestLinkValue)
#include "tst_linkvalue.moc"
