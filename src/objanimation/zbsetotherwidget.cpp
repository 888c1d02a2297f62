// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/zbsetotherwidget.h"

#include "common/activeslide.h"
#include "common/checkedpicture.h"
#include "common/commoneditproperties.h"
#include "common/framekeys.h"
#include "common/propertycommand.h"
#include "host/izbprimitiveitem.h"
#include "host/izbslide.h"
#include "menuwidgets/colordynamicwidget.h"
#include "menuwidgets/linewidthdynamicwidget.h"
#include "objanimation/animationrecord.h"
#include "objanimation/effectpageparts.h"
#include "objanimation/propertybuttons.h"
#include "panelforgelog.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Field names of an animation record. The same names key the changes sent with signalClickButton,
// so the record and the command must agree on them.
const QString kActionIndex = QStringLiteral("actionIndex");
const QString kDuration = QStringLiteral("duration");
const QString kEffectOption = QStringLiteral("effectoption");
const QString kInteractiveType = QStringLiteral("interactiveType");
const QString kOtherData = QStringLiteral("other_data");
const QString kNone = QStringLiteral("ID_OBJANIMATION_NONE");
const int kDurationTextSize = 40;

QLabel *fixedLabel(QWidget *parent, int width, int height)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(width, height);
    return label;
}

// The selection map's values are "actionIndex" lists (a plain string is
// taken as one index): the selection is animated when any is non-empty.
bool anyAnimation(const QVariantMap &selection)
{
    for (const QVariant &value : selection) {
        // Text is tested apart because an empty string turned into a list becomes a list with one
        // empty entry, which would count as an animation. {"a": [], "b": ["4"]} is animated, {"a":
        // ""} is not.
        if (value.type() == QVariant::String ? !value.toString().isEmpty() : !value.toStringList().isEmpty())
            return true;
    }
    return false;
}

// Retires a widget that may be inside its own signal right now.
void retire(QWidget *widget)
{
    // Null is accepted, as the pickers and the panel are missing before the first build. The
    // widget is hidden at once because the deletion waits for the event loop.
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
}

}

ZBSetOtherWidget::ZBSetOtherWidget(QWidget *parent)
    : QWidget(parent)
{
}

ZBSetOtherWidget::~ZBSetOtherWidget() = default;

// Must come before init, which reads the frame's button size, font height and image directory
// through this pointer.
void ZBSetOtherWidget::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

QSize ZBSetOtherWidget::frameButtonSize() const
{
    return PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
}

QString ZBSetOtherWidget::imagePath(const QString &name) const
{
    // No separator is put between the directory and "64_64", so the directory must bring its own.
    // "page_menu_32" ends as "64_64/page_menu_32.png" behind it.
    return QStringLiteral("%1%2/%3.%4")
        .arg(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir), QStringLiteral("64_64"), name,
             QStringLiteral("png"));
}

// Records store the effect id, while buttons and pickers go by the bare property id: "X" becomes
// "ID_OBJANIMATION_OTHER_X", and propertyIdOf turns it back.
QString ZBSetOtherWidget::effectIdOf(const QString &propertyId)
{
    return QStringLiteral("ID_OBJANIMATION_OTHER_") + propertyId;
}

QString ZBSetOtherWidget::propertyIdOf(const QString &effectId)
{
    const QString prefix = effectIdOf(QString());
    // An id without the prefix comes back whole, so an entry effect's type stays as it is, and
    // setCurStrID then looks for it among the offered properties.
    return effectId.startsWith(prefix) ? effectId.mid(prefix.size()) : effectId;
}

// Room for the caption is added to the frame's button. For 32 x 32 and style 3, a font height of
// 12 gives 68 x 56 and one of 14 gives 46 x 60; another style with 12 gives 44 x 44.
QSize ZBSetOtherWidget::buttonSize(const QSize &frameButton, int fontHeight, int style)
{
    const int f = fontHeight;
    if (style != 3)
        return frameButton + QSize(f, f);
    return frameButton + QSize(f < 14 ? 3 * f : f, 2 * f);
}

// Runs once, after the application pointer and the page width are set, since it creates the page's
// only layout. The map is kept because createAnimationFrame writes each new button panel's
// description into it.
void ZBSetOtherWidget::init(const QVariantMap &params)
{
    qCDebug(lcPanelForge) << "ZBSetOtherWidget::init" << params;
    m_params = params;
    m_frameButtonSize = frameButtonSize();
    const int fontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    m_nButtonStyle = m_params.value(QStringLiteral("ToolBtnStyle"), 3).toInt();
    const QSize button = buttonSize(m_frameButtonSize, fontHeight, m_nButtonStyle);
    m_nButtonWidth = button.width();
    m_nButtonHeight = button.height();
    m_strBackgroundColor = m_params.value(QStringLiteral("BackgroundColor"), QStringLiteral("#f0f0f0")).toString();
    setStyleSheet(QStringLiteral("SettingDynamicWidget{background-color: %1;border-radius:0px;border:0px solid;}")
                      .arg(m_strBackgroundColor));
    createFrames();
}

// The frames are used by position: 0 holds the property buttons, 1 the duration slider, 2 the
// effect option and 3 the colour and width pickers. Frames 0 and 3 get their size later, when
// their contents are built.
void ZBSetOtherWidget::createFrames()
{
    for (QFrame *&frame : m_pFrames) {
        if (!frame)
            frame = new QFrame(this);
    }
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);
    for (QFrame *frame : m_pFrames)
        m_pMainLayout->addWidget(frame);
    m_pMainLayout->addStretch();
    createDurationFrame();
}

void ZBSetOtherWidget::createDurationFrame()
{
    const int pageWidth = width();
    QFrame *durationFrame = m_pFrames[1];
    durationFrame->setFixedSize(pageWidth, 80);
    m_pLabelDuration = fixedLabel(durationFrame, 100, 40);
    m_pDurationValue = fixedLabel(durationFrame, kDurationTextSize, kDurationTextSize);
    m_pDurationValue->setAlignment(Qt::AlignCenter);
    setDurationText(AnimationRecord::durationText(5));

    m_pSlider = new QSlider(Qt::Horizontal, durationFrame);
    // A page of 260 leaves 210 for the slider beside the 40 of the value label. The lower bound
    // keeps a page narrower than 50 from asking for a negative size.
    m_pSlider->setFixedSize(qMax(0, pageWidth - m_pDurationValue->width() - 10), 40);
    // The slider counts tenths of a second, from 0.1 to 5 seconds: showDuration turns "1.5" into
    // position 15.
    m_pSlider->setRange(1, 50);
    m_pSlider->setValue(5);
    m_pSlider->setStyleSheet(PanelForge::durationSliderStyleSheet());

    m_pDurationGrid = new QGridLayout(durationFrame);
    m_pDurationGrid->addWidget(m_pLabelDuration, 0, 0);
    m_pDurationGrid->addWidget(m_pSlider, 1, 0);
    m_pDurationGrid->addWidget(m_pDurationValue, 1, 1);

    QFrame *effectFrame = m_pFrames[2];
    effectFrame->setFixedSize(pageWidth, 40);
    m_pLabelEffect = fixedLabel(effectFrame, 100, 40);
    m_pLabelNone = fixedLabel(effectFrame, 50, 40);
    m_pOptionButton = new QPushButton(effectFrame);
    m_pOptionButton->setFixedSize(17, 17);
    m_pOptionButton->setIcon(PanelForge::CheckedPicture::icon(imagePath(QStringLiteral("page_menu_32"))));
    m_pOptionButton->setIconSize(QSize(16, 16));
    // The button and the "none" label take turns in this row; showOptionButton shows one and hides
    // the other.
    m_pOptionButton->hide();
    m_pEffectRow = new QHBoxLayout(effectFrame);
    m_pEffectRow->setContentsMargins(10, 0, 10, 0);
    m_pEffectRow->setSpacing(2);
    m_pEffectRow->addWidget(m_pLabelEffect);
    m_pEffectRow->addWidget(m_pLabelNone);
    m_pEffectRow->addWidget(m_pOptionButton);
    m_pEffectRow->addStretch();

    connect(m_pOptionButton, &QPushButton::clicked, this, &ZBSetOtherWidget::onShowMenu);
    // Connected after the range and the first value are set, so that setting up does not call the
    // slot.
    connect(m_pSlider, &QSlider::valueChanged, this, &ZBSetOtherWidget::slotSliderChangeValue);
    retranslateUi();
}

// May run before init or before the first panel exists. The three captions are created together,
// so testing one label is enough.
void ZBSetOtherWidget::retranslateUi()
{
    if (m_pButtonPanel)
        m_pButtonPanel->retranslateUi();
    if (!m_pLabelDuration)
        return;
    PanelForge::retranslateEffectCaptions(m_pLabelDuration, m_pLabelEffect, m_pLabelNone);
}

// Hidden frames count too, since height() does not depend on visibility. The duration and option
// frames give 40 + 80 + 40 = 160 before the button and picker frames are added.
int ZBSetOtherWidget::getHeight()
{
    int height = 40;
    for (const QFrame *frame : m_pFrames)
        height += frame ? frame->height() : 0;
    return height;
}

void ZBSetOtherWidget::setTreeItem(TreeItem *item)
{
    // Kept as handed over; currentRecord puts it through heldRecord with the active model before
    // each use.
    m_pTreeItem = item;
}

int ZBSetOtherWidget::gridHeight(const QVariantMap &spec)
{
    const int count = spec.value(QStringLiteral("IDList")).toStringList().size();
    const int columns = qMax(1, spec.value(QStringLiteral("Column")).toInt());
    // Rounds the rows up: 7 ids in 3 columns make (7 + 2) / 3 = 3 rows, so 90 with buttons 30
    // high. No ids give 0, and a missing column count is taken as 1, which avoids a division by
    // zero.
    return (count + columns - 1) / columns * spec.value(QStringLiteral("btnheight")).toInt();
}

void ZBSetOtherWidget::setFramesVisible(bool visible)
{
    for (QFrame *frame : m_pFrames)
        frame->setVisible(visible);
}

void ZBSetOtherWidget::showOptionButton(bool show)
{
    m_pLabelNone->setVisible(!show);
    m_pOptionButton->setVisible(show);
}

void ZBSetOtherWidget::setDurationText(const QString &duration)
{
    // The unit must stay one character long, because slotClickedButton cuts one character off to
    // get the number back.
    m_pDurationValue->setText(duration + QLatin1Char('s'));
}

// Shows a record's duration without writing it back: while disarmed, slotSliderChangeValue stops
// before the record. The former state is then restored, so a page that was not armed stays so.
void ZBSetOtherWidget::showDuration(const QString &duration)
{
    const bool armed = m_bSliderArmed;
    m_bSliderArmed = false;
    m_pSlider->setValue(qRound(duration.toDouble() * 10));
    // Set again after the slider, which emits nothing for an unchanged value and stops at its
    // range: "6" leaves the slider at 50 while the label says 6s.
    setDurationText(duration);
    m_bSliderArmed = armed;
}

// Also stores the model in m_pTreeModel, so a call whose result is not used still refreshes that
// field.
TreeModel *ZBSetOtherWidget::treeModel()
{
    m_pTreeModel = PanelForge::activeTreeModel(m_pIApp);
    return m_pTreeModel;
}

TreeItem *ZBSetOtherWidget::currentRecord()
{
    // The result is stored back, so a record that heldRecord does not return is not held any
    // longer. The callers must be ready for null.
    m_pTreeItem = AnimationRecord::heldRecord(treeModel(), m_pTreeItem);
    return m_pTreeItem;
}

// The items come in the slide's order, not the selection's. Without an active slide the result is
// empty.
QVector<IZBPrimitiveItem *> ZBSetOtherWidget::selectedItems() const
{
    QVector<IZBPrimitiveItem *> kept;
    IZBSlide *slide = PanelForge::activeSlide(m_pIApp);
    if (!slide)
        return kept;
    const QVector<IZBPrimitiveItem *> items = slide->getItems();
    for (IZBPrimitiveItem *item : items) {
        if (item && m_selectionKeys.contains(item->getParameters(QStringLiteral("ID")).toString()))
            kept << item;
    }
    return kept;
}

QVector<ZBEditProperty> ZBSetOtherWidget::commonProperties() const
{
    return commonEditProperties(selectedItems(), 0);
}

// Rebuilds the buttons and pickers for a new selection and has to run before setCurrectState. An
// empty selection only sets the count to 0, which makes setCurStrID and most of setCurrectState do
// nothing; the old widgets and keys remain.
void ZBSetOtherWidget::slotItemsSelect(QVariantMap params)
{
    qCDebug(lcPanelForge) << "ZBSetOtherWidget::slotItemsSelect" << params;
    m_nButtonCount = 0;
    if (params.isEmpty())
        return;
    m_bHasAnimation = anyAnimation(params);
    // Needed before commonProperties, which picks the slide's items by these keys.
    m_selectionKeys = params.keys();

    const QVector<ZBEditProperty> common = commonProperties();
    const PropertyButtons::Lists buttons = PropertyButtons::fromProperties(common);
    m_colorIds = buttons.colorIds;
    m_widthIds = buttons.widthIds;
    m_propertyIds = buttons.ids();
    m_propertyTexts = buttons.texts();
    m_nButtonCount = buttons.count();

    if (m_nButtonCount > 0) {
        setFramesVisible(true);
        // The count goes to the object page, which enables the property tab for it and disables
        // the tab for 0.
        emit sigHideOtherItem(m_nButtonCount);
        createActionsFromProperties(common);
    } else {
        setFramesVisible(false);
        emit sigHideOtherItem(0);
    }
}

int ZBSetOtherWidget::createActionsFromProperties(const QVector<ZBEditProperty> &records)
{
    // The rebuild may come from a picker's own signal (a pick reaches the
    // host, which selects anew): old pickers go once that signal is done.
    for (const QPointer<ColorDynamicWidget> &picker : qAsConst(m_colorPickers))
        retire(picker);
    m_colorPickers.clear();
    retire(m_pWidthPicker);
    m_pWidthPicker = nullptr;
    // Without any property id the former button panel is left in place.
    if (!m_propertyIds.isEmpty())
        createAnimationFrame();

    for (const ZBEditProperty &record : records) {
        if (record.m_State == PropertyButtons::kColorKind)
            createColorPicker(record);
        else if (record.m_State == PropertyButtons::kWidthKind)
            createWidthPicker();
    }
    // Comes last so that the new panel gets its captions too.
    retranslateUi();
    return 1;
}

void ZBSetOtherWidget::createColorPicker(const ZBEditProperty &record)
{
    const QVariantMap spec = PropertyButtons::colorPickerSpec(
        m_frameButtonSize.height(), PanelForge::frameVariant(m_pIApp, PanelForge::FrameKeys::ImageDir));
    // Colour and width pickers share this frame, and each picker built sets its size anew, so the
    // last one decides.
    m_pFrames[3]->setFixedSize(width(), gridHeight(spec) + 160);
    // One picker per colour record keeps the pickers aligned with the
    // colour ID list, which was built from the same records.
    if (!m_colorIds.contains(record.ID))
        return;
    auto *picker = new ColorDynamicWidget(m_pFrames[3]);
    picker->move(width() / 8, 5);
    picker->init(spec);
    m_colorPickers << picker;
    connect(picker, &ColorDynamicWidget::signalSetNewColor, this, &ZBSetOtherWidget::slotSetNewColor);
}

void ZBSetOtherWidget::createWidthPicker()
{
    const QVariantMap spec = PropertyButtons::widthPickerSpec(
        m_frameButtonSize, PanelForge::frameVariant(m_pIApp, PanelForge::FrameKeys::ImageDir));
    m_pFrames[3]->setFixedSize(width(), gridHeight(spec) + 60);
    // One width picker serves all width records: a second record replaces the picker made for the
    // first.
    retire(m_pWidthPicker);
    m_pWidthPicker = new LineWidthDynamicWidget(m_pFrames[3]);
    m_pWidthPicker->move(width() / 3, 5);
    m_pWidthPicker->init(spec);
    connect(m_pWidthPicker, &LineWidthDynamicWidget::signalSetNewLineWidth, this, &ZBSetOtherWidget::slotSetNewLineSize);
    // Hidden explicitly so that it stays out of sight when the frame is shown, until toggleSubMenu
    // shows it.
    m_pWidthPicker->hide();
}

void ZBSetOtherWidget::createAnimationFrame()
{
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    // Must come before the frame is sized, because gridHeight reads the ids, columns and button
    // height from the same map.
    PropertyButtons::writePanelSpec(m_params, m_propertyIds, m_propertyTexts, m_nButtonHeight, width());
    m_params.insert(QStringLiteral("btnGroup"), QVariant::fromValue<QObject *>(group));

    // The old panel may be inside its own click signal.
    retire(m_pButtonPanel);
    m_pFrames[0]->setFixedSize(width(), gridHeight(m_params) + 20);
    m_pButtonPanel = new ZBToolbarButtonPanel(m_pFrames[0]);
    m_pButtonPanel->setIZBApplication(m_pIApp);
    m_pButtonPanel->init(m_params);
    // The group lives and dies with its buttons; the map keeps no pointer
    // that would outlive them.
    group->setParent(m_pButtonPanel);
    m_params.remove(QStringLiteral("btnGroup"));
    // A child created under a parent that is already visible stays hidden until it is shown
    // itself.
    m_pButtonPanel->show();
    connect(m_pButtonPanel, &ZBToolbarButtonPanel::signalClickButton, this, &ZBSetOtherWidget::slotClickedButton);
}

// Marks the button of `id` and offers its option; an id without a button leaves all of them
// unchecked. The colour pickers are closed, since they may belong to the property shown before.
void ZBSetOtherWidget::setCheckedButton(const QString &id, const QVariantMap &params)
{
    Q_UNUSED(params)
    m_strCheckedId = id;
    if (m_pButtonPanel) {
        const QList<QToolButton *> buttons = m_pButtonPanel->findChildren<QToolButton *>();
        // An exclusive group would keep its checked button when none matches.
        QButtonGroup *group = buttons.isEmpty() ? nullptr : buttons.first()->group();
        const bool exclusive = group && group->exclusive();
        if (group)
            group->setExclusive(false);
        for (QToolButton *button : buttons) {
            button->setCheckable(true);
            button->setChecked(button->property("ID").toString() == id);
        }
        if (group)
            group->setExclusive(exclusive);
    }
    showOptionButton(true);
    for (const QPointer<ColorDynamicWidget> &picker : qAsConst(m_colorPickers)) {
        if (picker)
            picker->hide();
    }
}

void ZBSetOtherWidget::onShowMenu()
{
    toggleSubMenu(m_strCurPropertyId);
}

void ZBSetOtherWidget::toggleSubMenu(const QString &propertyId)
{
    // The frame has to be shown first, as setCurrectState and a button click hide it, and a picker
    // inside a hidden frame would not appear.
    m_pFrames[3]->show();
    if (m_nCurKind == PropertyButtons::kColorKind) {
        // Picker i belongs to colour id i. Both lengths are tested, so a list that is shorter than
        // the other is not read past its end.
        for (int i = 0; i < m_colorIds.size() && i < m_colorPickers.size(); ++i) {
            if (m_colorIds.at(i) == propertyId && m_colorPickers.at(i))
                m_colorPickers.at(i)->setVisible(m_colorPickers.at(i)->isHidden());
        }
        if (m_pWidthPicker)
            m_pWidthPicker->hide();
        showOptionButton(true);
    } else if (m_nCurKind == PropertyButtons::kWidthKind) {
        for (const QPointer<ColorDynamicWidget> &picker : qAsConst(m_colorPickers)) {
            if (picker)
                picker->hide();
        }
        if (m_pWidthPicker)
            m_pWidthPicker->setVisible(m_pWidthPicker->isHidden());
        showOptionButton(true);
    }
    retranslateUi();
}

void ZBSetOtherWidget::showOption(const QString &propertyId, int kind, const QVariant &option)
{
    if (kind == PropertyButtons::kColorKind) {
        // The index is -1 for a property that is no colour, and then nothing is shown.
        const int index = m_colorIds.indexOf(propertyId);
        if (index >= 0 && index < m_colorPickers.size() && m_colorPickers.at(index))
            m_colorPickers.at(index)->showObjCurrentStatus(option);
    } else if (kind == PropertyButtons::kWidthKind && m_pWidthPicker) {
        m_pWidthPicker->showObjCurrentStatus(option);
    }
}

// m_nCurKind must already fit the property, since it chooses the picker. Without a record the
// picker gets an invalid value.
void ZBSetOtherWidget::showSubMenuState(const QString &propertyId)
{
    TreeItem *item = currentRecord();
    showOption(propertyId, m_nCurKind, item ? item->data(kEffectOption) : QVariant());
}

// Called when the user opens the tab. The type comes from the records of m_targetIds, the objects
// of the last setCurrectState, and not from the indexes passed in.
void ZBSetOtherWidget::setCurStrID(QStringList actionIndexes)
{
    qCDebug(lcPanelForge) << "ZBSetOtherWidget::setCurStrID" << actionIndexes;
    if (m_nButtonCount <= 0)
        return;
    m_strCurPropertyId.clear();
    // Several indexes leave the former value, as m_existingIndexes stands for the one record the
    // page shows.
    if (actionIndexes.size() == 1)
        m_existingIndexes = actionIndexes;
    if (TreeModel *model = treeModel()) {
        const QString type = AnimationRecord::firstValid(model->getObjs_Aniamtions(m_targetIds)).value(kInteractiveType).toString();
        m_strCurPropertyId = propertyIdOf(type);
    }
    m_pSlider->setEnabled(true);
    // Without a record the id is empty and matches no property, so the slider is disabled and the
    // "none" label shown.
    if (!m_propertyIds.contains(m_strCurPropertyId)) {
        showOptionButton(false);
        m_pSlider->setEnabled(false);
    }
}

// Loads the page from the first valid record of `state`. The held record is dropped even when the
// page has no buttons, so that later changes do not go to an animation of an earlier selection.
void ZBSetOtherWidget::setCurrectState(QStringList ids, QVariantMap &state)
{
    const QVariantMap current = AnimationRecord::firstValid(state);
    if (current.isEmpty()) {
        // Nothing of this selection is animated (any more): no record to write to.
        m_pTreeItem = nullptr;
        m_existingIndexes.clear();
    }
    if (m_nButtonCount <= 0)
        return;
    m_targetIds = ids;
    m_bHasAnimation = false;
    m_pFrames[3]->hide();
    m_strCurPropertyId.clear();
    if (!current.isEmpty()) {
        m_pSlider->setEnabled(true);
        m_strCurPropertyId = propertyIdOf(current.value(kInteractiveType).toString());
        m_existingIndexes = QStringList{current.value(kActionIndex).toString()};
        const QVariant option = current.value(kEffectOption);
        m_otherData = current.value(QStringLiteral("other_data")).toMap();
        const QString duration = current.value(kDuration).toString();
        // Must be set before showOption, which chooses the colour or the width picker by it.
        m_nCurKind = m_otherData.value(QStringLiteral("State")).toInt();
        setCheckedButton(m_strCurPropertyId, {});
        m_bHasAnimation = true;
        treeModel();
        showOption(m_strCurPropertyId, m_nCurKind, option);
        if (!duration.isEmpty())
            showDuration(duration);
    }
    // From here on a slider move counts as the user's and is written to the record; if none is
    // held, the slot stops by itself.
    m_bSliderArmed = true;
}

// A picked colour or width goes into the record first, then to the host as a change of that one
// index, then into a preview. With no record held, the pick has no effect.
void ZBSetOtherWidget::writeOption(const QVariant &value)
{
    TreeItem *item = currentRecord();
    if (!item)
        return;
    // Stored as text: a colour's name, a width's pixels ("2".."7").
    const QString option = value.toString();
    item->setData(kEffectOption, option);
    // Copied before the signal, because the host may select anew inside the command; `item` is not
    // used after it.
    const QString actionIndex = item->data(kActionIndex).toString();
    emit signalClickButton(AnimationRecord::changedCommand(),
                           AnimationRecord::changeCommonParameters({{actionIndex, QVariantMap{{kEffectOption, option}}}}));
    previewAnimation({actionIndex});
}

void ZBSetOtherWidget::slotSetNewColor(QVariant varColor)
{
    qCDebug(lcPanelForge) << "ZBSetOtherWidget::slotSetNewColor" << varColor;
    writeOption(varColor);
}

void ZBSetOtherWidget::slotSetNewLineSize(QVariant varColor)
{
    qCDebug(lcPanelForge) << "ZBSetOtherWidget::slotSetNewLineSize" << varColor;
    m_strLineSize = varColor.toString();
    writeOption(varColor);
}

void ZBSetOtherWidget::slotSliderChangeValue(int nValue)
{
    const QString duration = AnimationRecord::durationText(nValue);
    setDurationText(duration);
    // Done even when no record is written, so label and m_record follow each slider change. A
    // change made by showDuration ends at the next test.
    m_record.insert(kDuration, duration);

    if (!m_bSliderArmed || !treeModel())
        return;
    TreeItem *item = currentRecord();
    if (!item)
        return;
    item->setData(kDuration, duration);
    emit signalClickButton(AnimationRecord::changedCommand(),
                           AnimationRecord::changeCommonParameters(
                               {{item->data(kActionIndex).toString(), QVariantMap{{kDuration, duration}}}}));
}

void ZBSetOtherWidget::previewAnimation(QStringList actionIndexes)
{
    emit signalClickButton(PanelForge::emptyFieldPropertyCommand(QStringLiteral("ID_OBJANIMATION_PLAY_SELECTED")),
                           {{QStringLiteral("actionIndex_start"), actionIndexes}});
}

// Gives the chosen property's animation to the target objects: it inserts new records, replaces
// those found or rewrites the held one, then tells the host, plays the result and reports to the
// object page.
void ZBSetOtherWidget::slotClickedButton(QString strId, QVariantMap params)
{
    qCDebug(lcPanelForge) << "ZBSetOtherWidget::slotClickedButton" << strId << m_targetIds;
    // The host may select anew inside a command; this click keeps its own.
    const QStringList targets = m_targetIds;
    setCheckedButton(strId, params);
    m_pSlider->setEnabled(true);
    m_strCurPropertyId = strId;

    TreeModel *model = treeModel();
    const QStringList found = model ? AnimationRecord::validActionIndexes(model->getObjs_Aniamtions(targets)) : QStringList();
    // One object is animated when a record was found. Several objects with at most one record
    // between them count as not animated and get new ones; with two or more records the flag keeps
    // its earlier value.
    if (targets.size() == 1)
        m_bHasAnimation = !found.isEmpty();
    else if (targets.size() > 1 && found.size() <= 1)
        m_bHasAnimation = false;

    // The duration text without its unit.
    m_record = AnimationRecord::forEffect(effectIdOf(strId), m_pDurationValue->text().chopped(1));
    m_record.insert(QStringLiteral("valid"), strId != kNone);
    if (strId == kNone && model)
        m_pTreeItem = model->getOneTreeItem_ObjAnimation(m_record);

    const ZBEditProperty property = PropertyButtons::propertyOf(commonProperties(), strId);
    // Set before showSubMenuState at the end, which reads it to choose the picker.
    m_nCurKind = property.m_State;
    m_otherData = PropertyButtons::otherData(strId, property);
    m_record.insert(kOtherData, m_otherData);

    QStringList added;
    if (model && !m_bHasAnimation) {
        const QList<TreeItem *> items = AnimationRecord::insertForObjects(model, m_record, targets);
        added = AnimationRecord::actionIndexes(items);
        if (!items.isEmpty())
            m_pTreeItem = items.last();
    } else if (!targets.isEmpty()) {
        m_record.insert(QStringLiteral("targetID"), targets.last());
    }
    m_record.remove(QStringLiteral("playnumber"));

    // New records of several objects replace the animations they had: the
    // one the page showed, or all of them when several were found.
    const bool replaces = model && targets.size() > 1 && !m_bHasAnimation && !found.isEmpty();
    // One record found means m_existingIndexes is replaced; three found means all three are.
    const QStringList replaced = found.size() == 1 ? m_existingIndexes : found;
    if (replaces)
        model->insertAnimationsHasOne(added, replaced);

    TreeItem *item = currentRecord();
    // Falls back to the index the page last showed when the held record is gone.
    if (!item && !m_existingIndexes.isEmpty() && model)
        item = m_pTreeItem = model->getOneTreeItem_ObjAnimation(m_existingIndexes.first(), true);
    if (item) {
        // Read before the record is rewritten below, since the change command carries these
        // earlier values.
        m_strOldType = item->data(kInteractiveType).toString();
        m_strOldOption = item->data(kEffectOption).toString();
    }
    // Only an animation that was there before is rewritten; a new one was inserted with its type
    // and data already. The slider then takes the record's own duration.
    if (model && item && m_bHasAnimation) {
        item->setData(kInteractiveType, effectIdOf(strId));
        item->setData(kOtherData, m_otherData);
        showDuration(item->data(QStringLiteral("duration")).toString());
    }

    QStringList clicked = added;
    // One object without animation takes the first branch. Three objects of which one is animated
    // take the second, with the new indexes and the replaced one. One animated object takes the
    // third, with its single index.
    if (!m_bHasAnimation && found.isEmpty()) {
        emit signalClickButton(AnimationRecord::addItemCommand(), AnimationRecord::addItemParameters(added));
    } else if (replaces) {
        emit signalClickButton(AnimationRecord::changedCommand(), AnimationRecord::changeMoreParameters(added, replaced));
    } else if (item) {
        const QString actionIndex = item->data(kActionIndex).toString();
        clicked << actionIndex;
        emit signalClickButton(AnimationRecord::changedCommand(),
                               AnimationRecord::changeCommonParameters(
                                   {{actionIndex, QVariantMap{{kInteractiveType, m_strOldType}, {kEffectOption, m_strOldOption}}}}));
    }

    m_pFrames[3]->hide();
    // Looks the record up again rather than using `item`, which the host may have removed during
    // the command.
    showSubMenuState(strId);
    previewAnimation(clicked);
    // Sent last, as more than one index makes the object page read the records again and reload
    // this section. The local `targets` still name the objects that were clicked for.
    emit sigCurStrID(strId, clicked, targets);
}
