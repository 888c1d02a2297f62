// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demopointer.h"
#include "demoregistry.h"
#include "demowindow.h"
#include "insertedpicture.h"

#include "exampleapplication.h"
#include "tools/zbareascreenshot.h"
#include "tools/zbscreenshottoolpanel.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

// A rectangle capture as the capture panel starts it; the host logs the
// saved picture's path (empty: cancelled). The overlay is kept for the
// next capture, as the panel keeps it.
static void startRectangleCapture(DemoWindow &window)
{
    auto *overlay = window.findChild<ZBAreaScreenShot *>();
    if (!overlay) {
        overlay = new ZBAreaScreenShot(&window);
        overlay->setApp(window.app());
        overlay->grabScreen();
        overlay->initButtons(0);
        QObject::connect(overlay, &ZBAreaScreenShot::sigSendEventToApp, &window, [&window](const QString &path) {
            window.log(path.isEmpty() ? QStringLiteral("screen capture cancelled")
                                      : QStringLiteral("screen capture saved: %1").arg(path));
        });
    } else {
        overlay->initButtons(0);
        overlay->grabScreen();
    }
    overlay->raise();
    overlay->show();
}

// An area dragged out over the overlay, as a teacher marks what to keep.
static void dragCaptureArea(DemoWindow &window)
{
    auto *overlay = window.findChild<ZBAreaScreenShot *>();
    if (!overlay)
        return;
    const QSize size = overlay->size();
    DemoPointer::drag(overlay, QPoint(size.width() * 3 / 10, size.height() / 4),
                      QPoint(size.width() * 6 / 10, size.height() * 11 / 20));
}

namespace {

// The host's side of the capture panel: a dock with the button that opens
// the panel and a switch for screen annotation mode; new slides are made
// and inserted pictures shown on the canvas, as a real host would.
class CaptureHost : public QObject
{
public:
    explicit CaptureHost(DemoWindow &window)
        : QObject(&window)
        , m_window(window)
        , m_panel(std::make_unique<ZBScreenshotToolpanel>(&window))
    {
        setObjectName(QStringLiteral("captureHost"));
        ExampleApplication *app = window.app();
        m_panel->setIZBApplication(app);
        m_panel->init(QVariantMap());
        m_panel->setCanvas(app->canvas(), app->windowDelegate());
        m_panel->retranslateUi();

        auto *dock = new QDockWidget(QStringLiteral("Screen capture host"), &window);
        dock->setObjectName(QStringLiteral("captureHostDock"));
        auto *controls = new QWidget(dock);
        auto *layout = new QVBoxLayout(controls);
        auto *open = new QPushButton(QStringLiteral("Open the capture panel"), controls);
        auto *annotation = new QCheckBox(QStringLiteral("Screen annotation over the desktop"), controls);
        layout->addWidget(open);
        layout->addWidget(annotation);
        layout->addStretch(1);
        // Inserted pictures show on the canvas, at a third of its size.
        m_picture = new QLabel(window.centralWidget());
        m_picture->setFrameShape(QFrame::Box);
        m_picture->hide();
        dock->setWidget(controls);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);

        connect(open, &QPushButton::clicked, this, [this]() { showPanel(); });
        connect(annotation, &QCheckBox::toggled, this, [this, app](bool on) {
            // Leaving annotation goes back to the mode it began in.
            const QString previous = app->frame()->getParameters(QStringLiteral("frame_PreMode")).toString();
            app->frame()->setFrameMode(on ? QStringLiteral("ID_SLIDE_NEW_TRANSPARENT")
                                          : previous.isEmpty() ? QStringLiteral("ID_MODE_TEACHING") : previous);
            m_panel->showButton();
        });
        connect(app->windowDelegate(), &ExampleWindowDelegate::commandSent, this,
                [this, annotation](const QString &command, const QVariantMap &params) {
                    m_window.logCommand(QStringLiteral("window"), command, params);
                    if (command == QLatin1String("ID_SLIDE_EXIT_TRANSPARENT"))
                        annotation->setChecked(false);
                });
        connect(app->commandTarget(), &RecordingCommandTarget::commandProcessed, this,
                [app](const QString &command, const QVariantMap &) {
                    if (command != QLatin1String("ID_ZB_SLIDE_NEW"))
                        return;
                    app->presentation()->appendSlide();
                    app->canvas()->setActiveIndex(app->presentation()->getSlideCount() - 1);
                });
        connect(app->moduleManager(), &RecordingModuleManager::called, this,
                [this](const QString &name, const QVariantMap &params) {
                    if (name == QLatin1String("createItem"))
                        showInserted(params.value(QStringLiteral("request")).toMap());
                });
    }

    void showPanel()
    {
        m_panel->show();
        m_panel->raise();
    }

private:
    void showInserted(const QVariantMap &request)
    {
        const QString path = request.value(QStringLiteral("MultiMediaFile")).toString();
        const QPixmap picture = insertedPicture(m_window, path, 3);
        if (picture.isNull())
            return;
        m_picture->setPixmap(picture);
        m_picture->adjustSize();
        // Top right, clear of the panel that opens at the top left.
        m_picture->move(m_window.centralWidget()->width() - m_picture->width() - 20, 20);
        m_picture->show();
        m_picture->raise();
        m_window.log(QStringLiteral("picture %1 shown on slide %2 of %3").arg(path).arg(activeSlideNumber()).arg(
            m_window.app()->presentation()->getSlideCount()));
    }

    int activeSlideNumber() const
    {
        ExampleApplication *app = m_window.app();
        IZBSlide *active = app->canvas()->getActiveSlide();
        for (int i = 0; i < app->presentation()->getSlideCount(); ++i) {
            if (app->presentation()->getSlide(i) == active)
                return i + 1;
        }
        return 0;
    }

    DemoWindow &m_window;
    // A top-level window of its own: the host deletes it.
    std::unique_ptr<ZBScreenshotToolpanel> m_panel;
    QLabel *m_picture = nullptr;
};

void openCapturePanel(DemoWindow &window)
{
    auto *host = static_cast<CaptureHost *>(window.findChild<QObject *>(QStringLiteral("captureHost")));
    if (!host)
        host = new CaptureHost(window);
    host->showPanel();
}

} // namespace

static const DemoRegistration capture({QStringLiteral("capture"), QStringLiteral("Rectangle screen capture"),
                                       &startRectangleCapture, {{QStringLiteral("area"), &dragCaptureArea}}});
static const DemoRegistration capturePanel({QStringLiteral("capturepanel"), QStringLiteral("Screen capture panel"),
                                            &openCapturePanel});
