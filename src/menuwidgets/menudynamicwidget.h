// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef MENUDYNAMICWIDGET_H
#define MENUDYNAMICWIDGET_H

#include <PanelForge/host/zbeditproperty.h>
#include <PanelForge/menuwidgets/zbremainmenu.h>
#include <PanelForge/panelforge_export.h>

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class IZBFrame;
class IZBPrimitiveItem;
class QActionGroup;
class QWidgetAction;
class SettingLink;

namespace PanelForge {
struct PlannedEntry;
}

// The context menu of the objects selected on the canvas. Its entries come
// from the editable properties all selected objects share, plus group,
// ungroup, visible and "more" (the second level of properties). Every entry
// carries what a click needs in dynamic properties ("ID", "PropertyName",
// "PropertyType", "m_State", "bHideMenu", "HaveSubMenu", "level",
// "range_listID", "range_listValue", "range_CurrentIndex", "ObjStatus").
// The menu changes no object itself; changes leave through its signals:
// signalProcessCommand(ID, {"items": selection}) for plain commands on the
// selection, signalClickButton(ID, {"items": selection}) for group and
// ungroup, and signalClickButton(property command, {}) for the rest. The
// "items" value holds a QVector<IZBPrimitiveItem *>, registered as
// "QVector< IZBPrimitiveItem* >" and walkable as a sequential iterable.
//
// The property command is "<ID>;PropertyName:<name>;PropertyType:<type>;
// State:<value>". The value may be user text (a link's address, path or
// text, with any characters, ";State:" and line breaks included), so a host
// reads the identifier up to the first ";PropertyName:", the name up to the
// next ";PropertyType:", the type up to the next ";State:", and takes all
// the rest literally as the value. A link arrives as two such commands with
// the identifier "ID_ZB_ITEM_LINK": "InteractiveType" (one of the
// "ACTION_..." kinds, or empty to remove the link), then "InteractiveValue".
// The value is what the user typed: a host checks it before it opens
// anything.
//
// Order: setIZBFrame, init, setObjItems (once), then show it. Sub-menus are
// child windows of the menu, opened beside their entry on a click; they
// close with the menu, except the one under the pointer when a press in it
// closed the menu (its release still chooses the entry).
class PANELFORGE_EXPORT MenuDynamic : public ZBRemainMenu
{
    Q_OBJECT
public:
    explicit MenuDynamic(QWidget *parent = nullptr);
    ~MenuDynamic() override;

    // Not owned; init needs it.
    void setIZBFrame(IZBFrame *frame);
    // Reads the icon folder, the icon size and the font from the frame,
    // once; without a frame it warns and reads nothing.
    void init(const QVariantMap &map);
    // Stores the selection and builds the entries from it. The objects are
    // read here only: later they are just handed back under "items".
    void setObjItems(QVector<IZBPrimitiveItem *> items);
    // Page numbers to page values, for the link dialog.
    void setPageRange(QVariantMap range);

    // Where a pop-up of rect's size opens beside the row of `param` ("x",
    // "y", "width") on the default screen.
    QPoint getShowTopLeft(QRectF rect, QVariantMap param);
    // Hides every menu among the descendants, at any depth.
    void hideSubMenus();

    // Shows entry `index` of a cycling entry's range (the value after the
    // one in force): its icon and text, with "ObjStatus" the value before.
    void refreshCyclingEntry(QAction *action, int index);
    // Moves a cycling entry on to its next value; nothing without a range.
    void advanceCyclingEntry(QAction *action);

Q_SIGNALS:
    bool signalClickButton(QString strID, QVariantMap param);
    bool signalProcessCommand(QString strID, QVariantMap param);

public Q_SLOTS:
    // A click on any entry, the sub-menus' included: a closing entry hides
    // the menus, a cycling entry moves on, an entry of an open menu opens or
    // closes sub-menus, and the entry's command goes out.
    void slotActionTriggerd(QAction *actionFrom);
    // The same for a single entry that the host connects itself: a picker
    // or visible entry read from the sender.
    void slotActionTriggerd_Color(bool bflag);
    // From the link dialog: the two link commands.
    void slotLinkInfo(QString strType, QVariant varValue);
    // Shows the sub-menu of the entry last clicked beside it.
    void slotShowParentMenu();
    // From the sub-menus: true when one is entered, false when left.
    void slotEnterMenu(bool bEnter);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // The sub-menu navigation of a click that does not close the menu;
    // true when the click opened a sub-menu and goes no further.
    bool navigateSubMenus(QAction *action);

private:
    void setupUI();
    QVariantMap selectionParams() const;
    // The entry's property command with its current value.
    QString entryCommand(QAction *action) const;
    void showLinkDlg();
    int createActionsFromProperties(QMenu *menu, QActionGroup *group, const QVector<PanelForge::PlannedEntry> &entries, int level);
    void setEntryProperties(QAction *action, const ZBEditProperty &property);
    void setRangeProperties(QAction *action, const PanelForge::PlannedEntry &entry);
    // The menu action that carries a picker, with the entry's properties.
    QWidgetAction *pickerAction(QMenu *subMenu, const QVariantMap &params, const QVariant &current);
    void addColorMenu(QMenu *subMenu, const QVariantMap &params, const QVariant &current);
    void addLineWidthMenu(QMenu *subMenu, const QVariantMap &params, const QVariant &current);
    void addVisibleMenu(QMenu *subMenu, const QVariantMap &params, const PanelForge::PlannedEntry &entry);
    void popSubMenu(QMenu *subMenu, const QVariantMap &params, const QVector<ZBPropertyRange> &ranges);
    void setUpSubMenu(QAction *entry, QMenu *subMenu);
    void setMenuIconSize(QMenu *menu, int size);
    QString iconPath(const QString &name) const;

    QPointer<QWidget> m_pParentWidget;
    QVector<IZBPrimitiveItem *> m_vecObjItems;
    // The first object's link when the menu was built, then the link last
    // sent: what the link dialog opens on.
    QString m_strLinkAction;
    QVariant m_varLinkValue;
    QVariantMap m_mapPageRange;
    QActionGroup *m_pActionGroup = nullptr;
    QActionGroup *m_pSubActionGroup = nullptr;
    QString m_strIconDir;
    IZBFrame *m_pFrame = nullptr;
    QVariantMap m_mapInit;
    QSize m_setIconSize{-1, -1};
    // Made on the first link click; deleted with the menu.
    QPointer<SettingLink> m_pLinkDlg;
    QStringList m_listLinkType;
    QStringList m_listLinkAction;
    QAction *m_pCurrentAction = nullptr;
};

#endif
