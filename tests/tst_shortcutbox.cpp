// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "exampleshortcutstore.h"
#include "quietmessages.h"
#include "resourcefixture.h"
#include "zblistwidget.h"
#include "zbshortcutbox.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// The key under which init() receives the paths, joined into one string with ";" after each.
const QString kShortcuts = QStringLiteral("ShortCutPath");

// Catches what the box hands to the desktop instead of opening it.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // The handler is registered for the whole process and called by name through the meta-object
    // system, which is why open() has to be a slot. The destructor takes it out again, so a
    // catcher affects only the test that declares it.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Keeps every call in order, repeats included, so its size tells how often something was
    // opened.
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

// Reads the middle pixel of the 24 x 24 icon, which is enough because each test image has its own
// colour. An empty icon gives an invalid colour and so fails the comparison.
QColor iconColor(const QIcon &icon)
{
    return icon.pixmap(24, 24).toImage().pixelColor(12, 12);
}

} // namespace

// Feeds a box with a path string, works its rows and its two buttons, and reads the result back
// with getInfoFromBox(). The children are found by type, and a fresh application and set of images
// is made for each test.
class TestShortcutBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void deleteFlow();
    void opening_data();
    void opening();
    void addingThroughChooser();
    void hostKeepsListPerUser();

private:
    std::unique_ptr<ZBShortcutBox> makeBox(const QVariantMap &map);
    ZBListWidget *list(ZBShortcutBox *box) { return box->findChild<ZBListWidget *>(); }
    // Index 0 is the add button and index 1 the delete button, in the order of the box's children.
    // value() gives null for an index past the end.
    QPushButton *button(ZBShortcutBox *box, int index) { return box->findChildren<QPushButton *>().value(index); }

    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<ResourceFixture> m_resources;
};

void TestShortcutBox::initTestCase()
{
    quietPlatformMessages();
    ResourceFixture::registerSliderImages();
}

void TestShortcutBox::init()
{
    m_app = std::make_unique<ExampleApplication>();
    m_resources = std::make_unique<ResourceFixture>();
    m_resources->pointFrameAt(m_app->frame());
    // The three colours exist to be told apart by iconColor(): red is the delete button at rest,
    // green the same button while entries are being selected.
    m_resources->addImage(QStringLiteral("other"), QStringLiteral("ZIDI_SYSTEMQUICK_ADD"), QSize(24, 24), Qt::blue);
    m_resources->addImage(QStringLiteral("other"), QStringLiteral("ZIDI_SYSTEMQUICK_DELETE"), QSize(24, 24), Qt::red);
    m_resources->addImage(QStringLiteral("other"), QStringLiteral("ZIDI_SYSTEMQUICK_COMPELETE"), QSize(24, 24), Qt::green);
}

// The images go first because the fixture was pointed at a frame that belongs to the application.
void TestShortcutBox::cleanup()
{
    m_resources.reset();
    m_app.reset();
}

std::unique_ptr<ZBShortcutBox> TestShortcutBox::makeBox(const QVariantMap &map)
{
    auto box = std::make_unique<ZBShortcutBox>();
    box->setIZBApplication(m_app.get());
    box->init(map);
    box->resize(240, 400);
    return box;
}

// Stored is what the box hands back, with ";" after each path, so "x.exe" returns as "x.exe;".
// "C:/dir/;;" splits into a path without a file name and empty parts; none of them makes a row,
// and nothing is stored.
void TestShortcutBox::roundTrip_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("stored");

    QTest::newRow("two entries") << QVariantMap{{kShortcuts, QStringLiteral("C:/a/b.exe;D:/c d/e.doc;")}}
                                 << QStringList{QStringLiteral("b.exe"), QStringLiteral("e.doc")}
                                 << QStringList{QStringLiteral("C:/a/b.exe"), QStringLiteral("D:/c d/e.doc")}
                                 << QStringLiteral("C:/a/b.exe;D:/c d/e.doc;");
    QTest::newRow("no separator") << QVariantMap{{kShortcuts, QStringLiteral("x.exe")}} << QStringList{QStringLiteral("x.exe")}
                                  << QStringList{QStringLiteral("x.exe")} << QStringLiteral("x.exe;");
    QTest::newRow("folder and empty parts") << QVariantMap{{kShortcuts, QStringLiteral("C:/dir/;;")}} << QStringList()
                                            << QStringList() << QString();
    QTest::newRow("empty") << QVariantMap{{kShortcuts, QString()}} << QStringList() << QStringList() << QString();
    QTest::newRow("missing") << QVariantMap() << QStringList() << QStringList() << QString();
}

void TestShortcutBox::roundTrip()
{
    QFETCH(QVariantMap, map);
    QFETCH(QStringList, names);
    QFETCH(QStringList, paths);
    QFETCH(QString, stored);

    const auto box = makeBox(map);
    ZBListWidget *rows = list(box.get());
    // Compared before the loop so that at(row) stays within the expected lists.
    QCOMPARE(rows->count(), names.size());
    for (int row = 0; row < rows->count(); ++row) {
        QCheckBox *entry = rows->checkBoxAt(row);
        QVERIFY(entry);
        QCOMPARE(entry->toolTip(), names.at(row));
        QCOMPARE(entry->property("data").toString(), paths.at(row));
        // Outside selection mode an entry acts as a plain button that can't be ticked.
        QVERIFY(!entry->isCheckable());
    }
    QCOMPARE(box->getInfoFromBox(), stored);
    QCOMPARE(box->findChild<QLabel *>()->text(), QStringLiteral("ID_SYSTEM_QUICK"));
    QCOMPARE(box->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint), Qt::Tool | Qt::FramelessWindowHint);

    // A new init hands in a new list: it replaces the rows.
    box->init({{kShortcuts, QStringLiteral("/new/one.txt;")}});
    QCOMPARE(rows->count(), 1);
    QCOMPARE(box->getInfoFromBox(), QStringLiteral("/new/one.txt;"));
}

// The delete button is a toggle: the first click starts a selection, the second removes the ticked
// rows and returns to normal. Ticking rows 0 and 2 of three leaves "/d/two.txt;".
void TestShortcutBox::deleteFlow()
{
    UrlCatcher catcher;
    const auto box = makeBox({{kShortcuts, QStringLiteral("/d/one.txt;/d/two.txt;/d/three.txt;")}});
    ZBListWidget *rows = list(box.get());
    QPushButton *add = button(box.get(), 0);
    QPushButton *remove = button(box.get(), 1);
    QCOMPARE(iconColor(remove->icon()), QColor(Qt::red));

    remove->click();
    QVERIFY(!add->isEnabled());
    QVERIFY(remove->isChecked());
    QCOMPARE(iconColor(remove->icon()), QColor(Qt::green));
    for (int row = 0; row < 3; ++row) {
        QVERIFY(rows->checkBoxAt(row)->isCheckable());
        QVERIFY(!rows->checkBoxAt(row)->isChecked());
    }

    // Ticking opens nothing in selection mode, neither does a row click.
    rows->checkBoxAt(0)->click();
    // Rows 0 and 2 are ticked together because removing the first one moves the other up to row 1;
    // the removal has to cope with the shift.
    rows->checkBoxAt(2)->click();
    emit rows->itemClicked(rows->item(1));
    QVERIFY(catcher.urls.isEmpty());

    remove->click();
    QCOMPARE(rows->count(), 1);
    QCOMPARE(box->getInfoFromBox(), QStringLiteral("/d/two.txt;"));
    QVERIFY(add->isEnabled());
    QVERIFY(!remove->isChecked());
    QCOMPARE(iconColor(remove->icon()), QColor(Qt::red));
    QVERIFY(!rows->checkBoxAt(0)->isCheckable());

    // The next selection starts unticked and, left at once, removes nothing.
    remove->click();
    QVERIFY(!rows->checkBoxAt(0)->isChecked());
    remove->click();
    QCOMPARE(rows->count(), 1);
    QVERIFY(catcher.urls.isEmpty());

    // Back in normal mode a click opens again.
    rows->checkBoxAt(0)->click();
    // The list of URLs was still empty just before, so the single entry comes from this click.
    QCOMPARE(catcher.urls.size(), 1);
}

// Names with characters that mean something in a URL. "%41" would turn into "A" if the path were
// parsed as a URL, so its percent sign has to be encoded as "%25", giving "%2541"; "#" becomes
// "%23" and "?" becomes "%3F".
void TestShortcutBox::opening_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("encodedPart");
    QTest::newRow("spaces") << QStringLiteral("a b.txt") << QByteArray("/a%20b.txt");
    QTest::newRow("hash") << QStringLiteral("a b#c.txt") << QByteArray("/a%20b%23c.txt");
    QTest::newRow("percent and question mark") << QStringLiteral("x%41y?.txt") << QByteArray("/x%2541y%3F.txt");
}

void TestShortcutBox::opening()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encodedPart);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // A file with the name cut at the "#" shows which one would open.
    for (const QString &file : {path, dir.filePath(QStringLiteral("a b"))}) {
        QFile touch(file);
        QVERIFY(touch.open(QIODevice::WriteOnly));
    }

    UrlCatcher catcher;
    const auto box = makeBox({{kShortcuts, path + QLatin1Char(';')}});
    ZBListWidget *rows = list(box.get());
    // A click on the entry and a click on its row both open the file, hence the two URLs expected
    // below.
    rows->checkBoxAt(0)->click();
    emit rows->itemClicked(rows->item(0));

    QCOMPARE(catcher.urls.size(), 2);
    for (const QUrl &url : qAsConst(catcher.urls)) {
        QVERIFY(url.isLocalFile());
        // The decoded path must equal the original, and the check after it looks at the encoded
        // form, where a raw "#" or "?" would cut the name short.
        QCOMPARE(url.toLocalFile(), path);
        QVERIFY2(url.toEncoded().endsWith(encodedPart), url.toEncoded().constData());
    }
}

// Replaces the file dialog with a lambda that returns the current content of answer. The lambda
// also sends the deactivation a real dialog would cause, to prove that the box stays open while
// the chooser runs.
void TestShortcutBox::addingThroughChooser()
{
    const auto box = makeBox({{kShortcuts, QStringLiteral("/d/first.txt;")}});
    box->show();
    QStringList answer;
    QStringList captions;
    bool hiddenDuringChooser = false;
    bool parentless = true;
    box->setFileChooser([&](QWidget *parent, const QString &caption) {
        // Both flags gather over all calls, so one wrong call is enough to fail the checks at the
        // end.
        parentless = parentless && !parent;
        captions << caption;
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(box.get(), &deactivate);
        hiddenDuringChooser = hiddenDuringChooser || !box->isVisible();
        return answer;
    });
    QPushButton *add = button(box.get(), 0);

    // Four answers, of which two are taken: repeats are allowed, a path with ";" would break the
    // joined string and is refused with a warning, and a folder has no file name. One entry plus
    // two gives three.
    answer = QStringList{QStringLiteral("/d/first.txt"), QStringLiteral("/d/first.txt"), QStringLiteral("/d/semi;colon.txt"),
              QStringLiteral("/d/folder/")};
    // Has to stand before the click. It also demands the warning: the test fails if the message
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("semi;colon")));
    add->click();
    QCOMPARE(box->getInfoFromBox(), QStringLiteral("/d/first.txt;/d/first.txt;/d/first.txt;"));

    // An empty answer stands for a cancelled dialog and leaves the list as it is.
    answer.clear();
    add->click();
    QCOMPARE(box->getInfoFromBox(), QStringLiteral("/d/first.txt;/d/first.txt;/d/first.txt;"));

    QCOMPARE(captions, (QStringList{QStringLiteral("选择文件"), QStringLiteral("选择文件")}));
    QVERIFY(parentless);
    QVERIFY(!hiddenDuringChooser);
    QVERIFY(box->isVisible());

    // Once the chooser is closed, losing the activation puts the box away.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(box.get(), &deactivate);
    QVERIFY(!box->isVisible());
}

// Saves under two users in turn and switches back, so that one user's save is shown not to touch
// the other's list.
void TestShortcutBox::hostKeepsListPerUser()
{
    QTemporaryDir config;
    ExampleFrame *frame = m_app->frame();
    frame->setParameters(QStringLiteral("configDir"), config.path() + QLatin1Char('/'));
    ExampleShortcutStore store(frame);
    QVERIFY(!store.hasList());

    frame->setFrameUser(QStringLiteral("ann"));
    QVERIFY(store.save(QStringLiteral("/a.txt;")));
    frame->setFrameUser(QStringLiteral("bo"));
    // An empty list that was saved counts as a list: hasList() tells it apart from a user who
    // never saved one, which load() alone can't do.
    QVERIFY(store.save(QString()));
    QVERIFY(store.hasList());
    QCOMPARE(store.load(), QString());
    frame->setFrameUser(QStringLiteral("ann"));
    QCOMPARE(store.load(), QStringLiteral("/a.txt;"));

    // A damaged file reads as no lists and is not overwritten.
    QFile damaged(store.filePath());
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("{ not json");
    // Closing writes the buffered text to disk; before that the store could still read an empty
    // file.
    damaged.close();
    QCOMPARE(store.load(), QString());
    // The refusal is reported through the return value, and the file is read back below to show
    // that its content survived.
    QVERIFY(!store.save(QStringLiteral("/b.txt;")));
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    QCOMPARE(damaged.readAll(), QByteArray("{ not json"));
}

// Two classes here use Q_OBJECT, the catcher and the test itself, and both need the moc output
// included below.
QTEST_MAIN(TestShortcutBox)
#include "tst_shortcutbox.moc"
