// SPDX-License-Identifier: LGPL-2.1-or-later
// The table of frame settings: each key's text (the host's and the settings
// file's), what a reader gets without a value, and how typed reads convert
// what a frame holds.
#include "common/framekeys.h"
#include "exampleframe.h"
#include "host/izbapplication.h"
#include "host/izbframe.h"
#include "mapframe.h"

#include <QtTest>

#include <type_traits>

using namespace PanelForge;

namespace {

// An application that has no frame, or the one it is given.
class FrameApplication : public IZBApplication
{
public:
    // The frame pointer is stored and not owned, so the frame must outlive this object. With no
    // argument getFrame() answers null, which stands for an application that has no frame yet.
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

// Adds one row whose four cells follow the column order of keys_data(): the key's own text, the
// text it should have, what it reads without a value, and what it should read. The row is named
// after the expected text, so a failure names the key.
template<typename T>
void addKey(const char *text, const FrameKey<T> &key, const QVariant &missing)
{
    // The key reads an invalid QVariant while the table is being built. fromValue() keeps the type
    // T in the cell, which lets keys() tell a null text from a 0 or a false.
    QTest::newRow(text) << QString(key.text) << QString::fromLatin1(text) << QVariant::fromValue(key.read(QVariant()))
                        << missing;
}

// A frame holding one value under the key, read through the application.
template<typename T>
T readStored(const FrameKey<T> &key, const QVariant &stored)
{
    // The value goes in under the key's own text and comes back through the application overload
    // of frameValue(), so the whole path from application to frame to typed read is run. The frame
    // is declared before the application that points at it and so outlives it.
    MapFrame frame;
    frame.setParameters(key.text, stored);
    FrameApplication app(&frame);
    return frameValue(&app, key);
}

// These checks run at compile time. decltype does not evaluate the call, so the null pointers are
// not used; their casts just pick the overload. A key declared with another type stops the build
// here.
static_assert(std::is_same<decltype(frameValue(static_cast<IZBApplication *>(nullptr), FrameKeys::ImageDir)), QString>::value,
              "a text key reads as a text");
static_assert(std::is_same<decltype(frameValue(static_cast<IZBFrame *>(nullptr), FrameKeys::FontHeight)), int>::value,
              "a number key reads as a number");
static_assert(std::is_same<decltype(frameValue(static_cast<IZBFrame *>(nullptr), FrameKeys::OpenGesture)), bool>::value,
              "a flag key reads as a flag");
static_assert(std::is_same<decltype(frameValue(static_cast<IZBFrame *>(nullptr), FrameKeys::ButtonSize)), QSize>::value,
              "a size key reads as a size");

} // namespace

// Qt Test runs each private slot and feeds it the rows of the slot with the same name plus
// "_data".
class TestFrameKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    // Shares the rows of keys(), though the test fetches just the "text" column.
    void frameAnswersEveryKey_data() { keys_data(); }
    void frameAnswersEveryKey();
    void missingValueReadsAsFallback();
    void typedReads_data();
    void typedReads();
};

void TestFrameKeys::keys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QVariant>("missing");
    QTest::addColumn<QVariant>("expectedMissing");

    // Both are valid variants that carry a type around an empty value. An invalid QVariant() would
    // not do here, as keys() compares the types too.
    const QVariant noText = QVariant(QString());
    const QVariant noSize = QVariant(QSize());
    // Texts are compared exactly, letter case included: this one starts with a capital, most
    // others do not, and "frame_PreMode" below has an underscore.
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
    // This size reads as a text, while frameFontHeight and frameButtonFont read as numbers.
    // typedReads() uses this key for its text rows.
    addKey("frameFontSize", FrameKeys::FontSize, noText);
    addKey("frameDrawPenColor", FrameKeys::DrawPenColor, noText);
    addKey("frameDrawPaintColor", FrameKeys::DrawPaintColor, noText);
    addKey("frameDrawCurtain", FrameKeys::DrawCurtain, noText);
    addKey("frameDrawLineShape", FrameKeys::DrawLineShape, noText);
    addKey("frameAutoSave", FrameKeys::AutoSave, noText);
    addKey("frameAutoSaveTime", FrameKeys::AutoSaveTime, noText);
    addKey("frameSlideBackColor", FrameKeys::SlideBackColor, noText);
    addKey("ID_SYSTEM_SETUP_K1", FrameKeys::SetupK1, noText);
    // The one flag of this table; frameAutoSave and frameOpenCurtain are texts in spite of their
    // names.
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
    // The types are compared first because QVariant can find values of different number types
    // equal: int 0 equals bool false, so a flag key turned into a number key would pass the value
    // check alone.
    QCOMPARE(missing.userType(), expectedMissing.userType());
    QCOMPARE(missing, expectedMissing);
}

void TestFrameKeys::frameAnswersEveryKey()
{
    // Every key of the table is one the host's frame knows: a key spelt
    // otherwise than the frame spells it would always read as missing.
    QFETCH(QString, text);
    ExampleFrame frame;
    // Validity is the whole check, so a setting whose value is an empty text passes:
    // QVariant(QString()) is valid.
    QVERIFY(frame.getParameters(text).isValid());
}

void TestFrameKeys::missingValueReadsAsFallback()
{
    // Three ways to have no value are tried in the loop: no application, an application without a
    // frame, and a frame that holds nothing under the key. Each must give the same fallback.
    FrameApplication noFrame;
    MapFrame empty;
    FrameApplication emptyFrame(&empty);
    // The casts give the braced list one element type; with mixed pointer types it could not be
    // deduced.
    for (IZBApplication *app : {static_cast<IZBApplication *>(nullptr), static_cast<IZBApplication *>(&noFrame),
                                static_cast<IZBApplication *>(&emptyFrame)}) {
        QVERIFY(!frameVariant(app, FrameKeys::ImageDir).isValid());
        // A null text, as an invalid value's toString() gives.
        QVERIFY(frameValue(app, FrameKeys::ImageDir).isNull());
        QCOMPARE(frameValue(app, FrameKeys::FontHeight), 0);
        QCOMPARE(frameValue(app, FrameKeys::OpenGesture), false);
        // A default QSize is (-1, -1), which is not valid. A fallback of QSize(0, 0) would count
        // as valid and fail here.
        QVERIFY(!frameValue(app, FrameKeys::ButtonSize).isValid());
    }
    // The overload that takes a frame directly has to accept a null frame and an empty one as
    // well.
    QVERIFY(frameValue(static_cast<IZBFrame *>(nullptr), FrameKeys::AppName).isNull());
    QCOMPARE(frameValue(&empty, FrameKeys::ButtonFont), 0);
}

void TestFrameKeys::typedReads_data()
{
    // Each read as its key's type, from what a frame may hold: the text a
    // settings file gave, the type a dialog wrote, or another type.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    const QString text = QStringLiteral("text");
    const QString number = QStringLiteral("number");
    const QString flag = QStringLiteral("flag");
    const QString size = QStringLiteral("size");
    QTest::newRow("text: text") << text << QVariant(QStringLiteral("#e3e3e3")) << QVariant(QStringLiteral("#e3e3e3"));
    QTest::newRow("text: empty text") << text << QVariant(QString()) << QVariant(QString());
    QTest::newRow("text: number") << text << QVariant(28) << QVariant(QStringLiteral("28"));
    QTest::newRow("text: flag") << text << QVariant(true) << QVariant(QStringLiteral("true"));
    // A size has no text form in QVariant, so the read gives an empty text and not something like
    // "48x48".
    QTest::newRow("text: size") << text << QVariant(QSize(48, 48)) << QVariant(QString());
    QTest::newRow("number: number") << number << QVariant(14) << QVariant(14);
    QTest::newRow("number: number text") << number << QVariant(QStringLiteral("16")) << QVariant(16);
    // A text that does not parse gives 0, the same as no value, so a reader cannot tell the two
    // apart.
    QTest::newRow("number: text that is no number") << number << QVariant(QStringLiteral("large")) << QVariant(0);
    QTest::newRow("number: empty text") << number << QVariant(QString()) << QVariant(0);
    QTest::newRow("number: size") << number << QVariant(QSize(48, 48)) << QVariant(0);
    QTest::newRow("flag: true") << flag << QVariant(true) << QVariant(true);
    QTest::newRow("flag: false") << flag << QVariant(false) << QVariant(false);
    QTest::newRow("flag: text 1") << flag << QVariant(QStringLiteral("1")) << QVariant(true);
    // A text is judged by its content: "0", "false" and the empty text are false, though a text is
    // present.
    QTest::newRow("flag: text 0") << flag << QVariant(QStringLiteral("0")) << QVariant(false);
    QTest::newRow("flag: text false") << flag << QVariant(QStringLiteral("false")) << QVariant(false);
    QTest::newRow("flag: empty text") << flag << QVariant(QString()) << QVariant(false);
    QTest::newRow("size: size") << size << QVariant(QSize(32, 32)) << QVariant(QSize(32, 32));
    // A text is not parsed into its two numbers; the result is the invalid size, as for a key
    // without a value.
    QTest::newRow("size: text") << size << QVariant(QStringLiteral("48x48")) << QVariant(QSize());
    QTest::newRow("size: number") << size << QVariant(48) << QVariant(QSize());
}

void TestFrameKeys::typedReads()
{
    QFETCH(QString, type);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    QVariant read;
    // One key stands for each type. The last branch takes whatever name is left, so a new type in
    // the table needs a branch of its own before it.
    if (type == QLatin1String("text"))
        read = readStored(FrameKeys::FontSize, stored);
    else if (type == QLatin1String("number"))
        read = readStored(FrameKeys::ButtonFont, stored);
    else if (type == QLatin1String("flag"))
        read = readStored(FrameKeys::OpenGesture, stored);
    else
        read = readStored(FrameKeys::ButtonPlus, stored);
    // A size row expecting QSize() must yield a QSize, not just some empty value, hence the type
    // check before the value.
    QCOMPARE(read.userType(), expected.userType());
    QCOMPARE(read, expected);
}

// The include after this line is needed because a class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestFrameKeys)
#include "tst_framekeys.moc"
