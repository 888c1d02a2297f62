// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "filesizelimit.h"
#include "startup_widget/startuptoolbarfile.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <unistd.h>

namespace {

// These strings are matched against the value attribute of Mode elements, and the same strings are
// passed to readItems and writeItems to choose a mode.
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");
const QString kCollapse = QStringLiteral("ID_MODE_TEACHING_COLLAPSE");
// This string plays two parts: it is the value of a mode, and it is also the ID of a button inside
// other modes, for example at index 1 of kLumoraTeaching. A search for it finds both uses.
const QString kAnnotation = QStringLiteral("ID_SLIDE_NEW_TRANSPARENT");
const QString kCatalogue = QStringLiteral("ID_Customize_Toolbar");

// Order counts in these lists. The entry at index i must be the i-th item of the mode in the
// embedded document, and its showIndex must be i. The first three entries here are the ones
// expected to carry shrink, and they are the same three as in kCollapsed.
const QStringList kLumoraTeaching = {
    "ID_TOOLBAR_EXPAND", "ID_SLIDE_NEW_TRANSPARENT", "ID_SLIDE_FILE_NEW", "ID_ZB_ITEM_EDIT_DELETE",
    "ID_SLIDE_PRE", "ID_SLIDE_NEXT", "ID_SLIDE_TRANSFORMER_ZOOM", "ID_ITEM_TEXT_KEYBOARD",
    "IDR_MAIN_TOOLBAR_PEN_BOX", "ID_ITEM_STROKE_SELECT", "ID_SLIDE_TRANSFORMER_ROVE", "ID_RESOURCE_LIBRARY",
    "IDR_ITEM_DELETE", "ID_TOOLS", "ID_ZB_EDIT_UNDO", "ID_ZB_EDIT_REDO", "ID_SLIDE_SETUP"};
const QStringList kCollapsed = {"ID_TOOLBAR_EXPAND", "ID_SLIDE_NEW_TRANSPARENT", "ID_SLIDE_FILE_NEW"};
const QStringList kLumoraAnnotation = {
    "ID_ITEM_STROKE_SELECT", "IDR_MAIN_TOOLBAR_PEN_BOX", "IDR_ITEM_DELETE", "ID_TOOLS", "ID_DOCPROCESS_DOC_EMBED",
    "ID_SLIDE_PRE", "ID_SLIDE_NEXT", "ID_SLIDE_EXIT_PLAY", "ID_SLIDE_EXIT_TRANSPARENT"};
// This list has 18 entries where the Lumora one has 17. writerCreatesNoFile repeats both counts as
// plain numbers, so adding or removing a button means changing them there too.
const QStringList kSlatewiseTeaching = {
    "IDR_SUBJECT", "ID_TOOLS", "ID_RESOURCE_LIBRARY", "ID_ITEM_STROKE_SELECT", "IDR_MAIN_TOOLBAR_PEN_BOX",
    "IDR_ITEM_DELETE", "IDR_MENU_SHAPE", "ID_ITEM_INSERT", "ID_ZB_EDIT_UNDO", "ID_ZB_EDIT_REDO",
    "ID_SLIDE_TRANSFORMER_ZOOM", "ID_SLIDE_TRANSFORMER_ROVE", "ID_SLIDE_PRE", "ID_SLIDE_INDEX", "ID_SLIDE_NEXT",
    "ID_SLIDE_SETUP", "ID_MODE_PREPARE", "ID_SLIDE_NEW_TRANSPARENT"};
const QStringList kSlatewiseAnnotation = {
    "ID_ITEM_STROKE_SELECT", "IDR_MAIN_TOOLBAR_PEN_BOX", "IDR_ITEM_DELETE", "ID_TOOLS",
    "ID_SCREENCAPTURER_TO_DESKTOP", "ID_DOCPROCESS_DOC_EMBED", "ID_SLIDE_PRE", "ID_SLIDE_NEXT",
    "ID_SLIDE_EXIT_PLAY", "ID_SLIDE_EXIT_TRANSPARENT"};

// Expected tooltip attributes as they stand in the embedded documents, keyed by button ID. The
// reader does not hand these out: its tooltip is the translation of the ID. An ID added to one of
// the lists above needs an entry here, because value() gives an empty string for an unknown key.
const QMap<QString, QString> kLabels = {
    {"ID_TOOLBAR_EXPAND", "Switch"}, {"ID_SLIDE_NEW_TRANSPARENT", "Screen annotation"},
    {"ID_SLIDE_FILE_NEW", "New slide"}, {"ID_ZB_ITEM_EDIT_DELETE", "Delete slide"},
    {"ID_SLIDE_PRE", "Previous slide"}, {"ID_SLIDE_NEXT", "Next slide"}, {"ID_SLIDE_TRANSFORMER_ZOOM", "Zoom in"},
    {"ID_ITEM_TEXT_KEYBOARD", "Text box"}, {"IDR_MAIN_TOOLBAR_PEN_BOX", "Pen"}, {"ID_ITEM_STROKE_SELECT", "Select"},
    {"ID_SLIDE_TRANSFORMER_ROVE", "Move"}, {"IDR_MENU_SHAPE", "Shape"}, {"ID_RESOURCE_LIBRARY", "resource"},
    {"IDR_ITEM_DELETE", "Delete"}, {"ID_TOOLS", "Tools"}, {"ID_ZB_EDIT_UNDO", "Undo"}, {"ID_ZB_EDIT_REDO", "Restore"},
    {"ID_SLIDE_SETUP", "Slide setup"}, {"ID_DOCPROCESS_DOC_EMBED", "Embed"}, {"ID_SLIDE_EXIT_PLAY", "Exit Play"},
    {"ID_SLIDE_EXIT_TRANSPARENT", "Exit Transparent"}, {"IDR_SUBJECT", "Subjects"},
    {"ID_ITEM_INSERT", "Item insert"}, {"ID_SLIDE_INDEX", "Slide index"}, {"ID_MODE_PREPARE", "Prepare"},
    {"ID_SCREENCAPTURER_TO_DESKTOP", "ScreenCapturer"}};
// Buttons whose embedded item has group="group0". For other buttons the attribute must be absent
// from the document, not merely empty.
const QStringList kGrouped = {"IDR_MAIN_TOOLBAR_PEN_BOX", "ID_ITEM_STROKE_SELECT", "ID_SLIDE_TRANSFORMER_ROVE",
                              "IDR_MENU_SHAPE"};

// The application name replaces %1, so "Lumora" gives Lumora_StartUp.xml.
const QString kUserName = QStringLiteral("%1_StartUp.xml");

// A file that cannot be opened and a file of zero bytes both come back as an empty array. A test
// that needs to tell them apart must check that the file exists as well.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates an existing file. Empty input still succeeds, since 0 bytes
// written equals size 0, and leaves a zero-byte file behind. The file is closed on return, so the
// next reader sees the whole content.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// If the file cannot be opened the document stays empty. Its root element is then null and the
// helpers below return empty lists, so callers notice through their size checks.
QDomDocument parse(const QString &path)
{
    QDomDocument doc;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        doc.setContent(&f);
    return doc;
}

// Walks the child elements of the root whatever their tag, so a stray element without a value
// would show up as an empty string and break the comparison. Comments and text are skipped. The
// result is in document order, which the writer tests rely on.
QStringList modeValues(const QDomDocument &doc)
{
    QStringList values;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        values << e.attribute("value");
    return values;
}

// Returns each match instead of stopping at the first, so that a test can detect a mode that was
// written twice by checking for a size of 1.
QList<QDomElement> modesOf(const QDomDocument &doc, const QString &mode)
{
    QList<QDomElement> modes;
    for (QDomElement e = doc.documentElement().firstChildElement("Mode"); !e.isNull(); e = e.nextSiblingElement("Mode")) {
        if (e.attribute("value") == mode)
            modes << e;
    }
    return modes;
}

// Takes child elements of whatever tag name. Filtering on "item" here would hide a wrongly named
// child, which embeddedDefaults checks for through tagName.
QList<QDomElement> itemsOf(const QDomElement &mode)
{
    QList<QDomElement> items;
    for (QDomElement e = mode.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        items << e;
    return items;
}

// An item without an ID contributes an empty string, so positions in the result still match
// positions in the input.
QStringList idsOf(const QList<QVariantMap> &items)
{
    QStringList ids;
    for (const QVariantMap &item : items)
        ids << item.value("ID").toString();
    return ids;
}

// Builds the map the reader is expected to return for a shown button. The tooltip equals the ID
// because the reader translates the ID, and with no translator installed the text comes back
// unchanged. showIndex is a string, as in the XML. The writer tests use the same maps as input.
QVariantMap itemMap(const QString &id, const QString &group, int index)
{
    return {{"ID", id}, {"group", group}, {"show", "1"}, {"showIndex", QString::number(index)}, {"tooltip", id}};
}

// The content goes in unescaped and unchecked, so callers can pass comments, bare text or several
// modes. The rows of reader_data that cut this string short depend on its exact layout, including
// the newline after the closing tag.
QByteArray layoutWith(const QByteArray &rootContent)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lumora size=\"1\" Version=\"2.0\">" + rootContent + "</Lumora>\n";
}

} // namespace

// Qt Test runs each private slot as a test of its own. Tests that need files create their own
// QTemporaryDir and build a StartupToolbarFile on it, so no test depends on what another one left
// behind. The embedded documents are checked first, then reading with its fallback to them, then
// writing, which is mostly verified by parsing the file again and reading it back.
class TestToolbarLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs the test once
    // for each row that one adds. Renaming one of the pair without the other breaks the link.
    void embeddedDefaults_data();
    void embeddedDefaults();
    void embeddedDocument_data();
    void embeddedDocument();

    void reader_data();
    void reader();
    void itemMapFields();
    void forApplication();
    void columnLimitIsPositive();
    void plainIdentifier_data();
    void plainIdentifier();

    void writerRewritesModeLast();
    void writerAppendsMissingMode();
    void writerWithCommentFirstKeepsOneMode();
    void writerCreatesNoFile_data();
    void writerCreatesNoFile();
    void writerLeavesFileUntouched_data();
    void writerLeavesFileUntouched();
    void writerHonoursDeclaredEncoding();
    void writerWritesInPlaceWhereNoTemporaryFileCanBeMade();
};

void TestToolbarLayout::embeddedDefaults_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("ids");
    // Number of leading items that must carry shrink="true". With 3, the items at indexes 0, 1 and
    // 2 have it and the rest must not have the attribute at all.
    QTest::addColumn<int>("shrinkCount");

    QTest::newRow("Lumora teaching") << "Lumora" << kTeaching << kLumoraTeaching << 3;
    QTest::newRow("Lumora collapsed") << "Lumora" << kCollapse << kCollapsed << 0;
    // The catalogue mode lists the same buttons as the teaching mode in the same order, but none
    // of them is marked with shrink.
    QTest::newRow("Lumora catalogue") << "Lumora" << kCatalogue << kLumoraTeaching << 0;
    QTest::newRow("Lumora annotation") << "Lumora" << kAnnotation << kLumoraAnnotation << 0;
    QTest::newRow("Slatewise teaching") << "Slatewise" << kTeaching << kSlatewiseTeaching << 0;
    QTest::newRow("Slatewise annotation") << "Slatewise" << kAnnotation << kSlatewiseAnnotation << 0;
    QTest::newRow("Slatewise collapsed") << "Slatewise" << kCollapse << kCollapsed << 0;
    QTest::newRow("Slatewise catalogue") << "Slatewise" << kCatalogue << kSlatewiseTeaching << 0;
}

void TestToolbarLayout::embeddedDefaults()
{
    QFETCH(QString, appName);
    QFETCH(QString, mode);
    QFETCH(QStringList, ids);
    QFETCH(int, shrinkCount);

    // The raw document, attribute by attribute.
    const QDomDocument doc = parse(StartupToolbarFile::defaultPathFor(appName));
    const QList<QDomElement> modes = modesOf(doc, mode);
    // Exactly one match is required: a second mode with the same value would go unnoticed by a
    // reader that takes the first.
    QCOMPARE(modes.size(), 1);
    // The single attribute is value itself.
    QCOMPARE(modes.first().attributes().count(), 1);
    const QList<QDomElement> items = itemsOf(modes.first());
    // This check has to come before the loop. QCOMPARE leaves the function when it fails, so
    // ids.at(i) below cannot run past the end of the list.
    QCOMPARE(items.size(), ids.size());
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement &item = items.at(i);
        const QString id = ids.at(i);
        QCOMPARE(item.tagName(), QStringLiteral("item"));
        QCOMPARE(item.attribute("ID"), id);
        QString label = kLabels.value(id);
        // The annotation mode uses shorter labels for these two buttons, so the entry from kLabels
        // is replaced for that mode alone.
        if (mode == kAnnotation && id == "ID_SLIDE_PRE")
            label = "Pre";
        if (mode == kAnnotation && id == "ID_SLIDE_NEXT")
            label = "Next";
        QCOMPARE(item.attribute("tooltip"), label);
        // Presence is compared separately because attribute() returns an empty string for a
        // missing attribute as well as for an empty one.
        QCOMPARE(item.hasAttribute("group"), kGrouped.contains(id));
        if (kGrouped.contains(id))
            QCOMPARE(item.attribute("group"), QStringLiteral("group0"));
        QCOMPARE(item.attribute("show"), QStringLiteral("1"));
        QCOMPARE(item.attribute("showIndex"), QString::number(i));
        QCOMPARE(item.hasAttribute("shrink"), i < shrinkCount);
        if (i < shrinkCount)
            QCOMPARE(item.attribute("shrink"), QStringLiteral("true"));
        // Nothing beyond those.
        QCOMPARE(item.attributes().count(), 4 + int(kGrouped.contains(id)) + int(i < shrinkCount));
    }

    // And as the reader hands it out when there is no user's copy.
    QTemporaryDir dir;
    // Starts as false so that the check below proves the reader set it.
    bool ok = false;
    const QList<QVariantMap> read = StartupToolbarFile(dir.path() + '/', appName).readItems(mode, &ok);
    QVERIFY(ok);
    QCOMPARE(idsOf(read), ids);
    for (int i = 0; i < read.size(); ++i) {
        const QString id = ids.at(i);
        // What the reader returns differs from the document: a missing group becomes an empty
        // string, shrink is left out, and the tooltip is the ID and not the English label stored
        // in the file.
        QCOMPARE(read.at(i), itemMap(id, kGrouped.contains(id) ? "group0" : "", i));
    }
}

void TestToolbarLayout::embeddedDocument_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QStringList>("modes");
    // The two editions keep their modes in a different order, and the test compares the order as
    // well as the set.
    QTest::newRow("Lumora") << "Lumora" << QStringList{kTeaching, kCollapse, kCatalogue, kAnnotation};
    QTest::newRow("Slatewise") << "Slatewise" << QStringList{kTeaching, kAnnotation, kCollapse, kCatalogue};
}

void TestToolbarLayout::embeddedDocument()
{
    QFETCH(QString, appName);
    QFETCH(QStringList, modes);

    // The line ends are checked on the raw bytes, since an XML parser turns CRLF into a plain
    // newline and the difference would be gone from the parsed document.
    const QByteArray bytes = readBytes(StartupToolbarFile::defaultPathFor(appName));
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    // Equal counts mean that no newline stands without a carriage return before it.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    for (const QByteArray &line : bytes.split('\n')) {
        // trimmed() removes the carriage return too, so it is taken off separately to leave the
        // indent. For "    <Mode>\r" that is 11 - 6 - 1 = 4. The empty piece after the last
        // newline gives 0. Spaces at the end of a line would count as indent.
        const int indent = int(line.size() - line.trimmed().size() - (line.endsWith('\r') ? 1 : 0));
        QVERIFY2(indent % 4 == 0, line.constData());
    }

    const QDomDocument doc = parse(StartupToolbarFile::defaultPathFor(appName));
    const QDomElement root = doc.documentElement();
    // The root is called Lumora in the Slatewise document too. The reader rejects other root
    // names, so the tag must not follow the edition name.
    QCOMPARE(root.tagName(), QStringLiteral("Lumora"));
    QCOMPARE(root.attribute("size"), QStringLiteral("1"));
    QCOMPARE(root.attribute("Version"), QStringLiteral("2.0"));
    QCOMPARE(modeValues(doc), modes);
}

void TestToolbarLayout::reader_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QByteArray>("userCopy");
    QTest::addColumn<QString>("mode");
    // ok tells whether a layout could be read, not whether buttons were found. A mode that is
    // missing from a good layout gives true with an empty list, while a broken layout gives false
    // with an empty list.
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("columns");

    // A null array means that no user's copy is written. It differs from QByteArray(""), which is
    // empty but not null and makes the test write a zero-byte file, as in the "empty file" row.
    const QByteArray none;
    const QByteArray tools = "<Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_TOOLS\"/></Mode>";

    QTest::newRow("no user's copy, Lumora") << "Lumora" << none << kCollapse << true << kCollapsed << 9;
    QTest::newRow("no user's copy, Slatewise")
        << "Slatewise" << none << kAnnotation << true << kSlatewiseAnnotation << 10;
    // A name without an embedded layout of its own falls back to Lumora's. The next two rows show
    // that this also holds for a name that differs only in case and for an empty name.
    QTest::newRow("other edition reads Lumora's") << "Chalkboard" << none << kTeaching << true << kLumoraTeaching << 9;
    QTest::newRow("edition word is exact") << "slatewise" << none << kTeaching << true << kLumoraTeaching << 9;
    QTest::newRow("no edition word") << "" << none << kAnnotation << true << kLumoraAnnotation << 9;
    QTest::newRow("unknown mode") << "Lumora" << none << "ID_MODE_UNKNOWN" << true << QStringList() << 9;
    QTest::newRow("user's copy wins") << "Lumora" << layoutWith(tools) << kTeaching << true << QStringList{"ID_TOOLS"} << 9;
    QTest::newRow("user's copy of another edition")
        << "Chalkboard" << layoutWith(tools) << kTeaching << true << QStringList{"ID_TOOLS"} << 9;
    // The XML is well formed and holds the requested mode, but the root has another name, so the
    // whole layout is refused. The reader reports this and does not fall back to the embedded
    // default.
    QTest::newRow("foreign root") << "Lumora" << QByteArray("<Slatewise>" + tools + "</Slatewise>") << kTeaching
                                  << false << QStringList() << 9;
    QTest::newRow("not XML") << "Lumora" << QByteArray("not a layout") << kTeaching << false << QStringList() << 9;
    QTest::newRow("empty file") << "Lumora" << QByteArray("") << kTeaching << false << QStringList() << 9;
    QTest::newRow("empty root") << "Lumora" << QByteArray("<Lumora/>") << kTeaching << true << QStringList() << 9;
    // The XML declaration and its newline take 39 bytes, so 60 bytes end inside the start tag of
    // the root, after "Vers".
    QTest::newRow("truncated") << "Lumora" << layoutWith(tools).left(60) << kTeaching << false << QStringList() << 9;
    // The closing tag and newline are 10 bytes. Removing 9 leaves a lone "<" after a complete
    // mode, so the requested items are all there and the reader must still report failure instead
    // of returning what it found so far.
    QTest::newRow("truncated after the mode")
        << "Lumora" << layoutWith(tools).chopped(9) << kTeaching << false << QStringList() << 9;
    // The root name begins with Lumora, so comparing just the start of the name would wrongly
    // accept it. The attribute of 1 << 20 = 1048576 bytes makes sure the refusal also works when
    // the start tag is very long.
    QTest::newRow("foreign root with huge attribute")
        << "Lumora" << QByteArray("<Lumora2 a=\"" + QByteArray(1 << 20, 'x') + "\">" + tools + "</Lumora2>")
        << kTeaching << false << QStringList() << 9;
    // The identifier must come back at its full length of 1048576 characters, neither cut nor
    // refused.
    QTest::newRow("huge identifier") << "Lumora"
                                     << layoutWith("<Mode value=\"ID_MODE_TEACHING\"><item ID=\"" + QByteArray(1 << 20, 'I')
                                                   + "\"/></Mode>")
                                     << kTeaching << true << QStringList{QString(1 << 20, QLatin1Char('I'))} << 9;
    // Odd attribute values do not make the reader drop the item or report failure.
    QTest::newRow("wrong value types")
        << "Lumora"
        << layoutWith("<Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_TOOLS\" show=\"yes\" showIndex=\"-x\" group=\"\"/></Mode>")
        << kTeaching << true << QStringList{"ID_TOOLS"} << 9;
    // The length is given explicitly because the data starts with a zero byte, where a plain C
    // string would end. It is 3 bytes plus the 9 of "<Lumora/>".
    QTest::newRow("binary") << "Lumora" << QByteArray("\x00\x01\xff<Lumora/>", 12) << kTeaching << false << QStringList()
                            << 9;
    // This row and the next two put something other than an element in front of the mode. A search
    // that begins with the first child node instead of the first child element would go wrong
    // here.
    QTest::newRow("first child is text")
        << "Lumora" << layoutWith("note" + tools) << kTeaching << true << QStringList{"ID_TOOLS"} << 9;
    QTest::newRow("first child is a processing instruction")
        << "Lumora" << layoutWith("<?note x?>" + tools) << kTeaching << true << QStringList{"ID_TOOLS"} << 9;
    QTest::newRow("comment as first child")
        << "Lumora" << layoutWith("<!-- mine -->" + tools) << kTeaching << true << QStringList{"ID_TOOLS"} << 9;
    QTest::newRow("first matching mode wins")
        << "Lumora" << layoutWith(tools + "<Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_ZB_EDIT_UNDO\"/></Mode>")
        << kTeaching << true << QStringList{"ID_TOOLS"} << 9;
    QTest::newRow("comment inside a mode is no item")
        << "Lumora"
        << layoutWith("<Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_TOOLS\"/><!-- x --><item ID=\"ID_ZB_EDIT_UNDO\"/></Mode>")
        << kTeaching << true << QStringList{"ID_TOOLS", "ID_ZB_EDIT_UNDO"} << 9;
    // For the annotation mode the column count follows the number of items: 5 items give 5
    // columns, and the 9 passed in by the test is not used.
    QTest::newRow("annotation mode of five")
        << "Lumora"
        << layoutWith("<Mode value=\"ID_SLIDE_NEW_TRANSPARENT\"><item ID=\"A\"/><item ID=\"B\"/><item ID=\"C\"/>"
                      "<item ID=\"D\"/><item ID=\"E\"/></Mode>")
        << kAnnotation << true << QStringList{"A", "B", "C", "D", "E"} << 5;
    // Zero items would mean zero columns, so the result is raised to 1.
    QTest::newRow("empty annotation mode") << "Lumora" << layoutWith("<Mode value=\"ID_SLIDE_NEW_TRANSPARENT\"/>")
                                           << kAnnotation << true << QStringList() << 1;
    // A mode that the user's copy lacks is not filled in from the embedded default: the list is
    // empty and the read still succeeds.
    QTest::newRow("missing annotation mode") << "Lumora" << layoutWith(tools) << kAnnotation << true << QStringList() << 1;
}

void TestToolbarLayout::reader()
{
    QFETCH(QString, appName);
    QFETCH(QByteArray, userCopy);
    QFETCH(QString, mode);
    QFETCH(bool, ok);
    QFETCH(QStringList, ids);
    QFETCH(int, columns);

    QTemporaryDir dir;
    const StartupToolbarFile file(dir.path() + '/', appName);
    QCOMPARE(file.userPath(), dir.path() + '/' + kUserName.arg(appName));
    // The test must be isNull() and not isEmpty(), otherwise the "empty file" row would run
    // without a file and read the embedded default.
    if (!userCopy.isNull())
        QVERIFY(writeBytes(file.userPath(), userCopy));

    // Starts as the opposite of the expected result, so a reader that leaves the flag alone fails
    // the comparison.
    bool readOk = !ok;
    const QList<QVariantMap> items = file.readItems(mode, &readOk);
    QCOMPARE(readOk, ok);
    QCOMPARE(idsOf(items), ids);
    // The 9 is the limit to use outside the annotation mode, which is why most rows expect 9
    // whatever their number of items.
    QCOMPARE(StartupToolbarFile::columnLimit(mode, items.size(), 9), columns);
    // Reading must have no side effects: it may not create a user's copy where there was none, nor
    // change a single byte of an existing one, even a broken one.
    if (userCopy.isNull()) {
        QVERIFY(!QFileInfo::exists(file.userPath()));
    } else {
        QFile copy(file.userPath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), userCopy);
    }
}

// Pins down the full map for each item: five keys that are present even when the attribute is not,
// with an empty string in its place. The tooltip and shrink attributes of the file are not passed
// on, and an item without attributes still yields an entry.
void TestToolbarLayout::itemMapFields()
{
    QTemporaryDir dir;
    const StartupToolbarFile file(dir.path() + '/', "Lumora");
    QVERIFY(writeBytes(file.userPath(),
                       layoutWith("<Mode value=\"ID_MODE_TEACHING\">"
                                  "<item ID=\"ID_TOOLS\" show=\"0\" showIndex=\"7\" tooltip=\"ignored\" shrink=\"true\"/>"
                                  "<item ID=\"ID_NO_SUCH_TEXT\" group=\"g\" showIndex=\"0\"/>"
                                  "<item/></Mode>")));

    const QVariantMap tools = {{"ID", "ID_TOOLS"}, {"group", ""}, {"show", "0"}, {"showIndex", "7"}, {"tooltip", "ID_TOOLS"}};
    const QVariantMap untranslated = {{"ID", "ID_NO_SUCH_TEXT"}, {"group", "g"}, {"show", ""}, {"showIndex", "0"},
                                      {"tooltip", "ID_NO_SUCH_TEXT"}};
    const QVariantMap empty = {{"ID", ""}, {"group", ""}, {"show", ""}, {"showIndex", ""}, {"tooltip", ""}};
    QCOMPARE(file.readItems(kTeaching), (QList<QVariantMap>{tools, untranslated, empty}));

    // The label is the current translation of the identifier.
    QTranslator translator;
    // The macro is joined to the file name as adjacent string literals, so the build has to define
    // it as a quoted string.
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_zh_CN.qm")));
    QCoreApplication::installTranslator(&translator);
    // The same file object returned untranslated labels a moment ago, so the text is looked up at
    // each read and not kept from the first one.
    const QList<QVariantMap> translated = file.readItems(kTeaching);
    // The translator is removed before the checks, because a failing check returns from the
    // function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated.value(0).value("tooltip").toString(), QString::fromUtf8("工具"));
    QCOMPARE(translated.value(1).value("tooltip").toString(), QStringLiteral("ID_NO_SUCH_TEXT"));
}

void TestToolbarLayout::forApplication()
{
    QTemporaryDir dir;
    ExampleApplication app("Slatewise");
    // The folder comes from the configDir parameter of the frame and is given with its closing
    // slash, so the file name can follow it directly.
    app.frame()->setParameters("configDir", dir.path() + '/');
    const StartupToolbarFile file = StartupToolbarFile::forApplication(&app, "Slatewise");
    QCOMPARE(file.userPath(), dir.path() + "/Slatewise_StartUp.xml");
    // The folder exists but holds no file yet, so the embedded document is chosen. After the write
    // below the same object answers with the user's path: the choice is made at each call and not
    // in the constructor.
    QCOMPARE(file.readPath(), QStringLiteral(":/startup_widget/Slatewise_StartUp.xml"));
    QVERIFY(writeBytes(file.userPath(), layoutWith({})));
    QCOMPARE(file.readPath(), file.userPath());

    // No application: no folder, so nothing relative to the working directory.
    const StartupToolbarFile orphan = StartupToolbarFile::forApplication(nullptr, "Lumora");
    QVERIFY(orphan.userPath().isEmpty());
    QCOMPARE(orphan.readPath(), QStringLiteral(":/startup_widget/Lumora_StartUp.xml"));
    QCOMPARE(idsOf(orphan.readItems(kCollapse)), kCollapsed);
}

// The result is at least 1 for a limit of zero, for a negative limit and for a negative item
// count, so a caller can lay out or divide by it without a check of its own.
void TestToolbarLayout::columnLimitIsPositive()
{
    QCOMPARE(StartupToolbarFile::columnLimit(kTeaching, 17, 0), 1);
    QCOMPARE(StartupToolbarFile::columnLimit(kTeaching, 17, -4), 1);
    QCOMPARE(StartupToolbarFile::columnLimit(kAnnotation, -1, 9), 1);
}

// Accepted are non-empty strings of ASCII letters, digits and underscores. The refused rows cover
// separators and dots that would give the text a meaning as a path.
void TestToolbarLayout::plainIdentifier_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("plain");
    QTest::newRow("command") << "ID_SLIDE_NEXT" << true;
    QTest::newRow("digits and lower case") << "id_2x" << true;
    QTest::newRow("underscore only") << "_" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << "../ID_TOOLS" << false;
    QTest::newRow("slash") << "images/ID_TOOLS" << false;
    QTest::newRow("backslash") << "..\\ID_TOOLS" << false;
    QTest::newRow("dot") << "ID_TOOLS.png" << false;
    QTest::newRow("space") << "ID TOOLS" << false;
    // A regular expression that ends in $ also matches before a final newline, so it would let
    // this one through.
    QTest::newRow("trailing newline") << "ID_TOOLS\n" << false;
    QTest::newRow("dash") << "ID-TOOLS" << false;
    // Character tests that know Unicode count this as a letter, so the check has to be limited to
    // ASCII.
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("ID_ÄRGER") << false;
    // The zero character is appended as a QChar because a C string literal would end at it.
    QTest::newRow("NUL") << QString("ID_TOOLS") + QChar(0) << false;
}

void TestToolbarLayout::plainIdentifier()
{
    QFETCH(QString, id);
    QFETCH(bool, plain);
    QCOMPARE(StartupToolbarFile::isPlainIdentifier(id), plain);
}

void TestToolbarLayout::writerRewritesModeLast()
{
    QTemporaryDir dir;
    const StartupToolbarFile file(dir.path() + '/', "Lumora");
    // The user's copy has to exist beforehand, since writeItems does not create one.
    QVERIFY(writeBytes(file.userPath(), readBytes(file.defaultPath())));
    QVERIFY(QFile::setPermissions(file.userPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // Read back from the file instead of reusing the flags set above, because Qt may also report
    // the bits for the current user.
    const QFile::Permissions permissions = QFile::permissions(file.userPath());
    const QDomDocument before = parse(file.userPath());

    // A payload's map may carry more than the five keys; those stay out.
    QVariantMap pen = itemMap("IDR_MAIN_TOOLBAR_PEN_BOX", "group0", 1);
    pen.insert("shrink", "true");
    pen.insert("not a name", "x");
    // Holds just an ID. The four other keys must still be written, as empty attributes.
    QVariantMap sparse = {{"ID", "ID_TOOLS"}};
    const QVariantList written = {itemMap("ID_ZB_EDIT_UNDO", "", 0), pen, sparse};
    QVERIFY(file.writeItems(kTeaching, written));

    const QDomDocument after = parse(file.userPath());
    QCOMPARE(after.documentElement().tagName(), QStringLiteral("Lumora"));
    QCOMPARE(after.documentElement().attribute("size"), QStringLiteral("1"));
    QCOMPARE(after.documentElement().attribute("Version"), QStringLiteral("2.0"));
    // The teaching mode was first in the embedded document. Writing removes the old element and
    // adds the new one at the end, so the other modes move up and keep their order.
    QCOMPARE(modeValues(after), (QStringList{kCollapse, kCatalogue, kAnnotation, kTeaching}));

    const QList<QDomElement> items = itemsOf(modesOf(after, kTeaching).first());
    QCOMPARE(items.size(), 3);
    const QList<QVariantMap> expected = {itemMap("ID_ZB_EDIT_UNDO", "", 0), itemMap("IDR_MAIN_TOOLBAR_PEN_BOX", "group0", 1),
                                         {{"ID", "ID_TOOLS"}, {"group", ""}, {"show", ""}, {"showIndex", ""}, {"tooltip", ""}}};
    for (int i = 0; i < items.size(); ++i) {
        const QDomNamedNodeMap attributes = items.at(i).attributes();
        QCOMPARE(attributes.count(), 5);
        for (auto it = expected.at(i).cbegin(); it != expected.at(i).cend(); ++it) {
            // The presence check is needed because a missing attribute would otherwise compare
            // equal to an expected empty string.
            QVERIFY2(items.at(i).hasAttribute(it.key()), qPrintable(it.key()));
            QCOMPARE(items.at(i).attribute(it.key()), it.value().toString());
        }
    }

    // The other modes keep their items, attributes and all.
    for (const QString &mode : {kCollapse, kCatalogue, kAnnotation}) {
        const QList<QDomElement> oldItems = itemsOf(modesOf(before, mode).first());
        const QList<QDomElement> newItems = itemsOf(modesOf(after, mode).first());
        QCOMPARE(newItems.size(), oldItems.size());
        for (int i = 0; i < oldItems.size(); ++i) {
            QCOMPARE(newItems.at(i).attributes().count(), oldItems.at(i).attributes().count());
            // The default "-" keeps a missing attribute apart from an empty one, so an attribute
            // that was added or dropped shows up.
            for (const char *key : {"ID", "tooltip", "group", "show", "showIndex", "shrink"})
                QCOMPARE(newItems.at(i).attribute(key, "-"), oldItems.at(i).attribute(key, "-"));
        }
    }

    // Read back as written, and the file kept its permissions.
    QCOMPARE(idsOf(file.readItems(kTeaching)), (QStringList{"ID_ZB_EDIT_UNDO", "IDR_MAIN_TOOLBAR_PEN_BOX", "ID_TOOLS"}));
    // Replacing a file with a newly made one would normally lose its mode bits, so the writer has
    // to carry them over.
    QCOMPARE(QFile::permissions(file.userPath()), permissions);
}

void TestToolbarLayout::writerAppendsMissingMode()
{
    QTemporaryDir dir;
    const StartupToolbarFile file(dir.path() + '/', "Slatewise");
    QVERIFY(writeBytes(file.userPath(), layoutWith("<Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_TOOLS\"/></Mode>")));
    QVERIFY(file.writeItems(kAnnotation, {itemMap("ID_SLIDE_EXIT_TRANSPARENT", "", 0)}));
    const QDomDocument doc = parse(file.userPath());
    QCOMPARE(modeValues(doc), (QStringList{kTeaching, kAnnotation}));
    QCOMPARE(idsOf(file.readItems(kTeaching)), QStringList{"ID_TOOLS"});
    QCOMPARE(idsOf(file.readItems(kAnnotation)), QStringList{"ID_SLIDE_EXIT_TRANSPARENT"});

    // An empty list leaves an empty mode, which reads as no buttons.
    QVERIFY(file.writeItems(kAnnotation, {}));
    // The mode is replaced and not dropped, and the element from the first write is gone. This
    // matters for the reader's callers, as an empty list here is the user's choice.
    QCOMPARE(modesOf(parse(file.userPath()), kAnnotation).size(), 1);
    QVERIFY(file.readItems(kAnnotation).isEmpty());
}

// A comment before the modes must neither hide the existing mode from the writer nor get lost. If
// the old mode were missed, a second one would be added behind it and the reader would go on
// returning the first.
void TestToolbarLayout::writerWithCommentFirstKeepsOneMode()
{
    QTemporaryDir dir;
    const StartupToolbarFile file(dir.path() + '/', "Lumora");
    QVERIFY(writeBytes(file.userPath(),
                       layoutWith("<!-- kept by the user -->"
                                  "<Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_TOOLS\"/></Mode>"
                                  "<Mode value=\"ID_MODE_TEACHING_COLLAPSE\"><item ID=\"ID_TOOLBAR_EXPAND\"/></Mode>")));

    QVERIFY(file.writeItems(kTeaching, {itemMap("ID_ZB_EDIT_UNDO", "", 0)}));
    // The second write has to find and replace the mode that the first one put at the end.
    QVERIFY(file.writeItems(kTeaching, {itemMap("ID_ZB_EDIT_REDO", "", 0), itemMap("ID_ZB_EDIT_UNDO", "", 1)}));

    const QDomDocument doc = parse(file.userPath());
    QCOMPARE(modesOf(doc, kTeaching).size(), 1);
    QCOMPARE(modeValues(doc), (QStringList{kCollapse, kTeaching}));
    QVERIFY(doc.documentElement().firstChild().isComment());
    QCOMPARE(idsOf(file.readItems(kTeaching)), (QStringList{"ID_ZB_EDIT_REDO", "ID_ZB_EDIT_UNDO"}));
    QCOMPARE(idsOf(file.readItems(kCollapse)), QStringList{"ID_TOOLBAR_EXPAND"});
}

void TestToolbarLayout::writerCreatesNoFile_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<bool>("withFolder");
    QTest::newRow("Lumora") << "Lumora" << true;
    QTest::newRow("Slatewise") << "Slatewise" << true;
    QTest::newRow("other edition") << "Chalkboard" << true;
    QTest::newRow("no configuration folder") << "Lumora" << false;
}

void TestToolbarLayout::writerCreatesNoFile()
{
    QFETCH(QString, appName);
    QFETCH(bool, withFolder);

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The working directory is moved into the empty folder so that a file written under a relative
    // path, which an empty configuration folder could lead to, would appear in the listing below.
    QVERIFY(QDir::setCurrent(dir.path()));
    const StartupToolbarFile file(withFolder ? dir.path() + '/' : QString(), appName);
    const bool written = file.writeItems(kTeaching, {itemMap("ID_TOOLS", "", 0)});
    // Hidden entries are included so that a leftover temporary file is found too.
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Restored before the checks, since a failing check returns early and later tests would then
    // run in a folder that has been deleted.
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY(!written);
    QVERIFY2(entries.isEmpty(), qPrintable(entries.join(',')));
    // The default still reads unchanged.
    QCOMPARE(file.readItems(kTeaching).size(), appName == "Slatewise" ? 18 : 17);
}

void TestToolbarLayout::writerLeavesFileUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    // Selects how the write is made to fail: "readonly" takes away the write permission, "full"
    // caps the file size, and an empty string leaves the content or the item as the sole cause.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariantMap>("item");

    const QByteArray good = layoutWith("<Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_TOOLS\"/></Mode>");
    const QVariantMap plain = itemMap("ID_ZB_EDIT_UNDO", "", 0);
    QTest::newRow("not XML") << QByteArray("\x01\x02 not a layout \xff") << "" << plain;
    QTest::newRow("cut off") << good.left(good.size() / 2) << "" << plain;
    QTest::newRow("empty file") << QByteArray("") << "" << plain;
    QTest::newRow("foreign root")
        << QByteArray("<Slatewise><Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_TOOLS\"/></Mode></Slatewise>") << ""
        << plain;
    QTest::newRow("read-only file") << good << "readonly" << plain;
    QTest::newRow("disk refuses the write") << good << "full" << plain;
    QVariantMap control = plain;
    // U+FFFE is not a legal character in XML 1.0, and escaping it does not help. The write must be
    // refused as a whole, or the file would no longer parse.
    control.insert("group", QString("g") + QChar(0xfffe));
    QTest::newRow("value XML cannot carry") << good << "" << control;
}

void TestToolbarLayout::writerLeavesFileUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    QFETCH(QVariantMap, item);

    QTemporaryDir dir;
    const StartupToolbarFile file(dir.path() + '/', "Lumora");
    QVERIFY(writeBytes(file.userPath(), content));
    if (kind == "readonly") {
        QVERIFY(QFile::setPermissions(file.userPath(), QFile::ReadOwner | QFile::ReadGroup));
        // Registered before the write, because Qt Test matches messages that arrive afterwards. A
        // registered message that does not arrive fails the test, so this also proves that the
        // warning is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved")));
    }

    bool written = true;
    if (kind == "full") {
        // A cap on file sizes binds root too: the new content cannot be
        // written, and the failure is reported.
        const FileSizeLimit limit(16);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot save")));
        written = file.writeItems(kTeaching, {item});
    } else {
        written = file.writeItems(kTeaching, {item});
    }
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // The write permission is given back before the checks, which may leave the function early.
    QFile::setPermissions(file.userPath(), QFile::ReadOwner | QFile::WriteOwner);

    QVERIFY(!written);
    // For the "empty file" row a deleted file would compare equal here, since readBytes returns an
    // empty array for both. The listing compared next rules that out, and also shows that no
    // temporary file stayed behind.
    QCOMPARE(readBytes(file.userPath()), content);
    QCOMPARE(entries, QStringList{kUserName.arg("Lumora")});
}

void TestToolbarLayout::writerHonoursDeclaredEncoding()
{
    QTemporaryDir dir;
    const StartupToolbarFile file(dir.path() + '/', "Lumora");
    QVERIFY(writeBytes(file.userPath(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Lumora/>\n"));
    QVariantMap item = itemMap("ID_TOOLS", "", 0);
    item.insert("tooltip", QString::fromUtf8("Caf\u00e9"));
    QVERIFY(file.writeItems(kTeaching, {item}));

    const QByteArray bytes = readBytes(file.userPath());
    // In ISO-8859-1 the letter is the single byte E9, while UTF-8 would need C3 A9. The quote
    // after it is the end of the attribute. Writing UTF-8 under the old declaration would garble
    // the text at the next read.
    QVERIFY2(bytes.contains("Caf\xe9\""), bytes.constData());
    // value(0) gives a null element when the mode is missing, so the size check below fails
    // cleanly where first() would be invalid on an empty list.
    const QList<QDomElement> items = itemsOf(modesOf(parse(file.userPath()), kTeaching).value(0));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().attribute("tooltip"), QString::fromUtf8("Caf\u00e9"));
}

void TestToolbarLayout::writerWritesInPlaceWhereNoTemporaryFileCanBeMade()
{
    if (::geteuid() == 0)
        QSKIP("folder permissions do not bind root");
    QTemporaryDir dir;
    const StartupToolbarFile file(dir.path() + '/', "Lumora");
    QVERIFY(writeBytes(file.userPath(), layoutWith("<Mode value=\"ID_MODE_TEACHING\"><item ID=\"ID_TOOLS\"/></Mode>")));
    // Without write permission on the folder no new file can be created in it, which rules out
    // writing a temporary file and renaming it. The existing file itself can still be opened and
    // overwritten.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool written = file.writeItems(kTeaching, {itemMap("ID_ZB_EDIT_UNDO", "", 0)});
    // Must come before the check: a failing check returns, and QTemporaryDir could not remove the
    // file from a folder that is still locked.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(written);
    QCOMPARE(idsOf(file.readItems(kTeaching)), QStringList{"ID_ZB_EDIT_UNDO"});
}

// The macro supplies main() and the application object that the translator in itemMapFields is
// installed on. The moc file is included after it because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(TestToolbarLayout)
#include "tst_toolbarlayout.moc"
