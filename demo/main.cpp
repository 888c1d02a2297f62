// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"
#include "exampleapplication.h"
#include "examplehosttranslator.h"
#include "openall.h"
#include "screenshottour.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

#include <cstdio>

namespace {

// Says which values an option takes, for a value it does not know.
int refuse(const char *what, const QString &value, const QStringList &accepted)
{
    // The result is the process's exit status: 2 for a bad argument, where a failed screenshot
    // gives 1.
    fprintf(stderr, "unknown %s \"%s\"; accepted: %s\n", what, qPrintable(value), qPrintable(accepted.join(QStringLiteral(", "))));
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    // The name is part of the path AppDataLocation yields, so it is set before that folder is
    // looked up below.
    QCoreApplication::setApplicationName(QStringLiteral("panelforge-demo"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Save a picture of the screen to FILE and exit."),
                                  QStringLiteral("FILE"));
    QCommandLineOption tour(QStringLiteral("tour"),
                            QStringLiteral("Save a picture of every widget --open names, and of each of its states, into FOLDER and exit."),
                            QStringLiteral("FOLDER"));
    const QStringList languages = {QStringLiteral("zh_CN"), QStringLiteral("en_US")};
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("%1 (default: the setting).").arg(languages.join(QStringLiteral(" or "))),
                                QStringLiteral("CODE"));
    const QStringList editions = {QStringLiteral("Lumora"), QStringLiteral("Slatewise")};
    // The first edition is the default, so leaving the option out still passes the check below.
    QCommandLineOption edition(QStringLiteral("edition"), QStringLiteral("%1, in any letter case.").arg(editions.join(QStringLiteral(" or "))),
                               QStringLiteral("NAME"), editions.first());
    QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Open a widget at start: one of %1.").arg(DemoRegistry::keys().join(QStringLiteral(", "))),
                            QStringLiteral("WIDGET"));
    QCommandLineOption openAll(QStringLiteral("open-all"),
                               QStringLiteral("Open every widget once, print the peak resident memory and exit."));
    QCommandLineOption state(QStringLiteral("state"), QStringLiteral("With --open: put the widget in a state (one of those it names)."),
                             QStringLiteral("STATE"));
    parser.addOptions({screenshot, tour, language, edition, open, state, openAll});
    // Ends the process itself for --help and for options it does not know.
    parser.process(qapp);
    // Widget, state, edition and language are all checked before the application and window are
    // made, so a mistyped value ends the run without opening anything.
    const DemoEntry *openAtStart = nullptr;
    if (parser.isSet(open)) {
        openAtStart = DemoRegistry::find(parser.value(open));
        if (!openAtStart)
            return refuse("widget", parser.value(open), DemoRegistry::keys());
    }
    const DemoState *stateAtStart = nullptr;
    if (parser.isSet(state)) {
        // States belong to an entry, so there is nothing to look the name up in without one.
        if (!openAtStart) {
            fprintf(stderr, "--state needs --open\n");
            return 2;
        }
        stateAtStart = openAtStart->state(parser.value(state));
        if (!stateAtStart)
            return refuse("state", parser.value(state), openAtStart->stateNames());
    }
    // The match ignores case but yields the list's own spelling: "slatewise" becomes "Slatewise".
    const auto chosenEdition = std::find_if(editions.cbegin(), editions.cend(), [&](const QString &name) {
        return name.compare(parser.value(edition), Qt::CaseInsensitive) == 0;
    });
    if (chosenEdition == editions.cend())
        return refuse("edition", parser.value(edition), editions);
    const auto chosenLanguage = std::find_if(languages.cbegin(), languages.cend(), [&](const QString &code) {
        return code.compare(parser.value(language), Qt::CaseInsensitive) == 0;
    });
    // Without the option the value is empty and matches no code, so the iterator stays at the end.
    // It may be dereferenced only where the option is set.
    if (parser.isSet(language) && chosenLanguage == languages.cend())
        return refuse("language", parser.value(language), languages);

    // Linux has no all-users profile: the demo keeps its data per user.
    if (!qEnvironmentVariableIsSet("ALLUSERSPROFILE")) {
        // A value already in the environment wins. Otherwise the variable is set here, ahead of
        // the application object, so that code reading it later finds the folder.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(data);
        qputenv("ALLUSERSPROFILE", data.toLocal8Bit());
    }

    ExampleApplication app(*chosenEdition);
    // Points at a local of main, which is declared before the window and so outlives it.
    ZBFrame::m_pIApp = &app;
    ExampleFrame *frame = app.frame();
    frame->setTranslationDir(QStringLiteral(PANELFORGE_TRANSLATION_DIR));
    frame->userNewSetting(QString());
    // The language asked for becomes the frame's, as a switch in the
    // settings dialog makes it: the widgets that read "frameLanguage" (pen
    // box layout, subject title, settings dialogs) follow it too.
    const QString languageKey = QStringLiteral("frameLanguage");
    // Written before the connection below exists, so this write does not reach the handler; the
    // translator gets its language from its constructor instead.
    if (parser.isSet(language))
        frame->setParameters(languageKey, *chosenLanguage);
    frame->switchQM(frame->getParameters(languageKey).toString());
    // The host's own texts follow the frame's language, also when the
    // settings dialog switches it.
    ExampleHostTranslator hostTexts(frame->getParameters(languageKey).toString());
    QCoreApplication::installTranslator(&hostTexts);
    // Every parameter write arrives here, hence the filter on the key.
    QObject::connect(frame, &ExampleFrame::parameterWritten, &hostTexts, [&hostTexts, languageKey](const QString &key, const QVariant &value) {
        if (key != languageKey)
            return;
        // The language changes before the translator is installed again, because installing is
        // what sends the language change event and widgets fetch their texts in answer to it.
        hostTexts.setLanguage(value.toString());
        // Installed again, so that it comes first and the widgets hear of it.
        QCoreApplication::removeTranslator(&hostTexts);
        QCoreApplication::installTranslator(&hostTexts);
    });

    DemoWindow window(&app);
    // The whole free area of the screen it opens on; a window manager that
    // knows better maximizes it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // The start runs on timers once the event loop turns: toolbar at 300 ms, the chosen widget at
    // 600, the tour or first tool tip at 900, the screenshot at 1800. A step that needs an earlier
    // one must keep its later time.
    QTimer::singleShot(300, &window, &DemoWindow::showMainToolbar);
    if (openAtStart) {
        const auto openWidget = openAtStart->open;
        // An empty function stands for no state. The state is shown right after the widget opens,
        // since it may search for what the opening created.
        const auto showState = stateAtStart ? stateAtStart->show : std::function<void(DemoWindow &)>();
        QTimer::singleShot(600, &window, [&window, openWidget, showState]() {
            openWidget(window);
            if (showState)
                showState(window);
        });
    }

    if (parser.isSet(openAll))
        QTimer::singleShot(600, &window, [&window]() { openAllAndReportMemory(window); });

    // The tour takes precedence when both options are given.
    if (parser.isSet(tour)) {
        auto *steps = new ScreenshotTour(window, parser.value(tour));
        QTimer::singleShot(900, steps, &ScreenshotTour::start);
    } else if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        if (!parser.isSet(open))
            QTimer::singleShot(900, &window, &DemoWindow::showFirstToolTip);
        QTimer::singleShot(1800, &qapp, [file]() {
            QScreen *screen = QGuiApplication::primaryScreen();
            // Window 0 means the whole screen, not just the demo. Having no screen gives a null
            // picture, which ends in exit status 1 like a failed save.
            const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
            QCoreApplication::exit(!shot.isNull() && shot.save(file, "PNG") ? 0 : 1);
        });
    }
    return qapp.exec();
}
