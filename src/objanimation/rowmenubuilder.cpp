// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/rowmenubuilder.h"

#include "common/checkedpicture.h"
#include "common/menuclickguard.h"
#include "common/toolbuttonicons.h"
#include "menuwidgets/pickertables.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "objanimation/zblistitemwidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Fills a row's menu with entries that say what was chosen through dynamic properties, because
// their texts are translated. addEntry and addSubMenu do the naming, and the other menu methods
// build on addSubMenu. For a property effect, optionGridFor picks the names, columns and sizes,
// and addOptionButtons turns them into buttons. No signal is connected here: the row connects the
// menu and the returned widgets, then reads the properties back. The menu pointer is the only
// state, and the grid and duration methods do without it.
template<std::size_t N>
QStringList optionList(const std::array<const char *, N> &names)
{
    QStringList options;
    for (const char *name : names)
        options << QLatin1String(name);
    return options;
}

QString optionMenuSheet(int fontSize)
{
    // arg() puts the same number in place of every %1, so the item height and the side paddings
    // stay equal: font size 14 gives 38px for each.
    return QStringLiteral("QMenu {    background: #f0f0f0;    color: #000000;}QMenu::item {    height: %1px;     "
                          "border: 1px solid transparent;     margin: 0px 2px 0px 2px;     padding: 0px %1px 0px %1px; "
                          "}QMenu::item:selected {    border: 1px solid #3aa501;     border-radius:2px;    background: "
                          "#ffffff; }QMenu::item:checked {    border: 1px solid #3aa501;     border-radius:2px;    "
                          "background: #ffffff; }QMenu::icon{    padding: 5px 5px 5px 5px; }")
        .arg(QString::number(2 * fontSize + 10));
}

}

RowMenuBuilder::RowMenuBuilder(QMenu *menu)
    : m_menu(menu)
{
}

QAction *RowMenuBuilder::addEntry(const QString &id)
{
    QAction *action = m_menu->addAction(ZBListItemWidget::translated(id));
    action->setProperty("ID", id);
    return action;
}

QMenu *RowMenuBuilder::addSubMenu(const QString &id)
{
    QMenu *subMenu = m_menu->addMenu(ZBListItemWidget::translated(id));
    // A sub-menu appears in its parent as its menuAction, so the "ID" goes there, on an action as
    // for a plain entry, and not on the QMenu.
    subMenu->menuAction()->setProperty("ID", id);
    return subMenu;
}

void RowMenuBuilder::addWidgetEntry(const QString &id, QWidget *widget)
{
    QMenu *subMenu = addSubMenu(id);
    new MenuClickGuard(widget);
    auto *action = new QWidgetAction(subMenu);
    // The action takes ownership of `widget` and belongs to the sub-menu itself, so the caller
    // must not delete the widget separately.
    action->setDefaultWidget(widget);
    subMenu->addAction(action);
}

QMenu *RowMenuBuilder::addOptionMenu(const QString &id, const QStringList &options, const QString &current,
                                     const QString &imageDir, int fontSize)
{
    QMenu *optionMenu = addSubMenu(id);
    for (const QString &option : options) {
        // Nothing is put between the first two parts, so `imageDir` has to end with its separator.
        // The four-argument arg() fills all markers in one pass, so a "%1" inside a path or option
        // is left as it is.
        const QString picture =
            QStringLiteral("%1%2/%3.%4").arg(imageDir, QStringLiteral("64_64"), option, QStringLiteral("png"));
        QAction *action =
            optionMenu->addAction(PanelForge::CheckedPicture::icon(picture), ZBListItemWidget::translated(option));
        // Every option carries the sub-menu's id: the row's slot branches on "ID" first and only
        // then reads "effectoption" to learn which one was picked.
        action->setProperty("ID", id);
        action->setProperty("effectoption", option);
        action->setCheckable(true);
        action->setChecked(option == current);
    }
    optionMenu->setStyleSheet(optionMenuSheet(fontSize));
    auto *style = new QTMyIconStyle(optionMenu);
    // The icon and the sheet's 5px icon padding above and below make up the item height: for font
    // size 12, 24 + 10 = 34.
    style->setIconSize(2 * fontSize);
    optionMenu->setStyle(style);
    return optionMenu;
}

QMenu *RowMenuBuilder::addTriggerMenu(const QString &id, const QList<QVariant> &objects)
{
    if (objects.isEmpty())
        return nullptr;
    QMenu *triggerMenu = addSubMenu(id);
    for (int k = objects.size() - 1; k >= 0; --k) {
        const QVariantMap object = objects.at(k).toMap();
        if (object.isEmpty())
            continue;
        const QStringList parts = object.first().toStringList();
        // translatedObjectName reads parts 1 and 2, so three are needed. The row splits the name
        // at "_" and appends the type: "a_7" of type "T" gives "a", "7", "T" and is shown as "T_7"
        // when "T" has no translation, while a name without "_" gives two parts and is left out.
        if (parts.size() <= 2)
            continue;
        // A name is shown as typed: its "&" is no shortcut mark.
        QString text = ZBListItemWidget::translatedObjectName(parts);
        QAction *action = triggerMenu->addAction(text.replace(QLatin1Char('&'), QLatin1String("&&")));
        action->setProperty("ID", id);
        action->setProperty("activeItem", object.firstKey());
        action->setProperty("Number", k);
    }
    return triggerMenu;
}

RowMenuBuilder::OptionGrid RowMenuBuilder::optionGridFor(int state, const QSize &iconSize)
{
    OptionGrid grid;
    // The states are the numbers PropertyButtons::otherData stores from kColorKind and kWidthKind,
    // so they have to change together. Line-width buttons are 100 wide whatever the icon size, and
    // only their height follows it.
    if (state == 2)
        grid = {true, optionList(penColorPalette), 6, QStringLiteral("64_64"), iconSize};
    else if (state == 3)
        grid = {true, optionList(lineWidthIconNames), 1, QStringLiteral("other"), QSize(100, iconSize.height())};
    return grid;
}

QString RowMenuBuilder::optionButtonId(const QString &option)
{
    if (!option.contains(QLatin1String("line_")))
        return option;
    // The 5 is the length of "line_": "line_7px" is cut to "7px", then to "7". Without the "px"
    // ending, the rest is kept whole.
    QString pixels = option.mid(option.indexOf(QLatin1String("line_")) + 5);
    if (pixels.endsWith(QLatin1String("px")))
        pixels.chop(2);
    return pixels;
}

QVector<QToolButton *> RowMenuBuilder::addOptionButtons(QWidget *parent, const OptionGrid &grid,
                                                        const QString &imageDir, const QString &current, int fontSize)
{
    const QStringList &options = grid.options;
    const QSize &buttonSize = grid.buttonSize;
    QVector<QToolButton *> buttons;
    auto *layout = new QGridLayout(parent);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(0);
    const QString sheet =
        QStringLiteral("QToolButton{background-color:transparent;border:1px solid #f0f0f0;font-size: %1px;padding: "
                       "0px,0px,0px,0px;}QToolButton:pressed{background-color:transparent;border:2px solid "
                       "#3aa501;}QToolButton:checked{background-color:transparent;border:2px solid #3aa501;}")
            .arg(fontSize);
    // A default OptionGrid has 0 columns; at least one keeps the divisions below from dividing by
    // zero.
    const int perRow = qMax(1, grid.columns);
    for (int i = 0; i < options.size(); ++i) {
        const QString id = optionButtonId(options.at(i));
        auto *button = new QToolButton(parent);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFixedSize(buttonSize);
        // The picture goes by the option's full name, while "ID", the check mark and the tooltip
        // go by the shortened id, so `current` has to be given as an id: "2", not "line_2px".
        const QString picture =
            QStringLiteral("%1%2/%3.%4").arg(imageDir, grid.iconFolder, options.at(i), QStringLiteral("png"));
        button->setIcon(QIcon(setToolButtonIcons(picture, buttonSize)));
        button->setIconSize(buttonSize);
        button->setProperty("ID", id);
        button->setAutoRaise(true);
        // No button group makes the choice exclusive. The row's click slot does it, setting each
        // button's check mark by comparing its "ID" with the clicked one.
        button->setCheckable(true);
        button->setChecked(id == current);
        button->setStyleSheet(sheet);
        button->setToolTip(ZBListItemWidget::translated(id));
        // Row by row from the left: with 6 columns, option 8 lands in row 1, column 2.
        layout->addWidget(button, i / perRow, i % perRow, Qt::AlignCenter);
        buttons << button;
    }
    // Rounded up, so a part-filled last row counts: 13 options in 6 columns give 18 / 6 = 3. The 4
    // added to each side of the frame is twice the layout's margin of 2 and has to follow it.
    const int rows = (options.size() + perRow - 1) / perRow;
    parent->setFixedSize(buttonSize.width() * perRow + 4, buttonSize.height() * rows + 4);
    return buttons;
}

RowMenuBuilder::Duration RowMenuBuilder::addDurationFrame(QWidget *parent, int width, int margin, float seconds,
                                                          int minimum, int maximum, int fontSize, const QString &accent)
{
    Duration duration;
    duration.label = new QLabel(parent);
    duration.label->setFixedSize(40, 40);
    duration.label->setAlignment(Qt::AlignCenter);
    duration.label->setText(durationText(seconds) + QLatin1Char('s'));
    duration.label->setStyleSheet(QStringLiteral("QLabel{font-size: %1px;color: #333333;}").arg(fontSize));

    duration.slider = new QSlider(Qt::Horizontal, parent);
    duration.slider->setFixedSize(width - 50, 40);
    // The range is set first because setValue clamps to it: with the row's 1 to 50, 7.5 s would
    // stand at 50. The row connects valueChanged only after this method returns, so placing the
    // slider here writes nothing to the record.
    duration.slider->setRange(minimum, maximum);
    // In single precision, as the record's value was read: 1.4 gives 14.
    duration.slider->setValue(int(seconds * 10.0f));
    duration.slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{background-color:grey;border:0px solid "
                       "%1;height:6px;margin:0px 0px;left:12px;right:12px;}QSlider::handle:horizontal{background-"
                       "color:white;border:3px solid %1;border-radius:13px;width:20;height:20;margin:-10px -2px -10px "
                       "-2px;}QSlider::sub-page:horizontal{background-color:%1;}QSlider::add-page:horizontal{width:0px;}")
            .arg(accent));

    parent->setFixedSize(width, 40);
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(margin, 0, margin, 0);
    layout->setSpacing(margin);
    layout->addWidget(duration.slider);
    layout->addWidget(duration.label);
    return duration;
}

QString RowMenuBuilder::durationText(float seconds)
{
    // Six significant digits hide the float's rounding tail, and 'g' drops trailing zeros: 1.4f
    // widens to about 1.39999998 and still gives "1.4".
    return QString::number(double(seconds), 'g', 6);
}
