// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ROWMENUBUILDER_H
#define ROWMENUBUILDER_H

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QAction;
class QLabel;
class QMenu;
class QSlider;
class QToolButton;
class QWidget;

// Builds the animation row's "more" menu and the widgets it holds: plain
// entries and sub-menus named by their identifiers, widget entries, the
// effect option sub-menu, the trigger object sub-menu, the option grid of
// a property effect and the duration frame, each with its looks. The row
// decides what goes in and carries out the choices.
class RowMenuBuilder
{
public:
    // Builds into `menu`, which owns all that is added.
    explicit RowMenuBuilder(QMenu *menu);

    // An entry: text tr(id), dynamic property "ID" = id.
    QAction *addEntry(const QString &id);
    // A sub-menu named so.
    QMenu *addSubMenu(const QString &id);
    // A sub-menu `id` holding `widget` as its one entry: only the widget's
    // controls choose, a click beside them triggers nothing.
    void addWidgetEntry(const QString &id, QWidget *widget);
    // The effect option sub-menu `id`: one checkable entry per option (the
    // picture "<imageDir>64_64/<option>.png", tr(option), "ID" = id,
    // "effectoption" = the option), checked for `current`.
    QMenu *addOptionMenu(const QString &id, const QStringList &options, const QString &current, const QString &imageDir,
                         int fontSize);
    // The trigger object sub-menu `id` over `objects`, single-entry maps
    // {object id: name parts}: the objects from the last to the first,
    // each whose name has more than two parts, with "activeItem" = its id
    // and "Number" = its index in `objects`. None when `objects` is empty.
    QMenu *addTriggerMenu(const QString &id, const QList<QVariant> &objects);

    // A property effect's option grid for its "other_data" "State": 2
    // colours, 3 line widths; `valid` false for any other state.
    struct OptionGrid
    {
        bool valid = false;
        QStringList options;
        int columns = 0;
        QString iconFolder;
        QSize buttonSize;
    };
    static OptionGrid optionGridFor(int state, const QSize &iconSize);
    // The id an option button stores: the option itself, a line width as
    // its pixels ("2" for "line_2px"), as the property page's width picker
    // stores it.
    static QString optionButtonId(const QString &option);
    // Fills `parent` with the grid's option buttons, pictures
    // "<imageDir><iconFolder>/<option>.png", checked for `current`, and
    // fixes `parent`'s size to them.
    static QVector<QToolButton *> addOptionButtons(QWidget *parent, const OptionGrid &grid, const QString &imageDir,
                                                   const QString &current, int fontSize);

    // The duration frame: a slider of `width` less 50 over 1/10 s steps
    // and the value label, in `parent` of `width` by 40.
    struct Duration
    {
        QLabel *label = nullptr;
        QSlider *slider = nullptr;
    };
    static Duration addDurationFrame(QWidget *parent, int width, int margin, float seconds, int minimum, int maximum,
                                     int fontSize, const QString &accent);
    // A duration in seconds as the row shows and stores it: "0.5", "1.5", "5".
    static QString durationText(float seconds);

private:
    QMenu *m_menu;
};

#endif
