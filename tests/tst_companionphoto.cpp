// SPDX-License-Identifier: LGPL-2.1-or-later
#include "companionphoto.h"
#include "exampleapplication.h"
#include "platform/companionregistry.h"
#include "resourcefixture.h"
#include "testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QVector<CompanionPhoto::Candidate>)

namespace {

using Candidates = QVector<CompanionPhoto::Candidate>;

// The requests the host got for photos, as the files they name.
QStringList requestedFiles(RecordingModuleManager *modules)
{
    QStringList files;
    for (const RecordedCall &call : modules->calls()) {
        if (call.name != QLatin1String("createItem"))
            continue;
        const QVariantMap request = call.params.value(QStringLiteral("request")).toMap();
        files << call.params.value(QStringLiteral("itemType")).toString() + QLatin1Char(' ')
                     + request.value(QStringLiteral("MultiMediaFile")).toString();
    }
    return files;
}

} // namespace

// The companion program's photos: which file of its folder is newest, the
// request the frame sends for it, and the folder watched from the frame's
// construction on.
class TestCompanionPhoto : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void chooseNewest_data();
    void chooseNewest();
    void onlyRegularFilesAreCandidates();

    void slotSendsTheNewestPhoto();
    void deletionSendsTheNewestRemaining();
    void withoutApplicationNothingIsSent();
    void nestedReportsSendOneRequestEach();

    void watcherEndToEnd();

private:
    QString photo(const QString &name) const { return m_folder + name; }

    TestEnvironment m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    std::unique_ptr<ExampleApplication> m_app;
};

void TestCompanionPhoto::initTestCase()
{
    CompanionPhoto::setSettleTime(0);
}

void TestCompanionPhoto::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = CompanionPhoto::photoFolder(m_dir->path());
    QVERIFY(QDir().mkpath(m_folder));
    m_app = std::make_unique<ExampleApplication>();
    ZBFrame::m_pIApp = m_app.get();
}

void TestCompanionPhoto::cleanup()
{
    m_app.reset();
    ZBFrame::m_pIApp = nullptr;
    CompanionRegistry::setInstallPath(QString());
    CompanionPhoto::setSettleTime(0);
    m_dir.reset();
}

void TestCompanionPhoto::chooseNewest_data()
{
    QTest::addColumn<Candidates>("candidates");
    QTest::addColumn<QString>("newest");

    QTest::newRow("newest wins") << Candidates{{"a.jpg", 300}, {"b.jpg", 100}, {"c.jpg", 200}} << "a.jpg";
    QTest::newRow("same second: last name") << Candidates{{"b.jpg", 500}, {"a.jpg", 500}, {"c.jpg", 400}} << "b.jpg";
    QTest::newRow("same second: case ignored") << Candidates{{"B.jpg", 500}, {"a.jpg", 500}, {"c.JPG", 500}} << "c.JPG";
    QTest::newRow("one file") << Candidates{{"only.png", 1}} << "only.png";
    QTest::newRow("empty folder") << Candidates{} << QString();
    // A time no clock gives never wins; with nothing else nothing is sent.
    QTest::newRow("time zero") << Candidates{{"epoch.png", 0}} << QString();
    QTest::newRow("time zero beside a photo") << Candidates{{"z.png", 0}, {"a.png", 7}} << "a.png";
}

void TestCompanionPhoto::chooseNewest()
{
    QFETCH(Candidates, candidates);
    QFETCH(QString, newest);
    QCOMPARE(CompanionPhoto::chooseNewest(candidates), newest);
}

void TestCompanionPhoto::onlyRegularFilesAreCandidates()
{
    // A sub-folder, or a link to a picture elsewhere, is never handed on.
    QVERIFY(QDir().mkpath(photo("zz_album")));
    QCOMPARE(CompanionPhoto::newestPhoto(m_folder), QString());

    QTemporaryDir outside;
    QVERIFY(ResourceFixture::writePng(outside.filePath("elsewhere.png"), QSize(8, 8), Qt::red));
    QVERIFY(QFile::link(outside.filePath("elsewhere.png"), photo("zz_link.png")));
    QCOMPARE(CompanionPhoto::newestPhoto(m_folder), QString());

    QVERIFY(ResourceFixture::writePng(photo("a.png"), QSize(8, 8), Qt::red));
    QCOMPARE(CompanionPhoto::newestPhoto(m_folder), photo("a.png"));
    // The folder may be named without its closing "/".
    QCOMPARE(CompanionPhoto::newestPhoto(m_dir->path() + "/Photo"), photo("a.png"));
}

void TestCompanionPhoto::slotSendsTheNewestPhoto()
{
    // Written in this order, the second is newer or from the same second
    // with the later name: either way it is the one.
    QVERIFY(ResourceFixture::writePng(photo("IMG_0001.png"), QSize(8, 8), Qt::red));
    QVERIFY(ResourceFixture::writePng(photo("IMG_0002.png"), QSize(8, 8), Qt::blue));

    m_app->frame()->sltThreeVideoPaint(m_folder);

    const QVector<RecordedCall> calls = m_app->moduleManager()->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().name, QStringLiteral("createItem"));
    QCOMPARE(calls.first().params.value("itemType").toString(), QStringLiteral("ZBImage"));
    const QVariantMap expected{{"fun", "directCreate"},
                               {"saveType", "local"},
                               {"MultiMediaFile", photo("IMG_0002.png")},
                               {"relativePath", ""}};
    QCOMPARE(calls.first().params.value("request").toMap(), expected);
}

void TestCompanionPhoto::deletionSendsTheNewestRemaining()
{
    QVERIFY(ResourceFixture::writePng(photo("a.png"), QSize(8, 8), Qt::red));
    QVERIFY(ResourceFixture::writePng(photo("b.png"), QSize(8, 8), Qt::blue));
    QVERIFY(QFile::remove(photo("b.png")));
    m_app->frame()->sltThreeVideoPaint(m_folder);
    QCOMPARE(requestedFiles(m_app->moduleManager()), QStringList{"ZBImage " + photo("a.png")});

    // The last one gone: the empty folder sends nothing, not the folder.
    QVERIFY(QFile::remove(photo("a.png")));
    m_app->moduleManager()->clear();
    m_app->frame()->sltThreeVideoPaint(m_folder);
    QVERIFY(m_app->moduleManager()->calls().isEmpty());
}

void TestCompanionPhoto::withoutApplicationNothingIsSent()
{
    QVERIFY(ResourceFixture::writePng(photo("a.png"), QSize(8, 8), Qt::red));
    ZBFrame::m_pIApp = nullptr;
    m_app->frame()->sltThreeVideoPaint(m_folder);
    QVERIFY(m_app->moduleManager()->calls().isEmpty());
}

void TestCompanionPhoto::nestedReportsSendOneRequestEach()
{
    // A report arriving while the first waits for the camera program runs
    // at once and sends its own request before the first one.
    CompanionPhoto::setSettleTime(150);
    QVERIFY(ResourceFixture::writePng(photo("a.png"), QSize(8, 8), Qt::red));
    ZBFrame *frame = m_app->frame();
    bool nestedRan = false;
    QTimer::singleShot(20, frame, [&]() {
        QVERIFY(ResourceFixture::writePng(photo("b.png"), QSize(8, 8), Qt::blue));
        frame->sltThreeVideoPaint(m_folder);
        nestedRan = true;
    });
    QElapsedTimer clock;
    clock.start();
    frame->sltThreeVideoPaint(m_folder);
    QVERIFY(clock.elapsed() >= 150);
    QVERIFY(nestedRan);
    QCOMPARE(requestedFiles(m_app->moduleManager()),
             (QStringList{"ZBImage " + photo("b.png"), "ZBImage " + photo("a.png")}));
}

void TestCompanionPhoto::watcherEndToEnd()
{
    // The registry's stand-in names the install folder before the frame
    // exists; the frame then watches its "Photo" folder on its own.
    m_app.reset();
    CompanionRegistry::setInstallPath(m_dir->path());
    m_app = std::make_unique<ExampleApplication>();
    ZBFrame::m_pIApp = m_app.get();

    QVERIFY(ResourceFixture::writePng(photo("camera.png"), QSize(8, 8), Qt::green));
    QTRY_VERIFY(!m_app->moduleManager()->calls().isEmpty());
    QCOMPARE(requestedFiles(m_app->moduleManager()).last(), "ZBImage " + photo("camera.png"));
    // As the call log shows it to the host.
    QCOMPARE(m_app->callLog()->summary().last(), QStringLiteral("module:createItem"));
}

QTEST_MAIN(TestCompanionPhoto)
#include "tst_companionphoto.moc"
