// SPDX-License-Identifier: LGPL-2.1-or-later
#include "laboratorywidget/zblaboratorynavigation.h"

#include "resourcefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Checks ZBLaboratoryNavigation, a widget with a grade combo box and a column of chapter buttons,
// against folders really created on disk. A test builds an ExperimentTree, adds grades and
// chapters, gets a widget from the tree and calls init(), which fills the box and buttons from the
// folders. Folders therefore have to exist before init() or setNavigationPath() reads them.
// Presses and grade switches are then observed through signal spies, tool tips and icon colours.
const QColor Checked(Qt::darkGreen);
const QColor Unchecked(Qt::lightGray);

// An experiment root with one folder per subject, grade and chapter.
class ExperimentTree
{
public:
    // The two icons get different colours, so a test can tell a button's state from a single pixel
    // of its icon.
    ExperimentTree()
    {
        m_fixture.addImage(QStringLiteral("other"), QStringLiteral("ZIDI_CIRCLE_CHECKED_20X20"), QSize(20, 20), Checked);
        m_fixture.addImage(QStringLiteral("other"), QStringLiteral("ZIDI_CIRCLE_UNCHECKED_20X20"), QSize(20, 20),
                           Unchecked);
    }
    QString subject(const QString &name) const { return m_fixture.root() + QStringLiteral("/experiment/") + name; }
    // The grade folder is created first and by itself, so an empty chapter list still leaves a
    // grade without chapters. mkpath also creates the missing parent folders.
    void addChapters(const QString &subjectName, const QString &grade, const QStringList &chapters) const
    {
        const QString gradePath = subject(subjectName) + QLatin1Char('/') + grade;
        QDir().mkpath(gradePath);
        for (const QString &chapter : chapters)
            QDir().mkpath(gradePath + QLatin1Char('/') + chapter);
    }
    // As the frame hands it out: ending in "/".
    QString otherDir() const { return m_fixture.imageDir() + QStringLiteral("other/"); }

    // Leaves init() to the caller, so spies can be attached before the first fill. The subject
    // folder isn't created here either, which lets missingSubject() point the widget at a path
    // that doesn't exist.
    std::unique_ptr<ZBLaboratoryNavigation> navigation(const QString &subjectName) const
    {
        auto nav = std::make_unique<ZBLaboratoryNavigation>(nullptr, subject(subjectName));
        nav->setInitMap({{QStringLiteral("otherDir"), otherDir()}});
        return nav;
    }

private:
    ResourceFixture m_fixture;
};

QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList toolTips(const QList<QToolButton *> &buttons)
{
    QStringList tips;
    for (const QToolButton *button : buttons)
        tips << button->toolTip();
    return tips;
}

// Samples the middle of the 20x20 icon. Building a QColor from the pixel value drops its alpha, so
// the result compares equal to the opaque constants above.
QColor iconColour(const QToolButton *button)
{
    return QColor(button->icon().pixmap(20, 20).toImage().pixel(10, 10));
}

// Needs both the text colour and the checked icon. A negated result only proves that one of them
// is absent, which is why chapterButtons() also compares the icon with Unchecked.
bool highlighted(const QToolButton *button)
{
    return button->styleSheet().contains(QStringLiteral("color:#3aa501")) && iconColour(button) == Checked;
}

using GradeChangedSignal = void (ZBLaboratoryNavigation::*)();
using ChapterSignal = void (ZBLaboratoryNavigation::*)(QString);
// The signal is overloaded, so its bare address is ambiguous. The typed constants pick one
// overload each: no argument for a grade change, a QString for a chapter press.
const GradeChangedSignal gradeChanged = &ZBLaboratoryNavigation::sigSendEventToFriend;
const ChapterSignal chapterPressed = &ZBLaboratoryNavigation::sigSendEventToFriend;

} // namespace

// Qt Test runs each private slot as a test, but uses a slot ending in _data to supply the rows for
// the test of the same name.
class TestLaboratoryNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortKey_data();
    void sortKey();
    void gradeOrder_data();
    void gradeOrder();
    void chapterButtons();
    void pressHighlightsAndSendsPath();
    void gradeChange();
    void setNavigationPathStartsOver();
    void missingSubject();
};

// Keys are compared as text, so a lone numeral is padded to two digits: 二 becomes 02 and sorts
// before 10.
void TestLaboratoryNavigation::sortKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    QTest::newRow("two") << "二年级" << "02年级";
    QTest::newRow("three") << "三年级" << "03年级";
    QTest::newRow("four") << "四年级" << "04年级";
    QTest::newRow("ten") << "十年级" << "10年级";
    QTest::newRow("twelve") << "十二年级" << "12年级";
    QTest::newRow("twenty-three") << "第二十三章" << "第23章";
    // A 十 with no digit before it counts as one ten, giving 10 and not 0 or a bare unit.
    QTest::newRow("ten alone") << "第十章" << "第10章";
    QTest::newRow("section") << "第三节" << "第03节";
    // Once a compound such as 二十一 has been turned into 21, the single 三 later in the name stays as
    // it is.
    QTest::newRow("compound keeps single") << "二十一课第三节" << "21课第三节";
    QTest::newRow("thirty") << "三十课" << "30课";
    QTest::newRow("zero") << "零章" << "00章";
    QTest::newRow("seven") << "七年级" << "07年级";
    QTest::newRow("empty") << "" << "";
    // Only Chinese numerals are rewritten; the ASCII 2 isn't padded.
    QTest::newRow("no numerals") << "Optics 2" << "Optics 2";
}

void TestLaboratoryNavigation::sortKey()
{
    QFETCH(QString, name);
    ZBLaboratoryNavigation nav(nullptr, QString());
    // init() isn't called here, so the numeral tables have to be filled before a key is asked for.
    nav.initNumeralTables();
    QTEST(nav.getSortKey(name), "key");
}

void TestLaboratoryNavigation::gradeOrder_data()
{
    QTest::addColumn<QStringList>("grades");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("numerals") << QStringList{"三年级", "二年级", "十二年级", "十年级", "四年级"}
                              << QStringList{"二年级", "三年级", "四年级", "十年级", "十二年级"};
    // 七年级 and 07年级 both yield the key 07年级. Neither may be lost, and the tie puts the name
    // starting with the ASCII digit first.
    QTest::newRow("equal keys") << QStringList{"七年级", "07年级", "八年级"}
                                << QStringList{"07年级", "七年级", "八年级"};
}

void TestLaboratoryNavigation::gradeOrder()
{
    QFETCH(QStringList, grades);
    ExperimentTree tree;
    for (const QString &grade : grades)
        tree.addChapters(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"), grade, {});
    auto nav = tree.navigation(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
    nav->init();
    QTEST(comboItems(nav->gradeBox()), "expected");
    QCOMPARE(nav->gradeBox()->currentIndex(), 0);
}

void TestLaboratoryNavigation::chapterButtons()
{
    const QString longName = QStringLiteral("第三章 电磁感应现象与楞次定律的探究实验");
    ExperimentTree tree;
    // Created out of order on purpose. The keys begin 07章, 07章, 第01章, 第02章, 第03章 and 第10章, and the
    // digit 0 sorts before 第, so the two names without 第 lead.
    tree.addChapters(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"), QStringLiteral("八年级"),
                     {QStringLiteral("第十章"), QStringLiteral("第二章"), longName, QStringLiteral("七章"),
                      QStringLiteral("07章"), QStringLiteral("第一章")});
    auto nav = tree.navigation(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
    nav->init();

    const QList<QToolButton *> buttons = nav->chapterButtons();
    // Both chapters keyed 07章 keep a button of their own.
    QCOMPARE(toolTips(buttons), QStringList({QStringLiteral("07章"), QStringLiteral("七章"), QStringLiteral("第一章"),
                                             QStringLiteral("第二章"), longName, QStringLiteral("第十章")}));
    for (const QToolButton *button : buttons) {
        QCOMPARE(button->property("ID").toString(), button->toolTip());
        QCOMPARE(button->size(), QSize(184, 30));
        QVERIFY(!highlighted(button));
        QCOMPARE(iconColour(button), Unchecked);
    }
    // The label shows the folder's own name, not the key 07章 it was sorted by.
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("七章"));

    // Index 4 is the long name. Its label must fit the width, and everything but its last
    // character must be the start of the full name, which leaves that character free to be an
    // ellipsis.
    const QString shown = buttons.at(4)->text();
    QVERIFY(shown != longName);
    QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(shown) <= 139);
    QVERIFY(longName.startsWith(shown.left(shown.size() - 1)));
}

void TestLaboratoryNavigation::pressHighlightsAndSendsPath()
{
    const QString longName = QStringLiteral("第一章 光的直线传播与小孔成像的规律研究");
    ExperimentTree tree;
    tree.addChapters(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"), QStringLiteral("八年级"),
                     {longName, QStringLiteral("第二章")});
    auto nav = tree.navigation(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
    nav->init();
    QSignalSpy pressed(nav.get(), chapterPressed);
    QSignalSpy changed(nav.get(), gradeChanged);

    const QList<QToolButton *> buttons = nav->chapterButtons();
    QCOMPARE(buttons.size(), 2);
    // The signal and the highlight are checked before the release, so both have to happen on the
    // press itself.
    QTest::mousePress(buttons.at(0), Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    // The path carries the full folder name, however the label is shortened.
    QCOMPARE(pressed.at(0).at(0).toString(), tree.subject(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"))
                                                 + QStringLiteral("/八年级/") + longName);
    QVERIFY(highlighted(buttons.at(0)));
    QVERIFY(!highlighted(buttons.at(1)));
    QTest::mouseRelease(buttons.at(0), Qt::LeftButton);

    QTest::mousePress(buttons.at(1), Qt::LeftButton);
    QTest::mouseRelease(buttons.at(1), Qt::LeftButton);
    QCOMPARE(pressed.count(), 2);
    // Only one chapter is highlighted at a time: pressing the second clears the first.
    QVERIFY(!highlighted(buttons.at(0)));
    QVERIFY(highlighted(buttons.at(1)));
    QCOMPARE(changed.count(), 0);
}

void TestLaboratoryNavigation::gradeChange()
{
    const QString subject = QStringLiteral("IDR_SUBJECT_CHEM_TOOLBAR");
    ExperimentTree tree;
    tree.addChapters(subject, QStringLiteral("八年级"), {QStringLiteral("第九章"), QStringLiteral("第一章")});
    tree.addChapters(subject, QStringLiteral("九年级"), {QStringLiteral("第二章")});
    auto nav = tree.navigation(subject);
    // Both spies are attached before init(), so a signal sent while the box is first filled would
    // be counted and fail the zero checks.
    QSignalSpy changed(nav.get(), gradeChanged);
    QSignalSpy pressed(nav.get(), chapterPressed);
    nav->init();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(toolTips(nav->chapterButtons()), QStringList({QStringLiteral("第一章"), QStringLiteral("第九章")}));

    QTest::mousePress(nav->chapterButtons().at(0), Qt::LeftButton);
    // Index 1 is 九年级, since 08 sorts before 09. The buttons are fetched again after each switch
    // because the list then belongs to another grade.
    nav->gradeBox()->setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).size(), 0);
    // The earlier grade's chapters are gone, none is highlighted.
    QCOMPARE(toolTips(nav->chapterButtons()), QStringList({QStringLiteral("第二章")}));
    QVERIFY(!highlighted(nav->chapterButtons().at(0)));

    nav->gradeBox()->setCurrentIndex(0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(toolTips(nav->chapterButtons()), QStringList({QStringLiteral("第一章"), QStringLiteral("第九章")}));
}

void TestLaboratoryNavigation::setNavigationPathStartsOver()
{
    ExperimentTree tree;
    tree.addChapters(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"), QStringLiteral("八年级"), {QStringLiteral("第一章")});
    tree.addChapters(QStringLiteral("IDR_SUBJECT_BIOLOGY_TOOLBAR"), QStringLiteral("八年级"), {QStringLiteral("第五章")});
    tree.addChapters(QStringLiteral("IDR_SUBJECT_BIOLOGY_TOOLBAR"), QStringLiteral("七年级"),
                     {QStringLiteral("第三章"), QStringLiteral("第四章")});
    auto nav = tree.navigation(QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"));
    nav->init();
    QTest::mousePress(nav->chapterButtons().at(0), Qt::LeftButton);
    // Created after the physics press, so the count of 1 further down covers the biology press
    // alone.
    QSignalSpy pressed(nav.get(), chapterPressed);

    const QString biology = tree.subject(QStringLiteral("IDR_SUBJECT_BIOLOGY_TOOLBAR"));
    // Replaces grades and chapters without another init(). 七年级 was created last but has key 07, so
    // it becomes the selected grade.
    nav->setNavigationPath(biology);
    QCOMPARE(comboItems(nav->gradeBox()), QStringList({QStringLiteral("七年级"), QStringLiteral("八年级")}));
    QCOMPARE(nav->gradeBox()->currentIndex(), 0);
    const QList<QToolButton *> buttons = nav->chapterButtons();
    QCOMPARE(toolTips(buttons), QStringList({QStringLiteral("第三章"), QStringLiteral("第四章")}));
    // The button at this index was pressed under the previous subject; its highlight must not
    // carry over.
    QVERIFY(!highlighted(buttons.at(0)));

    QTest::mousePress(buttons.at(1), Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toString(), biology + QStringLiteral("/七年级/第四章"));
}

void TestLaboratoryNavigation::missingSubject()
{
    // No folder exists for this subject yet, so init() has to end with an empty box and no
    // buttons.
    ExperimentTree tree;
    auto nav = tree.navigation(QStringLiteral("IDR_SUBJECT_MUSIC_TOOLBAR"));
    nav->init();
    QCOMPARE(nav->gradeBox()->count(), 0);
    QVERIFY(nav->chapterButtons().isEmpty());

    // A grade without chapter folders gives no buttons either.
    tree.addChapters(QStringLiteral("IDR_SUBJECT_MUSIC_TOOLBAR"), QStringLiteral("一年级"), {});
    // Setting the same path again reads the disk anew, so the grade added since init() now
    // appears.
    nav->setNavigationPath(tree.subject(QStringLiteral("IDR_SUBJECT_MUSIC_TOOLBAR")));
    QCOMPARE(comboItems(nav->gradeBox()), QStringList({QStringLiteral("一年级")}));
    QVERIFY(nav->chapterButtons().isEmpty());
}

QTEST_MAIN(TestLaboratoryNavigation)

#include "tst_laboratorynavigation.moc"
