// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zblistwidget.h"

#include <QCheckBox>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

namespace {

// Unticked rows show no box at all outside the selection mode.
const char PlainBoxStyle[] =
    "QCheckBox::indicator:unchecked{background-color:transparent;}"
    "QCheckBox::indicator:unchecked:disabled{background-color:transparent;}"
    "QCheckBox::indicator:unchecked:hover{background-color:transparent;}"
    "QCheckBox::indicator:checked{image: url(:/Image/sliderimage/checkbox_down.png);}"
    "QCheckBox::indicator:indeterminate{background-color:transparent;}";

// Set by setMode(1). Unlike the plain style it gives the unticked states an image, so the user
// sees what can be ticked.
const char SelectionBoxStyle[] =
    "QCheckBox::indicator:unchecked{image: url(:/Image/sliderimage/checkbox_normal.png);}"
    "QCheckBox::indicator:unchecked:disabled{image: url(:/Image/sliderimage/checkbox_normal.png);}"
    "QCheckBox::indicator:unchecked:hover{image: url(:/Image/sliderimage/checkbox_normal.png);}"
    "QCheckBox::indicator:checked{image: url(:/Image/sliderimage/checkbox_down.png);}"
    "QCheckBox::indicator:indeterminate{image: url(:/Image/sliderimage/checkbox_normal.png);}";

const char ListStyle[] =
    "QListWidget{background:white;color:#333333;border:0px solid gray;padding:0px;}"
    "QListWidget::item{width:160px;height:30px;border:0px solid gray;padding:5px;padding-left:10px;}"
    "QListWidget::item:hover{background:#F5F5F5;color:#333333;}";

// Holds the caller's value on the row's box, not on its item; both click slots read it from there.
const char DataProperty[] = "data";

} // namespace

ZBListWidget::ZBListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

void ZBListWidget::init(const QVariantMap &map)
{
    m_initMap = map;
    m_nMode = 0;
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setStyleSheet(QLatin1String(ListStyle));
    // Unique, so a repeated init does not make one click emit twice.
    connect(this, &QListWidget::itemClicked, this, &ZBListWidget::sltItemClicked, Qt::UniqueConnection);
}

void ZBListWidget::addShortcutItem(const QIcon &icon, const QString &name, const QVariant &data)
{
    auto *item = new QListWidgetItem(this);
    auto *box = new QCheckBox(this);
    box->setProperty(DataProperty, data);
    box->setIcon(icon);
    box->setIconSize(QSize(30, 30));
    // Mode 0 form: the box still emits clicked, yet a click can't tick it.
    box->setCheckable(false);
    box->setToolTip(name);
    box->setText(box->fontMetrics().elidedText(name, Qt::ElideRight, box->width()));
    box->setStyleSheet(QLatin1String(PlainBoxStyle));
    setItemWidget(item, box);
    // A click the box takes doesn't reach the list, so itemClicked stays silent and this second
    // route is needed.
    connect(box, &QCheckBox::clicked, this, &ZBListWidget::sltBoxClicked);
}

QCheckBox *ZBListWidget::checkBoxAt(int row) const
{
    return qobject_cast<QCheckBox *>(itemWidget(item(row)));
}

void ZBListWidget::clearShortcuts()
{
    // Backwards, so taking a row doesn't shift those still to come; takeItem hands over ownership,
    // hence the delete.
    for (int row = count() - 1; row >= 0; --row) {
        removeItemWidget(item(row));
        delete takeItem(row);
    }
    m_checkedItems.clear();
}

// Mode 1 starts ticking with the boxes clear; any other value ends it and deletes the ticked rows.
// With four rows, and rows 1 and 3 ticked, setMode(0) collects those two items, makes the other
// boxes untickable and leaves two rows. Deletion waits until the loop is over because it would
// shift the rows being counted.
void ZBListWidget::setMode(int mode)
{
    m_nMode = mode;
    for (int row = 0; row < count(); ++row) {
        QCheckBox *box = checkBoxAt(row);
        if (!box)
            continue;
        if (mode == 1) {
            box->setStyleSheet(QLatin1String(SelectionBoxStyle));
            box->setCheckable(true);
            box->setChecked(false);
        } else {
            box->setStyleSheet(QLatin1String(PlainBoxStyle));
            if (box->isChecked())
                m_checkedItems.append(item(row));
            else
                box->setCheckable(false);
        }
    }
    deleteCheckedItems();
}

void ZBListWidget::deleteCheckedItems()
{
    if (m_nMode != 1) {
        for (QListWidgetItem *checked : qAsConst(m_checkedItems)) {
            removeItemWidget(checked);
            // The row is looked up anew for each item: once row 1 is gone, the item from row 3 is
            // at row 2.
            delete takeItem(row(checked));
        }
    }
    m_checkedItems.clear();
}

void ZBListWidget::paintEvent(QPaintEvent *event)
{
    // The list paints into its viewport, so the background goes there too.
    QStyleOption option;
    option.initFrom(this);
    {
        // The inner block ends this painter before the base handler opens its own on the viewport.
        QPainter painter(viewport());
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    QListWidget::paintEvent(event);
}

void ZBListWidget::sltItemClicked(QListWidgetItem *item)
{
    if (m_nMode != 0)
        return;
    if (QWidget *box = itemWidget(item))
        emit sigItemClicked(box->property(DataProperty));
}

void ZBListWidget::sltBoxClicked()
{
    if (m_nMode != 0)
        return;
    // sender() is null on a direct call, which then emits nothing.
    if (QObject *box = sender())
        emit sigItemClicked(box->property(DataProperty));
}
