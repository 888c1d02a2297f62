// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demowindow.h"

#include "demoregistry.h"

#include "exampleapplication.h"
#include "examplecontextmenuhost.h"
#include "examplepenboxhost.h"
#include "pen_shape/zbpenboxview.h"
#include "startup_widget/ovmmaintoolbar.h"

#include <QDockWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

DemoWindow::DemoWindow(ExampleApplication *app, QWidget *parent)
    : QMainWindow(parent)
    , m_app(app)
    , m_log(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("PanelForge demo host"));
    auto *canvas = new QWidget(this);
    app->setCanvasWidget(canvas);
    canvas->setAutoFillBackground(true);
    QPalette pal = canvas->palette();
    pal.setColor(QPalette::Window, QColor(app->frame()->getParameters(QStringLiteral("frameSlideBackColor")).toString()));
    canvas->setPalette(pal);
    auto *label = new QLabel(tr("Canvas of the host (%1)").arg(app->frame()->getParameters(QStringLiteral("AppName")).toString()), canvas);
    label->move(20, 20);
    setCentralWidget(canvas);

    m_log->setReadOnly(true);
    m_log->setMaximumBlockCount(500);
    auto *dock = new QDockWidget(tr("Commands received"), this);
    dock->setWidget(m_log);
    addDockWidget(Qt::BottomDockWidgetArea, dock);

    connect(app->commandTarget(), &RecordingCommandTarget::commandProcessed, this,
            [this](const QString &id, const QVariantMap &params) { logCommand(QStringLiteral("processCommand"), id, params); });
    connect(app->moduleManager(), &RecordingModuleManager::called, this,
            [this](const QString &name, const QVariantMap &params) { logCommand(QStringLiteral("module manager"), name, params); });

    QMenu *widgets = menuBar()->addMenu(tr("&Widgets"));
    for (const DemoEntry &entry : DemoRegistry::entries()) {
        const auto open = entry.open;
        widgets->addAction(entry.title, this, [this, open]() { open(*this); });
    }
}

void DemoWindow::logCommand(const QString &source, const QString &id, const QVariantMap &params)
{
    const QString json = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact));
    log(QStringLiteral("%1: %2 %3").arg(source, id, json));
}

void DemoWindow::logMenuHost(ExampleContextMenuHost *host)
{
    connect(host, &ExampleContextMenuHost::commandRefused, this, [this](const QString &command) { log(QStringLiteral("command not taken: ") + command); });
    connect(host, &ExampleContextMenuHost::linkFollowed, this, [this](const QString &type, const QVariant &value, bool followed) {
        log(QStringLiteral("link %1: %2 %3").arg(followed ? QStringLiteral("followed") : QStringLiteral("refused"), type, value.toString()));
    });
}

void DemoWindow::showMainToolbar()
{
    if (!m_mainToolbar) {
        m_mainToolbar = new OVMMainToolbar(this, QStringLiteral("ID_MODE_TEACHING"));
        m_mainToolbar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        m_mainToolbar->setIZBApplication(m_app);
        m_mainToolbar->initWidget();
        connect(m_mainToolbar, &OVMMainToolbar::signalClickButton, this,
                [this](const QString &id, const QVariantMap &params) { logCommand(QStringLiteral("signalClickButton"), id, params); });
        connect(m_mainToolbar, &OVMMainToolbar::signalToolBarMouseMove, this,
                [this](const QVariantMap &report) { logCommand(QStringLiteral("toolbar moved"), QString(), report); });

        m_penBox = new ZBPenBoxView(this);
        m_penBox->setIZBApplication(m_app);
        m_penHost = new ExamplePenBoxHost(m_mainToolbar, m_penBox, this);
        // Handwriting is recognised in the language the host runs in.
        ExampleFrame *frame = m_app->frame();
        m_penHost->initPenBox(ExamplePenBoxHost::initMap(frame->getParameters(QStringLiteral("imageDir")).toString()),
                              frame->getParameters(QStringLiteral("frameLanguage")).toString());
        connect(m_penHost, &ExamplePenBoxHost::brushApplied, this,
                [this](const QJsonObject &record) { logCommand(QStringLiteral("brush record"), QString(), record.toVariantMap()); });
    }
    const QRect area = centralWidget()->geometry();
    const QPoint bottomCentre = mapToGlobal(QPoint(area.center().x(), area.bottom()));
    m_mainToolbar->move(bottomCentre.x() - m_mainToolbar->width() / 2, bottomCentre.y() - m_mainToolbar->height() - 20);
    m_mainToolbar->show();
    m_mainToolbar->raise();
}

OVMMainToolbar *DemoWindow::mainToolbar() const
{
    return m_mainToolbar;
}

void DemoWindow::openPenBox()
{
    showMainToolbar();
    for (QToolButton *button : m_mainToolbar->findChildren<QToolButton *>()) {
        if (button->property("XMLData").toMap().value(QStringLiteral("ID")) == QLatin1String("IDR_MAIN_TOOLBAR_PEN_BOX")) {
            button->click();
            return;
        }
    }
}

void DemoWindow::showFirstToolTip()
{
    if (!m_mainToolbar)
        return;
    for (QToolButton *button : m_mainToolbar->findChildren<QToolButton *>()) {
        if (button->isVisible() && !button->toolTip().isEmpty() && button->property("XMLData").isValid()) {
            QToolTip::showText(button->mapToGlobal(QPoint(button->width() / 2, -button->height() / 2)), button->toolTip(), button);
            return;
        }
    }
}

void DemoWindow::log(const QString &line)
{
    m_log->appendPlainText(line);
}
