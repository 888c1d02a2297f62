// SPDX-License-Identifier: LGPL-2.1-or-later
#include "filemenu.h"

#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "host/izbapplication.h"
#include "host/izbframe.h"
#include "menuwidgets/qtmyiconstyle.h"
#include "menuwidgets/zbsubmenu.h"
#include "panelforgelog.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QIcon>

namespace {

const QString kSubjectNames = QStringLiteral("ID_SUBJECT_NAMES");
const QString kFileItems = QStringLiteral("ID_MENUITEM_FILE");
const QString kPrint = QStringLiteral("ID_ZB_FILE_PRINT");
const QString kCustomize = QStringLiteral("ID_CUSTOMIZE_CONFIGURATION_INTERFACE");
const QString kSendMail = QStringLiteral("IDR_ZB_SENDMAIL");

// Dynamic properties that addItem() puts on each action. The other methods recognise an item by
// "ID" and not by its text, which changes with the language and the subject.
const char kId[] = "ID";
const char kHideMenu[] = "bHideMenu";

// A missing key keeps `fallback`, which the callers pass as the current list; a key that holds an
// empty list does replace it.
QStringList listParameter(const QVariantMap &param, const QString &key, const QStringList &fallback)
{
    const QVariant value = param.value(key);
    if (!value.isValid()) {
        qCDebug(lcPanelForge) << QStringLiteral("ZBFileMenu: !param[%1].isValid()").arg(key);
        return fallback;
    }
    return value.toStringList();
}

}

ZBFileMenu::ZBFileMenu(QWidget *parent)
    : QMenu(parent)
{
    installEventFilter(this);
}

ZBFileMenu::~ZBFileMenu() = default;

void ZBFileMenu::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

// Both refusals come before the first assignment, so a failed call leaves the lists and sizes of
// an earlier init() in place.
bool ZBFileMenu::getInitParameters(QVariantMap param)
{
    if (!param.value(QStringLiteral("IDList")).isValid()) {
        qCDebug(lcPanelForge) << "ZBFileMenu false: !param[IDList].isValid()";
        return false;
    }
    if (!PanelForge::canInit(m_pIApp, "ZBFileMenu::init"))
        return false;
    IDList = param.value(QStringLiteral("IDList")).toStringList();
    SubjectIDList = listParameter(param, QStringLiteral("SubjectIDList"), SubjectIDList);
    FileIDList = listParameter(param, QStringLiteral("FileIDList"), FileIDList);
    printList = listParameter(param, QStringLiteral("printList"), printList);

    const QVariant postfix = param.value(QStringLiteral("PixmapPostfix"));
    if (postfix.isValid()) {
        m_strPixmapPostfix = postfix.toString();
    } else {
        qCDebug(lcPanelForge) << "ZBFileMenu: !param[PixmapPostfix].isValid(): png";
        m_strPixmapPostfix = QStringLiteral("png");
    }

    // The image folder has to end in "/" as nothing is put between: "/img/" leads to
    // "/img/64_64/IDR_SETUP.png" in addItem().
    m_strPixmapPath = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir) + QStringLiteral("64_64");

    m_nFontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    // QFont::setPixelSize() needs a size above zero, so a frame value of 0 is replaced.
    if (m_nFontHeight == 0) {
        m_nFontHeight = 12;
        qCDebug(lcPanelForge) << "m_setIconSize.isEmpty():" << m_nFontHeight;
    }

    // A frame without a usable size would give icons of a pixel or two:
    // the smallest desktop's size stands in.
    const QSize buttonSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    m_setIconSize = buttonSize + QSize(2, 2);
    // The button size is tested before the added 2 can hide a bad one: a default QSize is -1 by
    // -1, and the sum, 1 by 1, no longer counts as empty.
    if (buttonSize.isEmpty() || m_setIconSize.isEmpty()) {
        m_setIconSize = QSize(34, 34);
        qCDebug(lcPanelForge) << "m_setIconSize.isEmpty():" << m_setIconSize;
    }

    setMenuIconSize(this, m_setIconSize.height());
    return true;
}

void ZBFileMenu::init(const QVariantMap &map)
{
    if (!getInitParameters(map))
        return;

    // Each of these identifiers gets a separator in front of it.
    static const QStringList separated = {QStringLiteral("IDR_SETUP"), kCustomize, QStringLiteral("ID_SYSTEM_EXIT")};
    for (const QString &id : qAsConst(IDList)) {
        if (separated.contains(id))
            addSeparator();
        QAction *item = addItem(this, id);
        if (id == kSubjectNames) {
            // Replaces the plain text from addItem() with the label followed by the current
            // subject.
            item->setText(subjectItemText(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Subject)));
            fillSubMenu(item, SubjectIDList);
        } else if (id == kFileItems) {
            fillSubMenu(item, FileIDList);
        } else if (id == kPrint) {
            fillSubMenu(item, printList);
        }
    }
    setMenuIconSize(this, m_setIconSize.height());
    // A repeated init must not report each trigger twice.
    connect(this, &QMenu::triggered, this, &ZBFileMenu::slotActionTriggerd, Qt::UniqueConnection);
}

QAction *ZBFileMenu::addItem(QMenu *menu, const QString &id)
{
    const QString icon = QStringLiteral("%1/%2.%3").arg(m_strPixmapPath, id, m_strPixmapPostfix);
    QAction *item = menu->addAction(PanelForge::CheckedPicture::icon(icon), PanelForge::identifierText(id));
    item->setProperty(kId, id);
    item->setProperty(kHideMenu, true);
    return item;
}

void ZBFileMenu::fillSubMenu(QAction *parentItem, const QStringList &ids)
{
    // Choosing a sub-menu's parent only opens the sub-menu.
    parentItem->setProperty(kHideMenu, false);
    // QAction::setMenu() takes no ownership, so the File menu is the parent. That also lets
    // findChildren() on the File menu reach the sub-menu and its items, on which refresh(),
    // retranslateUi() and hideSubMenus() rely.
    auto *subMenu = new ZBSubMenu(this);
    subMenu->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    parentItem->setMenu(subMenu);
    for (const QString &id : ids)
        addItem(subMenu, id);
    setMenuIconSize(subMenu, m_setIconSize.height());
    // Only the enter signal is connected: a trigger inside the sub-menu also comes out of the File
    // menu's own triggered(), which init() connects.
    connect(subMenu, &ZBSubMenu::signalEnterMenu, this, &ZBFileMenu::slotEnterMenu);
}

void ZBFileMenu::setMenuIconSize(QMenu *menu, int size)
{
    // Fetched before setStyle() replaces it and deleted only afterwards, when the menu no longer
    // uses it. setStyle() takes no ownership, so without the delete each call would leave one more
    // style until the menu goes.
    auto *previous = qobject_cast<QTMyIconStyle *>(menu->style());
    auto *style = new QTMyIconStyle(menu);
    style->setIconSize(size);
    menu->setStyle(style);
    // Only a style of this menu's own goes; one call makes one style.
    if (previous && previous->parent() == menu)
        delete previous;

    QFont font = QApplication::font();
    font.setPixelSize(m_nFontHeight);
    menu->setFont(font);
}

QString ZBFileMenu::subjectItemText(const QString &subject) const
{
    return PanelForge::identifierText(kSubjectNames) + PanelForge::identifierText(subject);
}

void ZBFileMenu::refresh(QString strInfo)
{
    // KeepEmptyParts makes first() valid even for an empty string, which splits into one empty
    // field. "a,b" gives true, ",b" and "" give false.
    const bool hasFirstField = !strInfo.split(QLatin1Char(','), Qt::KeepEmptyParts).first().isEmpty();
    // A working copy: import and export are taken out so that the loop leaves their enabled state
    // alone, while FileIDList itself stays complete.
    QStringList fileItems = FileIDList;
    fileItems.removeOne(QStringLiteral("IDR_ZB_FILE_IMPORT"));
    fileItems.removeOne(QStringLiteral("IDR_ZB_FILE_EXPORT"));
    const bool preparing = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Mode) == QLatin1String("ID_MODE_PREPARE");

    for (QAction *item : findChildren<QAction *>()) {
        const QString id = item->property(kId).toString();
        // A send-mail item listed only among the file items fails this test and is handled by the
        // next branch.
        if (id == kSendMail && IDList.contains(id)) {
            item->setEnabled(preparing);
        } else if (fileItems.contains(id)) {
            const bool cloud = id == QLatin1String("ID_ZB_FILE_CLOUD_OPEN") || id == QLatin1String("ID_ZB_FILE_CLOUD_SAVE");
            item->setEnabled(preparing && (!cloud || hasFirstField));
        }
    }
}

void ZBFileMenu::customize(bool bEnable)
{
    for (QAction *item : findChildren<QAction *>()) {
        if (item->property(kId).toString() == kCustomize)
            item->setEnabled(bEnable);
    }
}

void ZBFileMenu::selectedSubjectName(QString strSubject)
{
    for (QAction *item : findChildren<QAction *>()) {
        if (item->property(kId).toString() == kSubjectNames)
            item->setText(subjectItemText(strSubject));
    }
}

void ZBFileMenu::retranslateUi()
{
    for (QAction *item : findChildren<QAction *>()) {
        const QString id = item->property(kId).toString();
        // Separators and the sub-menus' own actions carry no identifier and are skipped.
        if (!id.isEmpty())
            item->setText(PanelForge::identifierText(id));
    }
    // Has to follow the loop, which has just reset the subject item to its bare label.
    selectedSubjectName(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Subject));
}

void ZBFileMenu::slotActionTriggerd(QAction *actionFrom)
{
    if (!actionFrom || !actionFrom->isEnabled())
        return;
    const QString id = actionFrom->property(kId).toString();
    qCDebug(lcPanelForge) << "FileMenu::buttonClicked()" << id;
    const bool hideMenu = actionFrom->property(kHideMenu).toBool();
    qCDebug(lcPanelForge) << "bHideMenu" << hideMenu;
    // The menus are hidden before the signal goes out, so receivers run with the File menu already
    // closed. Parents of sub-menus have the property set to false and leave everything open.
    if (hideMenu) {
        hideSubMenus();
        hide();
    }
    // A subject ends here without signalClickButton. With no frame nothing is stored, but the item
    // is still retitled.
    if (SubjectIDList.contains(id)) {
        if (IZBFrame *frame = m_pIApp->getFrame())
            frame->setParameters(PanelForge::FrameKeys::Subject.text, id);
        selectedSubjectName(id);
        return;
    }
    emit signalClickButton(id, QVariantMap());
}

void ZBFileMenu::slotEnterMenu(bool bEnter)
{
    if (bEnter) {
        // The File menu's window loses activation to the sub-menu's.
        removeEventFilter(this);
        return;
    }
    // sender() is null when the slot is called directly, and then nothing changes.
    if (!qobject_cast<QMenu *>(sender()))
        return;
    // Tells whether the pointer went back to the File menu. At (100, 100) with a hint of 200 by
    // 300, a cursor at (150, 120) keeps the menu open, while one at (300, 120) is just outside and
    // closes it with its sub-menus.
    const QRect area(QPoint(x(), y()), sizeHint());
    const bool inside = area.contains(QCursor::pos());
    if (!inside)
        hideSubMenus();
    setVisible(inside);
    // Undoes the removal made on entering. Installing a filter that is already there does not
    // double it, so repeated leave signals do no harm.
    installEventFilter(this);
}

void ZBFileMenu::hideSubMenus()
{
    for (QMenu *menu : findChildren<QMenu *>())
        menu->hide();
}

bool ZBFileMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QMenu::eventFilter(watched, event);
}
