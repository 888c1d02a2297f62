// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETTINGDOCKWIDGET_H
#define SETTINGDOCKWIDGET_H

#include <PanelForge/common/hostpointer.h>
#include <PanelForge/common/slidehandle.h>
#include <PanelForge/panelforge_export.h>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class IZBCanvas;
class IZBPresentation;
class IZBSlide;
class QPixmap;
class QToolBox;
class SettingBackgroundWidget;
class SettingDynamicWidget;
class SlideTransitionPlayback;
class ZBCanvas;
class ZBObjAnimationWidget;

// The slide setting dock: a tool box with the slide background page and,
// in preparation mode, the slide transition page and the object animation
// page. It relays the animation page's commands to the host, passes state
// changes, selections and the end of playing on to it, and keeps the slide
// and the presentation the background page changes. Neither is read once
// the host may have freed it (see IZBSlide and IZBPresentation).
class PANELFORGE_EXPORT SettingDockWidget : public QWidget
{
    Q_OBJECT
public:
    // The host places the dock; `parent` is not used.
    explicit SettingDockWidget(QWidget *parent = nullptr);
    ~SettingDockWidget() override;

    // Must come before init: the pages read frame settings while they are built.
    void setIZBApplication(IZBApplication *app);
    void setZBCanvas(ZBCanvas *canvas);
    // The map's "width" (260 when absent) is what the pages lay out for;
    // the dock is wider by the scroll bar beside them and its margins.
    void init(const QVariantMap &map);
    void retranslateUi();
    // Makes the picture file at `path` the current slide's background picture.
    void grabScreenWidgetToSlider(QString path);
    // Shows the animation page, makes tool-box page `index` current and
    // hands the selected object ids on to the animation page.
    void setCurrectIndex(int index, QStringList &items);

    // The presentation bound last and the slide activated last; null until
    // then, and once the host has freed them: a slide counts while the
    // presentation or the main canvas still hands it out.
    IZBPresentation *presentation() const { return m_pPresentation.get(); }
    IZBSlide *currentSlide() const;
    SettingBackgroundWidget *backgroundPage() const { return _settingWidget; }
    SettingDynamicWidget *transitionPage() const { return m_pDynamicWidget; }
    ZBObjAnimationWidget *animationPage() const { return m_pObjAnimationWidget; }
    QToolBox *toolBox() const { return m_pToolBox; }
    // Pictures of the slide being left and of the slide being entered;
    // empty between transitions. The transition scene's pages copy them.
    const QPixmap &pixPreSlide() const;
    const QPixmap &pixSlide() const;
    SlideTransitionPlayback *transitionPlayback() const { return m_pPlayback; }
    // The warning shown when a transition is picked without OpenGL.
    void showMessageForOpengl();
    // What the host reported last as "frameSupportOpgl"; transitions stay
    // off until it reports support.
    bool isOpenGLSupported() const;

    // The dock constructed last.
    static SettingDockWidget *m_setDockWidget;

public Q_SLOTS:
    void sltCurrentIndexIcon(int index);
    void sltBindPresentation(IZBCanvas *canvas, IZBPresentation *p);
    // A page turn is coming: a value other than 0 arms the next
    // teaching-mode activation.
    void slotToNextPage(int nToNextPage);
    void sltActiveSlide(IZBCanvas *canvas, IZBSlide *slide);
    void sltDeactiveSlide(IZBCanvas *canvas, IZBSlide *slide);
    bool sltClickEffect(QString strID, QVariantMap param);
    void slotStateChanged(QString type, QVariant temp, QVariant strMode);
    void slotEffectWidgetFinish();
    void sltSwitchModule(QString moduleID, QString itemID);
    void slot_animations_finished();
    void slotUpdateWindow();
    // The host's effect selection: object id -> chosen "actionIndex" values.
    void slotEffectsSelected(QVariantMap params);
    // The host's play state ({"ID": 0 stop, 1 selected, 2 since, 3 all}).
    void slot_setAnimations_State(QVariantMap params);

Q_SIGNALS:
    bool signalClickButton(QString strID, QVariantMap param);
    void signalStateChanged_Setting(QString type, QVariant temp, QVariant strMode);
    void sigShowEffectWindow(bool bVisble);
    void sigCurSelectedItems(QStringList itemID);
    void sigItemsSelect(QVariantMap params);
    void signalEffcectItemsStart(QVariantMap params);
    void signalEffcectWindowItemsSelect(QStringList effectList);
    void signal_SetStatus_NoAnimationsRun();

private:
    QString frameMode() const;
    void buildAnimationPage(const QVariantMap &map);
    // The page set of a frame mode: all three pages in preparation mode,
    // the background page alone in teaching mode.
    void applyPageSet(const QString &mode);
    // The background and transition pages show what `slide` holds.
    void showSlideOnPages(IZBSlide *slide);
    // Teaching mode has just begun on the active slide: its transition runs
    // from the slide onto itself.
    void startTeaching();

    PanelForge::HostPointer<IZBPresentation> m_pPresentation;
    PanelForge::SlideHandle m_pSlide;
    QToolBox *m_pToolBox = nullptr;
    SettingDynamicWidget *m_pDynamicWidget = nullptr;
    SettingBackgroundWidget *_settingWidget = nullptr;
    ZBObjAnimationWidget *m_pObjAnimationWidget = nullptr;
    IZBApplication *m_pIApp = nullptr;
    int m_nWidth = 260;
    QString m_strBackgroundColor;
    QString m_strTabColor;
    QPointer<ZBCanvas> m_pZBCanvas;
    SlideTransitionPlayback *m_pPlayback;
};

#endif
