// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/zbnonewidget.h"

#include "common/activeslide.h"
#include "common/propertycommand.h"
#include "objanimation/animationrecord.h"
#include "panelforgelog.h"
#include "platform/treemodel.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QToolButton>

namespace {

// The page acts on a click of this id alone. The second id is merely checked as a mark, and the
// third is never a button here: it names the removal command and is also the key of the removed
// list in its parameters.
const QString kNone = QStringLiteral("ID_OBJANIMATION_NONE");
const QString kMulti = QStringLiteral("ID_OBJANIMATION_MULTI");
const QString kDelete = QStringLiteral("ID_OBJANIMATION_ITEM_DELETE");

}

ZBNoneWidget::ZBNoneWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ZBNoneWidget::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBNoneWidget::init(const QVariantMap &map)
{
    m_recordsMap = map;
    qCDebug(lcPanelForge) << "ZBNoneWidget::init" << map;

    const QVariantMap buttonMap = map.value(QStringLiteral("Button")).toMap();
    // Without buttons no panel is built and m_pButtonPanel stays null, which is why checkButton
    // and retranslateUi test it.
    if (buttonMap.isEmpty())
        return;
    // No layout: the panel keeps its own size at the page's corner.
    m_pButtonPanel = new ZBToolbarButtonPanel(this);
    m_pButtonPanel->setIZBApplication(m_pIApp);
    m_pButtonPanel->init(buttonMap);
    connect(m_pButtonPanel, &ZBToolbarButtonPanel::signalClickButton, this, &ZBNoneWidget::slotClickButton);
    // Counts the tool buttons the panel has just built, so it has to follow the panel's init. One
    // button gives false, two give true, and the mode then holds for the life of the page.
    m_bMulti = m_pButtonPanel->findChildren<QToolButton *>().size() > 1;
    m_pButtonPanel->retranslateUi();
}

void ZBNoneWidget::retranslateUi()
{
    if (m_pButtonPanel)
        m_pButtonPanel->retranslateUi();
}

void ZBNoneWidget::setCurStrID(QStringList actionIndexes)
{
    qCDebug(lcPanelForge) << "ZBNoneWidget::setCurStrID start";
    m_indexList = actionIndexes;
}

// With a single button only the object ids are taken over; the list to remove then comes from
// setCurStrID. With a second button the records are kept as well and the list is computed from
// them, replacing whatever setCurStrID stored before.
void ZBNoneWidget::setCurrectState(QStringList items, QVariantMap &records)
{
    m_items = items;
    qCDebug(lcPanelForge) << "ZBNoneWidget::setCurrectState:" << m_bMulti;
    if (!m_bMulti) {
        checkButton(kNone);
        return;
    }
    m_recordsMap = records;
    checkButton(kMulti);
    m_indexList = AnimationRecord::validActionIndexes(records);
    qCDebug(lcPanelForge) << "-----m_indexList---------" << m_indexList;
}

void ZBNoneWidget::setUIStatus(const QString &id)
{
    qCDebug(lcPanelForge) << "ZBNoneWidget::setUIStatus" << id;
    checkButton(id);
}

void ZBNoneWidget::checkButton(const QString &id)
{
    if (m_pButtonPanel)
        m_pButtonPanel->setButtonChecked(id, true);
}

void ZBNoneWidget::slotClickButton(QString strID, QVariantMap param)
{
    Q_UNUSED(param)
    qCDebug(lcPanelForge) << "ZBNoneWidget::slotClickButton:" << strID;
    // A click on the multi mark, or on another button, removes nothing.
    if (strID != kNone)
        return;

    TreeModel *model = PanelForge::activeTreeModel(m_pIApp);
    qCDebug(lcPanelForge) << "pTreeModel :" << model << m_indexList;
    // Nothing was removed, so nothing may be reported as removed.
    if (!model) {
        qCDebug(lcPanelForge) << "ZBNoneWidget::slotClickButton: no animation model, nothing removed";
        return;
    }
    const bool isDelete = model->setDeleteAnimations(m_indexList, QStringLiteral("delete"));
    qCDebug(lcPanelForge) << "isDelete :" << isDelete;
    checkButton(kNone);

    // The object page answers the signals below by re-reading the selection
    // into this page, so everything sent is taken first.
    const QStringList removed = m_indexList;
    // These Qt containers share their data until one side is changed, so the copies cost little
    // and keep the old values even if a receiver causes the members to be assigned anew.
    const QStringList items = m_items;
    const QVariantMap records = m_recordsMap;
    emit signalClickButton(PanelForge::emptyFieldPropertyCommand(kDelete), {{kDelete, removed}});
    // The several-animations page reports the objects with the records of their last selection,
    // taken before the removal. The single-button page has no such records to offer, so it reports
    // its own id, the removed indexes and the objects.
    if (m_bMulti)
        emit sigNoneCoverface(items, records);
    else
        emit sigCurStrID(kNone, removed, items);
    qCDebug(lcPanelForge) << "ZBNoneWidget::delete list:" << removed;
}
