// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zbtoolbardeletewidget.h"

#include "common/initguard.h"
#include "common/shadowcard.h"
#include "host/izbapplication.h"
#include "host/izbcanvas.h"
#include "host/izbcommandtarget.h"
#include "host/zbwindowdelegate.h"
#include "panelforgelog.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"
#include "toolbarpanel/zbtoolbarsliderpanel.h"
#include "toolbarpanel/zbtoolbartitlepanel.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Builds an eraser and zoom pop-up from a map of settings and turns its button clicks and slider
// moves into signals or host commands. A panel is made only when its part of the map is filled, so
// later code tests for missing panels. The slider's ID decides what a move means: an eraser width
// sent as a signal, or a zoom rate sent as a command. Button clicks go through slotClickButton,
// which keeps the parameters of the two delete choices for slotCurrentDeleteButton to replay. The
// application must be set before init, and zooming also needs the window delegate.
const QString kDeletePixel = QStringLiteral("ID_ITEM_DELETE_PIXEL");
const QString kDeleteItem = QStringLiteral("ID_ITEM_DELETE_ITEM");
const QString kThumbnail = QStringLiteral("ID_SLIDE_THUMBNAIL");
const QString kZoomIn = QStringLiteral("ID_SLIDE_THUMBNAIL_ZOOMIN");
const QString kZoomRate = QStringLiteral("ID_SLIDE_THUMBNAIL_ZOOMRATE");

bool isThumbnail(const QString &id)
{
    // Matches any ID containing the thumbnail ID, so the zoom-in and zoom-rate IDs count too.
    return id.contains(kThumbnail, Qt::CaseInsensitive);
}

QVariantMap subMap(const QVariantMap &spec, const QString &key)
{
    // A missing key, or a value that is not a map, gives an empty map, and init then leaves that
    // panel out.
    return spec.value(key).toMap();
}

// A panel with a fixed height has it already; the others are as high as
// their layout asks.
int panelHeight(const QWidget *panel)
{
    if (!panel)
        return 0;
    return panel->minimumHeight() == panel->maximumHeight() ? panel->height() : panel->sizeHint().height();
}

// A scale is truncated for display, but a rate such as 0.57 is stored a
// hair below itself and must not show as 56.
int truncatedScale(double rate, int factor)
{
    // For 0.57 the product with 100 comes out just under 57, and the small addition lifts it over
    // before the cut. A true fraction is still dropped: 0.579 gives 57. Negative rates are nudged
    // the other way, since truncation goes toward zero.
    return int(std::trunc(rate * factor + (rate >= 0 ? 1e-6 : -1e-6)));
}

}

ZBToolbarDeleteWidget::ZBToolbarDeleteWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The pop-up filters its own events, which is how eventFilter learns that the window lost
    // activation.
    installEventFilter(this);
    hide();
}

void ZBToolbarDeleteWidget::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBToolbarDeleteWidget::setWindowDelegate(ZBWindowDelegate *delegate)
{
    m_delegate = delegate;
}

void ZBToolbarDeleteWidget::init(const QVariantMap &spec)
{
    // The layout made by the first init holds the whole pop-up.
    if (!PanelForge::canInit(m_pIApp, "ZBToolbarDeleteWidget::init") || m_pLayout)
        return;
    m_params = spec;
    m_bHideParent = true;
    // Tested for presence because a missing value converts to false, while the default here is
    // true.
    if (spec.value(QStringLiteral("HideParent")).isValid())
        m_bHideParent = spec.value(QStringLiteral("HideParent")).toBool();

    const QVariantMap buttonMap = subMap(spec, QStringLiteral("Button"));
    if (!buttonMap.isEmpty()) {
        m_pButtonPanel = new ZBToolbarButtonPanel(this);
        m_pButtonPanel->setIZBApplication(m_pIApp);
        m_pButtonPanel->init(buttonMap);
        // The extra 10 last only when there is a shadow; without one, the width is set again below
        // to the panel's own.
        setFixedWidth(m_pButtonPanel->width() + 10);
        m_nButtonHeight = m_pButtonPanel->height();
        connect(m_pButtonPanel, &ZBToolbarButtonPanel::signalClickButton, this, &ZBToolbarDeleteWidget::slotClickButton);
    }

    const bool sliderHidden = spec.value(QStringLiteral("SliderHide"), false).toBool();
    const QVariantMap sliderMap = subMap(spec, QStringLiteral("Slider"));
    if (!sliderMap.isEmpty()) {
        m_pSliderPanel = new ZBToolbarSliderPanel(this);
        m_pSliderPanel->setIZBApplication(m_pIApp);
        m_pSliderPanel->init(sliderMap);
        m_nSliderHeight = panelHeight(m_pSliderPanel);
        QSlider *slider = m_pSliderPanel->slider();
        // Connected after the panel's init, so a starting value set there sends no command or
        // signal.
        connect(slider, &QSlider::valueChanged, this, &ZBToolbarDeleteWidget::slotSliderChangeValue);
        m_strSliderID = sliderMap.value(QStringLiteral("SliderID")).toString();
        // Only a thumbnail slider needs the press and release, which save the canvas matrix and
        // send it back.
        if (isThumbnail(m_strSliderID)) {
            connect(slider, &QSlider::sliderPressed, this, &ZBToolbarDeleteWidget::slotSliderPressed);
            connect(slider, &QSlider::sliderReleased, this, &ZBToolbarDeleteWidget::slotSliderReleased);
        }
        if (sliderHidden)
            m_pSliderPanel->hide();
    }

    const QVariantMap titleMap = subMap(spec, QStringLiteral("Title"));
    if (!titleMap.isEmpty()) {
        m_pTitlePanel = new ZBToolbarTitlePanel(this);
        m_pTitlePanel->setIZBApplication(m_pIApp);
        m_pTitlePanel->init(titleMap);
        m_nTitleHeight = panelHeight(m_pTitlePanel);
        connect(m_pTitlePanel, &ZBToolbarTitlePanel::siganlClickedCloseWidget, this, &QWidget::close);
    }

    // With a title of 30, buttons of 60 and a slider of 40 the height is 140, or 90 when the
    // slider is hidden. The gap of 10 depends on SliderHide alone, so it is added even when no
    // slider panel was made.
    const int height = sliderHidden ? m_nTitleHeight + m_nButtonHeight
                                    : m_nButtonHeight + 10 + m_nSliderHeight + m_nTitleHeight;
    setFixedHeight(height);

    const QVariant shadow = spec.value(QStringLiteral("ShadowEffect"));
    m_bShadow = shadow.isValid() && shadow.toBool();
    if (!shadow.isValid())
        qCDebug(lcPanelForge) << "ZBToolbarDeleteWidget: no ShadowEffect, no shadow";

    if (m_bShadow) {
        m_pLayout = new QVBoxLayout(PanelForge::addShadowCard(this));
    } else {
        if (m_pButtonPanel)
            setFixedWidth(m_pButtonPanel->width());
        setFixedHeight(height);
        m_pLayout = new QVBoxLayout(this);
    }
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // The order of these additions sets the order on screen: title, buttons, slider. The order in
    // which the panels were created does not matter.
    if (m_pTitlePanel)
        m_pLayout->addWidget(m_pTitlePanel, 0, Qt::AlignCenter);
    if (m_pButtonPanel)
        m_pLayout->addWidget(m_pButtonPanel, 0, Qt::AlignTop);
    if (m_pSliderPanel)
        m_pLayout->addWidget(m_pSliderPanel, 0, Qt::AlignCenter);

    m_strBackgroundColor = spec.value(QStringLiteral("BackgroundColor")).toString();
    if (!m_strBackgroundColor.isEmpty())
        setPanelBackgroundColor(m_strBackgroundColor);
}

void ZBToolbarDeleteWidget::setPanelBackgroundColor(const QString &color)
{
    // The selector names this class, so the rule does not spread to the panels inside. Each call
    // replaces the whole style sheet set before.
    setStyleSheet(QStringLiteral("ZBToolbarDeleteWidget{background-color: %1;border: 1px solid #f0f0f0;}").arg(color));
}

void ZBToolbarDeleteWidget::setFrameUser(QString user)
{
    if (m_pButtonPanel)
        m_pButtonPanel->setBookCutEnabled(user);
}

void ZBToolbarDeleteWidget::retranslateUi()
{
    if (m_pTitlePanel)
        m_pTitlePanel->retranslateUi();
    if (m_pButtonPanel)
        m_pButtonPanel->retranslateUi();
    if (m_pSliderPanel)
        m_pSliderPanel->retranslateUi();
}

IZBCanvas *ZBToolbarDeleteWidget::canvas() const
{
    // Asked for anew on each use and never stored, since the host can replace the canvas.
    return m_delegate ? m_delegate->getCanvas() : nullptr;
}

void ZBToolbarDeleteWidget::showScale(double rate)
{
    if (m_pSliderPanel)
        m_pSliderPanel->valueLabel()->setText(QString::number(truncatedScale(rate, 100)) + QLatin1Char('%'));
}

void ZBToolbarDeleteWidget::shownumber()
{
    qCDebug(lcPanelForge) << "ZBToolbarDeleteWidget::shownumber";
    IZBCanvas *current = canvas();
    if (!current || !m_pSliderPanel)
        return;
    const double rate = current->getParameters(QStringLiteral("ScaleRate")).toDouble();
    // The label is set directly because setValue reports nothing when the slider already has that
    // value. The two use different scales: a rate of 1.25 shows as 125% and puts the slider at
    // 1250.
    showScale(rate);
    // A changed value comes back through slotSliderChangeValue.
    m_pSliderPanel->slider()->setValue(truncatedScale(rate, 1000));
}

void ZBToolbarDeleteWidget::slotBtnChecked(QString strID)
{
    if (m_pButtonPanel)
        m_pButtonPanel->slotBtnChecked(strID);
}

void ZBToolbarDeleteWidget::slotClickButton(QString strID, QVariantMap param)
{
    if (strID == kDeletePixel) {
        if (m_pSliderPanel && m_strSliderID == kDeletePixel) {
            // The current width is read back from the label and sent as if the slider had just
            // moved, so the click reports the eraser together with its width. Text that is not a
            // plain number reads as 0.
            slotSliderChangeValue(m_pSliderPanel->valueLabel()->text().toInt());
        } else {
            // No width slider to report the click: it still chooses the
            // eraser. The anchor map stays back, as its "width" is the
            // button's, not the eraser's.
            emit signalClickButton(strID, QVariantMap());
        }
        // Kept although neither signal above carried it; slotCurrentDeleteButton passes it in
        // again.
        m_varDeletePixel = param;
    } else if (strID == kDeleteItem) {
        emit signalClickButton(strID, param);
        m_varDeleteItem = param;
    } else if (isThumbnail(strID)) {
        emit signalClickButton(strID, param);
        // Runs after the signal, so the label and slider show the rate the canvas has once the
        // listeners have acted.
        shownumber();
    } else {
        // The other branches leave the pop-up open. Here it is hidden before the signal, so it is
        // already gone when listeners run.
        if (m_bHideParent) {
            qCDebug(lcPanelForge) << "ZBToolbarDeleteWidget hides before" << strID;
            hide();
        }
        emit signalClickButton(strID, param);
    }
    qCDebug(lcPanelForge) << "m_varDeletePixel:" << m_varDeletePixel << "m_varDeleteItem:" << m_varDeleteItem;
}

void ZBToolbarDeleteWidget::slotCurrentDeleteButton(QString str)
{
    // Before the first click on a button its stored map is empty, and the replay then goes out
    // with no parameters. Other IDs are ignored.
    if (str == kDeletePixel)
        slotClickButton(str, m_varDeletePixel);
    else if (str == kDeleteItem)
        slotClickButton(str, m_varDeleteItem);
}

void ZBToolbarDeleteWidget::slotSliderChangeValue(int nValue)
{
    qCDebug(lcPanelForge) << "ZBToolbarDeleteWidget::slotSliderChangeValue" << m_strSliderID << nValue;
    if (m_strSliderID == kDeletePixel) {
        if (m_pSliderPanel)
            m_pSliderPanel->showValue(nValue);
        // The width is twice the slider value: 15 is sent as 30.
        emit signalClickButton(kDeletePixel, {{QStringLiteral("width"), 2 * nValue}});
    } else if (m_strSliderID == kZoomIn) {
        qCDebug(lcPanelForge) << "ZBToolbarDeleteWidget zoom" << nValue;
        IZBCanvas *current = canvas();
        if (!current)
            return;
        // The slider counts thousandths, so 1250 becomes 1.25. Dividing by 1000.0 rather than 1000
        // keeps the fraction.
        sendZoomCommand(QStringLiteral("rate"), nValue / 1000.0);
        // The host may have replaced the canvas while it ran the command.
        if ((current = canvas()))
            showScale(current->getParameters(QStringLiteral("ScaleRate")).toDouble());
    }
}

void ZBToolbarDeleteWidget::slotSliderPressed()
{
    // Without a canvas the matrix from an earlier press stays in place.
    if (IZBCanvas *current = canvas())
        m_pressMatrix = current->getParameters(QStringLiteral("CanvasMatrix")).value<QMatrix>();
}

void ZBToolbarDeleteWidget::slotSliderReleased()
{
    qCDebug(lcPanelForge) << "ZBToolbarDeleteWidget::slotSliderReleased";
    // Sends the matrix saved at the press, from before the drag, although the drag itself has
    // already sent its rates one by one.
    if (m_delegate)
        sendZoomCommand(QStringLiteral("matrix"), QVariant::fromValue(m_pressMatrix));
}

void ZBToolbarDeleteWidget::sendZoomCommand(const QString &key, const QVariant &value)
{
    IZBCommandTarget *target = m_pIApp ? m_pIApp->getCommandTarget() : nullptr;
    if (!m_delegate || !target)
        return;
    // The delegate's parameters form the base, and the given key is added last, so it replaces an
    // entry of the same name.
    QVariantMap params = m_delegate->getCommandParameters();
    params.insert(key, value);
    target->processCommand(kZoomRate, params);
}

bool ZBToolbarDeleteWidget::eventFilter(QObject *watched, QEvent *event)
{
    // With HideParent false the pop-up stays open when another window is activated. Returning true
    // ends the event here, so the widget's own event handling never sees it.
    if (watched == this && event->type() == QEvent::WindowDeactivate && m_bHideParent) {
        hide();
        return true;
    }
    return false;
}
