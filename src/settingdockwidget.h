#ifndef SETTINGDOCKWIDGET_H
#define SETTINGDOCKWIDGET_H

#include "panelforge_export.h"

#include <QString>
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

// The slide setting dock: a tool box with the slide background page and,
// in preparation mode, the slide transition page. It keeps the slide and
// the presentation the background page changes.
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
    void init(const QVariantMap &map);
    void retranslateUi();
    // Makes the picture file at `path` the current slide's background picture.
    void grabScreenWidgetToSlider(QString path);

    // The presentation bound last and the slide activated last; null until then.
    IZBPresentation *presentation() const { return m_pPresentation; }
    IZBSlide *currentSlide() const { return m_pSlide; }
    SettingBackgroundWidget *backgroundPage() const { return _settingWidget; }
    SettingDynamicWidget *transitionPage() const { return m_pDynamicWidget; }
    QToolBox *toolBox() const { return m_pToolBox; }
    // Pictures of the slide being left and of the slide being entered;
    // empty between transitions. The transition scene's pages copy them.
    const QPixmap &pixPreSlide() const;
    const QPixmap &pixSlide() const;
    SlideTransitionPlayback *transitionPlayback() const { return m_pPlayback; }
    // The warning shown when a transition is picked without OpenGL.
    void showMessageForOpengl();

    // The dock constructed last.
    static SettingDockWidget *m_setDockWidget;

public Q_SLOTS:
    void sltCurrentIndexIcon(int index);
    void sltBindPresentation(IZBCanvas *canvas, IZBPresentation *p);
    void slotToNextPage(int nToNextPage);
    void sltActiveSlide(IZBCanvas *canvas, IZBSlide *slide);
    void sltDeactiveSlide(IZBCanvas *canvas, IZBSlide *slide);
    bool sltClickEffect(QString strID, QVariantMap param);
    void slotStateChanged(QString type, QVariant temp, QVariant strMode);
    void slotEffectWidgetFinish();

Q_SIGNALS:
    void signalStateChanged_Setting(QString type, QVariant temp, QVariant strMode);
    void signal_SetStatus_NoAnimationsRun();

private:
    QString frameMode() const;

    IZBPresentation *m_pPresentation = nullptr;
    IZBSlide *m_pSlide = nullptr;
    QToolBox *m_pToolBox = nullptr;
    SettingDynamicWidget *m_pDynamicWidget = nullptr;
    SettingBackgroundWidget *_settingWidget = nullptr;
    IZBApplication *m_pIApp = nullptr;
    int m_nWidth = 260;
    QString m_strBackgroundColor;
    QString m_strTabColor;
    ZBCanvas *m_pZBCanvas = nullptr;
    SlideTransitionPlayback *m_pPlayback;
};

#endif
