// The list page itself: construction, the list built from the slide's
// animation model, the numbers shown on the rows, the deletion queue and
// the group look-ups.
#include "objanimation/zbsetlistwidget.h"

#include "common/activeslide.h"
#include "common/checkedpicture.h"
#include "common/framesetting.h"
#include "host/izbslide.h"
#include "objanimation/zblistitemwidget.h"
#include "panelforgelog.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kSlide = QStringLiteral("slide");
const QString kActiveItem = QStringLiteral("activeItem");
const QString kActiveMode = QStringLiteral("activeMode");
const QString kClick = QStringLiteral("click");
const QString kMoveUp = QStringLiteral("ID_OBJANIMATION_ITEM_MOVEUP");
const QString kMoveDown = QStringLiteral("ID_OBJANIMATION_ITEM_MOVEDOWN");

const char *const kButtonSheet = "QToolButton{background-color: #ffffff;border:1px solid #333333;font-size: "
                                 "12px;border-radius:2px;}QToolButton:pressed{background-color:#cfcfcf;border:1px "
                                 "solid #333333;}";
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
    m_nFontHeight = PanelForge::frameSetting(m_pIApp, QStringLiteral("frameFontHeight")).toInt();
    m_buttonSize = PanelForge::frameSetting(m_pIApp, QStringLiteral("frameButtonSize")).toSize();
    m_buttonPlus = PanelForge::frameSetting(m_pIApp, QStringLiteral("frameButtonPlus")).toSize();
    m_strImageDir = PanelForge::frameSetting(m_pIApp, QStringLiteral("imageDir")).toString();

    m_pBtnFrame = new QFrame(this);
    m_pBtnFrame->setStyleSheet(QStringLiteral("QFrame{background-color: #f0f0f0;}"));
    m_pBtnFrame->setFixedSize(m_nWidth, 85);
    createToolButtons(m_pBtnFrame);

    m_ListWidget = new QListWidget(this);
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

QToolButton *ZBSetListWidget::makeBarButton(QWidget *parent, const QString &id, const QSize &size)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setProperty("ID", id);
    button->setStyleSheet(QLatin1String(kButtonSheet));
    button->setFixedSize(size);
    connect(button, &QToolButton::clicked, this, &ZBSetListWidget::slotButtonClicked);
    return button;
}

void ZBSetListWidget::createToolButtons(QWidget *parent)
{
    m_pPlayBtn = makeBarButton(parent, QStringLiteral("ID_OBJANIMATION_PLAY_SINCE"), QSize(90, 30));
    m_pAddBtn = makeBarButton(parent, QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM"), QSize(90, 30));
    m_pChangeBtn = makeBarButton(parent, QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED"), QSize(90, 30));
    m_pUpBtn = makeBarButton(parent, kMoveUp, QSize(40, 30));
    m_pDownBtn = makeBarButton(parent, kMoveDown, QSize(40, 30));
    const QList<QPair<QToolButton *, QString>> pictures{{m_pUpBtn, QStringLiteral("b_up")},
                                                        {m_pDownBtn, QStringLiteral("b_bottom")}};
    for (const auto &picture : pictures) {
        const QString path =
            QStringLiteral("%1%2/%3.%4").arg(m_strImageDir, QStringLiteral("other"), picture.second, QStringLiteral("png"));
        // Shown at the picture's own size.
        const QPixmap pixmap = PanelForge::CheckedPicture::pixmap(path);
        picture.first->setIcon(QIcon(pixmap));
        picture.first->setIconSize(pixmap.size());
    }

    auto *moves = new QHBoxLayout;
    moves->setContentsMargins(0, 0, 0, 0);
    moves->setSpacing(10);
    moves->addWidget(m_pUpBtn);
    moves->addWidget(m_pDownBtn);

    auto *grid = new QGridLayout(parent);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(10, 5, 10, 5);
    grid->addWidget(m_pAddBtn, 0, 0);
    grid->addWidget(m_pChangeBtn, 0, 1);
    grid->addWidget(m_pPlayBtn, 1, 0);
    grid->addLayout(moves, 1, 1);
    retranslateUi();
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
    return listHeightFor(PanelForge::frameSetting(m_pIApp, QStringLiteral("frameMode")).toString(),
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

QVariantMap ZBSetListWidget::displayKeys() const
{
    return {{QStringLiteral("m_setIconSize"), m_buttonSize},
            {QStringLiteral("m_setPlusSize"), m_buttonPlus},
            {QStringLiteral("m_strPixmapPath"), m_strImageDir},
            {QStringLiteral("m_setFontSize"), m_nFontHeight}};
}

QVariantMap ZBSetListWidget::rowSettings(TreeItem *record, const QStringList &options) const
{
    QVariantMap settings = record->getAllData();
    const QVariantMap display = displayKeys();
    for (auto it = display.constBegin(); it != display.constEnd(); ++it)
        settings.insert(it.key(), it.value());
    settings.insert(QStringLiteral("m_effectOptionList"), options);
    return settings;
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
            insertListItem(m_ListWidget->count(), {{kActiveItem, trigger}, {QStringLiteral("m_setFontSize"), m_nFontHeight}},
                           group, false);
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
    m_ListWidget->insertItem(qBound(0, index, m_ListWidget->count()), row);
    m_ListWidget->setItemWidget(row, row);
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
    int count = 0;
    for (int i = 0; i < m_ListWidget->count(); ++i) {
        if (rowAt(i)->property("activeItem").toString() == trigger)
            ++count;
    }
    return count;
}

int ZBSetListWidget::getTriggerClickCount(const QString &trigger)
{
    deleteListItemIndex();
    int count = 0;
    for (int i = 0; i < m_ListWidget->count(); ++i) {
        const ZBListItemWidget *row = rowAt(i);
        const TreeItem *record = row->m_bTriggerItem ? nullptr : row->treeItem();
        if (record && record->data(kActiveItem).toString() == trigger && record->data(kActiveMode).toString() == kClick)
            ++count;
    }
    return count;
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
    for (const QString &trigger : qAsConst(triggers))
        updateListItemPlayNumber(trigger);
}

void ZBSetListWidget::updateListItemPlayNumber(const QString &trigger)
{
    if (trigger.isEmpty())
        return;
    deleteTriggerItemIndex(trigger);
    const int header = getTriggerItemIndex(trigger);
    const int count = getTriggerItemCount(trigger);
    const bool slide = trigger == kSlide;
    if (!slide && header < 0)
        return;
    const int start = slide ? 0 : header + 1;
    int anchor = -1;
    for (int i = start; i < start + count && i < m_ListWidget->count(); ++i) {
        ZBListItemWidget *row = rowAt(i);
        const TreeItem *record = row->treeItem();
        if (row->m_bTriggerItem || !record)
            continue;
        int number = record->data(QStringLiteral("playnumber")).toInt();
        const QString mode = record->data(kActiveMode).toString();
        const int position = record->childNumber();
        if (anchor < 0 && record->data(QStringLiteral("valid")).toBool()) {
            number = slide && mode != kClick ? 0 : 1;
            anchor = position;
        }
        row->setDisplayField(QStringLiteral("serial_number"), QString::number(number),
                             position <= anchor || mode == kClick);
    }
}
