#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("panelforge-demo"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Save a picture of the screen to FILE and exit."),
                                  QStringLiteral("FILE"));
    QCommandLineOption language(QStringLiteral("language"), QStringLiteral("Language code (default: the setting)."),
                                QStringLiteral("CODE"));
    QCommandLineOption edition(QStringLiteral("edition"), QStringLiteral("Lumora or Slatewise."), QStringLiteral("NAME"),
                               QStringLiteral("Lumora"));
    QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Open a widget at start: one of %1.").arg(DemoRegistry::keys().join(QStringLiteral(", "))),
                            QStringLiteral("WIDGET"));
    parser.addOptions({screenshot, language, edition, open});
    parser.process(qapp);
    const DemoEntry *openAtStart = nullptr;
    if (parser.isSet(open)) {
        openAtStart = DemoRegistry::find(parser.value(open));
        if (!openAtStart) {
            fprintf(stderr, "unknown widget \"%s\"; accepted: %s\n", qPrintable(parser.value(open)),
                    qPrintable(DemoRegistry::keys().join(QStringLiteral(", "))));
            return 2;
        }
    }

    // Linux has no all-users profile: the demo keeps its data per user.
    if (!qEnvironmentVariableIsSet("ALLUSERSPROFILE")) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(data);
        qputenv("ALLUSERSPROFILE", data.toLocal8Bit());
    }

    ExampleApplication app(parser.value(edition));
    ZBFrame::m_pIApp = &app;
    ExampleFrame *frame = app.frame();
    frame->setTranslationDir(QStringLiteral(PANELFORGE_TRANSLATION_DIR));
    frame->userNewSetting(QString());
    frame->switchQM(parser.isSet(language) ? parser.value(language)
                                           : frame->getParameters(QStringLiteral("frameLanguage")).toString());

    DemoWindow window(&app);
    window.showMaximized();
    QTimer::singleShot(300, &window, &DemoWindow::showMainToolbar);
    if (openAtStart) {
        const auto openWidget = openAtStart->open;
        QTimer::singleShot(600, &window, [&window, openWidget]() { openWidget(window); });
    }

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        if (!parser.isSet(open))
            QTimer::singleShot(900, &window, &DemoWindow::showFirstToolTip);
        QTimer::singleShot(1800, &qapp, [file]() {
            QScreen *screen = QGuiApplication::primaryScreen();
            const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
            QCoreApplication::exit(!shot.isNull() && shot.save(file, "PNG") ? 0 : 1);
        });
    }
    return qapp.exec();
}
