#ifndef SLIDETRANSITIONPLAYBACK_H
#define SLIDETRANSITIONPLAYBACK_H

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class IZBApplication;
class IZBCanvas;
class IZBSlide;
class QMessageBox;
class SettingDockWidget;
class ZBCanvas;
class ZBEffectWidget;

// The setting dock's page transitions: the pictures of the slide being left
// and of the slide being entered, the page-turn value, the OpenGL flag and
// the player that sets the pictures in motion over the canvas. When a
// teaching-mode transition ends, or is skipped, the active slide's
// following animations are released.
class SlideTransitionPlayback : public QObject
{
    Q_OBJECT
public:
    // Runs the OpenGL warning like QDialog::exec and returns its result.
    using WarningRunner = std::function<int(QMessageBox &box)>;

    // The player's end is reported to `dock`'s slotEffectWidgetFinish.
    explicit SlideTransitionPlayback(SettingDockWidget *dock);

    void setApplication(IZBApplication *app) { m_pIApp = app; }
    // Watched: a canvas the host destroys is not used again.
    void setCanvas(ZBCanvas *canvas);
    void setOpenGL(bool usable) { bOpengl = usable; }
    bool openGL() const { return bOpengl; }
    void setToNextPage(int value) { m_nToNextPage = value; }
    int toNextPage() const { return m_nToNextPage; }

    const QPixmap &preSlidePicture() const { return m_pixPreSlide; }
    const QPixmap &slidePicture() const { return m_pixSlide; }
    QString preSlideEffect() const { return m_strPreSlideEffect; }
    // Null until the first playback and after the player's window closed.
    ZBEffectWidget *player() const { return m_zbeffectwidget; }

    // A slide is being left: in teaching mode its picture is taken.
    void deactivateSlide(IZBCanvas *canvas, const QString &mode);
    // The teaching-mode part of an activation: plays the entered slide's
    // transition after a page turn.
    void activateSlide(IZBCanvas *canvas, IZBSlide *slide, const QString &mode);
    // Teaching mode has begun: the active slide's transition runs from the
    // slide onto itself. Returns the active slide, or null.
    IZBSlide *beginTeaching();
    // Stores a picked transition on the active slide and previews it.
    bool pickEffect(const QString &strID);
    // The player has finished: clears the pictures, releases the slide's
    // following animations in teaching mode.
    void finish();
    void showMessageForOpengl();
    // Replaces the modal run of the OpenGL warning; an empty function puts
    // the real box back.
    void setWarningRunner(WarningRunner runner) { m_warningRunner = std::move(runner); }

    // The player's rectangle over `widget`; `preview` lowers its bottom by
    // a title bar's height.
    static QRect playerRect(QWidget *widget, bool preview);
    // Whether `id` names no transition.
    static bool isNoEffect(const QString &id);

private:
    void hidePlayer();
    QWidget *activeCanvasWidget() const;
    void play(const QString &id, QWidget *widget, const QRect &rect, bool sendFinish);

    SettingDockWidget *m_dock;
    IZBApplication *m_pIApp = nullptr;
    QPointer<ZBCanvas> m_pZBCanvas;
    QPixmap m_pixSlide;
    QPixmap m_pixPreSlide;
    QString m_strPreSlideEffect;
    int m_nToNextPage = 0;
    // Transitions stay off until the host reports OpenGL support.
    bool bOpengl = false;
    // The player deletes itself when its window closes.
    QPointer<ZBEffectWidget> m_zbeffectwidget;
    WarningRunner m_warningRunner;
};

#endif
