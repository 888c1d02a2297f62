// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "zbthumbnaillistwidget.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// The host's side of the strip: it hands the example presentation on and,
// after every change the strip makes, tells the strip to follow, as a host
// does once its document has changed.
class FollowingPresentation : public QObject, public IZBPresentation
{
public:
    // The presentation is borrowed and never deleted here, so it must outlive this object. The
    // callback is called without a check, so it must not be empty.
    FollowingPresentation(ExamplePresentation *inner, std::function<void(IZBSlide *)> changed, QObject *parent)
        : QObject(parent)
        , m_inner(inner)
        , m_changed(std::move(changed))
    {
    }
    int getSlideCount() override { return m_inner->getSlideCount(); }
    IZBSlide *getSlide(int index) override { return m_inner->getSlide(index); }
    QVector<IZBSlide *> pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides) override
    {
        return m_inner->pasteSlides(after, slides);
    }
    void deleteSlides(QVector<IZBSlide *> slides) override
    {
        // The position is read before the delete, while the slide can still be found by its
        // pointer. An empty list counts as position 0.
        const int index = slides.isEmpty() ? 0 : indexOf(slides.first());
        m_inner->deleteSlides(slides);
        // The slide that takes the deleted one's place is reported, or the new last one. With five
        // slides, deleting the one at index 2 gives min(2, 3) = 2, and deleting the one at index 4
        // gives min(4, 3) = 3. With none left the index asked for is -1.
        m_changed(m_inner->getSlide(qMin(index, m_inner->getSlideCount() - 1)));
    }
    void updateSlidesZOrder(QVector<IZBSlide *> moved, IZBSlide *reference, IZBSlide *target) override
    {
        m_inner->updateSlidesZOrder(moved, reference, target);
        // value(0) yields a null pointer for an empty list, so the callback has to accept null.
        m_changed(moved.value(0));
    }
    void updateSlides(QVector<IZBSlide *> slides, QVariantMap changes) override { m_inner->updateSlides(slides, changes); }
    void fileNew(QVariantMap params) override { m_inner->fileNew(params); }

private:
    // Compares pointers, not slide contents. A slide that is not found also gives 0, so the result
    // alone does not tell it from the first slide.
    int indexOf(IZBSlide *slide)
    {
        for (int i = 0; i < m_inner->getSlideCount(); ++i) {
            if (m_inner->getSlide(i) == slide)
                return i;
        }
        return 0;
    }

    ExamplePresentation *m_inner;
    std::function<void(IZBSlide *)> m_changed;
};

// The slide strip beside the canvas, in the prepare mode so that cut, copy
// and paste are offered; the host adds a slide for "New slide".
void openThumbnails(DemoWindow &window)
{
    // The object name set below marks the dock as built. A second call only shows it again, which
    // keeps the connections further down from being made twice.
    if (auto *dock = window.findChild<QDockWidget *>(QStringLiteral("thumbnails"))) {
        dock->show();
        return;
    }
    ExampleApplication *app = window.app();
    app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));

    auto *dock = new QDockWidget(QCoreApplication::translate("DemoHost", "Slides"), &window);
    dock->setObjectName(QStringLiteral("thumbnails"));
    auto *panel = new QWidget(dock);
    auto *layout = new QVBoxLayout(panel);
    auto *newSlide = new QPushButton(QCoreApplication::translate("DemoHost", "New slide"), panel);
    // Made without a parent; adding it to the panel's layout gives it one, and the dock then owns
    // the whole panel.
    auto *strip = new ZBThumbnailListWidget;
    layout->addWidget(newSlide);
    layout->addWidget(strip);
    dock->setWidget(panel);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);

    // Brings canvas, strip and log to the same slide. A slide the presentation does not hold, null
    // included, leaves the canvas index alone but is still passed to the strip.
    const auto select = [&window, app, strip](IZBSlide *slide) {
        for (int i = 0; i < app->presentation()->getSlideCount(); ++i) {
            if (app->presentation()->getSlide(i) == slide)
                app->canvas()->setActiveIndex(i);
        }
        strip->setListItemSelected(slide);
        window.log(QStringLiteral("strip: active slide %1").arg(slide ? slide->getParameters(QStringLiteral("ID")).toString()
                                                                       : QStringLiteral("none")));
    };
    // Created after the strip, so it goes after the strip too.
    auto *presentation = new FollowingPresentation(app->presentation(), select, dock);

    strip->setIZBApplication(app);
    QVariantMap map;
    map.insert(QStringLiteral("Menu_ID_List"),
               QStringList({QStringLiteral("ID_SLIDE_CUT"), QStringLiteral("ID_SLIDE_COPY"), QStringLiteral("ID_SLIDE_PASTE"),
                            QStringLiteral("ID_SLIDE_DELETE"), QStringLiteral("ID_SLIDE_UP"), QStringLiteral("ID_SLIDE_DOWN"),
                            QStringLiteral("ID_SLIDE_TOP"), QStringLiteral("ID_SLIDE_BOTTOM")}));
    map.insert(QStringLiteral("ItemSelectedStyleSheet"), QStringLiteral("QLabel{color:#3aa501;font-size:12px;font-weight:bold;}"));
    map.insert(QStringLiteral("PenColorSelected"), QStringLiteral("#3aa501"));
    map.insert(QStringLiteral("PenColorUnselected"), QStringLiteral("#c8c8c8"));
    strip->init(map);
    // The strip gets the wrapper and not the application's own presentation, so that its deletes
    // and moves come back through the select callback.
    strip->bindPresentation(app->canvas(), presentation);
    select(app->presentation()->getSlide(0));

    QObject::connect(strip, &ZBThumbnailListWidget::sigCurrentListItemPressed, strip, select);
    // The click only asks the strip for an item of this colour. The slide itself is made by the
    // handler below, once ID_ZB_SLIDE_NEW reaches the command target.
    QObject::connect(newSlide, &QPushButton::clicked, strip, [strip] { strip->addListItem(QStringLiteral("#e3e3e3")); });
    // The host answers the strip's request for a new slide.
    QObject::connect(app->commandTarget(), &RecordingCommandTarget::commandProcessed, strip,
                     [app, strip](const QString &id, const QVariantMap &params) {
                         if (id != QLatin1String("ID_ZB_SLIDE_NEW"))
                             return;
                         // Appended straight to the application's presentation, past the wrapper,
                         // so no callback runs and the strip has to be told of the slide below.
                         ExampleSlide *slide = app->presentation()->appendSlide();
                         // The colour is written before the strip receives the slide; a request
                         // without one leaves the slide's own value.
                         if (params.contains(QStringLiteral("BackColor")))
                             slide->setParameters(QStringLiteral("BackColor"), params.value(QStringLiteral("BackColor")));
                         strip->processAddListItems({slide});
                     });
}

// The strip's page menu, opened below the highlighted row's menu button as
// a tap on it does. The menu runs modally: it opens once this call has
// returned.
void openPageMenu(DemoWindow &window)
{
    openThumbnails(window);
    auto *strip = window.findChild<ZBThumbnailListWidget *>();
    if (!strip)
        return;
    // With the strip as context, the call is dropped if the strip is destroyed first.
    QTimer::singleShot(0, strip, [strip]() {
        // Used when no button in the strip is visible: a point just inside its top left corner, in
        // screen coordinates.
        QPoint at = strip->mapToGlobal(QPoint(20, 20));
        for (QPushButton *button : strip->findChildren<QPushButton *>()) {
            if (button->isVisible()) {
                at = button->mapToGlobal(QPoint(0, button->height()));
                break;
            }
        }
        strip->setPageMenuPoint(at);
    });
}

}

static const DemoRegistration thumbnails({QStringLiteral("thumbnails"), QStringLiteral("Slide thumbnails"), &openThumbnails});
static const DemoRegistration pageMenu({QStringLiteral("pagemenu"), QStringLiteral("Slide thumbnails, page menu"), &openPageMenu});
