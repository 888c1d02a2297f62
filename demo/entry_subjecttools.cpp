// SPDX-License-Identifier: LGPL-2.1-or-later
#include "canvasplaceholder.h"
#include "demofilemenu.h"
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "examplesubjecttools.h"
#include "filemenu.h"
#include "zbpopupview.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QMatrix>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Adds the subject tools pop-up to the demo, with a dock to open it and extra states that open it
// at a given group. One host per window joins the parts. A subject change travels through the
// frame: whoever writes the parameter, the host hears of it, logs it and tells the pop-up,
// together with the value before. Items travel from the canvas, whose handler gives the host each
// added item and its options to draw as a placeholder.
const QString kSubject = QStringLiteral("frameSubject");

// The host's side of the subject tools: a dock that opens the pop-up, a
// File menu whose subject items switch the subject, and the canvas, where
// a created item shows as a placeholder where its options put it.
class SubjectToolsHost : public QObject
{
public:
    explicit SubjectToolsHost(DemoWindow &window)
        : QObject(&window)
        , m_window(window)
        , m_view(new ZBSubjectView(&window))
    {
        // Must match the name subjectToolsHost() looks for, or each call would build a second
        // pop-up and dock.
        setObjectName(QStringLiteral("subjectToolsHost"));
        ExampleApplication *app = window.app();
        ExampleSubjectTools::install(app->moduleManager());
        app->canvas()->setItemAddedHandler(
            [this](IZBPrimitiveItem *item, const QVariantMap &options) { showPlaceholder(item, options); });

        m_view->setIZBApplication(app);
        m_view->setWindowDelegate(app->windowDelegate());
        m_view->init(QVariantMap());

        auto *dock = new QDockWidget(QStringLiteral("Subject tools host"), &window);
        dock->setObjectName(QStringLiteral("subjectToolsHostDock"));
        auto *controls = new QWidget(dock);
        auto *layout = new QVBoxLayout(controls);
        auto *open = new QPushButton(QStringLiteral("Open the subject tools"), controls);
        auto *remain = new QCheckBox(QStringLiteral("Show again when deactivated"), controls);
        // Checked before the signal is connected, so this first setting does not call setRemain().
        remain->setChecked(true);
        auto *file = new QPushButton(QStringLiteral("File"), controls);
        m_fileMenu = DemoFileMenu::create(&window, app, ExampleSubjectTools::subjects(), false);
        layout->addWidget(open);
        layout->addWidget(remain);
        layout->addWidget(file);
        layout->addStretch(1);
        dock->setWidget(controls);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);

        connect(open, &QPushButton::clicked, this, [this]() { showView(); });
        connect(remain, &QCheckBox::toggled, this, [this](bool on) { m_view->setRemain(on); });
        // The button's lower left corner in screen coordinates, so the menu drops down beneath it.
        connect(file, &QPushButton::clicked, this, [this, file]() {
            DemoFileMenu::show(m_fileMenu, file->mapToGlobal(QPoint(0, file->height())), false);
        });
        // The menu's subject items store the subject and tell nobody: the
        // host passes the change on.
        m_subject = app->frame()->getParameters(kSubject);
        // The signal fires for every written parameter, hence the test of the key. m_subject has
        // to be filled before this, or the first change would report an empty previous value.
        connect(app->frame(), &ExampleFrame::parameterWritten, this, [this](const QString &key, const QVariant &value) {
            if (key == kSubject)
                subjectStored(value);
        });
    }

    void showView()
    {
        // The pop-up is placed when it comes up from hidden; one that is showing stays where it
        // was dragged.
        if (!m_view->isVisible())
            m_view->move(m_window.centralWidget()->mapToGlobal(QPoint(20, 60)));
        m_view->show();
        m_view->raise();
    }

    // The pop-up of `subject` with its group `index` (from 0) open, as a
    // teacher leaves it after choosing the subject in the File menu and
    // a click on the heading.
    void showGroup(const QString &subject, int index)
    {
        // No word to the pop-up is needed here, as the stored parameter comes back through
        // parameterWritten. It has to happen before the search below, which should meet the groups
        // of the new subject.
        if (m_window.app()->frame()->getParameters(kSubject).toString() != subject)
            DemoHost::storeSubject(m_window, subject);
        showView();
        auto *area = m_view->findChild<QScrollArea *>();
        QWidget *panel = area ? area->widget() : nullptr;
        if (!panel)
            return;
        int heading = 0;
        // Headings are the direct children with a non-empty "type"; the tools inside a group lie
        // deeper or lack it. The count rises for headings alone, as && stops early on other
        // buttons. For index 1 the first heading compares 0 and the second compares 1 and matches.
        // An index past the last heading opens nothing.
        for (QToolButton *button : panel->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!button->property("type").toString().isEmpty() && heading++ == index) {
                // A click toggles, so a group that is already open is left alone rather than
                // closed.
                if (!button->isChecked())
                    button->click();
                return;
            }
        }
    }

private:
    // The signal carries the new value alone, so the old one is taken from m_subject. That is
    // updated before the pop-up is told, so a further write during the call would find the right
    // previous value.
    void subjectStored(const QVariant &subject)
    {
        const QVariant previous = m_subject;
        m_subject = subject;
        m_window.log(QStringLiteral("subject: %1").arg(subject.toString()));
        m_view->slotStateChanged(kSubject, previous, subject);
    }

    void showPlaceholder(IZBPrimitiveItem *item, const QVariantMap &options)
    {
        const QRectF box = item->getParameters(QStringLiteral("BoundingBox")).toRectF();
        // The item's own box is moved and scaled by the matrix from the options: a box of 100x50
        // at 0,0, doubled and shifted by 30,40, lands at 30,40 with 200x100. Without that option
        // the value is an identity matrix and the box stays as it is. For a rotation, mapRect()
        // gives the upright rectangle around the result.
        const QRect placed = options.value(QStringLiteral("combineMatrix")).value<QMatrix>().mapRect(box).toRect();
        DemoHost::showCanvasPlaceholder(m_window, item->getParameters(QStringLiteral("Type")).toString(), placed);
        m_window.logCommand(QStringLiteral("canvas addItem"), item->getParameters(QStringLiteral("Type")).toString(),
                            {{QStringLiteral("at"), QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y())
                                                         .arg(placed.width()).arg(placed.height())}});
    }

    DemoWindow &m_window;
    ZBSubjectView *m_view;
    ZBFileMenu *m_fileMenu = nullptr;
    // The subject last seen, kept to serve as the previous value at the next change.
    QVariant m_subject;
};

// The cast rests on the object name alone, since the class has no meta-object of its own to check
// against.
SubjectToolsHost *subjectToolsHost(DemoWindow &window)
{
    auto *host = static_cast<SubjectToolsHost *>(window.findChild<QObject *>(QStringLiteral("subjectToolsHost")));
    return host ? host : new SubjectToolsHost(window);
}

void openSubjectTools(DemoWindow &window)
{
    subjectToolsHost(window)->showView();
}

// Makes a state from plain literals. The lambda keeps its own copies of the id and the index,
// because it runs long after this function has returned.
DemoState groupState(const char *name, const char *subject, int index)
{
    const QString id = QLatin1String(subject);
    return {QLatin1String(name), [id, index](DemoWindow &window) { subjectToolsHost(window)->showGroup(id, index); }};
}

} // namespace

// The numbers count a subject's headings from 0, so "optics" opens the third group of physics.
// They follow the order of the headings in the pop-up and must change with it.
static const DemoRegistration subjectTools({QStringLiteral("subjecttools"), QStringLiteral("Subject tools pop-up"),
                                            &openSubjectTools,
                                            {groupState("electricity", "IDR_SUBJECT_PHYS_TOOLBAR", 1),
                                             groupState("optics", "IDR_SUBJECT_PHYS_TOOLBAR", 2),
                                             groupState("maths", "IDR_SUBJECT_MATH_TOOLBAR", 0),
                                             groupState("functions", "IDR_SUBJECT_MATH_TOOLBAR", 1),
                                             groupState("chinese", "IDR_SUBJECT_CHINESE_TOOLBAR", 0),
                                             groupState("writing", "IDR_SUBJECT_CHINESE_TOOLBAR", 1)}});
