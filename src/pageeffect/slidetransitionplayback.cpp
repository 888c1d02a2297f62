// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pageeffect/slidetransitionplayback.h"

#include "common/activeslide.h"
#include "common/cancelwarning.h"
#include "common/framekeys.h"
#include "host/izbcanvas.h"
#include "host/izbslide.h"
#include "pageeffect/zbeffectwidget.h"
#include "panelforgelog.h"
#include "platform/zbcanvas.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace {

// Plays slide transitions by grabbing the canvas widget into pictures and running one reused
// player window over the canvas. On a slide change deactivateSlide has to come first, because
// activateSlide plays nothing without the picture taken there. beginTeaching and pickEffect have
// no slide being left and use one grab for both pictures. Where there is no effect to play in
// teaching mode, transitionEnded is emitted at once, so that listeners go on as after a real
// transition. finish drops both pictures.
const char kTeaching[] = "ID_MODE_TEACHING";

QWidget *canvasWidget(IZBCanvas *canvas)
{
    // Null also when the parameter holds no widget pointer, so callers have to test the result
    // even for a valid canvas.
    return canvas ? canvas->getParameters(QStringLiteral("Widget")).value<QWidget *>() : nullptr;
}

QString effectType(IZBSlide *slide)
{
    return slide->getParameters(QStringLiteral("EffectType")).toString();
}

}

SlideTransitionPlayback::SlideTransitionPlayback(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

SlideTransitionPlayback::~SlideTransitionPlayback()
{
    // Deferred: the dock may go from inside the player's own finish signal.
    if (m_zbeffectwidget) {
        m_zbeffectwidget->hide();
        m_zbeffectwidget->deleteLater();
    }
}

void SlideTransitionPlayback::setCanvas(ZBCanvas *canvas)
{
    m_pZBCanvas = canvas;
}

bool SlideTransitionPlayback::isNoEffect(const QString &id)
{
    // A substring test, so a longer identifier containing this text counts as no effect too. An
    // empty identifier does not, which is why activateSlide and beginTeaching test for that
    // separately.
    return id.contains(QLatin1String("ID_SLIDE_EFFECT_NO"));
}

QRect SlideTransitionPlayback::playerRect(QWidget *widget, bool preview)
{
    // Right and bottom are taken on the screen too, so the window covers
    // the canvas wherever the canvas sits in its window.
    const QPoint global = widget->mapToGlobal(QPoint(0, 0));
    // QRect takes both corners as inside the rectangle. An 800 by 600 canvas at (100, 50) gives
    // (101, 51) to (899, 649), which is 799 by 599 pixels. A preview reaches further down by the
    // height of a title bar.
    QRect rect(QPoint(global.x() + 1, global.y() + 1), global + QPoint(widget->width() - 1, widget->height() - 1));
    if (preview)
        rect.setBottom(rect.bottom() + QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return rect;
}

void SlideTransitionPlayback::hidePlayer()
{
    if (m_zbeffectwidget)
        m_zbeffectwidget->hide();
}

QWidget *SlideTransitionPlayback::activeCanvasWidget() const
{
    return canvasWidget(m_pZBCanvas.data());
}

void SlideTransitionPlayback::play(const QString &id, QWidget *widget, const QRect &rect, bool sendFinish)
{
    // The connection is made only on creation; repeating it for a reused player would emit
    // transitionEnded several times per run. `widget` matters only here too, as later runs are
    // placed by `rect` alone.
    if (!m_zbeffectwidget) {
        m_zbeffectwidget = new ZBEffectWidget(widget);
        connect(m_zbeffectwidget.data(), &ZBEffectWidget::signalEffectWidgetFinish, this, &SlideTransitionPlayback::transitionEnded);
    }
    m_zbeffectwidget->setSendFinish(sendFinish);
    m_zbeffectwidget->initWindows(id, rect);
    m_zbeffectwidget->screenSizeToShow();
}

void SlideTransitionPlayback::deactivateSlide(IZBCanvas *canvas, const QString &mode)
{
    qCDebug(lcPanelForge) << "*****************SettingDockWidget::sltDeactiveSlide**********" << mode;
    if (mode != QLatin1String(kTeaching)) {
        // Outside teaching mode an earlier picture is dropped, so that a later activation cannot
        // play a transition from it.
        m_pixPreSlide = QPixmap();
        qCDebug(lcPanelForge) << "strMode != ID_MODE_TEACHING. return";
        return;
    }
    qCDebug(lcPanelForge) << "1.#############################sltDeactiveSlide start";
    if (!bOpengl) {
        qCDebug(lcPanelForge) << "bOpengl==false. return";
        return;
    }
    qCDebug(lcPanelForge) << "2.=====================strMode end" << mode;
    QWidget *widget = canvasWidget(canvas);
    if (!widget)
        return;
    m_pixPreSlide = widget->grab();
    qCDebug(lcPanelForge) << "3.m_pixPreSlide end====" << m_pixPreSlide;
}

void SlideTransitionPlayback::activateSlide(IZBCanvas *canvas, IZBSlide *slide, const QString &mode)
{
    qCDebug(lcPanelForge) << "4.-----current strMode:" << mode << "m_nToNextPage:" << m_nToNextPage;
    if (mode != QLatin1String(kTeaching))
        return;
    // The slide gets the value before it is reset below. Zero means no transition is due; any
    // other value serves for one activation only.
    slide->setParameters(QStringLiteral("SetStatus_beforePlayAnimations"), m_nToNextPage);
    if (m_nToNextPage == 0)
        return;
    m_nToNextPage = 0;
    // Without OpenGL no picture of the left slide was taken; the following
    // animations must start all the same.
    if (!bOpengl) {
        emit transitionEnded();
        return;
    }
    if (m_pixPreSlide.isNull())
        return;
    qCDebug(lcPanelForge) << "5.m_pixPreSlide end";
    m_strPreSlideEffect = effectType(slide);
    // The type is read from the slide being entered, so that slide decides how the change looks.
    if (m_strPreSlideEffect.isEmpty() || isNoEffect(m_strPreSlideEffect)) {
        m_pixPreSlide = QPixmap();
        emit transitionEnded();
        return;
    }
    qCDebug(lcPanelForge) << "6.m_strPreSlideEffect ID end" << m_strPreSlideEffect;
    hidePlayer();
    QWidget *widget = canvasWidget(canvas);
    if (!widget)
        return;
    m_pixSlide = widget->grab();
    qCDebug(lcPanelForge) << "7.m_pixSlide end" << m_pixSlide;
    play(m_strPreSlideEffect, widget, playerRect(widget, false), true);
    qCDebug(lcPanelForge) << "8.ZBEffectWidget m_zbeffectwidget end";
}

IZBSlide *SlideTransitionPlayback::beginTeaching()
{
    IZBSlide *slide = PanelForge::activeSlide(m_pIApp);
    if (!slide)
        return nullptr;
    // A fixed 1 here, since the start of teaching does not depend on m_nToNextPage.
    slide->setParameters(QStringLiteral("SetStatus_beforePlayAnimations"), 1);
    const QString id = effectType(slide);
    // The slide is returned even when nothing can be played; null means only that there is no
    // active slide.
    if (!bOpengl || id.isEmpty() || isNoEffect(id)) {
        emit transitionEnded();
        return slide;
    }
    hidePlayer();
    QWidget *widget = activeCanvasWidget();
    if (!widget)
        return slide;
    m_pixSlide = widget->grab();
    m_pixPreSlide = m_pixSlide;
    play(id, widget, playerRect(widget, false), true);
    return slide;
}

bool SlideTransitionPlayback::pickEffect(const QString &strID)
{
    qCDebug(lcPanelForge) << "SettingDockWidget::sltClickEffect" << strID;
    // Cleared before any early return, so a pick that fails leaves no pictures of an earlier run
    // behind.
    m_pixSlide = QPixmap();
    m_pixPreSlide = QPixmap();
    // Without OpenGL the pick is not stored either. The result tells whether the effect reached a
    // slide, not whether a preview ran.
    if (!bOpengl) {
        emit openGLWarningNeeded();
        return false;
    }
    hidePlayer();
    // Without a canvas widget the pick is still stored; only the preview needs it.
    QWidget *widget = activeCanvasWidget();
    if (widget) {
        m_pixSlide = widget->grab();
        m_pixPreSlide = m_pixSlide;
    }
    IZBSlide *slide = PanelForge::activeSlide(m_pIApp);
    if (!slide)
        return false;
    slide->setParameters(QStringLiteral("EffectType"), strID);
    if (isNoEffect(strID) || !widget)
        return true;
    // A preview passes false for sendFinish, unlike the two teaching runs, and uses the taller
    // player rectangle.
    play(strID, widget, playerRect(widget, true), false);
    return true;
}

void SlideTransitionPlayback::finish()
{
    qCDebug(lcPanelForge) << "SettingDockWidget::slotEffectWidgetFinish~~~~~~";
    m_pixPreSlide = QPixmap();
    m_pixSlide = QPixmap();
    // The pictures go in every mode, but only in teaching mode is the active slide told to carry
    // on with its object animations.
    if (PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Mode) != QLatin1String(kTeaching))
        return;
    if (IZBSlide *slide = PanelForge::activeSlide(m_pIApp))
        slide->setParameters(QStringLiteral("ID_SLIDE_FOLLOW_OBJANIMATION"), 1);
}

void SlideTransitionPlayback::showMessageForOpengl()
{
    // Uses the owner's top-level window, so the warning belongs to the whole window and not to the
    // dock inside it.
    PanelForge::showCancelWarning(m_owner->window(), QObject::tr("ID_ZB_FILE_OPEN"), QObject::tr("ID_MATH_3D_OpenglVersion"),
                                  QObject::tr("ID_ZB_ITEM_CANCEL"), m_warningRunner);
}
