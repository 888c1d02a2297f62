// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/zbsetenterwidget.h"

#include "common/activeslide.h"
#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/propertycommand.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "objanimation/animationrecord.h"
#include "objanimation/effectpageparts.h"
#include "panelforgelog.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// These names are the keys both of the record maps that come from the model and of the data of a
// TreeItem, so a value read from one can be written to the other under the same key.
const QString kActionIndex = QStringLiteral("actionIndex");
const QString kDuration = QStringLiteral("duration");
const QString kEffectOption = QStringLiteral("effectoption");
const QString kInteractiveType = QStringLiteral("interactiveType");
const QString kDefaultDuration = QStringLiteral("0.5");
// The slider counts tenths of a second, so 5 is the same duration as the "0.5" above. Change the
// two together, or the label and the slider disagree after a reset.
const int kDefaultSliderValue = 5;
const int kDurationTextSize = 40;

QString menuStyleSheet(int itemSize)
{
    // The one size fills every %1: the height of an item and its left and right padding.
    return QStringLiteral("QMenu {    background: #f0f0f0;    color: #000000;}"
                          "QMenu::item {    height: %1px;     border: 1px solid transparent;     margin: 0px 2px 0px 2px;     padding: 0px %1px 0px %1px; }"
                          "QMenu::item:selected {    border: 1px solid #3aa501;     border-radius:2px;    background: #ffffff; }"
                          "QMenu::item:checked {    border: 1px solid #3aa501;     border-radius:2px;    background: #ffffff; }"
                          "QMenu::icon{    padding: 5px 5px 5px 5px; }")
        .arg(itemSize);
}

QLabel *fixedWidthLabel(QWidget *parent, int width)
{
    auto *label = new QLabel(parent);
    label->setFixedWidth(width);
    return label;
}

}

ZBSetEnterWidget::ZBSetEnterWidget(QWidget *parent)
    : QWidget(parent)
{
}

ZBSetEnterWidget::~ZBSetEnterWidget() = default;

void ZBSetEnterWidget::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

// The image directory is joined to "64_64" without a separator and so has to end in one itself.
// The name "page_menu_32" gives the directory followed by 64_64/page_menu_32.png. All four parts
// are filled in by a single arg call, so a percent sign in one of them is not taken for a
// placeholder.
QString ZBSetEnterWidget::imagePath(const QString &name) const
{
    return QStringLiteral("%1%2/%3.%4")
        .arg(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir), QStringLiteral("64_64"), name,
             QStringLiteral("png"));
}

void ZBSetEnterWidget::init(const QVariantMap &map)
{
    qCDebug(lcPanelForge) << "ZBSetEnterWidget::init" << map;
    m_initMap = map;

    const QVariantMap buttonMap = m_initMap.value(QStringLiteral("Button")).toMap();
    if (!buttonMap.isEmpty()) {
        m_pButtonPanel = new ZBToolbarButtonPanel(this);
        m_pButtonPanel->setIZBApplication(m_pIApp);
        m_pButtonPanel->init(buttonMap);
        connect(m_pButtonPanel, &ZBToolbarButtonPanel::signalClickButton, this, &ZBSetEnterWidget::slotClickButton);
        // These ids decide what belongs to this page: setCurStrID and setUIStatus enable the
        // slider for them only. Without a button map the list stays empty and both leave the
        // slider disabled.
        m_idList = buttonMap.value(QStringLiteral("IDList")).toStringList();
        qCDebug(lcPanelForge) << "ButtonPanel::" << m_pButtonPanel;
    }
    // Without effect buttons the page has no width to share out.
    const int panelWidth = m_pButtonPanel ? m_pButtonPanel->width() : 0;

    m_pDurationValue = new QLabel(this);
    m_pDurationValue->setFixedSize(kDurationTextSize, kDurationTextSize);
    setDurationText(kDefaultDuration);
    m_pDurationValue->setAlignment(Qt::AlignCenter);

    m_pSlider = new QSlider(Qt::Horizontal, this);
    // The slider takes what the 40 pixel text and a gap of 10 leave: a panel of 300 gives 250.
    // Without a panel the sum would be -50, which qMax turns into 0.
    m_pSlider->setFixedSize(qMax(0, panelWidth - m_pDurationValue->width() - 10), 40);
    // In tenths of a second this is 0.1 to 5 seconds. QSlider moves a value outside the range to
    // the nearer end.
    m_pSlider->setRange(1, 50);
    // Set before valueChanged is connected below, so building the page neither runs the slot nor
    // touches a record.
    m_pSlider->setValue(kDefaultSliderValue);
    m_pSlider->setStyleSheet(PanelForge::durationSliderStyleSheet());

    m_pDurationRow = new QHBoxLayout;
    m_pDurationRow->setSpacing(2);
    m_pDurationRow->addWidget(m_pSlider);
    m_pDurationRow->addWidget(m_pDurationValue);
    m_pDurationRow->setContentsMargins(m_initMap.value(QStringLiteral("type")).toInt() == 1 ? 20 : 10, 0, 0, 10);
    connect(m_pSlider, &QSlider::valueChanged, this, &ZBSetEnterWidget::slotSliderChangeValue);

    m_pLabelDuration = fixedWidthLabel(this, 100);
    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(m_pLabelDuration);
    captionRow->addStretch();

    m_pLabelEffect = fixedWidthLabel(this, 100);
    m_pLabelNone = fixedWidthLabel(this, 50);
    m_pOptionButton = new QPushButton(this);
    m_pOptionButton->setIcon(PanelForge::CheckedPicture::icon(imagePath(QStringLiteral("page_menu_32"))));
    m_pOptionButton->setFixedSize(17, 17);
    m_pOptionButton->setIconSize(QSize(16, 16));
    connect(m_pOptionButton, &QPushButton::clicked, this, &ZBSetEnterWidget::onShowMenu);
    // Stays hidden until an effect with options is shown; showOptionButton then swaps it with the
    // none label.
    m_pOptionButton->hide();
    auto *optionRow = new QHBoxLayout;
    optionRow->setSpacing(0);
    optionRow->addWidget(m_pLabelEffect);
    optionRow->addWidget(m_pLabelNone);
    optionRow->addWidget(m_pOptionButton);
    optionRow->addStretch();

    m_pMainLayout = new QVBoxLayout(this);
    if (m_pButtonPanel)
        m_pMainLayout->addWidget(m_pButtonPanel);
    m_pMainLayout->addLayout(captionRow);
    m_pMainLayout->addLayout(m_pDurationRow);
    m_pMainLayout->addLayout(optionRow);
    m_pMainLayout->setContentsMargins(0, 1, 1, 1);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->addStretch();

    // The captions have been created without text and receive it here, so this must come after all
    // three labels exist.
    retranslateUi();
    setFixedWidth(panelWidth);
}

void ZBSetEnterWidget::retranslateUi()
{
    if (m_pButtonPanel)
        m_pButtonPanel->retranslateUi();
    // Before init there is no caption at all; one label stands for the three, which init creates
    // together.
    if (!m_pLabelDuration)
        return;
    PanelForge::retranslateEffectCaptions(m_pLabelDuration, m_pLabelEffect, m_pLabelNone);
}

// A button panel 200 high gives 200 + 40 + 150 = 390; without a panel the result is 190.
int ZBSetEnterWidget::getHeight()
{
    qCDebug(lcPanelForge) << "m_curType-------------" << m_curType;
    return (m_pButtonPanel ? m_pButtonPanel->height() : 0) + kDurationTextSize + 150;
}

// Asks for the active slide's model on each call, since another slide may have become active in
// the meantime. The result is null when there is none, and the callers test for that.
TreeModel *ZBSetEnterWidget::treeModel()
{
    m_pTreeModel = PanelForge::activeTreeModel(m_pIApp);
    return m_pTreeModel;
}

// The held item is put to the active model each time and replaced by the answer. Code that reads
// or writes the record takes the item from here, after any change to m_pTreeItem, and has to
// expect null.
TreeItem *ZBSetEnterWidget::currentRecord()
{
    m_pTreeItem = AnimationRecord::heldRecord(treeModel(), m_pTreeItem);
    return m_pTreeItem;
}

void ZBSetEnterWidget::setDurationText(const QString &duration)
{
    m_pDurationValue->setText(duration + QLatin1Char('s'));
}

void ZBSetEnterWidget::showOptionButton(bool show)
{
    m_pLabelNone->setVisible(!show);
    m_pOptionButton->setVisible(show);
}

// Shows the first valid record among those of the selection. A later call of setCurStrID and a
// click on an effect both look up the model with the object ids stored here, so this has to run
// first for a new selection.
void ZBSetEnterWidget::setCurrectState(QStringList items, QVariantMap &records)
{
    m_bStratID = false;
    m_objIds = items;
    m_curType.clear();

    const QVariantMap current = AnimationRecord::firstValid(records);
    float duration = 0;
    if (!current.isEmpty()) {
        m_curType = current.value(kInteractiveType).toString();
        m_curIndexes = QStringList{current.value(kActionIndex).toString()};
        duration = current.value(kDuration).toFloat();
        m_pSlider->setEnabled(true);
        qCDebug(lcPanelForge) << "type:" << m_curType << "deleteIndexs :" << m_curIndexes
                              << "effectoption :" << current.value(kEffectOption).toString() << "time :" << duration;
    } else {
        m_pSlider->setEnabled(false);
        // Nothing of this selection is animated (any more): no record to write to.
        m_pTreeItem = nullptr;
    }

    const QStringList ids = m_initMap.value(QStringLiteral("Button")).toMap().value(QStringLiteral("IDList")).toStringList();
    if (m_pButtonPanel)
        m_pButtonPanel->setButtonChecked(m_curType, true);

    // A record whose type is not among this page's buttons is treated like no record for display:
    // the page falls back to 0.5 seconds instead of showing a duration that belongs to an effect
    // it does not offer.
    const bool ours = !m_curType.isEmpty() && ids.contains(m_curType);
    if (ours) {
        m_bStratID = true;
        TreeModel *model = treeModel();
        showOptionButton(model && !model->getValidEffectOptions(m_curType).isEmpty());
    }

    // setValue runs slotSliderChangeValue at once. Without this flag, merely showing a selection
    // would write a duration into the held record and send a change command.
    m_bSliderWrites = false;
    if (ours) {
        // The slider drops what is finer than a tenth: 1.5 gives 15, but 0.25 gives 2. The slot
        // then puts the slider's value into the label, so the exact duration has to be written
        // after the slider is set, not before.
        m_pSlider->setValue(int(duration * 10.0f));
        setDurationText(QString::number(duration, 'g', 6));
    } else {
        m_pSlider->setValue(kDefaultSliderValue);
        setDurationText(kDefaultDuration);
    }
    m_bSliderWrites = true;
}

void ZBSetEnterWidget::setTreeItem(TreeItem *treeItem)
{
    qCDebug(lcPanelForge) << "---setTreeItem(TreeItem* treeItem)------";
    m_pTreeItem = treeItem;
}

// The type shown is looked up in the model through the stored object ids, not through the indexes
// passed in. Those replace m_curIndexes only when there is exactly one; an empty or longer list
// leaves it as it was.
void ZBSetEnterWidget::setCurStrID(QStringList actionIndexes)
{
    qCDebug(lcPanelForge) << "ZBSetEnterWidget::setCurStrID start";
    qCDebug(lcPanelForge) << objectName() << "::setCurStrID. uList:" << m_idList << actionIndexes;
    m_curType.clear();
    if (actionIndexes.size() == 1)
        m_curIndexes = actionIndexes;

    if (TreeModel *model = treeModel())
        m_curType = AnimationRecord::firstValid(model->getObjs_Aniamtions(m_objIds)).value(kInteractiveType).toString();

    m_pSlider->setEnabled(true);
    // An empty type, from a missing model or a selection without a valid record, is not in the
    // list either and ends up here.
    if (!m_idList.contains(m_curType)) {
        showOptionButton(false);
        m_pSlider->setEnabled(false);
    }
}

// An id of another page disables the slider and is passed to the panel as unchecked.
void ZBSetEnterWidget::setUIStatus(const QString &strID)
{
    const bool enabled = m_idList.contains(strID);
    qCDebug(lcPanelForge) << objectName() << "::setUIStatus" << m_idList << enabled;
    m_pSlider->setEnabled(enabled);
    if (m_pButtonPanel)
        m_pButtonPanel->setButtonChecked(strID, enabled);
}

// The label and m_record follow the slider even when no record is held. The label matters then: a
// click on an effect takes the duration of the new animation from its text.
void ZBSetEnterWidget::slotSliderChangeValue(int nValue)
{
    const QString duration = AnimationRecord::durationText(nValue);
    setDurationText(duration);
    m_record.insert(kDuration, duration);

    TreeItem *item = currentRecord();
    if (!item || !m_bSliderWrites)
        return;
    // Read before setData, because the command carries the value that was replaced; the new one is
    // already in the model by then.
    const QVariant previous = item->data(kDuration);
    item->setData(kDuration, duration);
    emit signalClickButton(AnimationRecord::changedCommand(),
                           AnimationRecord::changeCommonParameters(
                               {{item->data(kActionIndex).toString(), QVariantMap{{kDuration, previous}}}}));
}

// Applies an effect in one of three ways. One object that already has a valid animation gets its
// record changed in place. Several objects of which at least one is animated get new records,
// which then take the place of the earlier one. In the remaining cases records are only added. The
// model is written first, then the command is sent, then the preview, and sigCurStrID comes last.
void ZBSetEnterWidget::slotClickButton(QString strID, QVariantMap params)
{
    Q_UNUSED(params)
    qCInfo(lcPanelForge) << "ZBSetEnterWidget::slotClickedButton start.----strID------" << strID;
    setUIStatus(strID);
    m_curType = strID;

    TreeModel *model = treeModel();
    if (!model)
        return;

    // The model is asked again instead of trusting the state of the last selection, since the
    // outcome decides between changing and adding.
    const QVariantMap found = AnimationRecord::firstValid(model->getObjs_Aniamtions(m_objIds));
    if (!found.isEmpty())
        m_pTreeItem = model->getOneTreeItem_ObjAnimation(found);
    // With one object the flag follows what was found; with two or more it is cleared, so new
    // records are inserted even if some exist. With no object at all the value of the last
    // setCurrectState stands.
    const int count = m_objIds.size();
    if (count >= 2)
        m_bStratID = false;
    else if (count == 1)
        m_bStratID = !found.isEmpty();
    qCDebug(lcPanelForge) << "m_bStratID :" << m_bStratID << "count" << (found.isEmpty() ? 0 : 1);

    if (m_pButtonPanel)
        m_pButtonPanel->setButtonChecked(strID, true);

    // The duration text without its unit.
    m_record = AnimationRecord::forEffect(strID, m_pDurationValue->text().chopped(1));
    if (!m_record.value(QStringLiteral("valid")).toBool())
        qCDebug(lcPanelForge) << "valid :" << false;

    QStringList added;
    if (m_bStratID) {
        if (!m_objIds.isEmpty())
            m_record.insert(QStringLiteral("targetID"), m_objIds.last());
    } else {
        const QList<TreeItem *> items = AnimationRecord::insertForObjects(model, m_record, m_objIds);
        added = AnimationRecord::actionIndexes(items);
        // The last inserted record becomes the held one before the options are updated, because
        // updateEffectOptions writes to whatever currentRecord returns.
        if (!items.isEmpty()) {
            m_pTreeItem = items.last();
            updateEffectOptions(strID);
        }
    }
    m_record.remove(QStringLiteral("playnumber"));

    // For example, two objects of which one is animated: new records were inserted for the
    // selection, and the model now gets their indexes along with the earlier ones in m_curIndexes.
    // Two objects without any animation skip this and count as a plain addition.
    const bool replaces = count >= 2 && !m_bStratID && !found.isEmpty();
    if (replaces)
        model->insertAnimationsHasOne(added, m_curIndexes);

    // If no held record survives the check, the first known action index serves to find one.
    TreeItem *item = currentRecord();
    if (!item && !m_curIndexes.isEmpty())
        item = m_pTreeItem = model->getOneTreeItem_ObjAnimation(m_curIndexes.first(), true);
    // The old type and option have to be saved here. The block below overwrites both, and the
    // change command has to report what they were.
    if (item) {
        m_oldType = item->data(kInteractiveType).toString();
        m_oldOption = item->data(kEffectOption).toString();
    }

    if (m_bStratID && item) {
        item->setData(kInteractiveType, strID);
        // Writes back, and reports, the reset duration when the slider moves.
        m_pSlider->setValue(kDefaultSliderValue);
        // Needed when the slider already stands at 5, as QSlider sends no valueChanged for an
        // equal value. The label may then still show a finer duration: 0.55 seconds also puts the
        // slider at 5.
        setDurationText(kDefaultDuration);
        updateEffectOptions(strID);
    }

    // One command goes out for the way chosen above. A change in place names the record with its
    // old values, a replacement names the new and the earlier indexes, and an addition names the
    // new indexes alone.
    if (m_bStratID) {
        if (item) {
            const QString actionIndex = item->data(kActionIndex).toString();
            // Nothing was inserted in this case, so the changed record's index is put in the list
            // for the preview and sigCurStrID to use.
            added << actionIndex;
            emit signalClickButton(AnimationRecord::changedCommand(),
                                   AnimationRecord::changeCommonParameters(
                                       {{actionIndex, QVariantMap{{kInteractiveType, m_oldType}, {kEffectOption, m_oldOption}}}}));
        }
    } else if (replaces) {
        emit signalClickButton(AnimationRecord::changedCommand(), AnimationRecord::changeMoreParameters(added, m_curIndexes));
    } else {
        emit signalClickButton(AnimationRecord::addItemCommand(), AnimationRecord::addItemParameters(added));
    }
    previewAnimation(added);

    // The object page answers by re-reading the selection into this page,
    // so nothing of this click may run after the signal.
    const QStringList objIds = m_objIds;
    emit sigCurStrID(strID, added, objIds);
}

// Makes the record's option fit the effect. With the options A and B, a record holding B keeps it,
// one holding C gets A, and an effect without options clears the field. The option button is
// switched even when there is no record to write to.
void ZBSetEnterWidget::updateEffectOptions(QString effectId)
{
    TreeModel *model = treeModel();
    const QStringList options = model ? model->getValidEffectOptions(effectId) : QStringList();
    TreeItem *item = currentRecord();
    showOptionButton(!options.isEmpty());
    if (!item)
        return;
    if (options.isEmpty())
        item->setData(kEffectOption, QString());
    else if (!options.contains(item->data(kEffectOption).toString()))
        item->setData(kEffectOption, options.first());
}

void ZBSetEnterWidget::onShowMenu()
{
    fillEffectOptionMenu(m_curType);
}

// Built anew for each opening, so the options and the check mark come from the record as it is now
// and need no updating later.
QMenu *ZBSetEnterWidget::createEffectOptionMenu(const QString &effectId)
{
    auto *menu = new QMenu(this);
    TreeModel *model = treeModel();
    const QStringList options = model ? model->getValidEffectOptions(effectId) : QStringList();
    TreeItem *item = currentRecord();
    const QString current = item ? item->data(kEffectOption).toString() : QString();
    for (const QString &option : options) {
        QAction *action =
            menu->addAction(PanelForge::CheckedPicture::icon(imagePath(option)), PanelForge::identifierText(option));
        // The visible text is meant for the user, so the option's id travels with the action as a
        // property; slotActionTriggerd_Menu reads it back.
        action->setProperty("ID", option);
        action->setCheckable(true);
        action->setChecked(item && current == option);
    }

    const int fontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    // A font height of 20 gives items 50 high and icons of 40. The extra 10 matches the 5 pixels
    // of icon padding above and below in the style sheet.
    menu->setStyleSheet(menuStyleSheet(2 * fontHeight + 10));
    auto *style = new QTMyIconStyle(menu);
    style->setIconSize(2 * fontHeight);
    // QWidget::setStyle does not take ownership, which is why the style was created with the menu
    // as its argument.
    menu->setStyle(style);
    connect(menu, &QMenu::triggered, this, &ZBSetEnterWidget::slotActionTriggerd_Menu);
    return menu;
}

void ZBSetEnterWidget::fillEffectOptionMenu(QString effectId)
{
    m_pMenu = createEffectOptionMenu(effectId);
    // exec returns only when the menu has closed, and a chosen action is handled while it runs.
    // The record is therefore already changed when the menu is deleted.
    m_pMenu->exec(QCursor::pos());
    delete m_pMenu;
    retranslateUi();
}

void ZBSetEnterWidget::slotActionTriggerd_Menu(QAction *actionFrom)
{
    const QString option = actionFrom->property("ID").toString();
    qCDebug(lcPanelForge) << "ZBSetEnterWidget::slotActionTriggerd_Menu:strID:" << option << "strName:" << actionFrom->text();
    toHideEffect(option);
}

// Writes the chosen option into the held record, reports the one it replaced and starts a preview.
// The effect type and the duration stay as they are.
void ZBSetEnterWidget::toHideEffect(QString optionId)
{
    qCDebug(lcPanelForge) << "strID <<" << optionId;
    TreeItem *item = currentRecord();
    if (!item)
        return;
    const QVariant previous = item->data(kEffectOption);
    item->setData(kEffectOption, optionId);
    // Copied before the signal, whose receivers may change what this page holds; the preview then
    // needs the text only and not the item.
    const QString actionIndex = item->data(kActionIndex).toString();
    emit signalClickButton(AnimationRecord::changedCommand(),
                           AnimationRecord::changeCommonParameters({{actionIndex, QVariantMap{{kEffectOption, previous}}}}));
    previewAnimation({actionIndex});
}

// Nothing is played here. The request leaves through the same signal as the edits, with the
// indexes to start under their own key, so it has to follow the change command for the preview to
// concern a reported change.
void ZBSetEnterWidget::previewAnimation(QStringList actionIndexes)
{
    emit signalClickButton(PanelForge::emptyFieldPropertyCommand(QStringLiteral("ID_OBJANIMATION_PLAY_PREVIEW")),
                           {{QStringLiteral("actionIndex_start"), actionIndexes}});
}
