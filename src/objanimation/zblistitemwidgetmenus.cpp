// The row's "more" menu: trigger mode, effect option, duration, trigger
// object and deletion of one animation.
#include "objanimation/zblistitemwidget.h"

#include "common/checkedpicture.h"
#include "common/menuclickguard.h"
#include "common/menurunner.h"
#include "common/toolbuttonicons.h"
#include "menuwidgets/pickertables.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "panelforgelog.h"
#include "platform/treeitem.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Key of the chosen option in the record, in m_rowMap and in the change report. The option actions
// carry a property spelled the same way as a literal, so the two must stay alike.
const QString kEffectOption = QStringLiteral("effectoption");
// Both entry identifiers below are set on actions when the menu is built and compared in
// slotActionTriggerd to pick the branch.
const QString kEffectOptionEntry = QStringLiteral("ID_OBJANIMATION_ITEM_EFFECTOPTION");
const QString kTriggerEntry = QStringLiteral("ID_OBJANIMATION_ITEM_TRIGGER");
const QString kOptionList = QStringLiteral("m_effectOptionList");

// N is deduced from the argument, so tables of different lengths share this one function.
template<std::size_t N>
QStringList optionList(const std::array<const char *, N> &names)
{
    QStringList options;
    for (const char *name : names)
        options << QLatin1String(name);
    return options;
}

// A line width is stored as its pixel value ("2" for "line_2px"), the
// value the property page's width picker stores, so both read alike.
QString optionButtonId(const QString &option)
{
    // Anything without the mark, such as a colour, is its own id and passes through unchanged.
    if (!option.contains(QLatin1String("line_")))
        return option;
    // The 5 is the length of "line_"; a text in front of the mark is dropped with it.
    QString pixels = option.mid(option.indexOf(QLatin1String("line_")) + 5);
    if (pixels.endsWith(QLatin1String("px")))
        pixels.chop(2);
    return pixels;
}

// Six significant digits hide the float's rounding and drop trailing zeros: 1.4f gives "1.4" and
// 2.0f gives "2".
QString durationText(float seconds)
{
    return QString::number(double(seconds), 'g', 6);
}

// The visible text changes with the language, so slotActionTriggerd recognises an entry by its
// "ID" property alone.
QAction *addEntry(QMenu *menu, const QString &id)
{
    QAction *action = menu->addAction(ZBListItemWidget::translated(id));
    action->setProperty("ID", id);
    return action;
}

// A submenu is shown in its parent through its menuAction, so that action gets the "ID".
QMenu *addSubMenu(QMenu *menu, const QString &id)
{
    QMenu *subMenu = menu->addMenu(ZBListItemWidget::translated(id));
    subMenu->menuAction()->setProperty("ID", id);
    return subMenu;
}

// The entry is no choice of its own: only the widget's controls choose, so
// a click beside them must not reach the menu and trigger the entry.
void addWidgetEntry(QMenu *subMenu, QWidget *widget)
{
    new MenuClickGuard(widget);
    auto *action = new QWidgetAction(subMenu);
    // The action takes ownership of the widget and itself belongs to subMenu, so the frame is
    // deleted along with the submenu.
    action->setDefaultWidget(widget);
    subMenu->addAction(action);
}

} // namespace

// Expects a live record, since the effect and its current option are read through m_pTreeItem.
// Entries depend on the data: the effect option and trigger submenus appear only when there is
// something to offer.
QMenu *ZBListItemWidget::buildMoreMenu(const QVariantMap &settings)
{
    // Called for its side effect: it refreshes m_selectedObjects, so it has to run before the
    // trigger submenu is filled from that list.
    getSelectedObjectInfo(QString());
    // The menu is the row's child; everything built for it is the menu's,
    // so deleting the menu releases the whole of it.
    auto *menu = new QMenu(this);
    auto *durationFrame = new QFrame(menu);
    creatDurationFrame(durationFrame, settings);

    addEntry(menu, QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_CLICK"));
    addEntry(menu, QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS"));
    addEntry(menu, QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END"));

    const QString effectId = m_pTreeItem->data(QStringLiteral("interactiveType")).toString();
    // The two differ only for a property effect. Its options follow from the record's "other_data"
    // and are shown as a grid of buttons; other effects take theirs from the settings and get
    // plain checkable entries.
    if (effectDisplayName(effectId) != effectId) {
        creatMenuWidgetFrame(kEffectOptionEntry, settings, menu);
    } else if (const QStringList options = settings.value(kOptionList).toStringList(); !options.isEmpty()) {
        QMenu *optionMenu = addSubMenu(menu, kEffectOptionEntry);
        const QString current = m_pTreeItem->data(kEffectOption).toString();
        for (const QString &option : options) {
            QAction *action = optionMenu->addAction(
                PanelForge::CheckedPicture::icon(imagePath(QStringLiteral("64_64"), option)), translated(option));
            // All options share the submenu's "ID"; the "effectoption" property tells them apart
            // in the slot.
            action->setProperty("ID", kEffectOptionEntry);
            action->setProperty("effectoption", option);
            action->setCheckable(true);
            action->setChecked(option == current);
        }
        // Used for the item height and the side padding alike, as one arg() fills each %1. With
        // font size 12 it is 34: the 24 pixel icon set below plus 5 pixels of icon padding above
        // and beneath.
        const QString item = QString::number(2 * m_setFontSize + 10);
        optionMenu->setStyleSheet(
            QStringLiteral("QMenu {    background: #f0f0f0;    color: #000000;}QMenu::item {    height: %1px;     "
                           "border: 1px solid transparent;     margin: 0px 2px 0px 2px;     padding: 0px %1px 0px %1px; "
                           "}QMenu::item:selected {    border: 1px solid #3aa501;     border-radius:2px;    background: "
                           "#ffffff; }QMenu::item:checked {    border: 1px solid #3aa501;     border-radius:2px;    "
                           "background: #ffffff; }QMenu::icon{    padding: 5px 5px 5px 5px; }")
                .arg(item));
        auto *style = new QTMyIconStyle(optionMenu);
        style->setIconSize(2 * m_setFontSize);
        optionMenu->setStyle(style);
    }

    addWidgetEntry(addSubMenu(menu, QStringLiteral("ID_OBJANIMATION_ITEM_DURATION")), durationFrame);
    menu->addSeparator();

    if (!m_selectedObjects.isEmpty()) {
        QMenu *triggerMenu = addSubMenu(menu, kTriggerEntry);
        // Runs backwards, so the last object heads the submenu. "Number" keeps the index in
        // m_selectedObjects, not the menu position: with three objects the first entry carries 2.
        for (int k = m_selectedObjects.size() - 1; k >= 0; --k) {
            const QVariantMap object = m_selectedObjects.at(k).toMap();
            // Each element maps an object's id to its name parts; an empty map has no first entry
            // to read.
            if (object.isEmpty())
                continue;
            const QStringList parts = object.first().toStringList();
            // translatedObjectName needs more than two parts, so shorter lists get no entry.
            if (parts.size() <= 2)
                continue;
            // A name is shown as typed: its "&" is no shortcut mark.
            QString text = translatedObjectName(parts);
            QAction *action = triggerMenu->addAction(text.replace(QLatin1Char('&'), QLatin1String("&&")));
            action->setProperty("ID", kTriggerEntry);
            action->setProperty("activeItem", object.firstKey());
            action->setProperty("Number", k);
        }
    }
    menu->addSeparator();
    addEntry(menu, QStringLiteral("ID_OBJANIMATION_ITEM_DELETE"));

    // One connection is enough, because QMenu also emits triggered for choices made in its
    // submenus.
    connect(menu, &QMenu::triggered, this, &ZBListItemWidget::slotActionTriggerd);
    return menu;
}

void ZBListItemWidget::creatMoreMenu(const QVariantMap &settings)
{
    // The list page may rebuild the list from a choice made inside the
    // menu's loop; the guard keeps a menu already gone from being deleted.
    const QPointer<QMenu> menu = buildMoreMenu(settings);
    // Don't use the row's members after this call: a rebuilt list may have deleted the row, and
    // the menu as its child. Only the local pointer is read from here on, and deleting null does
    // nothing.
    MenuRunner::exec(menu, QCursor::pos());
    delete menu.data();
}

// Picks the option table by the record's "State" and sets the column count, icon folder and button
// size that creatOptionButtons reads from the members.
void ZBListItemWidget::creatMenuWidgetFrame(const QString &id, const QVariantMap &settings, QMenu *menu)
{
    const QVariantMap other = m_pTreeItem->data(QStringLiteral("other_data")).toMap();
    qCDebug(lcPanelForge) << "m_OtherMap:" << other;
    QStringList options;
    // A missing "State" reads as 0 and falls to the default, which leaves the options empty and
    // adds no entry.
    switch (other.value(QStringLiteral("State")).toInt()) {
    case 2:
        options = optionList(penColorPalette);
        m_nColumns = 6;
        m_strIconFolder = QStringLiteral("64_64");
        m_sizeOptionButton = m_setIconSize;
        break;
    case 3:
        options = optionList(lineWidthIconNames);
        m_nColumns = 1;
        m_strIconFolder = QStringLiteral("other");
        m_sizeOptionButton = QSize(100, m_setIconSize.height());
        break;
    default:
        break;
    }
    // The list is replaced in a copy, so the caller's settings keep their own options.
    QVariantMap grid = settings;
    grid.insert(kOptionList, options);

    auto *frame = new QFrame(menu);
    creatOptionButtons(frame, grid);
    m_pOptionFrame = frame;
    if (options.isEmpty()) {
        // The frame is still a child of the menu and would be shown along with it; hidden, it
        // waits to be deleted with the menu.
        frame->hide();
        return;
    }
    addWidgetEntry(addSubMenu(menu, id), frame);
}

// m_nColumns, m_strIconFolder and m_sizeOptionButton must be set before the call.
void ZBListItemWidget::creatOptionButtons(QWidget *parent, const QVariantMap &settings)
{
    m_nMargin = 2;
    const QStringList options = settings.value(kOptionList).toStringList();
    auto *grid = new QGridLayout(parent);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    const QString current = m_pTreeItem->data(kEffectOption).toString();
    const QString sheet =
        QStringLiteral("QToolButton{background-color:transparent;border:1px solid #f0f0f0;font-size: %1px;padding: "
                       "0px,0px,0px,0px;}QToolButton:pressed{background-color:transparent;border:2px solid "
                       "#3aa501;}QToolButton:checked{background-color:transparent;border:2px solid #3aa501;}")
            .arg(m_setFontSize);
    for (int i = 0; i < options.size(); ++i) {
        // The id has the form stored in the record, so the comparison below can mark the current
        // option; the picture is still found by the full option name.
        const QString id = optionButtonId(options.at(i));
        auto *button = new QToolButton(parent);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFixedSize(m_sizeOptionButton);
        button->setIcon(QIcon(setToolButtonIcons(imagePath(m_strIconFolder, options.at(i)), m_sizeOptionButton)));
        button->setIconSize(m_sizeOptionButton);
        button->setProperty("ID", id);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setChecked(id == current);
        button->setStyleSheet(sheet);
        button->setToolTip(translated(id));
        // Fills row by row: with 6 columns, button 7 lands in row 1, column 1, counting from 0.
        grid->addWidget(button, i / m_nColumns, i % m_nColumns, Qt::AlignCenter);
        connect(button, &QToolButton::clicked, this, &ZBListItemWidget::slotButtonClicked);
    }
    // Rounds up, so 13 options in 6 columns give (13 + 5) / 6 = 3 rows. The 4 added to the size
    // below covers the 2 pixel margins on both sides.
    const int rows = (options.size() + m_nColumns - 1) / m_nColumns;
    parent->setFixedSize(m_sizeOptionButton.width() * m_nColumns + 4, m_sizeOptionButton.height() * rows + 4);
    // creatDurationFrame computes its width from this margin; left at 2, the next duration frame
    // would come out 15 pixels narrower.
    m_nMargin = 5;
}

void ZBListItemWidget::creatDurationFrame(QWidget *parent, const QVariantMap &settings)
{
    Q_UNUSED(settings)
    const int m = m_nMargin;
    // With items 40 wide and a margin of 5 this is 185, which leaves the slider 135.
    const int width = 4 * m_sizeItem.width() + 5 * m;

    m_pDurationLabel = new QLabel(parent);
    m_pDurationLabel->setFixedSize(40, 40);
    m_pDurationLabel->setAlignment(Qt::AlignCenter);
    m_pDurationLabel->setText(durationText(m_fDuration) + QLatin1Char('s'));
    m_pDurationLabel->setStyleSheet(QStringLiteral("QLabel{font-size: %1px;color: #333333;}").arg(m_setFontSize));

    m_pDurationSlider = new QSlider(Qt::Horizontal, parent);
    m_pDurationSlider->setFixedSize(width - 50, 40);
    // The slider counts tenths of a second, so both limits are in tenths too.
    m_pDurationSlider->setRange(m_nMinimum, m_nMaximum);
    // In single precision, as the record's value was read: 1.4 gives 14.
    m_pDurationSlider->setValue(int(m_fDuration * 10.0f));
    m_pDurationSlider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{background-color:grey;border:0px solid "
                       "%1;height:6px;margin:0px 0px;left:12px;right:12px;}QSlider::handle:horizontal{background-"
                       "color:white;border:3px solid %1;border-radius:13px;width:20;height:20;margin:-10px -2px -10px "
                       "-2px;}QSlider::sub-page:horizontal{background-color:%1;}QSlider::add-page:horizontal{width:0px;}")
            .arg(m_strColor));

    parent->setFixedSize(width, 40);
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(m, 0, m, 0);
    layout->setSpacing(m);
    layout->addWidget(m_pDurationSlider);
    layout->addWidget(m_pDurationLabel);
    // Connected only after the range and value are set; otherwise building the menu would itself
    // report a duration change.
    connect(m_pDurationSlider, &QSlider::valueChanged, this, &ZBListItemWidget::onValueChanged);
}

// Runs for each slider step. Going from 10 to 14 reports 1.0 as the old value, shows "1.4s" and
// stores the text "1.4" in the record.
void ZBListItemWidget::onValueChanged(int value)
{
    if (!m_pTreeItem)
        return;
    // Must come before the assignment, while m_fDuration still holds the old value.
    setSignalClickButton(QStringLiteral("duration"), m_fDuration);
    m_fDuration = float(value) / 10.0f;
    const QString text = durationText(m_fDuration);
    qCDebug(lcPanelForge) << "void ZBListItemWidget::onValueChanged::strNum:" << text;
    if (m_pDurationLabel)
        m_pDurationLabel->setText(text + QLatin1Char('s'));
    m_pTreeItem->setData(QStringLiteral("duration"), text);
}

void ZBListItemWidget::slotActionTriggerd(QAction *actionFrom)
{
    // A choice made after the record's model went changes nothing.
    if (!actionFrom || !m_pTreeItem)
        return;
    const QString id = actionFrom->property("ID").toString();
    qCDebug(lcPanelForge) << "ZBListItemWidget::slotActionTriggerd:strID:" << id << "strName:" << actionFrom->text();
    // A widget entry (the duration frame, an option grid) has no "ID": its
    // controls report their own changes, and the entry itself chooses nothing.
    if (id.isEmpty())
        return;
    if (id == kTriggerEntry) {
        const QString chosen = actionFrom->property("activeItem").toString();
        // The current trigger is read from the row's own property, not from the record; choosing
        // it again changes and reports nothing.
        const QString current = property("activeItem").toString();
        if (chosen == current)
            return;
        // Done before the signal, so receivers find the row already switched to the new trigger.
        setActiveItem(chosen, current);
        Q_EMIT signalActionTriggerd(this, actionFrom);
    } else if (id == kEffectOptionEntry) {
        // Reports the old option, so it has to precede setData. m_rowMap is then updated to match
        // the record, and signalActionTriggerd is not emitted on this path.
        setSignalClickButton(kEffectOption, m_pTreeItem->data(kEffectOption));
        const QString option = actionFrom->property("effectoption").toString();
        m_pTreeItem->setData(kEffectOption, option);
        m_rowMap.insert(kEffectOption, option);
    } else {
        // For the activation modes and deletion the row changes nothing itself; it leaves the work
        // to the signal's receivers.
        Q_EMIT signalActionTriggerd(this, actionFrom);
    }
}
