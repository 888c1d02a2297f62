// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/penboxgallery.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QtTest>

namespace {

// The trailing slash belongs to the value: the expected paths, such as "/images/qml/add.png", are
// this string with "qml/..." put straight after it. The tests here compare such paths as text
// only.
const QString kImageDir = QStringLiteral("/images/");

// Builds a list entry in the form the gallery reads. The type "down" marks a picture of the
// user's, which gets a delete button, and "up" marks a built-in one, which gets none.
QVariantMap entry(const QString &value, const QString &type)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("type"), type}};
}

// Font size 12 and 48 x 48 icons are the inputs behind the sizes in buildButton_data(). Changing
// either one here means working out those expected sizes again.
PenBoxFrameTable::PanelLook standardLook()
{
    PenBoxFrameTable::PanelLook look;
    look.sizes = PenBoxFrameTable::metrics(12, QSize(48, 48), 0, 0);
    look.imageDir = kImageDir;
    return look;
}

// The id is a QVariant rather than a string so that entriesIn() can also plant the number 0, the
// mark of a button that was taken out.
QToolButton *buttonWithId(QWidget *parent, const QVariant &id)
{
    auto *button = new QToolButton(parent);
    button->setProperty("ID", id);
    return button;
}

} // namespace

// Checks the gallery rules without building a whole panel: the lookups and list rules run on plain
// values, and the button tests need just a frame with a layout. Every method with a _data()
// partner runs once for each row of it.
class TestPenBoxGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void kinds_data();
    void kinds();
    void otherKinds();
    void entries();
    void listHolds_data();
    void listHolds();
    void roomForAdd();
    void choiceAfterRemoval_data();
    void choiceAfterRemoval();
    void entriesIn();

    void buildButton_data();
    void buildButton();
    void plainButtonOutsideGalleries();
};

void TestPenBoxGallery::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QString>("penId");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("builtIn");
    QTest::addColumn<QString>("fallback");

    QTest::newRow("texture") << "texture" << "m_TextureFrame" << "ID_ITEM_STROKE_TEXTURE" << "DrawTexture"
                             << "texture/" << 21 << 14 << "/images/qml/ID_ZB_EDIT_STROKE_TEXTURE01.png";
    QTest::newRow("stamp") << "stamp" << "m_StampFrame" << "ID_ITEM_STROKE_STAMP" << "Stamp" << "stamp/" << 12 << 8
                           << "/images/qml/ID_ZB_EDIT_STROKE_STAMP01.png";
}

void TestPenBoxGallery::kinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, frameId);
    QFETCH(QString, penId);
    QFETCH(QString, member);
    QFETCH(QString, folder);
    QFETCH(int, limit);
    QFETCH(int, builtIn);
    QFETCH(QString, fallback);

    const PenBoxGallery *gallery = PenBoxGallery::forKind(kind);
    QVERIFY(gallery);
    // Compares pointers, not contents: looking up by kind and by frame must lead to the same
    // object. The QVERIFY before it stops the test on null, ahead of the calls through the
    // pointer.
    QCOMPARE(PenBoxGallery::forFrame(frameId), gallery);
    QCOMPARE(gallery->kind(), kind);
    QCOMPARE(gallery->frameId(), frameId);
    QCOMPARE(gallery->penId(), penId);
    QCOMPARE(gallery->member(), member);
    QCOMPARE(gallery->folderName(), folder);
    QCOMPARE(gallery->limit(), limit);
    QCOMPARE(gallery->builtInCount(), builtIn);
    QCOMPARE(gallery->fallbackPath(kImageDir), fallback);
}

// Both lookups return null for a name they don't know. The match is case-sensitive ("Texture"
// fails), and the two name spaces stay apart: the kind "texture" is not accepted as a frame id.
void TestPenBoxGallery::otherKinds()
{
    QVERIFY(!PenBoxGallery::forKind(QStringLiteral("fileDialog")));
    QVERIFY(!PenBoxGallery::forKind(QStringLiteral("Texture")));
    QVERIFY(!PenBoxGallery::forKind(QString()));
    QVERIFY(!PenBoxGallery::forFrame(QStringLiteral("m_ColorFrame")));
    QVERIFY(!PenBoxGallery::forFrame(QStringLiteral("texture")));
}

void TestPenBoxGallery::entries()
{
    QCOMPARE(PenBoxGallery::addPath(kImageDir), QStringLiteral("/images/qml/add.png"));
    QCOMPARE(PenBoxGallery::userEntry(QStringLiteral("/copies/a.png")),
             entry(QStringLiteral("/copies/a.png"), QStringLiteral("down")));
}

void TestPenBoxGallery::listHolds_data()
{
    QTest::addColumn<QVariantList>("list");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("holds");

    const QVariantList list{entry("/a.png", "up"), entry("/b.png", "down")};
    QTest::newRow("built-in entry") << list << "/a.png" << true;
    QTest::newRow("user entry") << list << "/b.png" << true;
    QTest::newRow("missing") << list << "/c.png" << false;
    QTest::newRow("empty list") << QVariantList() << "/a.png" << false;
    // A bare string converts to an empty map, so it has no "value" to compare and doesn't count as
    // held, even though its text equals the path searched for.
    QTest::newRow("entry that is no map") << QVariantList{QStringLiteral("/a.png")} << "/a.png" << false;
}

void TestPenBoxGallery::listHolds()
{
    QFETCH(QVariantList, list);
    QFETCH(QString, value);
    QFETCH(bool, holds);

    QCOMPARE(PenBoxGallery::listHolds(list, value), holds);
}

// The limit itself is already full. For textures, with a limit of 21, a count of 20 leaves room
// while 21 and 22 do not; a count past the limit must not wrap round to true.
void TestPenBoxGallery::roomForAdd()
{
    for (const QString &kind : {QStringLiteral("texture"), QStringLiteral("stamp")}) {
        const PenBoxGallery *gallery = PenBoxGallery::forKind(kind);
        QVERIFY(gallery->hasRoomForAdd(gallery->limit() - 1));
        QVERIFY(!gallery->hasRoomForAdd(gallery->limit()));
        QVERIFY(!gallery->hasRoomForAdd(gallery->limit() + 1));
    }
}

// The order of preference after a removal: the fallback picture wherever it stands in the list,
// else the first entry, else an empty string. The fallback sits second in its row so that simply
// taking the first entry would fail.
void TestPenBoxGallery::choiceAfterRemoval_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("choice");

    const QString fallback = QStringLiteral("/images/qml/ID_ZB_EDIT_STROKE_STAMP01.png");
    QTest::newRow("fallback, not first") << QStringList{"/x.png", fallback, "/y.png"} << fallback;
    QTest::newRow("no fallback") << QStringList{"/x.png", "/y.png"} << "/x.png";
    QTest::newRow("nothing left") << QStringList() << "";
}

void TestPenBoxGallery::choiceAfterRemoval()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, choice);

    QCOMPARE(PenBoxGallery::forKind(QStringLiteral("stamp"))->choiceAfterRemoval(entries, kImageDir), choice);
}

// The result follows the layout's order, here "/b.png" before "/a.png", so it isn't sorted. Three
// items must be passed over: the add button, the spacing, which is a layout item with no widget,
// and the button whose ID is 0.
void TestPenBoxGallery::entriesIn()
{
    QWidget frame;
    auto *layout = new QHBoxLayout(&frame);
    layout->addWidget(buttonWithId(&frame, QStringLiteral("/b.png")));
    layout->addWidget(buttonWithId(&frame, PenBoxGallery::addPath(kImageDir)));
    layout->addSpacing(4);
    // A button taken out carries the number 0 as its ID.
    layout->addWidget(buttonWithId(&frame, 0));
    layout->addWidget(buttonWithId(&frame, QStringLiteral("/a.png")));

    QCOMPARE(PenBoxGallery::entriesIn(layout, kImageDir), (QStringList{"/b.png", "/a.png"}));
}

void TestPenBoxGallery::buildButton_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QVariantMap>("entry");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("deletable");

    const QSize texture(48, 48);
    // A stamp button is wider and taller than its icon: 84 = 48 + 3 x 12 and 60 = 48 + 12. A
    // texture button keeps the icon size of 48, and its picture shrinks by 10 to 38.
    const QSize stamp(84, 60);
    QTest::newRow("user texture") << "m_TextureFrame" << entry("/t.png", "down") << texture << QSize(38, 38) << true
                                  << true;
    QTest::newRow("built-in texture") << "m_TextureFrame" << entry("/t.png", "up") << texture << QSize(38, 38)
                                      << true << false;
    QTest::newRow("user stamp") << "m_StampFrame" << entry("/s.png", "down") << stamp << QSize(48, 48) << true << true;
    // The add entry never gets a delete button, whatever its type.
    QTest::newRow("add button") << "m_StampFrame" << entry("/images/qml/add.png", "down") << stamp << QSize(48, 48)
                                << false << false;
}

void TestPenBoxGallery::buildButton()
{
    QFETCH(QString, frameId);
    QFETCH(QVariantMap, entry);
    QFETCH(QSize, size);
    QFETCH(QSize, iconSize);
    QFETCH(bool, checkable);
    QFETCH(bool, deletable);

    QFrame frame;
    frame.setProperty("ID", frameId);
    auto *layout = new QHBoxLayout(&frame);
    // This button takes index 0, so finding the new one at index 1 proves that it was appended
    // rather than put in front.
    layout->addWidget(new QToolButton(&frame));

    const QString value = entry.value(QStringLiteral("value")).toString();
    const PenBoxGallery::Button made =
        PenBoxGallery::buildButton(&frame, layout, entry, standardLook(), QStringLiteral("QToolButton{}"));
    QVERIFY(made.button);
    QCOMPARE(made.button->parentWidget(), &frame);
    QCOMPARE(layout->indexOf(made.button), 1);
    QCOMPARE(made.button->property("ID").toString(), value);
    QCOMPARE(made.button->property("FrameName").toString(), frameId);
    // The entry's type is stored on the button unchanged, for the add button too. "DeleteBtn" set
    // to "down" therefore doesn't prove that a delete button exists; deleteButton tells that.
    QCOMPARE(made.button->property("DeleteBtn"), entry.value(QStringLiteral("type")));
    QCOMPARE(made.button->size(), size);
    QCOMPARE(made.button->iconSize(), iconSize);
    QCOMPARE(made.button->isCheckable(), checkable);
    QCOMPARE(made.button->styleSheet(), QStringLiteral("QToolButton{}"));

    QCOMPARE(made.deleteButton != nullptr, deletable);
    if (made.deleteButton) {
        QCOMPARE(made.deleteButton->parentWidget(), made.button);
        QCOMPARE(made.deleteButton->property("ID").toString(), QStringLiteral("delete"));
        QCOMPARE(made.deleteButton->property("FrameName").toString(), frameId);
        QCOMPARE(made.deleteButton->property("parentName").toString(), value);
        // The delete button sits in the top right corner, 5 pixels from both edges. On a 48 wide
        // texture its x is 48 - 16 - 5 = 27, on an 84 wide stamp 63.
        QCOMPARE(made.deleteButton->geometry(), QRect(size.width() - 16 - 5, 5, 16, 16));
    }
}

// A frame whose ID belongs to no gallery still gets a checkable button, appended to its layout,
// but the entry is ignored: no ID is set, no icon is loaded and no delete button is made.
void TestPenBoxGallery::plainButtonOutsideGalleries()
{
    QFrame frame;
    frame.setProperty("ID", QStringLiteral("m_ColorFrame"));
    auto *layout = new QHBoxLayout(&frame);

    const PenBoxGallery::Button made =
        PenBoxGallery::buildButton(&frame, layout, entry("/c.png", "up"), standardLook(), QString());
    QVERIFY(made.button);
    QVERIFY(!made.button->property("ID").isValid());
    QVERIFY(made.button->icon().isNull());
    QVERIFY(made.button->isCheckable());
    QVERIFY(!made.deleteButton);
    QCOMPARE(layout->indexOf(made.button), 0);
}

QTEST_MAIN(TestPenBoxGallery)

#include "tst_penboxgallery.moc"
