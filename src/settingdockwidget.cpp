#include "settingdockwidget.h"

#include "host/izbapplication.h"
#include "host/izbframe.h"
#include "host/izbslide.h"
#include "pageeffect/slidetransitionplayback.h"
#include "pageeffect/zbeffectwidget.h"
#include "panelforgelog.h"
#include "settingbackgroundwidget.h"
#include "settingdynamicwidget.h"

#include <QIcon>
#include <QToolBox>
#include <QVBoxLayout>

SettingDockWidget *SettingDockWidget::m_setDockWidget = nullptr;

namespace {

const char kScrollBarSheet[] =
    "QScrollBar:vertical{width:26px;background:#d8d8d8;margin:0px,0px,0px,0px;padding-top:18px;padding-bottom:18px;}"
    "QScrollBar::handle:vertical{width:26px;background:#a6a6a6;min-height:20;}"
    "QScrollBar::handle:vertical:hover{width:26px;background:#a6a6a6;min-height:20;}"
    "QScrollBar::add-line:vertical{height:16px;width:26px;border-image:url(:/Image/sliderimage/scroll_down_non.png);subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical{height:16px;width:26px;border-image:url(:/Image/sliderimage/scroll_up_non.png);subcontrol-position:top;}"
    "QScrollBar::add-line:vertical:hover{height:16px;width:26px;border-image:url(:/Image/sliderimage/scroll_down.png);subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical:hover{height:16px;width:26px;border-image:url(:/Image/sliderimage/scroll_up.png);subcontrol-position:top;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background: #d8d8d8;}";

QString senderName(const QObject *sender)
{
    return sender ? sender->objectName() : QString();
}

}

SettingDockWidget::SettingDockWidget(QWidget *parent)
    : QWidget(nullptr)
    , m_pPlayback(new SlideTransitionPlayback(this))
{
    Q_UNUSED(parent)
    m_setDockWidget = this;
}

SettingDockWidget::~SettingDockWidget()
{
    if (m_setDockWidget == this)
        m_setDockWidget = nullptr;
}

void SettingDockWidget::setIZBApplication(IZBApplication *app)
{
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
    IZBFrame *frame = m_pIApp ? m_pIApp->getFrame() : nullptr;
    return frame ? frame->getParameters(QStringLiteral("frameMode")).toString() : QString();
}

void SettingDockWidget::init(const QVariantMap &map)
{
    m_nWidth = map.contains(QStringLiteral("width")) ? map.value(QStringLiteral("width")).toInt() : 260;
    qCDebug(lcPanelForge) << "SettingDockWidget::init.";
    setFixedWidth(m_nWidth);
    m_strBackgroundColor = map.contains(QStringLiteral("BackgroundColor")) ? map.value(QStringLiteral("BackgroundColor")).toString()
                                                                           : QStringLiteral("#f0f0f0");
    m_strTabColor = map.contains(QStringLiteral("IsLumora")) ? QStringLiteral("#b9b9b9") : QStringLiteral("#ffffff");
    setStyleSheet(QLatin1String(kScrollBarSheet));

    qCDebug(lcPanelForge) << "before new SettingBackgroundWidget";
    _settingWidget = new SettingBackgroundWidget(this);
    _settingWidget->setIZBApplication(m_pIApp);
    qCDebug(lcPanelForge) << "before _settingWidget->init";
    _settingWidget->init(map);

    qCDebug(lcPanelForge) << "before new SettingDynamicWidget";
    m_pDynamicWidget = new SettingDynamicWidget;
    m_pDynamicWidget->setIZBApplication(m_pIApp);
    m_pDynamicWidget->init(map);
    // Out of the tool box until preparation mode; the dock keeps it meanwhile.
    m_pDynamicWidget->setParent(this);
    m_pDynamicWidget->hide();

    m_pToolBox = new QToolBox(this);
    m_pToolBox->setFixedWidth(m_nWidth);
    m_pToolBox->setStyleSheet(
        QStringLiteral("QToolBox::tab{background-color: %1; font-size: 16px;}QToolBoxButton{min-height:40px;}QToolBox{background-color: %2;}")
            .arg(m_strTabColor, m_strBackgroundColor));
    m_pToolBox->addItem(_settingWidget, QIcon(), QObject::tr("ID_SLIDE_BACKGROUND"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBox);

    connect(m_pToolBox, &QToolBox::currentChanged, this, &SettingDockWidget::sltCurrentIndexIcon);
    connect(m_pDynamicWidget, &SettingDynamicWidget::signalClickButton, this, &SettingDockWidget::sltClickEffect);
    retranslateUi();
    ZBEffectWidget::registerSceneTypes();
    qCDebug(lcPanelForge) << "SettingDockWidget init end";
}

void SettingDockWidget::retranslateUi()
{
    if (!m_pToolBox)
        return;
    const QStringList tabs = {QStringLiteral("ID_SLIDE_BACKGROUND"), QStringLiteral("ID_SLIDE_DYNAMIC")};
    for (int i = 0; i < tabs.size() && i < m_pToolBox->count(); ++i)
        m_pToolBox->setItemText(i, QObject::tr(qPrintable(tabs.at(i))));
    m_pDynamicWidget->retranslateUi();
    _settingWidget->retranslateUi();
}

void SettingDockWidget::grabScreenWidgetToSlider(QString path)
{
    if (_settingWidget)
        _settingWidget->grabScreenWidgetToSlider(path);
}

void SettingDockWidget::sltCurrentIndexIcon(int index)
{
    Q_UNUSED(index)
    emit signal_SetStatus_NoAnimationsRun();
}

void SettingDockWidget::sltBindPresentation(IZBCanvas *canvas, IZBPresentation *p)
{
    Q_UNUSED(canvas)
    qCDebug(lcPanelForge) << "SettingDockWidget::sltBindPresentation from" << senderName(sender());
    m_pPresentation = p;
}

void SettingDockWidget::slotToNextPage(int nToNextPage)
{
    qCDebug(lcPanelForge) << "slotToNextPage:" << nToNextPage;
    m_pPlayback->setToNextPage(nToNextPage);
}

void SettingDockWidget::sltDeactiveSlide(IZBCanvas *canvas, IZBSlide *slide)
{
    Q_UNUSED(slide)
    qCDebug(lcPanelForge) << "SettingDockWidget::sltDeactiveSlide from" << senderName(sender());
    m_pPlayback->deactivateSlide(canvas, frameMode());
}

void SettingDockWidget::sltActiveSlide(IZBCanvas *canvas, IZBSlide *slide)
{
    const QString mode = frameMode();
    qCDebug(lcPanelForge) << "*****************SettingDockWidget::sltActiveSlide**********" << mode;
    if (mode == QLatin1String("ID_SLIDE_NEW_TRANSPARENT"))
        return;
    qCDebug(lcPanelForge) << "SettingDockWidget::sltActiveSlide from" << senderName(sender());
    if (!slide)
        return;
    m_pSlide = slide;
    if (_settingWidget)
        _settingWidget->showSlideColor(slide->getParameters(QStringLiteral("BackColor")).toString());
    if (m_pDynamicWidget) {
        QString effect = slide->getParameters(QStringLiteral("EffectType")).toString();
        if (effect.isEmpty())
            effect = QStringLiteral("ID_SLIDE_EFFECT_NO");
        m_pDynamicWidget->setCurrentButton(effect);
    }
    m_pPlayback->activateSlide(canvas, slide, mode);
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
    if (type.contains(QLatin1String("frameClose")))
        return;
    if (type == QLatin1String("frameSupportOpgl")) {
        m_pPlayback->setOpenGL(strMode.toBool());
        return;
    }
    emit signalStateChanged_Setting(type, temp, strMode);
    if (!m_pToolBox)
        return;
    const QString mode = frameMode();
    if (mode == QLatin1String("ID_MODE_PREPARE")) {
        if (m_pToolBox->indexOf(m_pDynamicWidget) < 0)
            m_pToolBox->addItem(m_pDynamicWidget, QIcon(), QObject::tr("ID_SLIDE_DYNAMIC"));
    } else if (mode == QLatin1String("ID_MODE_TEACHING")) {
        const int index = m_pToolBox->indexOf(m_pDynamicWidget);
        if (index >= 0) {
            m_pToolBox->removeItem(index);
            m_pDynamicWidget->setParent(this);
        }
        m_pDynamicWidget->hide();
        if (type == QLatin1String("frameMode"))
            if (IZBSlide *slide = m_pPlayback->beginTeaching())
                m_pSlide = slide;
    }
}
