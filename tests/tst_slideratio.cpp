// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "quietmessages.h"
#include "setup_setting/toolbarslideratio.h"

#include <QComboBox>
#include <QToolButton>
#include <QtTest>

namespace {

using Writes = QVector<QPair<QString, QVariant>>;

// A pop-up for "16:10" over a stored "16:9", with a proportion box that
// already shows the new choice, as the settings dialog hands it over.
struct RatioFixture
{
    // Declared first so that it is destroyed last, after the owner has deleted the pop-up that
    // points to it. It is mutable so that the const helpers can reach the frame.
    mutable ExampleApplication app;
    QWidget owner;
    // Both the box and the pop-up are children of the owner, which deletes them, so the fixture
    // holds plain pointers.
    QComboBox *box = new QComboBox(&owner);
    ToolBarSlideRatio *ratio = nullptr;
    int mark = 0;

    // Takes the stored fit choice, which is written before the pop-up exists.
    explicit RatioFixture(const QString &storedChangeType = QStringLiteral("Adapt"))
    {
        app.frame()->setParameters(QStringLiteral("frameChangeType"), storedChangeType);
        for (const char *proportion : {"4:3", "16:9", "16:10"})
            box->addItem(QLatin1String(proportion), QLatin1String(proportion));
        box->setCurrentIndex(2);
        ratio = new ToolBarSlideRatio(&owner, QStringLiteral("16:10"));
        ratio->setIZBApplication(&app);
        ratio->init(QVariantMap());
        // The opener sets these two members directly. They give the pop-up the box to put back and
        // the value to restore when it ends without saving.
        ratio->m_pProportionBox = box;
        ratio->m_strOldProportion = QStringLiteral("16:9");
        owner.show();
        ratio->show();
        // Taken last, so that writes() leaves out the fixture's own "frameChangeType" and whatever
        // opening the pop-up wrote.
        mark = app.frame()->writes().size();
    }

    Writes writes() const { return app.frame()->writes().mid(mark); }
    // Gives a null pointer for an unknown name, and click() uses the result unchecked, so pass
    // names the pop-up really has.
    QToolButton *button(const char *name) const { return ratio->findChild<QToolButton *>(QLatin1String(name)); }
    void click(const char *name) const { button(name)->click(); }
    // How many of the two pictures carry the green border.
    int greenBorders() const
    {
        int n = 0;
        for (const char *name : {"ID_SLIDE_ADAPT", "ID_SLIDE_FILL"})
            n += button(name)->styleSheet().contains(QLatin1String("#3aa501")) ? 1 : 0;
        return n;
    }
};

} // namespace

class TestSlideRatio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void saveWritesChoiceThenProportion_data();
    void saveWritesChoiceThenProportion();
    void endingWithoutSaveWritesNothing_data();
    void endingWithoutSaveWritesNothing();
    void oneChoiceMarkedAtATime();
    void centredOnTheDesktop_data();
    void centredOnTheDesktop();
    void opensCentredOnTheScreen();
};

void TestSlideRatio::saveWritesChoiceThenProportion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("written");
    QTest::newRow("untouched") << "Adapt" << QStringList() << "Adapt";
    // The pop-up starts on Adapt whatever is stored, so saving without a click replaces a stored
    // Fill.
    QTest::newRow("untouched over a stored Fill") << "Fill" << QStringList() << "Adapt";
    QTest::newRow("fill, adapt") << "Adapt" << QStringList {"ID_SLIDE_FILL", "ID_SLIDE_ADAPT"} << "Adapt";
    QTest::newRow("fill") << "Adapt" << QStringList {"ID_SLIDE_FILL"} << "Fill";
}

// Saving writes exactly two frame values and closes the pop-up.
void TestSlideRatio::saveWritesChoiceThenProportion()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, clicks);
    QFETCH(QString, written);
    RatioFixture f(stored);
    for (const QString &name : clicks)
        f.click(name.toLatin1().constData());
    f.click("ID_SYSTEM_SETUP_SLIDEUPDATE_SAVE");

    // The list comparison is ordered, so the choice must be written before the proportion.
    const Writes expected {{QStringLiteral("frameChangeType"), written}, {QStringLiteral("frameProportion"), QStringLiteral("16:10")}};
    QCOMPARE(f.writes(), expected);
    // QVariants of different types can compare equal, so the stored type is checked separately.
    for (const auto &write : f.writes())
        QCOMPARE(write.second.userType(), int(QMetaType::QString));
    // Closed, not deleted.
    QVERIFY(f.ratio->isHidden());
    QCOMPARE(f.owner.findChildren<ToolBarSlideRatio *>().size(), 1);
}

void TestSlideRatio::endingWithoutSaveWritesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel") << "ID_SYSTEM_SETUP_SLIDEUPDATE_CANCAL";
    QTest::newRow("close button") << "ID_SYSTEM_SETUP_CLOSE";
}

void TestSlideRatio::endingWithoutSaveWritesNothing()
{
    QFETCH(QString, button);
    RatioFixture f;
    // Makes an unsaved change first, so the empty list below shows that it was dropped.
    f.click("ID_SLIDE_FILL");
    f.click(button.toLatin1().constData());
    QCOMPARE(f.writes(), Writes());
    // The fixture left the box on "16:10"; ending without saving puts back the old proportion.
    QCOMPARE(f.box->currentText(), QStringLiteral("16:9"));
    QVERIFY(f.ratio->isHidden());
}

void TestSlideRatio::oneChoiceMarkedAtATime()
{
    RatioFixture f;
    QCOMPARE(f.greenBorders(), 1);
    QVERIFY(f.button("ID_SLIDE_ADAPT")->styleSheet().contains(QLatin1String("#3aa501")));
    // Fill comes twice in a row because clicking the marked choice again must not unmark it.
    for (const char *name : {"ID_SLIDE_FILL", "ID_SLIDE_FILL", "ID_SLIDE_ADAPT", "ID_SLIDE_FILL"}) {
        f.click(name);
        QCOMPARE(f.greenBorders(), 1);
        QVERIFY(f.button(name)->styleSheet().contains(QLatin1String("#3aa501")));
    }
}

// The expected corner is (width - 450) / 2 and (height - 300) / 2 in integer division: 800 x 600
// gives 350 / 2 = 175 and 300 / 2 = 150.
void TestSlideRatio::centredOnTheDesktop_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(175, 150);
    QTest::newRow("odd sizes round toward zero") << QSize(801, 601) << QPoint(175, 150);
    // Both differences are -1, and -1 / 2 is 0 in C++. Halving the sizes before subtracting would
    // give -1 instead.
    QTest::newRow("one pixel narrower than the window") << QSize(449, 299) << QPoint(0, 0);
    QTest::newRow("narrower than 450: not clamped") << QSize(400, 250) << QPoint(-25, -25);
    // The full width counts, so the window spans 1695 to 2145 and lies across the middle at 1920.
    QTest::newRow("two screens side by side") << QSize(3840, 1080) << QPoint(1695, 390);
}

void TestSlideRatio::centredOnTheDesktop()
{
    QFETCH(QSize, desktop);
    QFETCH(QPoint, topLeft);
    QCOMPARE(ToolBarSlideRatio::centredPosition(desktop), topLeft);
}

void TestSlideRatio::opensCentredOnTheScreen()
{
    RatioFixture f;
    // This corner belongs to an 800 x 600 desktop, so the result depends on the screen of the
    // platform the test runs on.
    QCOMPARE(f.ratio->geometry(), QRect(175, 150, 450, 300));
    // It has a parent for ownership but must still be a separate window that blocks that parent.
    QVERIFY(f.ratio->isWindow());
    QCOMPARE(f.ratio->windowModality(), Qt::WindowModal);
    // Save and Cancel sit 140 pixels left of the centre and 220 apart.
    QCOMPARE(f.button("ID_SYSTEM_SETUP_SLIDEUPDATE_SAVE")->pos(), QPoint(85, 260));
    // The window is 450 wide, so its centre is at 225: 225 - 140 = 85 for Save, and 85 + 220 = 305
    // for Cancel.
    QCOMPARE(f.button("ID_SYSTEM_SETUP_SLIDEUPDATE_CANCAL")->pos(), QPoint(305, 260));
}

QTEST_MAIN(TestSlideRatio)
#include "tst_slideratio.moc"
