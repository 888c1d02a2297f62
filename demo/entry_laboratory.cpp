// SPDX-License-Identifier: LGPL-2.1-or-later
#include "canvasplaceholder.h"
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "exampleflashbox.h"
#include "exampleimagecuthost.h"
#include "exampleitem.h"
#include "zblaboratorynailpanel.h"

#include <QDockWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Adds the laboratory to the demo: a dock opens the experiment panel, and an experiment made there
// is drawn on the canvas as a placeholder. One host object per window ties this together; it is
// built at the first use and found again by its object name. Subject changes run from the File
// menu through the stored parameter to the panel. Insertions run the other way: the module manager
// reports a call, and the host then looks at the manager's list of created items to see what came
// of it.
const QString kSubject = QStringLiteral("frameSubject");
const QString kFlashBox = QStringLiteral("ID_ITEM_FLASHBOX");

// The demo's experiment tree has these three; mathematics has none, so it
// shows the no-experiment page.
const QStringList kSubjects = {QStringLiteral("IDR_SUBJECT_PHYS_TOOLBAR"), QStringLiteral("IDR_SUBJECT_CHEM_TOOLBAR"),
                               QStringLiteral("IDR_SUBJECT_BIOLOGY_TOOLBAR"), QStringLiteral("IDR_SUBJECT_MATH_TOOLBAR")};

// The host's side of the laboratory: a dock that opens the panel, a File
// menu whose subject items switch the subject, and the canvas, where an
// inserted experiment shows as a placeholder.
class LaboratoryHost : public QObject
{
public:
    // Being a child of the window, the host is deleted with it and can be found among its children
    // by laboratoryHost().
    explicit LaboratoryHost(DemoWindow &window)
        : QObject(&window)
        , m_window(window)
    {
        // laboratoryHost() searches for exactly this name; if the two differ, each call builds
        // another host with another dock.
        setObjectName(QStringLiteral("laboratoryHost"));
        ExampleApplication *app = window.app();
        ExampleFlashBox::install(app->moduleManager(), app->frame());
        connect(app->moduleManager(), &RecordingModuleManager::called, this,
                [this](const QString &name, const QVariantMap &params) {
                    if (name == QLatin1String("createItem") && params.value(QStringLiteral("itemType")) == kFlashBox)
                        showPlaceholder();
                });

        // The panel gets the subject stored at this moment; later choices in the File menu reach
        // it through chooseSubject().
        const QString subject = app->frame()->getParameters(kSubject).toString();
        m_panel = new ZBLaboratoryNailPanel(&window, subject);
        m_panel->setIZBApplication(app);
        // The subject shows in white beside the title: the host gives the
        // bar its edition's colour. The title itself is dark grey, so it
        // sits on a white plate of its own (the only label of the bar with
        // a fixed height), and the close button is the dialogs' one, which
        // reads on colour.
        const QString imageDir = app->frame()->getParameters(QStringLiteral("imageDir")).toString();
        // The map starts from the image-cut panel's settings; insert() replaces the value of a key
        // that is already there, so the entries below win over those.
        QVariantMap spec = ExampleImageCutHost::panelSpec(imageDir);
        const bool lumora = app->frame()->getParameters(QStringLiteral("AppName")).toString() == QLatin1String("Lumora");
        spec.insert(QStringLiteral("TitlePanel_StyleSheet"),
                    QStringLiteral("ZBPanelTitle{background-color: %1;}"
                                   "ZBPanelTitle QLabel[minimumHeight=\"30\"]{background-color: #ffffff; border-radius: 4px; padding: 0px 8px;}")
                        .arg(lumora ? QStringLiteral("#da3b01") : QStringLiteral("#3aa501")));
        spec.insert(QStringLiteral("btnCloseIcon"), imageDir + QStringLiteral("other/ID_SYSTEM_SETUP_CLOSE.png"));
        m_panel->init(spec);

        auto *dock = new QDockWidget(QStringLiteral("Laboratory host"), &window);
        dock->setObjectName(QStringLiteral("laboratoryHostDock"));
        auto *controls = new QWidget(dock);
        auto *layout = new QVBoxLayout(controls);
        auto *open = new QPushButton(QStringLiteral("Open the laboratory"), controls);
        auto *file = new QToolButton(controls);
        file->setText(QStringLiteral("File"));
        file->setPopupMode(QToolButton::InstantPopup);
        auto *fileMenu = new QMenu(file);
        QMenu *subjects = fileMenu->addMenu(QStringLiteral("Subject"));
        // The id is copied into the lambda because the action fires long after the loop has ended.
        // It is also the translation key: without a translation, tr() returns the id itself as the
        // menu text.
        for (const QString &id : kSubjects)
            subjects->addAction(QObject::tr(id.toUtf8().constData()), this, [this, id]() { chooseSubject(id); });
        file->setMenu(fileMenu);
        layout->addWidget(open);
        layout->addWidget(file);
        layout->addStretch(1);
        dock->setWidget(controls);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        connect(open, &QPushButton::clicked, this, [this]() { showPanel(); });
    }

    void showPanel()
    {
        // A panel that is already showing keeps its place, so pressing the button again raises it
        // where the user left it.
        if (!m_panel->isVisible())
            m_panel->move(m_window.centralWidget()->mapToGlobal(QPoint(40, 40)));
        m_panel->show();
        m_panel->raise();
        m_panel->activateWindow();
    }

    // Opens the first chapter of the navigation, as a click on it does.
    void openFirstChapter()
    {
        // Buttons are picked by the exact class name of their direct parent, so a subclass of that
        // widget or a button nested deeper does not match. A child of a hidden panel is not
        // visible either, so nothing is clicked until the panel shows.
        for (QToolButton *button : m_panel->findChildren<QToolButton *>()) {
            const QWidget *parent = button->parentWidget();
            if (button->isVisible() && parent && qstrcmp(parent->metaObject()->className(), "ZBLaboratoryNavigation") == 0) {
                button->click();
                return;
            }
        }
    }

private:
    // The old value must come from storeSubject(), since the parameter already holds the new one
    // when the panel is told.
    void chooseSubject(const QString &subject)
    {
        const QVariant previous = DemoHost::storeSubject(m_window, subject);
        m_panel->slotStateChanged(kSubject, previous, subject);
    }

    // The module manager's signal tells that a call was made, not that it gave an item. The last
    // created item counts if it is a flash box and not the one shown before; otherwise the call
    // added nothing to draw.
    void showPlaceholder()
    {
        const QVector<ExampleItem *> items = m_window.app()->moduleManager()->createdItems();
        if (items.isEmpty() || items.last()->getParameters(QStringLiteral("Type")).toString() != kFlashBox
            || items.last() == m_lastShown) {
            m_window.log(QStringLiteral("no flash item made"));
            return;
        }
        m_lastShown = items.last();
        const QString name = m_lastShown->getParameters(QStringLiteral("ID")).toString();
        // Placeholders step down and right by 24 pixels and start over after eight: the third gets
        // 24 * 2 = 48 and is shifted by 108 and 128, the ninth gets 0 again.
        const int offset = 24 * (m_placed++ % 8);
        DemoHost::showCanvasPlaceholder(
            m_window, QStringLiteral("Flash: %1").arg(name),
            m_lastShown->getParameters(QStringLiteral("BoundingBox")).toRectF().toRect().translated(60 + offset, 80 + offset));
        m_window.logCommand(QStringLiteral("canvas addItem"), kFlashBox,
                            {{QStringLiteral("file"), m_lastShown->getParameters(QStringLiteral("MultiMediaFile"))}});
    }

    DemoWindow &m_window;
    ZBLaboratoryNailPanel *m_panel = nullptr;
    // Kept for comparing with the newest item, so one item is not drawn twice.
    ExampleItem *m_lastShown = nullptr;
    int m_placed = 0;
};

// The class has no meta-object of its own for qobject_cast to check, so the cast relies on the
// object name: no other child of the window may carry it.
LaboratoryHost *laboratoryHost(DemoWindow &window)
{
    auto *host = static_cast<LaboratoryHost *>(window.findChild<QObject *>(QStringLiteral("laboratoryHost")));
    return host ? host : new LaboratoryHost(window);
}

void openLaboratory(DemoWindow &window)
{
    laboratoryHost(window)->showPanel();
}

// Needs the panel open already: a host built by this call has a hidden panel, in which no button
// counts as visible.
void showFirstChapter(DemoWindow &window)
{
    laboratoryHost(window)->openFirstChapter();
}

} // namespace

// Constructed at program start; it hands over function pointers, and no host or panel exists until
// one of them is called with a window.
static const DemoRegistration laboratory({QStringLiteral("laboratory"), QStringLiteral("Subject laboratory"),
                                          &openLaboratory, {{QStringLiteral("chapter"), &showFirstChapter}}});
