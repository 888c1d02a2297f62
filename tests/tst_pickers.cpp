// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/colordynamicwidget.h"
#include "menuwidgets/linewidthdynamicwidget.h"
#include "menuwidgets/pickertables.h"
#include "menuwidgets/zbremainmenu.h"
#include "menuwidgets/zbsubmenu.h"
#include "quietmessages.h"

#include <QAction>
#include <QColor>
#include <QGridLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

namespace {

// The buttons in grid order, row by row.
QList<QToolButton *> gridButtons(const QWidget &picker)
{
    QList<QToolButton *> list;
    // Yields an empty list when the layout is no grid, so callers that use first(), last() or at()
    // straight away need a picker whose grid is already built.
    auto *grid = qobject_cast<QGridLayout *>(picker.layout());
    if (!grid)
        return list;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int col = 0; col < grid->columnCount(); ++col) {
            // Null for a cell without an item. Thirteen buttons in rows of six leave five such
            // cells on the third row; skipping them makes a list index count buttons and not
            // cells.
            QLayoutItem *item = grid->itemAtPosition(row, col);
            if (item && item->widget())
                list << qobject_cast<QToolButton *>(item->widget());
        }
    }
    return list;
}

// Compares the property's text case-sensitively, so a name has to be written as the palette has
// it, in lower case. Returns null when no button matches; the tests pass the result on unchecked
// and therefore name only colours the picker holds.
QToolButton *colorButton(const QWidget &picker, const QString &name)
{
    for (QToolButton *button : gridButtons(picker)) {
        if (button->property("varColor").toString() == name)
            return button;
    }
    return nullptr;
}

// Positions in the list of gridButtons(). A list rather than a single index lets a test tell no
// mark and two marks from the one it expects.
QList<int> checkedIndexes(const QWidget &picker)
{
    QList<int> indexes;
    const QList<QToolButton *> buttons = gridButtons(picker);
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            indexes << i;
    }
    return indexes;
}

// Sends both halves of a click, so a picker that reported its choice on the press and once more on
// the release would show up as a count of two in the callers' spies. The events go straight to the
// button; the picker need not be shown.
void press(QToolButton *button)
{
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
}

// Counts the presses its children leave to it, as a draggable pop-up does.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    // QWidget's own handler ignores a press, and Qt then offers it to the parent. Only presses
    // that no child accepted arrive here.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// The strings have to match those in clickInAMenu_data(). Any other text, "menu" among them, gives
// a plain QMenu, so a misspelt kind would quietly test the wrong class.
std::unique_ptr<QMenu> menuOfKind(const QString &kind)
{
    if (kind == QLatin1String("sub-menu"))
        return std::make_unique<ZBSubMenu>();
    if (kind == QLatin1String("remain menu"))
        return std::make_unique<ZBRemainMenu>();
    return std::make_unique<QMenu>();
}

} // namespace

// The colour and line-width pickers: how they are built, what a press
// reports with and without a menu action, and which button a shown value
// marks.
class TestPickers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void tables();
    void colorBuild_data();
    void colorBuild();
    void transparentButton();
    void colorPress();
    void colorPressInMenu();
    void showColor_data();
    void showColor();
    void unmatchedValueLetsTheOldChoiceBePickedAgain();
    void widthBuildAndShow();
    void widthPress();
    void clickInAMenu_data();
    void clickInAMenu();
    void embeddedPickerPassesFreeClicksOn();
};

// The other tests expect fixed button indexes, such as 11 for white, and these rest on the length
// and the two ends of the tables checked here.
void TestPickers::tables()
{
    QCOMPARE(penColorPalette.size(), size_t(12));
    QCOMPARE(QLatin1String(penColorPalette.front()), QLatin1String("#333333"));
    QCOMPARE(QLatin1String(penColorPalette.back()), QLatin1String("#ffffff"));
    QCOMPARE(QLatin1String(lineWidthIconNames.front()), QLatin1String("line_2px"));
    QCOMPARE(QLatin1String(lineWidthIconNames.back()), QLatin1String("line_7px"));
}

void TestPickers::colorBuild_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("size");

    // The size is columns times side by rows times side: twelve buttons in rows of six with a side
    // of 32 give 6 * 32 = 192 by 2 * 32 = 64.
    QTest::newRow("twelve") << QVariantMap{} << 12 << 2 << 6 << QSize(192, 64);
    // The shape variant adds a thirteenth button, which opens a third row: 6 * 20 = 120 by 3 * 20
    // = 60.
    QTest::newRow("shape") << QVariantMap{{"isShape", true}, {"btnWidth", 20}} << 13 << 3 << 6 << QSize(120, 60);
    QTest::newRow("four per row") << QVariantMap{{"isOther", true}, {"Column", 4}} << 12 << 3 << 4 << QSize(128, 96);
    // The count may arrive as a string and still has to work as a number. Thirteen buttons in rows
    // of four need four rows, the last with a single button.
    QTest::newRow("columns as text") << QVariantMap{{"isOther", true}, {"Column", "4"}, {"isShape", true}} << 13 << 4 << 4
                                     << QSize(128, 128);
    // A column count below 1 would divide by zero; the usual six stay.
    QTest::newRow("zero columns") << QVariantMap{{"isOther", true}, {"Column", 0}} << 12 << 2 << 6 << QSize(192, 64);
    // The fallback to six columns has to hold with the extra button too: thirteen buttons make
    // three rows, 3 * 32 = 96 high.
    QTest::newRow("negative columns") << QVariantMap{{"isOther", true}, {"Column", -3}, {"isShape", true}} << 13 << 3 << 6
                                      << QSize(192, 96);
}

void TestPickers::colorBuild()
{
    QFETCH(QVariantMap, map);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSize, size);

    ColorDynamicWidget picker(nullptr);
    picker.init(map);
    QCOMPARE(picker.size(), size);
    const QList<QToolButton *> buttons = gridButtons(picker);
    QCOMPARE(buttons.size(), count);
    auto *grid = qobject_cast<QGridLayout *>(picker.layout());
    QCOMPARE(grid->rowCount(), rows);
    QCOMPARE(grid->columnCount(), columns);
    QCOMPARE(buttons.first()->property("varColor").toString(), QStringLiteral("#333333"));
    // The property has to convert to a QColor as well as to text, since users of the picker may
    // read it either way.
    QCOMPARE(buttons.at(2)->property("varColor").value<QColor>(), QColor("#eb4849"));
    // Repeats the picker's default side of 32 for the rows that pass no btnWidth.
    const int side = map.value("btnWidth", 32).toInt();
    QCOMPARE(buttons.first()->size(), QSize(side, side));
    QVERIFY(buttons.first()->isCheckable());
    QVERIFY(buttons.first()->styleSheet().startsWith("QToolButton{border:1px solid #dbdbdb;background-color:#333333;"));
}

void TestPickers::transparentButton()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("64_64")));
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    QVERIFY(image.save(dir.filePath("64_64/ID_MENUITEM_TRANS.png")));

    ColorDynamicWidget picker(nullptr);
    // imageDir ends in a slash, and the picture lies below it in 64_64. The file is only 8 x 8
    // pixels, so the icon size of 32 checked below cannot come from the picture.
    picker.init({{"isShape", true}, {"imageDir", dir.path() + '/'}});
    QToolButton *last = gridButtons(picker).last();
    QCOMPARE(last->property("varColor"), QVariant(QStringLiteral("transparent")));
    QVERIFY(!last->icon().isNull());
    QCOMPARE(last->iconSize(), QSize(32, 32));
    QVERIFY(last->styleSheet().contains("background-color:transparent;"));
    auto *grid = qobject_cast<QGridLayout *>(picker.layout());
    // The thirteenth button has index 12: row 12 / 6 = 2, column 12 % 6 = 0.
    QCOMPARE(grid->itemAtPosition(2, 0)->widget(), last);
}

// Without a menu action the picker reports a choice by its own signal. The spy counts choices, not
// presses.
void TestPickers::colorPress()
{
    ColorDynamicWidget picker(nullptr);
    picker.init({});
    QSignalSpy spy(&picker, &ColorDynamicWidget::signalSetNewColor);
    QToolButton *red = colorButton(picker, "#eb4849");
    press(red);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("#eb4849"));
    QCOMPARE(checkedIndexes(picker), QList<int>{2});

    // Pressing the current choice again is no new choice. It must not switch the button off
    // either, as a plain checkable button would do.
    press(red);
    QCOMPARE(spy.count(), 1);
    QVERIFY(red->isChecked());

    // The new mark replaces the old one: index 11 alone, no longer index 2.
    press(colorButton(picker, "#ffffff"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(checkedIndexes(picker), QList<int>{11});
}

// With a menu action set, the choice travels as the action's ObjStatus property followed by a
// trigger, and the picker's own signal stays silent, or a listener to both would apply the colour
// twice.
void TestPickers::colorPressInMenu()
{
    ColorDynamicWidget picker(nullptr);
    picker.init({});
    QAction action(nullptr);
    picker.setMenuAction(&action);
    QSignalSpy signalSpy(&picker, &ColorDynamicWidget::signalSetNewColor);
    QVariant statusAtTrigger;
    // Copies the property while the trigger is running. Reading it after the press would not show
    // whether it was written before the trigger, which is what a slot on the action depends on.
    connect(&action, &QAction::triggered, this, [&]() { statusAtTrigger = action.property("ObjStatus"); });

    press(colorButton(picker, "#0186d5"));
    QCOMPARE(signalSpy.count(), 0);
    QCOMPARE(statusAtTrigger.value<QColor>(), QColor("#0186d5"));
}

// Indexes refer to the shape variant: 0 to 11 are the palette, 12 is the transparent button.
void TestPickers::showColor_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QList<int>>("marked");

    QTest::newRow("colour") << QVariant(QColor("#fa8f27")) << QList<int>{3};
    QTest::newRow("upper-case name") << QVariant(QStringLiteral("#FA8F27")) << QList<int>{3};
    // Alpha does not take part in the match: a half transparent orange still marks the opaque
    // orange button.
    QTest::newRow("half alpha") << QVariant(QColor(0xfa, 0x8f, 0x27, 128)) << QList<int>{3};
    // Even a nearly invisible white marks white at index 11 and not the transparent button at 12.
    QTest::newRow("half alpha, white") << QVariant(QColor(255, 255, 255, 10)) << QList<int>{11};
    QTest::newRow("transparent") << QVariant(QStringLiteral("transparent")) << QList<int>{12};
    // A valid colour without a button, a value that is no colour and an empty variant all end with
    // no mark at all.
    QTest::newRow("no such colour") << QVariant(QStringLiteral("#123456")) << QList<int>{};
    QTest::newRow("not a colour") << QVariant(5) << QList<int>{};
    QTest::newRow("invalid") << QVariant() << QList<int>{};
}

void TestPickers::showColor()
{
    QFETCH(QVariant, value);
    QFETCH(QList<int>, marked);

    ColorDynamicWidget picker(nullptr);
    picker.init({{"isShape", true}});
    QSignalSpy spy(&picker, &ColorDynamicWidget::signalSetNewColor);
    // Marks index 0 first, so the rows that expect an empty list prove that showing an unknown
    // value clears an existing mark.
    press(colorButton(picker, "#333333"));
    picker.showObjCurrentStatus(value);
    QCOMPARE(checkedIndexes(picker), marked);
    // The one signal comes from the press above. Showing a value only moves the mark and must not
    // report a choice back.
    QCOMPARE(spy.count(), 1);
}

void TestPickers::unmatchedValueLetsTheOldChoiceBePickedAgain()
{
    ColorDynamicWidget picker(nullptr);
    picker.init({});
    QSignalSpy spy(&picker, &ColorDynamicWidget::signalSetNewColor);
    QToolButton *green = colorButton(picker, "#62de62");
    press(green);
    // No button has this colour, so the picker is left without a current choice. The next press on
    // green then counts as new, while in colorPress() a second press on the marked button stays
    // silent.
    picker.showObjCurrentStatus(QStringLiteral("#010101"));
    QVERIFY(!green->isChecked());

    press(green);
    QCOMPARE(spy.count(), 2);
    QVERIFY(green->isChecked());
}

void TestPickers::widthBuildAndShow()
{
    LineWidthDynamicWidget picker(nullptr);
    picker.init({{"btnWidth", 20}});
    // For this picker btnWidth sets the height of a row, not its width: six rows of 20 make 120,
    // and the width is 88.
    QCOMPARE(picker.size(), QSize(88, 120));
    const QList<QToolButton *> buttons = gridButtons(picker);
    QList<int> widths;
    for (QToolButton *button : buttons)
        widths << button->property("varLineWidth").toInt();
    QCOMPARE(widths, (QList<int>{2, 3, 4, 5, 6, 7}));
    QCOMPARE(buttons.first()->size(), QSize(88, 20));

    // The widths start at 2, so width w sits at index w - 2: 5 marks index 3.
    picker.showObjCurrentStatus(5);
    QCOMPARE(checkedIndexes(picker), QList<int>{3});
    // A floating-point value has to find its button as an integer does; text that is no number
    // clears the mark.
    picker.showObjCurrentStatus(2.0);
    QCOMPARE(checkedIndexes(picker), QList<int>{0});
    picker.showObjCurrentStatus(QStringLiteral("thick"));
    QCOMPARE(checkedIndexes(picker), QList<int>{});
}

void TestPickers::widthPress()
{
    LineWidthDynamicWidget picker(nullptr);
    picker.init({});
    QSignalSpy spy(&picker, &LineWidthDynamicWidget::signalSetNewLineWidth);
    const QList<QToolButton *> buttons = gridButtons(picker);
    // Makes index 2 the current choice without any press, so the press on it below has nothing to
    // report.
    picker.showObjCurrentStatus(4);
    press(buttons.at(2));
    QCOMPARE(spy.count(), 0);
    press(buttons.at(5));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), QVariant(7));

    QAction action(nullptr);
    // From here on choices go to the action. The picker's signal count therefore stays at the 1
    // reached above.
    picker.setMenuAction(&action);
    QSignalSpy triggered(&action, &QAction::triggered);
    press(buttons.at(0));
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(action.property("ObjStatus"), QVariant(2));
    QCOMPARE(spy.count(), 1);
}

void TestPickers::clickInAMenu_data()
{
    QTest::addColumn<QString>("menuKind");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("commands");

    // Runs each click with each menu class and both pickers. The expected number of commands
    // depends only on the click, never on the menu.
    for (const char *kind : {"menu", "sub-menu", "remain menu"}) {
        for (const bool colour : {true, false}) {
            const QByteArray name = QByteArray(kind) + (colour ? ", colour, " : ", width, ");
            QTest::newRow(name + "another") << kind << colour << "another" << 1;
            QTest::newRow(name + "the current one") << kind << colour << "current" << 0;
            // One command, not two: after the first press the button is already the current
            // choice.
            QTest::newRow(name + "double click on another") << kind << colour << "double" << 1;
            // The transparent button stands alone on the last row.
            if (colour)
                QTest::newRow(name + "an empty cell") << kind << colour << "empty" << 0;
        }
    }
}

// Carried by a widget action, a picker makes its choice on the press; the
// release must not reach the menu, which would trigger the entry again.
void TestPickers::clickInAMenu()
{
    QFETCH(QString, menuKind);
    QFETCH(bool, colour);
    QFETCH(QString, click);
    QFETCH(int, commands);

    std::unique_ptr<QMenu> menu = menuOfKind(menuKind);
    auto *action = new QWidgetAction(menu.get());
    DynamicPickerBox *picker = nullptr;
    QToolButton *current = nullptr;
    QToolButton *other = nullptr;
    if (colour) {
        auto *colorPicker = new ColorDynamicWidget(nullptr);
        colorPicker->init({{"isShape", true}});
        // Marks a colour before the menu opens, so that "current" and "another" name two definite
        // buttons.
        colorPicker->showObjCurrentStatus(QStringLiteral("#213faf"));
        current = colorButton(*colorPicker, "#213faf");
        other = colorButton(*colorPicker, "#eb4849");
        picker = colorPicker;
    } else {
        auto *widthPicker = new LineWidthDynamicWidget(nullptr);
        widthPicker->init({});
        // Width 3 is index 1; the other button, index 4, stands for width 6.
        widthPicker->showObjCurrentStatus(3);
        current = gridButtons(*widthPicker).at(1);
        other = gridButtons(*widthPicker).at(4);
        picker = widthPicker;
    }
    picker->setMenuAction(action);
    // The action takes ownership of the picker and the menu owns the action, so destroying the
    // menu frees all three.
    action->setDefaultWidget(picker);
    menu->addAction(action);
    // Two spies, because an entry can be triggered through the action or by the menu itself. Both
    // have to count the same.
    QSignalSpy triggered(action, &QAction::triggered);
    QSignalSpy chosen(menu.get(), &QMenu::triggered);
    // popup() returns at once, where exec() would block the test in the menu's own loop.
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QCOMPARE(picker->parentWidget(), menu.get());

    if (click == QLatin1String("another")) {
        QTest::mouseClick(other, Qt::LeftButton);
    } else if (click == QLatin1String("current")) {
        QTest::mouseClick(current, Qt::LeftButton);
    } else if (click == QLatin1String("double")) {
        // A real double click reaches a widget as press, release, double click and release; the
        // calls here send that sequence.
        QTest::mouseClick(other, Qt::LeftButton);
        QTest::mouseDClick(other, Qt::LeftButton);
        QTest::mouseRelease(other, Qt::LeftButton);
    } else {
        // The point (112, 80) is the middle of column 3 on row 2. Only column 0 of that row is
        // filled, so the click lands on the picker itself.
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(3 * 32 + 16, 2 * 32 + 16));
    }

    QCOMPARE(triggered.count(), commands);
    QCOMPARE(chosen.count(), commands);
    // A click that chooses nothing leaves the menu open.
    if (commands == 0)
        QVERIFY(menu->isVisible());
    // The mark has to agree with the count: it moves to the other button exactly when a command
    // was given.
    QVERIFY(current->isChecked() == (commands == 0));
    QVERIFY(other->isChecked() == (commands == 1));
}

// Outside a menu a press beside the buttons still reaches the window, so a
// pop-up around the picker can be dragged by it; a button's press is the
// choice and goes no further.
void TestPickers::embeddedPickerPassesFreeClicksOn()
{
    PressCounter window;
    auto *picker = new ColorDynamicWidget(&window);
    picker->init({{"isShape", true}});
    QSignalSpy spy(picker, &ColorDynamicWidget::signalSetNewColor);
    // The same empty cell as in the menu test, but here the press has to travel on to the parent.
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(3 * 32 + 16, 2 * 32 + 16));
    QCOMPARE(window.presses, 1);
    press(colorButton(*picker, "#eb4849"));
    QCOMPARE(window.presses, 1);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
