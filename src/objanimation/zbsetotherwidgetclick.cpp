// A property button's click: gives the target objects a property animation
// or turns their animation into one for the clicked property.
#include "objanimation/zbsetotherwidget.h"

#include "objanimation/animationrecord.h"
#include "panelforgelog.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"

#include <QLabel>
#include <QSlider>

namespace {

// Turns a property button click into records in the slide's model and at most one command signal,
// along one of three routes. Targets without animations get new records, several targets that do
// not count as animated get new records in place of the old ones, and otherwise the current record
// is rewritten. The route depends on m_bHasAnimation, which outlives a click and is first
// corrected from what the model holds now. The preview and sigCurStrID come last and receive the
// indexes gathered on the way.
const QString kActionIndex = QStringLiteral("actionIndex");
const QString kEffectOption = QStringLiteral("effectoption");
const QString kInteractiveType = QStringLiteral("interactiveType");
const QString kOtherData = QStringLiteral("other_data");
const QString kNone = QStringLiteral("ID_OBJANIMATION_NONE");

// The "actionIndex" of every valid record, in key order.
QStringList validIndexes(const QVariantMap &records)
{
    QStringList indexes;
    for (const QVariant &value : records) {
        const QVariantMap record = value.toMap();
        // A record that lacks the entry is skipped as well, since an empty QVariant converts to
        // false.
        if (record.value(QStringLiteral("valid")).toBool())
            indexes << record.value(kActionIndex).toString();
    }
    return indexes;
}

QVariantMap otherData(const QString &propertyId, const ZBEditProperty &property)
{
    return {{QStringLiteral("ID"), propertyId},
            {QStringLiteral("State"), property.m_State},
            {QStringLiteral("PropertyName"), property.PropertyName},
            {QStringLiteral("PropertyType"), property.PropertyType},
            {QStringLiteral("text"), property.m_strTextKey}};
}

}

void ZBSetOtherWidget::slotClickedButton(QString strId, QVariantMap params)
{
    qCDebug(lcPanelForge) << "ZBSetOtherWidget::slotClickedButton" << strId << m_targetIds;
    // The host may select anew inside a command; this click keeps its own.
    const QStringList targets = m_targetIds;
    setCheckedButton(strId, params);
    m_pSlider->setEnabled(true);
    m_strCurPropertyId = strId;

    TreeModel *model = treeModel();
    const QStringList found = model ? validIndexes(model->getObjs_Aniamtions(targets)) : QStringList();
    // For one target the model alone decides. Several targets with at most one record between them
    // cannot all be animated, so three objects with one record give false and take the route of
    // new records. With two or more records found, or with no target, the flag keeps its earlier
    // value.
    if (targets.size() == 1)
        m_bHasAnimation = !found.isEmpty();
    else if (targets.size() > 1 && found.size() <= 1)
        m_bHasAnimation = false;

    // The duration text without its unit.
    m_record = AnimationRecord::forEffect(effectIdOf(strId), m_pDurationValue->text().chopped(1));
    // The none button still builds a record, but one marked invalid, the kind validIndexes skips.
    m_record.insert(QStringLiteral("valid"), strId != kNone);
    if (strId == kNone && model)
        m_pTreeItem = model->getOneTreeItem_ObjAnimation(m_record);

    // Stays default-constructed when no common property has the clicked ID; the kind and the other
    // data then come from those defaults.
    ZBEditProperty property;
    const QVector<ZBEditProperty> common = commonProperties();
    for (const ZBEditProperty &record : common) {
        if (record.ID == strId) {
            property = record;
            break;
        }
    }
    m_nCurKind = property.m_State;
    m_otherData = otherData(strId, property);
    // Has to be in the record before insertForObjects below takes m_record for the new records.
    m_record.insert(kOtherData, m_otherData);

    QStringList added;
    if (model && !m_bHasAnimation) {
        const QList<TreeItem *> items = AnimationRecord::insertForObjects(model, m_record, targets);
        added = AnimationRecord::actionIndexes(items);
        // With several targets the last new record becomes the current one.
        if (!items.isEmpty())
            m_pTreeItem = items.last();
    } else if (!targets.isEmpty()) {
        m_record.insert(QStringLiteral("targetID"), targets.last());
    }
    m_record.remove(QStringLiteral("playnumber"));

    // New records of several objects replace the animations they had: the
    // one the page showed, or all of them when several were found.
    const bool replaces = model && targets.size() > 1 && !m_bHasAnimation && !found.isEmpty();
    const QStringList replaced = found.size() == 1 ? m_existingIndexes : found;
    if (replaces)
        model->insertAnimationsHasOne(added, replaced);

    TreeItem *item = currentRecord();
    // When there is no current record to go on with, the first of the existing indexes leads back
    // to one.
    if (!item && !m_existingIndexes.isEmpty() && model)
        item = m_pTreeItem = model->getOneTreeItem_ObjAnimation(m_existingIndexes.first(), true);
    // Read before the setData calls below overwrite the type: the change command carries the old
    // type and option, while the model already has the new type.
    if (item) {
        m_strOldType = item->data(kInteractiveType).toString();
        m_strOldOption = item->data(kEffectOption).toString();
    }
    // The record keeps its own duration, so the slider follows the record here and not the other
    // way round.
    if (model && item && m_bHasAnimation) {
        item->setData(kInteractiveType, effectIdOf(strId));
        item->setData(kOtherData, m_otherData);
        showDuration(item->data(QStringLiteral("duration")).toString());
    }

    QStringList clicked = added;
    // The branches exclude one another. If the targets count as animated but no record can be
    // reached, no command is sent.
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
    showSubMenuState(strId);
    previewAnimation(clicked);
    emit sigCurStrID(strId, clicked, targets);
}
