// SPDX-License-Identifier: LGPL-2.1-or-later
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
class QWidget;
class ZBCanvas;
class ZBEffectWidget;

// The setting dock's page transitions: the pictures of the slide being left
// and of the slide being entered, the page-turn value, the OpenGL flag and
// the player that sets the pictures in motion over the canvas. When a
// teaching-mode transition ends, or is skipped, the active slide's
// following animations are released. It reports to its owner by signals.
class SlideTransitionPlayback : public QObject
{
    Q_OBJECT
public:
    // Runs the OpenGL warning like QDialog::exec and returns its result.
    using WarningRunner = std::function<int(QMessageBox &box)>;

    // `owner` is the widget it works for (the setting dock): its parent,
    // and the one whose window the OpenGL warning belongs to.
    explicit SlideTransitionPlayback(QWidget *owner);
    // The player lives over the canvas but serves this dock only: it goes
    // with the dock, or every dock a host makes would leave one behind.
    ~SlideTransitionPlayback() override;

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

Q_SIGNALS:
    // A transition ended, or was skipped: the owner finishes it with finish().
    void transitionEnded();
    // A transition was picked without OpenGL: the owner shows showMessageForOpengl().
    void openGLWarningNeeded();

private:
    void hidePlayer();
    QWidget *activeCanvasWidget() const;
    void play(const QString &id, QWidget *widget, const QRect &rect, bool sendFinish);

    QWidget *m_owner;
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
