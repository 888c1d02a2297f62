// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/menudynamicwidget.h"

#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/initguard.h"
#include "common/propertycommand.h"
#include "host/hostmetatypes.h"
#include "host/izbframe.h"
#include "host/izbprimitiveitem.h"
#include "menuwidgets/colordynamicwidget.h"
#include "menuwidgets/linewidthdynamicwidget.h"
#include "menuwidgets/linkvalue.h"
#include "menuwidgets/menuentryplan.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "menuwidgets/settinglink.h"
#include "menuwidgets/submenunavigation.h"
#include "menuwidgets/zbsubmenu.h"
#include "panelforgelog.h"

#include <QActionGroup>
#include <QApplication>
#include <QWidgetAction>

namespace {

const QString kMore = QStringLiteral("ID_ZB_ITEM_EDIT_MORE");
const QString kShow = QStringLiteral("ID_ITEM_SELECT_SHOW");
const QString kHide = QStringLiteral("ID_ITEM_SELECT_HIDE");
const QString kLink = QStringLiteral("ID_ZB_ITEM_LINK");
const QString kGroup = QStringLiteral("ID_EDIT_ITEM_GROUP");
const QString kUngroup = QStringLiteral("ID_EDIT_ITEM_UNGROUP");

PanelForge::CyclingRange cyclingRangeOf(const QAction *action)
{
    return PanelForge::CyclingRange(action->property("range_listID").toStringList(), action->property("range_listValue").toList());
}

}

MenuDynamic::MenuDynamic(QWidget *parent)
    : ZBRemainMenu(parent)
    , m_pParentWidget(parent)
    , m_pActionGroup(new QActionGroup(this))
    , m_pSubActionGroup(new QActionGroup(this))
    , m_listLinkType(PanelForge::linkKinds())
    , m_listLinkAction(PanelForge::linkActions())
{
    // Receivers walk the "items" of the commands by its registered name.
    PanelForge::registerHostMetaTypes();
    installEventFilter(this);
}

MenuDynamic::~MenuDynamic()
{
    // The dialog lives on the parent widget, which outlasts the menu; it
    // belongs to this menu's selection, so it goes with it.
    delete m_pLinkDlg.data();
}

void MenuDynamic::setIZBFrame(IZBFrame *frame)
{
    m_pFrame = frame;
    if (m_pFrame)
        qCDebug(lcPanelForge) << "m_pIApp AppName:" << PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::AppName);
}

void MenuDynamic::init(const QVariantMap &map)
{
    qCDebug(lcPanelForge) << "MenuDynamic::init start.";
    if (!PanelForge::canInit(m_pFrame, "MenuDynamic::init"))
        return;
    // The icon size is valid from the first init on; a second one would
    // give the menu one more style.
    if (m_setIconSize.isValid())
        return;
    m_mapInit = map;
    const QString imageDir = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::ImageDir);
    m_mapInit.insert(QStringLiteral("imageDir"), imageDir);
    m_strIconDir = QStringLiteral("%1%2/").arg(imageDir, QStringLiteral("64_64"));
    m_setIconSize = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::ButtonSize);
    if (m_setIconSize.width() < 1 || m_setIconSize.height() < 1) {
        m_setIconSize = QSize(34, 34);
        qCDebug(lcPanelForge) << "m_setIconSize.isEmpty():" << m_setIconSize;
    }
    setMenuIconSize(this, m_setIconSize.height());
    qCDebug(lcPanelForge) << "MenuDynamic::init end.";
}

void MenuDynamic::setObjItems(QVector<IZBPrimitiveItem *> items)
{
    qCDebug(lcPanelForge) << "MenuDynamic::setObjItems start.";
    m_vecObjItems = items;
    IZBPrimitiveItem *first = items.value(0);
    m_strLinkAction = first ? first->getParameters(QStringLiteral("InteractiveType")).toString() : QString();
    m_varLinkValue = first ? first->getParameters(QStringLiteral("InteractiveValue")) : QVariant();
    setupUI();
    qCDebug(lcPanelForge) << "MenuDynamic::setObjItems end.";
}

void MenuDynamic::setPageRange(QVariantMap range)
{
    m_mapPageRange = range;
}

void MenuDynamic::setupUI()
{
    m_pActionGroup->setExclusive(true);
    const QString mode = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::Mode);
    const PanelForge::MenuEntryPlan plan(m_vecObjItems, mode);
    createActionsFromProperties(this, m_pActionGroup, plan.entries(), 0);

    if (!plan.moreEntries().isEmpty()) {
        const ZBEditProperty record = PanelForge::MenuEntryPlan::moreRecord();
        QAction *entry = addAction(record.m_strDisplayText);
        setEntryProperties(entry, record);
        auto *subMenu = new ZBSubMenu(this);
        m_pSubActionGroup->setExclusive(true);
        createActionsFromProperties(subMenu, m_pSubActionGroup, plan.moreEntries(), 1);
        subMenu->setObjectName(QStringLiteral("subMenu_") + kMore);
        setUpSubMenu(entry, subMenu);
        m_pActionGroup->addAction(entry);
    }

    connect(this, &QMenu::triggered, this, &MenuDynamic::slotActionTriggerd, Qt::UniqueConnection);
}

int MenuDynamic::createActionsFromProperties(QMenu *menu, QActionGroup *group, const QVector<PanelForge::PlannedEntry> &entries, int level)
{
    QVariantMap params;
    for (const PanelForge::PlannedEntry &planned : entries) {
        const ZBEditProperty &record = planned.record;
        if (planned.separatorBefore)
            menu->addSeparator();

        QAction *entry = menu->addAction(record.m_strDisplayText);
        setEntryProperties(entry, record);
        entry->setProperty("level", level);
        if (record.m_State == 0) {
            setRangeProperties(entry, planned);
            if (planned.startIndex >= 0)
                refreshCyclingEntry(entry, planned.startIndex);
        }
        if (!planned.hasSubMenu) {
            group->addAction(entry);
            continue;
        }

        params.insert(QStringLiteral("PropertyName"), record.PropertyName);
        params.insert(QStringLiteral("PropertyType"), record.PropertyType);
        params.insert(QStringLiteral("level"), level + 1);
        auto *subMenu = new ZBSubMenu(this);
        const QString name = QStringLiteral("subMenu_") + record.ID;
        if (record.m_State > 1) {
            params.insert(QStringLiteral("ID"), record.ID);
            params.insert(QStringLiteral("m_State"), record.m_State);
            switch (record.m_State) {
            case 2:
                subMenu->setObjectName(name);
                addColorMenu(subMenu, params, planned.current);
                break;
            case 3:
                subMenu->setObjectName(name);
                addLineWidthMenu(subMenu, params, planned.current);
                break;
            case 10:
                subMenu->setObjectName(name);
                addVisibleMenu(subMenu, params, planned);
                break;
            default:
                break;
            }
        } else {
            subMenu->setObjectName(name);
            popSubMenu(subMenu, params, record.m_vecRanges);
        }
        setUpSubMenu(entry, subMenu);
        group->addAction(entry);
    }
    return entries.size();
}

void MenuDynamic::setEntryProperties(QAction *action, const ZBEditProperty &record)
{
    action->setIcon(PanelForge::CheckedPicture::icon(iconPath(record.ID)));
    action->setProperty("bHideMenu", record.bHideMenu);
    action->setProperty("PropertyName", record.PropertyName);
    action->setProperty("PropertyType", record.PropertyType);
    action->setProperty("m_State", record.m_State);
    action->setProperty("ID", record.ID);
    action->setProperty("HaveSubMenu", PanelForge::MenuEntryPlan::hasSubMenu(record) ? QStringLiteral("true") : QStringLiteral("false"));
}

void MenuDynamic::setRangeProperties(QAction *action, const PanelForge::PlannedEntry &entry)
{
    if (entry.range.isEmpty())
        return;
    action->setProperty("range_listID", entry.range.ids());
    action->setProperty("range_listValue", entry.range.values());
}

void MenuDynamic::refreshCyclingEntry(QAction *action, int index)
{
    action->setProperty("range_CurrentIndex", index);
    const std::optional<PanelForge::CyclingView> view = cyclingRangeOf(action).viewAt(index);
    if (!view)
        return;
    action->setIcon(PanelForge::CheckedPicture::icon(iconPath(view->iconName)));
    action->setText(view->text);
    action->setProperty("ObjStatus", view->status);
}

void MenuDynamic::advanceCyclingEntry(QAction *action)
{
    const int next = cyclingRangeOf(action).nextIndex(action->property("range_CurrentIndex").toInt());
    if (next >= 0)
        refreshCyclingEntry(action, next);
}

QWidgetAction *MenuDynamic::pickerAction(QMenu *subMenu, const QVariantMap &params, const QVariant &current)
{
    auto *widgetAction = new QWidgetAction(subMenu);
    widgetAction->setProperty("bHideMenu", false);
    widgetAction->setProperty("PropertyName", params.value(QStringLiteral("PropertyName")));
    widgetAction->setProperty("PropertyType", params.value(QStringLiteral("PropertyType")));
    widgetAction->setProperty("ObjStatus", current);
    widgetAction->setProperty("ID", params.value(QStringLiteral("ID")));
    widgetAction->setProperty("level", params.value(QStringLiteral("level")));
    return widgetAction;
}

void MenuDynamic::addColorMenu(QMenu *subMenu, const QVariantMap &params, const QVariant &current)
{
    qCDebug(lcPanelForge) << "addColorMenu start." << current;
    QWidgetAction *widgetAction = pickerAction(subMenu, params, current);
    auto *picker = new ColorDynamicWidget(this);
    picker->init({{QStringLiteral("btnWidth"), m_setIconSize.width()}});
    picker->showObjCurrentStatus(current);
    picker->setMenuAction(widgetAction);
    widgetAction->setDefaultWidget(picker);
    subMenu->addAction(widgetAction);
}

void MenuDynamic::addLineWidthMenu(QMenu *subMenu, const QVariantMap &params, const QVariant &current)
{
    QWidgetAction *widgetAction = pickerAction(subMenu, params, current);
    auto *picker = new LineWidthDynamicWidget(this);
    picker->init({{QStringLiteral("imageDir"), m_mapInit.value(QStringLiteral("imageDir"))},
                  {QStringLiteral("btnWidth"), m_setIconSize.width()}});
    picker->showObjCurrentStatus(current);
    picker->setMenuAction(widgetAction);
    widgetAction->setDefaultWidget(picker);
    subMenu->addAction(widgetAction);
}

void MenuDynamic::addVisibleMenu(QMenu *subMenu, const QVariantMap &params, const PanelForge::PlannedEntry &planned)
{
    const QString imageDir = m_mapInit.value(QStringLiteral("imageDir")).toString();
    for (const QString &id : {kShow, kHide}) {
        const bool show = id == kShow;
        QAction *entry = subMenu->addAction(QObject::tr(id.toUtf8().constData()));
        entry->setProperty("PropertyName", params.value(QStringLiteral("PropertyName")));
        entry->setProperty("PropertyType", params.value(QStringLiteral("PropertyType")));
        entry->setProperty("ID", params.value(QStringLiteral("ID")));
        entry->setProperty("level", params.value(QStringLiteral("level")));
        entry->setProperty("strID", id);
        qCDebug(lcPanelForge) << "PropertyName:" << params.value(QStringLiteral("PropertyName")).toString() << "strID:" << id
                              << "ObjStatus:" << planned.current;
        entry->setProperty("bHideMenu", true);
        entry->setProperty("varVisible", show);
        entry->setProperty("ObjStatus", show);
        entry->setIcon(PanelForge::CheckedPicture::icon(
            QStringLiteral("%1/%2.%3").arg(imageDir + QStringLiteral("64_64"), id, QStringLiteral("png"))));
        entry->setEnabled(show ? planned.showEnabled : planned.hideEnabled);
    }
}

void MenuDynamic::popSubMenu(QMenu *subMenu, const QVariantMap &params, const QVector<ZBPropertyRange> &ranges)
{
    auto *rangeGroup = new QActionGroup(this);
    rangeGroup->setExclusive(true);
    for (const ZBPropertyRange &range : ranges) {
        QAction *entry = subMenu->addAction(range.m_strText);
        entry->setIcon(PanelForge::CheckedPicture::icon(iconPath(range.m_strRangeID)));
        entry->setProperty("bHideMenu", false);
        entry->setProperty("PropertyName", params.value(QStringLiteral("PropertyName")));
        entry->setProperty("PropertyType", params.value(QStringLiteral("PropertyType")));
        entry->setProperty("ObjStatus", range.m_varValue);
        entry->setProperty("ID", range.m_strRangeID);
        entry->setProperty("level", params.value(QStringLiteral("level")));
        rangeGroup->addAction(entry);
    }
}

void MenuDynamic::setUpSubMenu(QAction *entry, QMenu *subMenu)
{
    entry->setMenu(subMenu);
    subMenu->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setMenuIconSize(subMenu, m_setIconSize.height());
    if (auto *zbSubMenu = qobject_cast<ZBSubMenu *>(subMenu))
        connect(zbSubMenu, &ZBSubMenu::signalEnterMenu, this, &MenuDynamic::slotEnterMenu);
}

void MenuDynamic::setMenuIconSize(QMenu *menu, int size)
{
    // A widget does not own the style it is given, so the menu parents it.
    auto *style = new QTMyIconStyle(menu);
    style->setIconSize(size);
    menu->setStyle(style);
    QFont font = QApplication::font();
    const int fontHeight = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::FontHeight);
    if (fontHeight > 0)
        font.setPixelSize(fontHeight);
    menu->setFont(font);
}

QString MenuDynamic::iconPath(const QString &name) const
{
    return m_strIconDir + name + QStringLiteral(".png");
}

QPoint MenuDynamic::getShowTopLeft(QRectF rect, QVariantMap param)
{
    return PanelForge::SubMenuNavigation::topLeftOnScreen(rect, param);
}

void MenuDynamic::hideSubMenus()
{
    PanelForge::SubMenuNavigation(this).hideSubMenus();
}

QVariantMap MenuDynamic::selectionParams() const
{
    return {{QStringLiteral("items"), QVariant::fromValue(m_vecObjItems)}};
}

QString MenuDynamic::entryCommand(QAction *action) const
{
    const QString value = PanelForge::MenuEntryPlan::commandState(action->property("ObjStatus"), action->property("m_State").toInt());
    return PanelForge::propertyCommand(action->property("ID").toString(), action->property("PropertyName").toString(),
                                       action->property("PropertyType").toString(), value);
}

void MenuDynamic::slotActionTriggerd(QAction *actionFrom)
{
    const int state = actionFrom->property("m_State").toInt();
    const QString id = actionFrom->property("ID").toString();
    bool hideMenu = actionFrom->property("bHideMenu").toBool();
    const int level = actionFrom->property("level").toInt();
    qCDebug(lcPanelForge) << "slotActionTriggerd:" << id << actionFrom->text() << "m_State:" << state << "bHideMenu:" << hideMenu;
    // A choice in a sub-menu of the first level always ends the menu.
    if (level == 1)
        hideMenu = true;
    if (hideMenu) {
        qCDebug(lcPanelForge) << "Hide all SubMenus";
        hideSubMenus();
        hide();
    }
    if (state == 0) {
        advanceCyclingEntry(actionFrom);
    } else if (state == 5) {
        emit signalProcessCommand(id, selectionParams());
        return;
    }
    if (id == kLink) {
        showLinkDlg();
        return;
    }
    if (id.compare(kGroup, Qt::CaseInsensitive) == 0 || id.compare(kUngroup, Qt::CaseInsensitive) == 0) {
        emit signalClickButton(id, selectionParams());
        return;
    }
    if (!hideMenu && navigateSubMenus(actionFrom))
        return;
    if (actionFrom->menu())
        return;
    emit signalClickButton(entryCommand(actionFrom), QVariantMap());
}

void MenuDynamic::slotActionTriggerd_Color(bool bflag)
{
    Q_UNUSED(bflag)
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString strID = action->property("strID").toString();
    QVariant value;
    if (strID.startsWith(QLatin1Char('#')))
        value = action->property("varColor");
    else if (strID.startsWith(QLatin1String("line")))
        value = action->property("varLineWidth");
    else
        value = action->property("varVisible");
    emit signalClickButton(PanelForge::propertyCommand(action->property("ID").toString(), action->property("PropertyName").toString(),
                                                       action->property("PropertyType").toString(), value.toString()),
                           QVariantMap());
    if (action->property("bHideMenu").toBool()) {
        hideSubMenus();
        hide();
    }
}

void MenuDynamic::showLinkDlg()
{
    qCDebug(lcPanelForge) << "MenuDynamic::showLinkDlg start:";
    if (m_vecObjItems.isEmpty())
        return;
    if (!m_pLinkDlg) {
        m_pLinkDlg = new SettingLink(m_pParentWidget.data());
        if (m_pFrame)
            m_pLinkDlg->setIZBFrame(m_pFrame);
        m_pLinkDlg->init({{QStringLiteral("imageDir"), PanelForge::frameVariant(m_pFrame, PanelForge::FrameKeys::ImageDir)}});
        connect(m_pLinkDlg.data(), &SettingLink::signalLinkInfo, this, &MenuDynamic::slotLinkInfo);
    }
    const QString kind = PanelForge::pairedLinkEntry(m_listLinkAction, m_listLinkType, m_strLinkAction);
    m_pLinkDlg->setPageRange(m_mapPageRange);
    qCDebug(lcPanelForge) << "obj LinkValue: " << kind << m_varLinkValue;
    m_pLinkDlg->setLinkValue(kind, m_varLinkValue);
    m_pLinkDlg->show();
    m_pLinkDlg->activateWindow();
}

void MenuDynamic::slotLinkInfo(QString strType, QVariant varValue)
{
    qCDebug(lcPanelForge) << "MenuDynamic::slotLinkInfo:" << strType << varValue;
    const QString action = PanelForge::pairedLinkEntry(m_listLinkType, m_listLinkAction, strType);
    if (action.isEmpty())
        qCDebug(lcPanelForge) << "MenuDynamic::slotLinkInfo invalid link type:" << strType;
    // The dialog opens on the link sent here next time: the object itself
    // is not read again.
    m_strLinkAction = action;
    m_varLinkValue = varValue.toString();
    emit signalClickButton(PanelForge::propertyCommand(kLink, QStringLiteral("InteractiveType"), QStringLiteral("QString"), action),
                           QVariantMap());
    emit signalClickButton(PanelForge::propertyCommand(kLink, QStringLiteral("InteractiveValue"), QStringLiteral("QString"), varValue.toString()),
                           QVariantMap());
}

bool MenuDynamic::navigateSubMenus(QAction *action)
{
    switch (PanelForge::SubMenuNavigation(this).click(action)) {
    case PanelForge::SubMenuNavigation::Click::OpenSubMenu:
        m_pCurrentAction = action;
        slotShowParentMenu();
        return true;
    case PanelForge::SubMenuNavigation::Click::SubMenuOpen:
        return action->menu() != nullptr;
    case PanelForge::SubMenuNavigation::Click::GoOn:
        break;
    }
    return false;
}

void MenuDynamic::slotShowParentMenu()
{
    if (m_pCurrentAction)
        PanelForge::SubMenuNavigation(this).showSubMenuOf(m_pCurrentAction);
}

void MenuDynamic::slotEnterMenu(bool bEnter)
{
    PanelForge::SubMenuNavigation(this).enterSubMenu(bEnter, sender());
}

bool MenuDynamic::eventFilter(QObject *obj, QEvent *event)
{
    return PanelForge::SubMenuNavigation(this).filterActivation(obj, event);
}

void MenuDynamic::hideEvent(QHideEvent *event)
{
    PanelForge::SubMenuNavigation(this).hideSubMenusAwayFromPointer();
    ZBRemainMenu::hideEvent(event);
}
