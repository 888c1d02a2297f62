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

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHash>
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

// A label's style sheet: no background, a transparent border of a pixel,
// the row's font size.
QString labelSheet(int pixelSize)
{
    return QStringLiteral("QLabel{background-color: transparent;border:1px solid transparent;font-size: %1px;}")
        .arg(pixelSize);
}

// An animation row's looks are those of labelSheet (with "color: <colour>"
// on the effect) and "QToolButton{background-color: transparent;}", given
// through fonts, margins and palettes instead: under the list's style
// sheet, a sheet per widget has every widget of the row parsed and
// restyled again when the row joins the list, and a long list would spend
// most of its time on it. A label paints no background of its own; the
// transparent border keeps its pixel free on each side, and as a frame it
// indents the text by half an "x". (A header keeps its sheet: its label
// is as wide as its text, and the border's frame widens that by a whole
// "x"; there are few headers.)
void setTextLook(QLabel *label, int pixelSize, const QString &color = QString())
{
    QFont font;
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setContentsMargins(1, 1, 1, 1);
    label->setIndent(label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    if (color.isEmpty())
        return;
    // In the list the label draws with its text colour, alone with its
    // window text colour: the sheet's colour is all of them.
    QPalette palette;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(color));
    label->setPalette(palette);
}

void setClearBackground(QWidget *widget)
{
    static const QPalette clear = [] {
        QPalette palette;
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setBrush(role, Qt::transparent);
        return palette;
    }();
    widget->setPalette(clear);
}

// `text` elided in the middle to the label's width less `margin`, in the
// label's font. Rows show the same few names and effects over and over:
// each is worked out once per font and width.
QString elidedInMiddle(const QLabel *label, const QString &text, int margin)
{
    static QHash<QString, QString> known;
    const int width = label->width() - margin;
    QString key = label->font().key();
    key += QLatin1Char('\n') + QString::number(width) + QLatin1Char('\n') + text;
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return found.value();
    // Names come and go with the slides; the texts of long ago are dropped.
    if (known.size() > 2048)
        known.clear();
    const QString elided = label->fontMetrics().elidedText(text, Qt::ElideMiddle, width);
    known.insert(key, elided);
    return elided;
}

// What `make` gives for a picture, made once for each picture read and
// kept while the application runs (its pixmaps go with it).
template<typename Value, typename Make>
Value madeOnce(const QPixmap &picture, Make make)
{
    static QHash<qint64, Value> known;
    static const bool cleared = [] {
        qAddPostRoutine([] { known.clear(); });
        return true;
    }();
    Q_UNUSED(cleared)
    const auto found = known.constFind(picture.cacheKey());
    if (found != known.constEnd())
        return found.value();
    if (known.size() > 16)
        known.clear();
    const Value value = make();
    known.insert(picture.cacheKey(), value);
    return value;
}

// The trigger-mode picture at 24 pixels.
QPixmap numberPicture(const QPixmap &picture)
{
    if (picture.isNull())
        return picture;
    return madeOnce<QPixmap>(picture, [&picture] {
        return picture.scaled(24, 24, Qt::KeepAspectRatio, Qt::FastTransformation);
    });
}

// One icon for each button picture, shared by the rows.
QIcon sharedIcon(const QPixmap &picture)
{
    return madeOnce<QIcon>(picture, [&picture] { return QIcon(picture); });
}

// A label of the row. Of a fixed size, it is laid out without its text
// being measured: its hints would be worked out from the text three times
// over, for each label of a long list, and a fixed size makes them moot.
class RowLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return isFixed() ? minimumSize() : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return isFixed() ? minimumSize() : QLabel::minimumSizeHint(); }

private:
    bool isFixed() const { return minimumSize() == maximumSize(); }
};

// Whether the record is the first of its group (or in none). Asked of every
// row as a list is built: the record's place, found by a walk of its group,
// would have a long group walked once for each of its rows.
bool isFirstOfGroup(const TreeItem *record)
{
    const TreeItem *group = record->parentItem();
    return !group || group->child(0) == record;
}

QLabel *plainLabel(QWidget *parent, const QString &id, const QVariant &value)
{
    auto *label = new RowLabel(parent);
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

QToolButton *ZBListItemWidget::makeRowButton(const QString &id, const QString &command, const QString &image)
{
    auto *button = new QToolButton(this);
    button->setFixedSize(20, 30);
    button->setAutoRaise(true);
    button->setProperty("ID", id);
    button->setProperty(id.toLatin1().constData(), command);
    setClearBackground(button);
    const QPixmap picture = PanelForge::CheckedPicture::pixmap(imagePath(QStringLiteral("other"), image));
    button->setIcon(sharedIcon(picture));
    button->setIconSize(picture.size());
    connect(button, &QToolButton::clicked, this, &ZBListItemWidget::slotButtonClicked);
    return button;
}

void ZBListItemWidget::showTriggerModePicture(QLabel *label, const QString &activeMode)
{
    const QString name = activeMode == QLatin1String("from_previous") ? kFromPrevious : kFromPreviousEnd;
    const QPixmap picture = numberPicture(PanelForge::CheckedPicture::pixmap(imagePath(QStringLiteral("64_64"), name)));
    // A label given what it shows already is left alone: each change has
    // the row laid out again, and every row of the list is renumbered.
    if (label->pixmap(Qt::ReturnByValue).cacheKey() != picture.cacheKey())
        label->setPixmap(picture);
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

    m_strObjectId = targetId;
    m_strEffectId = effectId;
    m_pNameLabel = plainLabel(this, kTargetId, targetId);
    m_pNameLabel->setFixedSize(70, 30);
    setTextLook(m_pNameLabel, m_setFontSize);
    m_pEffectLabel = plainLabel(this, kInteractiveType, effectId);
    m_pEffectLabel->setFixedSize(70, 30);
    setTextLook(m_pEffectLabel, m_setFontSize, effectColor(effectId));
    m_pPlayButton = makeRowButton(kStartAnimation, kPlaying, QStringLiteral("b_playing"));
    m_pMoreButton = makeRowButton(kToolAnimation, kToolMore, QStringLiteral("b_more"));

    auto *inner = new QHBoxLayout;
    inner->setContentsMargins(5, 5, 5, 5);
    inner->setSpacing(5);
    inner->addWidget(m_pNameLabel);
    inner->addWidget(m_pEffectLabel);
    inner->addWidget(m_pPlayButton);
    inner->addWidget(m_pMoreButton);

    m_pNumberLabel = plainLabel(this, kSerialNumber, m_nPlayNumber);
    m_pNumberLabel->setFixedSize(30, 30);
    m_pNumberLabel->setAlignment(Qt::AlignCenter);
    setTextLook(m_pNumberLabel, m_setFontSize);
    const bool first = isFirstOfGroup(m_pTreeItem);
    if (activeMode == QLatin1String("click"))
        m_pNumberLabel->setText(QString::number(m_nPlayNumber));
    else if (activeItem == kSlide && m_nPlayNumber == 0 && first)
        m_pNumberLabel->setText(QStringLiteral("0"));
    else if (activeItem != kSlide && m_nPlayNumber == 1 && first)
        m_pNumberLabel->setText(QStringLiteral("1"));
    else
        showTriggerModePicture(m_pNumberLabel, activeMode);

    auto *outer = new QHBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_pNumberLabel);
    outer->addLayout(inner);
    // Filled before the row takes it, the layout asks for no layout pass of
    // its own (the row is laid out when shown). Made on the row, it would
    // post that request, and each such request has Qt look through every
    // event still waiting: while a long list is built, those of all the
    // rows before.
    setLayout(outer);
    retranslateUi();
}

void ZBListItemWidget::initTriggerItem(const QVariantMap &settings)
{
    m_bTriggerItem = true;
    m_setFontSize = settings.value(QStringLiteral("m_setFontSize")).toInt();
    const QString activeItem = settings.value(kActiveItem).toString();

    m_strObjectId = activeItem;
    m_pNameLabel = plainLabel(this, kNameLab, activeItem);
    m_pNameLabel->setFixedHeight(20);
    m_pNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pNameLabel->setStyleSheet(labelSheet(m_setFontSize));
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(30, 5, 0, 5);
    layout->setSpacing(0);
    layout->addWidget(m_pNameLabel);
    layout->addStretch();
    // Filled first, as an animation row's.
    setLayout(layout);
    if (activeItem == kSlide)
        m_pNameLabel->setText(kSlide);
    else
        retranslateUi();
}

QVariantMap ZBListItemWidget::getItemData() const
{
    return ListRowSettings::withDisplay(
        m_pTreeItem, ListRowSettings::display(m_setIconSize, m_setPlusSize, m_strPixmapPath, m_setFontSize));
}

QLabel *ZBListItemWidget::labelWithId(const QString &id) const
{
    // Each of the row's labels carries its "ID" from the start.
    if (id == kSerialNumber)
        return m_pNumberLabel;
    if (id == kInteractiveType)
        return m_pEffectLabel;
    if (id == (m_bTriggerItem ? kNameLab : kTargetId))
        return m_pNameLabel;
    return nullptr;
}

QString ZBListItemWidget::getDisplayField(const QString &field) const
{
    const QLabel *label = labelWithId(field);
    return label ? label->property(field.toLatin1().constData()).toString() : QString();
}

void ZBListItemWidget::setDisplayField(const QString &field, const QString &value, bool showNumber)
{
    QLabel *label = labelWithId(field);
    if (!label)
        return;
    if (field == kSerialNumber) {
        label->setProperty("serial_number", value);
        if (showNumber) {
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                label->setPixmap(QPixmap());
            label->setText(value);
        } else {
            label->setText(QString());
            showTriggerModePicture(label, m_pTreeItem->data(kActiveMode).toString());
        }
    } else if (field == kInteractiveType) {
        m_pTreeItem->setData(kInteractiveType, value);
        m_strEffectId = value;
        label->setProperty("interactiveType", value);
        label->setText(translated(value));
        setTextLook(label, m_setFontSize, effectColor(value));
    }
}

QString ZBListItemWidget::translatedObjectName(const QStringList &parts)
{
    return translated(parts.at(2)) + QLatin1Char('_') + parts.at(1);
}

void ZBListItemWidget::retranslateUi()
{
    if (m_pNameLabel) {
        if (m_strObjectId == kSlide) {
            m_pNameLabel->setText(kSlide);
        } else if (const QStringList parts = getSelectedObjectInfo(m_strObjectId); parts.size() > 2) {
            const QString text = translatedObjectName(parts);
            m_pNameLabel->setToolTip(text);
            m_pNameLabel->setText(elidedInMiddle(m_pNameLabel, text, 10));
        }
    }
    if (m_pEffectLabel) {
        const QString text = translated(effectDisplayName(m_strEffectId));
        m_pEffectLabel->setToolTip(text);
        m_pEffectLabel->setText(elidedInMiddle(m_pEffectLabel, text, 2));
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
        // Every row asks for its own object: the others' names are not read.
        if (!objectId.isEmpty() && id != objectId)
            continue;
        const QString type = item->getParameters(QStringLiteral("IdType")).toString();
        const QString name = item->getParameters(QStringLiteral("EffecttiveName")).toString();
        QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
        parts << type;
        if (!objectId.isEmpty())
            return parts;
        m_selectedObjects << QVariantMap{{id, parts}};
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
