#include "demowindow.h"

#include "exampleapplication.h"

#include <QDockWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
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
            [this](const QString &id, const QVariantMap &params) {
                log(QStringLiteral("processCommand %1 %2").arg(id, QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact))));
            });
    connect(app->moduleManager(), &RecordingModuleManager::called, this,
            [this](const QString &name, const QVariantMap &params) {
                log(QStringLiteral("%1 %2").arg(name, QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact))));
            });

    menuBar()->addMenu(tr("&Widgets"));
    resize(1280, 800);
}

void DemoWindow::log(const QString &line)
{
    m_log->appendPlainText(line);
}
