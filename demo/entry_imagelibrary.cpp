// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demopointer.h"
#include "demoregistry.h"
#include "demowindow.h"
#include "insertedpicture.h"

#include "exampleapplication.h"
#include "localresourcewidget/zblocalimageresourcepanel.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace {

// The host's side of the image library: a dock with the button that opens
// it on the demo's picture library beside the program, and the canvas
// showing each inserted picture, as a real host would put it on the slide.
class ImageLibraryHost : public QObject
{
public:
    explicit ImageLibraryHost(DemoWindow &window)
        : QObject(&window)
        , m_window(window)
        , m_panel(std::make_unique<ZBLocalImageResourcePanel>(&window))
    {
        setObjectName(QStringLiteral("imageLibraryHost"));
        ExampleApplication *app = window.app();
        const QString imageDir = app->frame()->getParameters(QStringLiteral("imageDir")).toString();
        const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/library");
        m_panel->setIZBApplication(app);
        m_panel->init({{QStringLiteral("imageLib"), library},
                       {QStringLiteral("btnCloseIcon"), imageDir + QStringLiteral("other/ID_SYSTEM_SETUP_CLOSE.png")}});
        // The host names the panel; the toolbar's resource button says it.
        m_panel->setTitle(QObject::tr("ID_RESOURCE_LIBRARY"));
        m_panel->resize(760, 560);

        auto *dock = new QDockWidget(QStringLiteral("Image library host"), &window);
        dock->setObjectName(QStringLiteral("imageLibraryHostDock"));
        auto *controls = new QWidget(dock);
        auto *layout = new QVBoxLayout(controls);
        auto *open = new QPushButton(QStringLiteral("Open the image library"), controls);
        layout->addWidget(open);
        layout->addStretch(1);
        dock->setWidget(controls);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);

        connect(open, &QPushButton::clicked, this, [this]() { showPanel(); });
        connect(app->moduleManager(), &RecordingModuleManager::called, this,
                [this](const QString &name, const QVariantMap &params) {
                    if (name == QLatin1String("createItem"))
                        showInserted(params.value(QStringLiteral("request")).toMap());
                    else if (name == QLatin1String("executeAction"))
                        m_window.log(QStringLiteral("flash material handed to the host"));
                });
    }

    void showPanel()
    {
        const QPoint centre = m_window.mapToGlobal(m_window.rect().center());
        m_panel->move(centre.x() - m_panel->width() / 2, centre.y() - m_panel->height() / 2);
        m_panel->show();
        m_panel->raise();
    }

    // Clicks a folder of the library in the tree, once the tree has
    // listed it.
    void chooseFolder(const QString &name)
    {
        auto *view = m_panel->findChild<QTreeView *>();
        auto *model = view ? qobject_cast<QFileSystemModel *>(view->model()) : nullptr;
        if (!model)
            return;
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/library/") + name;
        QTimer::singleShot(300, view, [view, model, folder]() {
            const QModelIndex index = model->index(folder);
            view->scrollTo(index);
            DemoPointer::click(view->viewport(), view->visualRect(index).center());
        });
    }

private:
    // Each picture lands a little below and right of the one before.
    void showInserted(const QVariantMap &request)
    {
        const QString path = request.value(QStringLiteral("MultiMediaFile")).toString();
        const QPixmap pixmap = insertedPicture(m_window, path, 4);
        if (pixmap.isNull())
            return;
        auto *picture = new QLabel(m_window.centralWidget());
        picture->setFrameShape(QFrame::Box);
        picture->setPixmap(pixmap);
        picture->adjustSize();
        const int step = 30 * (m_inserted++ % 10);
        picture->move(60 + step, 60 + step);
        picture->show();
        m_window.log(QStringLiteral("picture %1 put on the canvas").arg(path));
    }

    DemoWindow &m_window;
    // A top-level window of its own: the host deletes it.
    std::unique_ptr<ZBLocalImageResourcePanel> m_panel;
    int m_inserted = 0;
};

ImageLibraryHost *imageLibraryHost(DemoWindow &window)
{
    auto *host = static_cast<ImageLibraryHost *>(window.findChild<QObject *>(QStringLiteral("imageLibraryHost")));
    return host ? host : new ImageLibraryHost(window);
}

void openImageLibrary(DemoWindow &window)
{
    imageLibraryHost(window)->showPanel();
}

// The library with one of its folders chosen.
void showFolder(DemoWindow &window)
{
    imageLibraryHost(window)->chooseFolder(QStringLiteral("Landscapes"));
}

} // namespace

static const DemoRegistration imageLibrary({QStringLiteral("imagelibrary"), QStringLiteral("Local image library"),
                                            &openImageLibrary, {{QStringLiteral("folder"), &showFolder}}});
