// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBEFFECTWIDGET_H
#define ZBEFFECTWIDGET_H

#include <QRect>
#include <QString>
#include <QWidget>

class QQuickWidget;

// The page transition window: a frameless window over the canvas running
// the transition scene, in which the picture of the slide being left and
// that of the slide being entered move according to a transition
// identifier. The scene reaches the window as "effectObj" and asks it to
// close when its motion ends.
class ZBEffectWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBEffectWidget(QWidget *parent);
    ~ZBEffectWidget() override;

    // Makes the scene's page types known to the QML engine; safe to repeat.
    static void registerSceneTypes();

    // Whether the end of the playback emits signalEffectWidgetFinish.
    void setSendFinish(bool send);
    // Loads the scene afresh for `id`, sized to `rect` (screen coordinates).
    void initWindows(QString id, QRect rect);
    // Places the window, starts the motion and shows it.
    void screenSizeToShow();

    // The scene view of the current playback; null between playbacks.
    QQuickWidget *quickWidget() const { return m_pQuickWidget; }

    Q_INVOKABLE int getMyWidth();
    Q_INVOKABLE int getMyHeight();
    Q_INVOKABLE QString getMyID();
    // Ends the playback: hides the window and releases the scene.
    Q_INVOKABLE void hidePageEffect();

Q_SIGNALS:
    void getMyIDtoChange();
    void signalEffectWidgetFinish();

private:
    QString m_strID;
    QQuickWidget *m_pQuickWidget = nullptr;
    int m_nSceneWidth = 0;
    int m_nSceneHeight = 0;
    QRect m_rect;
    bool m_bSendFinish = false;
};

#endif
