// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/zblistitemwidget.h"

#include "common/activeslide.h"
#include "common/checkedpicture.h"
#include "common/menurunner.h"
#include "host/izbprimitiveitem.h"
#include "host/izbslide.h"
#include "objanimation/animationrecord.h"
#include "objanimation/listrowsettings.h"
#include "objanimation/rowmenubuilder.h"
#include "panelforgelog.h"
#include "platform/treeitem.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

namespace {

const QString kChanged = QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED");
const QString kSerialNumber = QStringLiteral("serial_number");
const QString kTargetId = QStringLiteral("targetID");
const QString kInteractiveType = QStringLiteral("interactiveType");
const QString kNameLab = QStringLiteral("nameLab");
const QString kActiveItem = QStringLiteral("activeItem");
const QString kActiveMode = QStringLiteral("activeMode");
const QString kSlide = QStringLiteral("slide");
const QString kStartAnimation = QStringLiteral("start_animation");
const QString kToolAnimation = QStringLiteral("tool_animation");
const QString kPlaying = QStringLiteral("ID_OBJANIMATION_PALYING");
const QString kToolMore = QStringLiteral("ID_OBJANIMATION_TOOL_MORE");
const QString kFromPrevious = QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS");
const QString kFromPreviousEnd = QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END");
const QString kEffectOption = QStringLiteral("effectoption");
const QString kEffectOptionEntry = QStringLiteral("ID_OBJANIMATION_ITEM_EFFECTOPTION");
const QString kTriggerEntry = QStringLiteral("ID_OBJANIMATION_ITEM_TRIGGER");
const QString kOptionList = QStringLiteral("m_effectOptionList");
constexpr int kRowWidth = 220;
constexpr int kRowHeight = 40;
QLabel *plainLabel(QWidget *parent, const QString &id, const QVariant &value)
{
    auto *label = new QLabel(parent);
    // Object names are the host's or the user's text: shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setProperty("ID", id);
    label->setProperty(id.toLatin1().constData(), value);
    return label;
}

} // namespace

QString ZBListItemWidget::translated(const QString &source)
{
    return QObject::tr(source.toLatin1().constData());
}

ZBListItemWidget::ZBListItemWidget(const QString &unused, QListWidget *view)
    : QFrame(nullptr)
    , QListWidgetItem(view, 0)
{
    Q_UNUSED(unused)
    setFixedSize(kRowWidth, kRowHeight);
}

ZBListItemWidget::~ZBListItemWidget() = default;

void ZBListItemWidget::setTreeItem(TreeItem *item)
{
    m_pTreeItem = item;
}

TreeItem *ZBListItemWidget::treeItem() const
{
    return m_pTreeItem;
}

QString ZBListItemWidget::imagePath(const QString &folder, const QString &name) const
{
    return QStringLiteral("%1%2/%3.%4").arg(m_strPixmapPath, folder, name, QStringLiteral("png"));
}

QString ZBListItemWidget::labelSheet(const QString &color) const
{
    if (color.isEmpty())
        return QStringLiteral("QLabel{background-color: transparent;border:1px solid transparent;font-size: %1px;}")
            .arg(m_setFontSize);
    return QStringLiteral("QLabel{background-color: transparent;border:1px solid transparent;font-size: %1px;color: %2}")
        .arg(m_setFontSize)
        .arg(color);
}

QToolButton *ZBListItemWidget::makeRowButton(const QString &id, const QString &command, const QString &image)
{
    auto *button = new QToolButton(this);
    button->setFixedSize(20, 30);
    button->setAutoRaise(true);
    button->setProperty("ID", id);
    button->setProperty(id.toLatin1().constData(), command);
    button->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent;}"));
    const QPixmap picture = PanelForge::CheckedPicture::pixmap(imagePath(QStringLiteral("other"), image));
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    connect(button, &QToolButton::clicked, this, &ZBListItemWidget::slotButtonClicked);
    return button;
}

void ZBListItemWidget::showTriggerModePicture(QLabel *label, const QString &activeMode)
{
    const QString name = activeMode == QLatin1String("from_previous") ? kFromPrevious : kFromPreviousEnd;
    const QPixmap picture = PanelForge::CheckedPicture::pixmap(imagePath(QStringLiteral("64_64"), name));
    label->setPixmap(picture.isNull() ? picture
                                      : picture.scaled(24, 24, Qt::KeepAspectRatio, Qt::FastTransformation));
}

void ZBListItemWidget::initItem(const QVariantMap &settings)
{
    m_rowMap = settings;
    m_bTriggerItem = false;
    m_nPlayNumber = settings.value(QStringLiteral("playnumber")).toInt();
    m_setIconSize = settings.value(QStringLiteral("m_setIconSize")).toSize();
    m_setPlusSize = settings.value(QStringLiteral("m_setPlusSize")).toSize();
    m_strPixmapPath = settings.value(QStringLiteral("m_strPixmapPath")).toString();
    m_setFontSize = settings.value(QStringLiteral("m_setFontSize")).toInt();
    m_strColor = QStringLiteral("#3aa501");
    m_nMinimum = 1;
    m_nMaximum = 50;
    m_sizeItem = QSize(m_setIconSize.width() + m_setPlusSize.width(), m_setIconSize.height() + m_setPlusSize.height());
    if (m_setFontSize > 14)
        m_setFontSize -= 2;
    m_fDuration = m_pTreeItem->data(QStringLiteral("duration")).toFloat();

    const QString activeItem = settings.value(kActiveItem).toString();
    if (!activeItem.isEmpty())
        setProperty("activeItem", activeItem);
    const QString targetId = settings.value(kTargetId).toString();
    const QString effectId = settings.value(kInteractiveType).toString();
    const QString activeMode = settings.value(kActiveMode).toString();

    QLabel *nameLabel = plainLabel(this, kTargetId, targetId);
    nameLabel->setFixedSize(70, 30);
    nameLabel->setStyleSheet(labelSheet());
    QLabel *effectLabel = plainLabel(this, kInteractiveType, effectId);
    effectLabel->setFixedSize(70, 30);
    effectLabel->setStyleSheet(labelSheet(effectColor(effectId)));
    m_pPlayButton = makeRowButton(kStartAnimation, kPlaying, QStringLiteral("b_playing"));
    m_pMoreButton = makeRowButton(kToolAnimation, kToolMore, QStringLiteral("b_more"));

    auto *inner = new QHBoxLayout;
    inner->setContentsMargins(5, 5, 5, 5);
    inner->setSpacing(5);
    inner->addWidget(nameLabel);
    inner->addWidget(effectLabel);
    inner->addWidget(m_pPlayButton);
    inner->addWidget(m_pMoreButton);

    QLabel *numberLabel = plainLabel(this, kSerialNumber, m_nPlayNumber);
    numberLabel->setFixedSize(30, 30);
    numberLabel->setAlignment(Qt::AlignCenter);
    numberLabel->setStyleSheet(labelSheet());
    const int position = m_pTreeItem->childNumber();
    if (activeMode == QLatin1String("click"))
        numberLabel->setText(QString::number(m_nPlayNumber));
    else if (activeItem == kSlide && m_nPlayNumber == 0 && position == 0)
        numberLabel->setText(QStringLiteral("0"));
    else if (activeItem != kSlide && m_nPlayNumber == 1 && position == 0)
        numberLabel->setText(QStringLiteral("1"));
    else
        showTriggerModePicture(numberLabel, activeMode);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(numberLabel);
    outer->addLayout(inner);
    retranslateUi();
}

void ZBListItemWidget::initTriggerItem(const QVariantMap &settings)
{
    m_bTriggerItem = true;
    m_setFontSize = settings.value(QStringLiteral("m_setFontSize")).toInt();
    const QString activeItem = settings.value(kActiveItem).toString();

    QLabel *label = plainLabel(this, kNameLab, activeItem);
    label->setFixedHeight(20);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(labelSheet());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(30, 5, 0, 5);
    layout->setSpacing(0);
    layout->addWidget(label);
    layout->addStretch();
    if (activeItem == kSlide)
        label->setText(kSlide);
    else
        retranslateUi();
}

QVariantMap ZBListItemWidget::getItemData() const
{
    return ListRowSettings::withDisplay(
        m_pTreeItem, ListRowSettings::display(m_setIconSize, m_setPlusSize, m_strPixmapPath, m_setFontSize));
}

QList<QLabel *> ZBListItemWidget::labelsWithId(const QString &id) const
{
    QList<QLabel *> found;
    const QList<QLabel *> labels = findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->property("ID").toString() == id)
            found << label;
    }
    return found;
}

QString ZBListItemWidget::getDisplayField(const QString &field) const
{
    const QList<QLabel *> labels = labelsWithId(field);
    return labels.isEmpty() ? QString() : labels.first()->property(field.toLatin1().constData()).toString();
}

void ZBListItemWidget::setDisplayField(const QString &field, const QString &value, bool showNumber)
{
    for (QLabel *label : labelsWithId(field)) {
        if (field == kSerialNumber) {
            label->setProperty("serial_number", value);
            if (showNumber) {
                label->setPixmap(QPixmap());
                label->setText(value);
            } else {
                label->setText(QString());
                showTriggerModePicture(label, m_pTreeItem->data(kActiveMode).toString());
            }
        } else if (field == kInteractiveType) {
            m_pTreeItem->setData(kInteractiveType, value);
            label->setProperty("interactiveType", value);
            label->setText(translated(value));
            label->setStyleSheet(labelSheet(effectColor(value)));
        }
    }
}

QString ZBListItemWidget::translatedObjectName(const QStringList &parts)
{
    return translated(parts.at(2)) + QLatin1Char('_') + parts.at(1);
}

void ZBListItemWidget::retranslateUi()
{
    const QList<QLabel *> labels = findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QString id = label->property("ID").toString();
        if (id == kTargetId || id == kNameLab) {
            const QString objectId = label->property(id.toLatin1().constData()).toString();
            if (objectId == kSlide) {
                label->setText(kSlide);
                continue;
            }
            const QStringList parts = getSelectedObjectInfo(objectId);
            if (parts.size() <= 2)
                continue;
            const QString text = translatedObjectName(parts);
            label->setToolTip(text);
            // Measured in the font the sheet gives the label.
            label->ensurePolished();
            label->setText(QFontMetrics(label->font()).elidedText(text, Qt::ElideMiddle, label->width() - 10));
        } else if (id == kInteractiveType) {
            const QString text = translated(effectDisplayName(label->property("interactiveType").toString()));
            label->setToolTip(text);
            label->ensurePolished();
            label->setText(QFontMetrics(label->font()).elidedText(text, Qt::ElideMiddle, label->width() - 2));
        }
    }
    if (m_pPlayButton)
        m_pPlayButton->setToolTip(translated(kPlaying));
    if (m_pMoreButton)
        m_pMoreButton->setToolTip(translated(kToolMore));
}

void ZBListItemWidget::setSignalClickButton(const QString &key, const QVariant &value)
{
    qCDebug(lcPanelForge) << "ZBListItemWidget::setSignalClickButton:" << key << value;
    const QString actionIndex = m_pTreeItem->data(QStringLiteral("actionIndex")).toString();
    QVariantMap params;
    if (key == QLatin1String("duration")) {
        params = AnimationRecord::changeCommonParameters({{actionIndex, QVariantMap{{key, value.toFloat()}}}});
    } else if (key == QLatin1String("effectoption")) {
        params = AnimationRecord::changeCommonParameters({{actionIndex, QVariantMap{{key, value.toString()}}}});
    } else if (key == kActiveItem) {
        const QVariantMap position{{kActiveItem, m_pTreeItem->data(kActiveItem)},
                                   {QStringLiteral("childnum"), m_pTreeItem->childNumber()}};
        params.insert(QStringLiteral("change_pos"), QVariantList{QVariantMap{{actionIndex, position}}});
    } else if (key == kActiveMode) {
        params.insert(QStringLiteral("change_mode"), QVariantMap{{actionIndex, value.toString()}});
    } else {
        params = AnimationRecord::changeCommonParameters({{actionIndex, QVariantMap()}});
    }
    qCDebug(lcPanelForge) << "ZBListItemWidget::setSignalClickButton:paramd:" << params;
    Q_EMIT signalClickButton(kChanged, params);
}

QString ZBListItemWidget::effectColor(const QString &id)
{
    if (id.contains(QLatin1String("ID_OBJANIMATION_ENTER_")))
        return QStringLiteral("#3aa501");
    if (id.contains(QLatin1String("ID_OBJANIMATION_OUT_")))
        return QStringLiteral("#d86344");
    return QStringLiteral("#333333");
}

QString ZBListItemWidget::effectDisplayName(const QString &id) const
{
    if (!id.contains(QLatin1String("ID_OBJANIMATION_OTHER_")) || !m_pTreeItem)
        return id;
    return m_pTreeItem->data(QStringLiteral("other_data")).toMap().value(QStringLiteral("text")).toString();
}

QStringList ZBListItemWidget::getSelectedObjectInfo(const QString &objectId)
{
    m_selectedObjects.clear();
    // Rows live only while a slide is active, but the host's chain is
    // walked afresh here and may be broken while the list is rebuilt.
    IZBSlide *slide = PanelForge::activeSlide(m_pIApp);
    if (!slide)
        return {};
    const QVector<IZBPrimitiveItem *> items = slide->getItems();
    for (IZBPrimitiveItem *item : items) {
        if (!item)
            continue;
        const QString id = item->getParameters(QStringLiteral("ID")).toString();
        const QString type = item->getParameters(QStringLiteral("IdType")).toString();
        const QString name = item->getParameters(QStringLiteral("EffecttiveName")).toString();
        QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
        parts << type;
        if (objectId.isEmpty())
            m_selectedObjects << QVariantMap{{id, parts}};
        else if (id == objectId)
            return parts;
    }
    return {};
}

void ZBListItemWidget::setActiveItem(const QString &newItem, const QString &oldItem)
{
    setProperty("activeItem_old", oldItem);
    setProperty("activeItem", newItem);
    setSignalClickButton(kActiveItem, oldItem);
    m_pTreeItem->setData(kActiveItem, newItem);
}

void ZBListItemWidget::slotButtonClicked()
{
    const QObject *button = sender();
    if (!button || !m_pTreeItem)
        return;
    const QString id = button->property("ID").toString();
    qCDebug(lcPanelForge) << "ZBListItemWidget::slotButtonClicked:strID" << id;
    Q_EMIT signalEffcectItemsStart(this, QVariantMap());
    if (id == kStartAnimation) {
        Q_EMIT signalEffcectItemsStart(this, getItemData());
    } else if (id == kToolAnimation) {
        creatMoreMenu(m_rowMap);
    } else {
        const QString key = QStringLiteral("effectoption");
        setSignalClickButton(key, m_pTreeItem->data(key));
        m_pTreeItem->setData(key, id);
        m_rowMap.insert(key, id);
        if (!m_pOptionFrame)
            return;
        const QList<QToolButton *> options = m_pOptionFrame->findChildren<QToolButton *>();
        for (QToolButton *option : options)
            option->setChecked(option->property("ID").toString() == id);
    }
}

QMenu *ZBListItemWidget::buildMoreMenu(const QVariantMap &settings)
{
    getSelectedObjectInfo(QString());
    // The menu is the row's child; everything built for it is the menu's,
    // so deleting the menu releases the whole of it.
    auto *menu = new QMenu(this);
    auto *durationFrame = new QFrame(menu);
    creatDurationFrame(durationFrame, settings);

    RowMenuBuilder builder(menu);
    builder.addEntry(QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_CLICK"));
    builder.addEntry(QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS"));
    builder.addEntry(QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END"));
    const QString effectId = m_pTreeItem->data(kInteractiveType).toString();
    if (effectDisplayName(effectId) != effectId) {
        creatMenuWidgetFrame(kEffectOptionEntry, settings, menu);
    } else if (const QStringList options = settings.value(kOptionList).toStringList(); !options.isEmpty()) {
        builder.addOptionMenu(kEffectOptionEntry, options, m_pTreeItem->data(kEffectOption).toString(), m_strPixmapPath,
                              m_setFontSize);
    }
    builder.addWidgetEntry(QStringLiteral("ID_OBJANIMATION_ITEM_DURATION"), durationFrame);
    menu->addSeparator();
    builder.addTriggerMenu(kTriggerEntry, m_selectedObjects);
    menu->addSeparator();
    builder.addEntry(QStringLiteral("ID_OBJANIMATION_ITEM_DELETE"));

    connect(menu, &QMenu::triggered, this, &ZBListItemWidget::slotActionTriggerd);
    return menu;
}

void ZBListItemWidget::creatMoreMenu(const QVariantMap &settings)
{
    // The list page may rebuild the list from a choice made inside the
    // menu's loop; the guard keeps a menu already gone from being deleted.
    const QPointer<QMenu> menu = buildMoreMenu(settings);
    MenuRunner::exec(menu, QCursor::pos());
    delete menu.data();
}

void ZBListItemWidget::creatMenuWidgetFrame(const QString &id, const QVariantMap &settings, QMenu *menu)
{
    const QVariantMap other = m_pTreeItem->data(QStringLiteral("other_data")).toMap();
    qCDebug(lcPanelForge) << "m_OtherMap:" << other;
    const RowMenuBuilder::OptionGrid grid =
        RowMenuBuilder::optionGridFor(other.value(QStringLiteral("State")).toInt(), m_setIconSize);
    if (grid.valid) {
        m_nColumns = grid.columns;
        m_strIconFolder = grid.iconFolder;
        m_sizeOptionButton = grid.buttonSize;
    }
    QVariantMap gridSettings = settings;
    gridSettings.insert(kOptionList, grid.options);

    auto *frame = new QFrame(menu);
    creatOptionButtons(frame, gridSettings);
    m_pOptionFrame = frame;
    if (grid.options.isEmpty()) {
        frame->hide();
        return;
    }
    RowMenuBuilder(menu).addWidgetEntry(id, frame);
}

void ZBListItemWidget::creatOptionButtons(QWidget *parent, const QVariantMap &settings)
{
    m_nMargin = 2;
    const RowMenuBuilder::OptionGrid grid{true, settings.value(kOptionList).toStringList(), m_nColumns, m_strIconFolder,
                                          m_sizeOptionButton};
    const QVector<QToolButton *> buttons = RowMenuBuilder::addOptionButtons(
        parent, grid, m_strPixmapPath, m_pTreeItem->data(kEffectOption).toString(), m_setFontSize);
    for (QToolButton *button : buttons)
        connect(button, &QToolButton::clicked, this, &ZBListItemWidget::slotButtonClicked);
    m_nMargin = 5;
}

void ZBListItemWidget::creatDurationFrame(QWidget *parent, const QVariantMap &settings)
{
    Q_UNUSED(settings)
    const RowMenuBuilder::Duration duration = RowMenuBuilder::addDurationFrame(
        parent, 4 * m_sizeItem.width() + 5 * m_nMargin, m_nMargin, m_fDuration, m_nMinimum, m_nMaximum, m_setFontSize,
        m_strColor);
    m_pDurationLabel = duration.label;
    m_pDurationSlider = duration.slider;
    connect(m_pDurationSlider, &QSlider::valueChanged, this, &ZBListItemWidget::onValueChanged);
}

void ZBListItemWidget::onValueChanged(int value)
{
    if (!m_pTreeItem)
        return;
    setSignalClickButton(QStringLiteral("duration"), m_fDuration);
    m_fDuration = float(value) / 10.0f;
    const QString text = RowMenuBuilder::durationText(m_fDuration);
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
        const QString current = property("activeItem").toString();
        if (chosen == current)
            return;
        setActiveItem(chosen, current);
        Q_EMIT signalActionTriggerd(this, actionFrom);
    } else if (id == kEffectOptionEntry) {
        setSignalClickButton(kEffectOption, m_pTreeItem->data(kEffectOption));
        const QString option = actionFrom->property("effectoption").toString();
        m_pTreeItem->setData(kEffectOption, option);
        m_rowMap.insert(kEffectOption, option);
    } else {
        Q_EMIT signalActionTriggerd(this, actionFrom);
    }
}
