// The list page's button bar: adding and changing through the effect menu,
// playing and stopping, and the button states that follow the selection and
// the host's playback.
#include "objanimation/zbsetlistwidget.h"

#include "common/checkedpicture.h"
#include "common/framesetting.h"
#include "common/menurunner.h"
#include "common/propertycommand.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "objanimation/animationrecord.h"
#include "objanimation/zblistitemwidget.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"

#include <QAction>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace {

const QString kAdd = QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM");
const QString kChanged = QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED");
const QString kPlaySince = QStringLiteral("ID_OBJANIMATION_PLAY_SINCE");
const QString kPlaySelected = QStringLiteral("ID_OBJANIMATION_PLAY_SELECTED");
const QString kPlayAll = QStringLiteral("ID_OBJANIMATION_PLAY_ALL");
const QString kPlayStop = QStringLiteral("ID_OBJANIMATION_PLAY_STOP");
const QString kEffectOption = QStringLiteral("effectoption");
const QString kInteractiveType = QStringLiteral("interactiveType");

// Entry and exit effects only: paths and property effects are not offered.
const QStringList &effectMenuList()
{
    // The order matters: createEffectMenu puts a separator in front of each FADE entry, so that
    // entry has to lead its family.
    static const QStringList ids{
        QStringLiteral("ID_OBJANIMATION_ENTER_FADE"),    QStringLiteral("ID_OBJANIMATION_ENTER_CHESSBOARD"),
        QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN"),   QStringLiteral("ID_OBJANIMATION_ENTER_ZOOM"),
        QStringLiteral("ID_OBJANIMATION_ENTER_CIRCLE"),  QStringLiteral("ID_OBJANIMATION_ENTER_CLEAVE"),
        QStringLiteral("ID_OBJANIMATION_ENTER_BOUNCE"),  QStringLiteral("ID_OBJANIMATION_ENTER_BLINDS"),
        QStringLiteral("ID_OBJANIMATION_OUT_FADE"),      QStringLiteral("ID_OBJANIMATION_OUT_ERASURE"),
        QStringLiteral("ID_OBJANIMATION_OUT_CHESSBOARD"), QStringLiteral("ID_OBJANIMATION_OUT_ZOOM"),
        QStringLiteral("ID_OBJANIMATION_OUT_CIRCLE"),    QStringLiteral("ID_OBJANIMATION_OUT_CLEAVE"),
        QStringLiteral("ID_OBJANIMATION_OUT_BOUNCE"),    QStringLiteral("ID_OBJANIMATION_OUT_BLINDS")};
    return ids;
}

} // namespace

// Serves the whole button bar. The command is read from the pressed button's "ID" property, so one
// button can change its meaning, as the play button does.
void ZBSetListWidget::slotButtonClicked()
{
    const QObject *button = sender();
    if (!button)
        return;
    const QString id = button->property("ID").toString();
    // Done before counting, so rows that are merely waiting to be removed do not make an empty
    // list look filled. With no rows left, only adding works.
    deleteListItemIndex();
    if (m_ListWidget->count() == 0 && id != kAdd)
        return;
    if (id.contains(QLatin1String("ID_OBJANIMATION_PLAY_"))) {
        // The button is switched before the signal goes out, so a state the host sets while
        // handling it is not overwritten. The local id still holds the pressed command, not the
        // stop id now on the button.
        if (id == kPlaySince || id == kPlaySelected || id == kPlayAll)
            setPlayButtonId(kPlayStop);
        else if (id == kPlayStop)
            slot_Animations_finished();
        Q_EMIT signalClickButton(PanelForge::emptyFieldPropertyCommand(id),
                                 {{QStringLiteral("actionIndex_start"), m_selectEffectList}});
    } else if (id == kAdd || id == kChanged) {
        Q_EMIT signal_SetStatus_NoAnimationsRun();
        const QPointer<QMenu> menu = createEffectMenu({{QStringLiteral("Popup"), effectMenuList()}});
        // Set before the menu runs, because slotActionTriggerd_Menu decides between adding and
        // changing by it.
        m_strMenuType = id;
        MenuRunner::exec(menu, QCursor::pos());
    } else if (id == QLatin1String("ID_OBJANIMATION_ITEM_MOVEUP") || id == QLatin1String("ID_OBJANIMATION_ITEM_MOVEDOWN")) {
        Q_EMIT signal_SetStatus_NoAnimationsRun();
        setUpOrDownListItem(id == QLatin1String("ID_OBJANIMATION_ITEM_MOVEUP"));
    }
}

// Builds a new menu on each call, and the page keeps only the latest one. Each action carries its
// effect id in the "ID" property, which the triggered slot reads back.
QMenu *ZBSetListWidget::createEffectMenu(const QVariantMap &map)
{
    // The menu before may still be running its loop further up the stack.
    if (m_pEffectMenu)
        m_pEffectMenu->deleteLater();
    m_pEffectMenu = new QMenu(this);
    const QStringList ids = map.value(QStringLiteral("Popup")).toStringList();
    for (const QString &id : ids) {
        if (id == QLatin1String("ID_OBJANIMATION_ENTER_FADE") || id == QLatin1String("ID_OBJANIMATION_PATH_LINE")
            || id == QLatin1String("ID_OBJANIMATION_OUT_FADE"))
            m_pEffectMenu->addSeparator();
        // Nothing is put between the directory and "64_64", so m_strImageDir has to end with a
        // slash: "img/" gives "img/64_64/<id>.png". All four parts are filled in by one call, so a
        // percent sign in the directory is not taken for a placeholder.
        const QString icon = QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, QStringLiteral("64_64"), id, QStringLiteral("png"));
        QAction *action =
            m_pEffectMenu->addAction(PanelForge::CheckedPicture::icon(icon), PanelForge::identifierText(id));
        action->setProperty("ID", id);
    }
    connect(m_pEffectMenu, &QMenu::triggered, this, &ZBSetListWidget::slotActionTriggerd_Menu);
    // QWidget::setStyle does not take ownership of a style, so the menu is also passed to the
    // style's constructor.
    auto *style = new QTMyIconStyle(m_pEffectMenu);
    style->setIconSize(2 * m_nFontHeight);
    m_pEffectMenu->setStyle(style);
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

// Creates one animation per target object. The model gets the records first, the rows are then
// built over them, and the host hears of all of them in one signal. Without targets or a model
// nothing happens.
void ZBSetListWidget::addAnimationItem(const QString &effectId, const QString &trigger)
{
    if (m_addlistItem.isEmpty() || !m_pTreeModel)
        return;
    m_selectEffectList.clear();
    m_ListWidget->clearSelection();
    const QStringList objects = m_addlistItem;
    // The slide group comes first and has no header, so its row count is also the index just
    // behind it. With 3 slide rows and two objects, the new rows go to 3 and 4.
    int position = getTriggerItemCount(QStringLiteral("slide"));

    QVariantMap record = AnimationRecord::forEffect(effectId, QStringLiteral("0.5"));
    record.insert(QStringLiteral("activeItem"), trigger);
    const QList<TreeItem *> added = AnimationRecord::insertForObjects(m_pTreeModel, record, objects);
    const QStringList options = m_pTreeModel->getValidEffectOptions(effectId);
    for (TreeItem *item : added) {
        m_bItemSelectedFlag = true;
        // Earlier rows stay selected, so at the end all the new animations are selected together
        // and the last one is current.
        makeCurrentAndSelect(insertListItem(position++, rowSettings(item, options), item, true));
    }
    Q_EMIT signalClickButton(kAdd, AnimationRecord::addItemParameters(AnimationRecord::actionIndexes(added)));
    slot_Animations_finished();
    playSelectedAnimations();
}

// Has two uses. With an empty effectId it selects the rows whose ids are given; otherwise it gives
// those rows the new effect, reports their old values and plays them. Rows are visited in list
// order, so the order of the ids does not matter.
void ZBSetListWidget::selectItemForIndex(const QStringList &ids, const QString &effectId)
{
    if (ids.isEmpty())
        return;
    QVariantMap changes;
    const QStringList options = m_pTreeModel && !effectId.isEmpty() ? m_pTreeModel->getValidEffectOptions(effectId)
                                                                     : QStringList();
    for (int i = 0; i < m_ListWidget->count(); ++i) {
        ZBListItemWidget *row = rowAt(i);
        TreeItem *record = row->m_bTriggerItem ? nullptr : row->treeItem();
        if (!record)
            continue;
        const QString actionIndex = record->data(QStringLiteral("actionIndex")).toString();
        // When called from the effect menu, ids refers to m_selectEffectList itself, so the branch
        // that changes effects must not alter the selection during this loop.
        for (const QString &id : ids) {
            if (id != actionIndex)
                continue;
            if (effectId.isEmpty()) {
                makeCurrentAndSelect(row);
                continue;
            }
            // The old effect and option are saved under the animation's id before they are
            // overwritten below.
            changes.insert(actionIndex, QVariantMap{{kInteractiveType, record->data(kInteractiveType)},
                                                    {kEffectOption, record->data(kEffectOption)}});
            // An option of the old effect need not exist for the new one, so the first valid
            // option is taken. If the new effect has none, the stored option stays.
            if (!options.isEmpty())
                record->setData(kEffectOption, options.first());
            // The row's menu offers its options from this map, and a replacement row copies them
            // from here too.
            row->m_rowMap.insert(QStringLiteral("m_effectOptionList"), options);
            row->setDisplayField(kInteractiveType, effectId, false);
        }
    }
    if (!effectId.isEmpty()) {
        Q_EMIT signalClickButton(kChanged, AnimationRecord::changeCommonParameters(changes));
        playSelectedAnimations();
    }
    slot_Animations_finished();
}

// Asks the host to play the current ids. Unlike a press of the play button, this leaves the
// button's own command as it is.
void ZBSetListWidget::playSelectedAnimations()
{
    Q_EMIT signalClickButton(PanelForge::emptyFieldPropertyCommand(kPlaySelected),
                             {{QStringLiteral("actionIndex_start"), m_selectEffectList}});
}

// The property is what slotButtonClicked acts on, so it has to change together with the visible
// text.
void ZBSetListWidget::setPlayButtonId(const QString &id)
{
    if (!m_pPlayBtn)
        return;
    m_pPlayBtn->setProperty("ID", id);
    m_pPlayBtn->setText(PanelForge::identifierText(id));
    m_pPlayBtn->setToolTip(PanelForge::identifierText(id));
}

// Brings the button bar back in line with the selection: no id offers play all, one offers play
// since, two or more offer play selected.
void ZBSetListWidget::slot_Animations_finished()
{
    // This one check stands for the whole bar. The other buttons are used unchecked below, so they
    // must exist whenever the play button does.
    if (!m_pPlayBtn)
        return;
    const int selected = m_selectEffectList.size();
    setPlayButtonId(selected == 0 ? kPlayAll : selected == 1 ? kPlaySince : kPlaySelected);
    for (QToolButton *button : {m_pChangeBtn, m_pUpBtn, m_pDownBtn})
        button->setEnabled(selected > 0);
    // Adding depends on the target objects, not on selected animations, so it can be possible with
    // an empty list.
    m_pAddBtn->setEnabled(!m_addlistItem.isEmpty());
    // Has to come before the count below, so the play button goes grey when the last row was only
    // waiting to be removed.
    if (!m_listItemIndexDelete.isEmpty())
        deleteListItemIndex();
    m_pPlayBtn->setEnabled(m_ListWidget->count() > 0);
}

void ZBSetListWidget::slot_setAnimations_State(const QVariantMap &params)
{
    // The host's number is an index into this list, so the order is fixed: 0 stop, 1 selected, 2
    // since, 3 all. A missing "ID" reads as 0 and shows stop; numbers outside the list leave the
    // button unchanged.
    static const QStringList byState{kPlayStop, kPlaySelected, kPlaySince, kPlayAll};
    const int state = params.value(QStringLiteral("ID")).toInt();
    if (state >= 0 && state < byState.size())
        setPlayButtonId(byState.at(state));
}
