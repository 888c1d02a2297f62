// SPDX-License-Identifier: LGPL-2.1-or-later
// The animation row's menu builder on its own: entries and sub-menus, the
// effect option and trigger object sub-menus, a property effect's option
// grid and the duration frame.
#include "common/menuclickguard.h"
#include "objanimation/rowmenubuilder.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

class TestRowMenuBuilder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries();
    void widgetEntry();
    void optionMenu();
    void triggerMenu();
    void noTriggerMenuWithoutObjects();
    void optionGrids_data();
    void optionGrids();
    void optionButtonIds_data();
    void optionButtonIds();
    void optionButtons_data();
    void optionButtons();
    void durationFrame_data();
    void durationFrame();
};

void TestRowMenuBuilder::entries()
{
    QMenu menu;
    RowMenuBuilder builder(&menu);
    QAction *entry = builder.addEntry("ID_OBJANIMATION_ITEM_DELETE");
    QMenu *subMenu = builder.addSubMenu("ID_OBJANIMATION_ITEM_DURATION");
    QCOMPARE(menu.actions().size(), 2);
    QCOMPARE(entry->text(), QStringLiteral("ID_OBJANIMATION_ITEM_DELETE"));
    QCOMPARE(entry->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_ITEM_DELETE"));
    QCOMPARE(subMenu->parent(), &menu);
    QCOMPARE(subMenu->menuAction()->text(), QStringLiteral("ID_OBJANIMATION_ITEM_DURATION"));
    QCOMPARE(subMenu->menuAction()->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_ITEM_DURATION"));
}

void TestRowMenuBuilder::widgetEntry()
{
    QMenu menu;
    auto *frame = new QFrame(&menu);
    RowMenuBuilder(&menu).addWidgetEntry("ID_OBJANIMATION_ITEM_DURATION", frame);
    QCOMPARE(menu.actions().size(), 1);
    QMenu *subMenu = menu.actions().first()->menu();
    QVERIFY(subMenu);
    QCOMPARE(subMenu->actions().size(), 1);
    auto *action = qobject_cast<QWidgetAction *>(subMenu->actions().first());
    QVERIFY(action);
    QCOMPARE(action->defaultWidget(), frame);
    // A click beside the frame's controls chooses nothing.
    QVERIFY(frame->findChild<MenuClickGuard *>(QString(), Qt::FindDirectChildrenOnly));
}

void TestRowMenuBuilder::optionMenu()
{
    QMenu menu;
    QMenu *options = RowMenuBuilder(&menu).addOptionMenu("ID_OBJANIMATION_ITEM_EFFECTOPTION", {"left", "right", "top"},
                                                         "right", "/nowhere/", 14);
    QCOMPARE(options->menuAction()->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_ITEM_EFFECTOPTION"));
    QStringList names;
    QStringList checked;
    for (QAction *action : options->actions()) {
        QCOMPARE(action->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_ITEM_EFFECTOPTION"));
        QVERIFY(action->isCheckable());
        names << action->property("effectoption").toString();
        if (action->isChecked())
            checked << action->text();
    }
    QCOMPARE(names, QStringList({"left", "right", "top"}));
    QCOMPARE(checked, QStringList{"right"});
    // Entries 2 x 14 + 10 high, icons twice the font size.
    QVERIFY(options->styleSheet().contains(QLatin1String("height: 38px;")));
    QVERIFY(options->styleSheet().contains(QLatin1String("padding: 0px 38px 0px 38px;")));
    QCOMPARE(options->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, options), 28);
}

void TestRowMenuBuilder::triggerMenu()
{
    const QList<QVariant> objects{QVariantMap{{"o1", QStringList{"Rect", "1", "Rect"}}},
                                  QVariantMap{{"o2", QStringList{"Line", "Line"}}},
                                  QVariantMap(),
                                  QVariantMap{{"o4", QStringList{"Box", "4&5", "Te&xt"}}}};
    QMenu menu;
    QMenu *triggers = RowMenuBuilder(&menu).addTriggerMenu("ID_OBJANIMATION_ITEM_TRIGGER", objects);
    QVERIFY(triggers);
    QCOMPARE(triggers->menuAction()->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_ITEM_TRIGGER"));
    // Last object first; a name of two parts or fewer gets no entry; an
    // "&" of a name is shown, no shortcut mark.
    QStringList entries;
    for (QAction *action : triggers->actions()) {
        QCOMPARE(action->property("ID").toString(), QStringLiteral("ID_OBJANIMATION_ITEM_TRIGGER"));
        entries << QStringLiteral("%1 %2 %3").arg(action->property("activeItem").toString(), action->text(),
                                                  action->property("Number").toString());
    }
    QCOMPARE(entries, QStringList({"o4 Te&&xt_4&&5 3", "o1 Rect_1 0"}));
}

void TestRowMenuBuilder::noTriggerMenuWithoutObjects()
{
    QMenu menu;
    QVERIFY(!RowMenuBuilder(&menu).addTriggerMenu("ID_OBJANIMATION_ITEM_TRIGGER", {}));
    QVERIFY(menu.actions().isEmpty());
}

void TestRowMenuBuilder::optionGrids_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QSize>("buttonSize");
    QTest::newRow("colours") << 2 << true << 12 << "#333333" << 6 << "64_64" << QSize(30, 28);
    QTest::newRow("line widths") << 3 << true << 6 << "line_2px" << 1 << "other" << QSize(100, 28);
    QTest::newRow("another state") << 1 << false << 0 << "" << 0 << "" << QSize();
}

void TestRowMenuBuilder::optionGrids()
{
    QFETCH(int, state);
    const RowMenuBuilder::OptionGrid grid = RowMenuBuilder::optionGridFor(state, QSize(30, 28));
    QTEST(grid.valid, "valid");
    QTEST(int(grid.options.size()), "options");
    QTEST(grid.options.value(0), "first");
    QTEST(grid.columns, "columns");
    QTEST(grid.iconFolder, "folder");
    QTEST(grid.buttonSize, "buttonSize");
}

void TestRowMenuBuilder::optionButtonIds_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("id");
    QTest::newRow("colour") << "#eb4849" << "#eb4849";
    QTest::newRow("thinnest") << "line_2px" << "2";
    QTest::newRow("thickest") << "line_7px" << "7";
    QTest::newRow("an option") << "left" << "left";
}

void TestRowMenuBuilder::optionButtonIds()
{
    QFETCH(QString, option);
    QTEST(RowMenuBuilder::optionButtonId(option), "id");
}

void TestRowMenuBuilder::optionButtons_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("colours in 2 rows of 6")
        << 2 << "#fa8f27"
        << QStringList{"#333333", "#213faf", "#eb4849", "#fa8f27", "#fce51d", "#62de62",
                       "#24ccfd", "#0186d5", "#f251d5", "#7b17b5", "#999999", "#ffffff"}
        << "#fa8f27" << QSize(6 * 30 + 4, 2 * 28 + 4);
    QTest::newRow("widths in one column") << 3 << "4" << QStringList{"2", "3", "4", "5", "6", "7"} << "4"
                                          << QSize(100 + 4, 6 * 28 + 4);
    QTest::newRow("nothing checked") << 3 << "" << QStringList{"2", "3", "4", "5", "6", "7"} << ""
                                     << QSize(100 + 4, 6 * 28 + 4);
}

void TestRowMenuBuilder::optionButtons()
{
    QFETCH(int, state);
    QFETCH(QString, current);
    QFETCH(QStringList, ids);
    const RowMenuBuilder::OptionGrid grid = RowMenuBuilder::optionGridFor(state, QSize(30, 28));
    QFrame frame;
    const QVector<QToolButton *> buttons = RowMenuBuilder::addOptionButtons(&frame, grid, "/nowhere/", current, 14);
    QCOMPARE(buttons.size(), ids.size());
    auto *layout = qobject_cast<QGridLayout *>(frame.layout());
    QVERIFY(layout);
    QStringList checked;
    for (int i = 0; i < buttons.size(); ++i) {
        QToolButton *button = buttons.at(i);
        QCOMPARE(button->parent(), &frame);
        QCOMPARE(button->property("ID").toString(), ids.at(i));
        QCOMPARE(button->toolTip(), ids.at(i));
        QCOMPARE(button->size(), grid.buttonSize);
        QVERIFY(button->isCheckable());
        QCOMPARE(layout->itemAtPosition(i / grid.columns, i % grid.columns)->widget(), button);
        if (button->isChecked())
            checked << button->property("ID").toString();
    }
    QTEST(checked.join(QLatin1Char(',')), "checked");
    QTEST(frame.size(), "frame");
}

void TestRowMenuBuilder::durationFrame_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("half a second") << 0.5f << 5 << "0.5s";
    // Read in single precision, as the record's text is: 1.4 gives 14.
    QTest::newRow("1.4 s") << 1.4f << 14 << "1.4s";
    QTest::newRow("the longest") << 5.0f << 50 << "5s";
}

void TestRowMenuBuilder::durationFrame()
{
    QFETCH(float, seconds);
    QFrame frame;
    const RowMenuBuilder::Duration duration =
        RowMenuBuilder::addDurationFrame(&frame, 235, 5, seconds, 1, 50, 12, QStringLiteral("#3aa501"));
    QVERIFY(duration.label && duration.slider);
    QCOMPARE(duration.slider->parent(), &frame);
    QTEST(duration.slider->value(), "value");
    QTEST(duration.label->text(), "label");
    QCOMPARE(duration.slider->minimum(), 1);
    QCOMPARE(duration.slider->maximum(), 50);
    QCOMPARE(duration.slider->size(), QSize(185, 40));
    QCOMPARE(duration.label->size(), QSize(40, 40));
    QCOMPARE(frame.size(), QSize(235, 40));
    QVERIFY(duration.slider->styleSheet().contains(QLatin1String("border:3px solid #3aa501;")));
    QVERIFY(duration.label->styleSheet().contains(QLatin1String("font-size: 12px;")));
    QCOMPARE(RowMenuBuilder::durationText(seconds), duration.label->text().chopped(1));
}

QTEST_MAIN(TestRowMenuBuilder)
#include "tst_rowmenubuilder.moc"
