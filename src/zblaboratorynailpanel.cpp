// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zblaboratorynailpanel.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/zbpaneltitle.h"
#include "laboratorywidget/experimentinsert.h"
#include "panelforgelog.h"
#include "zblaboratorynailcontent.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// Ties the laboratory content to the host: init takes folder settings from the frame, builds the
// content and wires it up, and slotStateChanged passes later subject changes on. A new subject
// first retitles the panel and moves the content to its page, then goes down again as
// sigSendEventToInner. An inserted experiment ends in hideUnlessNailed, reached from the content
// through slotHideParent or from the panel's own sltReceiveEvent. Until init has run,
// slotStateChanged does nothing.
const QString kTitle = QStringLiteral("ID_RESOURCE_SUBJECT_EXPERIMENT");
const QString kSubjectKey = QStringLiteral("frameSubject");

// Matched whole and by case; the last two lack the _TOOLBAR ending, so an id can't be tested by
// its suffix.
const char *const kSubjects[] = {
    "IDR_SUBJECT_MATH_TOOLBAR",      "IDR_SUBJECT_CHINESE_TOOLBAR",   "IDR_SUBJECT_ENGLISH_TOOLBAR",
    "IDR_SUBJECT_PHYS_TOOLBAR",      "IDR_SUBJECT_CHEM_TOOLBAR",      "IDR_SUBJECT_BIOLOGY_TOOLBAR",
    "IDR_SUBJECT_GEOGRAPHY_TOOLBAR", "IDR_SUBJECT_MUSIC_TOOLBAR",     "IDR_SUBJECT_HISTORY_TOOLBAR",
    "IDR_SUBJECT_SCIENCE_TOOLBAR",   "IDR_SUBJECT_LABOR_TOOLBAR",     "IDR_SUBJECT_ART_TOOLBAR",
    "IDR_SUBJECT_MORAL_TOOLBAR",     "IDR_SUBJECT_CALLIGRAPHY_TOOLBAR", "IDR_SUBJECT_GENERAL_TOOLBAR",
    "IDR_SUBJECT_SPORTS",            "IDR_SUBJECT_IT",
};

} // namespace

ZBLaboratoryNailPanel::ZBLaboratoryNailPanel(QWidget *parent, const QString &subject)
    : ZBPanelWithNail(parent)
    , m_strCurSubject(subject)
{
    setFixedSize(728, 540);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

ZBLaboratoryNailPanel::~ZBLaboratoryNailPanel() = default;

void ZBLaboratoryNailPanel::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBLaboratoryNailPanel::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pIApp, "ZBLaboratoryNailPanel::init"))
        return;
    if (m_pContent) {
        qCWarning(lcPanelForge) << "ZBLaboratoryNailPanel: already initialised";
        return;
    }
    m_initMap = map;
    // Must precede the init of the title and of the content, which both get the merged map.
    for (const PanelForge::TextKey *key :
         {&PanelForge::FrameKeys::ImageDir, &PanelForge::FrameKeys::Experiment, &PanelForge::FrameKeys::OtherDir})
        m_initMap.insert(key->text, PanelForge::frameValue(m_pIApp, *key));
    m_pTitle->init(m_initMap);

    m_pContent = new ZBLaboratoryNailContent(this, m_strCurSubject);
    // The content keeps its own pointer, so a later setIZBApplication on the panel does not reach
    // it.
    m_pContent->setIZBApplication(m_pIApp);
    m_pContent->init(m_initMap);
    connect(this, &ZBLaboratoryNailPanel::sigSendEventToInner, m_pContent, &ZBLaboratoryNailContent::sltReceiveAPPEvent);
    connect(m_pContent, &ZBLaboratoryNailContent::sigHideParent, this, &ZBLaboratoryNailPanel::slotHideParent);

    setContentPanel(m_pContent);
    setTitle(PanelForge::identifierText(kTitle), getTranslateSubject(m_strCurSubject));
}

QString ZBLaboratoryNailPanel::getTranslateSubject(const QString &subject) const
{
    for (const char *id : kSubjects) {
        if (subject == QLatin1String(id))
            return PanelForge::identifierText(subject);
    }
    // An id outside the list gives an empty subject part in the title, not the raw id.
    return QString();
}

void ZBLaboratoryNailPanel::setSubjectState(const QString &subject)
{
    const QString title = getTranslateSubject(subject);
    if (subject == m_strCurSubject)
        return;
    // Stored even before init, which then builds the content with this subject.
    m_strCurSubject = subject;
    setTitle(PanelForge::identifierText(kTitle), title);
    if (m_pContent)
        m_pContent->setSubject(subject);
}

void ZBLaboratoryNailPanel::slotStateChanged(QString type, QVariant lastsubject, QVariant currentsubject)
{
    Q_UNUSED(lastsubject)
    if (type != kSubjectKey || !m_pContent)
        return;
    const QString subject = currentsubject.toString();
    setSubjectState(subject);
    // Sent even when the subject is unchanged and setSubjectState has returned early.
    emit sigSendEventToInner(subject);
}

void ZBLaboratoryNailPanel::sltReceiveEvent(QString type, QString path)
{
    Q_UNUSED(type)
    if (!PanelForge::insertExperiment(m_pIApp, m_initMap.value(QStringLiteral("experiment")).toString(), path))
        return;
    qCDebug(lcPanelForge) << "ZBLaboratoryNailPanel sltReceiveEvent::m_bNailed: " << m_bNailed;
    hideUnlessNailed();
}

void ZBLaboratoryNailPanel::slotHideParent()
{
    qCDebug(lcPanelForge) << "slotHideParent::m_bNailed: " << m_bNailed;
    hideUnlessNailed();
}

void ZBLaboratoryNailPanel::hideUnlessNailed()
{
    if (!m_bNailed)
        hide();
}

void ZBLaboratoryNailPanel::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Without this, a style sheet's background would not be drawn for a custom QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // Ended before the base handler runs, as a widget takes one painter at a time.
    painter.end();
    QWidget::paintEvent(event);
}
