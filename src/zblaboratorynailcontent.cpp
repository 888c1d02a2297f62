// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zblaboratorynailcontent.h"

#include "laboratorywidget/experimentinsert.h"
#include "laboratorywidget/zblaboratorynonepanel.h"
#include "laboratorywidget/zblaboratorypanel.h"
#include "localresourcewidget/zbdiroperate.h"
#include "panelforgelog.h"

#include <QStackedLayout>

// Swaps two stacked pages according to what lies on disk: init builds both, and setContentState
// lists the folders under the subject's path to pick one. Clicks travel outward from the
// experiment page through sltReceiveEvent, which inserts the file and then raises sigHideParent.
// Subjects travel inward through sltReceiveAPPEvent and sigSendEventToInner. The application
// pointer is used only when an experiment is inserted.
ZBLaboratoryNailContent::ZBLaboratoryNailContent(QWidget *parent, const QString &subject)
    : QWidget(parent)
    , m_strCurSubject(subject)
{
}

ZBLaboratoryNailContent::~ZBLaboratoryNailContent() = default;

void ZBLaboratoryNailContent::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBLaboratoryNailContent::init(const QVariantMap &map)
{
    // The stack doubles as the mark that init has run; a second call would build a second pair of
    // pages.
    if (m_pStackLayout) {
        qCWarning(lcPanelForge) << "ZBLaboratoryNailContent: already initialised";
        return;
    }
    m_initMap = map;
    m_pNonePanel = new ZBLaboratoryNonePanel(this);
    m_pPanel = new ZBLaboratoryPanel(this, m_strCurSubject);
    m_pPanel->setInitMap(m_initMap);
    m_pPanel->init();

    connect(m_pPanel, &ZBLaboratoryPanel::sigSendEventToApp, this, &ZBLaboratoryNailContent::sltReceiveEvent);
    connect(this, &ZBLaboratoryNailContent::sigSendEventToInner, m_pPanel, &ZBLaboratoryPanel::sltReceiveAPPEvent);

    m_pStackLayout = new QStackedLayout(this);
    // The order fixes the indexes setContentState uses: 0 for the empty page, 1 for the
    // experiments.
    m_pStackLayout->addWidget(m_pNonePanel);
    m_pStackLayout->addWidget(m_pPanel);

    if (!m_strCurSubject.isEmpty()) {
        m_pPanel->setSubject(m_strCurSubject);
        setContentState(m_strCurSubject);
    }
}

void ZBLaboratoryNailContent::setSubject(const QString &subject)
{
    if (subject == m_strCurSubject)
        return;
    m_strCurSubject = subject;
    setContentState(subject);
}

void ZBLaboratoryNailContent::setContentState(const QString &subject)
{
    // The two parts are joined with no separator added, so "/res/" and "ART" give "/res/ART".
    // Before init the map is empty and the path is the subject alone.
    m_strSubjectPath = m_initMap.value(QStringLiteral("experiment")).toString() + subject;
    qCDebug(lcPanelForge) << "ZBLaboratoryNailContent:" << m_strSubjectPath;
    if (m_pStackLayout) {
        const bool hasExperiments = !ZBDirOperate::listDirs(m_strSubjectPath, false).isEmpty();
        m_pStackLayout->setCurrentIndex(hasExperiments ? 1 : 0);
    }
    if (m_pPanel)
        m_pPanel->setSubject(subject);
}

void ZBLaboratoryNailContent::sltReceiveAPPEvent(QString subject)
{
    if (!subject.isEmpty())
        emit sigSendEventToInner(subject);
}

void ZBLaboratoryNailContent::sltReceiveEvent(QString type, QString path)
{
    Q_UNUSED(type)
    if (!PanelForge::insertExperiment(m_pIApp, m_initMap.value(QStringLiteral("experiment")).toString(), path))
        return;
    qCDebug(lcPanelForge) << "ZBLaboratoryNailContent sltReceiveEvent";
    emit sigHideParent();
}
