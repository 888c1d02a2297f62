// SPDX-License-Identifier: LGPL-2.1-or-later
// The list page: construction, the list built from the slide's animation
// model, the numbers shown on the rows, the deletion queue and the group
// look-ups; the selection in step with the canvas; moves, trigger changes
// and deletion; the button bar with its effect menu and play states.
#include "objanimation/zbsetlistwidget.h"

#include "common/activeslide.h"
#include "common/framekeys.h"
#include "common/menurunner.h"
#include "host/izbslide.h"
#include "objanimation/animationlistview.h"
#include "objanimation/animationrecord.h"
#include "objanimation/effectmenu.h"
#include "objanimation/listbar.h"
#include "objanimation/listgroups.h"
#include "objanimation/listorder.h"
#include "objanimation/listplay.h"
#include "objanimation/listrowsettings.h"
#include "objanimation/listselection.h"
#include "objanimation/zblistitemwidget.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kSlide = QStringLiteral("slide");
const QString kActiveItem = QStringLiteral("activeItem");
const QString kActiveMode = QStringLiteral("activeMode");
const QString kActionIndex = QStringLiteral("actionIndex");
const QString kMoveUp = QStringLiteral("ID_OBJANIMATION_ITEM_MOVEUP");
const QString kMoveDown = QStringLiteral("ID_OBJANIMATION_ITEM_MOVEDOWN");
const QString kAdd = QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM");
const QString kChanged = QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED");
const QString kTrigger = QStringLiteral("ID_OBJANIMATION_ITEM_TRIGGER");
const QString kDelete = QStringLiteral("ID_OBJANIMATION_ITEM_DELETE");
const QString kEffectOption = QStringLiteral("effectoption");
const QString kInteractiveType = QStringLiteral("interactiveType");

const char *const kListSheet =
    "QListWidget{background: #f0f0f0;color:#19649F;border:0px solid gray;padding:0px -2px 5px "
    "5px;}QListWidget::item{width:94px;height:35px;border:0px solid "
    "gray;padding-left:8px;}QListWidget::item:!selected{}QListWidget::item:selected:active{background:#c5e0b3;color:#"
    "19649F;}QListWidget::item:selected{background:#c5e0b3;color:#19649F;}";

} // namespace

ZBSetListWidget::ZBSetListWidget(QWidget *parent)
    : QWidget(parent)
{
}

ZBSetListWidget::~ZBSetListWidget() = default;

void ZBSetListWidget::init(const QVariantMap &map)
{
    m_nWidth = map.contains(QStringLiteral("width")) ? map.value(QStringLiteral("width")).toInt() : 260;
    setFixedWidth(m_nWidth);
    m_nFontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    m_buttonSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    m_buttonPlus = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonPlus);
    m_strImageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);

    const ListBar bar = ListBar::build(this, m_nWidth, m_strImageDir);
    m_pBtnFrame = bar.frame;
    m_pPlayBtn = bar.play;
    m_pAddBtn = bar.add;
    m_pChangeBtn = bar.change;
    m_pUpBtn = bar.up;
    m_pDownBtn = bar.down;
    for (QToolButton *button : {m_pPlayBtn, m_pAddBtn, m_pChangeBtn, m_pUpBtn, m_pDownBtn})
        connect(button, &QToolButton::clicked, this, &ZBSetListWidget::slotButtonClicked);
    retranslateUi();

    m_ListWidget = new AnimationListView(this);
    m_ListWidget->setFixedWidth(m_nWidth);
    m_ListWidget->setFocusPolicy(Qt::NoFocus);
    m_ListWidget->setStyleSheet(QLatin1String(kListSheet));
    connect(m_ListWidget, &QListWidget::itemChanged, this, &ZBSetListWidget::slotListItem);
    connect(m_ListWidget, &QListWidget::itemSelectionChanged, this, &ZBSetListWidget::slotItemSelectionChanged);
    setListScrollHeight();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBtnFrame);
    layout->addWidget(m_ListWidget);
    layout->addStretch();
    m_ListWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void ZBSetListWidget::retranslateUi()
{
    const QList<QToolButton *> buttons = m_pBtnFrame ? m_pBtnFrame->findChildren<QToolButton *>() : QList<QToolButton *>();
    for (QToolButton *button : buttons) {
        const QString id = button->property("ID").toString();
        const QString text = PanelForge::identifierText(id);
        button->setToolTip(text);
        if (id == kMoveUp || id == kMoveDown)
            button->setText(QString());
        else
            button->setText(QFontMetrics(button->font()).elidedText(text, Qt::ElideRight, button->width() - 2));
    }
    if (!m_ListWidget)
        return;
    for (int i = 0; i < m_ListWidget->count(); ++i)
        rowAt(i)->retranslateUi();
}

int ZBSetListWidget::listHeightFor(const QString &frameMode, int availableHeight, int fullHeight, int buttonBlock,
                                   int titleBarHeight)
{
    int height = 0;
    if (frameMode == QLatin1String("ID_MODE_PREPARE"))
        height = availableHeight - (buttonBlock + 290 + titleBarHeight);
    else if (frameMode == QLatin1String("ID_MODE_TEACHING"))
        height = fullHeight - (buttonBlock + 290);
    // A screen smaller than the page's own parts leaves no room, not less.
    return qMax(0, height);
}

int ZBSetListWidget::countListHeight() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return listHeightFor(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Mode),
                         screen->availableGeometry().height(), screen->geometry().height(),
                         m_buttonSize.height() + m_buttonPlus.height(),
                         QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

void ZBSetListWidget::setListScrollHeight()
{
    if (!m_ListWidget)
        return;
    m_ListWidget->setFixedHeight(countListHeight());
    update();
}

void ZBSetListWidget::updatesAniamtions()
{
    IZBSlide *slide = PanelForge::activeSlide(m_pIApp);
    const QVariantMap selection =
        slide ? slide->getParameters(QStringLiteral("selectedAnimations")).toMap() : QVariantMap();
    if (!selection.isEmpty())
        m_bResetSelected = true;
    onSetList(PanelForge::slideTreeModel(slide));
    slotItemsSelect(selection);
    m_bResetSelected = false;
}

void ZBSetListWidget::onSetList(TreeModel *model)
{
    deleteListItemIndex();
    if (m_ListWidget->count() > 0) {
        // A row may be inside its own slot right now (its command reached
        // the host, which rebuilds the list): take every row out and let
        // it go once control is back in the event loop. Emptying the list
        // is not a selection the user made.
        const QSignalBlocker blocker(m_ListWidget);
        for (int i = m_ListWidget->count() - 1; i >= 0; --i)
            takeOutRow(rowAt(i));
        m_pCurItem = nullptr;
    }
    m_pTreeModel = model;
    watchModel(model);
    if (!m_pTreeModel)
        return;
    getObjs_Aniamtions();
    m_selectEffectList.clear();
    if (!m_bResetSelected)
        m_ListWidget->clearSelection();
    updateListItemPlayNumbers();
}

void ZBSetListWidget::watchModel(TreeModel *model)
{
    disconnect(m_modelGone);
    if (model)
        m_modelGone = connect(model, &QObject::destroyed, this, &ZBSetListWidget::modelDestroyed);
}

void ZBSetListWidget::modelDestroyed()
{
    // The records go with the model, and so do the rows showing them; the
    // selection named records too. Nothing of it is the user's doing.
    const QSignalBlocker blocker(m_ListWidget);
    onSetList(nullptr);
    m_selectEffectList.clear();
    slot_Animations_finished();
}

QVariantMap ZBSetListWidget::rowSettings(TreeItem *record, const QStringList &options) const
{
    return ListRowSettings::forRecord(
        record, ListRowSettings::display(m_buttonSize, m_buttonPlus, m_strImageDir, m_nFontHeight), options);
}

TreeItem *ZBSetListWidget::groupContainer() const
{
    const QModelIndex first = m_pTreeModel ? m_pTreeModel->index(0, 0, QModelIndex()) : QModelIndex();
    return first.isValid() ? m_pTreeModel->getItem(first) : nullptr;
}

void ZBSetListWidget::getObjs_Aniamtions()
{
    TreeItem *container = groupContainer();
    if (!container)
        return;
    for (int g = 0; g < container->childCount(); ++g) {
        TreeItem *group = container->child(g);
        const QString trigger = group->data(kActiveItem).toString();
        if (group->haveValidItems())
            insertListItem(m_ListWidget->count(), ListRowSettings::forHeader(trigger, m_nFontHeight), group, false);
        for (int r = 0; r < group->childCount(); ++r) {
            TreeItem *record = group->child(r);
            if (!record->data(QStringLiteral("valid")).toBool())
                continue;
            const QStringList options =
                m_pTreeModel->getValidEffectOptions(record->data(QStringLiteral("interactiveType")).toString());
            const QVariantMap settings = rowSettings(record, options);
            if (record->data(QStringLiteral("effectoption")).toString().isEmpty() && !options.isEmpty())
                record->setData(QStringLiteral("effectoption"), options.first());
            insertListItem(m_ListWidget->count(), settings, record, true);
        }
    }
}

ZBListItemWidget *ZBSetListWidget::insertListItem(int index, const QVariantMap &settings, TreeItem *item, bool isAnimation)
{
    if (!isAnimation && settings.value(kActiveItem).toString() == kSlide)
        return nullptr;
    auto *row = new ZBListItemWidget(QString::number(index), nullptr);
    row->setIZBApplication(m_pIApp);
    row->setTreeItem(item);
    row->setSizeHint(QSize(220, 40));
    if (isAnimation) {
        row->initItem(settings);
        connect(row, &ZBListItemWidget::signalClickButton, this, &ZBSetListWidget::signalClickButton);
        connect(row, &ZBListItemWidget::signalActionTriggerd, this, &ZBSetListWidget::slotActionTriggerd);
        connect(row, &ZBListItemWidget::signalEffcectItemsStart, this, &ZBSetListWidget::slotEffcectItemsStart);
    } else {
        row->initTriggerItem(settings);
        row->setFlags(row->flags() & ~Qt::ItemIsSelectable);
    }
    // Polished before it joins the list, the row is styled by the list's
    // sheet once, on joining, instead of on joining and again when shown.
    row->ensurePolished();
    m_ListWidget->insertItem(qBound(0, index, m_ListWidget->count()), row);
    m_ListWidget->setRowWidget(row, row);
    return row;
}

ZBListItemWidget *ZBSetListWidget::rowAt(int index) const
{
    return rowOf(m_ListWidget->item(index));
}

ZBListItemWidget *ZBSetListWidget::rowOf(QListWidgetItem *item)
{
    return dynamic_cast<ZBListItemWidget *>(item);
}

bool ZBSetListWidget::isListed(ZBListItemWidget *row) const
{
    return row && row->listWidget() == m_ListWidget;
}

void ZBSetListWidget::takeOutRow(ZBListItemWidget *row)
{
    const int index = m_ListWidget->row(row);
    if (index >= 0)
        m_ListWidget->takeItem(index);
    row->deleteLater();
}

void ZBSetListWidget::queueRow(ZBListItemWidget *row)
{
    m_listItemIndexDelete.append(row);
    row->QListWidgetItem::setHidden(true);
}

void ZBSetListWidget::deleteListItemIndex()
{
    while (!m_listItemIndexDelete.isEmpty())
        takeOutRow(m_listItemIndexDelete.takeLast());
}

int ZBSetListWidget::getTriggerItemIndex(const QString &trigger)
{
    deleteListItemIndex();
    for (int i = 0; i < m_ListWidget->count(); ++i) {
        ZBListItemWidget *row = rowAt(i);
        if (row->m_bTriggerItem && row->getDisplayField(QStringLiteral("nameLab")) == trigger)
            return i;
    }
    return -1;
}

int ZBSetListWidget::getTriggerItemCount(const QString &trigger)
{
    deleteListItemIndex();
    return ListGroups::of(m_ListWidget).count(trigger);
}

int ZBSetListWidget::getTriggerClickCount(const QString &trigger)
{
    deleteListItemIndex();
    return ListOrder::clickCount(AnimationListRow::ofList(m_ListWidget, AnimationListRow::Plain), trigger);
}

void ZBSetListWidget::deleteTriggerItemIndex(const QString &trigger)
{
    if (trigger.isEmpty() || getTriggerItemCount(trigger) != 0)
        return;
    const int header = getTriggerItemIndex(trigger);
    if (header >= 0)
        queueRow(rowAt(header));
}

void ZBSetListWidget::updateListItemPlayNumbers()
{
    TreeItem *container = m_ListWidget->count() == 0 ? nullptr : groupContainer();
    if (!container)
        return;
    QStringList triggers;
    for (int g = 0; g < container->childCount(); ++g) {
        if (container->child(g)->haveValidItems())
            triggers << container->child(g)->data(kActiveItem).toString();
    }
    // One walk of the list finds every group's rows, not one walk for each
    // group; numbering changes none of it. A group left without rows
    // queues its header, and the next group walks the list without it.
    ListGroups groups;
    bool current = false;
    for (const QString &trigger : qAsConst(triggers)) {
        if (trigger.isEmpty())
            continue;
        if (!current) {
            deleteListItemIndex();
            groups = ListGroups::of(m_ListWidget);
        }
        current = groups.count(trigger) > 0;
        if (current)
            numberGroupRows(trigger, groups.count(trigger), groups.header(trigger));
        else
            deleteTriggerItemIndex(trigger);
    }
}

void ZBSetListWidget::updateListItemPlayNumber(const QString &trigger)
{
    if (trigger.isEmpty())
        return;
    const int count = getTriggerItemCount(trigger);
    if (count == 0) {
        // The group has no rows left: its header goes, and nothing is numbered.
        deleteTriggerItemIndex(trigger);
        return;
    }
    numberGroupRows(trigger, count, trigger == kSlide ? -1 : getTriggerItemIndex(trigger));
}

void ZBSetListWidget::numberGroupRows(const QString &trigger, int count, int header)
{
    const bool slide = trigger == kSlide;
    if (!slide && header < 0)
        return;
    const int start = slide ? 0 : header + 1;
    QVector<ZBListItemWidget *> numbered;
    for (int i = start; i < start + count && i < m_ListWidget->count(); ++i) {
        ZBListItemWidget *row = rowAt(i);
        if (!row->m_bTriggerItem && row->treeItem())
            numbered << row;
    }
    const QVector<ListOrder::Number> numbers =
        ListOrder::numberGroup(trigger, AnimationListRow::ofRows(numbered, AnimationListRow::WithPosition));
    for (int k = 0; k < numbered.size(); ++k)
        numbered.at(k)->setDisplayField(QStringLiteral("serial_number"), QString::number(numbers.at(k).number),
                                        numbers.at(k).shown);
}

void ZBSetListWidget::makeCurrentAndSelect(ZBListItemWidget *row)
{
    m_ListWidget->setCurrentItem(row, QItemSelectionModel::NoUpdate);
    row->setSelected(true);
}

void ZBSetListWidget::slotItemSelectionChanged()
{
    if (m_ListWidget->selectedItems().isEmpty()) {
        if (!m_selectEffectList.isEmpty())
            selectedItemclear();
        return;
    }
    selectItemForSignal();
}

void ZBSetListWidget::selectItemForSignal()
{
    const ListSelection::Selected selected =
        ListSelection::selectedAnimations(AnimationListRow::ofList(m_ListWidget, AnimationListRow::WithSelection));
    m_selectEffectList = selected.actionIndexes;
    if (m_bItemSelectedFlag) {
        m_bItemSelectedFlag = false;
        return;
    }
    m_addlistItem = selected.targets;
    Q_EMIT signal_SetStatus_NoAnimationsRun();
    Q_EMIT signalEffcectWindowItemsSelect(m_selectEffectList);
    slot_Animations_finished();
}

void ZBSetListWidget::selectedItemclear()
{
    if (m_bResetSelected)
        return;
    m_selectEffectList.clear();
    m_addlistItem.clear();
    Q_EMIT signal_SetStatus_NoAnimationsRun();
    Q_EMIT signalEffcectWindowItemsSelect(m_selectEffectList);
    slot_Animations_finished();
}

void ZBSetListWidget::slotListItem(QListWidgetItem *item)
{
    ZBListItemWidget *row = rowOf(item);
    m_pCurItem = row;
    if (row && row->m_bTriggerItem)
        selectedItemclear();
}

void ZBSetListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (m_ListWidget && m_ListWidget->selectedItems().isEmpty() && !m_selectEffectList.isEmpty())
        selectedItemclear();
}

void ZBSetListWidget::slotEffcectItemsStart(ZBListItemWidget *item, const QVariantMap &params)
{
    // A row the list has let go of (the host rebuilt it inside one of the
    // row's commands) is no longer shown and selects nothing; nor does a
    // row whose record went with its model.
    if (!isListed(item) || !item->treeItem())
        return;
    m_ListWidget->clearSelection();
    m_selectEffectList = QStringList{item->treeItem()->data(QStringLiteral("actionIndex")).toString()};
    if (item != m_pCurItem) {
        m_pCurItem = item;
        Q_EMIT signal_SetStatus_NoAnimationsRun();
        Q_EMIT signalEffcectWindowItemsSelect(m_selectEffectList);
    }
    m_ListWidget->setCurrentItem(item);
    slot_Animations_finished();
    if (!params.isEmpty())
        Q_EMIT signalEffcectItemsStart(params);
}

void ZBSetListWidget::slotItemsSelect(const QVariantMap &params)
{
    m_selectEffectList.clear();
    m_ListWidget->clearSelection();
    m_addlistItem.clear();
    slot_Animations_finished();
    if (!params.isEmpty()) {
        m_bItemSelectedFlag = true;
        setSelectListItem(params);
    }
    // A request that matched no row must not swallow the user's next
    // selection.
    m_bItemSelectedFlag = false;
}

void ZBSetListWidget::setSelectListItem(const QVariantMap &params)
{
    m_addlistItem << params.keys();
    if (m_addlistItem.isEmpty())
        return;
    const QVector<int> rows =
        ListSelection::requestedRows(AnimationListRow::ofList(m_ListWidget, AnimationListRow::Plain), params);
    for (const int row : rows) {
        m_bItemSelectedFlag = true;
        makeCurrentAndSelect(rowAt(row));
    }
    slot_Animations_finished();
}

void ZBSetListWidget::setUpOrDownListItem(bool bisUp)
{
    const QStringList selection = m_selectEffectList;
    m_selectedItems = m_ListWidget->selectedItems();
    if (m_selectedItems.isEmpty() || !m_pTreeModel)
        return;
    QVector<int> selected;
    for (QListWidgetItem *item : qAsConst(m_selectedItems))
        selected << m_ListWidget->row(item);
    m_selectedItems.clear();
    const ListOrder::Move move =
        ListOrder::planMove(AnimationListRow::ofList(m_ListWidget, AnimationListRow::WithPosition), selected, bisUp);
    if (!move.possible)
        return;

    // The host learns where the animations were; the model moves them after.
    Q_EMIT signalClickButton(kChanged, {{QStringLiteral("change_pos"), move.changes}});
    if (!m_pTreeModel)
        return;
    m_pTreeModel->changeAnimationsPos(ListOrder::inMoveOrder(m_selectEffectList, move), move.target);
    updatesAniamtions();
    selectItemForIndex(selection, QString());
}

void ZBSetListWidget::slotActionTriggerd(ZBListItemWidget *item, QAction *actionFrom)
{
    if (!item || !item->treeItem())
        return;
    TreeItem *record = item->treeItem();
    m_selectEffectList.clear();
    m_ListWidget->clearSelection();
    if (isListed(item))
        m_ListWidget->setCurrentItem(item);
    m_selectEffectList = QStringList{record->data(kActionIndex).toString()};
    m_addlistItem = QStringList{record->data(QStringLiteral("targetID")).toString()};
    Q_EMIT signal_SetStatus_NoAnimationsRun();
    Q_EMIT signalEffcectWindowItemsSelect(m_selectEffectList);
    if (!actionFrom || !m_pTreeModel)
        return;
    deleteListItemIndex();
    runRowAction(item, actionFrom->property("ID").toString(), actionFrom);
    slot_Animations_finished();
}

void ZBSetListWidget::runRowAction(ZBListItemWidget *item, const QString &id, QAction *actionFrom)
{
    TreeItem *record = item->treeItem();
    const QString actionIndex = record->data(kActionIndex).toString();
    // The host may have rebuilt the list inside the row's own command: the
    // model change still applies, and a rebuild shows it.
    const bool listed = isListed(item);
    QString regroup;
    if (id == kTrigger) {
        regroup = item->property("activeItem_old").toString();
        const QString trigger = actionFrom->property("activeItem").toString();
        if (!listed) {
            m_pTreeModel->changeActiveItem(actionIndex, trigger);
            updatesAniamtions();
            return;
        }
        changedItemTrigger(trigger, item);
        updateListItemPlayNumber(trigger);
    } else if (ListOrder::isTriggerMode(id)) {
        regroup = record->data(kActiveItem).toString();
        const QString mode = ListOrder::triggerModeOf(id);
        item->setSignalClickButton(kActiveMode, record->data(kActiveMode).toString());
        if (!m_pTreeModel)
            return;
        m_pTreeModel->changeActiveMode({actionIndex}, mode);
        if (!isListed(item)) {
            updatesAniamtions();
            return;
        }
    } else if (id == kDelete) {
        regroup = record->data(kActiveItem).toString();
        if (listed) {
            queueRow(item);
            item->setProperty("activeItem", QString());
        }
        m_pTreeModel->setDeleteAnimations({actionIndex}, QStringLiteral("delete"));
        Q_EMIT signalClickButton(kDelete, {{kDelete, QStringList{actionIndex}}});
        if (!listed)
            updatesAniamtions();
    }
    updateListItemPlayNumber(regroup);
}

void ZBSetListWidget::changedItemTrigger(const QString &trigger, ZBListItemWidget *row)
{
    const int header = getTriggerItemIndex(trigger);
    const int count = getTriggerItemCount(trigger);
    const int position = m_ListWidget->row(row);
    const int clicks = getTriggerClickCount(trigger);
    if (header > -1)
        changedIndexRow(position, header, count, clicks);
    else
        addTriggerItemIndex(trigger, row);
    m_pTreeModel->changeActiveItem(row->treeItem()->data(kActionIndex).toString(), trigger);
}

void ZBSetListWidget::changedIndexRow(int oldRow, int newRow, int offset, int playNumber)
{
    ZBListItemWidget *row = rowAt(oldRow);
    if (!row)
        return;
    QVariantMap settings = ListRowSettings::replacement(row);
    queueRow(row);
    row->setProperty("activeItem", QString());
    settings.insert(QStringLiteral("playnumber"), playNumber);
    ZBListItemWidget *moved = insertListItem(newRow + offset, settings, row->treeItem(), true);
    m_ListWidget->setCurrentItem(moved);
}

void ZBSetListWidget::addTriggerItemIndex(const QString &trigger, ZBListItemWidget *row)
{
    queueRow(row);
    QVariantMap settings = ListRowSettings::replacement(row);
    TreeItem *record = row->treeItem();
    record->setData(kActiveItem, trigger);
    const QString mode = record->data(kActiveMode).toString();
    settings.insert(kActiveItem, trigger);
    settings.insert(QStringLiteral("playnumber"), ListOrder::firstNumber(trigger, mode));
    if (trigger == kSlide) {
        insertListItem(0, settings, record, true);
        return;
    }
    const int last = m_ListWidget->count();
    insertListItem(last, ListRowSettings::forHeader(trigger, m_nFontHeight), nullptr, false);
    ZBListItemWidget *moved = insertListItem(last + 1, settings, record, true);
    m_ListWidget->clearSelection();
    m_ListWidget->setCurrentItem(moved);
    moved->setSelected(true);
}

void ZBSetListWidget::slotButtonClicked()
{
    const QObject *button = sender();
    if (!button)
        return;
    const QString id = button->property("ID").toString();
    deleteListItemIndex();
    if (m_ListWidget->count() == 0 && id != kAdd)
        return;
    if (ListPlay::isPlayId(id)) {
        if (ListPlay::startsPlayback(id))
            setPlayButtonId(ListPlay::stopId());
        else if (id == ListPlay::stopId())
            slot_Animations_finished();
        Q_EMIT signalClickButton(ListPlay::command(id), ListPlay::parameters(m_selectEffectList));
    } else if (id == kAdd || id == kChanged) {
        Q_EMIT signal_SetStatus_NoAnimationsRun();
        const QPointer<QMenu> menu = createEffectMenu({{QStringLiteral("Popup"), EffectMenu::listEffects()}});
        m_strMenuType = id;
        MenuRunner::exec(menu, QCursor::pos());
    } else if (id == kMoveUp || id == kMoveDown) {
        Q_EMIT signal_SetStatus_NoAnimationsRun();
        setUpOrDownListItem(id == kMoveUp);
    }
}

QMenu *ZBSetListWidget::createEffectMenu(const QVariantMap &map)
{
    // The menu before may still be running its loop further up the stack.
    if (m_pEffectMenu)
        m_pEffectMenu->deleteLater();
    m_pEffectMenu =
        EffectMenu::build(this, map.value(QStringLiteral("Popup")).toStringList(), m_strImageDir, m_nFontHeight);
    connect(m_pEffectMenu, &QMenu::triggered, this, &ZBSetListWidget::slotActionTriggerd_Menu);
    return m_pEffectMenu;
}

void ZBSetListWidget::slotActionTriggerd_Menu(QAction *actionFrom)
{
    if (!actionFrom)
        return;
    const QString id = actionFrom->property("ID").toString();
    if (m_strMenuType == kAdd)
        addAnimationItem(id, QStringLiteral("slide"));
    else if (m_strMenuType == kChanged && !m_selectEffectList.isEmpty() && !m_ListWidget->selectedItems().isEmpty())
        selectItemForIndex(m_selectEffectList, id);
}

void ZBSetListWidget::addAnimationItem(const QString &effectId, const QString &trigger)
{
    if (m_addlistItem.isEmpty() || !m_pTreeModel)
        return;
    m_selectEffectList.clear();
    m_ListWidget->clearSelection();
    const QStringList objects = m_addlistItem;
    int position = getTriggerItemCount(QStringLiteral("slide"));

    QVariantMap record = AnimationRecord::forEffect(effectId, QStringLiteral("0.5"));
    record.insert(QStringLiteral("activeItem"), trigger);
    const QList<TreeItem *> added = AnimationRecord::insertForObjects(m_pTreeModel, record, objects);
    const QStringList options = m_pTreeModel->getValidEffectOptions(effectId);
    for (TreeItem *item : added) {
        m_bItemSelectedFlag = true;
        makeCurrentAndSelect(insertListItem(position++, rowSettings(item, options), item, true));
    }
    Q_EMIT signalClickButton(kAdd, AnimationRecord::addItemParameters(AnimationRecord::actionIndexes(added)));
    slot_Animations_finished();
    playSelectedAnimations();
}

void ZBSetListWidget::selectItemForIndex(const QStringList &ids, const QString &effectId)
{
    if (ids.isEmpty())
        return;
    QVariantMap changes;
    const QStringList options = m_pTreeModel && !effectId.isEmpty() ? m_pTreeModel->getValidEffectOptions(effectId)
                                                                     : QStringList();
    QVector<ZBListItemWidget *> named;
    const QVector<int> positions =
        ListSelection::rowsOfIndexes(AnimationListRow::ofList(m_ListWidget, AnimationListRow::Plain), ids);
    for (const int position : positions)
        named << rowAt(position);
    for (ZBListItemWidget *row : qAsConst(named)) {
        // A selection report may reach a host that rebuilds the list.
        TreeItem *record = isListed(row) ? row->treeItem() : nullptr;
        if (!record)
            continue;
        if (effectId.isEmpty()) {
            makeCurrentAndSelect(row);
            continue;
        }
        changes.insert(record->data(kActionIndex).toString(),
                       QVariantMap{{kInteractiveType, record->data(kInteractiveType)},
                                   {kEffectOption, record->data(kEffectOption)}});
        if (!options.isEmpty())
            record->setData(kEffectOption, options.first());
        row->m_rowMap.insert(QStringLiteral("m_effectOptionList"), options);
        row->setDisplayField(kInteractiveType, effectId, false);
    }
    if (!effectId.isEmpty()) {
        Q_EMIT signalClickButton(kChanged, AnimationRecord::changeCommonParameters(changes));
        playSelectedAnimations();
    }
    slot_Animations_finished();
}

void ZBSetListWidget::playSelectedAnimations()
{
    Q_EMIT signalClickButton(ListPlay::command(QStringLiteral("ID_OBJANIMATION_PLAY_SELECTED")),
                             ListPlay::parameters(m_selectEffectList));
}

void ZBSetListWidget::setPlayButtonId(const QString &id)
{
    if (!m_pPlayBtn)
        return;
    m_pPlayBtn->setProperty("ID", id);
    m_pPlayBtn->setText(PanelForge::identifierText(id));
    m_pPlayBtn->setToolTip(PanelForge::identifierText(id));
}

void ZBSetListWidget::slot_Animations_finished()
{
    if (!m_pPlayBtn)
        return;
    const int selected = m_selectEffectList.size();
    setPlayButtonId(ListPlay::idForSelection(selected));
    for (QToolButton *button : {m_pChangeBtn, m_pUpBtn, m_pDownBtn})
        button->setEnabled(selected > 0);
    m_pAddBtn->setEnabled(!m_addlistItem.isEmpty());
    if (!m_listItemIndexDelete.isEmpty())
        deleteListItemIndex();
    m_pPlayBtn->setEnabled(m_ListWidget->count() > 0);
}

void ZBSetListWidget::slot_setAnimations_State(const QVariantMap &params)
{
    const QString id = ListPlay::idForState(params);
    if (!id.isEmpty())
        setPlayButtonId(id);
}
