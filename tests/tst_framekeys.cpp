// The table of frame settings: each key's text (the host's and the settings
// file's), what a reader gets without a value, and how typed reads convert
// what a frame holds.
#include "common/framekeys.h"
#include "exampleframe.h"
#include "host/izbapplication.h"
#include "host/izbframe.h"

#include <QtTest>

#include <type_traits>

using namespace PanelForge;

namespace {

// A frame that answers exactly the settings it was given.
class MapFrame : public IZBFrame
{
public:
    QObject *getObject() override { return nullptr; }
    void setParameters(QString key, QVariant value) override { m_settings.insert(key, value); }
    QVariant getParameters(QString key) override { return m_settings.value(key); }

private:
    QVariantMap m_settings;
};

// An application that has no frame, or the one it is given.
class FrameApplication : public IZBApplication
{
public:
    explicit FrameApplication(IZBFrame *frame = nullptr)
        : m_frame(frame)
    {
    }
    IZBFrame *getFrame() override { return m_frame; }
    IZBModuleManager *getModuleManager() override { return nullptr; }
    IZBWindow *getWindow() override { return nullptr; }
    IZBCommandTarget *getCommandTarget() override { return nullptr; }

private:
    IZBFrame *m_frame;
};

template<typename T>
void addKey(const char *text, const FrameKey<T> &key, const QVariant &missing)
{
    QTest::newRow(text) << QString(key.text) << QString::fromLatin1(text) << QVariant::fromValue(key.read(QVariant()))
                        << missing;
}

// A frame holding one value under the key, read through the application.
template<typename T>
T readStored(const FrameKey<T> &key, const QVariant &stored)
{
    MapFrame frame;
    frame.setParameters(key.text, stored);
    FrameApplication app(&frame);
    return frameValue(&app, key);
}

static_assert(std::is_same<decltype(frameValue(static_cast<IZBApplication *>(nullptr), FrameKeys::ImageDir)), QString>::value,
              "a text key reads as a text");
static_assert(std::is_same<decltype(frameValue(static_cast<IZBFrame *>(nullptr), FrameKeys::FontHeight)), int>::value,
              "a number key reads as a number");
static_assert(std::is_same<decltype(frameValue(static_cast<IZBFrame *>(nullptr), FrameKeys::OpenGesture)), bool>::value,
              "a flag key reads as a flag");
static_assert(std::is_same<decltype(frameValue(static_cast<IZBFrame *>(nullptr), FrameKeys::ButtonSize)), QSize>::value,
              "a size key reads as a size");

} // namespace

class TestFrameKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void frameAnswersEveryKey_data() { keys_data(); }
    void frameAnswersEveryKey();
    void missingValueReadsAsFallback();
    void textReads_data();
    void textReads();
    void numberReads_data();
    void numberReads();
    void flagReads_data();
    void flagReads();
    void sizeReads_data();
    void sizeReads();
};

void TestFrameKeys::keys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QVariant>("missing");
    QTest::addColumn<QVariant>("expectedMissing");

    const QVariant noText = QVariant(QString());
    const QVariant noSize = QVariant(QSize());
    addKey("AppName", FrameKeys::AppName, noText);
    addKey("tempDir", FrameKeys::TempDir, noText);
    addKey("configDir", FrameKeys::ConfigDir, noText);
    addKey("helpDir", FrameKeys::HelpDir, noText);
    addKey("imageDir", FrameKeys::ImageDir, noText);
    addKey("toolsDir", FrameKeys::ToolsDir, noText);
    addKey("otherDir", FrameKeys::OtherDir, noText);
    addKey("frameMode", FrameKeys::Mode, noText);
    addKey("frame_PreMode", FrameKeys::PreMode, noText);
    addKey("frameUser", FrameKeys::User, noText);
    addKey("frameButtonSize", FrameKeys::ButtonSize, noSize);
    addKey("frameButtonDir", FrameKeys::ButtonDir, noText);
    addKey("frameFontHeight", FrameKeys::FontHeight, QVariant(0));
    addKey("frameButtonFont", FrameKeys::ButtonFont, QVariant(0));
    addKey("frameButtonPlus", FrameKeys::ButtonPlus, noSize);
    addKey("frameOpenOrSaveDir", FrameKeys::OpenOrSaveDir, noText);
    addKey("frameLanguage", FrameKeys::Language, noText);
    addKey("frameProportion", FrameKeys::Proportion, noText);
    addKey("frameChangeType", FrameKeys::ChangeType, noText);
    addKey("frameFont", FrameKeys::Font, noText);
    addKey("frameFontSize", FrameKeys::FontSize, noText);
    addKey("frameDrawPenColor", FrameKeys::DrawPenColor, noText);
    addKey("frameDrawPaintColor", FrameKeys::DrawPaintColor, noText);
    addKey("frameDrawCurtain", FrameKeys::DrawCurtain, noText);
    addKey("frameDrawLineShape", FrameKeys::DrawLineShape, noText);
    addKey("frameAutoSave", FrameKeys::AutoSave, noText);
    addKey("frameAutoSaveTime", FrameKeys::AutoSaveTime, noText);
    addKey("frameSlideBackColor", FrameKeys::SlideBackColor, noText);
    addKey("ID_SYSTEM_SETUP_K1", FrameKeys::SetupK1, noText);
    addKey("frameOpenGesture", FrameKeys::OpenGesture, QVariant(false));
    addKey("frameOpenCurtain", FrameKeys::OpenCurtain, noText);
    addKey("frameSubject", FrameKeys::Subject, noText);
    addKey("frameShowPageNumber", FrameKeys::ShowPageNumber, noText);
    addKey("OfficeType", FrameKeys::OfficeType, noText);
    addKey("imageLib", FrameKeys::ImageLib, noText);
    addKey("experiment", FrameKeys::Experiment, noText);
}

void TestFrameKeys::keys()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QVariant, missing);
    QFETCH(QVariant, expectedMissing);
    QCOMPARE(text, expected);
    QCOMPARE(missing.userType(), expectedMissing.userType());
    QCOMPARE(missing, expectedMissing);
}

void TestFrameKeys::frameAnswersEveryKey()
{
    // Every key of the table is one the host's frame knows: a key spelt
    // otherwise than the frame spells it would always read as missing.
    QFETCH(QString, text);
    ExampleFrame frame;
    QVERIFY(frame.getParameters(text).isValid());
}

void TestFrameKeys::missingValueReadsAsFallback()
{
    FrameApplication noFrame;
    MapFrame empty;
    FrameApplication emptyFrame(&empty);
    for (IZBApplication *app : {static_cast<IZBApplication *>(nullptr), static_cast<IZBApplication *>(&noFrame),
                                static_cast<IZBApplication *>(&emptyFrame)}) {
        QVERIFY(!frameVariant(app, FrameKeys::ImageDir).isValid());
        // A null text, as an invalid value's toString() gives.
        QVERIFY(frameValue(app, FrameKeys::ImageDir).isNull());
        QCOMPARE(frameValue(app, FrameKeys::FontHeight), 0);
        QCOMPARE(frameValue(app, FrameKeys::OpenGesture), false);
        QVERIFY(!frameValue(app, FrameKeys::ButtonSize).isValid());
    }
    QVERIFY(frameValue(static_cast<IZBFrame *>(nullptr), FrameKeys::AppName).isNull());
    QCOMPARE(frameValue(&empty, FrameKeys::ButtonFont), 0);
}

void TestFrameKeys::textReads_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text") << QVariant(QStringLiteral("#e3e3e3")) << QStringLiteral("#e3e3e3");
    QTest::newRow("empty text") << QVariant(QString()) << QString();
    QTest::newRow("number") << QVariant(28) << QStringLiteral("28");
    QTest::newRow("flag") << QVariant(true) << QStringLiteral("true");
    QTest::newRow("size") << QVariant(QSize(48, 48)) << QString();
}

void TestFrameKeys::textReads()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    QCOMPARE(readStored(FrameKeys::FontSize, stored), expected);
}

void TestFrameKeys::numberReads_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QVariant(14) << 14;
    QTest::newRow("number text") << QVariant(QStringLiteral("16")) << 16;
    QTest::newRow("text that is no number") << QVariant(QStringLiteral("large")) << 0;
    QTest::newRow("empty text") << QVariant(QString()) << 0;
    QTest::newRow("size") << QVariant(QSize(48, 48)) << 0;
}

void TestFrameKeys::numberReads()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    QCOMPARE(readStored(FrameKeys::ButtonFont, stored), expected);
}

void TestFrameKeys::flagReads_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
    QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << true;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("text false") << QVariant(QStringLiteral("false")) << false;
    QTest::newRow("empty text") << QVariant(QString()) << false;
}

void TestFrameKeys::flagReads()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);
    QCOMPARE(readStored(FrameKeys::OpenGesture, stored), expected);
}

void TestFrameKeys::sizeReads_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("size") << QVariant(QSize(32, 32)) << QSize(32, 32);
    QTest::newRow("text") << QVariant(QStringLiteral("48x48")) << QSize();
    QTest::newRow("number") << QVariant(48) << QSize();
}

void TestFrameKeys::sizeReads()
{
    QFETCH(QVariant, stored);
    QFETCH(QSize, expected);
    QCOMPARE(readStored(FrameKeys::ButtonPlus, stored), expected);
}

QTEST_MAIN(TestFrameKeys)
#include "tst_framekeys.moc"
