// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settingdockwidget.h"

#include "common/activeslide.h"
#include "common/framekeys.h"
#include "common/initguard.h"
#include "host/izbapplication.h"
#include "host/izbslide.h"
#include "pageeffect/pagepicture.h"
#include "pageeffect/slidetransitionplayback.h"
#include "pageeffect/zbeffectwidget.h"
#include "objanimation/zbobjanimationwidget.h"
#include "objanimation/zbsetlistwidget.h"
#include "panelforgelog.h"
#include "platform/zbcanvas.h"
#include "settingbackgroundwidget.h"
#include "settingdynamicwidget.h"

#include <QIcon>
#include <QImage>
#include <QToolBox>
#include <QVBoxLayout>

// Builds the dock's pages once and then routes host notifications to them. An activated slide goes
// through sltActiveSlide, which refreshes the pages and remembers the slide before handing it to
// the playback object. State changes go through slotStateChanged, which relays them and then adds
// or removes pages by the frame's mode. Transitions, their pictures and the OpenGL flag belong to
// the playback object, so much of the dock only forwards to it. The application must be set before
// init, and slots that touch the pages check that they exist.
SettingDockWidget *SettingDockWidget::m_setDockWidget = nullptr;

namespace {

// The 26px width here and kScrollBarWidth below must change together, or the tool box no longer
// leaves the room the bar takes.
const char kScrollBarSheet[] =
    "QScrollBar:vertical{width:26px;background:#d8d8d8;margin:0px,0px,0px,0px;padding-top:18px;padding-bottom:18px;}"
    "QScrollBar::handle:vertical{width:26px;background:#a6a6a6;min-height:20;}"
    "QScrollBar::handle:vertical:hover{width:26px;background:#a6a6a6;min-height:20;}"
    "QScrollBar::add-line:vertical{height:16px;width:26px;border-image:url(:/Image/sliderimage/scroll_down_non.png);subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical{height:16px;width:26px;border-image:url(:/Image/sliderimage/scroll_up_non.png);subcontrol-position:top;}"
    "QScrollBar::add-line:vertical:hover{height:16px;width:26px;border-image:url(:/Image/sliderimage/scroll_down.png);subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical:hover{height:16px;width:26px;border-image:url(:/Image/sliderimage/scroll_up.png);subcontrol-position:top;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background: #d8d8d8;}";

// The width the sheet gives vertical scroll bars. The pages lay out for the
// dock's width; the tool box holds a page beside its scroll bar, so a page
// taller than the dock keeps all of its columns in view.
constexpr int kScrollBarWidth = 26;
// The dock's layout margin on each side.
constexpr int kMargin = 1;

// Compared with what frameMode returns. Any other mode, an empty one included, leaves the page set
// as it is.
const QString kPrepare = QStringLiteral("ID_MODE_PREPARE");
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");
const char kBanner[] = "==========================================";

// QObject::sender() is null when a slot is called directly instead of through a signal; the log
// then shows an empty name.
QString senderName(const QObject *sender)
{
    return sender ? sender->objectName() : QString();
}

// The transition scene's pages show the pictures of the dock constructed last.
QImage dockPagePicture(PanelForge::PageSide side)
{
    // This is a plain function without a dock of its own, so it looks the dock up at each call.
    const SettingDockWidget *dock = SettingDockWidget::m_setDockWidget;
    if (!dock)
        return QImage();
    // Back gives the slide being left, any other side the slide being entered. Between transitions
    // the pixmap is empty and so is the image.
    return (side == PanelForge::PageSide::Back ? dock->pixPreSlide() : dock->pixSlide()).toImage();
}

// Takes `page` out of `toolBox` when it is there; the dock keeps it.
void takeOutOfToolBox(QToolBox *toolBox, QWidget *page, QWidget *keeper)
{
    const int index = toolBox->indexOf(page);
    // indexOf gives -1 for a page that is already out, which happens when teaching mode is
    // reported more than once.
    if (index < 0)
        return;
    // removeItem does not delete the page, so its state and connections last until it is added
    // again. The new parent then owns it, and setParent leaves it hidden.
    toolBox->removeItem(index);
    page->setParent(keeper);
}

}

// The playback object exists from construction on, so the setters and slots that forward to it
// need no null check, even before init.
SettingDockWidget::SettingDockWidget(QWidget *parent)
    : QWidget(nullptr)
    , m_pPlayback(new SlideTransitionPlayback(this))
{
    Q_UNUSED(parent)
    m_setDockWidget = this;
    PanelForge::setPagePictureSource(&dockPagePicture);
    // The end of a transition returns to the playback object as finish() by way of the dock's
    // slot, so a direct call of that slot takes the same path.
    connect(m_pPlayback, &SlideTransitionPlayback::transitionEnded, this, &SettingDockWidget::slotEffectWidgetFinish);
    connect(m_pPlayback, &SlideTransitionPlayback::openGLWarningNeeded, this, &SettingDockWidget::showMessageForOpengl);
}

SettingDockWidget::~SettingDockWidget()
{
    // With docks A and then B, deleting A must leave the pointer on B. Deleting B sets it to null
    // and does not bring A back.
    if (m_setDockWidget == this)
        m_setDockWidget = nullptr;
}

void SettingDockWidget::setIZBApplication(IZBApplication *app)
{
    // A call after init reaches the dock and the playback object but not the pages, which were
    // given their pointer during init.
    m_pIApp = app;
    m_pPlayback->setApplication(app);
}

void SettingDockWidget::setZBCanvas(ZBCanvas *canvas)
{
    m_pZBCanvas = canvas;
    m_pPlayback->setCanvas(canvas);
}

QString SettingDockWidget::frameMode() const
{
    // The dock keeps no copy of the mode. A method that tests it several times reads it once into
    // a local, so that all its steps agree.
    return PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Mode);
}

void SettingDockWidget::init(const QVariantMap &map)
{
    // A second call would build a second set of pages, so it does nothing. A call refused by
    // canInit leaves the page pointers null, and init can be called again.
    if (!PanelForge::canInit(m_pIApp, "SettingDockWidget::init") || m_pToolBox)
        return;
    // The default covers only a missing key; a value that cannot be converted gives 0.
    m_nWidth = map.contains(QStringLiteral("width")) ? map.value(QStringLiteral("width")).toInt() : 260;
    qCDebug(lcPanelForge) << "SettingDockWidget::init. bOpengl:" << m_pPlayback->openGL();
    // For a width of 260 the dock is 260 + 26 + 2 = 288 wide and the tool box inside it 286.
    setFixedWidth(m_nWidth + kScrollBarWidth + 2 * kMargin);
    m_strBackgroundColor = map.contains(QStringLiteral("BackgroundColor")) ? map.value(QStringLiteral("BackgroundColor")).toString()
                                                                           : QStringLiteral("#f0f0f0");
    // The presence of the key picks the grey tab; its value is not read.
    m_strTabColor = map.contains(QStringLiteral("IsLumora")) ? QStringLiteral("#b9b9b9") : QStringLiteral("#ffffff");
    setStyleSheet(QLatin1String(kScrollBarSheet));

    qCDebug(lcPanelForge) << "before new SettingBackgroundWidget";
    _settingWidget = new SettingBackgroundWidget(this);
    _settingWidget->setSlideSources([this] { return presentation(); }, [this] { return currentSlide(); });
    _settingWidget->setIZBApplication(m_pIApp);
    qCDebug(lcPanelForge) << "before _settingWidget->init";
    _settingWidget->init(map);

    qCDebug(lcPanelForge) << "before new SettingDynamicWidget";
    // The page takes no parent of its own; out of the tool box until
    // preparation mode, the dock keeps it meanwhile.
    m_pDynamicWidget = new SettingDynamicWidget;
    m_pDynamicWidget->setParent(this);
    m_pDynamicWidget->setIZBApplication(m_pIApp);
    m_pDynamicWidget->init(map);
    // The page is in no layout yet. Without an explicit hide it would appear on top of the dock as
    // soon as the dock is shown.
    m_pDynamicWidget->hide();

    // Must come before the connections below, which use the animation page unchecked.
    buildAnimationPage(map);

    // Created after all three pages on purpose: other methods test only m_pToolBox and then use
    // the pages without further checks.
    m_pToolBox = new QToolBox(this);
    m_pToolBox->setFixedWidth(m_nWidth + kScrollBarWidth);
    m_pToolBox->setStyleSheet(
        QStringLiteral("QToolBox::tab{background-color: %1; font-size: 16px;}QToolBoxButton{min-height:40px;}QToolBox{background-color: %2;}")
            .arg(m_strTabColor, m_strBackgroundColor));
    // Only this page is in from the start. The other two join at the first relayed state change
    // that finds the frame in preparation mode.
    m_pToolBox->addItem(_settingWidget, QIcon(), QObject::tr("ID_SLIDE_BACKGROUND"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBox);

    // Connected after the first addItem, which itself changes the current index and would
    // otherwise emit signal_SetStatus_NoAnimationsRun during the build.
    connect(m_pToolBox, &QToolBox::currentChanged, this, &SettingDockWidget::sltCurrentIndexIcon);
    // A transition click is handled by the dock itself, while the animation page's clicks are
    // re-emitted for the host.
    connect(m_pDynamicWidget, &SettingDynamicWidget::signalClickButton, this, &SettingDockWidget::sltClickEffect);
    connect(this, &SettingDockWidget::signalStateChanged_Setting, m_pObjAnimationWidget,
            &ZBObjAnimationWidget::slotStateChanged);
    connect(m_pObjAnimationWidget, &ZBObjAnimationWidget::signalEffcectWindowItemsSelect, this,
            &SettingDockWidget::signalEffcectWindowItemsSelect);
    connect(m_pObjAnimationWidget, &ZBObjAnimationWidget::signalEffcectItemsStart, this,
            &SettingDockWidget::signalEffcectItemsStart);
    connect(m_pObjAnimationWidget, &ZBObjAnimationWidget::sigShowEffectWindow, this,
            &SettingDockWidget::sigShowEffectWindow);
    connect(m_pObjAnimationWidget, &ZBObjAnimationWidget::signal_SetStatus_NoAnimationsRun, this,
            &SettingDockWidget::signal_SetStatus_NoAnimationsRun);
    connect(m_pObjAnimationWidget, &ZBObjAnimationWidget::signalClickButton, this, &SettingDockWidget::signalClickButton);
    connect(this, &SettingDockWidget::sigCurSelectedItems, m_pObjAnimationWidget,
            &ZBObjAnimationWidget::OnCurSelectAmiantion);
    // Needs the tool box in place, since it returns at once without one.
    retranslateUi();
    ZBEffectWidget::registerSceneTypes();
    qCDebug(lcPanelForge) << "SettingDockWidget init end";
}

void SettingDockWidget::buildAnimationPage(const QVariantMap &map)
{
    qCDebug(lcPanelForge) << "before new ZBObjAnimationWidget";
    // Out of the tool box until preparation mode, like the transition page.
    m_pObjAnimationWidget = new ZBObjAnimationWidget(this);
    m_pObjAnimationWidget->setIZBApplication(m_pIApp);
    m_pObjAnimationWidget->init(map);
    m_pObjAnimationWidget->hide();
}

void SettingDockWidget::retranslateUi()
{
    if (!m_pToolBox)
        return;
    // The order must match the one in which applyPageSet adds the pages, because titles are set by
    // index. In teaching mode count() is 1, so only the first title is set; the others are
    // translated when their pages are added again.
    const QStringList tabs = {QStringLiteral("ID_SLIDE_BACKGROUND"), QStringLiteral("ID_SLIDE_DYNAMIC"),
                              QStringLiteral("ID_OBJ_ANIMATION")};
    for (int i = 0; i < tabs.size() && i < m_pToolBox->count(); ++i)
        m_pToolBox->setItemText(i, QObject::tr(qPrintable(tabs.at(i))));
    // Pages outside the tool box are retranslated too, so they come back in the current language.
    m_pDynamicWidget->retranslateUi();
    _settingWidget->retranslateUi();
    m_pObjAnimationWidget->retranslateUi();
}

void SettingDockWidget::setCurrectIndex(int index, QStringList &items)
{
    // Out of the tool box (teaching mode) the page would float over it.
    if (m_pToolBox && m_pToolBox->indexOf(m_pObjAnimationWidget) >= 0) {
        m_pObjAnimationWidget->show();
        m_pToolBox->setCurrentIndex(index);
    }
    // Emitted even when the page cannot be shown, so its selection keeps up in teaching mode.
    emit sigCurSelectedItems(items);
}

void SettingDockWidget::grabScreenWidgetToSlider(QString path)
{
    if (_settingWidget)
        _settingWidget->grabScreenWidgetToSlider(path);
}

void SettingDockWidget::sltCurrentIndexIcon(int index)
{
    // Page switches made by code count as well, such as setCurrectIndex or the removal of the
    // current page.
    Q_UNUSED(index)
    emit signal_SetStatus_NoAnimationsRun();
}

void SettingDockWidget::sltBindPresentation(IZBCanvas *canvas, IZBPresentation *p)
{
    Q_UNUSED(canvas)
    qCDebug(lcPanelForge) << "SettingDockWidget::sltBindPresentation from" << senderName(sender());
    m_pPresentation = PanelForge::HostPointer<IZBPresentation>(p);
}

IZBSlide *SettingDockWidget::currentSlide() const
{
    // The handle is checked at each call against the presentation bound now and the active slide,
    // so the result can become null without any change to m_pSlide. Ask again instead of storing
    // the pointer.
    return m_pSlide.live(m_pPresentation.get(), PanelForge::activeSlide(m_pIApp));
}

void SettingDockWidget::slotToNextPage(int nToNextPage)
{
    qCDebug(lcPanelForge) << "slotToNextPage:" << nToNextPage;
    m_pPlayback->setToNextPage(nToNextPage);
}

void SettingDockWidget::sltDeactiveSlide(IZBCanvas *canvas, IZBSlide *slide)
{
    // The remembered slide stays as it is here; the next activation replaces it.
    Q_UNUSED(slide)
    qCDebug(lcPanelForge) << "SettingDockWidget::sltDeactiveSlide from" << senderName(sender());
    m_pPlayback->deactivateSlide(canvas, frameMode());
}

void SettingDockWidget::sltActiveSlide(IZBCanvas *canvas, IZBSlide *slide)
{
    const QString mode = frameMode();
    qCDebug(lcPanelForge) << "*****************SettingDockWidget::sltActiveSlide**********" << mode;
    // In either case the pages, the remembered slide and the playback stay untouched.
    // showSlideOnPages relies on this null check.
    if (mode == QLatin1String("ID_SLIDE_NEW_TRANSPARENT") || !slide)
        return;
    qCDebug(lcPanelForge) << "from" << senderName(sender());
    // Comes first so that currentSlide() already refers to the new slide when the animation page
    // and the playback run.
    showSlideOnPages(slide);
    if (mode == kPrepare && m_pObjAnimationWidget)
        m_pObjAnimationWidget->beforeToShow();
    qCDebug(lcPanelForge) << "4.-----current strMode:" << mode << "m_nToNextPage:" << m_pPlayback->toNextPage();
    m_pPlayback->activateSlide(canvas, slide, mode);
}

void SettingDockWidget::showSlideOnPages(IZBSlide *slide)
{
    if (_settingWidget)
        _settingWidget->showSlideColor(slide->getParameters(QStringLiteral("BackColor")).toString());
    // Stored whether or not the pages exist, so a slide activated before init is still known
    // afterwards.
    m_pSlide = PanelForge::SlideHandle(slide);
    if (m_pDynamicWidget) {
        QString effect = slide->getParameters(QStringLiteral("EffectType")).toString();
        // An empty effect name selects the button for no effect instead of leaving the previous
        // slide's button checked.
        if (effect.isEmpty())
            effect = QStringLiteral("ID_SLIDE_EFFECT_NO");
        m_pDynamicWidget->setCurrentButton(effect);
    }
}

bool SettingDockWidget::sltClickEffect(QString strID, QVariantMap param)
{
    Q_UNUSED(param)
    return m_pPlayback->pickEffect(strID);
}

void SettingDockWidget::slotEffectWidgetFinish()
{
    m_pPlayback->finish();
}

void SettingDockWidget::showMessageForOpengl()
{
    m_pPlayback->showMessageForOpengl();
}

const QPixmap &SettingDockWidget::pixPreSlide() const
{
    return m_pPlayback->preSlidePicture();
}

const QPixmap &SettingDockWidget::pixSlide() const
{
    return m_pPlayback->slidePicture();
}

void SettingDockWidget::slotStateChanged(QString type, QVariant temp, QVariant strMode)
{
    qCDebug(lcPanelForge) << "SettingDockWidget::slotStateChanged" << type << temp << strMode;
    // Matches part of the name, so longer types that contain it are dropped too, before anything
    // is relayed.
    if (type.contains(QLatin1String("frameClose")))
        return;
    // The flag travels in strMode, not in temp. It is used up here, works before init and is not
    // relayed to the pages.
    if (type == QLatin1String("frameSupportOpgl")) {
        m_pPlayback->setOpenGL(strMode.toBool());
        return;
    }
    // Relayed before the page set changes, so the animation page gets the notification while it is
    // still in its old place.
    emit signalStateChanged_Setting(type, temp, strMode);
    if (!m_pToolBox)
        return;
    // The page set follows the frame's mode, not the notification's value.
    const QString mode = frameMode();
    // Runs for every type that gets this far, not just mode changes, so applyPageSet must bear
    // being repeated.
    applyPageSet(mode);
    // Limited to the mode notification itself; otherwise any other state change during teaching
    // would start the transition again.
    if (type == QLatin1String("frameMode") && mode == kTeaching)
        startTeaching();
}

void SettingDockWidget::applyPageSet(const QString &mode)
{
    if (mode == kPrepare) {
        // The checks keep a page from being added twice. From the background page alone, this one
        // becomes index 1 and the animation page index 2.
        if (m_pToolBox->indexOf(m_pDynamicWidget) < 0)
            m_pToolBox->addItem(m_pDynamicWidget, QIcon(), QObject::tr("ID_SLIDE_DYNAMIC"));
        if (m_pToolBox->indexOf(m_pObjAnimationWidget) < 0) {
            m_pToolBox->addItem(m_pObjAnimationWidget, QIcon(), QObject::tr("ID_OBJ_ANIMATION"));
            // Slides activated meanwhile (page turns in teaching mode) did
            // not reach the page: it shows the active slide again.
            m_pObjAnimationWidget->beforeToShow();
        }
    } else if (mode == kTeaching) {
        m_pObjAnimationWidget->hide();
        m_pDynamicWidget->hide();
        // Taking this page out moves the animation page from index 2 to 1, so each call looks up
        // its index afresh.
        takeOutOfToolBox(m_pToolBox, m_pDynamicWidget, this);
        takeOutOfToolBox(m_pToolBox, m_pObjAnimationWidget, this);
    }
}

void SettingDockWidget::startTeaching()
{
    // Without a slide from beginTeaching the one remembered before stays.
    if (IZBSlide *slide = m_pPlayback->beginTeaching())
        m_pSlide = PanelForge::SlideHandle(slide);
}

bool SettingDockWidget::isOpenGLSupported() const
{
    return m_pPlayback->openGL();
}

void SettingDockWidget::sltSwitchModule(QString moduleID, QString itemID)
{
    qCDebug(lcPanelForge) << kBanner << senderName(sender());
    qCDebug(lcPanelForge) << "SettingDockWidget::sltSwitchModule:" << moduleID << itemID;
    if (!m_pObjAnimationWidget)
        return;
    // The ids are only logged; whether the page is enabled depends on the frame's mode alone.
    m_pObjAnimationWidget->setEnabled(frameMode() == kPrepare);
    m_pObjAnimationWidget->m_pSetList->slotItemsSelect(QVariantMap());
}

void SettingDockWidget::slot_animations_finished()
{
    qCDebug(lcPanelForge) << kBanner << "SettingDockWidget::slot_animations_finished from" << senderName(sender());
    // Before init there is no page to tell, and the notification is not kept for later.
    if (m_pObjAnimationWidget)
        m_pObjAnimationWidget->slot_Animations_finished();
}

void SettingDockWidget::slotUpdateWindow()
{
    qCDebug(lcPanelForge) << "SettingDockWidget::slotUpdateWindow. from" << senderName(sender());
    if (m_pObjAnimationWidget)
        m_pObjAnimationWidget->m_pSetList->updatesAniamtions();
}

void SettingDockWidget::slotEffectsSelected(QVariantMap params)
{
    qCDebug(lcPanelForge) << kBanner << "SettingDockWidget::slotEffectsSelected from" << senderName(sender());
    if (!m_pObjAnimationWidget)
        return;
    // A canvas selection re-enables what a module switch may have disabled.
    m_pObjAnimationWidget->setEnabled(true);
    m_pObjAnimationWidget->slotEffectsSelected(params);
}

void SettingDockWidget::slot_setAnimations_State(QVariantMap params)
{
    qCDebug(lcPanelForge) << "SettingDockWidget::slot_setAnimations_State" << params;
    // A play state that arrives before init is logged and then dropped.
    if (m_pObjAnimationWidget)
        m_pObjAnimationWidget->slot_setAnimations_State(params);
}
