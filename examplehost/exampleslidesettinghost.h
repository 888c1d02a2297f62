// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLESLIDESETTINGHOST_H
#define EXAMPLESLIDESETTINGHOST_H

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class ExampleApplication;
class ExamplePresentation;
class ExamplePrimitiveItem;
class QTimer;
class QToolButton;
class QWidget;
class SettingDockWidget;
class TreeModel;
class ZBCanvas;

// The host's side of the slide setting dock. It builds the dock in the
// order the library asks for and tells it of every change of the frame's
// state; it hands the dock the canvas selection with the selected objects'
// animations; it turns pages as a host does (in teaching mode: arm the
// turn, give up the left slide while it still shows, activate the new one
// once it shows); every command of the dock goes to the host's command
// target; play commands are answered with the play state and, after the
// play time, their end; and when the dock releases a slide's following
// animations after a page change, the host starts them.
class ExampleSlideSettingHost : public QObject
{
    Q_OBJECT
public:
    ExampleSlideSettingHost(ExampleApplication *app, SettingDockWidget *dock, QObject *parent = nullptr);
    // Stops watching the slides; the application must still be there.
    ~ExampleSlideSettingHost() override;

    // The dock's init map for the application's edition.
    static QVariantMap initMap(ExampleApplication *app);
    // Application and canvas, init, presentation, state changes (OpenGL
    // support reported), then the active slide. `canvas` is the one that
    // previews transitions; it may be null.
    void setUp(ZBCanvas *canvas, const QVariantMap &map);

    // Selects the objects `ids` of the active slide and reports them, with
    // their animations as the effect selection, to the dock.
    void select(const QStringList &ids);
    // A click at `pos` on the active slide: the object there alone, or with
    // `adding` that object into or out of the selection.
    void clickAt(const QPointF &pos, bool adding);
    // The topmost object of the active slide at `pos`; null when none.
    ExamplePrimitiveItem *objectAt(const QPointF &pos) const;
    QStringList selection() const { return m_selection; }
    QVector<ExamplePrimitiveItem *> selectedObjects() const;

    // Moves `step` pages on, round the ends; the selection is dropped.
    void turnPage(int step);
    // The active slide's index; -1 when none.
    int currentPage() const;

    // How long playing the animations takes the host.
    void setPlayTime(int msec);

    // The dock's button whose "ID" is `id` (an effect, transition or
    // background button); null when none.
    QToolButton *dockButton(const QString &id) const;
    // Makes every tool-box page that holds `widget` current, as clicks on
    // the pages' tabs do.
    static void bringForward(QWidget *widget);

    // The records of the slide's own sequence that start without a click:
    // those with play number 0, in play order.
    static QStringList followingAnimations(TreeModel *model);

    // Objects to work on, each with the properties of its kind: a
    // rectangle and a text on the first slide, a rectangle on the second,
    // each named "<kind>_<n>" as animation rows show them. Slides that
    // have objects already are left alone.
    static void addLessonObjects(ExamplePresentation *presentation);

Q_SIGNALS:
    void selectionChanged(const QStringList &ids);
    // A parameter of a slide changed (by the dock or its pages).
    void slideChanged(const QString &slideId, const QString &key, const QVariant &value);
    // The dock released the slide's following animations; the host starts
    // these.
    void followingAnimationsStarted(const QString &slideId, const QStringList &actionIndexes);

private:
    bool onCommand(const QString &id, const QVariantMap &params);
    // Watches every slide's parameters, or (`watch` false) stops.
    void watchSlides(bool watch);

    ExampleApplication *m_app;
    QPointer<SettingDockWidget> m_dock;
    QStringList m_selection;
    QTimer *m_playing;
};

#endif
