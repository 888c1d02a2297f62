// SPDX-License-Identifier: LGPL-2.1-or-later
#include "slidesettingdemo.h"

#include "demowindow.h"
#include "exampleapplication.h"
#include "examplecontextmenuhost.h"
#include "exampleselectionview.h"
#include "exampleslidesettinghost.h"
#include "platform/zbcanvas.h"
#include "settingdockwidget.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts a slide view, a bar of buttons and a setting dock together in one widget that covers the
// demo window's canvas. open() creates it at first and reuses it later; the constructor builds the
// hosts, then the view on top of them, then the layout. Buttons act through setMode() and the
// slide host, whose signals connectLog() writes to the window's log. The mode itself is kept by
// the application's frame, and the two names here are what the buttons ask for.
const QString kPrepare = QStringLiteral("ID_MODE_PREPARE");
const QString kTeaching = QStringLiteral("ID_MODE_TEACHING");

}

// The canvas holds at most one demo made this way: an existing one is found among its direct
// children, hidden or not, and shown again. The canvas is its parent and so owns it.
SlideSettingDemo *SlideSettingDemo::open(DemoWindow &window, const QString &mode)
{
    QWidget *canvas = window.centralWidget();
    auto *demo = canvas->findChild<SlideSettingDemo *>(QString(), Qt::FindDirectChildrenOnly);
    if (!demo) {
        // The dock starts in the mode asked for.
        window.app()->frame()->setFrameMode(mode);
        demo = new SlideSettingDemo(window);
    }
    demo->setMode(mode);
    // The event filter only reacts to later resizes, so the first size is set here.
    demo->setGeometry(canvas->rect());
    demo->show();
    demo->raise();
    return demo;
}

// The order matters: the lesson's objects are added before the slide host is built, and the view
// needs both hosts. The bar must exist before showPageNumber() or setMode() runs, as makeBar()
// creates the label and the buttons they use.
SlideSettingDemo::SlideSettingDemo(DemoWindow &window)
    : QWidget(window.centralWidget())
    , m_window(window)
    , m_dock(new SettingDockWidget)
{
    // A child widget paints no background by default, and the canvas would show through.
    setAutoFillBackground(true);
    ExampleApplication *app = window.app();
    ExampleSlideSettingHost::addLessonObjects(app->presentation());
    // Makes the dock a plain child, placed by the layout below at the right edge instead of in a
    // main window's dock area.
    m_dock->setParent(this);
    m_slideHost = new ExampleSlideSettingHost(app, m_dock, this);
    m_menuHost = new ExampleContextMenuHost(app, this);
    m_view = new ExampleSelectionView(m_slideHost, m_menuHost);
    m_view->setCanvas(app->canvas());
    m_view->setMinimumSize(480, 270);
    // Transitions play over the slide view: it is the canvas's widget.
    app->setCanvasWidget(m_view);
    auto *canvas = new ZBCanvas(this);
    canvas->setWidget(m_view);
    // Connected before setUp(), so that signals sent during the set-up reach the log too.
    connectLog();
    m_slideHost->setUp(canvas, ExampleSlideSettingHost::initMap(app));

    // The slide sits on a darker desk, so its edges show.
    auto *desk = new QWidget(this);
    // Without this the palette's window colour would not be painted.
    desk->setAutoFillBackground(true);
    QPalette deskColours = desk->palette();
    deskColours.setColor(QPalette::Window, QColor("#a6a6a6"));
    desk->setPalette(deskColours);
    auto *deskLayout = new QVBoxLayout(desk);
    deskLayout->setContentsMargins(16, 16, 16, 16);
    // The layout makes the desk the view's parent.
    deskLayout->addWidget(m_view);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeBar());
    // The stretch gives the desk all the height the bar doesn't need.
    column->addWidget(desk, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(column, 1);
    layout->addWidget(m_dock);
    showPageNumber();
    // The demo covers the canvas whatever its size.
    parentWidget()->installEventFilter(this);
}

// Creates m_prepare, m_teaching and m_page, which other methods use without a check. Everything
// made here belongs to the bar.
QWidget *SlideSettingDemo::makeBar()
{
    auto *bar = new QWidget(this);
    m_prepare = new QPushButton(tr("Preparation"), bar);
    m_teaching = new QPushButton(tr("Teaching"), bar);
    // A button group is exclusive by default, so checking one mode button unchecks the other.
    auto *modes = new QButtonGroup(bar);
    for (QPushButton *button : {m_prepare, m_teaching}) {
        button->setCheckable(true);
        modes->addButton(button);
    }
    // Uses clicked, which setChecked() does not send, so setMode() can update the buttons without
    // calling itself again.
    connect(m_prepare, &QPushButton::clicked, this, [this]() { setMode(kPrepare); });
    connect(m_teaching, &QPushButton::clicked, this, [this]() { setMode(kTeaching); });
    auto *previous = new QPushButton(tr("Previous page"), bar);
    auto *next = new QPushButton(tr("Next page"), bar);
    // The label doesn't follow the host by itself, so each page turn must refresh it, after the
    // turn.
    connect(previous, &QPushButton::clicked, this, [this]() {
        m_slideHost->turnPage(-1);
        showPageNumber();
    });
    connect(next, &QPushButton::clicked, this, [this]() {
        m_slideHost->turnPage(1);
        showPageNumber();
    });
    m_page = new QLabel(bar);
    auto *hint = new QLabel(tr("Click an object (Shift or Ctrl adds it), right-click it for its menu, "
                               "double-click it to follow its link."),
                            bar);
    hint->setWordWrap(true);

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_prepare);
    layout->addWidget(m_teaching);
    layout->addSpacing(16);
    layout->addWidget(previous);
    layout->addWidget(m_page);
    layout->addWidget(next);
    layout->addSpacing(16);
    layout->addWidget(hint, 1);
    return bar;
}

// The connections have the demo as context and end with it. The lambdas capture a plain pointer to
// the window, which must outlive the demo.
void SlideSettingDemo::connectLog()
{
    DemoWindow *window = &m_window;
    connect(m_dock, &SettingDockWidget::signalEffcectItemsStart, this, [window](const QVariantMap &params) {
        window->logCommand(QStringLiteral("setting dock preview"), QString(), params);
    });
    connect(m_dock, &SettingDockWidget::signalEffcectWindowItemsSelect, this, [window](const QStringList &effects) {
        window->log(QStringLiteral("setting dock: animations chosen in the list: %1").arg(effects.join(QStringLiteral(", "))));
    });
    connect(m_slideHost, &ExampleSlideSettingHost::slideChanged, this, [window](const QString &slide, const QString &key, const QVariant &value) {
        // The host writes the effect selection itself at every selection.
        if (key != QLatin1String("selectedAnimations"))
            window->log(QStringLiteral("%1: %2 = %3").arg(slide, key, value.toString()));
    });
    connect(m_slideHost, &ExampleSlideSettingHost::followingAnimationsStarted, this, [window](const QString &slide, const QStringList &animations) {
        window->log(QStringLiteral("%1: the host starts the following animations: %2")
                        .arg(slide, animations.isEmpty() ? QStringLiteral("none") : animations.join(QStringLiteral(", "))));
    });
    window->logMenuHost(m_menuHost);
}

// The frame is changed, and the change logged, only when it reports another mode. The buttons are
// set in either case, which brings them into line when open() has already put the frame in this
// mode.
void SlideSettingDemo::setMode(const QString &mode)
{
    ExampleFrame *frame = m_window.app()->frame();
    if (frame->getParameters(QStringLiteral("frameMode")).toString() != mode) {
        frame->setFrameMode(mode);
        m_window.log(QStringLiteral("frame mode: ") + mode);
    }
    // An exclusive group refuses to uncheck its checked button, so going from preparation to
    // teaching this call does nothing, and the next line's check moves the mark over. A mode that
    // is neither of the two leaves the mark where it was.
    m_prepare->setChecked(mode == kPrepare);
    m_teaching->setChecked(mode == kTeaching);
}

// Selects by object name through the host, with no mouse events sent to the view.
void SlideSettingDemo::selectFirstTwo()
{
    m_slideHost->select({QStringLiteral("rectangle"), QStringLiteral("text")});
}

// Pages count from 0 in the host and from 1 for the reader: page 0 of 3 reads "Page 1 of 3".
void SlideSettingDemo::showPageNumber()
{
    m_page->setText(tr("Page %1 of %2")
                        .arg(m_slideHost->currentPage() + 1)
                        .arg(m_window.app()->presentation()->getSlideCount()));
}

bool SlideSettingDemo::eventFilter(QObject *watched, QEvent *event)
{
    // The canvas already has its new size when the resize event arrives, so its rectangle can be
    // taken over directly.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is passed on, not swallowed, so the canvas still handles its own resize.
    return QWidget::eventFilter(watched, event);
}
