// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/zbobjanimationwidget.h"

#include "common/activeslide.h"
#include "objanimation/zbsetlistwidget.h"
#include "objanimation/zbsetobjwidget.h"
#include "panelforgelog.h"
#include "platform/treemodel.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The two sheets differ in the bottom border and the text colour only. showPage swaps them, so one
// tab at a time looks selected.
const char *const kSelectedSheet = "QToolButton{border :0px;border-bottom:2px solid #3aa501; background: transparent; "
                                   "font-weight: bold; font-size:16px;color: #3aa501;}";
const char *const kUnselectedSheet = "QToolButton{border :0px;border-bottom:1px solid #b3b3b3; background: transparent;  "
                                     "font-weight: bold; font-size:16px;color: #333333;}";

} // namespace

ZBObjAnimationWidget::ZBObjAnimationWidget(QWidget *parent)
    : QWidget(parent)
{
}

ZBObjAnimationWidget::~ZBObjAnimationWidget() = default;

void ZBObjAnimationWidget::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

QToolButton *ZBObjAnimationWidget::makeTab(const QString &sheet)
{
    auto *tab = new QToolButton(this);
    tab->setFixedHeight(30);
    tab->setAutoRaise(true);
    tab->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tab->setStyleSheet(sheet);
    return tab;
}

// Each page gets the application before its own init. Since m_pSetList is created after the tabs
// and the object page, a set m_pSetList tells retranslateUi that those exist too.
void ZBObjAnimationWidget::init(const QVariantMap &map)
{
    m_initMap = map;
    m_pObjBtn = makeTab(QLatin1String(kSelectedSheet));
    m_pListBtn = makeTab(QLatin1String(kUnselectedSheet));
    m_pObjBtn->setText(QObject::tr("ID_OBJANIMATION_UI_OBJECT"));
    m_pListBtn->setText(QObject::tr("ID_OBJANIMATION_UI_LIST"));

    m_pSetObj = new ZBSetObjWidget(this);
    m_pSetObj->setIZBApplication(m_pIApp);
    m_pSetObj->init(m_initMap);

    m_pSetList = new ZBSetListWidget(this);
    m_pSetList->setIZBApplication(m_pIApp);
    m_pSetList->init(m_initMap);

    // The tabs share the width that the object page has after its init, so this cannot move
    // further up. A width of 300 gives 300 / 2 - 1 = 149 for each tab; an odd 301 gives 149 as
    // well.
    const int tabWidth = m_pSetObj->width() / 2 - 1;
    m_pObjBtn->setFixedWidth(tabWidth);
    m_pListBtn->setFixedWidth(tabWidth);
    connect(m_pObjBtn, &QToolButton::clicked, this, &ZBObjAnimationWidget::onSetObj);
    connect(m_pListBtn, &QToolButton::clicked, this, &ZBObjAnimationWidget::onSetList);

    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    tabs->addWidget(m_pObjBtn, 1);
    tabs->addWidget(m_pListBtn, 1);

    m_stackedLayout = new QStackedLayout;
    m_stackedLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedLayout->setSpacing(0);
    // The order of these two calls fixes the page numbers: 0 is the object page and 1 the list.
    // showPage, currentPage and onSetList rely on them.
    m_stackedLayout->addWidget(m_pSetObj);
    m_stackedLayout->addWidget(m_pSetList);
    m_stackedLayout->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addLayout(tabs);
    layout->addLayout(m_stackedLayout);
    layout->addStretch();

    // Signals are tied straight to signals, so the commands of both pages leave the panel
    // unchanged and a receiver cannot tell from the signal which page sent one.
    connect(m_pSetObj, &ZBSetObjWidget::signalClickButton, this, &ZBObjAnimationWidget::signalClickButton);
    connect(m_pSetObj, &ZBSetObjWidget::signalEffcectItemsStart, this, &ZBObjAnimationWidget::signalEffcectItemsStart);
    connect(m_pSetList, &ZBSetListWidget::signalClickButton, this, &ZBObjAnimationWidget::signalClickButton);
    connect(m_pSetList, &ZBSetListWidget::signalEffcectWindowItemsSelect, this,
            &ZBObjAnimationWidget::signalEffcectWindowItemsSelect);
    connect(m_pSetList, &ZBSetListWidget::signalEffcectItemsStart, this, &ZBObjAnimationWidget::signalEffcectItemsStart);
    connect(m_pSetList, &ZBSetListWidget::signal_SetStatus_NoAnimationsRun, this,
            &ZBObjAnimationWidget::signal_SetStatus_NoAnimationsRun);
}

void ZBObjAnimationWidget::retranslateUi()
{
    // Before init there are no tabs or pages to translate.
    if (!m_pSetList)
        return;
    m_pObjBtn->setText(QObject::tr("ID_OBJANIMATION_UI_OBJECT"));
    m_pListBtn->setText(QObject::tr("ID_OBJANIMATION_UI_LIST"));
    if (m_pSetObj)
        m_pSetObj->retranslateUi();
    m_pSetList->retranslateUi();
}

int ZBObjAnimationWidget::currentPage() const
{
    // The -1 before init matches neither page number.
    return m_stackedLayout ? m_stackedLayout->currentIndex() : -1;
}

// Restyles both tabs and switches the stack in one go, so the marked tab and the visible page stay
// in step. It uses the tabs and the stack without a test and therefore needs a finished init.
void ZBObjAnimationWidget::showPage(int index)
{
    const bool objectPage = index == 0;
    m_pObjBtn->setStyleSheet(QLatin1String(objectPage ? kSelectedSheet : kUnselectedSheet));
    m_pListBtn->setStyleSheet(QLatin1String(objectPage ? kUnselectedSheet : kSelectedSheet));
    m_stackedLayout->setCurrentIndex(index);
}

void ZBObjAnimationWidget::beforeToShow()
{
    qCDebug(lcPanelForge) << "ZBObjAnimationWidget::beforeToShow";
    // Without an active slide neither page is refreshed and the effect window is not asked for.
    if (!m_pSetList || !PanelForge::activeSlide(m_pIApp))
        return;
    // Both pages are brought up to date, whichever one is in front, so a later change of tab does
    // not depend on which was visible now.
    m_pSetList->updatesAniamtions();
    if (m_pSetObj)
        m_pSetObj->refreshFromModel();
    emit sigShowEffectWindow(true);
}

// The selection goes to the hidden page too, so both hold the same one when the user changes tabs.
void ZBObjAnimationWidget::slotEffectsSelected(QVariantMap params)
{
    if (m_pSetObj)
        m_pSetObj->slotCurSelectAmiantion(params);
    if (m_pSetList)
        m_pSetList->slotItemsSelect(params);
}

void ZBObjAnimationWidget::slot_Animations_finished()
{
    if (m_pSetList)
        m_pSetList->slot_Animations_finished();
}

void ZBObjAnimationWidget::slot_setAnimations_State(QVariantMap params)
{
    if (m_pSetList)
        m_pSetList->slot_setAnimations_State(params);
}

// Unlike onSetList this has no early return: a click on the tab that is already selected sends
// both signals again.
void ZBObjAnimationWidget::onSetObj()
{
    qCDebug(lcPanelForge) << "ZBObjAnimationWidget::onSetObj";
    emit signal_SetStatus_NoAnimationsRun();
    showPage(0);
    emit sigShowEffectWindow(true);
}

void ZBObjAnimationWidget::onSetList()
{
    qCDebug(lcPanelForge) << "ZBObjAnimationWidget::onSetList start.";
    emit signal_SetStatus_NoAnimationsRun();
    // The list is already in front, so it is not updated again and the effect window is not asked
    // for. The signal above has gone out all the same, since it belongs to the click and not to
    // the change of page.
    if (currentPage() == 1)
        return;
    showPage(1);
    // The list is updated on each switch to it, because OnCurSelectAmiantion hands its records to
    // the object page alone.
    m_pSetList->updatesAniamtions();
    qCDebug(lcPanelForge) << "ZBObjAnimationWidget::onSetList end.";
    emit sigShowEffectWindow(true);
}

void ZBObjAnimationWidget::slotStateChanged(QString type, QVariant temp, QVariant strMode)
{
    qCDebug(lcPanelForge) << "--------------------ZBObjAnimationWidget::slotStateChanged:" << type << temp << strMode;
    // Other state types are logged and otherwise ignored. A "frameMode" change that arrives before
    // init finds no list and does nothing.
    if (type == QLatin1String("frameMode") && m_pSetList)
        m_pSetList->setListScrollHeight();
}

void ZBObjAnimationWidget::OnCurSelectAmiantion(QStringList ids)
{
    qCDebug(lcPanelForge) << "ZBObjAnimationWidget::OnCurSelectAmiantion start";
    // A host without a window, canvas or slide at this moment gives the
    // same empty records as a slide without a model.
    QVariantMap records;
    if (TreeModel *model = PanelForge::activeTreeModel(m_pIApp)) {
        records = model->getObjs_Aniamtions(ids);
        qCDebug(lcPanelForge) << "map--------:" << records;
    }
    // Runs with an empty map as well, so that the object page hears of a selection without
    // animations and does not go on showing the one before.
    if (m_pSetObj)
        m_pSetObj->setAnimationface(ids, records);
}
