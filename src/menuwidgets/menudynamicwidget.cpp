#include "menuwidgets/menudynamicwidget.h"

#include "common/checkedpicture.h"
#include "common/initguard.h"
#include "common/propertycommand.h"
#include "host/hostmetatypes.h"
#include "host/izbframe.h"
#include "host/izbprimitiveitem.h"
#include "menuwidgets/colordynamicwidget.h"
#include "menuwidgets/linewidthdynamicwidget.h"
#include "menuwidgets/popupplacement.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "menuwidgets/settinglink.h"
#include "menuwidgets/zbsubmenu.h"
#include "common/commoneditproperties.h"
#include "panelforgelog.h"

#include <QActionGroup>
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QEvent>
#include <QScreen>
#include <QWidgetAction>

#include <algorithm>

namespace {

const QString kDelete = QStringLiteral("ID_ZB_ITEM_EDIT_DELETE");
const QString kGroup = QStringLiteral("ID_EDIT_ITEM_GROUP");
const QString kUngroup = QStringLiteral("ID_EDIT_ITEM_UNGROUP");
const QString kVisible = QStringLiteral("ID_EDIT_ITEM_VISIBLE");
const QString kMore = QStringLiteral("ID_ZB_ITEM_EDIT_MORE");
const QString kShow = QStringLiteral("ID_ITEM_SELECT_SHOW");
const QString kHide = QStringLiteral("ID_ITEM_SELECT_HIDE");
const QString kLink = QStringLiteral("ID_ZB_ITEM_LINK");

// One of the menu's own entries: its identifier is also its text key.
ZBEditProperty fixedRecord(const QString &name, const QString &type, const QString &id, int state, bool hideMenu)
{
    ZBEditProperty record;
    record.PropertyName = name;
    record.PropertyType = type;
    record.m_strTextKey = id;
    record.m_strDisplayText = QObject::tr(id.toUtf8().constData());
    record.ID = id;
    record.m_State = state;
    record.bHideMenu = hideMenu;
    return record;
}

bool hasSubMenu(const ZBEditProperty &record)
{
    if (record.PropertyName.compare(QLatin1String("m_bMenuMore"), Qt::CaseInsensitive) == 0)
        return true;
    return record.m_State == 1 || record.m_State == 2 || record.m_State == 3 || record.m_State == 10;
}

QString typeOf(IZBPrimitiveItem *item)
{
    return item->getParameters(QStringLiteral("Type")).toString();
}

}

MenuDynamic::MenuDynamic(QWidget *parent)
    : ZBRemainMenu(parent)
    , m_pParentWidget(parent)
    , m_pActionGroup(new QActionGroup(this))
    , m_pSubActionGroup(new QActionGroup(this))
    , m_listLinkType{QStringLiteral("ID_ZB_ITEM_LINK_FILE"),       QStringLiteral("ID_ZB_ITEM_LINK_WEB"),
                     QStringLiteral("ID_ZB_ITEM_LINK_TEXT"),       QStringLiteral("ID_ZB_ITEM_LINK_PAGINATION"),
                     QStringLiteral("ID_ZB_ITEM_LINK_AUDIO"),      QStringLiteral("ID_ZB_ITEM_LINK_TOOLS")}
    , m_listLinkAction{QStringLiteral("ACTION_OPENFILE"),  QStringLiteral("ACTION_OPENWEB"),   QStringLiteral("ACTION_TOOLTIP"),
                       QStringLiteral("ACTION_GOTOSLIDE"), QStringLiteral("ACTION_OPENAUDIO"), QStringLiteral("ACTION_OPENTOOL")}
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
        qCDebug(lcPanelForge) << "m_pIApp AppName:" << m_pFrame->getParameters(QStringLiteral("AppName")).toString();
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
    const QString imageDir = m_pFrame->getParameters(QStringLiteral("imageDir")).toString();
    m_mapInit.insert(QStringLiteral("imageDir"), imageDir);
    m_strIconDir = QStringLiteral("%1%2/").arg(imageDir, QStringLiteral("64_64"));
    m_setIconSize = m_pFrame->getParameters(QStringLiteral("frameButtonSize")).toSize();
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
    const QString mode = m_pFrame ? m_pFrame->getParameters(QStringLiteral("frameMode")).toString() : QString();
    const bool teaching = mode == QLatin1String("ID_MODE_TEACHING");

    QVector<ZBEditProperty> properties = commonEditProperties(m_vecObjItems, 0);
    const int count = properties.size();
    // With nothing shared the fixed entries have no place: the insert
    // positions below would lie before the start.
    if (count > 0) {
        int pos = count - 1;
        ZBEditProperty deleteRecord;
        bool hasDelete = false;
        for (int i = 0; i < properties.size(); ++i) {
            if (properties.at(i).ID.contains(kDelete, Qt::CaseInsensitive)) {
                deleteRecord = properties.takeAt(i);
                hasDelete = true;
                pos = i;
                break;
            }
        }

        int groupable = 0;
        bool hasGroup = false;
        for (IZBPrimitiveItem *item : qAsConst(m_vecObjItems)) {
            const QString type = typeOf(item);
            if (type.compare(QLatin1String("ZBMindMapItem"), Qt::CaseInsensitive) != 0)
                ++groupable;
            if (type.compare(QLatin1String("ZBGroupItem"), Qt::CaseInsensitive) == 0)
                hasGroup = true;
        }
        if (groupable > 1)
            properties.insert(pos++, fixedRecord(QStringLiteral("Group"), QStringLiteral("int"), kGroup, 0, true));
        if (hasGroup)
            properties.insert(pos, fixedRecord(QStringLiteral("Ungroup"), QStringLiteral("int"), kUngroup, 0, true));
        if (!teaching && mode != QLatin1String("ID_SLIDE_NEW_TRANSPARENT"))
            properties.insert(count - 1, fixedRecord(QStringLiteral("Visible"), QStringLiteral("bool"), kVisible, 10, false));
        if (hasDelete)
            properties.append(deleteRecord);

        if (teaching) {
            static const QStringList kept{QStringLiteral("ID_ZB_ITEM_EDIT_ZORDER"), QStringLiteral("ID_ZB_ITEM_DRAGCLONE"), kDelete};
            properties.erase(std::remove_if(properties.begin(), properties.end(),
                                            [](const ZBEditProperty &record) { return !kept.contains(record.ID); }),
                             properties.end());
        }
        createActionsFromProperties(this, m_pActionGroup, properties, 0);
    }

    const QVector<ZBEditProperty> more = commonEditProperties(m_vecObjItems, 1);
    if (!teaching && !more.isEmpty()) {
        const ZBEditProperty record = fixedRecord(QStringLiteral("m_bMenuMore"), QStringLiteral("int"), kMore, 1, false);
        QAction *entry = addAction(record.m_strDisplayText);
        setEntryProperties(entry, record);
        auto *subMenu = new ZBSubMenu(this);
        m_pSubActionGroup->setExclusive(true);
        createActionsFromProperties(subMenu, m_pSubActionGroup, more, 1);
        subMenu->setObjectName(QStringLiteral("subMenu_") + kMore);
        setUpSubMenu(entry, subMenu);
        m_pActionGroup->addAction(entry);
    }

    connect(this, &QMenu::triggered, this, &MenuDynamic::slotActionTriggerd, Qt::UniqueConnection);
}

int MenuDynamic::createActionsFromProperties(QMenu *menu, QActionGroup *group, const QVector<ZBEditProperty> &properties, int level)
{
    QVariantMap params;
    bool groupSeparator = false;
    for (const ZBEditProperty &record : properties) {
        if (record.ID.contains(kDelete, Qt::CaseInsensitive))
            menu->addSeparator();
        if (record.ID.contains(kGroup, Qt::CaseInsensitive)
            || (record.ID.contains(kUngroup, Qt::CaseInsensitive) && !groupSeparator)) {
            menu->addSeparator();
            groupSeparator = true;
        }

        QAction *entry = menu->addAction(record.m_strDisplayText);
        setEntryProperties(entry, record);
        entry->setProperty("level", level);
        const QVariant current = objectValue(record.PropertyName);
        if (record.m_State == 0) {
            setRangeProperties(entry, record);
            setInitialCyclingState(entry, current);
        }
        if (!hasSubMenu(record)) {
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
                addColorMenu(subMenu, params, current);
                break;
            case 3:
                subMenu->setObjectName(name);
                addLineWidthMenu(subMenu, params, current);
                break;
            case 10:
                subMenu->setObjectName(name);
                addVisibleMenu(subMenu, params, current);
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
    return properties.size();
}

void MenuDynamic::setEntryProperties(QAction *action, const ZBEditProperty &record)
{
    action->setIcon(PanelForge::CheckedPicture::icon(iconPath(record.ID)));
    action->setProperty("bHideMenu", record.bHideMenu);
    action->setProperty("PropertyName", record.PropertyName);
    action->setProperty("PropertyType", record.PropertyType);
    action->setProperty("m_State", record.m_State);
    action->setProperty("ID", record.ID);
    action->setProperty("HaveSubMenu", hasSubMenu(record) ? QStringLiteral("true") : QStringLiteral("false"));
}

void MenuDynamic::setRangeProperties(QAction *action, const ZBEditProperty &record)
{
    if (record.m_vecRanges.isEmpty())
        return;
    QStringList ids;
    QVariantList values;
    for (const ZBPropertyRange &range : record.m_vecRanges) {
        ids << QStringLiteral("%1;%2").arg(range.m_strRangeID, range.m_strText);
        values << range.m_varValue;
    }
    action->setProperty("range_listID", ids);
    action->setProperty("range_listValue", values);
}

void MenuDynamic::setInitialCyclingState(QAction *action, const QVariant &current)
{
    const QVariantList values = action->property("range_listValue").toList();
    const int index = values.indexOf(current);
    if (index < 0)
        return;
    refreshCyclingEntry(action, (index + 1) % values.size());
}

void MenuDynamic::refreshCyclingEntry(QAction *action, int index)
{
    action->setProperty("range_CurrentIndex", index);
    const QStringList ids = action->property("range_listID").toStringList();
    const QVariantList values = action->property("range_listValue").toList();
    if (index < 0 || index >= ids.size() || ids.size() != values.size())
        return;
    const QString &entry = ids.at(index);
    const int split = entry.indexOf(QLatin1Char(';'));
    action->setIcon(PanelForge::CheckedPicture::icon(iconPath(entry.left(split))));
    action->setText(entry.mid(split + 1));
    action->setProperty("ObjStatus", values.at(index > 0 ? index - 1 : values.size() - 1));
}

void MenuDynamic::advanceCyclingEntry(QAction *action)
{
    const int count = action->property("range_listID").toStringList().size();
    if (count == 0)
        return;
    refreshCyclingEntry(action, (action->property("range_CurrentIndex").toInt() + 1) % count);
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

void MenuDynamic::addVisibleMenu(QMenu *subMenu, const QVariantMap &params, const QVariant &current)
{
    // When every object shows the same state, the entry that would change
    // nothing is disabled.
    bool allEqual = true;
    const QVariant first = m_vecObjItems.isEmpty() ? QVariant() : m_vecObjItems.first()->getParameters(QStringLiteral("Visible"));
    for (IZBPrimitiveItem *item : qAsConst(m_vecObjItems))
        allEqual = allEqual && item->getParameters(QStringLiteral("Visible")) == first;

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
                              << "ObjStatus:" << current;
        entry->setProperty("bHideMenu", true);
        entry->setProperty("varVisible", show);
        entry->setProperty("ObjStatus", show);
        entry->setIcon(PanelForge::CheckedPicture::icon(
            QStringLiteral("%1/%2.%3").arg(imageDir + QStringLiteral("64_64"), id, QStringLiteral("png"))));
        if (allEqual && first.isValid())
            entry->setEnabled(first.toBool() != show);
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
    const int fontHeight = m_pFrame ? m_pFrame->getParameters(QStringLiteral("frameFontHeight")).toInt() : 0;
    if (fontHeight > 0)
        font.setPixelSize(fontHeight);
    menu->setFont(font);
}

QVariant MenuDynamic::objectValue(const QString &propertyName) const
{
    if (propertyName.isEmpty() || m_vecObjItems.isEmpty())
        return QVariant();
    return m_vecObjItems.first()->getParameters(propertyName);
}

QString MenuDynamic::iconPath(const QString &name) const
{
    return m_strIconDir + name + QStringLiteral(".png");
}

QMenu *MenuDynamic::subMenuOf(QAction *action) const
{
    if (action->property("level").toInt() == 0)
        return action->menu();
    return qobject_cast<QMenu *>(action->parent());
}

QPoint MenuDynamic::getShowTopLeft(QRectF rect, QVariantMap param)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSizeF screenSize = screen ? QSizeF(screen->geometry().size()) : QSizeF();
    return PanelForge::placeBesideRow(rect.size(), param, screenSize);
}

void MenuDynamic::hideSubMenus()
{
    const QList<QMenu *> menus = findChildren<QMenu *>();
    for (QMenu *menu : menus)
        menu->hide();
}

QVariantMap MenuDynamic::selectionParams() const
{
    return {{QStringLiteral("items"), QVariant::fromValue(m_vecObjItems)}};
}

QString MenuDynamic::entryCommand(QAction *action) const
{
    const QVariant status = action->property("ObjStatus");
    const int state = action->property("m_State").toInt();
    QString value;
    if (!status.isValid())
        value = QString::number(state);
    else if (state == 2 && QColor(status.toString()).alpha() == 0)
        value = QStringLiteral("transparent");
    else
        value = status.toString();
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
        m_pLinkDlg->init({{QStringLiteral("imageDir"), m_pFrame ? m_pFrame->getParameters(QStringLiteral("imageDir")) : QVariant()}});
        connect(m_pLinkDlg.data(), &SettingLink::signalLinkInfo, this, &MenuDynamic::slotLinkInfo);
    }
    const QString type = m_strLinkAction;
    const QVariant value = m_varLinkValue;
    const int position = m_listLinkAction.indexOf(type);
    const QString kind = position >= 0 ? m_listLinkType.at(position) : QString();
    m_pLinkDlg->setPageRange(m_mapPageRange);
    qCDebug(lcPanelForge) << "obj LinkValue: " << kind << value;
    m_pLinkDlg->setLinkValue(kind, value);
    m_pLinkDlg->show();
    m_pLinkDlg->activateWindow();
}

void MenuDynamic::slotLinkInfo(QString strType, QVariant varValue)
{
    qCDebug(lcPanelForge) << "MenuDynamic::slotLinkInfo:" << strType << varValue;
    const int position = m_listLinkType.indexOf(strType);
    QString action;
    if (position >= 0)
        action = m_listLinkAction.at(position);
    else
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
    auto *holder = qobject_cast<QMenu *>(action->parent());
    qCDebug(lcPanelForge) << "actionFrom->parent():" << (holder ? holder->objectName() : QString())
                          << "level:" << action->property("level").toInt();
    if (holder)
        holder->setActiveAction(action);
    if (!isVisible())
        show();

    QMenu *subMenu = subMenuOf(action);
    if (!subMenu) {
        hideSubMenus();
        return false;
    }
    qCDebug(lcPanelForge) << "pSubMenu_act->isVisible():" << subMenu->isVisible();
    if (!subMenu->isVisible()) {
        m_pCurrentAction = action;
        slotShowParentMenu();
        return true;
    }
    const QList<QMenu *> menus = findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        if (menu != subMenu && menu->isVisible()) {
            qCDebug(lcPanelForge) << "Hide pSubMenu:" << menu->objectName();
            menu->hide();
        }
    }
    return action->menu() != nullptr;
}

void MenuDynamic::slotShowParentMenu()
{
    QAction *action = m_pCurrentAction;
    if (!action)
        return;
    qCDebug(lcPanelForge) << "slotShowParentMenu:" << action->property("ID").toString() << action->text()
                          << "m_State:" << action->property("m_State").toInt();
    qCDebug(lcPanelForge) << "actionFrom->parent():" << action->parent() << "level:" << action->property("level").toInt();
    QMenu *subMenu = subMenuOf(action);
    if (!isVisible())
        show();
    qCDebug(lcPanelForge) << "not Hide all menus. pSubMenu_act:" << subMenu;
    const QList<QMenu *> menus = findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        if (menu == subMenu)
            continue;
        qCDebug(lcPanelForge) << "Hide pSubMenu:" << menu->objectName();
        menu->hide();
        menu->update();
    }
    if (!subMenu)
        return;
    qCDebug(lcPanelForge) << "show pSubMenu:" << subMenu->objectName();
    const QRect row = actionGeometry(action);
    const QPoint topLeft = mapToGlobal(row.topLeft());
    const QSize size = subMenu->sizeHint();
    qCDebug(lcPanelForge) << "actionGeometry:" << row << topLeft << size;
    const QVariantMap anchor{{QStringLiteral("x"), topLeft.x()}, {QStringLiteral("y"), topLeft.y()}, {QStringLiteral("width"), qMax(row.width(), 0)}};
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    qCDebug(lcPanelForge) << "param:" << anchor << rect;
    const QPoint point = getShowTopLeft(rect, anchor);
    qCDebug(lcPanelForge) << "point_Move:" << point;
    subMenu->move(point);
    subMenu->show();
}

void MenuDynamic::slotEnterMenu(bool bEnter)
{
    if (bEnter) {
        // Activating a sub-menu deactivates this menu; that must not close it.
        removeEventFilter(this);
        return;
    }
    installEventFilter(this);
    if (!qobject_cast<QMenu *>(sender()))
        return;
    const QRect area(pos(), sizeHint());
    const bool inside = area.contains(QCursor::pos());
    if (!inside)
        hideSubMenus();
    setVisible(inside);
}

bool MenuDynamic::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
        return false;
    qCDebug(lcPanelForge) << "MenuDynamic " << obj->objectName() << event;
    if (obj == this && event->type() == QEvent::WindowDeactivate) {
        hideSubMenus();
        hide();
        return true;
    }
    return false;
}

void MenuDynamic::hideEvent(QHideEvent *event)
{
    // A press in a sub-menu closes this pop-up before the release chooses
    // the sub-menu's entry, so the sub-menu under the pointer stays; any
    // other sub-menu would be left floating without its menu.
    const QPoint cursor = QCursor::pos();
    const QList<QMenu *> menus = findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        if (menu->isVisible() && !menu->geometry().contains(cursor))
            menu->hide();
    }
    ZBRemainMenu::hideEvent(event);
}
