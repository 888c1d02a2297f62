// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "testenvironment.h"
#include "toolbarpanel/zbtoolbarsliderpanel.h"
#include "toolbarpanel/zbtoolbartitlepanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The slider and title panels of the pop-ups: their geometry, their style
// sheets per edition and the title's texts and close button.
class TestToolbarPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void sliderGeometry_data();
    void sliderGeometry();
    void sliderLineWidthLetsTheLayoutSize();
    void sliderWithoutRing();
    void sliderColours_data();
    void sliderColours();

    void titleSizeByEdition_data();
    void titleSizeByEdition();
    void titleWithoutCloseButton();
    void titleTextsFollowTheLanguage();
    void closeButtonEmitsOnce();

private:
    // Declared first, so it is built before the application and the widgets below and destroyed
    // after them.
    TestEnvironment m_env;
    std::unique_ptr<ExampleApplication> m_app;
    // Owns the panels that the tests create with plain new. They are deleted along with it, even
    // when a failed check leaves a test early.
    std::unique_ptr<QWidget> m_parent;
};

// Runs again before each data row, so a row never sees a panel, a font band or an edition left
// over from the row before.
void TestToolbarPanels::init()
{
    m_app = std::make_unique<ExampleApplication>();
    // The middle band: a 14-pixel font.
    m_app->frame()->setDesktopWidth(1920);
    m_parent = std::make_unique<QWidget>();
    m_parent->resize(300, 200);
}

void TestToolbarPanels::cleanup()
{
    // The panels die with their parent and were handed a pointer to the application, so the parent
    // has to go first.
    m_parent.reset();
    m_app.reset();
}

void TestToolbarPanels::sliderGeometry_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");

    // The start value is the midpoint in integer division: (1 + 10) / 2 gives 5, and (-3 + 0) / 2
    // gives -1. The second row pins the cut toward zero, where rounding down would give -2.
    QTest::newRow("1 to 10") << 1 << 10 << 5;
    QTest::newRow("toward zero") << -3 << 0 << -1;
}

void TestToolbarPanels::sliderGeometry()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, initial);

    auto *panel = new ZBToolbarSliderPanel(m_parent.get());
    panel->setIZBApplication(m_app.get());
    panel->init({{"SliderMinimum", minimum}, {"SliderMaximum", maximum}, {"RadiusSize", 15}, {"SliderID", "ID_ITEM_DELETE_PIXEL"}});

    QCOMPARE(panel->slider()->value(), initial);
    QCOMPARE(panel->valueLabel()->text(), QString::number(initial));
    QCOMPARE(panel->valueLabel()->size(), QSize(40, 30));
    QCOMPARE(panel->valueLabel()->styleSheet(), QStringLiteral("QLabel{font-size: 14px;color: #333333;}"));
    QCOMPARE(panel->dotLabel()->parentWidget()->size(), QSize(30, 30));
    // 300 wide, minus the ring, the number and 30.
    QCOMPARE(panel->slider()->size(), QSize(200, 30));
    QCOMPARE(panel->layout()->contentsMargins(), QMargins(20, 10, 10, 10));
    // The 30-pixel row plus the top and bottom margins of 10 each.
    QCOMPARE(panel->sizeHint().height(), 50);
    // The dot's radius follows the value: 5 gives a 10-pixel dot, centred in the 30-pixel ring at
    // (30 - 10) / 2 = 10. The row that starts at -1 has no such diameter, so it skips these
    // checks.
    if (initial > 0) {
        QCOMPARE(panel->dotLabel()->size(), QSize(10, 10));
        QCOMPARE(panel->dotLabel()->pos(), QPoint(10, 10));
    }
}

void TestToolbarPanels::sliderLineWidthLetsTheLayoutSize()
{
    auto *panel = new ZBToolbarSliderPanel(m_parent.get());
    panel->setIZBApplication(m_app.get());
    panel->init({{"SliderMinimum", 1}, {"SliderMaximum", 10}, {"RadiusSize", 15}, {"SliderID", "ID_lineWidthBg"}});
    QCOMPARE(panel->layout()->contentsMargins(), QMargins());
    QCOMPARE(panel->slider()->minimumHeight(), 30);
    QCOMPARE(panel->slider()->maximumHeight(), 30);
    // With this SliderID the height is fixed but the width is not. The bound of 1000 merely tells
    // a free width from a fixed one such as the 200 above.
    QVERIFY(panel->slider()->maximumWidth() > 1000);
    panel->resize(400, 30);
    // The panel is never shown, so the layout is run by hand before the width is read.
    panel->layout()->activate();
    // Ring, number and the two gaps of 2 between the three widgets come off: 400 - 30 - 40 - 4 =
    // 326.
    QCOMPARE(panel->slider()->width(), 400 - 30 - 40 - 2 * 2);
}

void TestToolbarPanels::sliderWithoutRing()
{
    auto *panel = new ZBToolbarSliderPanel(m_parent.get());
    panel->setIZBApplication(m_app.get());
    panel->init({{"SliderMinimum", 0}, {"SliderMaximum", 100}});
    QVERIFY(panel->dotLabel()->parentWidget()->isHidden());
    QCOMPARE(panel->valueLabel()->size(), QSize(40, 30));
    // Without RadiusSize there is no ring, and the left margin is 10 instead of the 20 used beside
    // a ring.
    QCOMPARE(panel->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    QCOMPARE(panel->slider()->value(), 50);
}

void TestToolbarPanels::sliderColours_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("background");

    // An empty map has to yield the built-in accent and background; the second row overrides both,
    // so a colour left hard-coded in a sheet would show.
    QTest::newRow("defaults") << QVariantMap{} << "#3aa501" << "#f0f0f0";
    QTest::newRow("other edition") << QVariantMap{{"CircleColor", "#da3b01"}, {"BackgroundColor", "#ffffff"}} << "#da3b01"
                                   << "#ffffff";
}

void TestToolbarPanels::sliderColours()
{
    QFETCH(QVariantMap, map);
    QFETCH(QString, accent);
    QFETCH(QString, background);

    // Added to the row's own map, so the rows differ in nothing but their colours.
    map.insert("RadiusSize", 15);
    map.insert("SliderMaximum", 8);
    auto *panel = new ZBToolbarSliderPanel(m_parent.get());
    panel->setIZBApplication(m_app.get());
    panel->init(map);
    const QString sheet = panel->slider()->styleSheet();
    QVERIFY(sheet.contains(QStringLiteral("border:0px solid %1;").arg(accent)));
    QVERIFY(sheet.contains(QStringLiteral("border:3px solid %1;").arg(accent)));
    QVERIFY(sheet.contains(QStringLiteral("sub-page:horizontal{background-color:%1;}").arg(accent)));
    // The 4px radius matches a start value of 4, half of the maximum of 8, as no minimum is
    // passed.
    QCOMPARE(panel->dotLabel()->styleSheet(), QStringLiteral("QLabel{background-color: %1; border-radius: 4px;}").arg(accent));
    QCOMPARE(panel->styleSheet(), QStringLiteral("ZBToolbarSliderPanel{background-color: %1;}").arg(background));
}

void TestToolbarPanels::titleSizeByEdition_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QSize>("size");

    QTest::newRow("Lumora") << "Lumora" << QSize(300, 42);
    QTest::newRow("Slatewise") << "Slatewise" << QSize(300, 44);
    // The invalid QSize() stands for an edition whose title gets no fixed size.
    QTest::newRow("other") << "Other" << QSize();
}

void TestToolbarPanels::titleSizeByEdition()
{
    QFETCH(QString, edition);
    QFETCH(QSize, size);

    m_app->frame()->setAppName(edition);
    auto *title = new ZBToolbarTitlePanel(m_parent.get());
    title->setIZBApplication(m_app.get());
    title->init({{"TitleID", "IDR_ITEM_DELETE"}, {"CloseBtnID", "ID_POPUP_CLOSE"}});

    if (size.isValid()) {
        // Equal minimum and maximum mean a fixed size; its width is that of the 300-pixel parent.
        QCOMPARE(title->minimumSize(), size);
        QCOMPARE(title->maximumSize(), size);
    } else {
        // QWIDGETSIZE_MAX is Qt's default maximum, so finding it proves that no maximum was set.
        QCOMPARE(title->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }
    auto *label = title->findChild<QLabel *>();
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel{font-size: 16px;color: #333333;}"));
    auto *close = title->findChild<QToolButton *>();
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(26, 26));
    QCOMPARE(close->iconSize(), QSize(24, 24));
    QCOMPARE(title->styleSheet(), QStringLiteral("ZBToolbarTitlePanel{background-color: #f0f0f0;}"));
}

void TestToolbarPanels::titleWithoutCloseButton()
{
    auto *title = new ZBToolbarTitlePanel(m_parent.get());
    title->setIZBApplication(m_app.get());
    title->init({{"TitleID", "IDR_ITEM_DELETE"}, {"FontColor", "#101010"}});
    QVERIFY(!title->findChild<QToolButton *>());
    // The call is itself the check: it has to cope with a title that has no button to translate,
    // and the colour passed in must survive it.
    title->retranslateUi();
    QCOMPARE(title->findChild<QLabel *>()->styleSheet(), QStringLiteral("QLabel{font-size: 16px;color: #101010;}"));
}

void TestToolbarPanels::titleTextsFollowTheLanguage()
{
    auto *title = new ZBToolbarTitlePanel(m_parent.get());
    title->setIZBApplication(m_app.get());
    title->init({{"TitleID", "IDR_ITEM_DELETE"}, {"CloseBtnID", "ID_POPUP_CLOSE"}});
    auto *label = title->findChild<QLabel *>();
    auto *close = title->findChild<QToolButton *>();
    // With no translator installed, the identifier itself is the text.
    QCOMPARE(label->text(), QStringLiteral("IDR_ITEM_DELETE"));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Lumora_en_US.qm")));
    QCoreApplication::installTranslator(&translator);
    // setTitle() takes an identifier, not finished text, and translates it at once.
    title->setTitle(QStringLiteral("ID_ITEM_DELETE_PIXEL"));
    QCOMPARE(label->text(), QStringLiteral("Pixels"));
    // A second translation has to start from the identifier given last, not from the TitleID
    // passed to init().
    title->retranslateUi();
    QCOMPARE(label->text(), QStringLiteral("Pixels"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    // Taken out again so that later tests see bare identifiers.
    QCoreApplication::removeTranslator(&translator);
}

void TestToolbarPanels::closeButtonEmitsOnce()
{
    auto *title = new ZBToolbarTitlePanel(m_parent.get());
    title->setIZBApplication(m_app.get());
    title->init({{"CloseBtnID", "ID_POPUP_CLOSE"}});
    // The spy has to be connected before the click, which emits synchronously. A count of 2 would
    // mean the button is wired twice.
    QSignalSpy spy(title, &ZBToolbarTitlePanel::siganlClickedCloseWidget);
    title->findChild<QToolButton *>()->click();
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestToolbarPanels)
#include "tst_toolbarpanels.moc"
