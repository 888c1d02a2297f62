// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/zbsetobjwidget.h"

#include "common/activeslide.h"
#include "common/framesetting.h"
#include "objanimation/animationrecord.h"
#include "objanimation/zbnonewidget.h"
#include "objanimation/zbsetenterwidget.h"
#include "objanimation/zbsetotherwidget.h"
#include "panelforgelog.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"

#include <QButtonGroup>
#include <QStackedLayout>
#include <QToolBox>

namespace {

// kEnter, kOut, kPath and kOther are looked for inside an effect's id, so
// "ID_OBJANIMATION_ENTER_FADE" counts as an entry effect through kEnter. kNone is also compared as
// a whole id.
const QString kNone = QStringLiteral("ID_OBJANIMATION_NONE");
const QString kActionIndex = QStringLiteral("actionIndex");
const QString kEnter = QStringLiteral("ID_OBJANIMATION_ENTER");
const QString kOut = QStringLiteral("ID_OBJANIMATION_OUT");
const QString kPath = QStringLiteral("ID_OBJANIMATION_PATH");
const QString kOther = QStringLiteral("ID_OBJANIMATION_OTHER");
const QString kUiNone = QStringLiteral("ID_OBJANIMATION_UI_NONE");
const QString kUiOther = QStringLiteral("ID_OBJANIMATION_UI_OTHER");
// Added to a section's own height when the page is fitted to it, since the page also holds the
// tool box's tabs: a section of 300 makes a page of 420.
const int kSectionExtraHeight = 120;

// The effect catalogue, by kind: 0 entry, 1 exit, 2 motion path.
QMap<int, QVariant> effectCatalogue()
{
    // Key i fills effect section i, which is tool box item i + 1, so the keys must follow the
    // order of m_idList. fitEffectHeight finds an effect's section by the same keys.
    return {{0, QStringList{"ID_OBJANIMATION_ENTER_FADE", "ID_OBJANIMATION_ENTER_CHESSBOARD", "ID_OBJANIMATION_ENTER_FLYIN",
                            "ID_OBJANIMATION_ENTER_ZOOM", "ID_OBJANIMATION_ENTER_CIRCLE", "ID_OBJANIMATION_ENTER_CLEAVE",
                            "ID_OBJANIMATION_ENTER_BOUNCE", "ID_OBJANIMATION_ENTER_BLINDS"}},
            {1, QStringList{"ID_OBJANIMATION_OUT_FADE", "ID_OBJANIMATION_OUT_ERASURE", "ID_OBJANIMATION_OUT_CHESSBOARD",
                            "ID_OBJANIMATION_OUT_ZOOM", "ID_OBJANIMATION_OUT_CIRCLE", "ID_OBJANIMATION_OUT_CLEAVE",
                            "ID_OBJANIMATION_OUT_BOUNCE", "ID_OBJANIMATION_OUT_BLINDS"}},
            {2, QStringList{"ID_OBJANIMATION_PATH_LINE", "ID_OBJANIMATION_PATH_SWERVE", "ID_OBJANIMATION_PATH_CUSTOM"}}};
}

QVariantMap buttonSpec(int width, QButtonGroup *group)
{
    // Three columns share the width, so 260 gives buttons of 86 pixels. The group travels as a
    // plain QObject pointer that the map does not own; its parent is the page.
    return {{"Column", QStringLiteral("3")},
            {"spacing", 0},
            {"buttonFixedWidth", width / 3},
            {"margins", 0},
            {"btnGroup", QVariant::fromValue<QObject *>(group)},
            {"PixmapPostfix", QStringLiteral("png")},
            {"FontColor", QStringLiteral("#333333")},
            {"BackgroundColor", QStringLiteral("#ffffff")},
            {"ToolBtnStyle", 3},
            {"ButtonStyleSheet",
             QStringLiteral("QToolButton{border: 0px solid %1 ;}QToolButton:checked{border:3px solid #58b919}").arg(QStringLiteral("#cfcfcf"))}};
}

QVariantMap pageMap(QVariantMap spec, const QStringList &ids)
{
    // `spec` is a copy, so each page gets its own ID list while the group pointer in it stays the
    // shared one.
    spec.insert(QStringLiteral("IDList"), ids);
    return {{"Title", QVariantMap()},
            {"Button", spec},
            {"Slider", QVariantMap()},
            {"BackgroundColor", QStringLiteral("#ffffff")},
            {"ShadowEffect", QStringLiteral("true")}};
}

}

// Creates no child widgets: init must run before the other methods, which use them without a test.
// The first and last of the four ids are the none and property tabs, and those between are the
// effect sections, so effectSectionCount() is 2 and otherItemIndex() is 3.
ZBSetObjWidget::ZBSetObjWidget(QWidget *parent)
    : QWidget(parent)
    , m_idList{"ID_OBJANIMATION_UI_NONE", "ID_OBJANIMATION_UI_ENTER", "ID_OBJANIMATION_UI_LEAVE", "ID_OBJANIMATION_UI_OTHER"}
{
}

// init hands the pointer on to the sections once; a later call changes only what this page itself
// uses.
void ZBSetObjWidget::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

// The callers take a null result as "no model" and go on with empty records or skip the step.
TreeModel *ZBSetObjWidget::treeModel() const
{
    return PanelForge::activeTreeModel(m_pIApp);
}

void ZBSetObjWidget::init(const QVariantMap &map)
{
    // A null value counts as missing. Any other value goes through toInt(), which gives 0, not
    // 260, for text that is no number.
    const QVariant configuredWidth = map.value(QStringLiteral("width"));
    m_nWidth = configuredWidth.isValid() && !configuredWidth.isNull() ? configuredWidth.toInt() : 260;
    setFixedWidth(m_nWidth);

    // One group across the none, multi, entry and exit buttons: at most one
    // of them is checked.
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    const QVariantMap spec = buttonSpec(m_nWidth, m_pButtonGroup);

    m_pSetNoneWidget = new ZBNoneWidget(this);
    m_pSetNoneWidget->setObjectName(QStringLiteral("m_pSetNoneWidget"));
    m_pSetNoneWidget->setIZBApplication(m_pIApp);
    m_pSetNoneWidget->init(pageMap(spec, {kNone}));
    connect(m_pSetNoneWidget, &ZBNoneWidget::sigCurStrID, this, &ZBSetObjWidget::onFLagStrID);
    connect(m_pSetNoneWidget, &ZBNoneWidget::signalClickButton, this, &ZBSetObjWidget::signalClickButton);

    // This page does not report through sigCurStrID: its none button arrives by sigNoneCoverface
    // at onShowEnterFace, which deletes the animations before the page is set anew.
    m_pSetMultiWidget = new ZBNoneWidget(this);
    m_pSetMultiWidget->setObjectName(QStringLiteral("m_pSetMultiWidget"));
    m_pSetMultiWidget->setIZBApplication(m_pIApp);
    m_pSetMultiWidget->init(pageMap(spec, {kNone, QStringLiteral("ID_OBJANIMATION_MULTI")}));
    connect(m_pSetMultiWidget, &ZBNoneWidget::signalClickButton, this, &ZBSetObjWidget::signalClickButton);
    connect(m_pSetMultiWidget, &ZBNoneWidget::sigNoneCoverface, this, &ZBSetObjWidget::onShowEnterFace);

    m_effectLists = effectCatalogue();
    qCDebug(lcPanelForge) << "before create enter quit path";
    for (int i = 0; i < effectSectionCount(); ++i) {
        const QStringList ids = m_effectLists.value(i).toStringList();
        qCDebug(lcPanelForge) << i << ids;
        auto *section = new ZBSetEnterWidget(this);
        section->setIZBApplication(m_pIApp);
        section->init(pageMap(spec, ids));
        section->setObjectName(m_idList.at(i + 1));
        // The section's report comes back to onFLagStrID, so the page's current id and indexes
        // follow what the section did.
        connect(section, &ZBSetEnterWidget::sigCurStrID, this, &ZBSetObjWidget::onFLagStrID);
        connect(section, &ZBSetEnterWidget::signalClickButton, this, &ZBSetObjWidget::signalClickButton);
        connect(section, &ZBSetEnterWidget::signalEffcectItemsStart, this, &ZBSetObjWidget::signalEffcectItemsStart);
        m_pSetEnterWidgets.append(section);
    }

    m_pSetOtherWidget = new ZBSetOtherWidget(this);
    // The width must be set before init, because the property section sizes its frames and slider
    // from its own width() there.
    m_pSetOtherWidget->setFixedWidth(m_nWidth);
    m_pSetOtherWidget->setIZBApplication(m_pIApp);
    m_pSetOtherWidget->init(map);
    connect(m_pSetOtherWidget, &ZBSetOtherWidget::sigCurStrID, this, &ZBSetObjWidget::onFLagStrID);
    connect(m_pSetOtherWidget, &ZBSetOtherWidget::signalClickButton, this, &ZBSetObjWidget::signalClickButton);
    connect(m_pSetOtherWidget, &ZBSetOtherWidget::signalEffcectItemsStart, this, &ZBSetObjWidget::signalEffcectItemsStart);

    m_pToolBox = new QToolBox(this);
    m_pToolBox->setFixedWidth(m_nWidth);
    m_pToolBox->setStyleSheet(QStringLiteral("QToolBox::tab{background-color: %1; font-size: 16px;}QToolBoxButton { min-height:30px; }"
                                             "QToolBox{background-color: %2;}")
                                  .arg(QStringLiteral("#d2d4d6"), QStringLiteral("#f0f0f0")));
    // Items are found by position later: none at 0, entry at 1, exit at 2. Another order here
    // would open the wrong section in setAnimationface.
    m_pToolBox->addItem(m_pSetNoneWidget, PanelForge::identifierText(kUiNone));
    for (int j = 0; j < m_pSetEnterWidgets.size(); ++j)
        m_pToolBox->addItem(m_pSetEnterWidgets.at(j), PanelForge::identifierText(m_idList.at(j + 1)));
    // Connected only after the first items are in: the first item added to an empty tool box
    // becomes current and emits currentChanged, which would run the slot during set-up.
    connect(m_pToolBox, &QToolBox::currentChanged, this, &ZBSetObjWidget::sltCurrentIndexIcon);

    // Layout index 0 is the tool box and 1 the multi page; setAnimationface switches by these
    // numbers.
    m_stackedLayout = new QStackedLayout(this);
    m_stackedLayout->addWidget(m_pToolBox);
    m_stackedLayout->addWidget(m_pSetMultiWidget);

    // Added after the effect sections so that it lands at otherItemIndex().
    m_pToolBox->addItem(m_pSetOtherWidget, PanelForge::identifierText(kUiOther));
    connect(m_pSetOtherWidget, &ZBSetOtherWidget::sigHideOtherItem, this, &ZBSetObjWidget::onHideOtherItem);
    qCDebug(lcPanelForge) << "width:" << width() << "height:" << height();
}

// Needs init to have run. The captions are set by the same positions at which init added the
// items.
void ZBSetObjWidget::retranslateUi()
{
    m_pSetNoneWidget->retranslateUi();
    m_pSetMultiWidget->retranslateUi();
    for (ZBSetEnterWidget *section : qAsConst(m_pSetEnterWidgets))
        section->retranslateUi();
    m_pSetOtherWidget->retranslateUi();

    m_pToolBox->setItemText(0, PanelForge::identifierText(kUiNone));
    for (int j = 0; j < m_pSetEnterWidgets.size(); ++j)
        m_pToolBox->setItemText(j + 1, PanelForge::identifierText(m_idList.at(j + 1)));
    m_pToolBox->setItemText(otherItemIndex(), PanelForge::identifierText(kUiOther));
}

// Runs for a user's click on a tab and also when setAnimationface moves the tool box to another
// item. It brings the opened section up to date with the chosen indexes and fits the page to it.
void ZBSetObjWidget::sltCurrentIndexIcon(int index)
{
    qCDebug(lcPanelForge) << "ZBSetObjWidget::sltCurrentIndexIcon:" << index << m_curActionIndexes;
    if (index == 0) {
        setFixedHeight(m_nNoneHeight);
        m_pSetNoneWidget->setCurStrID(m_curActionIndexes);
    } else if (index >= 1 && index <= effectSectionCount()) {
        // Item 0 is the none section, so tool box item 1 is effect section 0.
        ZBSetEnterWidget *section = m_pSetEnterWidgets.at(index - 1);
        section->setCurStrID(m_curActionIndexes);
        setFixedHeight(section->getHeight() + kSectionExtraHeight);
    } else if (index == otherItemIndex()) {
        m_pSetOtherWidget->setCurStrID(m_curActionIndexes);
        setFixedHeight(m_pSetOtherWidget->getHeight() + kSectionExtraHeight);
    }
}

void ZBSetObjWidget::onHideOtherItem(int otherCount)
{
    // With a count of 0 the tab stays visible but cannot be opened. If it is the open one, Qt
    // moves to an enabled neighbour, which runs sltCurrentIndexIcon.
    m_pToolBox->setItemEnabled(otherItemIndex(), otherCount != 0);
    update();
}

void ZBSetObjWidget::slotSetUIStatus(const QString &strTypeID)
{
    qCDebug(lcPanelForge) << "ZBSetObjWidget::slotSetUIStatus" << strTypeID;
    m_pSetNoneWidget->setUIStatus(strTypeID);
    for (ZBSetEnterWidget *section : qAsConst(m_pSetEnterWidgets))
        section->setUIStatus(strTypeID);
}

void ZBSetObjWidget::updateSections(const QStringList &items, QVariantMap &records)
{
    // The item goes out also when there is none, so that no section keeps
    // one of an earlier selection.
    TreeItem *item = m_pCurTreeItem;
    // The record goes in after the state: the property section's setCurrectState may clear its
    // held record, and setTreeItem then has the last word.
    for (ZBSetEnterWidget *section : qAsConst(m_pSetEnterWidgets)) {
        section->setCurrectState(items, records);
        section->setTreeItem(item);
    }
    m_pSetOtherWidget->setCurrectState(items, records);
    m_pSetOtherWidget->setTreeItem(item);
}

// Compares whole ids, so "ID_OBJANIMATION_OUT_ZOOM" gives the height of section 1. An id that no
// section lists, such as a motion path, leaves the height alone.
void ZBSetObjWidget::fitEffectHeight(const QString &effectId)
{
    for (int i = 0; i < m_pSetEnterWidgets.size(); ++i) {
        if (m_effectLists.value(i).toStringList().contains(effectId))
            setFixedHeight(m_pSetEnterWidgets.at(i)->getHeight() + kSectionExtraHeight);
    }
}

// m_curActionIndexes must be set before the call. The valid records with one of those indexes are
// counted: none opens the none section, one opens the section of its type, two or more open the
// multi page.
void ZBSetObjWidget::setAnimationface(QStringList items, QVariantMap &records)
{
    // Only a match of this pass names the current record: an earlier one
    // may belong to other objects or be gone from the model.
    m_pCurTreeItem = nullptr;
    TreeModel *model = treeModel();
    int count = 0;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        const QVariantMap record = it.value().toMap();
        if (!record.value(QStringLiteral("valid")).toBool() || !m_curActionIndexes.contains(record.value(kActionIndex).toString()))
            continue;
        ++count;
        // With several matches the last one stays in m_strCurID and m_pCurTreeItem.
        m_strCurID = record.value(QStringLiteral("interactiveType")).toString();
        m_pCurTreeItem = model ? model->getOneTreeItem_ObjAnimation(record) : nullptr;
        if (m_curActionIndexes.size() == 1 && records.size() > 1) {
            const QString key = it.key();
            // The property section reads the first valid record of the map, so another object's
            // record must not stay ahead of the chosen one. The assignment replaces the map that
            // `it` walks, so the loop has to end here.
            records = QVariantMap{{key, record}};
            qCDebug(lcPanelForge) << "records:" << records;
            break;
        }
    }

    if (count >= 2) {
        m_stackedLayout->setCurrentIndex(1);
        // The sections behind the multi page are not updated on this path and keep their earlier
        // state.
        m_pSetMultiWidget->setCurrectState(items, records);
        return;
    }
    m_stackedLayout->setCurrentIndex(0);

    // m_strCurID keeps an earlier selection's value when nothing matched, so the count has to be
    // tested as well.
    if (m_strCurID.isEmpty() || m_strCurID == kNone || count == 0) {
        m_pToolBox->setCurrentIndex(0);
        // Set here too, because the tool box emits no change when item 0 was open already and the
        // slot would not run.
        setFixedHeight(m_nNoneHeight);
        m_pSetNoneWidget->setCurrectState(items, records);
        updateSections(items, records);
    } else if (m_strCurID.contains(kEnter) || m_strCurID.contains(kOut) || m_strCurID.contains(kPath)) {
        // Motion paths have no item: the tool box stays where it is.
        if (m_strCurID.contains(kEnter))
            m_pToolBox->setCurrentIndex(1);
        else if (m_strCurID.contains(kOut))
            m_pToolBox->setCurrentIndex(2);
        updateSections(items, records);
        fitEffectHeight(m_strCurID);
    } else if (m_strCurID.contains(kOther)) {
        m_pToolBox->setCurrentIndex(otherItemIndex());
        updateSections(items, records);
        setFixedHeight(m_pSetOtherWidget->getHeight() + kSectionExtraHeight);
    }
}

// For {"a": ["3", "4"], "b": ["7"]} the keys are a and b and the chosen indexes 3, 4 and 7. An
// empty map disables the page and ends at the none section.
void ZBSetObjWidget::slotCurSelectAmiantion(QVariantMap map)
{
    qCDebug(lcPanelForge) << "-----slotCurSelectAmiantion(QVariantMap map)----------" << map;
    m_selKeys = map.keys();
    setEnabled(!m_selKeys.isEmpty());

    m_curActionIndexes.clear();
    for (const QVariant &indexes : qAsConst(map))
        m_curActionIndexes += indexes.toStringList();

    QVariantMap records;
    TreeModel *model = treeModel();
    if (model && !m_selKeys.isEmpty())
        records = model->getObjs_Aniamtions(m_selKeys);
    // Must come before setAnimationface: the property section counts its buttons here, and its
    // setCurrectState stops early while that count is 0.
    m_pSetOtherWidget->slotItemsSelect(map);
    setAnimationface(m_selKeys, records);
}

// With at most one index the page only notes the report and fits its height. With several, the
// records are read again and setAnimationface may put a record's own type in place of `strID`.
void ZBSetObjWidget::onFLagStrID(QString strID, QStringList actionIndexes, QStringList items)
{
    qCDebug(lcPanelForge) << "------items----" << strID << actionIndexes;
    m_strCurID = strID;
    m_curActionIndexes = actionIndexes;

    if (actionIndexes.size() > 1) {
        if (TreeModel *model = treeModel()) {
            QVariantMap records = model->getObjs_Aniamtions(items);
            setAnimationface(items, records);
        }
    }
    if (strID == kNone)
        setFixedHeight(m_nNoneHeight);
    // Changes nothing for the bare property ids that the property section reports.
    fitEffectHeight(strID);
}

void ZBSetObjWidget::onShowEnterFace(QStringList items, QVariantMap records)
{
    TreeModel *model = treeModel();
    // The delete comes before the new read, because `records` still describes the state before it.
    if (model)
        model->setDeleteAnimations(AnimationRecord::validActionIndexes(records), QStringLiteral("delete"));
    qCDebug(lcPanelForge) << "----m_stackedLayout->setCurrentIndex(0)---";
    QVariantMap fresh = model ? model->getObjs_Aniamtions(items) : QVariantMap();
    setAnimationface(items, fresh);
}

void ZBSetObjWidget::refreshFromModel()
{
    // setAnimationface takes a reference it may write to, so the empty map needs a name. With no
    // records nothing can match, even though m_curActionIndexes keeps its old values.
    QVariantMap records;
    setAnimationface({}, records);
    setEnabled(false);
}
